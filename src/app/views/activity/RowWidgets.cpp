/*
 * Builds the common parts of the event lists and pop-ups and fits their texts. buildRowWidgets()
 * creates a row's widgets with mostly empty texts and returns pointers to them; the caller then
 * fills them, using setRowTitle() and setRowState() for the two texts with limited room. The other
 * two functions stand alone, one for a pop-up's panel and one for opening web pages.
 */
#include "app/views/activity/RowWidgets.h"

#include "app/kit/window/WindowParts.h"
#include "app/util/I18n.h"
#include "app/util/functionCommon/Language.h"
#include "app/widgets/CommonLook.h"
#include "app/widgets/UIPushButton.h"
#include "app/widgets/WidgetFactories.h"
#include "app/widgets/WidgetText.h"
#include "platform/bridge/LauncherBridge.h"
#include "platform/core/Log.h"
#include "platform/ui/ImageView.h"

namespace varo::activity {

namespace {
constexpr plat::Color kYellow{255, 210, 60};
constexpr float kTitleSize = 24;
// The title's box less the end that the state badge covers.
constexpr float kTitleRoom = 300;
// From the row's end to the go button's: the background's 4-point rim and as
// much inside it, which leaves the countdown clear of the button.
constexpr float kGoInset = 8;
}  // namespace

void setRowTitle(plat::Label& title, const std::string& text) {
    // Back to full size first, so a label that was shrunk for a long title grows again for a short
    // one.
    title.setSystemFontSize(kTitleSize);
    title.setString(text);
    const auto tooLong = [&] {
        const auto& layout = title.getTextLayout();
        return layout.lines.size() > 1 || layout.size.width > kTitleRoom;
    };
    // Measures again after each step of one, from 24 down. At 16 the loop stops without another
    // check, so a title that is still too long stays at 16.
    for (float size = kTitleSize; size > kLeastTitleSize && tooLong();) title.setSystemFontSize(--size);
}

void setRowState(plat::Label& state, const std::string& text) {
    state.setString(text);
    shrinkToWidth(state, kStateRoom);
}

RowWidgets buildRowWidgets(plat::ui::Layout& row, float captionWidth) {
    constexpr float kWidth = RowWidgets::kWidth, kHeight = RowWidgets::kHeight;
    RowWidgets w;
    row.setContentSize({kWidth, kHeight});
    const bool arabic = functionCommon::isArabLanguageVersion();
    // Positions are given from the reading start: the icon's 70 stays 70, or becomes 600 - 70 =
    // 530 in Arabic.
    auto x = [&](float fromStart) { return arabic ? kWidth - fromStart : fromStart; };
    auto add = [&](auto node, const char* name, float atX, float y) {
        node->setName(name);
        node->setPosition(x(atX), y);
        // The row takes the node as its child and the caller gets a bare pointer, so the pointers
        // in RowWidgets are good for as long as the row keeps its children.
        auto* raw = node.get();
        row.addChild(node);
        return raw;
    };
    w.img_bk =
        add(WindowParts::stretched("#cell_l_bk_1.png", {kWidth - 8, kHeight - 8}), "img_bk", kWidth / 2, kHeight / 2);
    auto icon = plat::ui::ImageView::create();
    icon->setContentSize({96, 96});
    w.img_icon = add(icon, "img_icon", 70, kHeight / 2);
    const auto align = arabic ? plat::TextHAlignment::Right : plat::TextHAlignment::Left;
    w.lab_title = add(WindowParts::label("", kTitleSize, kYellow, align, {330, 30}), "lab_title", 305, kHeight - 30);
    w.Image_1 = add(WindowParts::stretched("#activity_state_bk.png", {kStatePlateWidth, 30}), "Image_1", kWidth - 90,
                    kHeight - 30);
    w.lab_state =
        add(factory::newLabel("", functionCommon::isRussiaLanguageVersion() ? 16.f : 20.f, plat::colors::White),
            "lab_state", kWidth - 90, kHeight - 30);
    // Adding half the width keeps the caption's start at 140 for any width: the centre is 225 for
    // 170 and 315 for 350.
    w.lab_time_title = add(WindowParts::label(i18nText("activity_ending_time"), 20, plat::colors::White, align,
                                              {captionWidth, 0}, {}, plat::TextVAlignment::Center),
                           "lab_time_title", 140 + captionWidth / 2, 40);
    auto clock = plat::ui::ImageView::create("#icon_clock.png");
    clock->setContentSize({24, 24});
    w.Image_3 = add(clock, "Image_3", 322, 40);
    // The countdown between the clock and the go button, with air either side.
    w.lab_time = add(factory::newLabel("", 20, plat::colors::White), "lab_time", 405, 40);
    // The go button keeps its picture's width inside the background's end,
    // whatever width the picture is drawn at.
    auto go = WindowParts::button("#btn_to.png", "#btn_to.png", "#btn_to.png");
    // Half the drawn width keeps the outer edge at 592: a button drawn 100 wide has its centre at
    // 542.
    const float goHalf = go->drawnButtonSize().width / 2;
    w.btn_to = add(go, "btn_to", kWidth - kGoInset - goHalf, 45);
    return w;
}

void openPageAddress(const std::string& url) {
    if (!plat::bridge::isWebAddress(url)) {
        // The log gets the host and not the whole address, so the path and query stay out of it.
        plat::logErrorf("activity: a page address on \"{}\" is not an http(s) address; not opened",
                        plat::bridge::hostOf(url));
        return;
    }
    plat::bridge::openUrl(url);
}

UIPushButton* addPopupBackAndClose(plat::Node& panel, float width, float height) {
    auto bg = WindowParts::stretched("#common_bk_1.png", {width, height});
    bg->setName("bg");
    bg->setPosition(width / 2, height / 2);
    bg->setTouchEnabled(true);
    bg->setSwallowTouches(true);
    panel.addChild(bg);
    auto close = WindowParts::button("#btn_close.png", "#btn_close.png", "#btn_close.png");
    close->setName("btn_close");
    close->setPosition(width - 34, height - 34);
    auto* raw = close.get();
    // Added at order 3, above panel contents of a lower order. The panel owns the button, and no
    // click handler is set here.
    panel.addChild(close, 3);
    return raw;
}

}  // namespace varo::activity
