/*
 * Assembles the button list of each building type: ownEntries supplies the type's own buttons and
 * buildTable puts the details, upgrade and enter buttons around them. The entries hold closures
 * instead of results, so the current city, the work queues and the navigator are consulted when a
 * closure is called, not when the table is built. Buttons that show running work go through
 * queueCountdown, which returns a small node together with a function that rereads the queue.
 */
#include "app/controllers/BuildingOpenLogic.h"

#include <algorithm>
#include <map>

#include "app/Mgr.h"
#include "app/constant/Build_Cate.h"
#include "app/constant/objectCate.h"
#include "app/constant/whole/Queues.h"
#include "app/constant/whole/Troops.h"
#include "app/controllers/BuildingOpeners.h"
#include "app/controllers/SpriteHelpers.h"
#include "app/models/city/BuildingLogic.h"
#include "app/models/city/CityMgr.h"
#include "app/models/queue/QueueLogic.h"
#include "app/models/techcard/ScienceCardMgr.h"
#include "app/util/functionCommon/Time.h"
#include "app/widgets/WidgetFactories.h"
#include "platform/core/WeakCallback.h"
#include "platform/engine/Label.h"
#include "platform/ui/ImageView.h"

namespace varo::BuildingOpenLogic {

namespace {

namespace BC = Build_Cate;
namespace QT = WholeDefine::QueueType;

void push(const ScreenName& screen, const plat::Record& args = plat::Record::object()) {
    navigator().pushViewController(screen, args, false);
}

plat::Record idList(const auto& ids) {
    plat::Record list = plat::Record::array();
    for (int64_t id : ids) list.push_back(id);
    return list;
}

Entry entry(std::string icon, std::optional<int64_t> kind = std::nullopt, std::optional<int64_t> sort = std::nullopt) {
    Entry e;
    e.iconName = std::move(icon);
    e.mType = kind;
    e.sort = sort;
    return e;
}

// The common entries.
Entry detailsEntry() { return entry("icon_pop_click_detail.png", details, FIRST); }
Entry upgradeEntry() { return entry("icon_pop_click_upgrade.png", upgradeBuilding, Second); }
Entry enterEntry() { return entry("icon_pop_into.png", openBuilding); }

// Captures the queue type without a time id, so the countdown follows the first record of that
// type.
Entry withQueue(Entry e, int64_t queueType) {
    e.trainProgress = [queueType] { return queueCountdown(queueType); };
    return e;
}

// The heal button of a troop building or a turret.
Entry healEntry(std::function<std::optional<Countdown>()> progress) {
    Entry e = entry("icon_pop_cure_army.png", cureSolider);
    e.param = plat::Record{{"tag", 2}};
    e.trainProgress = std::move(progress);
    return e;
}

// The repair countdown of the highest turret of the type: the other
// turret's repair does not show here.
std::optional<Countdown> turretCountdown(int64_t type) {
    // Stays 0 when there is no current city or the building is not found. It is still passed on as
    // an id, so queueCountdown looks for queue 0 and does not fall back to the first repair of the
    // type. If the other turret alone is under repair, a countdown is still made, but with no time
    // left to show it stays hidden.
    int64_t timeID = 0;
    if (const CityItem* city = BuildingLogic::city::current()) {
        const BuildingID top = city->GetBuildingLevel(type).second;
        if (auto b = BuildingLogic::city::building(*city, type, top.PrivateID)) timeID = b->repairTimeID;
    }
    return queueCountdown(QT::BatteryCureQue, timeID);
}

std::vector<Entry> troopBuilding(int64_t type, int64_t trainQueue, int64_t cureQueue, const auto& troops) {
    Entry intensify = entry("100004.png", intensiveTroop);
    const plat::Record args{{"buildCate", type}, {"troopIDList", idList(troops)}};
    // The args are captured by value because the closure is kept in the table and outlives this
    // call.
    intensify.callback = [args](const plat::Record&) { push(VARO_SCREEN("TroopIntensiveController"), args); };
    return {withQueue(entry("icon_pop_click_train.png", openBuilding), trainQueue), intensify,
            healEntry([cureQueue] { return queueCountdown(cureQueue); })};
}

std::vector<Entry> turret(int64_t type, const std::string& propertyIcon) {
    Entry properties = entry(propertyIcon);
    properties.callback = [type](const plat::Record&) {
        push(VARO_SCREEN("BatteryCurrPropertyController"), plat::Record{{"type", type}});
    };
    // The turret is looked up anew at each call, so the countdown follows whichever turret of the
    // type is highest at that moment, not the one that was highest when the table was built.
    return {healEntry([type] { return turretCountdown(type); }), properties};
}

bool runningCraft() { return !QueueLogic::GetMergeEquipTimeQueue().empty(); }

// The forge button has two faces: callback opens the craft and equipment tabs, while callback1
// goes with the speed-up icon and opens the items that shorten the running craft. runningCraft
// tells whether a craft is under way.
std::vector<Entry> smithy() {
    Entry forge = withQueue(entry("icon_pop_forge_equip.png"), QT::EquipMergeProQue);
    forge.flip = true;
    forge.flipImage = "icon_pop_click_speedup.png";
    forge.checkWorkingFun = runningCraft;
    forge.callback = [](const plat::Record&) {
        plat::Record tabs = plat::Record::array();
        tabs.push_back({{"title", "craft"}, {"view", "EquipSuitListControl"}});
        tabs.push_back({{"title", "equip_list"}, {"view", "ObjListLayer"}, {"cate", objectCateID::EQUIPMENT}});
        push(VARO_SCREEN("TabBarTwoBtnController"), plat::Record{{"title", "btn_equip_v"},
                                                                 {"tab", 1},
                                                                 {"tabs", tabs},
                                                                 {"plist", "forgeview.plist"},
                                                                 {"texture", "forgeview.pvr.ccz"}});
    };
    forge.callback1 = [](const plat::Record&) {
        const QueueRecords crafts = QueueLogic::GetMergeEquipTimeQueue();
        // The craft can end between the moment the icon was flipped and the tap; the tap then
        // opens nothing.
        if (crafts.empty() || !crafts.front().timeInfo) return;
        const auto& time = *crafts.front().timeInfo;
        push(VARO_SCREEN("UseItemsController"),
             QueueLogic::speedUpArgs(time.queueCate, time.timeID, QueueLogic::speedTitle(QT::EquipMergeProQue),
                                     objectCateID::SEEP_UP_ITEM));
    };
    Entry gems = entry("icon_pop_gem_combine.png");
    gems.callback = [](const plat::Record&) {
        push(VARO_SCREEN("ObjCombineController"), plat::Record{{"cate", objectCateID::GEM}});
    };
    Entry materials = entry("icon_pop_material_combine.png");
    materials.callback = [](const plat::Record&) {
        push(VARO_SCREEN("ObjCombineController"), plat::Record{{"cate", objectCateID::MATERIAL}});
    };
    return {forge, gems, materials};
}

// Opens a tech-card screen once the tech-card data has arrived.
Entry cardEntry(std::string icon, int64_t kind, std::string screen) {
    Entry e = entry(std::move(icon), kind);
    e.callback = [screen = std::move(screen)](const plat::Record&) {
        // Tested at the tap, not when the table is built. A tap that comes too early is dropped
        // and not remembered, so the player has to tap again.
        if (mgr<ScienceCardMgr>().isCardDataBack()) push(screen);
    };
    return e;
}

// Leaves the kind and the sort absent, so the callback is the entry's whole action.
Entry ownAction(std::string icon, std::string screen) {
    Entry e = entry(std::move(icon));
    e.callback = [screen = std::move(screen)](const plat::Record&) { push(screen); };
    return e;
}

// The building-specific buttons, before the common ones are added.
std::vector<Entry> ownEntries(int64_t type) {
    switch (type) {
        case BC::Build_Castle: {
            Entry buff = entry("icon_pop_city_buff.png", cityBuff);
            buff.callback = [](const plat::Record& param) {
                // The ids of the tapped castle have to come in with the param, since this closure
                // is shared by every copy of the list. An empty param gives oid 0 and pid 0.
                push(VARO_SCREEN("MainBuildViewController"),
                     plat::Record{{"tab", 2},
                                  {"oid", plat::field<int64_t>(param, "oid", 0)},
                                  {"pid", plat::field<int64_t>(param, "pid", 0)}});
            };
            return {buff};
        }
        case BC::Build_Wall:
            return {withQueue(entry("icon_pop_click_train.png", openBuilding), QT::TrapProQue)};
        case BC::Build_Barrack:
            return troopBuilding(type, QT::ArmyProQue, QT::ArmyCureProQue, WholeDefine::amrsList::Barrack);
        case BC::Build_ArmouredBase:
            return troopBuilding(type, QT::ArmoredProQue, QT::ArmoredCureProQue, WholeDefine::amrsList::Armor);
        case BC::Build_Airport:
            return troopBuilding(type, QT::AirharborProQue, QT::AirharborCureProQue, WholeDefine::amrsList::Plane);
        case BC::Build_Embassy:
            return {entry("icon_pop_alliance_support.png", openBuilding)};
        case BC::Build_Smithy:
            return smithy();
        case BC::Build_Institute:
            return {withQueue(entry("icon_pop_research.png", openBuilding), QT::TechProQue)};
        case BC::Build_HeroExpAltar:
            return {entry("avatar_10003.png", openBuilding),
                    cardEntry("img_cabinet.png", cabinet, "CabinetViewController"),
                    cardEntry("img_taitanTech.png", cardList, "ScienceCardMainController")};
        case BC::Build_WarHalls:
            return {entry("icon_pop_alliance_war.png", openBuilding)};
        case BC::Build_Market:
            return {entry("icon_pop_alliance_market.png", openBuilding)};
        case BC::Build_Battery_1:
            return turret(type, "icon_pop_property_1.png");
        case BC::Build_Battery_2:
            return turret(type, "icon_pop_property_2.png");
        default:
            // Types such as the farm, the prison or the bunker have no buttons of their own and
            // get the common ones alone from buildTable.
            return {};
    }
}

bool hasKind(const FunctionList& list, int64_t kind) {
    // An entry without a kind compares unequal to any number, so it never counts as a match.
    return std::any_of(list.begin(), list.end(), [kind](const Entry& e) { return e.mType == kind; });
}

std::map<int64_t, FunctionList> buildTable() {
    std::map<int64_t, FunctionList> table;
    constexpr int64_t types[] = {
        BC::Build_Castle,    BC::Build_Wall,         BC::Build_Barrack,      BC::Build_Embassy,
        BC::Build_Prison,    BC::Build_Villa,        BC::Build_Smithy,       BC::Build_Storehouse,
        BC::Build_Institute, BC::Build_Watchtower,   BC::Build_HeroCemetery, BC::Build_HeroExpAltar,
        BC::Build_WarHalls,  BC::Build_Market,       BC::Build_ArmouredBase, BC::Build_Airport,
        BC::Build_Farm,      BC::Build_Loggingfield, BC::Build_Quarry,       BC::Build_Ore,
        BC::Build_Gold,      BC::Build_Bunker,       BC::Build_Battery_1,    BC::Build_Battery_2};
    // Candidates for the plain enter button. The embassy, institute, market, war halls and hero
    // altar already carry an openBuilding entry with an icon of their own, so in effect the
    // bunker, the cemetery and the prison receive it. The others would get it too if their own
    // entry were removed.
    constexpr int64_t withEnter[] = {BC::Build_Bunker,   BC::Build_HeroCemetery, BC::Build_Prison,
                                     BC::Build_Embassy,  BC::Build_Institute,    BC::Build_Market,
                                     BC::Build_WarHalls, BC::Build_HeroExpAltar};
    for (int64_t type : types) {
        FunctionList list = ownEntries(type);
        // The details button goes in first, so the upgrade button can be inserted at begin() + 1
        // even when the type has no entries of its own. The embassy ends up with details, upgrade,
        // support; the prison with details, upgrade, enter; the cemetery, which has no upgrade,
        // with details, enter.
        list.insert(list.begin(), detailsEntry());
        if (type != BC::Build_HeroCemetery) list.insert(list.begin() + 1, upgradeEntry());
        if (std::find(std::begin(withEnter), std::end(withEnter), type) != std::end(withEnter) &&
            !hasKind(list, openBuilding))
            list.push_back(enterEntry());
        table[type] = std::move(list);
    }
    // Set outside the loop, so the titan gets neither the details nor the upgrade button. Adding
    // it to the types above would have no effect, since this assignment replaces the list.
    table[BC::Build_Titan] = {ownAction("icon_titan_circle_skill.png", "TitanSkillController"),
                              ownAction("icon_titan_circle_reform.png", "TitanReformController"),
                              ownAction("icon_titan_circle_repair.png", "TitanRepairController")};
    return table;
}

const std::map<int64_t, FunctionList>& table() {
    // Built at the first call and const from then on; changes to game data do not reach the lists,
    // so anything that varies must be read inside a closure.
    static const std::map<int64_t, FunctionList> built = buildTable();
    return built;
}

}  // namespace

std::optional<FunctionList> getBuildingOpenParam(int64_t type) {
    auto it = table().find(type);
    // An unknown type gives nullopt and not an empty list; each type in the table has at least two
    // buttons.
    if (it == table().end()) return std::nullopt;
    return it->second;
}

std::optional<Countdown> queueCountdown(int64_t queueType, std::optional<int64_t> timeID) {
    // A true result is taken to mean that no queue of the type runs. Returning before any node is
    // made lets the caller tell an idle building from a countdown.
    if (QueueLogic::CheckQueue(queueType)) return std::nullopt;
    Countdown out;
    out.layer = factory::newLayer();
    // The label starts with a text of three hour digits so that the size read next leaves room for
    // long times. The shorter text must be set after the measuring, or the background would be too
    // narrow for a work of 100 hours or more.
    out.label = factory::newLabel("000:00:00", 35, plat::colors::White);
    const plat::Size size = out.label->getContentSize();
    auto background = functionCommon::createScale9Image("bg_time_queue.png", size.width, size.height + 4, {3, 3, 4, 4});
    out.label->setString("00:00:00");
    // The layer is 4 units higher than the text. A label measured at 100 by 30 gives a layer of
    // 100 by 34, with background and label both placed at (50, 17).
    out.layer->setContentSize({size.width, size.height + 4});
    background->setAnchorPoint({0.5f, 0.5f});
    background->setPosition(size.width / 2, (size.height + 4) / 2);
    out.label->setPosition(size.width / 2, (size.height + 4) / 2);
    // From here on the layer alone keeps the background alive once this function returns, and
    // refresh holds a raw pointer to it. The background must therefore stay a child for as long as
    // the layer exists.
    out.layer->addChild(background, 0);
    out.layer->addChild(out.label, 1);
    // The layer holds both; the fan's calls do nothing once it has gone.
    out.refresh = plat::weakly(out.layer, [l = out.label.get(), b = background.get(), queueType, timeID](plat::Node&) {
        std::optional<QueueRecord> queue;
        if (timeID) {
            queue = QueueLogic::GetTimeQueue(queueType, *timeID);
        } else if (auto all = QueueLogic::GetTimeQueue(queueType); all && !all->empty()) {
            queue = all->front();
        }
        // A queue that is gone or has no time info counts as 0 seconds, which hides the countdown
        // in place of failing. A negative rest is shown as 0 and hidden as well.
        const int64_t seconds = queue && queue->timeInfo ? queue->timeInfo->remaining : 0;
        l->setString(functionCommon::getTimeStringBySeconds(static_cast<double>(std::max<int64_t>(seconds, 0))));
        l->setVisible(seconds > 0);
        b->setVisible(seconds > 0);
    });
    // The first run sets the real time and the visibility before the caller gets the node;
    // otherwise the placeholder text would show until the next refresh.
    out.refresh();
    return out;
}

}  // namespace varo::BuildingOpenLogic
