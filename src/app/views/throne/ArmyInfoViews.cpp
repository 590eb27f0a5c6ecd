/*
 * Turns the answers to a scouting request into a list of army cells, and registers the three
 * screens that show them. A screen listens for the WorldMapMgr event of its kind, also takes an
 * answer the manager already holds, and rebuilds its cells from an answer that passes ours(). A
 * cell keeps its own copy of the troops, looks up the owner's record in OtherMgr and adds up the
 * troop counts. The table source puts the same cell into recycled table rows. The registrations at
 * the end read an optional object id from the arguments, and their demo sends the request that the
 * screen then waits on.
 */
#include "app/views/throne/ArmyInfoViews.h"

#include "app/Mgr.h"
#include "app/constant/whole/Throne.h"
#include "app/controllers/ScreenRegistry.h"
#include "app/kit/images/UpdateCustomAvatar.h"
#include "app/kit/troops/TroopDetailForm.h"
#include "app/models/player/AvatarRules.h"
#include "app/models/player/PlayerMgr.h"
#include "app/models/player/other/OtherMgr.h"
#include "app/util/I18n.h"
#include "app/widgets/PopupPlacement.h"
#include "app/widgets/UIButton.h"
#include "app/widgets/WidgetFactories.h"
#include "app/widgets/list/UIListView.h"
#include "platform/core/WeakCallback.h"
#include "platform/engine/Director.h"
#include "platform/ui/ImageView.h"
#include "platform/ui/Text.h"

namespace varo {

namespace {
namespace occupy = WholeDefine::throneOccupyState;
// Height left free above the list, whose view starts at the window's bottom edge: a window 1136
// high gives a list 1035 high.
constexpr float kArmyListTop = 101;
// The width a commander's face shows at.
constexpr float kHeadWidth = 150;

// The portrait any avatar shows until its own is there, at a face's width:
// the layout's "?" would name no one.
void showStandInFace(plat::ui::ImageView& head) {
    // The texture is loaded first because the scale is worked out from the width read after it. A
    // width of 300 gives 0.5; a width of 0 would divide by zero, so the scale is then 1.
    head.loadTexture(avatar::kPlaceholder);
    const float w = head.getContentSize().width;
    head.setScale(w > 0 ? kHeadWidth / w : 1);
}
}  // namespace

// ---- one army ----

std::shared_ptr<StarFieldTempleArmyInfoCell> StarFieldTempleArmyInfoCell::create(const TroopList& troops,
                                                                                 int64_t troopType, int64_t playerID) {
    // makeNode runs init: the layout is loaded once.
    auto cell = plat::makeNode<StarFieldTempleArmyInfoCell>();
    // The widgets must be in the store by now, since draw() looks them up by name.
    cell->refreshView(troops, troopType, playerID);
    return cell;
}

void StarFieldTempleArmyInfoCell::init() {
    setName("StarFieldTempleArmyInfoCell");
    // Fills widgets_ with the layout's named widgets, which draw() uses on each refresh without
    // loading the layout again.
    auto loaded = factory::loadLayer(kLayout, &widgets_);
    if (!loaded) return;
    // The list under the cell still scrolls: neither swallows touches.
    loaded->root->setTouchEnabled(false);
    // The cell takes over its layout's size, so that whatever holds it can measure the cell
    // itself.
    setContentSize(loaded->root->getContentSize());
    addChild(loaded->root);
    if (auto* head = widgets_.get<plat::ui::ImageView>("img_head")) showStandInFace(*head);
    if (auto* b = widgets_.get<UIButton>("btn_details")) {
        b->setButtonLabelString(i18nText("title_troop_detail"));
        // Bound weakly: the button lives inside the cell, and a handler owning the cell would keep
        // both alive in a circle.
        b->onButtonClicked(
            plat::weakly(this, [](StarFieldTempleArmyInfoCell& self, ButtonEvent&) { self.btnDetails(); }));
    }
}

// Replaces what the cell shows, for a new cell as well as a recycled one. The troops are copied,
// so the caller's list may change or go away afterwards. Guards have no owner, so any id passed
// with them is stored as 0, which btnDetails() relies on.
void StarFieldTempleArmyInfoCell::refreshView(const TroopList& troops, int64_t troopType, int64_t playerID) {
    troops_ = troops;
    troopType_ = troopType;
    playerID_ = troopType == occupy::NPC ? 0 : playerID;
    draw();
}

// Each branch sets the alliance line's visibility, because a recycled cell may have shown the
// other kind of army before.
void StarFieldTempleArmyInfoCell::draw() {
    auto& name = widgets_.require<plat::ui::Text>("lab_name");
    auto& alliance = widgets_.require<plat::ui::Text>("lab_alliance");
    auto& head = widgets_.require<plat::ui::ImageView>("img_head");
    if (troopType_ == occupy::NPC) {
        name.setString(i18nText("starfield_investname", {{"name", i18nText("str_NPCprotect")}}));
        alliance.setVisible(false);
        head.loadTexture("player_avatar_10000.png");
        head.setScale(0.3f);
    } else {
        alliance.setVisible(true);
        // A record not cached yet is asked for; the cell keeps what it shows.
        if (auto owner = mgr<OtherMgr>().GetPlayerData(playerID_)) {
            head.setScale(1);
            UpdateCustomAvatar::updateIcon(std::static_pointer_cast<plat::ui::ImageView>(head.shared_from_this()),
                                           owner->icon, playerID_, kHeadWidth);
            name.setString(i18nText("starfield_investname", {{"name", owner->playerName}}));
            alliance.setString(i18nText("lab_stralliance", {{"name", owner->allianceName}}));
        }
    }
    // Summed afresh on each draw, or a refreshed cell would add to its former total. Entries of
    // 300 and 200 give 500, and an empty list gives 0.
    total_ = 0;
    for (const TroopEntry& t : troops_) total_ += t.count;
    widgets_.require<plat::ui::Text>("lab_function").setString(i18nText("starfield_armynum", {{"num", total_}}));
}

void StarFieldTempleArmyInfoCell::btnDetails() {
    // Id 0 marks a guard cell, so the viewer's own id is asked for in its place. The record serves
    // just as a gate here: the form that opens is given the troops alone.
    const int64_t asked = playerID_ != 0 ? playerID_ : mgr<PlayerMgr>().GetPlayerid();
    if (!mgr<OtherMgr>().GetPlayerData(asked)) return;
    troopdetail::openForm(troops_);
}

// ---- the garrison table ----

ArmyListDataSource::ArmyListDataSource(std::shared_ptr<plat::ui::TableView> table, WorldMapMgr::TroopListInfo list)
    : TableViewDataSourceBase(std::move(table)), list_(std::move(list)) {}

// Guards make one row even with no troops, while a player list without armies makes none.
// tableCellAtIndex() must make the same distinction.
size_t ArmyListDataSource::numberOfCellsInTableView(plat::ui::TableView&) {
    return list_.mType == occupy::NPC ? 1 : list_.armies.size();
}

// The row height comes first in the pair, and it is the same for any index.
std::pair<float, float> ArmyListDataSource::cellSizeForTable(plat::ui::TableView&, size_t) { return {kRowHeight, 640}; }

// Takes a row the table has finished with if there is one, else makes a new one, and then fills it
// for this index.
plat::ui::TableViewCell::Ptr ArmyListDataSource::tableCellAtIndex(plat::ui::TableView& table, size_t index) {
    auto cell = table.dequeueCell();
    if (!cell) cell = plat::ui::TableViewCell::create();
    const bool guards = list_.mType == occupy::NPC;
    // Protects the armies[index] reads below: with two armies, index 2 leaves here. Guards skip
    // the test because their row does not use the index.
    if (!guards && index >= list_.armies.size()) return cell;
    const TroopList& troops = guards ? list_.npcTroops : list_.armies[index].troopDataList;
    const int64_t kind = guards ? occupy::NPC : list_.mType;
    const int64_t owner = guards ? 0 : list_.armies[index].playerID;
    // A recycled row already carries a cell under this tag, which is refreshed in place; adding
    // another would stack two cells in one row. A new row has no such child, so the cast gives
    // null and a cell is made.
    if (auto* shown = dynamic_cast<StarFieldTempleArmyInfoCell*>(cell->getChildByTag(kContentTag))) {
        shown->refreshView(troops, kind, owner);
    } else {
        auto made = StarFieldTempleArmyInfoCell::create(troops, kind, owner);
        made->setTag(kContentTag);
        cell->addChild(made);
    }
    return cell;
}

void ArmyListDataSource::refresh(WorldMapMgr::TroopListInfo list) {
    // The new list goes in before the reload, because the table then asks for its rows through the
    // methods above, which read list_.
    list_ = std::move(list);
    reloadTable();
}

// ---- the list screens ----

std::shared_ptr<ScoutedArmyListScreen> ScoutedArmyListScreen::create(Kind kind, std::optional<int64_t> objectID) {
    // The constructor is private, so std::make_shared could not reach it.
    std::shared_ptr<ScoutedArmyListScreen> screen(new ScoutedArmyListScreen());
    screen->kind_ = kind;
    screen->objectID_ = objectID;
    screen->setName(kind == Kind::Throne     ? "StarFieldTempleArmyInfoLayer"
                    : kind == Kind::Fortress ? "FortressArmyInfoLayer"
                                             : "TurretArmyInfoLayer");
    return screen;
}

void ScoutedArmyListScreen::translateWidget() { setTitle(i18nText("starfield_armyinfo")); }

// An answer without an id is accepted, and so is any answer when the screen was opened without
// one. A screen opened for 1002 takes 1002 and 0 but ignores 1003.
bool ScoutedArmyListScreen::ours(int64_t named) const { return !objectID_ || named == 0 || named == *objectID_; }

void ScoutedArmyListScreen::loadView() {
    // A second call stops here; going on would add another list and another listener, and each
    // answer would then be built twice.
    if (list_) return;
    const plat::Size win = plat::Director::shared().getWinSize();
    factory::ListParams p;
    p.viewRect = plat::Rect(0, 0, win.width, win.height - kArmyListTop);
    list_ = factory::newListView(p);
    list_->setName("list_armies");
    addChild(list_, 1);
    auto& map = mgr<WorldMapMgr>();
    switch (kind_) {
        case Kind::Throne:
            // The listener holds a plain pointer to the screen, so it must not outlive it: events_
            // keeps it and onCleanup() drops it.
            events_ += map.addEventListener([this](const WorldMapMgr::ThroneInvestSuccess& e) {
                if (ours(e.throneID)) build(e);
            });
            // An answer that came in before the screen opened raises no further event, so the one
            // the manager holds is shown at once, if it is for this object.
            if (map.scoutedThrone() && ours(map.scoutedThrone()->throneID)) build(*map.scoutedThrone());
            break;
        case Kind::Fortress:
            events_ += map.addEventListener([this](const WorldMapMgr::InvestigateFortressArmyInfo& e) {
                if (ours(e.fortressID)) build(e);
            });
            if (map.scoutedFortress() && ours(map.scoutedFortress()->fortressID)) build(*map.scoutedFortress());
            break;
        case Kind::Turret:
            events_ += map.addEventListener([this](const WorldMapMgr::TurretInvestInfoRefresh& e) {
                if (ours(e.turretID)) build(e);
            });
            if (map.scoutedTurret() && ours(map.scoutedTurret()->turretID)) build(*map.scoutedTurret());
            break;
    }
}

// Rebuilds the list from nothing. An empty optional therefore clears the screen, and so does a
// player list with no armies.
void ScoutedArmyListScreen::build(const std::optional<WorldMapMgr::TroopListInfo>& list) {
    list_->removeAllItems();
    cells_.clear();
    if (list) {
        if (list->mType == occupy::NPC) {
            // A guard list is one army, however few its troops.
            cells_.push_back(StarFieldTempleArmyInfoCell::create(list->npcTroops, occupy::NPC));
        } else {
            // Each army is passed on as a player's, whatever other value mType has; just the guard
            // type is told apart.
            for (const ThroneArmyRow& army : list->armies)
                cells_.push_back(
                    StarFieldTempleArmyInfoCell::create(army.troopDataList, occupy::Player, army.playerID));
        }
    }
    for (const auto& cell : cells_) list_->insertCustomItem(cell);
    // One reload after the last insert lays out the whole list, rather than one for each cell.
    list_->reload();
}

void ScoutedArmyListScreen::onCleanup() {
    // Ends the listeners, which point at this screen, before the base class cleans up.
    events_.clear();
    SimpleControllerBase::onCleanup();
}

namespace {
// A missing id, an id of 0 and arguments that are not an object all come out as no id, which
// ours() takes to mean any object. {"fortressID": 1002} gives 1002.
std::optional<int64_t> scoutedIdOf(const plat::Record& args, const char* key) {
    const int64_t v = args.is_object() ? plat::field<int64_t>(args, key, 0) : 0;
    return v != 0 ? std::optional(v) : std::nullopt;
}

// The scouting window asks before it opens these lists; --open asks the
// same, so that the demo picture shows the server's answer.
void askScoutedThrone(const plat::Record& args) {
    // A throneID wins over a blockID when both are given, and with neither no request goes out.
    auto& map = mgr<WorldMapMgr>();
    if (auto throne = scoutedIdOf(args, "throneID"))
        map.ReqGetInvestigateThroneArmyInfo(*throne);
    else if (auto block = scoutedIdOf(args, "blockID"))
        map.ReqGetInvestigateNpcArmyInfo(*block);
}
void askScoutedFortress(const plat::Record& args) {
    if (auto fortress = scoutedIdOf(args, "fortressID")) mgr<WorldMapMgr>().ReqInvestigateFortressArmyInfo(*fortress);
}
void askScoutedTurret(const plat::Record& args) {
    // Nothing is sent without a turret id, while a missing alliance id is sent as 0.
    if (auto turret = scoutedIdOf(args, "turretID"))
        mgr<WorldMapMgr>().getTurretInfoBack(*turret, scoutedIdOf(args, "allianceID").value_or(0));
}

// args: {throneID} or {blockID} of the guardian scouted.
const ScreenRegistration VARO_UNIQUE_NAME(registration){
    "StarFieldTempleArmyInfoLayer", ScreenKind::Screen,
    [](const plat::Record& args) {
        // The ids are tried in the same order as in askScoutedThrone(), so that screen and request
        // agree on the object.
        auto id = scoutedIdOf(args, "throneID");
        if (!id) id = scoutedIdOf(args, "blockID");
        return ScoutedArmyListScreen::create(ScoutedArmyListScreen::Kind::Throne, id);
    },
    ScreenOptions().demo(R"({"throneID": 30150})").before(askScoutedThrone).delay(1).fills("list_armies")};
// args: {fortressID}.
const ScreenRegistration VARO_UNIQUE_NAME(registration){
    "FortressArmyInfoLayer", ScreenKind::Screen,
    [](const plat::Record& args) {
        return ScoutedArmyListScreen::create(ScoutedArmyListScreen::Kind::Fortress, scoutedIdOf(args, "fortressID"));
    },
    ScreenOptions().demo(R"({"fortressID": 1002})").before(askScoutedFortress).delay(1).fills("list_armies")};
// args: {turretID} (optional); --open also takes the turret's owner
// {allianceID}, which its scouting names.
const ScreenRegistration VARO_UNIQUE_NAME(registration){
    "TurretArmyInfoLayer", ScreenKind::Screen,
    [](const plat::Record& args) {
        // The allianceID matters to the request alone; the screen picks its answers by turret, or
        // takes any turret's if no id is given.
        return ScoutedArmyListScreen::create(ScoutedArmyListScreen::Kind::Turret, scoutedIdOf(args, "turretID"));
    },
    ScreenOptions()
        .demo(R"({"turretID": 30420, "allianceID": 900})")
        .before(askScoutedTurret)
        .delay(1)
        .fills("list_armies")};
}  // namespace

}  // namespace varo
