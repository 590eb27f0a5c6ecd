/*
 * Puts the city's ground in a scroll view, stands the buildings on its numbered slots and moves
 * the camera over it. Loading the layout fills the slot table; the city's records then claim
 * slots, and their views are made at once or on later frames. A tap on a slot leads to the
 * building picker or, through a view event and a glide, to a ring of buttons. Glides, focuses and
 * returns run as actions on one container node, so a new move must stop the old one first.
 * Listeners and views are let go in onCleanup(), whose order matters.
 */
#include "app/views/city/MainCityLayer.h"

#include <algorithm>
#include <cmath>

#include "app/Mgr.h"
#include "app/config/ltable/BuildLT.h"
#include "app/config/ltable/DescriptionLT.h"
#include "app/constant/Build_Cate.h"
#include "app/constant/StateDefine.h"
#include "app/constant/ViewEventEnum.h"
#include "app/constant/macros.h"
#include "app/constant/objectCate.h"
#include "app/constant/whole/Guide.h"
#include "app/constant/whole/Modules.h"
#include "app/constant/whole/Sound.h"
#include "app/controllers/BuildingOpenLogic.h"
#include "app/controllers/BuildingOpeners.h"
#include "app/controllers/ScreenRegistry.h"
#include "app/controllers/UINavigationController.h"
#include "app/controllers/UIViewController.h"
#include "app/kit/building/BuildingInfoController.h"
#include "app/kit/main/MainScreen.h"
#include "app/kit/people/PeopleKinds.h"
#include "app/launcher/Launcher.h"
#include "app/models/ErrHandle.h"
#include "app/models/city/BuildingLogic.h"
#include "app/models/city/CityMgr.h"
#include "app/models/gViewEvent.h"
#include "app/models/guide/GuideMgr.h"
#include "app/models/task/TaskMgr.h"
#include "app/util/I18n.h"
#include "app/views/city/CityBuildingView.h"
#include "app/views/city/CityCameraMath.h"
#include "app/views/city/CityRing.h"
#include "app/views/city/anim/MainAnimations.h"
#include "app/views/city/building/BuildingsLayer.h"
#include "app/views/city/menus/CityMenus.h"
#include "app/views/city/people/PeopleConfig.h"
#include "app/views/city/people/PeopleList.h"
#include "app/views/city/squads/ArmyOrderManager.h"
#include "app/widgets/Sounds.h"
#include "app/widgets/TapHandling.h"
#include "app/widgets/uiloader.h"
#include "platform/core/Log.h"
#include "platform/core/WeakCallback.h"
#include "platform/engine/Action.h"
#include "platform/engine/Director.h"
#include "platform/engine/LayerColor.h"
#include "platform/engine/ParallaxNode.h"
#include "platform/engine/ParticleSystem.h"
#include "platform/engine/Sprite.h"
#include "platform/store/Settings.h"
#include "platform/ui/Button.h"
#include "platform/ui/Layout.h"
#include "platform/ui/ScrollNode.h"
#include "platform/ui/Widget.h"

namespace varo {

namespace {

namespace guide = WholeDefine::guideID;

constexpr double kZoomSeconds = 0.6;
// The zoom the start-up visit to the battleship ends at.
constexpr float kShipZoom = 1.1f;
// Longer than the zero delay with which endGesture() is scheduled, so the ring of the building
// tapped before is gone when the next one is asked for.
constexpr double kOpenDelaySeconds = 0.15;
constexpr double kAlarmInterval = 2;
constexpr int kAlarmLastCount = 6;  // the counter starts at 1: five plays
constexpr float kRingDrop = 75;
constexpr int kShieldZOrder = 1024;
constexpr int kCatcherZOrder = 1024;
constexpr float kSunMin = 123, kSunMax = 150, kSunStart = 135;
constexpr double kSunBackSeconds = 10;
constexpr int kCameraActionTag = 7401;

const char* const kInnerGround = "inner_building_block.png";
const char* const kOuterGround = "outer_builiding_block.png";
const char* const kTakenGround = "building_block_tranparent.png";
const char* const kTitanGround = "20019_ani_2_00.png";

const CityItem* currentCity() { return mgr<CityMgr>().GetCurrentCityItem(); }
GuideMgr* guideMgr() { return &mgr<GuideMgr>(); }

// The centre of a part of the ground in the ground's own points.
plat::Vec2 cityGroundCentreOf(const plat::Node& ground, const plat::Node& part) {
    // Through world points, because the part may lie several nodes deep in the ground; its own
    // position would be in its parent's points.
    const plat::Size size = part.getContentSize();
    return ground.convertToNodeSpace(part.convertToWorldSpace({size.width / 2, size.height / 2}));
}

// A guide whose step record says so; a guide the server never reported
// steers nothing.
bool guideUnfinished(int64_t id) {
    const GuideMgr* g = guideMgr();
    if (!g) return false;
    auto found = g->steps().find(id);
    return found != g->steps().end() && !found->second;
}

void sendGuideFinish(int64_t id) {
    if (GuideMgr* g = guideMgr()) g->dispatchModuleEvent(GuideMgr::GuideFinished{id});
}

std::optional<int64_t> intField(const plat::Record& r, const char* key) {
    if (!r.is_object() || !r.contains(key) || !r[key].is_number()) return std::nullopt;
    return r[key].get<int64_t>();
}

// The home screen of each building type that has one; the two turrets have
// an entry without a screen, so that their ring opens with no "open" action.
const std::map<int64_t, std::string>& buildingsID() {
    static const std::map<int64_t, std::string> screens = {
        {Build_Cate::Build_Castle, VARO_SCREEN("MainBuildViewController")},
        {Build_Cate::Build_Wall, VARO_SCREEN("DefenceProductController")},
        {Build_Cate::Build_Barrack, VARO_SCREEN("ArmyProductController")},
        {Build_Cate::Build_Embassy, VARO_SCREEN("EmbassyController")},
        {Build_Cate::Build_Prison, VARO_SCREEN("PrisonViewController")},
        {Build_Cate::Build_Villa, VARO_SCREEN("SilverHomeViewController")},
        {Build_Cate::Build_Smithy, VARO_SCREEN("ForgeController")},
        {Build_Cate::Build_Storehouse, VARO_SCREEN("StoreHouseViewController")},
        {Build_Cate::Build_Institute, VARO_SCREEN("TechController")},
        {Build_Cate::Build_Watchtower, VARO_SCREEN("LookoutTowerController")},
        {Build_Cate::Build_HeroCemetery, VARO_SCREEN("CemeteryController")},
        {Build_Cate::Build_HeroExpAltar, VARO_SCREEN("HeroController")},
        {Build_Cate::Build_Altar, VARO_SCREEN("BuildingHieronController")},
        {Build_Cate::Build_WarHalls, VARO_SCREEN("PalaceOfWarController")},
        {Build_Cate::Build_Market, VARO_SCREEN("MarketController")},
        {Build_Cate::Build_ArmouredBase, VARO_SCREEN("ArmorProductController")},
        {Build_Cate::Build_Airport, VARO_SCREEN("PlaneProductController")},
        {Build_Cate::Build_Titan, VARO_SCREEN("TitanInfoController")},
        {Build_Cate::Build_Battery_1, ""},
        {Build_Cate::Build_Battery_2, ""},
        {Build_Cate::Build_Farm, VARO_SCREEN("FarmViewController")},
        {Build_Cate::Build_Loggingfield, VARO_SCREEN("WoodHomeViewController")},
        {Build_Cate::Build_Quarry, VARO_SCREEN("StoneHomeViewController")},
        {Build_Cate::Build_Ore, VARO_SCREEN("MineHomeViewController")},
        {Build_Cate::Build_Gold, VARO_SCREEN("GoldOreViewController")},
        {Build_Cate::Build_GoblinShop, VARO_SCREEN("GoblinShopController")},
        {Build_Cate::Build_Bunker, VARO_SCREEN("BunkerProtect")},
    };
    return screens;
}

// A ring hangs below its building. Along the ground's lower edge (the wall)
// the glide cannot bring the building any higher, and the ring would lie
// under the task strip and the bottom bar, where no finger reaches it: it
// rises until it clears them.
void liftOverTheBars(plat::Node& holder, const plat::Node& ring) {
    // The strip's top: its layout is 40 high.
    constexpr float kFloor = mainscreen::kTaskStripY + 40;
    plat::Node* ground = holder.getParent();
    if (!ground) return;
    const float lowest = ring.convertToWorldSpace({0, 0}).y;
    if (lowest >= kFloor) return;
    // The rise is measured between two screen heights turned into the ground's points, so the zoom
    // is taken out: a ring 22 screen points too low at zoom 1.1 rises by 20 ground points. The
    // holder is a child of the ground and is moved in those.
    const float rise = ground->convertToNodeSpace({0, kFloor}).y - ground->convertToNodeSpace({0, lowest}).y;
    holder.setPosition(holder.getPosition().x, holder.getPosition().y + rise);
}

// The screen on top of the stack is of the named class.
bool topScreenIs(const std::string& name) {
    auto stack = gNavigationController();
    const UIViewController* top = stack ? stack->topViewController() : nullptr;
    return top && top->screenName() == name;
}

}  // namespace

std::shared_ptr<MainCityLayer> MainCityLayer::create(MainScreen* mainLayer) {
    return plat::makeNode<MainCityLayer>(mainLayer);
}

MainCityLayer::~MainCityLayer() = default;

// The order matters. loadGround() makes root_, scroll_ and the widget table that later steps read;
// initSlots() fills the slots that putCityOnSlots() claims; setCityState() comes after it, so that
// the views already made are told whether the city burns.
void MainCityLayer::init(MainScreen* mainLayer) {
    mainLayer_ = mainLayer;
    setName("MainCityLayer");
    setContentSize(plat::Director::shared().getWinSize());
    // Set before loadGround(), which derives the scroll view's zoom limits from it.
    if (Launcher::current().model == "ipad") scaleMax_ = 1.1f;
    loadGround();
    initBackdrop();
    initCatcher();
    addCityEvent();
    bindBuildingAnimations();
    initSlots();
    putCityOnSlots();
    setCityState();
    animations_ = std::make_unique<MainAnimations>();
    animations_->beginLoadAnimations(*root_);
    squads_ = std::make_unique<ArmyOrderManager>(*root_);
    // The walkers and vehicles: the frames no kind loads itself first.
    loadCityPeopleSheet();
    for (const PeopleGroup& group : PeopleConfig::groups()) {
        auto list = PeopleList::create(group);
        root_->addChild(list, group.zOrder.value_or(PeopleConfig::kDefaultZOrder));
        peopleLists_.push_back(std::move(list));
    }
    cityMenus_ = std::make_unique<CityMenus>(*root_, CityMenus::Panels{widget("panel_ship_1"), widget("panel_ship_2")});
    addGuide();
    addSunLine();
    // Shows the ground from x 1600 on at zoom 1. It is set before the first views are made,
    // because inSight() judges slots by where this offset puts them on the screen.
    scroll_->setContentOffset({-1600, 0});
    layOutLock();
    cameraBinding_ = bindCityCamera(*this);
    // The views out of sight come on later frames, those that come into
    // sight first; their making kept the entering frame long.
    makeWaitingViews(true);
    // With views still waiting, a step runs each frame: it makes those that have come into sight,
    // then up to kViewsAFrame others. endWaitingIfNone() cancels it when none is left.
    if (!waitingViews_.empty())
        waitingStep_ = scheduleUpdate([this](double) {
            makeWaitingViews(true);
            makeWaitingViews(false, kViewsAFrame);
        });
}

// ---- construction ---------------------------------------------------------

void MainCityLayer::bindBuildingAnimations() {
    // The building views' placeholder animations come from one table for
    // every city the program makes.
    static const bool bound = [] {
        static const MainAnimations rows;
        // The hook reads a static table and holds no city, so it stays valid after the city that
        // set it has gone.
        BuildingsLayer::setAnimationHook(
            [](int64_t type, plat::Node& placeholder) { return rows.addBuildingAnimationSprite(type, placeholder); });
        return true;
    }();
    (void)bound;
}

void MainCityLayer::loadGround() {
    // When the layout does not load an empty node stands in: root_ is used unchecked from here on,
    // and lookups of named parts then find nothing.
    auto loaded = functionCommon::createNodeUseCSB(kLayoutFile);
    root_ = loaded ? loaded : plat::Node::create();
    root_->setName("scroll_content");
    std::function<void(plat::Node&)> collect = [&](plat::Node& n) {
        if (!n.getName().empty()) widgets_.put(n.getName(), n);
        for (const auto& child : n.getChildren()) collect(*child);
    };
    collect(*root_);
    // The ground lets touches through to the scroll view.
    root_->setTouchEnabled(false);

    const plat::Size win = getContentSize();
    const float viewHeight = win.height - float(macros::controller_toplayer_height) - 100;
    // The container that scrolls and zooms: its position is the camera's offset and its scale the
    // zoom. The ground inside keeps its own place, so slot positions do not change when the camera
    // moves.
    inner_ = plat::Node::create();
    inner_->setName("inner");
    inner_->setContentSize(root_->getContentSize());
    inner_->addChild(root_);
    scroll_ = plat::ui::ScrollNode::create({win.width, viewHeight}, inner_);
    scroll_->setName("city_scroll");
    scroll_->setPosition(0, 100);
    scroll_->setBounceable(false);
    // Wider than the resting range, so a pinch can go past it and be pulled back. With scaleMax_
    // at 1.1 the fingers reach 1.3 and endGesture() returns the city to 1.1.
    scroll_->setZoomLimits(scaleMin - 0.1f, scaleMax_ + 0.2f);
    // The city springs a pinch back itself, when the gesture ends.
    scroll_->setRestingZoom(scaleMin - 0.1f, scaleMax_ + 0.2f);
    addChild(scroll_, 0);
}

void MainCityLayer::initBackdrop() {
    const float h = root_->getContentSize().height;
    auto parallax = plat::ParallaxNode::create();
    parallax->setName("city_backdrop");
    auto far1 = plat::Sprite::create("#cityMapExChange1.png", {1024, 512});
    auto far2 = plat::Sprite::create("#cityMapExChange2.png", {1024, 512});
    auto band = plat::Sprite::create("cityMapExchange6.png", {512, 128});
    for (auto* s : {far1.get(), far2.get(), band.get()}) s->setAnchorPoint({0, 1});
    // At 1.5 the 1024 wide picture covers 1536 points, which is where the second one starts; the
    // two end at 3072, the same as the band's 512 times 6.
    far1->setScale(1.5f);
    far2->setScale(1.5f);
    band->setScaleX(6);
    band->setScaleY(4);
    // The ratio pairs slow the pictures across but not up and down: for 100 points of ground
    // scrolled sideways the far ones move 60 and the band 80.
    parallax->addChild(far1, 0, {0.6f, 1}, {0, h});
    parallax->addChild(far2, 0, {0.6f, 1}, {1536, h});
    parallax->addChild(band, 0, {0.8f, 1}, {0, h});
    root_->addChild(parallax, -1);
}

void MainCityLayer::initCatcher() {
    // Lies over the ground and hears touches without swallowing them, so buttons and the scroll
    // view still get theirs. It watches for the start and end of a gesture and takes several
    // fingers for the pinch.
    catcher_ = plat::Node::create();
    catcher_->setName("city_touch_catcher");
    catcher_->setContentSize(getContentSize());
    catcher_->setTouchEnabled(true);
    catcher_->setSwallowTouches(false);
    catcher_->setMultiTouchEnabled(true);
    catcher_->setTouchHandler([this](const plat::Touch& t, plat::TouchPhase p) { return onCatcherTouch(t, p); });
    addChild(catcher_, kCatcherZOrder);
}

void MainCityLayer::initSlots() {
    auto buttons = [&] {
        std::vector<std::pair<int, plat::Node*>> found;
        for (int i = 1;; ++i) {
            // The run of slots ends at the first number the ground lacks.
            plat::Node* b = widgets_.optional("btn_ground_" + std::to_string(i),
                                              "the run of slots ends at the first number missing");
            if (!b) break;
            found.emplace_back(i, b);
        }
        return found;
    }();
    for (auto [index, button] : buttons) {
        // A refused slot gets no tap listener, as btnGroundCheck() would take its tag for the slot
        // that stayed.
        if (!slots_.addSlot(index, button->getTag(), button)) continue;
        functionCommon::registerWidgetTouchEventListenerOnceSeconds(
            button, plat::weakly(this, [](MainCityLayer& self, plat::ui::Widget& w) { self.btnGroundCheck(w); }));
        // A drag that starts on a slot still scrolls the ground.
        button->setSwallowTouches(false);
    }
    // A gap in the numbers also lands here: without button 30 the run stops at 29 slots and the
    // later ones take no building.
    if (slots_.size() < 47) plat::logErrorf("city: the ground has {} slots, 47 expected", slots_.size());
}

// Claims slots without making their views. A claimed slot has its building set and its tag in
// waitingViews_, but no layer; viewOn() makes the layer when it is first needed.
void MainCityLayer::putCityOnSlots() {
    if (const CityItem* city = currentCity())
        for (const auto& [type, instances] : city->BuildingList())
            for (const auto& [instance, b] : instances) {
                // posInfo.x is the tag of the slot the building stands on, not a coordinate.
                CitySlot* slot = b ? slots_.byTag(b->mapBlock_.posInfo.x) : nullptr;
                if (slot && !slot->building && !slot->layer) {
                    slot->building = ObjectIdPair{type, instance};
                    waitingViews_.insert(slot->tag);
                    setGroundTexture(slot->button, type == Build_Cate::Build_Titan ? kTitanGround : kTakenGround);
                } else {
                    addNewBuilding(type, instance, false);
                }
            }
    addBuildingGuide();
}

void MainCityLayer::layOutLock() {
    plat::Node* lock = widget("panel_lock");
    plat::Node* unlock = widget("panel_unlock");
    const bool open = castleLevel() >= Unlock_EmptyBlock_LV;
    if (unlock) unlock->setVisible(open);
    if (!lock) return;
    lock->setVisible(!open);
    if (open) return;
    // Found by name, so that a second run while locked adds no second glow.
    if (!lock->getChildByName("lock_glow")) {
        auto glow = plat::ParticleSystem::create("partic_light_effect.plist");
        if (glow) {
            glow->setName("lock_glow");
            glow->setPositionType(plat::ParticleSystem::PositionType::Grouped);
            glow->setPosition(300, 120);
            lock->addChild(glow, 10);
        }
    }
    lock->setSwallowTouches(false);
    functionCommon::registerWidgetTouchEventListener(
        lock, plat::weakly(this, [](MainCityLayer& self, plat::ui::Widget&) { self.blockLockClick(); }));
}

// ---- listeners ------------------------------------------------------------

void MainCityLayer::addCityEvent() {
    auto& city = mgr<CityMgr>();
    cityEvents_ +=
        city.addModuleEventListener([this](const CityMgr::BuildingChanged& e) { updateBuildingData(e.op, e.id); });
    if (auto id = city.GetCurrentCityID())
        cityEvents_ += city.addObjectIDEventListener<CityMgr::CityChanged>(id->ObjectID, id->PrivateID,
                                                                           [this] { setCityState(); });
    cityEvents_ += gViewEvent().addEventListener<ViewEvents::EnterBackground>([this] { recordLocation(); });
    cityEvents_ += gViewEvent().addEventListener([this](const ViewEvents::CityGuideMove& e) { guideMove(e); });
    if (!moveToEmptyHandle_.active())
        moveToEmptyHandle_ = gViewEvent().addEventListener(
            [this](const ViewEvents::CityMoveToEmptyBlock& e) { mapMoveToEmptyBlock(e); });
    if (!openBuildingHandle_.active())
        openBuildingHandle_ =
            gViewEvent().addEventListener([this](const ViewEvents::CityOpenBuilding& e) { mapMoveToOpen(e); });
}

void MainCityLayer::removeCityEvent() {
    cityEvents_.clear();
    moveToEmptyHandle_.cancel();
    openBuildingHandle_.cancel();
}

void MainCityLayer::addBuildEvent() {
    // Waiting buildings get their views first: the loop passes over a slot without a layer, and
    // that building would miss the call.
    makeWaitingViews();
    for (auto& [tag, slot] : slots_.byTagMap())
        if (slot.layer) slot.layer->addEvent();
}

void MainCityLayer::removeBuildEvent() {
    makeWaitingViews();
    for (auto& [tag, slot] : slots_.byTagMap())
        if (slot.layer) slot.layer->removeEvent();
}

// ---- buildings on their slots ---------------------------------------------

BuildingItem* MainCityLayer::building(ObjectIdPair id) const {
    // Looked up at each call, as a push may remove the record; null means no current city or a
    // building it no longer holds.
    const CityItem* city = currentCity();
    return city ? city->GetBuilding(id) : nullptr;
}

int64_t MainCityLayer::castleLevel() const { return mgr<CityMgr>().GetCastleLevel(); }

void MainCityLayer::setGroundTexture(plat::Node* button, const std::string& textureName) {
    if (auto* b = dynamic_cast<plat::ui::Button*>(button)) b->loadTextures(textureName, textureName, textureName);
}

void MainCityLayer::addNewBuilding(int64_t objID, int64_t priID, bool bEffect) {
    BuildingItem* b = building({objID, priID});
    if (!b) return;
    CitySlot* slot = slots_.byTag(b->mapBlock_.posInfo.x);
    if (!slot) {
        plat::logInfof("city: building {}/{} stands on slot {}, which the ground lacks", objID, priID,
                       b->mapBlock_.posInfo.x);
        return;
    }
    if (slot->building || slot->layer) {
        // A push that removes the slot's building and adds another on it
        // may name the new one first: the old record is gone already.
        if (!slot->building || building(*slot->building)) return;
        if (slot->layer) slot->layer->eventDestroy();
        slot->building.reset();
        slot->layer.reset();
        // The old building may still have waited for its view. Its tag has to leave the set, or
        // viewOn() would later make a second view on the slot for the new building.
        if (waitingViews_.erase(slot->tag)) endWaitingIfNone();
    }
    slot->building = ObjectIdPair{objID, priID};
    makeView(*slot, bEffect);
}

// Looks the claimed building's record up again, makes the view from it and puts it at the slot
// button's position. On failure the claim is undone, so no building is left without a view.
void MainCityLayer::makeView(CitySlot& slot, bool bEffect) {
    BuildingItem* b = slot.building ? building(*slot.building) : nullptr;
    auto view = b ? makeBuildingView(BuildingViewRecord{b, bEffect, scaleMax_, scaleMin, root_.get()}) : nullptr;
    if (!view) {
        // The city lost the building while its view waited.
        freeSlot(slot);
        return;
    }
    slot.layer = view;
    plat::Node::Ptr node = view->node();
    node->setPosition(slot.button->getPosition());
    // The slot's number is the drawing order, so the building on slot 14 covers the one on slot 12
    // where they overlap.
    root_->addChild(node, slot.btnK);
    setGroundTexture(slot.button, b->ObjectID() == Build_Cate::Build_Titan ? kTitanGround : kTakenGround);
}

// The way to a slot's view for code that needs it now. Erasing the tag succeeds once, so a waiting
// view is made once and later calls return it. Null comes back for an empty slot and for a
// building the city has lost.
CityBuildingView* MainCityLayer::viewOn(CitySlot& slot) {
    if (waitingViews_.erase(slot.tag)) {
        makeView(slot, false);
        // The city's state as the views made at once were told it.
        if (slot.layer && cityState_) {
            // setCityState() passed this slot over while it had no layer, so the stored state is
            // told here. Before the first setCityState() there is none, and the view is told along
            // with the others.
            if (*cityState_ == StateDefine::BlockState::Fired)
                slot.layer->eventFire();
            else
                slot.layer->eventReset();
        }
        // After the state is told, so that callbacks waiting for the views find this one complete.
        endWaitingIfNone();
    }
    return slot.layer.get();
}

// Stops the frame step and runs the stored callbacks once the set is empty. The list is swapped
// out before the loop, so a callback that leads back here or adds another does not disturb it, and
// each runs once.
void MainCityLayer::endWaitingIfNone() {
    if (!waitingViews_.empty()) return;
    waitingStep_.cancel();
    for (auto& done : std::exchange(whenViewsMade_, {})) done();
}

bool MainCityLayer::inSight(const CitySlot& slot) const {
    // A model reaches some 300 points past its slot's centre.
    constexpr float kReach = 300;
    const plat::Vec2 at = slot.button->getParent()
                              ? slot.button->getParent()->convertToWorldSpace(slot.button->getPosition())
                              : slot.button->getPosition();
    const plat::Size win = plat::Director::shared().getWinSize();
    // On a view 640 points wide, a slot at x -250 or 900 counts as in sight and one at -350 or 950
    // does not.
    return at.x > -kReach && at.y > -kReach && at.x < win.width + kReach && at.y < win.height + kReach;
}

void MainCityLayer::makeWaitingViews(bool inSightOnly, size_t more) {
    // viewOn() erases from waitingViews_, so the tags are copied out first; making views inside
    // the loop over the set would break its iterator.
    std::vector<int64_t> tags;
    for (int64_t tag : waitingViews_) {
        if (tags.size() >= more) break;
        CitySlot* slot = slots_.byTag(tag);
        if (slot && (!inSightOnly || inSight(*slot))) tags.push_back(tag);
    }
    for (int64_t tag : tags)
        if (CitySlot* slot = slots_.byTag(tag)) viewOn(*slot);
}

void MainCityLayer::whenViewsMade(std::function<void()> done) {
    // With nothing waiting the callback runs before this returns; otherwise endWaitingIfNone()
    // runs it, which also happens when the city is cleaned up.
    if (waitingViews_.empty()) {
        if (done) done();
    } else if (done) {
        whenViewsMade_.push_back(std::move(done));
    }
}

// Empties the slot but leaves its entry in the table, so callers may go on looping over the slots.
// The view hears eventDestroy() while the slot still holds it.
void MainCityLayer::freeSlot(CitySlot& slot) {
    if (slot.layer) slot.layer->eventDestroy();
    slot.building.reset();
    slot.layer.reset();
    if (waitingViews_.erase(slot.tag)) endWaitingIfNone();
    // Tag 1999 gets the inner ground picture back, tag 2000 the outer one.
    setGroundTexture(slot.button, isInnerSlotTag(slot.tag) ? kInnerGround : kOuterGround);
}

void MainCityLayer::updateBuildingData(const std::string& type, ObjectIdPair id) {
    if (type == WholeDefine::OperateType::ADD) {
        addNewBuilding(id.ObjectID, id.PrivateID, true);
    } else if (type == WholeDefine::OperateType::CHANGE) {
        for (auto& [tag, slot] : slots_.byTagMap()) {
            // A building whose view still waits needs no call: makeView() will read its record as
            // it is then.
            if (!slot.building || !(*slot.building == id) || !slot.layer) continue;
            slot.layer->changeState();
            const BuildingItem* b = building(id);
            // The castle reaching the level opens the locked block without entering the city anew.
            if (id.ObjectID == Build_Cate::Build_Castle && b && b->level() >= Unlock_EmptyBlock_LV) layOutLock();
        }
    } else if (type == WholeDefine::OperateType::REMOVE) {
        for (auto& [tag, slot] : slots_.byTagMap())
            if (slot.building && *slot.building == id) freeSlot(slot);
    }
    // Run after each change, since a castle or barrack that has come back to its normal state may
    // now be given to its guide.
    addBuildingGuide();
}

void MainCityLayer::blockLockClick() {
    ErrHandle::PopupParam tip;
    tip.title = i18nText("reminder_str");
    tip.content = i18nText("build_unlock_by_level", {{"buildname", DescriptionLT::GetName(Build_Cate::Build_Castle)},
                                                     {"level", Unlock_EmptyBlock_LV}});
    tip.textKey = "build_unlock_by_level";
    ErrHandle::PopupTip(tip);
}

std::optional<int64_t> MainCityLayer::getTagByBuildingID(ObjectIdPair id) {
    if (CitySlot* slot = slots_.byBuilding(id)) return slot->tag;
    return std::nullopt;
}

void MainCityLayer::setBuildingNameVisable(bool visible) {
    makeWaitingViews();
    for (auto& [tag, slot] : slots_.byTagMap())
        if (slot.layer) slot.layer->setNameVisible(visible);
}

plat::Node* MainCityLayer::widget(const std::string& name) const { return widgets_.get(name); }

// ---- touches and taps -----------------------------------------------------

bool MainCityLayer::onCatcherTouch(const plat::Touch& t, plat::TouchPhase phase) {
    switch (phase) {
        case plat::TouchPhase::Began:
            // The first finger opens a gesture: names appear and the pinch mark is cleared.
            // Further fingers join it.
            if (fingers_.empty()) {
                setBuildingNameVisable(true);
                pinch_ = false;
            }
            fingers_.insert(t.id);
            // The mark outlives the second finger. With fingers 0 and 1 down and 1 lifted first,
            // the end of finger 0 still finds pinch_ set and endGesture() can correct the zoom.
            if (fingers_.size() >= 2) pinch_ = true;
            return true;
        case plat::TouchPhase::Moved:
            if (t.id == 0) SunLineRotationBy(t.location.x - t.previous.x);
            if (fingers_.size() >= 2) pinch_ = true;
            return true;
        case plat::TouchPhase::Ended:
        case plat::TouchPhase::Cancelled:
            fingers_.erase(t.id);
            if (!fingers_.empty()) return true;
            // The buttons under the catcher hear the end after it: a ring
            // button runs its action before the ring goes.
            own(scheduleOnce([this] { endGesture(); }, 0));
            return true;
    }
    return true;
}

void MainCityLayer::endGesture() {
    // Pulls the zoom back into the resting range, and only after a pinch. The 1e-4 margin lets
    // rounding pass: with scaleMax_ 1.1 a zoom of 1.25 goes back to 1.1, while 1.10005 stays.
    const float zoom = getZoomScale();
    if (pinch_ && zoom < scaleMin - 1e-4f)
        setMapScale(scaleMin, true);
    else if (pinch_ && zoom > scaleMax_ + 1e-4f)
        setMapScale(scaleMax_, true);
    setBuildingNameVisable(false);
    // A finished gesture closes the ring, and so does the tap that asks for another; that one
    // opens later and finds splitBtn_ empty.
    removeRing();
}

void MainCityLayer::removeRing() {
    if (splitBtn_) stopLightAction();
    if (splitLayer_) splitLayer_->removeFromParent();
    splitLayer_.reset();
    splitBtn_.reset();
}

bool MainCityLayer::checkGoldCount(const BuildingItem& b) const {
    return b.ObjectID() == Build_Cate::Build_Gold &&
           b.GetResource(objectCateID::GOLD) >= BuildingsLayer::kGoldCollectThreshold;
}

// Handles a tap on a slot, and also the press a guide sends through the action set in
// disptachGuide(). The slot leads to the picker when empty, to a collection when its gold is
// enough, and otherwise to the ring.
void MainCityLayer::btnGroundCheck(plat::Node& button) {
    const int64_t tag = button.getTag();
    CitySlot* slot = slots_.byTag(tag);
    if (!slot) return;
    // Must come before isEmpty(), which also calls a slot empty when its layer is missing: a tap
    // on a waiting building would open the picker for new ones.
    viewOn(*slot);
    lastTappedTag_ = tag;
    if (slot->isEmpty()) {
        scroll_->stopAnimatedScroll();
        // The building that the running guide builds is preselected.
        GuideMgr* guide = guideMgr();
        // A building id of 0 means none preselected; moveToBuildPos() passes on positive ones
        // only.
        moveToBuildPos(int(tag), guide ? int(guide->getCurGuideBuildingID()) : 0);
        return;
    }
    const BuildingItem* b = building(*slot->building);
    if (!b || b->level() == 0) return;
    slot->layer->buildingHighLight();
    if (checkGoldCount(*b)) {
        mgr<CityMgr>().sendGetBuildingResource(b->ObjectID(), b->PrivateID());
        return;
    }
    own(scheduleOnce(
        [this] {
            // A second tap meanwhile makes both act on its building.
            CitySlot* last = lastTappedTag_ ? slots_.byTag(*lastTappedTag_) : nullptr;
            if (!last || !last->building) return;
            // Sent as an event, so that a tap takes the same path through mapMoveToOpen() as other
            // requests. Without troops the ring lights its upgrade button.
            gViewEvent().dispatchEvent(ViewEvents::CityOpenBuilding{*last->building, std::nullopt, true});
        },
        kOpenDelaySeconds));
}

void MainCityLayer::mapMoveToOpen(const ViewEvents::CityOpenBuilding& event) {
    // At once and before the glide: moveToPos() computes its target from the zoom it finds, and
    // would stop a zoom still running. With scaleMax_ 1.1 this gives 1.0.
    setMapScale(scaleMax_ - 0.1f, false);
    const ObjectIdPair building = event.buildingID;
    auto tag = getTagByBuildingID(building);
    if (!tag) return;
    const bool withTroops = event.troopInfo.has_value();
    // The building's screen takes the troops among its arguments.
    const plat::Record troopInfo =
        withTroops ? plat::Record{{"troopID", event.troopInfo->troopID}, {"num", event.troopInfo->num}}
                   : plat::Record();
    const bool notDisp = event.isNotDisp;
    mapMoveToTag(
        tag,
        [this, building, troopInfo, withTroops] {
            openBuildingLayer(building.ObjectID, building.PrivateID, troopInfo,
                              withTroops ? CityRing::Building : CityRing::Upgrade);
        },
        notDisp);
}

void MainCityLayer::openBuilding(int64_t objID, int64_t priID, const plat::Record& param, std::optional<int64_t> tag) {
    auto screen = buildingsID().find(objID);
    // The two turrets have an empty name here and stop at this line.
    if (screen == buildingsID().end() || screen->second.empty()) return;
    // A second press while the screen is on top does not stack it twice.
    if (topScreenIs(screen->second)) return;
    plat::Record args = plat::Record::object();
    if (!param.is_null()) args["param"] = param;
    if (tag) args["tag"] = *tag;
    args["ObjectID"] = objID;
    args["PrivateID"] = priID;
    navigator().pushViewController(screen->second, args, true);
}

// Tries the outcomes in turn: the unlock screen for a locked turret, a message for an unmet
// building requirement, the building's own screen when it has no list of entries, or else the
// ring.
void MainCityLayer::openBuildingLayer(int64_t objID, int64_t priID, const plat::Record& param, int index) {
    functionCommon::playSoundDeffect(objID);
    const BuildingItem* b = building({objID, priID});
    if (objID == Build_Cate::Build_Battery_1 || objID == Build_Cate::Build_Battery_2) {
        if (b && b->mapBlock_.blockState == StateDefine::BlockState::BuildingLock) {
            ScreenRegistry::global().open(VARO_SCREEN("UnlockBuildingViewController"),
                                          {{"ObjectID", objID}, {"PrivateID", priID}});
            return;
        }
    }
    if (objID != Build_Cate::Build_GoblinShop) {
        const BuildingLogic::UpgradeCheck check = BuildingLogic::IsCanUpgradeBuilding(objID);
        for (const auto& [need, line] : check.record.Preposition) {
            // Requirements that are not buildings do not block the opening, and the first building
            // short of its level is the one named: castle 3 of a needed 5 gives the castle and 5.
            if (!BuildingLogic::isBuildId(need) || line.stock >= line.needed) continue;
            ErrHandle::HandleKey(std::nullopt, "build_unlock_by_level",
                                 {{"buildname", DescriptionLT::GetName(need)}, {"level", int64_t(line.needed)}});
            return;
        }
    }
    if (!buildingsID().count(objID)) return;
    auto entries = BuildingOpenLogic::getBuildingOpenParam(objID);
    if (!entries) {
        openBuilding(objID, priID, param, std::nullopt);
        return;
    }
    // The entries were asked for by type and do not know which building of it was tapped; this
    // loop binds the ids to the kinds that need them. The callbacks run later, on a press, so they
    // hold ids and not records.
    for (auto& entry : *entries) {
        if (!entry.mType) continue;
        switch (*entry.mType) {
            case BuildingOpenLogic::details:
                entry.callback = [objID, priID](const plat::Record&) {
                    auto stack = gNavigationController();
                    auto screen = BuildingInfoFactory::createInfo(objID, priID);
                    if (!stack || !screen) {
                        plat::logErrorf("city: no screen stack to show the details of building {}/{}", objID, priID);
                        return;
                    }
                    stack->pushViewController(screen, true);
                };
                break;
            case BuildingOpenLogic::cityBuff:
                entry.param = plat::Record{{"oid", objID}, {"pid", priID}};
                break;
            case BuildingOpenLogic::openBuilding:
                // Held weakly, as it calls the city itself; the other callbacks set here use no
                // city and need no such guard.
                entry.callback = plat::weakly(this, [objID, priID, param](MainCityLayer& city, const plat::Record& p) {
                    city.openBuilding(objID, priID, param, intField(p, "tag"));
                });
                break;
            case BuildingOpenLogic::cureSolider:
                entry.callback = [objID](const plat::Record&) { functionCommon::openTreatController(objID); };
                break;
            case BuildingOpenLogic::upgradeBuilding:
                entry.callback = [objID, priID](const plat::Record&) {
                    // Asked at the press, since the building may have gone or reached its highest
                    // level after the ring opened.
                    const CityItem* city = currentCity();
                    const BuildingItem* b = city ? city->GetBuilding({objID, priID}) : nullptr;
                    if (b && b->level() < BuildLT::GetBuildingMaxLevel(objID)) {
                        navigator().pushViewController(VARO_SCREEN("BuildingUpgradeController"),
                                                       {{"ObjectID", objID}, {"PrivateID", priID}}, false);
                        return;
                    }
                    ErrHandle::PopupTip(ErrHandle::tipOfKey("tip_error_building_is_maxlevel"));
                };
                break;
            // The remaining kinds keep the callback and param they came with.
            default:
                break;
        }
    }
    // One ring at a time: splitBtn_ is set while one stands, and removeRing() clears it.
    if (splitBtn_) return;
    CitySlot* slot = slots_.byBuilding({objID, priID});
    if (!slot || !viewOn(*slot)) return;
    plat::Node::Ptr view = slot->layer->node();
    CityRingRequest request;
    request.entries = std::move(*entries);
    request.building = {objID, priID};
    request.onClose = plat::weakly(this, &MainCityLayer::removeRing);
    request.stopLight = plat::weakly(this, &MainCityLayer::stopLightAction);
    auto ring = makeCityRing(std::move(request));
    if (!ring) return;
    // The holder copies the view's size and anchor, so half the size is the building's middle for
    // the ring. With the view at (500, 400) the holder goes to (500, 325) before it is lifted.
    auto holder = plat::Node::create();
    holder->setName("city_ring_holder");
    holder->setContentSize(view->getContentSize());
    holder->setAnchorPoint(view->getAnchorPoint());
    holder->setPosition(view->getPosition().x, view->getPosition().y - kRingDrop);
    plat::Node::Ptr ringNode = ring->node();
    ringNode->setAnchorPoint({0.5f, 0.5f});
    ringNode->setPosition(view->getContentSize().width / 2, view->getContentSize().height / 2);
    holder->addChild(ringNode);
    root_->addChild(holder, kRingZOrder);
    // After both are added, because the conversions go through the parents up to the ground.
    liftOverTheBars(*holder, *ringNode);
    splitBtn_ = ring;
    splitLayer_ = holder;
    if (index == CityRing::Upgrade) ring->setUpgradeBtnLight();
    if (index == CityRing::Building) ring->setOpenBtnLight();
    slot->layer->startFadeAction();
}

void MainCityLayer::stopLightAction() {
    for (auto& [tag, slot] : slots_.byTagMap())
        if (slot.layer) slot.layer->stopFadeAction();
}

void MainCityLayer::mapMoveToEmptyBlock(const ViewEvents::CityMoveToEmptyBlock& event) {
    const std::optional<bool> isInside = event.isInside;
    const int buildingID = int(event.buildingID);
    // While the extra block is locked the search starts at a lower number, so its slots are not
    // offered.
    const int top = castleLevel() >= Unlock_EmptyBlock_LV ? kSearchTopOpen : kSearchTopLocked;
    if (CitySlot* slot = slots_.findEmpty(top, isInside)) {
        const int64_t tag = slot->tag;
        // The glide is told not to light guide steps on arrival, since moveToBuildPos() does that
        // itself.
        mapMoveToTag(
            tag, [this, tag, buildingID] { moveToBuildPos(int(tag), buildingID); }, true);
        return;
    }
    ErrHandle::PopupTip(ErrHandle::tipOfKey("tip_no_empty_block"));
    for (int64_t id : {guide::op_Loggingfield, guide::op_BuildBarrack, guide::op_BuildAirfield, guide::op_MoreBuild})
        sendGuideFinish(id);
}

// ---- fire -----------------------------------------------------------------

void MainCityLayer::setCityState() {
    const CityItem* city = currentCity();
    const int64_t state = city ? city->GetCityBlockState() : StateDefine::BlockState::Normal_State;
    // Stored for the views not made yet: viewOn() tells it to them later.
    cityState_ = state;
    if (state == StateDefine::BlockState::Fired) {
        for (auto& [tag, slot] : slots_.byTagMap())
            if (slot.layer) slot.layer->eventFire();
        // The city may report fire again while it burns; these checks avoid a second overlay and a
        // restart of the running alarm.
        if (!fire_) addSceneFire();
        if (!alarm_.active()) startAlarm();
        return;
    }
    for (auto& [tag, slot] : slots_.byTagMap())
        if (slot.layer) slot.layer->eventReset();
    removeSceneFire();
}

void MainCityLayer::startAlarm() {
    alarmCounter_ = 1;
    alarm_ = schedule(
        [this](double) {
            functionCommon::playSoundDeffect(WholeDefine::Sound::AttackSound);
            ++alarmsPlayed_;
            if (++alarmCounter_ >= kAlarmLastCount) alarm_.cancel();
        },
        kAlarmInterval);
}

void MainCityLayer::addSceneFire() {
    const plat::Size win = getContentSize();
    auto red = plat::LayerColor::create({200, 20, 10, 110}, win);
    red->setName("sceneRed");
    // Starts clear, and the first fade goes to 0 as well: the red begins to show after 1.5
    // seconds, is strongest at 3, and from then on falls and rises over 3 seconds.
    red->setOpacity(0);
    red->runAction(plat::RepeatForever::create(
        plat::Sequence::create({plat::FadeTo::create(1.5, 0), plat::FadeTo::create(1.5, 110)})));
    // Over the ground, under the sun rays and the catcher.
    addChild(red, 0);
    fire_ = red;
}

void MainCityLayer::removeSceneFire() {
    if (fire_) fire_->removeFromParent();
    fire_.reset();
}

// ---- camera ---------------------------------------------------------------

plat::Size MainCityLayer::viewSize() const { return scroll_->getViewSize(); }

plat::Vec2 MainCityLayer::slotPosition(const CitySlot& slot) const { return slot.button->getPosition(); }

float MainCityLayer::getZoomScale() const { return scroll_->getZoomScale(); }

void MainCityLayer::setMapScale(float scale, bool isAction) {
    scroll_->stopAnimatedScroll();
    if (isAction)
        scroll_->setZoomScaleInDuration(scale, kZoomSeconds);
    else
        scroll_->setZoomScale(scale);
}

void MainCityLayer::removeShield() {
    if (shield_) shield_->removeFromParent();
    shield_.reset();
}

void MainCityLayer::stopCameraMoves() {
    // Stopping the actions also drops the glide's arrival step, which would have removed the
    // shield. It is removed here instead, or it would go on swallowing touches; the glide's
    // callback is not run.
    inner_->stopAllActions();
    if (moving_) {
        moving_ = false;
        removeShield();
    }
}

// moveBack() returns to this, so it has to be taken after running moves are stopped and before the
// focus begins.
void MainCityLayer::saveCamera() { saved_ = SavedCamera{getZoomScale(), inner_->getPosition()}; }

// Glides so that a ground point comes to the middle of the view, as far as the ground's edges
// allow, while a shield takes the touches. Returns the seconds of the move without the settling
// wait.
double MainCityLayer::moveToPos(float posX, float posY, std::optional<double> moveTime, std::function<void()> callback,
                                bool notDisp) {
    scroll_->stopAnimatedScroll();
    stopCameraMoves();
    moving_ = true;
    auto shield = plat::ui::Layout::create();
    shield->setName(kShieldName);
    shield->setContentSize(plat::Director::shared().getWinSize());
    shield->setTouchEnabled(true);
    shield->setSwallowTouches(true);
    // On the main screen's node it covers the buttons there too; without a main screen it lies
    // over this layer's catcher.
    if (mainLayer_)
        mainLayer_->mainNode().addChild(shield, kShieldZOrder);
    else
        addChild(shield, kShieldZOrder + 1);
    shield_ = shield;
    root_->stopAllActions();
    // The target is right for the zoom at this moment; after a change of zoom another glide is
    // needed to centre the point.
    const plat::Vec2 target =
        citycamera::glideTarget({posX, posY}, getZoomScale(), viewSize(), inner_->getContentSize());
    // By glideSeconds() a way of 800 points takes 0.8 seconds and one of 3000, at the faster
    // speed, takes 2.
    const double seconds = moveTime.value_or(citycamera::glideSeconds(inner_->getPosition(), target));
    auto arrive = plat::weakly(this, [callback = std::move(callback), notDisp](MainCityLayer& self) {
        // Cleared before the callback, which may itself start a glide: clearing afterwards would
        // take that one's mark and shield away.
        self.moving_ = false;
        self.removeShield();
        if (!notDisp) self.disptachGuide();
        if (callback) callback();
        self.switchScrollScaleOff_ = false;
    });
    auto glide = plat::Sequence::create({plat::MoveTo::create(seconds, target),
                                         plat::DelayTime::create(citycamera::kGlideSettleSeconds),
                                         plat::CallFunc::create(std::move(arrive))});
    glide->setTag(kCameraActionTag);
    inner_->runAction(glide);
    scroll_->setTouchEnabled(true);
    return seconds;
}

std::optional<double> MainCityLayer::mapMoveToTag(std::optional<int64_t> posTag, std::function<void()> callback,
                                                  bool notDisp) {
    // Tells moveToOnline() not to zoom out while the camera is on its way to a slot; the arrival
    // clears it.
    switchScrollScaleOff_ = true;
    // With no tag or an unknown one nothing moves, the callback is not run and the result is
    // empty.
    if (!posTag) return std::nullopt;
    CitySlot* slot = slots_.byTag(*posTag);
    if (!slot) return std::nullopt;
    const plat::Vec2 at = slotPosition(*slot);
    return moveToPos(at.x, at.y, std::nullopt, std::move(callback), notDisp);
}

// Brings a slot above the picker and opens the picker itself. moveBack() is the counterpart, which
// turns the catcher on again and returns to the saved camera.
void MainCityLayer::moveToBuildPos(int slotTag, int buildingType) {
    CitySlot* slot = slots_.byTag(slotTag);
    if (!slot) {
        plat::logErrorf("city: no slot {} to build on", slotTag);
        return;
    }
    removeShield();
    stopCameraMoves();
    if (mainLayer_) mainLayer_->hideMainLayerBtn(false);
    catcher_->setTouchEnabled(false);
    scroll_->stopAnimatedScroll();
    saveCamera();
    const plat::Vec2 at = slotPosition(*slot);
    // Computed for scaleMax_ and not for the present zoom, because the move and the zoom run
    // together and end there.
    const plat::Vec2 target = citycamera::buildFocusTarget(at, scaleMax_, viewSize());
    // At 2000 points a second a slot 1000 points away takes 0.5 seconds; 600 points would give 0.3
    // and is held at 0.4. Kept in moveTime_ so that the way back takes as long.
    const double seconds = citycamera::buildFocusSeconds(inner_->getPosition(), at, viewSize());
    moveTime_ = seconds;
    auto focus =
        plat::Spawn::create({plat::MoveTo::create(seconds, target), plat::ScaleTo::create(seconds, scaleMax_)});
    focus->setTag(kCameraActionTag);
    inner_->runAction(focus);
    if (!topScreenIs("BuildingListController")) {
        plat::Record args = {{"buildTag", slotTag}};
        if (buildingType > 0) args["defaultID"] = buildingType;
        navigator().pushViewController(VARO_SCREEN("BuildingListController"), args, false);
    }
    disptachGuide();
}

void MainCityLayer::moveToUpgradePos(int64_t objectID, int64_t privateID) {
    if (mainLayer_) mainLayer_->hideMainLayerBtn(false);
    catcher_->setTouchEnabled(false);
    CitySlot* slot = slots_.byBuilding({objectID, privateID});
    // The focus is taken from the view's position, so a view still waiting is made now.
    if (!slot || !viewOn(*slot)) return;
    stopCameraMoves();
    saveCamera();
    const plat::Vec2 target = citycamera::upgradeFocusTarget(slot->layer->node()->getPosition(), scaleMax_, viewSize());
    auto focus = plat::Spawn::create({plat::MoveTo::create(citycamera::kFocusSeconds, target),
                                      plat::ScaleTo::create(citycamera::kFocusSeconds, scaleMax_)});
    focus->setTag(kCameraActionTag);
    inner_->runAction(focus);
}

void MainCityLayer::moveBack(std::function<void()> done) {
    if (mainLayer_) mainLayer_->hideMainLayerBtn(true);
    catcher_->setTouchEnabled(true);
    // The user could otherwise drag the ground against the running return; touches come back when
    // it ends.
    scroll_->setTouchEnabled(false);
    if (tempBuilding_) tempBuilding_->removeFromParent();
    tempBuilding_.reset();
    if (!saved_) {
        // Nothing to go back to: touches come back and the caller goes on.
        scroll_->setTouchEnabled(true);
        if (done) done();
        return;
    }
    stopCameraMoves();
    const double seconds = moveTime_.value_or(citycamera::kFocusSeconds);
    // Used once: a later return from an upgrade focus must not take the time of an old build
    // focus.
    moveTime_.reset();
    // The caller's step runs even when the city has gone meanwhile.
    auto unlock = plat::weakly(this, [](MainCityLayer& self) { self.scroll_->setTouchEnabled(true); });
    auto back = plat::Sequence::create({plat::Spawn::create({plat::MoveTo::create(seconds, saved_->position),
                                                             plat::ScaleTo::create(seconds, saved_->scale)}),
                                        plat::CallFunc::create([unlock, done = std::move(done)] {
                                            unlock();
                                            if (done) done();
                                        })});
    back->setTag(kCameraActionTag);
    inner_->runAction(back);
}

void MainCityLayer::addBuildingLayer(int slotTag, int buildingType) {
    removeShield();
    if (tempBuilding_) tempBuilding_->removeFromParent();
    tempBuilding_.reset();
    CitySlot* slot = slots_.byTag(slotTag);
    if (!slot) return;
    auto model = BuildLT::GetModelID(buildingType, 1);
    auto image = plat::Sprite::create(model.value_or(std::to_string(buildingType)) + ".png", {140, 100});
    image->setName("city_building_preview");
    // The airport is lifted by 90 wherever it stands; otherwise the slot decides, tag 1999 giving
    // 70 and tag 2000 giving 50.
    const float raise = buildingType == Build_Cate::Build_Airport ? 90.f : isInnerSlotTag(slotTag) ? 70.f : 50.f;
    const plat::Vec2 at = slotPosition(*slot);
    image->setPosition(at.x, at.y + raise);
    root_->addChild(image, slot->button->getLocalZOrder());
    tempBuilding_ = image;
}

// ---- tutorial -------------------------------------------------------------

std::optional<int64_t> MainCityLayer::getTagByBuildCate(int64_t type, bool lowest) {
    // Three answers: -1 when there is no such building, counting level 0 as none; no value when
    // the building stands on no known slot; otherwise the slot's tag. Callers tell the first two
    // apart.
    const CityItem* city = currentCity();
    if (!city) return -1;
    auto [level, id] = lowest ? city->GetBuildingLevel_Lowest(type) : city->GetBuildingLevel(type);
    if (level == 0) return -1;
    return getTagByBuildingID(id);
}

void MainCityLayer::moveToBuildingByBuildCate(int64_t type, bool lowest) {
    auto tag = getTagByBuildCate(type, lowest);
    if (tag && *tag == -1) {
        // Nothing of this type yet, so the camera goes to an empty slot of the fitting area and
        // offers the type there. An answer without a value goes on to mapMoveToTag(), which then
        // moves nothing.
        mapMoveToEmptyBlock({Build_Cate::isInnerCityType(type), type});
        return;
    }
    mapMoveToTag(tag);
}

void MainCityLayer::addBuildGuide(int64_t type, bool lowest, int64_t guideId, int64_t step) {
    GuideMgr* g = guideMgr();
    if (!g) return;
    auto tag = getTagByBuildCate(type, lowest);
    CitySlot* slot = tag && *tag != -1 ? slots_.byTag(*tag) : nullptr;
    g->SetGuideWidget(guideId, step, slot ? slot->button : nullptr);
}

void MainCityLayer::guideMove(const ViewEvents::CityGuideMove& move) {
    // The first filled field decides: a guide id sets a widget and moves nothing, then a named
    // part, then a point; a bare building type comes last.
    if (move.guideID) {
        addBuildGuide(move.buildingType, move.lowest, move.guideID, move.step);
    } else if (!move.widget.empty()) {
        plat::Node* part = widget(move.widget);
        if (!part) return;
        const plat::Vec2 at = cityGroundCentreOf(*root_, *part);
        moveToPos(at.x, at.y);
    } else if (move.point) {
        moveToPos(move.point->first, move.point->second);
    } else {
        moveToBuildingByBuildCate(move.buildingType, move.lowest);
    }
}

void MainCityLayer::addGuide() {
    static const std::pair<int64_t, int> kStartGuides[] = {{guide::op_BuildFarm, 32},
                                                           {guide::op_BuildBarrack, 14},
                                                           {guide::op_BuildArmor, 19},
                                                           {guide::op_ProductTank, 19}};
    // The first unfinished guide in the table's order wins. With the farm guide finished and the
    // barrack guide not, the camera goes to slot 14; the loop ends there even when the ground
    // lacks that slot.
    for (auto [id, index] : kStartGuides) {
        if (!guideUnfinished(id)) continue;
        if (CitySlot* slot = slots_.byIndex(index)) mapMoveToTag(slot->tag);
        break;
    }
    GuideMgr* g = guideMgr();
    if (!g) return;
    // A guide's next step stands at a slot of its own: the city goes there.
    auto moveToSlot = [this](int index) {
        const GuideMgr* running = guideMgr();
        if (!running || !running->InGuide()) return;
        if (CitySlot* slot = index ? slots_.byIndex(index) : nullptr) mapMoveToTag(slot->tag);
    };
    if (!buildGuideHandle_.active())
        buildGuideHandle_ = g->addModuleEventListener([moveToSlot](const GuideMgr::BuildFinished& e) {
            if (e.guideID == guide::op_BuildFarm) moveToSlot(14);
            if (e.guideID == guide::op_BuildArmor) moveToSlot(19);
        });
    if (!guideHandle_.active())
        guideHandle_ = g->addModuleEventListener([moveToSlot](const GuideMgr::GuideFinished& e) {
            if (e.guideID == guide::op_ChangeName) moveToSlot(19);
        });
    g->SetGuideWidget(guide::op_secretary_1_6, 4, widget("panel_ship_2"));
    g->SetGuideWidget(guide::op_secretary_4_2, 4, widget("panel_ship_1"));
}

// Gives the guides their slot buttons. It runs at the end of a glide, unless notDisp is set, and
// from moveToBuildPos().
void MainCityLayer::disptachGuide() {
    GuideMgr* g = guideMgr();
    if (!g) return;
    struct Lit {
        int64_t guide;
        int64_t step;
        int index;
        bool routed;
        // Set up only while this guide is the current one; rows without the mark get their widget
        // whichever guide runs.
        bool whileRunning;
    };
    static const Lit kLit[] = {{guide::op_BuildBarrack, 3, 14, true, true}, {guide::op_BuildFarm, 3, 32, true, false},
                               {guide::op_BuildArmor, 4, 19, true, true},   {guide::op_ProductTank, 3, 19, true, true},
                               {guide::op_Taitan, 4, 12, true, false},      {guide::op_CityWall, 4, 47, false, false}};
    for (const Lit& lit : kLit) {
        if (lit.whileRunning && g->curGuideID() != lit.guide) continue;
        CitySlot* slot = slots_.byIndex(lit.index);
        if (!slot) continue;
        std::function<void(plat::Node&)> action;
        if (lit.routed) action = plat::weakly(this, [](MainCityLayer& self, plat::Node& n) { self.btnGroundCheck(n); });
        g->SetGuideWidget(lit.guide, lit.step, slot->button, std::move(action));
    }
    // op_ChangeName must stay out of this list: the listener in addGuide() answers it with a glide
    // to slot 19 while a guide runs, and an arrival that calls this method would then start
    // another.
    static const int64_t kFinished[] = {guide::op_Taitan,
                                        guide::op_BuildBarrack,
                                        guide::op_Goblin_before,
                                        guide::op_CityWall,
                                        guide::op_HeroExpAltar,
                                        guide::op_Institute_Finish,
                                        guide::op_Smithy_Finish,
                                        guide::op_alliancePay_64000,
                                        guide::op_alliancePay_64001,
                                        guide::op_alliancePay_64002,
                                        guide::op_alliancePay_64010,
                                        guide::op_alliancePay_64011,
                                        guide::op_alliancePay_64012,
                                        guide::op_alliancePay_64013,
                                        guide::op_alliancePay_64017,
                                        guide::op_secretary_1_1,
                                        guide::op_secretary_1_2,
                                        guide::op_secretary_1_3,
                                        guide::op_secretary_1_4,
                                        guide::op_secretary_2_1,
                                        guide::op_secretary_1_6,
                                        guide::op_secretary_2_2,
                                        guide::op_secretary_2_3,
                                        guide::op_secretary_2_4,
                                        guide::op_secretary_2_5,
                                        guide::op_secretary_4_2,
                                        guide::op_secretary_3_6,
                                        guide::op_secretary_4_1,
                                        guide::op_BuildArmor,
                                        guide::op_BuildFarm,
                                        guide::op_ProductTank};
    for (int64_t id : kFinished) sendGuideFinish(id);
}

void MainCityLayer::addBuildingGuide() {
    GuideMgr* g = guideMgr();
    if (!g) return;
    for (auto& [tag, slot] : slots_.byTagMap()) {
        if (!slot.building) continue;
        const BuildingItem* b = building(*slot.building);
        // A building in another state is left out; updateBuildingData() runs this again when it
        // changes.
        if (!b || b->mapBlock_.blockState != StateDefine::BlockState::Normal_State) continue;
        const int64_t type = slot.building->ObjectID;
        // The type is tested before viewOn(), so that views of other types are not made early by
        // this loop.
        if ((type != Build_Cate::Build_Castle && type != Build_Cate::Build_Barrack) || !viewOn(slot)) continue;
        if (type == Build_Cate::Build_Castle)
            g->SetGuideWidget(guide::op_GetGift, 1, slot.layer->node().get());
        else if (slot.building->ObjectID == Build_Cate::Build_Barrack)
            g->SetGuideWidget(guide::op_ProductTroop, 1, slot.layer->node().get());
    }
}

// Picks the opening camera: zoom 1 during a guide, a visit to the ship when a reward is ready, or
// else the smallest resting zoom.
void MainCityLayer::moveToOnline() {
    const GuideMgr* g = guideMgr();
    if (g && g->InGuide()) {
        setMapScale(1.0f, true);
        return;
    }
    // An online reward ready to collect: the camera visits the battleship
    // that holds it.
    const TaskCateRecord* online = mgr<TaskMgr>().GetTaskList(objectCateID::ONLINE_TASK);
    plat::Node* ship = widget("panel_ship_1");
    if (online && online->timeInfo && online->timeInfo->interval == 0 && ship) {
        const plat::Vec2 at = cityGroundCentreOf(*root_, *ship);
        const double seconds = moveToPos(at.x, at.y);
        // Three steps by timers: with a glide of 0.8 seconds the zoom in starts at 0.8, and the
        // second glide with the zoom to kShipZoom at 1.4, when the first zoom's 0.6 seconds are
        // over.
        own(scheduleOnce(
            [this, at] {
                setMapScale(scaleMax_, true);
                // The zoom in has changed the offset that centres the ship, so a second glide is
                // needed.
                own(scheduleOnce(
                    [this, at] {
                        // The glide first: it stops a zoom under way.
                        moveToPos(at.x, at.y, kZoomSeconds);
                        setMapScale(kShipZoom, true);
                    },
                    kZoomSeconds));
            },
            seconds));
        return;
    }
    // A slot already being visited keeps the zoom as it is.
    if (!switchScrollScaleOff_) setMapScale(scaleMin, true);
}

// ---- sun rays -------------------------------------------------------------

void MainCityLayer::addSunLine() {
    // Makes a repeated call replace the rays instead of doubling them.
    removeSunEffect();
    sunAngle_ = kSunStart;
    const plat::Size win = getContentSize();
    for (int i = 1; i <= 5; ++i) {
        auto emitter = plat::ParticleSystem::create("sunLine_environment_0" + std::to_string(i) + ".plist");
        if (!emitter) continue;
        emitter->setName("sun_line_" + std::to_string(i));
        emitter->setAnchorPoint({0, 1});
        emitter->setPosition(win.width - 130, win.height - 236);
        emitter->setRotation(sunAngle_);
        addChild(emitter, 1);
        sunLines_.push_back(emitter);
    }
}

void MainCityLayer::removeSunEffect() {
    for (auto& emitter : sunLines_) emitter->removeFromParent();
    sunLines_.clear();
}

void MainCityLayer::delayAddSunLine() {
    own(scheduleOnce([this] { addSunLine(); }, kSunBackSeconds));
}

void MainCityLayer::SunLineRotationBy(float addX) {
    for (auto& emitter : sunLines_) {
        // Held between 123 and 150, however long the drag.
        sunAngle_ = std::clamp(sunAngle_ + 0.005f * addX, kSunMin, kSunMax);
        emitter->setRotation(sunAngle_);
    }
}

// ---- life cycle -----------------------------------------------------------

void MainCityLayer::recordLocation() {
    auto& settings = plat::Settings::shared();
    settings.setFloat("city_located_x", scroll_->getPosition().x);
    settings.setFloat("city_located_y", scroll_->getPosition().y);
    // Written out now, because an app in the background may be ended without another chance.
    settings.flush();
}

void MainCityLayer::onEnter() {
    plat::Node::onEnter();
    // The opening camera move is made once for a city. A hidden entry does not use it up, so it
    // comes at the first entry in sight.
    if (!isVisible() || onlineScheduled_) return;
    onlineScheduled_ = true;
    own(scheduleOnce([this] { moveToOnline(); }, 0.1));
}

void MainCityLayer::onExit() {
    recordLocation();
    plat::Node::onExit();
}

void MainCityLayer::onCleanup() {
    // Listeners go first, so that no event reaches the city while its parts are taken down.
    removeCityEvent();
    // The guide listeners hold a plain pointer to the city and must not outlive it.
    guideHandle_.cancel();
    buildGuideHandle_.cancel();
    cameraBinding_.cancel();
    stopCameraMoves();
    removeShield();
    removeRing();
    if (squads_) squads_->destory();
    if (cityMenus_) cityMenus_->onCleanup();
    if (animations_) animations_->onCleanup();
    removeSunEffect();
    // The views go now, while the caches they share still stand (the city
    // itself may be held longer, by the screen stack's main layer).
    for (auto& [tag, slot] : slots_.byTagMap()) {
        if (slot.layer) slot.layer->node()->removeFromParent();
        slot.layer.reset();
        slot.building.reset();
    }
    // Emptied before the call below, which stops the frame step and runs the callbacks of those
    // still waiting for views, although those views were not made.
    waitingViews_.clear();
    endWaitingIfNone();
    plat::Node::onCleanup();
}

}  // namespace varo
