/*
 * Fills one finder row from a block's table data and then from fresh map data. init sets what the
 * tables know: picture, name, level, march time and drops. setLabelAttackString later adds what
 * changes on the map, such as who holds a resource tile and what is left there. The two buttons
 * lead out of the finder, to a march or to the scouting window.
 */
#include "app/views/worldmap/finder/CreepsFindCell.h"

#include "app/Mgr.h"
#include "app/config/ltable/DescriptionLT.h"
#include "app/config/ltable/WorldMapLT.h"
#include "app/controllers/ScreenRegistry.h"
#include "app/controllers/UINavigationController.h"
#include "app/controllers/WidgetPlacing.h"
#include "app/kit/items/ItemLayers.h"
#include "app/kit/main/MainScreen.h"
#include "app/kit/main/MapJumps.h"
#include "app/kit/march/MarchOpener.h"
#include "app/logic/BattleLogic.h"
#include "app/models/player/PlayerMgr.h"
#include "app/util/I18n.h"
#include "app/util/functionCommon/Text.h"
#include "app/util/functionCommon/Time.h"
#include "app/views/worldmap/MapLayer.h"
#include "app/views/worldmap/finder/FinderRules.h"
#include "app/views/worldmap/popups/TilePopup.h"
#include "app/widgets/UIButton.h"
#include "app/widgets/WidgetFactories.h"
#include "platform/core/WeakCallback.h"
#include "platform/ui/ImageView.h"
#include "platform/ui/Text.h"

namespace varo {

std::shared_ptr<CreepsFindCell> CreepsFindCell::create(const BlockRow& entry, int64_t kind) {
    return plat::makeNode<CreepsFindCell>(entry, kind);
}

// The row keeps its own copy of the entry, since the buttons and later refreshes read it long
// after the list it came from may have changed. Without the layout the row stays blank and without
// a size.
void CreepsFindCell::init(const BlockRow& entry, int64_t kind) {
    entry_ = entry;
    kind_ = kind;
    setName("CreepsFindCell");
    auto loaded = factory::loadLayer(kLayout, &widgets_);
    if (!loaded) return;
    setContentSize(loaded->root->getContentSize());
    addChild(loaded->root);
    const bool monster = kind == finder::kMonsterType;
    const int64_t id = entry.blockID;
    if (auto* icon = widgets_.get<plat::ui::ImageView>("img_icon"))
        if (auto picture = DescriptionLT::GetIcon(id)) icon->loadTexture("#" + *picture);
    // A monster with no level in the table counts as level 1.
    const int64_t level = monster ? WorldMapLT::GetMLV(id).value_or(1) : WorldMapLT::GetLV(id);
    const auto text = [this](const char* name, const std::string& value) {
        widgets_.require<plat::ui::Text>(name).setString(value);
    };
    // The tables name each level of a monster and a tile ("Rebels Lv.1"):
    // the level is added, as one text with its name, only where the name
    // lacks it.
    const std::string name = DescriptionLT::GetName(id);
    // With level 3, "Rebels Lv.3" stays as it is, while a bare "Rebels" goes through name_level to
    // get its 3.
    text("lab_name", functionCommon::carriesNumber(name, level)
                         ? name
                         : i18nText("name_level", {{"name", name}, {"level", std::to_string(level)}}));
    text("lab_time", functionCommon::getTimeStringBySeconds(
                         BattleLogic::GetMoveTime(std::nullopt, entry.point, BattleQueue_Cate::BattleQueue_Battle)));
    if (auto* b = widgets_.get<UIButton>("btn_attack")) {
        b->setButtonLabelString(i18nText(monster ? "starfield_attack" : "btn_title_occupied"));
        b->onButtonClicked(plat::weakly(this, [](CreepsFindCell& self, ButtonEvent&) { self.btnAttack(); }));
    }
    if (auto* b = widgets_.get<UIButton>("btn_scout")) {
        b->setButtonLabelString(i18nText("starfield_investigate"));
        // Hidden until a fresh row shows that another player holds the tile; the found entry alone
        // does not bring it up.
        b->setVisible(false);
        b->onButtonClicked(plat::weakly(this, [](CreepsFindCell& self, ButtonEvent&) { self.btnScout(); }));
    }
    text("lab_desc", monster ? DescriptionLT::GetDes(id).value_or("") : std::string());
    text("lab_drop", "");
    if (monster) showRewards();
}

// Shows at most four rewards, each in a quarter of the panel. In a panel 400 wide a slot is 100,
// so columns 0 to 3 have their centres at 50, 150, 250 and 350.
void CreepsFindCell::showRewards() {
    auto* panel = widgets_.get<plat::ui::Widget>("panel_drop");
    if (!panel) return;
    const auto rewards = WorldMapLT::GetRewardData(entry_.blockID);
    if (!rewards || rewards->empty()) return panel->setVisible(false);
    const float slot = panel->getContentSize().width / 4;
    for (size_t i = 0; i < 4 && i < rewards->size(); ++i) {
        auto item = itemicon::createItemLayer((*rewards)[i].key, 0);
        // A reward without an icon leaves its slot empty; the ones after it do not move up.
        if (!item.layer) continue;
        item.layer->setScale(0.8f);
        item.layer->setAnchorPoint({0.5f, 0.5f});
        // The drops read from the row's start: from the right in Arabic.
        item.layer->setPosition(slot * (float(functionCommon::readingColumn(i, 4)) + 0.5f),
                                panel->getContentSize().height / 2);
        panel->addChild(item.layer);
    }
}

// Compares the block id alone. The same id can stand on many tiles, so the caller must match the
// coordinates first, as refreshRows does.
void CreepsFindCell::setLabelAttackString(const BlockRow& fresh) {
    if (fresh.blockID != entry_.blockID) return;
    auto* drop = widgets_.get<plat::ui::Text>("lab_drop");
    auto* panel = widgets_.get<plat::ui::Widget>("panel_drop");
    // A monster has no holder and no remaining stock, so its row goes back to showing the drops
    // and skips the rest.
    if (kind_ == finder::kMonsterType) {
        if (drop) drop->setVisible(false);
        if (panel) panel->setVisible(WorldMapLT::GetRewardData(entry_.blockID).has_value());
        return;
    }
    auto* desc = widgets_.get<plat::ui::Text>("lab_desc");
    auto* scout = widgets_.get<UIButton>("btn_scout");
    const int64_t self = mgr<PlayerMgr>().GetPlayerid();
    std::string line;
    // The player's own id is tested before the non-zero case, or an own tile would offer scouting.
    // An id of 0 means nobody holds the tile, and the line then takes the "not occupied" text as
    // its name.
    if (fresh.playerID == self) {
        line = i18nText("creepsAndRes_take_mine");
        if (scout) scout->setVisible(false);
    } else if (fresh.playerID != 0) {
        line = i18nText("creepsAndRes_take", {{"name", fresh.playerID}});
        if (scout) scout->setVisible(true);
    } else {
        line = i18nText("creepsAndRes_take", {{"name", i18nText("throne_notOccupand")}});
        if (scout) scout->setVisible(false);
    }
    if (desc) desc->setString(line);
    playerID_ = fresh.playerID;
    if (drop) {
        drop->setVisible(true);
        // The first of the pair is the id that names the resource, the second its amount, so the
        // label reads like "Food:1200".
        drop->setString(DescriptionLT::GetName(fresh.lastResource.first) + ":" +
                        std::to_string(fresh.lastResource.second));
    }
    if (panel) panel->setVisible(false);
}

// One way: nothing in this class turns the attack on again, so it comes back when the row is built
// anew. The flag also stops a btnAttack call that does not come through the button.
void CreepsFindCell::disableAttack() {
    attackDisabled_ = true;
    widgets_.require<UIButton>("btn_attack").setButtonEnabled(false);
}

// Reads the button itself, so a row whose layout did not load answers false.
bool CreepsFindCell::attackEnabled() const {
    auto* b = widgets_.get<UIButton>("btn_attack");
    return b && b->isButtonEnabled();
}

bool CreepsFindCell::scoutShown() const {
    auto* b = widgets_.get<UIButton>("btn_scout");
    return b && b->isVisible();
}

void CreepsFindCell::btnAttack() {
    if (attackDisabled_) return;
    MarchParam param;
    param.mType = BattleQueue_Cate::BattleQueue_Battle;
    param.point = entry_.point;
    param.isFromSearch = true;
    // The same march serves both kinds of row; this mark is set for monsters and not for resource
    // tiles.
    param.isEnenmy = kind_ == finder::kMonsterType;
    marchopener::march(param);
}

void CreepsFindCell::btnScout() {
    // The map moves to the tile when the main screen is showing it. The window opens and the stack
    // goes back to its root in either case.
    if (auto* main = mainScreen())
        if (auto* map = main->shownWorldMap()) map->jumpToTilePos(entry_.point);
    ScreenRegistry::global().open(VARO_SCREEN("DetectCostWindow"), {{"point", TilePopup::pointRecord(entry_.point)}});
    if (auto stack = gNavigationController()) stack->popToRootViewControllerAnimated();
}

}  // namespace varo
