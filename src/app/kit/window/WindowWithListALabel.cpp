/*
 * Shows a long text as the single item of a scrolling list that is sized from the window's
 * background. init builds the window first, because the list's size and place come from its
 * geometry, then the list, the label and the holder around it. relayout ends the building and
 * follows each later change of text or style, since it alone sizes the holder and places the
 * label.
 */
#include "app/kit/window/WindowWithListALabel.h"
#include "app/controllers/ScreenRegistry.h"

#include "app/constant/macros.h"
#include "app/kit/window/WindowParts.h"
#include "app/util/I18n.h"
#include "app/widgets/WidgetFactories.h"
#include "platform/core/Record.h"
#include "platform/engine/Director.h"
#include "platform/ui/ListView.h"

namespace varo {

std::shared_ptr<WindowWithListALabel> WindowWithListALabel::create(const ListParam& param) {
    return plat::makeNode<WindowWithListALabel>(param);
}

void WindowWithListALabel::init(const ListParam& param) {
    initWindow({param.title, param.wType.value_or("Medium"), param.titleColor, false});
    setName("WindowWithListALabel");
    const auto bg = geometry().backgroundSize;
    const float screenHeight = plat::Director::shared().getWinSize().height;

    auto list = plat::ui::ListView::create({bg.width - 10, bg.height - 181});
    list->setName("list_tip");
    // The list is a child of the window, not of the content view, so its height is worked out from
    // the screen: the lower edge of a background centred there, plus 73. For a screen of 960 and a
    // background of 800 that is 480 - 400 + 73 = 153.
    list->setPosition(76, screenHeight / 2 - bg.height / 2 + 73);
    // The holder stands at the list's left edge: the text then sits in the
    // middle of the background.
    list->setGravity(plat::ui::ListView::Gravity::Start);
    list_ = list.get();

    auto label = WindowParts::label(param.content, 24, macros::COLOR_WHITE, plat::TextHAlignment::Center,
                                    {kWrapWidth, 0}, "Arial");
    label->setName("lab_tip");
    lab_tip_ = label.get();
    auto holder = factory::newNode();
    holder->addChild(label);
    holder_ = holder.get();
    list->pushBackCustomItem(holder);
    addChild(list, 2);
    relayout();
}

// The holder takes the text's size; the text, anchored at its centre, stands
// 10 in from the holder's left edge and wholly inside it.
void WindowWithListALabel::relayout() {
    if (!lab_tip_ || !holder_ || !list_) return;
    const auto size = lab_tip_->getContentSize();
    // A text measuring 460 by 900 gets a holder of 470 by 900 and its centre at (240, 450), so it
    // reaches from 10 to 470.
    holder_->setContentSize({size.width + 10, size.height});
    lab_tip_->setPosition(size.width / 2 + 10, size.height / 2);
    list_->doLayout();
}

void WindowWithListALabel::setLabelText(const std::optional<std::string>& text) {
    if (!text || !lab_tip_) return;
    lab_tip_->setString(*text);
    relayout();
}

void WindowWithListALabel::setLabelProperty(const LabelProperty& property) {
    if (!lab_tip_) return;
    // A font or size change alters the text's measure as much as a new text does, hence the
    // relayout after it.
    applyLabelProperty(*lab_tip_, property);
    relayout();
}

namespace {
// args: {title, content, wType}.
const ScreenRegistration VARO_UNIQUE_NAME(registration){
    "WindowWithListALabel", ScreenKind::Window,
    [](const plat::Record& args) {
        return WindowWithListALabel::create(
            {screenArg(args, "title"), plat::textField(args, "content"), screenArg(args, "wType"), std::nullopt});
    },
    ScreenOptions().demoFrom([] {
        return plat::Record{{"title", i18nText("cabinet_window_title")},
                            {"content", i18nText("cabinet_content_info_1")},
                            {"wType", "Large"}};
    })};
}  // namespace

}  // namespace varo
