/*
 * Shows a titled message with one confirm button or a confirm and cancel pair, chosen by the
 * window type. init prepares the frame, stores the parameters, builds the view and then binds
 * events. The body is a column stacked from the bottom up: each create function takes the y where
 * its layer starts and returns the y where the next one starts, so the last result is the column's
 * height. In the type with an error line, a bound view event later reaches refreshTip, which
 * closes the window or shows the error. The window is also registered by name, so it can be built
 * from a record.
 */
#include "app/kit/window/WindowNewStyleTip.h"
#include "app/controllers/ScreenRegistry.h"

#include <algorithm>

#include "app/ModuleMgr.h"
#include "app/constant/macros.h"
#include "app/kit/window/WindowParts.h"
#include "app/models/worldmap/WorldMapMgr.h"
#include "app/util/I18n.h"
#include "app/util/functionCommon/Language.h"
#include "app/widgets/BindButton.h"
#include "app/widgets/CommonLook.h"
#include "app/widgets/TapHandling.h"
#include "app/widgets/UIPushButton.h"
#include "app/widgets/WidgetFactories.h"
#include "platform/core/Log.h"
#include "platform/core/Record.h"
#include "platform/core/WeakCallback.h"
#include "platform/engine/Label.h"
#include "platform/ui/ImageView.h"

namespace varo {

namespace {

std::shared_ptr<plat::ui::Layout> part(const char* name, float height) {
    auto layer = std::make_shared<plat::ui::Layout>();
    layer->setName(name);
    layer->setContentSize({WindowNewStyleTip::LAYER_WIDTH, height});
    return layer;
}
}  // namespace

std::shared_ptr<WindowNewStyleTip> WindowNewStyleTip::create(Param param) {
    return plat::makeNode<WindowNewStyleTip>(std::move(param));
}

void WindowNewStyleTip::init(Param param) {
    initWindow();
    setName("WindowNewStyleTip");
    // A value below SHOW_TIP becomes SHOW_TIP and one above the last type becomes
    // SHOW_SELECT_CHECK_WITH_ERROR, so the later comparisons see a value within the range.
    type_ = std::clamp(param.WindowType, int(SHOW_TIP), int(SHOW_SELECT_CHECK_WITH_ERROR));
    title_ = std::move(param.titleText);
    content_ = std::move(param.textContent);
    callback_ = std::move(param.callback);
    // Other types drop the event list, as they have no result line to show an answer in; bindEvent
    // then finds nothing to bind.
    if (type_ == SHOW_SELECT_CHECK_WITH_ERROR) events_ = std::move(param.eventBindList);
    initView();
    bindEvent();
}

void WindowNewStyleTip::initView() {
    auto column = std::make_shared<plat::ui::Layout>();
    column->setName("panel_column");
    // Taps on the body do not close the window.
    column->setTouchEnabled(true);
    column_ = column.get();
    // The calls must stay in this order, as each layer is placed at the height reached by the ones
    // before it. The top layer comes last because the message's height is known only once
    // createCenterLayer has measured its label.
    float height = 0;
    height = createBottomLayer(height);
    if (type_ == SHOW_SELECT_CHECK_WITH_ERROR) height = createTipLayer(height);
    height = createCenterLayer(height);
    height = createTopLayer(height);
    column->setContentSize({LAYER_WIDTH, height});

    // Order -1 puts the background behind the layers. Its size is fixed and not taken from the
    // column, so it is made to take touches itself as well.
    auto background = WindowParts::stretched("dialog_bk.png", {552, 529}, {50, 176, 1, 1});
    background->setName("img_bg");
    background->setTouchEnabled(true);
    background->setPosition(LAYER_WIDTH / 2, height / 2);
    column->addChild(background, -1);
    addToWindowCenter(column);
}

// A SHOW_TIP window gets one button at x = 240, wired to btnCancelCheck; btnYesCheck is wired only
// where there is a pair, placed at equal distances either side of the middle.
float WindowNewStyleTip::createBottomLayer(float y) {
    auto layer = part("panel_bottom", kBottomHeight);
    layer->setPosition(0, y);
    auto button = [&](const char* name, const char* image, const std::string& title, float x,
                      void (WindowNewStyleTip::*action)()) {
        auto b = WindowParts::button(image, image, look::kConfirmDisabled, title);
        b->setName(name);
        b->setPosition(x, 70);
        functionCommon::registerButtonEvent(
            b.get(), plat::weakly(this, [action](WindowNewStyleTip& self, UIButton&) { (self.*action)(); }));
        layer->addChild(b);
        return b.get();
    };
    const std::string ok = i18nText("btn_title_sure");
    if (type_ == SHOW_TIP) {
        btn_ok_ = button("btn_ok", "button_confirm_normal_1.png", ok, 240, &WindowNewStyleTip::btnCancelCheck);
    } else {
        constexpr float middle = LAYER_WIDTH / 2;
        btn_ok_ = button("btn_ok", "button_confirm_normal_1.png", ok, middle - WindowParts::kPairOffset,
                         &WindowNewStyleTip::btnYesCheck);
        btn_cancel_ = button("btn_cancel", "button_cancel_normal_1.png", i18nText("btn_title_cancel"),
                             middle + WindowParts::kPairOffset, &WindowNewStyleTip::btnCancelCheck);
        for (auto* b : {btn_ok_, btn_cancel_}) WindowParts::sizeForPair(*b);
    }
    if (type_ == SHOW_SELECT_CHECK_WITH_ERROR) {
        // Built hidden next to the pair; refreshTip swaps it in after a failed request.
        btn_close_ = button("btn_close", "button_cancel_normal_1.png", i18nText("close"), 240,
                            &WindowNewStyleTip::btnCancelCheck);
        btn_close_->setVisible(false);
    }
    column_->addChild(layer);
    return y + kBottomHeight;
}

// The label starts empty but its layer has its full height from the start, so an error text can
// appear later without moving the other layers.
float WindowNewStyleTip::createTipLayer(float y) {
    auto layer = part("panel_result", kResultHeight);
    layer->setPosition(0, y);
    auto label = WindowParts::label("", 22, macros::COLOR_YELLOW, plat::TextHAlignment::Center, {320, kResultHeight},
                                    {}, plat::TextVAlignment::Center);
    label->setName("lab_result");
    label->setPosition(LAYER_WIDTH / 2, kResultHeight / 2);
    lab_result_ = label.get();
    layer->addChild(label);
    column_->addChild(layer);
    return y + kResultHeight;
}

float WindowNewStyleTip::createCenterLayer(float y) {
    // The width is fixed at 360 and the height of 0 leaves the label to grow with its wrapped
    // text, which is why the height is read back from it below.
    auto label = WindowParts::label(
        content_, 22, macros::COLOR_WHITE,
        functionCommon::isArabLanguageVersion() ? plat::TextHAlignment::Right : plat::TextHAlignment::Left, {360, 0});
    label->setName("lab_content");
    const float messageHeight = label->getContentSize().height;
    // The 30 is a margin of 15 above and below. If a message 200 high exceeds the least height,
    // the layer is 230 high, the text's top is at 215 and its bottom at 15. A shorter message
    // keeps its top margin and leaves the spare room below it.
    centreHeight_ = std::max(messageHeight, kLeastMessageHeight) + 30;
    auto layer = part("panel_center", centreHeight_);
    layer->setPosition(0, y);
    label->setAnchorPoint({0, 1});
    label->setPosition(60, centreHeight_ - 15);
    layer->addChild(label);
    column_->addChild(layer);
    return y + centreHeight_;
}

float WindowNewStyleTip::createTopLayer(float y) {
    auto layer = part("panel_top", TOP_LAYER_HEIGHT);
    layer->setPosition(0, y);
    auto title = factory::newLabel(title_, 22, macros::COLOR_YELLOW);
    // setTitle in the base class finds the label by this name.
    title->setName("lab_title");
    title->setPosition(LAYER_WIDTH / 2, TOP_LAYER_HEIGHT / 2);
    layer->addChild(title);
    auto close = WindowParts::button("btn_gold_close1.png", {}, {});
    close->setName("btn_top_close");
    close->setPosition(464, TOP_LAYER_HEIGHT / 2);
    functionCommon::bindButton(close.get(), this, &WindowNewStyleTip::closeWindow);
    layer->addChild(close);
    column_->addChild(layer);
    return y + TOP_LAYER_HEIGHT;
}

// Only the TaxBackRefresh name is followed; empty names are skipped and others are logged. A name
// listed twice adds two listeners, and a repeated success is harmless because closeWindow returns
// at once when already closed.
void WindowNewStyleTip::bindEvent() {
    // The view events that answer a request such a window sends, by name.
    for (const auto& name : events_) {
        if (name.empty()) continue;
        if (name == WorldMapMgr::TaxBackRefresh::name) {
            // Held for the call: a granted request closes the window.
            bound_ += mgr<WorldMapMgr>().addEventListener<WorldMapMgr::TaxBackRefresh>(
                plat::weakly(this, [](WindowNewStyleTip& self, const WorldMapMgr::TaxBackRefresh& e) {
                    self.refreshTip(e.errStr, e.succeeded);
                }));
        } else {
            plat::logWarnf("WindowNewStyleTip: no request answers with the view event \"{}\"; not followed", name);
        }
    }
}

void WindowNewStyleTip::btnYesCheck() {
    if (callback_) {
        // The callback may close the window and so destroy this object together with callback_;
        // the local copy keeps the function alive while it runs. Nothing here closes the window,
        // which is left to the callback or to refreshTip.
        auto call = callback_;
        call();
    }
}

// A failure replaces the pair with the close button, and nothing here brings the pair back, so the
// request cannot be sent again from this window. The null checks matter because only the error
// type creates the result label and the close button.
void WindowNewStyleTip::refreshTip(const std::string& errStr, bool succeeded) {
    if (succeeded) {
        closeWindow();
        return;
    }
    if (lab_result_) lab_result_->setString(errStr);
    if (btn_ok_) btn_ok_->setVisible(false);
    if (btn_cancel_) btn_cancel_->setVisible(false);
    if (btn_close_) btn_close_->setVisible(true);
}

void WindowNewStyleTip::onCleanup() {
    WindowNewStyleBase::onCleanup();
    // Drops the event listeners however the window was removed, so no later answer is delivered to
    // it.
    bound_.clear();
}

namespace {
// args: {WindowType, titleText, textContent, eventBindList}.
const ScreenRegistration VARO_UNIQUE_NAME(registration){
    "WindowNewStyleTip", ScreenKind::Window,
    [](const plat::Record& args) {
        // A record carries no callback, so the confirm button of a pair does nothing in a window
        // built this way. An eventBindList that is not an array is ignored, as are entries in it
        // that are not strings; an out-of-range WindowType is clamped in init.
        WindowNewStyleTip::Param param;
        param.WindowType = plat::field<int>(args, "WindowType", WindowNewStyleTip::SHOW_TIP);
        param.titleText = plat::textField(args, "titleText");
        param.textContent = plat::textField(args, "textContent");
        if (args.is_object() && args.contains("eventBindList") && args["eventBindList"].is_array())
            for (const auto& name : args["eventBindList"])
                if (name.is_string()) param.eventBindList.push_back(name.get<std::string>());
        return WindowNewStyleTip::create(std::move(param));
    },
    ScreenOptions().demoFrom([] {
        return plat::Record{
            {"WindowType", 3}, {"titleText", i18nText("tax_title_str")}, {"textContent", i18nText("tax_content_str")}};
    })};
}  // namespace

}  // namespace varo
