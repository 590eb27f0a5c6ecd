/*
 * Builds a scrollable schematic of the throne, its barracks and the player's city, with a row for
 * each hero that can be sent and a moving trail for each march under way. Control goes in two
 * steps: choose stores the hero's origin in chosen_ and unlocks the other buildings, then act
 * turns the tapped building into a march set-up, a transfer or a recall. The parts are found by
 * tags computed from building ids, so the layout and this code must agree on them. loadView runs
 * in a fixed order, because rows and marches are placed from the home button, which placeHome
 * moves first.
 */
#include "app/views/throne/StarFieldTempleMiniMap.h"

#include <cmath>

#include "app/Mgr.h"
#include "app/command/march/ArmyData.h"
#include "app/constant/whole/Throne.h"
#include "app/controllers/ScreenRegistry.h"
#include "app/controllers/UINavigationController.h"
#include "app/kit/march/MarchOpener.h"
#include "app/kit/screen/ViewParts.h"
#include "app/kit/window/WindowParts.h"
#include "app/logic/BattleLogic.h"
#include "app/models/alliance/AllianceBaseMgr.h"
#include "app/models/battle/ArmyMgr.h"
#include "app/models/city/CityMgr.h"
#include "app/models/gViewEvent.h"
#include "app/models/hero/HeroItem.h"
#include "app/models/worldmap/WorldMapMgr.h"
#include "app/resmgr/ResLoadMgr.h"
#include "app/util/I18n.h"
#include "app/util/functionCommon/Language.h"
#include "app/views/throne/ThroneValues.h"
#include "app/widgets/UIButton.h"
#include "app/widgets/UIPushButton.h"
#include "app/widgets/WidgetFactories.h"
#include "platform/core/Log.h"
#include "platform/core/WeakCallback.h"
#include "platform/engine/Action.h"
#include "platform/engine/Director.h"
#include "platform/engine/Sprite.h"
#include "platform/ui/ImageView.h"
#include "platform/ui/Layout.h"
#include "platform/ui/ScrollView.h"
#include "platform/ui/Text.h"

namespace varo {

namespace {
namespace tv = thronevalues;
constexpr const char* kMiniMapSheet = "rechargetp";
// Each id is also the tag of that building's button in the layout.
constexpr int64_t kMiniMapBuildings[] = {30150, 30151, 30152, 30153, 30154};
constexpr int64_t kMiniMapBattleMarch = 1;  // BattleQueue_Battle
constexpr plat::Color kOwnMarchBlue{17, 204, 255, 255};
constexpr int kMarchZ = 20;
// The row's button is drawn smaller than its images; the Russian title is longer.
constexpr float kRowButtonScale = 0.7f;
constexpr float kRowButtonFont = 25, kRowButtonFontRu = 18;

// Looks through direct children only and returns the first match. The schematic's tags derive from
// the building id: the button has the id itself, its arrow id * 10 + 1 and its occupation label id
// * 10 + 2. For building 30151 these are 30151, 301511 and 301512.
plat::Node* childTagged(plat::Node* parent, int64_t tag) {
    if (!parent) return nullptr;
    for (const auto& child : parent->getChildren())
        if (child->getTag() == tag) return child.get();
    return nullptr;
}
}  // namespace

std::shared_ptr<StarFieldTempleMiniMap> StarFieldTempleMiniMap::create(int64_t throneID) {
    std::shared_ptr<StarFieldTempleMiniMap> screen(new StarFieldTempleMiniMap());
    screen->setName(kName);
    screen->throneID_ = throneID;
    return screen;
}

void StarFieldTempleMiniMap::translateWidget() { setTitle(i18nText("starfield_name")); }

plat::Node* StarFieldTempleMiniMap::buildingButton(int64_t buildingID) const { return childTagged(map_, buildingID); }

// Null also once a march has arrived, because its entry is erased together with its layer.
plat::Node* StarFieldTempleMiniMap::march(int64_t queueID) const {
    auto it = marches_.find(queueID);
    return it == marches_.end() ? nullptr : it->second;
}

void StarFieldTempleMiniMap::loadView() {
    if (map_) return;
    mgr<ResLoadMgr>().loadUITexturePacker(kMiniMapSheet);
    auto loaded = factory::loadLayer(kLayout, &widgets_);
    if (!loaded) return;
    // map_ is a bare pointer to the loaded root, which the scroll view's container keeps alive. It
    // also marks the screen as built; if the layout fails to load it stays null.
    map_ = loaded->root.get();
    const plat::Size win = plat::Director::shared().getWinSize();
    const plat::Size content = loaded->root->getContentSize();
    scroll_ = plat::ui::ScrollView::create({win.width, win.height - 101});
    scroll_->setName("scroll_map");
    scroll_->setDirection(plat::ui::ScrollView::Direction::Both);
    scroll_->setBounceEnabled(false);
    scroll_->setInnerContainerSize(content);
    loaded->root->setPosition(0, 0);
    scroll_->getInnerContainer().addChild(loaded->root);
    addChild(scroll_, 1);
    // The schematic's middle, the throne, in the middle of the view.
    scroll_->setInnerContainerPosition({(win.width - content.width) / 2, (win.height - 101 - content.height) / 2});
    // The subscription is held in events_ and ends in onCleanup.
    events_ += gViewEvent().addEventListener<ViewEvents::RemoveMinMapLayer>([this] {
        if (auto nav = gNavigationController()) nav->popViewControllerAnimated(true);
    });

    auto& map = mgr<WorldMapMgr>();
    // Maps a position key to its building id. This, home_ and throne_ must be read before
    // placeHome and drawMarches, which take their positions from them.
    thronePoints_ = map.getAllThornePoint();
    home_ = mgr<CityMgr>().GetCurrentCityPos();
    throne_ = map.getThronePos(WholeDefine::throne::throne);
    for (const char* name : {"btn_hrone", "btn_left", "btn_right", "btn_upper", "btn_under", "btn_home"}) {
        auto& b = widgets_.require<UIButton>(name);
        // The home button gets its tag here, while the others bring theirs from the layout. It has
        // to happen before the tag is read for the click handler and before placeHome, which finds
        // the button by this tag.
        if (std::string(name) == "btn_home") b.setTag(int(kHome));
        const int64_t tag = b.getTag();
        b.onButtonClicked(plat::weakly(this, [tag](StarFieldTempleMiniMap& self, ButtonEvent&) { self.act(tag); }));
        // Buildings stay dead until a hero is chosen; choose enables the possible destinations.
        b.setTouchEnabled(false);
    }
    placeHome();
    const auto stationed = map.GetThroneArmyIdList();
    for (int64_t building : kMiniMapBuildings) {
        // Labelled before the check for armies, so a building without any of the player's armies
        // still shows who holds it.
        occupationLabel(building);
        auto it = stationed.find(building);
        if (it == stationed.end()) continue;
        const auto slots = tv::armySlots(building);
        // Armies beyond the prepared slots get no row and cannot be chosen here: with four armies
        // and three slots, the fourth is left out.
        for (size_t n = 0; n < it->second.size() && n < slots.size(); ++n) {
            const int64_t armyID = it->second[n];
            const ArmyData* army = mgr<ArmyMgr>().GetArmyData(armyID);
            if (!army) {
                plat::logInfof("StarFieldTempleMiniMap: army {} is not in the army list", armyID);
                // The slot stays empty; the following armies keep the places their own index gives
                // them.
                continue;
            }
            const int64_t hero = army->GetHeroID().ObjectID;
            addRow(hero, {slots[n].x, slots[n].y}, armyID);
            // Choices are keyed by hero, while the row above is keyed by army; choose bridges the
            // two.
            choices_[hero] = {armyID, building};
        }
    }
    if (auto* home = buildingButton(kHome)) {
        size_t k = 1;
        // Heroes at home are stacked at the home button, with k counting from 1. They have no army
        // yet, so the row is keyed by the hero's id and the choice holds no army.
        for (const HeroItem* hero : BattleLogic::GetCurCityIdleHeroList()) {
            const int64_t id = hero->id().ObjectID;
            addRow(id, {home->getPositionX(), home->getPositionY() + tv::idleHeroRise(k++)}, id);
            choices_[id] = {std::nullopt, kHome};
        }
    }
    for (const char* name : {"img_hrone", "img_left", "img_right", "img_upper", "img_under", "img_home"}) {
        auto& arrow = widgets_.require(name);
        // Down 10 and up 10, so the arrow bobs without drifting.
        arrow.runAction(plat::RepeatForever::create(
            plat::Sequence::create({plat::MoveBy::create(0.5, {0, -10}), plat::MoveBy::create(0.5, {0, 10})})));
    }
    drawMarches();
}

// Puts the home button relative to the throne's button, from the map positions of both. An unknown
// home counts as a default MapPoint and an unknown throne as 175, 175, so the button gets a place
// either way. The arrow follows it, 30 beyond half the button's height: 70 above its position for
// a button 80 high.
void StarFieldTempleMiniMap::placeHome() {
    auto* home = buildingButton(kHome);
    auto* throne = buildingButton(WholeDefine::throne::throne);
    if (!home || !throne) return;
    const MapPoint h = home_.value_or(MapPoint{});
    const MapPoint t = throne_.value_or(MapPoint{0, 175, 175});
    const tv::Offset o = tv::homeOffset(h.x, h.y, t.x, t.y);
    home->setPosition(throne->getPositionX() + o.x, throne->getPositionY() + o.y);
    if (auto* arrow = childTagged(map_, kHome * 10 + 1))
        arrow->setPosition(home->getPositionX(), home->getPositionY() + home->getContentSize().height / 2 + 30);
}

void StarFieldTempleMiniMap::occupationLabel(int64_t buildingID) {
    auto* label = dynamic_cast<plat::ui::Text*>(childTagged(map_, buildingID * 10 + 2));
    if (!label) return;
    auto& map = mgr<WorldMapMgr>();
    // A building the map has not listed counts as held by nobody.
    int64_t occupant = 0;
    if (auto point = map.getThronePos(buildingID))
        if (auto block = map.GetPointData(*point); block && block->getThroneData())
            occupant = block->getThroneData()->occupant;
    const int64_t own = mgr<AllianceBaseMgr>().GetAllianceID();
    // Zero is tested first, so an empty building reads as unoccupied even if the player's own
    // alliance id is 0.
    const char* key = occupant == 0     ? "throne_notOccupand"
                      : occupant == own ? "throne_occupand"
                                        : "throne_otherOccupand";
    label->setString(i18nText(key));
}

// Builds one hero row on the schematic. heroObjectID is what the button passes to choose; rowKey
// is the name under which choose finds the row again, the army's id for a stationed hero and the
// hero's id for an idle one. The map owns the row, and rows_ keeps a bare pointer to it.
plat::Node* StarFieldTempleMiniMap::addRow(int64_t heroObjectID, plat::Vec2 at, int64_t rowKey) {
    auto row = plat::ui::Layout::create();
    row->setName("MarchCell");
    row->setContentSize({kRowWidth, kRowHeight});
    row->setAnchorPoint({0.5f, 0.5f});
    row->setPosition(at);
    auto bg = WindowParts::stretched("sp9_num_bg.png", {kRowWidth, kRowHeight});
    bg->setPosition(kRowWidth / 2, kRowHeight / 2);
    row->addChild(bg);
    auto avatar = plat::ui::ImageView::create("avatar_" + std::to_string(heroObjectID) + ".png");
    // Scaled by 0.3, the avatar is drawn 36 wide.
    avatar->setContentSize({120, 120});
    avatar->setScale(0.3f);
    avatar->setPosition(30, kRowHeight / 2);
    row->addChild(avatar);
    auto button = WindowParts::button("button_confirm_normal_1.png", "button_confirm_normal_1.png",
                                      "button_confirm_normal_1.png", i18nText("hero_state_inmarch"));
    button->setName("btn_march");
    if (auto* label = button->getButtonLabel())
        label->setSystemFontSize(functionCommon::isRussiaLanguageVersion() ? kRowButtonFontRu : kRowButtonFont);
    button->setScale(kRowButtonScale);
    button->setTag(int(heroObjectID));
    // Leaves 4 between the scaled button and the row's right edge: for a button 200 wide, the
    // centre is 70 + 4 from that edge.
    button->setPosition(kRowWidth - button->getButtonSize().width * kRowButtonScale / 2 - 4, kRowHeight / 2);
    button->onButtonClicked(
        plat::weakly(this, [heroObjectID](StarFieldTempleMiniMap& self, ButtonEvent&) { self.choose(heroObjectID); }));
    row->addChild(button);
    map_->addChild(row, 10);
    rows_[rowKey] = row.get();
    return row.get();
}

// First step of sending a hero: remembers where it starts, opens every building but that one as a
// destination, and leaves only the chosen row visible. An id without an entry in choices_ changes
// nothing.
void StarFieldTempleMiniMap::choose(int64_t heroObjectID) {
    auto it = choices_.find(heroObjectID);
    if (it == choices_.end()) return;
    chosen_ = it->second;
    const int64_t from = chosen_->buildingID;
    for (int64_t id : {int64_t(30150), int64_t(30151), int64_t(30152), int64_t(30153), int64_t(30154), kHome}) {
        if (auto* b = buildingButton(id)) b->setTouchEnabled(id != from);
        if (auto* arrow = childTagged(map_, id * 10 + 1)) {
            if (id != from) arrow->setVisible(true);
        }
    }
    for (auto& [key, row] : rows_) row->setVisible(false);
    // The same key addRow was given: the army's id where there is one, otherwise the hero's.
    const int64_t key = chosen_->armyID.value_or(heroObjectID);
    if (auto r = rows_.find(key); r != rows_.end()) r->second->setVisible(true);
}

// Second step, run by a tap on a building. A hero at home leads to the march set-up; a stationed
// army is called back or moved. With army 7 chosen in 30151, a tap on 30150 requests the move
// (30151, 7, 30150), while a tap on home requests the recall of 7. Without a choice, or on the
// building the hero already stands in, nothing happens.
void StarFieldTempleMiniMap::act(int64_t destinationID) {
    if (!chosen_ || destinationID == chosen_->buildingID) return;
    auto& map = mgr<WorldMapMgr>();
    std::optional<MapPoint> point = destinationID == kHome ? home_ : map.getThronePos(destinationID);
    if (chosen_->buildingID == kHome) {
        // The hero is picked again on the march set-up, which this screen stays under.
        MarchParam p;
        p.mType = kMiniMapBattleMarch;
        p.point = point;
        if (point)
            if (auto block = map.GetPointData(*point)) p.blockCate = block->GetBlockCate();
        marchopener::march(p);
        return;
    }
    if (!chosen_->armyID) return;
    if (destinationID == kHome)
        mgr<ArmyMgr>().ReqCallBackArmy(*chosen_->armyID);
    else
        map.ReqMoveToOtherThrone(chosen_->buildingID, *chosen_->armyID, destinationID);
    // Reached only after a transfer or recall was requested; the set-up path returns earlier and
    // leaves this screen on the stack.
    if (auto nav = gNavigationController()) nav->popToRootViewControllerAnimated(true);
}

// Where a map position lies on the schematic: 40 below the button for a throne building, the home
// button for everything else. A march to a throne building from a place that is neither therefore
// starts at home. Empty when the button is missing.
std::optional<plat::Vec2> StarFieldTempleMiniMap::screenPoint(const MapPoint& point) const {
    auto it = thronePoints_.find(WorldMapMgr::GetPosKey(point));
    if (it != thronePoints_.end()) {
        if (auto* b = buildingButton(it->second)) return plat::Vec2{b->getPositionX(), b->getPositionY() - 40};
        return std::nullopt;
    }
    if (auto* home = buildingButton(kHome)) return home->getPosition();
    return std::nullopt;
}

// Draws the marches of the current city that lead to a throne building, or from one back home, as
// they stand when the screen loads. Each gets its own layer with a crawling row of arrows and a
// figure, and the layer removes itself on arrival.
void StarFieldTempleMiniMap::drawMarches() {
    auto city = mgr<CityMgr>().GetCurrentCityID();
    if (!city) return;
    const std::string homeKey = home_ ? WorldMapMgr::GetPosKey(*home_) : std::string();
    for (const MarchEntry& m : mgr<WorldMapMgr>().GetCityBattleQueue(*city)) {
        const bool toThrone = thronePoints_.count(WorldMapMgr::GetPosKey(m.target)) != 0;
        const bool backHome =
            thronePoints_.count(WorldMapMgr::GetPosKey(m.out)) != 0 && WorldMapMgr::GetPosKey(m.target) == homeKey;
        if (!toThrone && !backHome) continue;
        const auto b = screenPoint(m.out), e = screenPoint(m.target);
        if (!b || !e) continue;
        const plat::Vec2 d = *e - *b;
        const float length = std::hypot(d.x, d.y);
        // The direction is divided by the length further down, so two ends on the same spot cannot
        // be drawn.
        if (length <= 0) continue;
        auto layer = plat::Node::create();
        layer->setName("march_" + std::to_string(m.queueID));
        map_->addChild(layer, kMarchZ);
        marches_[m.queueID] = layer.get();
        // The arrows, clipped to the rectangle of the way (each side at least 10).
        const int n = std::max(1, int(length / 30));
        const plat::Vec2 step{d.x / n, d.y / n};
        // The row reaches five steps beyond both ends as a reserve for the crawl. With n = 3 there
        // are 13 arrows, from 4 steps before the start to 5 past the end. The crawl moves them
        // forward by exactly 5 whole steps and jumps back by the same amount, so the pattern lines
        // up again on every repeat.
        const plat::Vec2 back{step.x * 5, step.y * 5};
        const plat::Vec2 base = *b - back;
        float w = std::abs(d.x), h = std::abs(d.y);
        // A straight vertical or horizontal way would give a clip of no width or height and hide
        // the arrows. With a width of 4, mx is 6, so the clip is 16 wide and starts 3 to the left.
        const float mx = w < 10 ? 10 - w : 0, my = h < 10 ? 10 - h : 0;
        auto clip = plat::ui::Layout::create();
        clip->setName("march_clip");
        clip->setClippingEnabled(true);
        clip->setContentSize({w + 2 * mx, h + 2 * my});
        const plat::Vec2 corner{std::min(b->x, e->x) - mx / 2, std::min(b->y, e->y) - my / 2};
        clip->setPosition(corner);
        layer->addChild(clip);
        auto row = plat::Node::create();
        clip->addChild(row);
        // atan covers only the right half of the circle and cannot take d.x = 0, so both cases are
        // handled apart. Direction (10, 10) gives a = 45 and rotation -45; (-10, 10) gives a = -45
        // and rotation 225; (0, 5) gives -90.
        const double a = d.x != 0 ? std::atan(d.y / d.x) * 180 / M_PI : (d.y > 0 ? 90 : -90);
        const float rotation = float(d.x >= 0 ? -a : 180 - a);
        for (int i = 1; i <= n + 10; ++i) {
            auto arrow = plat::Sprite::create("dispatch_arrow.png", {20, 20});
            // Subtracting the corner turns schematic coordinates into those of the clip, the row's
            // parent.
            arrow->setPosition(base.x + i * step.x - corner.x, base.y + i * step.y - corner.y);
            arrow->setRotation(rotation);
            arrow->setColor(kOwnMarchBlue);
            row->addChild(arrow);
        }
        const double interval = m.timeInfo ? double(m.timeInfo->interval) : 0;
        const double remaining = m.timeInfo ? double(m.timeInfo->remaining) : 0;
        const double crawl = tv::crawlSeconds(length, interval);
        row->runAction(plat::RepeatForever::create(
            plat::Sequence::create({plat::MoveBy::create(crawl, back), plat::MoveBy::create(0, {-back.x, -back.y})})));
        // The figure: from its share of the way gone, 100 short of the end, to the end.
        PartArgs args;
        args.data = {{"queueID", m.queueID}, {"bx", b->x}, {"by", b->y}, {"ex", e->x}, {"ey", e->y}};
        const double arrive = tv::figureSeconds(remaining);
        if (auto figure = makePart("MapArmyFigure", args)) {
            const plat::Vec2 f{e->x - 100 * d.x / length, e->y - 100 * d.y / length};
            // The share still to go, 0 when no time is known. On a way from x = 0 to 300, f lies
            // at 200; with 30 of 60 seconds remaining the share is 0.5 and the figure starts at
            // 100, then walks on to 300.
            const double share = interval > 0 ? remaining / interval : 0;
            figure->setName("march_figure");
            figure->setPosition(f.x - (f.x - b->x) * float(share), f.y - (f.y - b->y) * float(share));
            figure->runAction(plat::MoveTo::create(arrive, *e));
            layer->addChild(figure, 999);
        }
        const int64_t queueID = m.queueID;
        // Waits as long as the figure walks, so the layer goes when the figure reaches its end.
        layer->runAction(
            plat::Sequence::create({plat::DelayTime::create(arrive),
                                    plat::CallFunc::create(plat::weakly(this, [queueID](StarFieldTempleMiniMap& self) {
                                        auto it = self.marches_.find(queueID);
                                        if (it == self.marches_.end()) return;
                                        plat::Node* gone = it->second;
                                        // The entry is erased before the node, so march never
                                        // hands out a pointer to a removed layer. Removal comes
                                        // last because this callback runs from an action on that
                                        // very layer.
                                        self.marches_.erase(it);
                                        gone->removeFromParent(true);
                                    }))}));
    }
}

void StarFieldTempleMiniMap::onCleanup() {
    // Dropped first, so the closing event no longer reaches a screen that is being taken down.
    events_.clear();
    mgr<ResLoadMgr>().unloadUITexturePacker(kMiniMapSheet);
    SimpleControllerBase::onCleanup();
}

namespace {
const ScreenRegistration VARO_UNIQUE_NAME(registration){
    StarFieldTempleMiniMap::kName, ScreenKind::Screen,
    [](const plat::Record& args) {
        // Arguments that are not an object, or lack the key, give throne id 0.
        return StarFieldTempleMiniMap::create(args.is_object() ? plat::field<int64_t>(args, "throneID", 0) : 0);
    },
    ScreenOptions()
        .demo(R"({"throneID": 30150})")
        .before([](const plat::Record&) {
            // The same point that placeHome falls back to for the throne.
            mgr<WorldMapMgr>().ReqMapData({0, 175, 175});
        })
        .delay(1)};
}  // namespace

}  // namespace varo
