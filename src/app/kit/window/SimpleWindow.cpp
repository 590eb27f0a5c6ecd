/*
 * Builds a message window with a confirm and a cancel button, which closes itself when a guide is
 * running as it is created. init() makes the labelled frame first, because the button positions
 * come from its view size, then the buttons and their listeners. The delayed close is held in
 * guideClose_ until it fires or onCleanup() cancels it.
 */
#include "app/kit/window/SimpleWindow.h"
#include "app/controllers/ScreenRegistry.h"

#include <algorithm>

#include "app/Mgr.h"
#include "app/models/guide/GuideMgr.h"
#include "app/util/I18n.h"
#include "platform/core/Record.h"

namespace varo {

namespace {
bool guideRunning() { return mgr<GuideMgr>().InGuide(); }
}  // namespace

std::shared_ptr<SimpleWindow> SimpleWindow::create(Param param) {
    return plat::makeNode<SimpleWindow>(std::move(param));
}

void SimpleWindow::init(Param param) {
    initLabelWindow(
        {param.title, param.content, param.wType, param.titleColor, param.scrollType, param.isMovePosition});
    setName("SimpleWindow");
    const auto view = getViewSize();
    // An absent type counts as "Medium" and puts the buttons at 60; "Large" or "Small" gives 15.
    const bool medium = param.wType.value_or("Medium") == "Medium";
    const float y = medium ? 60 : 15;
    const Images confirm{"button_confirm_normal_1.png", "button_confirm_normal_1.png", "button_confirm_normal_1.png"};
    const Images cancel{"button_cancel_normal_1.png", "button_cancel_normal_1.png", "button_cancel_normal_1.png"};
    // In a view 536 wide cx is 268, so the two buttons stand at x = 148 and x = 388.
    buildButtons(*this, {confirm, param.lBtnTitle, {view.cx - kButtonOffset, y}},
                 {cancel, param.rBtnTitle, {view.cx + kButtonOffset, y}});
    addLeftButtonListener(std::move(param.lBtnCallback));
    addRightButtonListener(std::move(param.rBtnCallback));

    // The guide is asked once, here. One that begins later does not close a window already open.
    if (guideRunning()) {
        // The guide's next step must not wait behind a question.
        guideClose_ = scheduleOnce([this] { closeWindow(); }, kGuideLife);
    }
}

void SimpleWindow::onCleanup() {
    // The scheduled call captures a bare this, so it must not remain once the window is taken down
    // by another route.
    guideClose_.cancel();
    WindowWithALabel::onCleanup();
}

namespace {
// args: {title, content, lBtnTitle, rBtnTitle, wType, scrollType, isMovePosition}.
const ScreenRegistration VARO_UNIQUE_NAME(registration){
    "SimpleWindow", ScreenKind::Window,
    [](const plat::Record& args) {
        // The record brings no callbacks and no title colour.
        SimpleWindow::Param param;
        param.title = screenArg(args, "title");
        param.content = plat::textField(args, "content");
        param.lBtnTitle = screenArg(args, "lBtnTitle");
        param.rBtnTitle = screenArg(args, "rBtnTitle");
        param.wType = screenArg(args, "wType");
        param.scrollType = plat::field<bool>(args, "scrollType", false);
        param.isMovePosition = plat::field<bool>(args, "isMovePosition", false);
        return SimpleWindow::create(std::move(param));
    },
    ScreenOptions().demoFrom([] {
        return plat::Record{{"title", i18nText("de_title")}, {"content", i18nText("de_desc_deconstruct")}};
    })};
}  // namespace

}  // namespace varo
