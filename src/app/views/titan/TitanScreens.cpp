/*
 * Builds the three titan screens on one shared base and registers them, together with two titan
 * windows, under fixed names. The base constructor loads the sprite sheets and onCleanup unloads
 * the same list, so the two stay paired. In between, loadView asks the subclass for its panel and
 * puts the titan view above it. The view's callback goes through refreshView, which passes the
 * reported titan to the panel. Only the two windows read the arguments they are opened with.
 */
#include "app/views/titan/TitanScreens.h"

#include "app/Mgr.h"
#include "app/controllers/ScreenRegistry.h"
#include "app/kit/window/WindowParts.h"
#include "app/resmgr/ResLoadMgr.h"
#include "app/util/I18n.h"
#include "app/widgets/WidgetFactories.h"
#include "platform/engine/Director.h"
#include "platform/ui/ImageView.h"

namespace varo {

namespace {
const char* const kSheets[] = {"heroviewtp", "taitantp", "armytp"};

// Each screen gets its name and the full window size before it is handed out. loadView places
// everything by this content size, so it has to be set before the view loads.
template <class S>
std::shared_ptr<S> made(std::shared_ptr<S> screen, const char* name) {
    screen->setName(name);
    screen->setContentSize(plat::Director::shared().getWinSize());
    return screen;
}
}  // namespace

// Both strings are kept as bare pointers, so they must outlive the screen, as literals do. The
// panel cannot be made here: makePanel is pure virtual, and the subclass part does not exist yet.
TitanBaseController::TitanBaseController(const char* name, const char* titleKey) : name_(name), titleKey_(titleKey) {
    for (const char* sheet : kSheets) mgr<ResLoadMgr>().loadUITexturePacker(sheet);
}

void TitanBaseController::loadView() {
    const plat::Size win = getContentSize();
    // Stretched in nine slices: its small picture scaled whole to the screen
    // drew its rim as broad bands down both sides.
    auto bg = WindowParts::stretched("hero_info_bg_1.png", win);
    bg->setName("img_titan_bg");
    bg->setPosition({win.width / 2, win.height / 2});
    addChild(bg, -1);
    // The panel is made and stored in panel_ before the titan view, so a titan reported while that
    // view is being created already has a panel to go to.
    auto panel = makePanel();
    panel->setPosition({(win.width - panel->getContentSize().width) / 2, 0});
    addChild(panel, 2);
    panel_ = panel.get();
    auto info = TitanInfoView::create([this](ObjectIdPair titan) { refreshView(titan); });
    // The view starts where the panel's 240 units end and is centred: 600 wide in a 640 window
    // puts it at x 20.
    info->setPosition({(win.width - info->getContentSize().width) / 2, kPanelHeight});
    addChild(info, 1);
    infoView_ = info.get();
}

void TitanBaseController::translateWidget() { setTitle(i18nText(titleKey_)); }

void TitanBaseController::refreshView(ObjectIdPair titan) {
    if (panel_) panel_->refreshView(titan);
}

void TitanBaseController::onCleanup() {
    SimpleControllerBase::onCleanup();
    for (const char* sheet : kSheets) mgr<ResLoadMgr>().unloadUITexturePacker(sheet);
}

std::shared_ptr<TitanReformController> TitanReformController::create() {
    // The constructor is private, so make_shared could not call it; plain new inside the member
    // can.
    return made(std::shared_ptr<TitanReformController>(new TitanReformController()), "TitanReformController");
}
std::shared_ptr<TitanRepairController> TitanRepairController::create() {
    return made(std::shared_ptr<TitanRepairController>(new TitanRepairController()), "TitanRepairController");
}
std::shared_ptr<TitanSkillController> TitanSkillController::create() {
    return made(std::shared_ptr<TitanSkillController>(new TitanSkillController()), "TitanSkillController");
}

namespace {
// The titan building's ring opens them with no arguments; the demo account's
// titans come 0.4 s into play, so --open waits a moment.
const ScreenRegistration VARO_UNIQUE_NAME(reform){"TitanReformController", ScreenKind::Screen,
                                                  [](const plat::Record&) { return TitanReformController::create(); },
                                                  ScreenOptions().delay(1)};
const ScreenRegistration VARO_UNIQUE_NAME(repair){"TitanRepairController", ScreenKind::Screen,
                                                  [](const plat::Record&) { return TitanRepairController::create(); },
                                                  ScreenOptions().delay(1)};
const ScreenRegistration VARO_UNIQUE_NAME(skill){"TitanSkillController", ScreenKind::Screen,
                                                 [](const plat::Record&) { return TitanSkillController::create(); },
                                                 ScreenOptions().delay(1)};
// The windows over a titan of the demo account.
const ScreenRegistration VARO_UNIQUE_NAME(reformWindow){
    "TaiTanReformDetailWindow", ScreenKind::Window,
    [](const plat::Record& args) {
        // An id absent from the record becomes 0, and the window is still created.
        return TaiTanReformDetailWindow::create(
            {integerArg(args, "ObjectID").value_or(0), integerArg(args, "PrivateID").value_or(0)});
    },
    ScreenOptions().demo(R"({"ObjectID": 24000, "PrivateID": 1})").z(100).delay(1)};
const ScreenRegistration VARO_UNIQUE_NAME(skillWindow){
    "TaiTanSkillUpgradeWindow", ScreenKind::Window,
    [](const plat::Record& args) {
        return TaiTanSkillUpgradeWindow::create(
            {integerArg(args, "ObjectID").value_or(0), integerArg(args, "PrivateID").value_or(0)},
            integerArg(args, "skill").value_or(0));
    },
    ScreenOptions().demo(R"({"ObjectID": 24000, "PrivateID": 1, "skill": 54000})").z(100).delay(1)};
}  // namespace

}  // namespace varo
