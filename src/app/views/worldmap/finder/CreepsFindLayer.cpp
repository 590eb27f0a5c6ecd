/*
 * Runs one search page, for monsters or for resources, chosen by kind_. Rows come from the map
 * manager's kept list or from a search, pass through take() and fill(), and are then added one per
 * timer step by addNextRow(). Resources are first split into kinds_, of which the kind bar shows
 * one at a time. refreshRows() brings fresh map data and the player's own marches to the rows
 * already built. A second timer keeps the cooldown label and the search button in step.
 */
#include "app/views/worldmap/finder/CreepsFindLayer.h"

#include "app/Mgr.h"
#include "app/controllers/UINavigationController.h"
#include "app/models/city/CityItem.h"
#include "app/models/city/CityMgr.h"
#include "app/models/gViewEvent.h"
#include "app/models/player/PlayerMgr.h"
#include "app/models/player/other/OtherMgr.h"
#include "app/models/worldmap/WorldMapMgr.h"
#include "app/util/I18n.h"
#include "app/views/worldmap/finder/CreepsFindCell.h"
#include "app/views/worldmap/finder/FinderRules.h"
#include "app/widgets/TapHandling.h"
#include "app/widgets/UIButton.h"
#include "app/widgets/UIPushButton.h"
#include "app/widgets/WidgetFactories.h"
#include "platform/core/WeakCallback.h"
#include "platform/ui/ListView.h"
#include "platform/ui/Text.h"

namespace varo {

std::shared_ptr<CreepsFindLayer> CreepsFindLayer::create(int64_t kind, bool firstOpening, plat::Size size) {
    return plat::makeNode<CreepsFindLayer>(kind, firstOpening, size);
}

void CreepsFindLayer::init(int64_t kind, bool firstOpening, plat::Size size) {
    kind_ = kind;
    const bool monsters = kind == finder::kMonsterType;
    setName(monsters ? "CreepsFindLayer" : "ResFindLayer");
    setContentSize(size);
    auto loaded = factory::loadLayer(kLayout, &widgets_);
    // Stays 0 when the layout does not load, and the list then reaches down to the bottom edge.
    float barHeight = 0;
    if (loaded) {
        barHeight = loaded->root->getContentSize().height;
        addChild(loaded->root, 2);
    }
    widgets_.require<plat::ui::Text>("lab_title").setString(i18nText("task_refresh"));
    if (auto* b = widgets_.get<UIButton>("btn_find")) {
        b->setButtonLabelString(i18nText("btn_title_search"));
        b->onButtonClicked(plat::weakly(this, [](CreepsFindLayer& self, ButtonEvent&) { self.btnFind(); }));
    }
    const float top = monsters ? 0 : kKindBarHeight;
    // The list fills what the bars leave: a monster page 900 high with a bottom bar of 120 gets a
    // list 780 high, starting at y 120. Resources lose kKindBarHeight more at the top.
    list_ = plat::ui::ListView::create({size.width, size.height - barHeight - top});
    list_->setName("list_found");
    list_->setPosition(0, barHeight);
    addChild(list_, 1);
    // Must come after list_ is made, because it ends in selectKind(0), which may empty the list
    // through fill().
    if (!monsters) buildKindBar();
    // Called once by hand so that the label and button are right before the timer's first second
    // is over.
    displayStep();
    display_ = schedule([this](double) { displayStep(); }, 1.0);

    auto& map = mgr<WorldMapMgr>();
    std::vector<BlockRow> start;
    // A first opening with no cooldown leaves start empty and so searches. A cooldown of 12
    // seconds, or a later opening, shows the kept rows instead; if none are kept, it searches
    // after all.
    if (coolDown() > 0 || !firstOpening) start = monsters ? map.getMonsterList() : map.getResourceList();
    if (start.empty())
        search();
    else
        take(start);
    auto& bus = gViewEvent();
    if (monsters)
        events_ += mgr<WorldMapMgr>().addEventListener<WorldMapMgr::FindMonsterRefresh>(
            [this] { take(mgr<WorldMapMgr>().getMonsterList()); });
    else
        events_ += mgr<WorldMapMgr>().addEventListener<WorldMapMgr::FindResourceRefresh>(
            [this] { take(mgr<WorldMapMgr>().getResourceList()); });
    events_ += mgr<WorldMapMgr>().addEventListener<WorldMapMgr::WorldmapData>([this] { refreshRows(); });
    events_ += bus.addEventListener<ViewEvents::RemoveMinMapLayer>([] {
        if (auto stack = gNavigationController()) stack->popToRootViewControllerAnimated();
    });
}

// Five equal columns: at a width of 750 each is 150, the buttons are 144 wide and their centres
// lie at 75, 225, 375, 525 and 675. The titles must keep the order of kinds_, since one index
// picks both.
void CreepsFindLayer::buildKindBar() {
    static const char* const titles[] = {"item_res_food", "item_res_wood", "item_res_stone", "item_res_ore",
                                         "item_res_sliver"};
    const float width = getContentSize().width / 5;
    for (size_t i = 0; i < 5; ++i) {
        auto b = UIPushButton::create("#btn_tab_small.png");
        b->setName("btn_kind_" + std::to_string(i + 1));
        b->setContentSize({width - 6, kKindBarHeight - 14});
        b->setPosition(width * (float(i) + 0.5f), getContentSize().height - kKindBarHeight / 2);
        b->setButtonLabelString(i18nText(titles[i]));
        functionCommon::registerButtonEvent(
            b.get(), plat::weakly(this, [i](CreepsFindLayer& self, UIButton&) { self.selectKind(i); }));
        kindButtons_.push_back(b.get());
        addChild(b, 3);
    }
    selectKind(0);
}

// An index past the kinds is ignored, which also covers a number handed in by openTab. The index
// is remembered so that take() shows the same kind when new results come.
void CreepsFindLayer::selectKind(size_t index) {
    if (index >= kinds_.size()) return;
    kindIndex_ = index;
    // The chosen kind's button is the disabled one, which marks it and stops a second press from
    // refilling the list.
    for (size_t i = 0; i < kindButtons_.size(); ++i) kindButtons_[i]->setButtonEnabled(i != index);
    fill(kinds_[index]);
}

int64_t CreepsFindLayer::coolDown() const {
    auto& map = mgr<WorldMapMgr>();
    return kind_ == finder::kMonsterType ? map.getMonsterRefreshTime() : map.getResourceRefreshTime();
}

void CreepsFindLayer::displayStep() {
    const int64_t left = coolDown();
    if (auto* time = widgets_.get<plat::ui::Text>("lab_time")) {
        // Bare seconds, not a clock.
        time->setString(std::to_string(left));
        time->setVisible(left > 0);
    }
    // Sets the button from the cooldown each second. After btnFind has switched it off, it
    // therefore comes back by itself if no cooldown has begun.
    widgets_.require<UIButton>("btn_find").setButtonEnabled(left <= 0);
}

// Searches start from the current city's point, read from the player's own city record. If the
// city or its record is not there yet, search() sends nothing.
std::optional<MapPoint> CreepsFindLayer::searchPoint() const {
    auto* city = mgr<CityMgr>().GetCurrentCityItem();
    if (!city) return std::nullopt;
    const auto record = mgr<OtherMgr>().GetCityData(mgr<PlayerMgr>().GetPlayerid(), city->id());
    if (!record) return std::nullopt;
    return record->point;
}

void CreepsFindLayer::btnFind() {
    widgets_.require<UIButton>("btn_find").setButtonEnabled(false);
    search();
}

void CreepsFindLayer::search() {
    const auto point = searchPoint();
    if (!point) return;
    auto& map = mgr<WorldMapMgr>();
    if (kind_ == finder::kMonsterType)
        map.ReqNearbyMonster(*point, finder::kMonsterType);
    else
        map.ReqNearbyResource(*point, finder::kResourceType);
}

void CreepsFindLayer::take(const std::vector<BlockRow>& found) {
    // An empty answer (nothing found, or refused) keeps the rows.
    if (found.empty()) return;
    if (kind_ == finder::kMonsterType) return fill(found);
    kinds_ = finder::splitByKind(found);
    // All kinds are replaced but only the selected one is drawn; the others wait for selectKind.
    fill(kinds_[kindIndex_]);
}

void CreepsFindLayer::fill(const std::vector<BlockRow>& entries) {
    // A fill still running must stop first, or its next step would go on adding rows during the
    // new one.
    fill_.cancel();
    list_->removeAllItems();
    // These are bare pointers to cells handed to the list, so they have to go whenever the list is
    // emptied.
    rows_.clear();
    // A copy, because the rows are made over many steps and the manager's list or kinds_ may be
    // replaced meanwhile.
    filling_ = entries;
    next_ = 0;
    if (filling_.empty()) return;
    fill_ = schedule([this](double) { addNextRow(); }, finder::kFillStep);
}

// Makes one row per step, so a long result does not build all its cells in one frame. With three
// entries the third step brings next_ to 3, stops the timer and lays out the list.
void CreepsFindLayer::addNextRow() {
    if (next_ >= filling_.size()) return fill_.cancel();
    auto cell = CreepsFindCell::create(filling_[next_++], kind_);
    rows_.push_back(cell.get());
    list_->pushBackCustomItem(cell);
    // Resource rows get their holder and stock as each one appears, while monster rows wait for
    // the last one.
    if (kind_ == finder::kResourceType) refreshRows();
    if (next_ < filling_.size()) return;
    fill_.cancel();
    if (kind_ == finder::kMonsterType) refreshRows();
    list_->doLayout();
}

void CreepsFindLayer::refreshRows() {
    auto& map = mgr<WorldMapMgr>();
    const auto& fresh = kind_ == finder::kMonsterType ? map.getRefeshCreepsBlockData() : map.getRefeshResBlockData();
    for (CreepsFindCell* row : rows_) {
        // The block id names what stands there, not where, so two tiles with the same monster
        // differ only by x and y.
        for (const BlockRow& f : fresh)
            if (f.blockID == row->entry().blockID && f.point.x == row->entry().point.x &&
                f.point.y == row->entry().point.y)
                row->setLabelAttackString(f);
        // Checked for every row, even one without fresh data, so a tile the player is already
        // marching to cannot be attacked again from here.
        if (finder::ownMarchHeadsFor(row->entry().point)) row->disableAttack();
    }
}

void CreepsFindLayer::onCleanup() {
    // Both timers and the listeners hold a bare this, so they are stopped before the base class
    // cleans up.
    fill_.cancel();
    display_.cancel();
    events_.clear();
    plat::ui::Layout::onCleanup();
}

}  // namespace varo
