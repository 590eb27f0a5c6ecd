/*
 * Runs the smithy's home screen: a fixed menu of six entries and, above it, a bar for the timed
 * craft that is under way. Each entry either pushes a registered screen by name or builds a list
 * screen and pushes that object. The bar is driven from two sides, a look at the queue when the
 * view loads and queue events afterwards; both end in the same show and remove methods, with
 * timeLoadingBar_ as the mark of whether a bar stands. The forge sheet is loaded in init and given
 * back in onCleanup, so the two must stay paired.
 */
#include "app/views/equipment/ForgeController.h"

#include <vector>

#include "app/Mgr.h"
#include "app/config/ltable/DescriptionLT.h"
#include "app/constant/Build_Cate.h"
#include "app/constant/objectCate.h"
#include "app/constant/whole/Modules.h"
#include "app/constant/whole/Queues.h"
#include "app/controllers/BuildingOpeners.h"
#include "app/controllers/ScreenRegistry.h"
#include "app/controllers/UINavigationController.h"
#include "app/kit/bars/TimeLBSpeedUpAndCancelView.h"
#include "app/kit/menus/MenuScrollView.h"
#include "app/kit/tabs/TabBarTwoBtnController.h"
#include "app/models/equipment/EquipCardMgr.h"
#include "app/models/queue/QueueLogic.h"
#include "app/models/queue/TimeQueueMgr.h"
#include "app/models/troops/BarracksMgr.h"
#include "app/util/I18n.h"
#include "app/views/equipment/ObjLists.h"
#include "app/views/equipment/SimpleObjInfoWindow.h"
#include "platform/core/WeakCallback.h"
#include "platform/engine/Director.h"

namespace varo {

namespace {

constexpr int kForgeMenuZ = 1;

void pushForgeScreen(const ScreenName& name, const plat::Record& args) {
    navigator().pushViewController(name, args, false);
}

// For screens built here rather than looked up by name. When no navigation stack exists the screen
// is simply dropped.
void pushOwnScreen(const std::shared_ptr<UIViewController>& screen) {
    if (auto stack = gNavigationController()) stack->pushViewController(screen, false);
}

// Menu callbacks receive a std::any, which none of these entries needs; the wrapper swallows it so
// that the actions can be plain functions without arguments.
MenuRecord forgeEntry(const char* title, const char* icon, std::function<void()> action) {
    MenuRecord r;
    r.title = i18nText(title);
    r.icon = icon;
    r.callback = [action = std::move(action)](const std::any&) { action(); };
    return r;
}

// The six functions in the menu's order; the craft entry is the one the
// crafting tutorial points at.
std::vector<MenuRecord> forgeEntries() {
    std::vector<MenuRecord> rows;
    rows.push_back(forgeEntry("craft", "icon_blacksmith.png", [] {
        pushForgeScreen(VARO_SCREEN("TabBarTwoBtnController"), {{"tabIndex", 1}});
    }));
    // Applies to the entry pushed last, so it must stay directly behind the craft entry.
    rows.back().index = 1;
    rows.push_back(forgeEntry("gem_combine", "icon_gem_combination.png", [] {
        pushForgeScreen(VARO_SCREEN("ObjCombineController"), {{"cate", objectCateID::GEM}});
    }));
    rows.push_back(forgeEntry("material_combine", "icon_material_combination.png", [] {
        pushForgeScreen(VARO_SCREEN("ObjCombineController"), {{"cate", objectCateID::MATERIAL}});
    }));
    rows.push_back(forgeEntry("equip_list", "icon_equip_view.png", [] {
        pushOwnScreen(ObjListController::create(objectCateID::EQUIPMENT, [](const ObjectIdPair& piece) {
            // The piece is looked up when it is tapped, not when the list is built; if it has no
            // record by then, the tap opens nothing.
            const EquipCardItem* item = mgr<EquipCardMgr>().GetEquipInfo(piece);
            if (!item) return;
            pushForgeScreen(VARO_SCREEN("SettingGemsViewController"),
                            {{"ObjectID", piece.ObjectID}, {"PrivateID", piece.PrivateID}});
        }));
    }));
    rows.push_back(forgeEntry("gems_list", "icon_gem_view.png", [] {
        pushOwnScreen(ObjTabListController::create(objectCateID::GEM, [](const ObjectIdPair& gem) {
            SimpleObjInfoWindow::open(i18nText("gem"), gem.ObjectID);
        }));
    }));
    rows.push_back(forgeEntry("materials_list", "icon_material_view.png", [] {
        pushOwnScreen(ObjListController::create(objectCateID::MATERIAL, [](const ObjectIdPair& material) {
            SimpleObjInfoWindow::open(i18nText("material"), material.ObjectID);
        }));
    }));
    return rows;
}

}  // namespace

std::shared_ptr<ForgeController> ForgeController::create() { return plat::makeNode<ForgeController>(); }

void ForgeController::init() {
    BuildingBaseController::init("ForgeController");
    // Loaded in init, before the screen's other steps run; onCleanup holds the matching unload.
    TabBarTwoBtnController::loadForgeSheet();
}

void ForgeController::loadView() { BuildingBaseController::loadView(); }

void ForgeController::bindWidget() {
    BuildingBaseController::bindWidget();
    MenuScrollParam p;
    // The height leaves out the title bar, the head and the foot margin of 10. As the menu also
    // starts at y 10, its top meets the lower edge of the head exactly.
    p.viewRect = plat::Rect(0, kMenuBottom, 640, screenHeight() - kMenuMargin);
    p.itemlist = forgeEntries();
    p.listener = plat::weakly(this, [](ForgeController& s) { s.btnMoreInfoCallBack(); });
    menuScroll_ = MenuScrollView::create(p);
    menuScroll_->setName("menu_forge");
    addChild(menuScroll_, kForgeMenuZ);
}

void ForgeController::translateWidget() {
    BuildingBaseController::translateWidget();
    setTitle(DescriptionLT::GetName(Build_Cate::Build_Smithy));
}

void ForgeController::viewDidLoad() {
    // Without the smithy's id pair the head stays as it is; the menu works.
    if (oid() != 0) BuildingBaseController::viewDidLoad();
    mgr<BarracksMgr>().ReqTroopCureList();
    // The test keeps a repeated load from registering a second listener, which would handle each
    // event twice.
    if (!queueHandle_.active())
        queueHandle_ = mgr<TimeQueueMgr>().addModuleEventListener(
            [this](const TimeQueueMgr::QueueChanged& e) { onQueue(e.op, e.queueType, e.timeID); });
    // A craft may already be running when the screen opens, with its ADD event long past, so the
    // queue is read once by hand. It needs the menu from bindWidget and does nothing without it.
    showCraftBar();
}

void ForgeController::onQueue(const std::string& op, int64_t queueType, int64_t timeID) {
    if (queueType != WholeDefine::QueueType::EquipMergeProQue) return;
    // Noted before the op is examined, so lastTimeID follows each event of this queue, even one
    // that leaves the bar as it is.
    timeID_ = timeID;
    if (op == WholeDefine::OperateType::ADD) return showCraftBar();
    if (op == WholeDefine::OperateType::REMOVE) return removeCraftBar();
    // A change only matters to a standing bar; it is refreshed in place and keeps its spot in the
    // menu.
    if (op != WholeDefine::OperateType::CHANGE || !timeLoadingBar_) return;
    // A time id the queue rules do not know changes nothing.
    const auto record = QueueLogic::GetTimeQueue(WholeDefine::QueueType::EquipMergeProQue, timeID);
    if (record && record->timeInfo) timeLoadingBar_->refreshView(record->timeInfo);
}

void ForgeController::showCraftBar() {
    // Both the first look and an ADD event come through here, and this test stops the second of
    // them from adding another bar.
    if (timeLoadingBar_ || !menuScroll_) return;
    // One timed craft at a time: the first with time left is the one.
    for (const QueueRecord& craft : QueueLogic::GetMergeEquipTimeQueue()) {
        // Records without time data or with no time left are passed over; if no other remains, no
        // bar is made.
        if (!craft.timeInfo || craft.timeInfo->remaining <= 0) continue;
        TimeBarParam param;
        param.timeInfo = craft.timeInfo;
        timeLoadingBar_ = TimeLBSpeedUpAndCancelView::create(param);
        timeLoadingBar_->setName("bar_craft");
        timeLoadingBar_->setCancelTip("cancel_craft_tip");
        menuScroll_->addMenuItem(timeLoadingBar_, 1);
        return;
    }
}

void ForgeController::removeCraftBar() {
    if (!timeLoadingBar_) return;
    // The menu drops the bar first, while the shared pointer still holds it. The reset after it is
    // what lets showCraftBar add a bar for the next craft.
    if (menuScroll_) menuScroll_->removeMenuItem(timeLoadingBar_.get());
    timeLoadingBar_.reset();
}

void ForgeController::onCleanup() {
    BuildingBaseController::onCleanup();
    // The listener captures a bare this and must not outlive the screen.
    queueHandle_.cancel();
    TabBarTwoBtnController::unloadForgeSheet();
}

namespace {
// Constructed during static initialisation, which makes the screen known by name without a call
// from elsewhere. The factory takes nothing from the record it is handed.
const ScreenRegistration VARO_UNIQUE_NAME(registration){"ForgeController", ScreenKind::Screen,
                                                        [](const plat::Record&) { return ForgeController::create(); },
                                                        ScreenOptions().demo(R"({"ObjectID": 20007, "PrivateID": 1})")};
}  // namespace

}  // namespace varo
