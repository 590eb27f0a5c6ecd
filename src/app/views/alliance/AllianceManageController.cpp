/*
 * Builds the alliance management menu from a fixed table of entries, of which the player's rank
 * selects some. init reads the rank and the entry numbers, viewDidLoad turns the numbers into menu
 * records, and a tap brings the number back to openEntry. There an entry opens its screen by name,
 * apart from dissolving and leaving, which ask first and then send a request. The controller does
 * not close on sending; it listens for the manager's success events and then goes back to the root
 * screen.
 */
#include "app/views/alliance/AllianceManageController.h"

#include "app/Mgr.h"
#include "app/constant/macros.h"
#include "app/controllers/ScreenRegistry.h"
#include "app/controllers/UINavigationController.h"
#include "app/kit/menus/MenuCell.h"
#include "app/kit/menus/MenuScrollView.h"
#include "app/kit/screen/OpenByName.h"
#include "app/kit/window/SimpleWindow.h"
#include "app/models/alliance/AllianceBaseMgr.h"
#include "app/models/player/PlayerMgr.h"
#include "app/util/I18n.h"
#include "app/views/alliance/AllianceScreenRules.h"
#include "app/widgets/CommonLook.h"
#include "app/widgets/PopupPlacement.h"
#include "platform/core/WeakCallback.h"
#include "platform/engine/Director.h"

namespace varo {

namespace {
constexpr float kManageBottomMargin = 20;

// One line of the menu. The number is the key by which manageEntries, entryOf and openEntry refer
// to an entry; title is a text key, and args is the record text handed to the screen.
struct Entry {
    int number;
    const char* icon;
    const char* title;
    DeclaredScreen screen;  // none: asks first, then sends
    const char* args;
};
// The place in this table has no effect, as entries are found by number and shown in the order of
// entries_. Numbers 10 and 11 have null args, so openEntry must branch off for them before it
// parses args.
const Entry kEntries[] = {
    {1, "icon_mail.png", "alliance_right_1", VARO_SCREEN("AllianceApplicationController"), "{}"},
    {2, "icon_alliance_block.png", "alliance_right_2", VARO_SCREEN("AllianceShieldController"), "{}"},
    {3, "icon_privilege.png", "alliance_right_3", VARO_SCREEN("AlianceRightController"), "{}"},
    {4, "icon_alliance_data.png", "alliance_right_4", VARO_SCREEN("AllianceInfoController"), "{}"},
    {5, "icon_alliance.png", "alliance_right_5", VARO_SCREEN("AllianceRenameController"), "{}"},
    {6, "icon_academy.png", "alliance_right_6", VARO_SCREEN("AllianceDescribeController"), "{}"},
    {7, "icon_settings.png", "alliance_right_7", VARO_SCREEN("AllianceSetRecruitController"), "{}"},
    {8, "icon_alliance.png", "alliance_right_8", VARO_SCREEN("AllianceSignController"), "{}"},
    {12, "icon_alliance.png", "alliance_right_change_language", VARO_SCREEN("AllianceLanguageChangeController"), "{}"},
    {9, "icon_demiseLeader.png", "alliance_right_9", VARO_SCREEN("AllianceDemiseController"), "{}"},
    {10, "icon_allianc_release.png", "alliance_right_10", {}, nullptr},
    {11, "icon_alliance.png", "alliance_right_11", {}, nullptr},
};

// Gives null for a number without an entry. The pointer stays good for the whole run, since the
// table is static.
const Entry* entryOf(int number) {
    for (const auto& e : kEntries)
        if (e.number == number) return &e;
    return nullptr;
}

// Shows a warning window and calls sure from its left button. No other callback is set, so nothing
// is sent by any other way out. The text is a key, translated here.
void confirm(const char* text, std::function<void()> sure) {
    SimpleWindow::Param p;
    p.title = i18nText("warming");
    p.titleColor = macros::COLOR_RED;
    p.wType = "Medium";
    p.scrollType = true;
    p.content = i18nText(text);
    p.lBtnCallback = std::move(sure);
    functionCommon::addWidgetToCurWindow(SimpleWindow::create(std::move(p)), 99);
}
}  // namespace

std::shared_ptr<AllianceManageController> AllianceManageController::create() {
    return plat::makeNode<AllianceManageController>();
}

// Without an own member record post_ keeps the default from its declaration, and the entries are
// chosen for that value.
void AllianceManageController::init() {
    setName("AllianceManageController");
    setContentSize(plat::Director::shared().getWinSize());
    // The rank once: the menu does not change while it is open.
    if (auto own = mgr<AllianceBaseMgr>().GetPlayerInfo(mgr<PlayerMgr>().GetPlayerid())) post_ = own.value->post;
    // Has to follow the reading of post_ and come before viewDidLoad, which builds the menu from
    // entries_.
    entries_ = alliancescreens::manageEntries(post_);
    translateWidget();
}

void AllianceManageController::translateWidget() { setTitle(i18nText("alliance_manage")); }

void AllianceManageController::viewDidLoad() {
    MenuScrollParam param;
    // The rectangle starts 20 points up and its height lacks the title bar and those same 20, so
    // its top meets the lower edge of the title bar.
    param.viewRect =
        plat::Rect(0, kManageBottomMargin, 640, getContentSize().height - look::kTitleBarHeight - kManageBottomMargin);
    std::vector<MenuRecord> records;
    for (int number : entries_) {
        // Each number manageEntries can give needs its row in kEntries, since title and icon are
        // read from the row directly. Add both together.
        const Entry* e = entryOf(number);
        MenuRecord r;
        r.title = i18nText(e->title);
        r.icon = e->icon;
        // The number travels as an int, and the any_cast in the callback takes exactly that type:
        // an int64_t in its place would throw.
        r.other = number;
        r.callback = plat::weakly(
            this, [](AllianceManageController& self, const std::any& n) { self.openEntry(std::any_cast<int>(n)); });
        records.push_back(std::move(r));
    }
    param.itemlist = std::move(records);
    auto menu = MenuScrollView::create(param);
    menu_ = menu.get();
    addChild(menu, 1);
    // Shared by both events below. It captures nothing of the controller and looks up the
    // navigation stack when it runs, as there may be none by then.
    auto leave = [] {
        if (auto stack = gNavigationController()) stack->popToRootViewControllerAnimated(true);
    };
    own(mgr<AllianceBaseMgr>().addEventListener<AllianceBaseMgr::DismissAlliance>(leave));
    own(mgr<AllianceBaseMgr>().addEventListener<AllianceBaseMgr::AllianceQuitSuccess>(leave));
}

// An unknown number does nothing. Entries 10 and 11 put up their question and return before args
// is touched.
void AllianceManageController::openEntry(int number) {
    const Entry* e = entryOf(number);
    if (!e) return;
    if (number == 10)
        return confirm("alliance_dismiss_tips", plat::weakly(this, &AllianceManageController::sureDismiss));
    if (number == 11) return confirm("alliance_exit_tips", plat::weakly(this, &AllianceManageController::sureQuit));
    // Args that cannot be parsed become an empty record, so the screen still opens.
    plat::Record args = plat::parseRecord(e->args).value_or(plat::Record::object());
    playerscreens::openByName(e->screen, args);
}

// Sends the request and leaves the screen as it is. The DismissAlliance event brings the player
// back to the root.
void AllianceManageController::sureDismiss() { mgr<AllianceBaseMgr>().Dismiss(); }

// The own record in the other players' cache loses its alliance only when
// the server agrees (the manager's success handler), never before.
void AllianceManageController::sureQuit() { mgr<AllianceBaseMgr>().Quit(); }

namespace {
// A static object, so the screen is registered under its name during program start. The factory
// takes a record to fit the registry but makes no use of it.
const ScreenRegistration VARO_UNIQUE_NAME(registration){
    "AllianceManageController", ScreenKind::Screen,
    [](const plat::Record&) { return AllianceManageController::create(); }};
}  // namespace

}  // namespace varo
