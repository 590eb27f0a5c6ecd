/*
 * Draws a march on the world map as a clipped line of flowing arrows with an army walking along
 * it. MarchLineView works out the line from the two tiles, owns the army layer and times its walk
 * from the entry's remaining seconds. The army layer gets its figures from AppearanceFactory by
 * the marcher's appearance id and adds his name. Off screen the figures and the running move are
 * dropped while the timers go on, so the place on the line is worked out from the clock whenever
 * the motion resumes. A registered part at the end offers the army alone, without a line.
 */
#include "app/views/worldmap/MarchViews.h"

#include <cmath>

#include "app/Mgr.h"
#include "app/constant/macros.h"
#include "app/controllers/ScreenRegistry.h"
#include "app/kit/people/PeopleFactory.h"
#include "app/kit/screen/ViewParts.h"
#include "app/models/alliance/AllianceBaseMgr.h"
#include "app/models/city/CityMgr.h"
#include "app/models/gViewEvent.h"
#include "app/models/marchskin/MarchAppearanceMgr.h"
#include "app/models/player/PlayerMgr.h"
#include "app/models/player/other/OtherMgr.h"
#include "app/models/worldmap/WorldMapMgr.h"
#include "app/views/worldmap/MapLayer.h"
#include "app/views/worldmap/MapSprite.h"
#include "app/widgets/TapHandling.h"
#include "platform/core/FrameLoop.h"
#include "platform/core/WeakCallback.h"
#include "platform/engine/Action.h"
#include "platform/engine/Armature.h"
#include "platform/engine/ArmatureData.h"
#include "platform/ui/Widget.h"

namespace varo {

// ---- skins ----

AppearanceBase::AppearanceBase(float c, float s) : cos_(c), sin_(s) {
    setContentSize({kSize, kSize});
    setTouchEnabled(true);
    setSwallowTouches(false);
    // Needs cos_ and sin_ already set. The figures cannot be made here as well, since a virtual
    // call from a constructor would not reach the subclass's initAnimationSprite.
    initData();
}

void AppearanceBase::initData() {
    // The figures' art faces left: a heading to the right is drawn mirrored.
    isflipx_ = cos_ >= 0;
    // Within about 5 degrees of the vertical the heading counts as straight up or down, and within
    // about 8 degrees of the horizontal as level. A march from (0, 0) to (30, 40) has cosine 0.6
    // and sine 0.8, which gives UpperLeft, and being mirrored it walks to the upper right.
    const float a = std::abs(cos_);
    if (a < 0.09f && sin_ > 0)
        direction_ = MarchDirection::Upper;
    else if (a < 0.09f && sin_ < 0)
        direction_ = MarchDirection::Bottom;
    else if (a > 0.99f)
        direction_ = MarchDirection::Left;
    else if (sin_ > 0)
        direction_ = MarchDirection::UpperLeft;
    else
        direction_ = MarchDirection::BottomLeft;
}

// Makes a figure already walking along direction_. Gives null when the factory has none for the
// type, which place() accepts.
PeopleView::Ptr AppearanceBase::createSoldier(const char* peopleType) {
    auto people = std::make_shared<PeopleBase>(PeoplePoint{0, 0});
    PeopleView::Ptr figure = PeopleFactory::createPeople(peopleType, people);
    if (!figure) return nullptr;
    switch (direction_) {
        case MarchDirection::Upper:
            figure->Walk_Up();
            break;
        case MarchDirection::Bottom:
            figure->Walk_Down();
            break;
        case MarchDirection::Left:
            figure->Walk_Left();
            break;
        case MarchDirection::UpperLeft:
            figure->Walk_LeftUp();
            break;
        case MarchDirection::BottomLeft:
            figure->Walk_LeftDown();
            break;
    }
    // The walks exist for the left side only; a negative x scale turns Walk_LeftUp into a walk to
    // the upper right.
    figure->setScaleX(isflipx_ ? -1.f : 1.f);
    return figure;
}

// A null figure is skipped, so one that could not be made does not stop the rest of the group.
void AppearanceBase::place(const PeopleView::Ptr& figure, plat::Vec2 at, int z) {
    if (!figure) return;
    figure->setPosition(at);
    addChild(figure, z);
    spriteTable_.push_back(figure);
}

namespace {

// Two tanks side by side across the heading with two pairs of men ahead.
class Appearance_one : public AppearanceBase {
public:
    using AppearanceBase::AppearanceBase;

protected:
    void initAnimationSprite() override {
        // The group is laid out around (100, 100), with (c, s) pointing ahead and (s, -c) to the
        // side. Heading right, at c = 1 and s = 0, the tanks stand at (100, 75) and (100, 125).
        const float c = cos_, s = sin_;
        place(createSoldier(PeopleFactory::type_tank), {100 + 25 * s, 100 - 25 * c}, 949);
        place(createSoldier(PeopleFactory::type_tank), {100 - 25 * s, 100 + 25 * c}, 948);
        for (float along : {60.f, 80.f})
            for (float side : {1.f, -1.f}) {
                // Heading right, the first man stands at (160, 85) with order 915. The lower a man
                // stands, the nearer he is drawn: heading down, the first pair is at y = 40 with
                // order 960, in front of the tanks, while heading up it is at y = 160 with 840,
                // behind them.
                const plat::Vec2 at{100 + along * c + side * 15 * s, 100 + along * s - side * 15 * c};
                place(createSoldier(PeopleFactory::type_man), at, int(1000 - at.y));
            }
    }
};

// One figure in the middle.
class SingleAppearance : public AppearanceBase {
public:
    SingleAppearance(const char* type, float c, float s) : AppearanceBase(c, s), type_(type) {}

protected:
    void initAnimationSprite() override { place(createSoldier(type_), {100, 100}, 950); }

private:
    // Only the pointer is kept, so the name must outlive the node; the factory below passes names
    // held by PeopleFactory.
    const char* type_;
};

}  // namespace

// The appearance ids and the figure types are numbered differently: Appearance_2 uses
// type_appearance_3 and Appearance_3 uses type_appearance_2. Any other id, Appearance_1 among
// them, gets the group of tanks and men.
std::shared_ptr<AppearanceBase> AppearanceFactory::createAppearance(int64_t id, float c, float s) {
    switch (id) {
        case Appearance_2:  // tank
            return plat::makeNode<SingleAppearance>(plat::constructWith(PeopleFactory::type_appearance_3, c, s));
        case Appearance_3:  // plane
            return plat::makeNode<SingleAppearance>(plat::constructWith(PeopleFactory::type_appearance_2, c, s));
        case Appearance_4:  // titan
            return plat::makeNode<SingleAppearance>(plat::constructWith(PeopleFactory::type_appearance_1, c, s));
        case Appearance_5:  // helicopter
            return plat::makeNode<SingleAppearance>(plat::constructWith(PeopleFactory::type_appearance_4, c, s));
        default:
            return plat::makeNode<Appearance_one>(plat::constructWith(c, s));
    }
}

// ---- the army sprite ----

std::shared_ptr<MapArmyAnimationLayer> MapArmyAnimationLayer::create(const Params& params) {
    return plat::makeNode<MapArmyAnimationLayer>(params);
}

bool MapArmyAnimationLayer::own() const {
    // Without the test for 0, an entry with no player would count as the user's own while the
    // user's id is also 0.
    return params_.data.armyInfo.playerID != 0 && params_.data.armyInfo.playerID == mgr<PlayerMgr>().GetPlayerid();
}

void MapArmyAnimationLayer::init(const Params& params) {
    params_ = params;
    setName("MapArmyAnimationLayer");
    setContentSize({AppearanceBase::kSize, AppearanceBase::kSize});
    setScale(MapLayer::MAP_SCALE_FACTOR * 0.8f);
    const int64_t player = params_.data.armyInfo.playerID;
    listeners_ += mgr<OtherMgr>().addModuleEventListener([this, player](const OtherMgr::PlayerChanged& e) {
        if (e.PlayerID == player) initPlayerData();
    });
    // The heading has to be known before the figures are made, since it picks their walk. From (0,
    // 0) to (30, 40) the length is 50 and the heading (0.6, 0.8). Two equal points would divide by
    // zero, so they keep the default heading.
    const plat::Vec2 d = params_.endPos - params_.beginPos;
    const float length = std::hypot(d.x, d.y);
    if (length > 0) {
        cos_ = d.x / length;
        sin_ = d.y / length;
    }
    initAnimationSprite();
    // Names the army at once if the record is already held; otherwise the listener above does it
    // when the record comes.
    initPlayerData();
    auto hit = plat::ui::Widget::create();
    hit->setName("army_touch");
    hit->setContentSize(getContentSize());
    // The touch area lies behind the figures and has the layer's own size, though the figures may
    // reach past it.
    addChild(hit, -1);
    if (params_.throneLayerTouch) {
        hit->setTouchEnabled(false);
        hit->setSwallowTouches(false);
    } else {
        // The handler holds the layer weakly, so a tap on its way does not keep a finished march
        // alive.
        functionCommon::registerWidgetTouchEventListener(
            hit.get(), plat::weakly(this, [](MapArmyAnimationLayer& self, plat::ui::Widget&) {
                // The pop-up finds the march by its points; with its id alone
                // it would find none and end at once.
                const MarchEntry& m = self.params_.data;
                auto point = [](const MapPoint& p) {
                    return plat::Record{{"kingdom", p.kingdom}, {"x", p.x}, {"y", p.y}};
                };
                ScreenRegistry::global().open(VARO_SCREEN("DispatchLayer"),
                                              {{"queueID", m.queueID},
                                               {"cate", m.cate},
                                               {"armyID", m.armyInfo.armyID},
                                               {"playerID", m.armyInfo.playerID},
                                               {"out", point(m.out)},
                                               {"target", point(m.target)},
                                               {"remaining", m.timeInfo ? m.timeInfo->remaining : 0},
                                               {"interval", m.timeInfo ? m.timeInfo->interval : 0}});
            }));
    }
    // The user's own look comes from MarchAppearanceMgr, which may report it after the army was
    // built, so the figures are made again then.
    if (own())
        listeners_ += mgr<MarchAppearanceMgr>().addEventListener<MarchAppearanceMgr::MarchAppearanceDataBack>(
            [this] { initAnimationSprite(); });
}

const plat::Rect* MapArmyAnimationLayer::visitBox() const {
    // The figures and the name reach past the layer's own square.
    constexpr float k = AppearanceBase::kSize;
    // Three squares wide and high, with the layer's own in the middle. It depends on constants
    // alone, so all armies share one box and the returned pointer stays valid.
    static const plat::Rect kAround(-k, -k, 3 * k, 3 * k);
    return &kAround;
}

// Builds the figures afresh, taking down the former group first so that two never lie on each
// other. It serves the first build, a change of look and the return to the screen.
void MapArmyAnimationLayer::initAnimationSprite() {
    if (appearance_) appearance_->removeFromParent();
    if (own()) {
        appearanceID_ = mgr<MarchAppearanceMgr>().getCurAppearanceID();
    } else {
        // Another player's look is in his record; while that is not held, 0 stands in for the id.
        auto record = mgr<OtherMgr>().GetPlayerData(params_.data.armyInfo.playerID);
        appearanceID_ = record ? record->marchIcon : 0;
    }
    appearance_ = AppearanceFactory::createAppearance(appearanceID_, cos_, sin_);
    appearance_->setName("appearance");
    appearance_->setAnchorPoint({0.5f, 0.5f});
    appearance_->setPosition(AppearanceBase::kSize / 2, AppearanceBase::kSize / 2);
    appearance_->setScale(appearanceID_ == AppearanceFactory::Appearance_1 ? 1.f : 0.6f);
    addChild(appearance_);
}

void MapArmyAnimationLayer::removeAnimationSprite() {
    if (appearance_) appearance_->removeFromParent();
    // Taken down and forgotten, while the name and the touch area remain. initAnimationSprite
    // brings the figures back.
    appearance_.reset();
}

void MapArmyAnimationLayer::initPlayerData() {
    // Reads without a request: for another player's army, initAnimationSprite has already called
    // GetPlayerData, and the PlayerChanged listener leads back here.
    auto record = mgr<OtherMgr>().GetPlayerDataNotRequest(params_.data.armyInfo.playerID);
    if (!record) return;
    // The label is made once, when a record is first found; later calls only renew its text and
    // colour.
    if (!labName_) {
        auto label = plat::Label::createWithSystemFont("", "", 26, {}, plat::TextHAlignment::Left);
        label->setName("labName");
        label->setAnchorPoint({0, 0.5f});
        label->setPosition(50, 100);
        label->enableOutline({0, 0, 0, 0}, 2);
        labName_ = label.get();
        addChild(label, kNameZ);
    }
    labName_->setString(record->playerName);
    // Red is for everyone but the user, allies included; it is the arrows that tell allies apart.
    labName_->setTextColor(own() ? macros::COLOR_LIGHT_BLUE : macros::COLOR_LIGHT_RED);
}

// Plays the hit effect over the middle of the army. A new hit replaces the one before it, so there
// is at most one.
void MapArmyAnimationLayer::addAnimation() {
    auto& armatures = plat::ArmatureDataManager::shared();
    if (armature_) {
        armatures.removeArmatureFileInfo("TANKshouji.json");
        armature_->removeFromParent();
        armature_ = nullptr;
    }
    armatures.addArmatureFileInfo("TANKshouji.json");
    plat::Node::Ptr hit = plat::Armature::create("TANKshouji");
    // An empty node takes the effect's place when the armature cannot be made, so the code below
    // always has a node to place.
    if (!hit) hit = plat::Node::create();
    hit->setName("TANKshouji");
    if (auto* a = dynamic_cast<plat::Armature*>(hit.get())) a->getAnimation().play("TANkshouji");
    hit->setPosition(AppearanceBase::kSize / 2, AppearanceBase::kSize / 2);
    armature_ = hit.get();
    addChild(hit, kHitZ);
}

void MapArmyAnimationLayer::onCleanup() {
    // The listeners hold a bare this and must go before the layer does.
    listeners_.clear();
    plat::ArmatureDataManager::shared().removeArmatureFileInfo("TANKshouji.json");
    Node::onCleanup();
}

// ---- the line ----

plat::Color marchArrowColour(int64_t marching, std::optional<int64_t> targetOwner) {
    // The tests run from the closest tie outwards, and the first match wins: the user's own march
    // stays blue even when it goes to an ally, and an ally's stays green whatever its target. Red
    // marches threaten the user or an ally.
    const int64_t own = mgr<PlayerMgr>().GetPlayerid();
    const int64_t alliance = mgr<AllianceBaseMgr>().GetAllianceID();
    if (own > 0 && marching == own) return macros::COLOR_ARROW_BLUE;
    auto& others = mgr<OtherMgr>();
    const auto marcher = others.GetPlayerData(marching);
    // An alliance id of 0 means none; without that test two players outside any alliance would
    // match each other.
    if (alliance != 0 && marcher && marcher->aid == alliance) return macros::COLOR_ARROW_GREEN;
    if (targetOwner && *targetOwner > 0) {
        if (*targetOwner == own) return macros::COLOR_ARROW_RED;
        const auto target = others.GetPlayerData(*targetOwner);
        if (alliance != 0 && target && target->aid == alliance) return macros::COLOR_ARROW_RED;
    }
    // A march is white too while the records that would tell more are not held; the line asks
    // again on PlayerChanged.
    return {255, 255, 255, 255};
}

std::shared_ptr<MarchLineView> MarchLineView::create(const MarchEntry& entry, std::optional<int64_t> target,
                                                     const MapLayer& toMap, Form form) {
    return plat::makeNode<MarchLineView>(plat::constructWith(entry, target, form), toMap);
}

MarchLineView::MarchLineView(const MarchEntry& entry, std::optional<int64_t> target, Form form)
    : armydata_(entry), tagetPlayerID_(target), form_(form) {
    setName("march_" + std::to_string(entry.queueID));
}

void MarchLineView::init(const MapLayer& toMap) {
    // Both ends are turned from tiles into map positions once, and the arrows, the heading and the
    // walk all use this line.
    line_ = mapgeo::marchLine(toMap.mapPosFromTilePos(armydata_.out), toMap.mapPosFromTilePos(armydata_.target));
    auto clip = plat::ClippingRectangleNode::create(line_.clip);
    clip->setName("arrows_clip");
    auto batch = plat::Node::create();
    batch->setName("arrows");
    for (int i = 1; i <= line_.arrowCount(); ++i) {
        auto arrow = MapSprite::create("#dispatch_arrow.png", {24, 16});
        arrow->setPosition(line_.arrowAt(i));
        arrow->setRotation(line_.rotation);
        // The batch owns the arrows; these bare pointers serve only to colour them.
        arrowSprites_.push_back(arrow.get());
        batch->addChild(arrow);
    }
    // The batch moves inside a clip that stands still, so arrows flowing past the ends of the line
    // are cut off there.
    clip->addChild(batch);
    arrows_ = batch.get();
    flowArrows();
    addChild(clip);

    MapArmyAnimationLayer::Params params{armydata_, line_.from, line_.to, false};
    animationLayer_ = MapArmyAnimationLayer::create(params);
    animationLayer_->setAnchorPoint({0.5f, 0.5f});
    // Placed before startMove, which takes the current position as the start of the walk.
    animationLayer_->setPosition(getDispatchPosition());
    addChild(animationLayer_, kArmyZ, kArmyAnimationLayerTag);
    // An entry without time info counts as having no time left.
    startMove(double(armydata_.timeInfo ? armydata_.timeInfo->remaining : 0));
    // Comes after the arrows are made, since a colour set with no arrows is dropped.
    refreshLayer();
}

plat::Vec2 MarchLineView::getDispatchPosition() const {
    const auto& t = armydata_.timeInfo;
    return mapgeo::armyPosition(line_, t ? double(t->remaining) : 0, t ? double(t->interval) : 0);
}

void MarchLineView::startMove(double remaining) {
    // The army walks in its remaining time less the rest it makes at the
    // stop point, in both forms of the line. Two timers end the walk and the
    // rest; the walk itself is one move on the army while the line is near
    // the screen, and nothing at all while it is away.
    timing_ = mapgeo::marchTiming(remaining);
    // The start place and time are all runMotion needs to find the army later, whether or not a
    // move was running in between.
    moveFrom_ = animationLayer_->getPosition();
    moveStart_ = plat::sharedScheduler().elapsed();
    if (timing_.move <= 0) animationLayer_->setPosition(line_.stop);
    arriveTimer_ = scheduleOnce(plat::weakly(this, [](MarchLineView& self) { self.arrive(); }), timing_.move);
    endTimer_ = scheduleOnce(plat::weakly(this,
                                          [](MarchLineView& self) {
                                              // In this form only the army goes at the end and the
                                              // line stays; in the other the whole view leaves the
                                              // map.
                                              if (self.form_ == Form::MarchingLayer) {
                                                  if (self.animationLayer_) self.animationLayer_->removeFromParent();
                                                  self.animationLayer_.reset();
                                                  return;
                                              }
                                              // Copied before the view leaves its parent, since
                                              // that may release the view and the member with it.
                                              auto end = self.onEnd;
                                              self.removeFromParent();
                                              if (end) end();
                                          }),
                             timing_.move + timing_.rest);
    runMotion();
}

// Puts the army where the clock says it should be and, on screen, starts a move for the rest of
// the way. It can be called at any time, as it stops the former move first.
void MarchLineView::runMotion() {
    if (!animationLayer_) return;
    animationLayer_->stopAllActions();
    const double walked = plat::sharedScheduler().elapsed() - moveStart_;
    // A walk with no time in it ends here too, before the division below.
    if (walked >= timing_.move) {
        animationLayer_->setPosition(line_.stop);
        return;
    }
    // With a walk of 40 seconds and 10 of them gone, the share is 0.25: the army is put a quarter
    // of the way along and given a move of 30 seconds.
    const float share = timing_.move > 0 ? float(walked / timing_.move) : 1.f;
    animationLayer_->setPosition(moveFrom_ + (line_.stop - moveFrom_) * share);
    // Off the screen the army is placed but not set moving.
    if (onScreen_) animationLayer_->runAction(plat::MoveTo::create(timing_.move - walked, line_.stop));
}

void MarchLineView::flowArrows() {
    if (!arrows_) return;
    arrows_->stopAllActions();
    // A stopped flow may have left the batch part of the way along, and starting from there would
    // shift the arrows for good.
    arrows_->setPosition(0, 0);
    // The batch glides five steps in five seconds and jumps back by the same five in no time. With
    // a step of (10, 0) it goes 50 to the right and returns to 0, so it never drifts.
    if (line_.dots > 0)
        arrows_->runAction(plat::RepeatForever::create(plat::Sequence::create(
            {plat::MoveBy::create(5, line_.step * 5), plat::MoveBy::create(0, line_.step * -5)})));
}

void MarchLineView::setOnScreen(bool on) {
    // Repeated calls with the same state must end here, or the figures would be built again each
    // time.
    if (on == onScreen_) return;
    onScreen_ = on;
    setVisible(on);
    // Away from the screen the arrows stand and the figures go: a thousand
    // marches then cost their armies' moves alone.
    if (on) {
        flowArrows();
        if (animationLayer_) animationLayer_->initAnimationSprite();
    } else {
        if (arrows_) arrows_->stopAllActions();
        if (animationLayer_) animationLayer_->removeAnimationSprite();
    }
    // Runs after onScreen_ is set, because that decides whether a move starts. Coming back, it
    // makes up for the time spent away.
    runMotion();
}

void MarchLineView::arrive() {
    if (!animationLayer_) return;
    animationLayer_->stopAllActions();
    // Sets the exact stop point, since off the screen no move has brought the army there.
    animationLayer_->setPosition(line_.stop);
    // Only the map's own line announces the arrival as a view event; onArrive below is called in
    // both forms.
    if (form_ == Form::MapLine) {
        const plat::Vec2 at = animationLayer_->getPosition();
        gViewEvent().dispatchEvent(
            ViewEvents::RemoveArmylineRefresh{armydata_.queueID, armydata_.target, armydata_.out, at.x, at.y});
    }
    if (onArrive) onArrive();
}

void MarchLineView::updateData(const MarchEntry& entry) {
    // Once the army has been taken away there is nothing left to time.
    if (!animationLayer_) return;
    armydata_ = entry;
    // The order matters: this still uses the old times to find the army's place, the move it
    // starts is then stopped, and startMove walks on from that place. An army halfway along thus
    // covers the other half in the new time instead of jumping. The drawn line is not worked out
    // again.
    runMotion();  // where it stands now
    animationLayer_->stopAllActions();
    startMove(double(entry.timeInfo ? entry.timeInfo->remaining : 0));
}

void MarchLineView::onEnter() {
    Node::onEnter();
    // A node can enter more than once; one listener is enough.
    if (eventKey_.active()) return;
    eventKey_ = mgr<OtherMgr>().addModuleEventListener([this](const OtherMgr::PlayerChanged& e) {
        // The colour depends on the alliances of both the marcher and the target's owner, so a
        // change in either counts.
        if (e.PlayerID == armydata_.armyInfo.playerID || (tagetPlayerID_ && e.PlayerID == *tagetPlayerID_))
            refreshLayer();
    });
}

void MarchLineView::refreshLayer() { setArrowColor(marchArrowColour(armydata_.armyInfo.playerID, tagetPlayerID_)); }

void MarchLineView::setArrowColor(std::optional<plat::Color> colour) {
    if (!colour || arrowSprites_.empty()) return;
    colour_ = colour;
    for (auto* arrow : arrowSprites_) arrow->setColor(*colour);
}

void MarchLineView::setTargetPlayerID(std::optional<int64_t> id) {
    // An unknown owner does not wipe out a known one, so this cannot be used to clear the target.
    if (!id) return;
    tagetPlayerID_ = id;
    refreshLayer();
}

namespace {
// The army sprite of one of the player's own marches for another feature's
// schematic (the throne war's mini map): {queueID, bx, by, ex, ey}; taps
// pass through it. Nothing when the current city has no such march.
const PartRegistration VARO_UNIQUE_NAME(part){
    "MapArmyFigure", [](const PartArgs& args) -> std::shared_ptr<plat::Node> {
        const plat::Record& d = args.data;
        // The arguments come as loose data: anything but an object gives no figure, and fields
        // left out read as 0.
        if (!d.is_object()) return nullptr;
        const auto city = mgr<CityMgr>().GetCurrentCityID();
        if (!city) return nullptr;
        const int64_t queueID = plat::field<int64_t>(d, "queueID", 0);
        for (const MarchEntry& m : mgr<WorldMapMgr>().GetCityBattleQueue(*city)) {
            if (m.queueID != queueID) continue;
            MapArmyAnimationLayer::Params p;
            p.data = m;
            // These are points of the caller's own picture, not of the map. The layer takes only
            // its heading from them and does not walk by itself, so the caller has to place and
            // move it.
            p.beginPos = {plat::field<float>(d, "bx", 0), plat::field<float>(d, "by", 0)};
            p.endPos = {plat::field<float>(d, "ex", 0), plat::field<float>(d, "ey", 0)};
            p.throneLayerTouch = true;
            return MapArmyAnimationLayer::create(p);
        }
        return nullptr;
    }};
}  // namespace

}  // namespace varo
