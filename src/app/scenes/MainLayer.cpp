/*
 * Holds the main screen together: the city or the world map at the back, the bars over it and the
 * screen stack on top. init publishes the layer through global pointers and then builds the
 * children in order, since later ones use what earlier ones set; clearGlobals withdraws the
 * pointers. enterWorldMap and enterMainCity are opposite switches that move the city flag, the
 * music, the weather and the bars together. hideMainCity and showMainCity cover and restore the
 * bars around a screen. Timers drive the rain, the memory check and the pop-ups, and onCleanup
 * cancels them.
 */
#include "app/scenes/MainLayer.h"

#include <malloc.h>

#include <algorithm>
#include <random>

#include "app/Mgr.h"
#include "app/constant/global.h"
#include "app/controllers/UINavigationController.h"
#include "app/kit/overlays/CloudLayer.h"
#include "app/models/chat/MarqueeQueue.h"
#include "app/models/chat/TopPopQueue.h"
#include "app/models/city/CityMgr.h"
#include "app/models/guide/GuideMgr.h"
#include "app/models/hero/HeroMgr.h"
#include "app/models/player/PlayerMgr.h"
#include "app/util/functionCommon/GameRules.h"
#include "app/views/city/MainCityLayer.h"
#include "app/views/main/bottom/MiniMapBtn.h"
#include "app/views/main/header/MainHeaderLayer.h"
#include "app/views/main/resource/ResourceBarLayer.h"
#include "app/views/main/side/MainLayerBtnManager.h"
#include "app/views/main/startup/HeroLevelUpInfo.h"
#include "app/views/main/startup/StartupChain.h"
#include "app/views/queue/AllTimeQueueView.h"
#include "app/views/task/EmpireRecommendTaskCell.h"
#include "app/views/worldmap/position/WorldCollectBtn.h"
#include "app/views/worldmap/position/WorldPositionLayer.h"
#include "app/widgets/Sounds.h"
#include "platform/core/FrameLoop.h"
#include "platform/core/Log.h"
#include "platform/engine/Action.h"
#include "platform/engine/Director.h"
#include "platform/engine/ParticleSystem.h"
#include "platform/engine/Sprite.h"
#include "platform/engine/Texture.h"
#include "platform/ui/Text.h"

namespace varo {
namespace {

// Does not own the layer, and is null while no main layer exists, so callers must check it.
MainLayer*& theMainLayer() {
    static MainLayer* layer = nullptr;
    return layer;
}

bool inGuide() { return mgr<GuideMgr>().InGuide(); }

}  // namespace

MainLayer* gMainLayer() { return theMainLayer(); }

void hideMainLayerBtn(bool show) {
    if (auto* main = gMainLayer()) main->hideMainLayerBtn(show);
}

std::shared_ptr<MainLayer> MainLayer::create() { return plat::makeNode<MainLayer>(); }

MainLayer::MainLayer() : startup_(std::make_unique<StartupChain>(StartupChain::standard())) {
    setName("MainLayer");
    setContentSize(plat::Director::shared().getWinSize());
}

// Repeats what onCleanup does, for a layer destroyed without it. A second run changes nothing.
MainLayer::~MainLayer() { clearGlobals(); }

void MainLayer::init() {
    const auto win = getContentSize();
    // 1. This layer is the main screen from now on, in the city.
    theMainLayer() = this;
    // Set before the children are built, so that code running during their creation already finds
    // the main screen.
    setMainScreen(this);
    global().inMainCity = true;
    functionCommon::playBackgroudMusic();
    // 2. No rain yet.
    isRain_ = true;
    rainNodes_.clear();

    // 3. The bottom bar: its two panels' heights place the side buttons.
    auto bottom = MainBottomLayer::create(this);
    // A borrowed pointer: the child list owns the node from addChild on. The header, resource bar,
    // queues, city and task strip below are held the same way.
    bottom_ = bottom.get();
    bottom->setPosition(0, 0);
    addChild(bottom, kBottomZ);
    // Both heights must be stored before btnManager_ is built further down.
    panelTop_ = bottom->panelTopHeight();
    panelBottom_ = bottom->panelBottomHeight();

    // 4. The header and the side buttons between it and the bottom bar.
    auto header = MainHeaderLayer::create(this);
    header_ = header.get();
    // The header's top ends kHeaderRise above the window's upper edge: 100 high in a window of
    // 960, it is placed at 860 plus the rise.
    header->setPosition(0, win.height - header->getContentSize().height + kHeaderRise);
    addChild(header, kHeaderZ);
    // The columns start below the resource bar, which hangs under the
    // header: from the header's foot they would cover its last amounts.
    btnManager_ = std::make_unique<MainLayerBtnManager>(MainLayerBtnManager::Params{
        this, std::max(header->getContentSize().height, kResourceBarBelowTop), allBottomHeigh()});

    // 5. The resource bar.
    auto bar = ResourceBarLayer::create(false, this);
    resourceBar_ = bar.get();
    bar->setPosition(kResourceBarX, win.height - kResourceBarBelowTop);
    addChild(bar, kResourceBarZ);

    // 6. The panel of running queues.
    auto queues = AllTimeQueueView::create();
    queues->setPosition(0, win.height - AllTimeQueueView::kTopOffset);
    allQueues_ = queues.get();
    addChild(queues, kFurnitureZ);

    // 7. The own city.
    auto city = MainCityLayer::create(this);
    city_ = city.get();
    city->setPosition(0, kCityY);
    addChild(city, kCityZ);

    // 8. The screen stack: held here so that it outlives being detached;
    // empty, it takes itself out at once and comes back with its first screen.
    stack_ = UINavigationController::create();
    setGNavigationController(stack_);
    // shared_from_this needs a layer already owned by a shared pointer, which is why this work is
    // in init and not in the constructor.
    stack_->setMainLayer(std::static_pointer_cast<MainLayer>(shared_from_this()));
    addChild(stack_, kStackZ);
    stack_->refreshView();

    // 8b. Announcements held until the main screen was up: the marquee's
    // next line, then the next top notice.
    MarqueeQueue::runNextMarquee();
    TopPopQueue::runNextPopLogin();

    // 9. The guide and the start-up pop-ups.
    doGuide();

    // 11. The recommended-task strip and the weather.
    auto strip = EmpireRecommendTaskCell::create();
    strip->setPosition(0, kTaskStripY);
    taskStrip_ = strip.get();
    addChild(strip, kFurnitureZ);
    startRainTime();

    // 12. The memory check.
    memoryTimer_ = schedule([this](double) { clearUnUsedTexture(); }, kMemoryCheckPeriod);
}

void MainLayer::clearGlobals() {
    // Each pointer is cleared only if it still names this layer or its stack. A new main layer may
    // have published itself before the old one goes, and its pointers must survive that.
    if (theMainLayer() == this) theMainLayer() = nullptr;
    if (mainScreen() == this) setMainScreen(nullptr);
    if (stack_ && gNavigationController() == stack_) setGNavigationController(nullptr);
}

void MainLayer::onEnter() {
    plat::Node::onEnter();
    // Listens only between onEnter and onExit. Of the hero changes, "LEVELUP" alone leads to a
    // dialog.
    heroLevelUp_ = mgr<HeroMgr>().addModuleEventListener([this](const HeroMgr::HeroChanged& e) {
        if (e.op != "LEVELUP") return;
        showLevelUp(e.ObjectID);
    });
}

void MainLayer::onExit() {
    heroLevelUp_.cancel();
    plat::Node::onExit();
}

void MainLayer::onCleanup() {
    stopDelayTimer();
    levelUpDelay_.cancel();
    heroLevelUp_.cancel();
    // Runs before the base cleanup, while the raw pointers in rainNodes_ still name attached
    // children.
    removeRain();
    stopRainTime();
    memoryTimer_.cancel();
    clearGlobals();
    plat::Node::onCleanup();
}

plat::Node* MainLayer::mapLayer() const {
    // An existing world map wins even when it is hidden.
    if (auto* map = layerWorldMap()) return map;
    return city_;
}

// Compares the class only, and only with the top screen: a second screen of the same class counts
// as a repeat whatever it shows. An empty stack never repeats.
bool MainLayer::isViewRepeat(const UIViewController& screen) const {
    auto* top = stack_ ? stack_->topViewController() : nullptr;
    return top && top->isSameClass(screen);
}

// Opens a screen as the only one above the root, closing those already open. Returns false,
// leaving the stack as it is, when the same class is already on top.
bool MainLayer::initNavigationController(const std::shared_ptr<UIViewController>& screen) {
    if (!stack_) {
        plat::logError("gNavigationController  layer is nil!!!!");
        return false;
    }
    if (screen && isViewRepeat(*screen)) return false;
    stack_->popToRootViewControllerAnimated();
    stack_->pushViewController(screen, true);
    stack_->setMainLayer(std::static_pointer_cast<MainLayer>(shared_from_this()));
    return true;
}

void MainLayer::popToRootScene() {
    if (stack_) stack_->popToRootViewControllerAnimated();
}

void MainLayer::hideMainCity() {
    cityShown_ = false;
    // A second pass would record the bars as hidden, since the first one hid them, and
    // showMainCity would then leave them hidden.
    if (barsCovered()) return;
    for (const auto& child : getChildren()) {
        const int z = child->getLocalZOrder();
        // Only children strictly between the city and the stack are covered. The city and the
        // world map share kCityZ, so both stay as they are.
        if (z <= kCityZ || z >= kStackZ) continue;
        // Remembers each bar's own visibility, so one that was already hidden does not appear when
        // the screen closes.
        coveredBars_.emplace_back(child, child->isVisible());
        child->setVisible(false);
    }
}

void MainLayer::showMainCity() {
    // The references are weak: a bar removed while it was covered is skipped.
    for (auto& [bar, shown] : coveredBars_)
        if (auto node = bar.lock()) node->setVisible(shown);
    coveredBars_.clear();
    // On the world map only the bars come back; the city stays hidden and cityShown_ stays false.
    if (auto* map = layerWorldMap(); map && map->isVisible()) return;
    if (city_) city_->setVisible(true);
    cityShown_ = true;
}

void MainLayer::addMainCityEvent() {
    if (!city_) return;
    city_->addCityEvent();
    city_->addBuildEvent();
}

void MainLayer::removeMainCityEvent() {
    if (!city_) return;
    city_->removeCityEvent();
    city_->removeBuildEvent();
}

bool MainLayer::isWorldViewType() const {
    // The bottom bar's view type decides; the map itself is asked only when there is no bar.
    return bottom_ ? bottom_->viewType() == MainBottomLayer::kViewMap : layerWorldMap() != nullptr;
}

void MainLayer::enterWorldMap(std::optional<MapPoint> tile) {
    global().inMainCity = false;
    removeRain();
    stopRainTime();
    functionCommon::playBackgroudMusic();
    worldTilePos_ = tile;
    // Entering again while a map exists replaces it, so two maps never lie over each other.
    if (auto* old = layerWorldMap()) removeChild(old, true);
    auto map = MapLayer::create(MapLayerParams{}, this, tile);
    map->setPosition(0, 0);
    worldMap_ = map;
    addChild(map, kCityZ);
    // The city is hidden, not removed, so enterMainCity only has to show it again.
    if (city_) city_->setVisible(false);
    cityShown_ = false;
    enterWorldFurniture();
    setMainCityBtnVisible(false);
    if (taskStrip_) taskStrip_->setVisible(false);
    if (inGuide() && allQueues_) allQueues_->hideLayer();
}

// Creates the position bar and the two buttons on the first visit and reuses them later;
// enterMainCity merely hides them.
void MainLayer::enterWorldFurniture() {
    if (!positionBar_) {
        auto bar = WorldPositionLayer::create();
        positionLabel_ = bar->label();
        positionBar_ = bar;
        addChild(positionBar_, kPositionBarZ);
    }
    positionBar_->setVisible(true);
    // Placed again on each visit, as hideToolbar may have slid the bar down since.
    positionBar_->setPosition(0, kPositionBarY);
    if (!miniMapBtn_) {
        auto button = MiniMapBtn::create();
        button->setAnchorPoint({0, 0});
        button->setPosition(0, kTaskStripY);
        miniMapBtn_ = button.get();
        addChild(button, kFurnitureZ);
    }
    miniMapBtn_->setVisible(true);
    if (!collectBtn_) {
        auto button = WorldCollectBtn::create();
        button->setAnchorPoint({0, 0});
        button->setPosition(0, WorldCollectBtn::kY);
        collectBtn_ = button.get();
        addChild(button, kFurnitureZ);
    }
    collectBtn_->setVisible(true);
}

void MainLayer::enterMainCity() {
    global().inMainCity = true;
    functionCommon::playBackgroudMusic();
    startRainTime();
    if (city_) city_->setVisible(true);
    cityShown_ = true;
    if (auto* map = layerWorldMap()) {
        map->setVisible(false);
        // Unlike the city, the map is discarded with its cleanup on leaving, and the next visit
        // creates a new one.
        removeChild(map, true);
    }
    worldMap_.reset();
    if (positionBar_) positionBar_->setVisible(false);
    setMainCityBtnVisible(true);
    if (taskStrip_) taskStrip_->setVisible(true);
    if (miniMapBtn_) miniMapBtn_->setVisible(false);
    if (collectBtn_) collectBtn_->setVisible(false);
    if (inGuide() && allQueues_) allQueues_->showLayer();
}

void MainLayer::gotoWorldMapPos(std::optional<MapPoint> tile, bool skipCloud) {
    if (!bottom_) return;
    if (!isWorldViewType()) {
        // From the city the whole switch is left to the home button's handler, which takes the
        // target tile along. The rest of this method serves only a player already in the map view,
        // where skipCloud plays no part.
        bottom_->btnHomeCallback(nullptr, tile, skipCloud);
        return;
    }
    popToRootScene();
    // No tile means the player's own city. That position can be missing too, in which case the
    // label below keeps its old text.
    if (!tile) tile = mgr<CityMgr>().GetCurrentCityPos();
    // While the switch still loads the map, the jump waits for it.
    bottom_->mapJumps().jumpToTilePos(tile);
    if (tile) setPosLabel(tile->x, tile->y);
    CloudLayer::hideForce();
}

void MainLayer::gotoArmyPos(int64_t queueID) {
    if (!bottom_ || !isWorldViewType()) return;
    bottom_->mapJumps().gotoArmyPos(queueID);
}

void MainLayer::setPosLabel(int64_t x, int64_t y) {
    // The cast gives null until the first visit to the world map creates the bar, and the call
    // then does nothing.
    if (auto* bar = dynamic_cast<WorldPositionLayer*>(positionBar_.get()))
        bar->setPos(mgr<PlayerMgr>().GetKingdom(), x, y);
}

void MainLayer::setDrawingIndicator(bool on) {
    auto* bar = dynamic_cast<WorldPositionLayer*>(positionBar_.get());
    if (!bar) return;
    if (!on)
        bar->stopIndicator();
    else if (!bar->indicatorShown())
        bar->startIndicator();
}

namespace {
void slideTo(plat::Node* node, plat::Vec2 to) {
    if (!node) return;
    // Ends a slide still running, so that two moves do not pull the node in different directions.
    node->stopAllActions();
    node->runAction(plat::MoveTo::create(MainLayer::kToolbarSlide, to));
}
}  // namespace

// Each bar slides from where it rests, so a second press while one slide
// runs does not carry it further off.
void MainLayer::tapHomeButton() {
    if (bottom_) bottom_->btnHomeCallback();
}

void MainLayer::hideToolbar() {
    toolbarHidden_ = true;
    if (resourceBar_) resourceBar_->setVisible(false);
    slideTo(bottom_, {0, -kToolbarDrop});
    slideTo(positionBar_.get(), {0, kPositionBarY - kToolbarDrop});
    // The width is read before slideTo can test for null, hence the check here, which showToolbar
    // does not need. Moving left by its own width takes the button past the screen's left edge.
    if (miniMapBtn_) slideTo(miniMapBtn_, {-miniMapBtn_->getContentSize().width, kTaskStripY});
}

// The targets are the same resting places that init and enterWorldFurniture use; a change there
// must be made here too.
void MainLayer::showToolbar() {
    toolbarHidden_ = false;
    if (resourceBar_) resourceBar_->setVisible(true);
    slideTo(bottom_, {0, 0});
    slideTo(positionBar_.get(), {0, kPositionBarY});
    slideTo(miniMapBtn_, {0, kTaskStripY});
}

void MainLayer::setMainCityBtnVisible(bool city) {
    sideButtonsCity_ = city;
    if (btnManager_) btnManager_->setVisibleType(city ? MainLayerBtnManager::CITY : MainLayerBtnManager::WORLD);
    if (header_) header_->setRightBtnVisible(!city);
    // Under a screen (a leaving screen zooms the city back) the side panels
    // stay hidden and show as asked once the stack empties: restored as they
    // were at the push, they would stay hidden on the city after a build.
    if (!btnManager_) return;
    for (auto& [bar, shown] : coveredBars_) {
        auto node = bar.lock();
        if (node && (node.get() == btnManager_->leftBottomPanel() || node.get() == btnManager_->rightTopPanel())) {
            // Changes what showMainCity will restore, not what is visible now. A panel hidden on
            // the map when a screen opened has false recorded; a switch to the city under that
            // screen makes it true, and the panel appears once the screen closes.
            shown = city;
            node->setVisible(false);
        }
    }
}

// ---- weather ----

void MainLayer::startRainTime() {
    // A running timer keeps its period, so entering the city twice does not put off the next
    // change of weather.
    if (rainTimer_.active()) return;
    // Both limits can be drawn. The period is chosen once per start, so wet and dry spells last
    // equally long until the timer is stopped and started again.
    std::uniform_int_distribution<int> seconds(kRainShortest, kRainLongest);
    rainPeriod_ = seconds(functionCommon::randomGenerator());
    rainTimer_ = schedule([this](double) { chooseToRain(); }, rainPeriod_);
}

void MainLayer::stopRainTime() { rainTimer_.cancel(); }

void MainLayer::chooseToRain() {
    // isRain_ means that rain is due next, not that it is falling. init sets it to true, so the
    // first tick adds rain and clears the flag, and the second removes the rain and sets it again.
    if (isRain_) {
        addRain();
        isRain_ = false;
    } else {
        removeRain();
        isRain_ = true;
    }
    if (!city_) return;
    // The flag has just flipped: true now means that the rain has ended, so the sun effect
    // returns.
    if (isRain_)
        city_->delayAddSunLine();
    else
        city_->removeSunEffect();
}

void MainLayer::addRain() {
    const float top = getContentSize().height;
    for (int i = 1; i <= 3; ++i) {
        auto drops = plat::ParticleSystem::create("Drop_" + std::to_string(i) + ".plist");
        // An effect that cannot be created is left out and the others still play; only nodes that
        // exist are recorded for removeRain.
        if (!drops) continue;
        drops->setAnchorPoint({0, 1});
        drops->setPosition(100, top - 100);
        rainNodes_.push_back(drops.get());
        addChild(drops, kFurnitureZ);
    }
    if (auto sheet = plat::ParticleSystem::create("rain.plist")) {
        sheet->setAnchorPoint({0, 1});
        sheet->setPosition(0, top);
        rainNodes_.push_back(sheet.get());
        addChild(sheet, kFurnitureZ);
    }
}

void MainLayer::removeRain() {
    for (auto* node : rainNodes_) removeChild(node, true);
    // The removed nodes may be gone by now, so their raw pointers must not be kept. With no rain
    // falling the list is empty and nothing happens.
    rainNodes_.clear();
}

void MainLayer::clearUnUsedTexture() {
    // The heap the program has in use, in KB, unless a test measures.
    const int64_t used = memoryMeter_ ? memoryMeter_() : int64_t(::mallinfo2().uordblks / 1024);
    // Use exactly at the limit releases nothing. Beyond it, only textures that nothing else holds
    // are dropped, so those on screen stay.
    if (used <= kMemoryCheckLimitKB) return;
    ++memoryReleases_;
    plat::TextureCache::shared().removeUnusedTextures();
}

// ---- start-up pop-ups and level-up dialog ----

void MainLayer::doGuide() {
    // The tutorial's main chain, from its first unfinished guide (none for a
    // player who finished it).
    mgr<GuideMgr>().StartGuide();
    // A repeating timer that serves as a one-shot: addRechargeWindow cancels it on the first tick.
    delayPop_ = schedule([this](double) { addRechargeWindow(); }, kStartupDelay);
}

void MainLayer::stopDelayTimer() { delayPop_.cancel(); }

void MainLayer::addRechargeWindow() {
    // Must come first, or the start-up chain would run again after every further kStartupDelay.
    stopDelayTimer();
    startupShown_ = startup_->run();
}

void MainLayer::showLevelUp(int64_t heroObjectID) {
    // Only one hero is remembered: of two level-ups within the delay, the dialog shows the later
    // one.
    eventHeroID_ = heroObjectID;
    levelUpDelay_ = scheduleOnce([this] { showLevelUpDialog(); }, kLevelUpDelay);
}

void MainLayer::showLevelUpDialog() {
    levelUpDelay_.cancel();
    // During the guide, or while a dialog is still open, the level-up is dropped and not queued.
    // The tag set below is how an open dialog is found.
    if (inGuide() || getChildByTag(kLevelUpTag)) return;
    auto dialog = HeroLevelUpInfo::create(eventHeroID_);
    dialog->setTag(kLevelUpTag);
    addChild(dialog, kLevelUpZ);
}

}  // namespace varo
