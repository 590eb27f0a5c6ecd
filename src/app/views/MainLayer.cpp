/*
 * Assembles the main scene's root from the screen stack, the own city and the queue panel, each a
 * child with its own z-order. Afterwards it passes requests on: screens go to the stack, city
 * calls to the city layer. The world map moves only write a log line.
 */
#include "app/views/MainLayer.h"

#include "app/controllers/UINavigationController.h"
#include "app/views/city/MainCityLayer.h"
#include "app/views/queue/AllTimeQueueView.h"
#include "platform/core/Log.h"
#include "platform/engine/Director.h"

namespace varo {

std::shared_ptr<MainLayer> MainLayer::create() {
    std::shared_ptr<MainLayer> layer(new MainLayer());
    // init runs once the shared pointer owns the layer, because shared_from_this would throw
    // inside the constructor.
    layer->init();
    return layer;
}

MainLayer::MainLayer() {
    setName("MainLayer");
    setContentSize(plat::Director::shared().getWinSize());
}

void MainLayer::init() {
    stack_ = UINavigationController::create();
    setGNavigationController(stack_);
    stack_->setMainLayer(std::static_pointer_cast<MainLayer>(shared_from_this()));
    addChild(stack_, UINavigationController::kZOrderInMainLayer);
    auto city = MainCityLayer::create(this);
    // A plain pointer that owns nothing; the layer keeps the city as its child.
    city_ = city.get();
    addChild(city, 0);
    auto queues = AllTimeQueueView::create();
    queues->setPosition(0, getContentSize().height - AllTimeQueueView::kTopOffset);
    allQueues_ = queues.get();
    addChild(queues, AllTimeQueueView::kZOrderInMainLayer);
    // The empty stack takes itself out and remembers this layer.
    stack_->refreshView();
}

bool MainLayer::isViewRepeat(const UIViewController& screen) const {
    // No stack or no top screen counts as no repeat.
    auto* top = stack_ ? stack_->topViewController() : nullptr;
    return top && top->isSameClass(screen);
}

bool MainLayer::initNavigationController(const std::shared_ptr<UIViewController>& screen) {
    if (!stack_) {
        plat::logError("MainLayer: no screen stack to open a screen on");
        return false;
    }
    // The comparison is by class, so a screen of the top one's class is refused even when its
    // content differs.
    if (screen && isViewRepeat(*screen)) return false;
    stack_->popToRootViewControllerAnimated();
    stack_->pushViewController(screen, true);
    return true;
}

void MainLayer::popToRootScene() {
    if (stack_) stack_->popToRootViewControllerAnimated();
}

void MainLayer::showMainCity() {
    // With worldView_ set, neither the cityShown_ record nor the city itself changes.
    if (worldView_) return;
    cityShown_ = true;
    if (city_) city_->resume();
}

void MainLayer::addMainCityEvent() {
    if (!city_) return;
    // City and building events are added as a pair, and removeMainCityEvent removes the same pair.
    city_->addCityEvent();
    city_->addBuildEvent();
}

void MainLayer::removeMainCityEvent() {
    if (!city_) return;
    city_->removeCityEvent();
    city_->removeBuildEvent();
}

void MainLayer::gotoWorldMapPos(std::optional<MapPoint> tile, bool skipCloud) {
    if (tile)
        plat::logInfof("MainLayer: to the world map at {},{}{} (no world map yet)", tile->x, tile->y,
                       skipCloud ? " without clouds" : "");
    else
        plat::logInfo("MainLayer: to the world map at the own city (no world map yet)");
}

void MainLayer::gotoArmyPos(int64_t queueID) {
    plat::logInfof("MainLayer: to the army of queue {} (no world map yet)", queueID);
}

}  // namespace varo
