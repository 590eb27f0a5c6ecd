/*
 * Keeps the list of screens and the scene tree in step. viewControllers_ owns the screens, and
 * each screen's parent_ points weakly to the one beneath it, which a pop uses to bring that screen
 * back. Push and both pops call refreshView once the list is up to date; it attaches or detaches
 * the whole stack, and detaching leads to onExit, where the main city is shown again. The main
 * screen and the former parent are held weakly.
 */
#include "app/controllers/UINavigationController.h"

#include "app/constant/ViewEventEnum.h"
#include "app/controllers/TopLayer.h"
#include "app/models/gViewEvent.h"
#include "app/widgets/PopupPlacement.h"
#include "platform/core/Assert.h"
#include "platform/core/FrameLoop.h"

namespace varo {

namespace {
std::weak_ptr<UINavigationController>& theStack() {
    static std::weak_ptr<UINavigationController> stack;
    return stack;
}
}  // namespace

// Null once the stack has died, as only a weak reference is kept: whoever sets the stack must also
// own it.
std::shared_ptr<UINavigationController> gNavigationController() { return theStack().lock(); }
void setGNavigationController(const std::shared_ptr<UINavigationController>& stack) { theStack() = stack; }

std::shared_ptr<UINavigationController> UINavigationController::create() {
    return plat::makeNode<UINavigationController>();
}

UINavigationController::UINavigationController() {
    setName("UINavigationController");
    // The base registered a back listener: the stack itself does not react.
    stopHearingBackKey();
}

void UINavigationController::init() {
    viewControllers_.clear();
    functionCommon::clearLayers();
    navigationBar_ = TopLayer::create();
    navigationBar_->setNavigationController(this);
    addChild(navigationBar_, kBarZOrder);
    refreshView();
    // Nothing of the main screen beneath reacts while a screen is open.
    setTouchEnabled(true);
    setSwallowTouches(true);
}

void UINavigationController::showTitleOf(const UIViewController* screen) {
    if (navigationBar_ && screen) navigationBar_->setTitle(screen->title());
}

void UINavigationController::pushViewController(const std::shared_ptr<UIViewController>& viewController,
                                                bool /*animated*/, bool isRoot, std::optional<std::string> keys) {
    plat::check(viewController != nullptr, "viewController must not be nil");
    // If the stack already holds screens, this takes it off its parent and refreshView below puts
    // it back. In the running scene onExit therefore sends its event and shows the city before
    // hideMainCity hides it again.
    if (isRoot) popToRootViewControllerAnimated();

    auto previous = topViewController_;
    viewController->parent_ = previous;
    viewController->navigationController_ = this;
    topViewController_ = viewController;
    viewControllers_.push_back(viewController);
    functionCommon::setOpendLayer(std::move(keys));

    viewController->setPosition(0, 0);
    if (previous) previous->removeFromParent(false);
    // A screen its opener keeps and pushes again was cleaned up at its pop,
    // its back listener with it: it hears the back key again.
    if (!viewController->hearsBackKey()) viewController->hearBackKey();

    viewController->loadView();
    viewController->bindWidget();
    viewController->translateWidget();
    showTitleOf(viewController.get());
    viewController->viewDidLoad();
    viewController->viewDidAppear(false);

    addChild(viewController, kPushedZOrder);
    // The bar stays the topmost child.
    if (navigationBar_) {
        navigationBar_->removeFromParent(false);
        addChild(navigationBar_, kBarZOrder);
    }
    refreshView();
    if (auto* main = host()) {
        main->checkWorldHide();
        main->hideMainCity();
    }
}

void UINavigationController::popViewControllerAnimated(bool /*animated*/) {
    if (viewControllers_.empty()) return;
    auto popped = viewControllers_.back();
    auto below = popped->parent_.lock();
    if (below) addChild(below, kUncoveredZOrder);
    topViewController_ = below;

    popped->viewDidDisappear(false);
    // The count still includes the popped screen: closing the third of three passes 3 to
    // layerClosed.
    const size_t countBefore = viewControllers_.size();
    viewControllers_.pop_back();
    if (popped->getParent() == this)
        popped->removeFromParent(true);
    else
        popped->cleanupTree();
    if (topViewController_) showTitleOf(topViewController_.get());
    functionCommon::layerClosed(countBefore);
    releaseLater(std::move(popped));
    refreshView();
}

void UINavigationController::popToRootViewControllerAnimated(bool /*animated*/) {
    if (topViewController_) {
        // Detached without cleanup because the loop below cleans up each screen itself, the top
        // one included; otherwise cleanup would run twice for that one.
        topViewController_->removeFromParent(false);
        topViewController_.reset();
    }
    if (!viewControllers_.empty()) {
        // The list is emptied before the hooks run, so a viewDidDisappear that asks for a pop
        // finds an empty stack instead of the screens being closed.
        auto screens = std::move(viewControllers_);
        viewControllers_.clear();
        for (auto it = screens.rbegin(); it != screens.rend(); ++it) {
            (*it)->viewDidDisappear(false);
            (*it)->cleanupTree();
            releaseLater(*it);
        }
        functionCommon::clearLayers();
    }
    refreshView();
}

// oldParent_ is learned only when an empty stack is detached here. A stack that has never had a
// parent therefore stays unattached after a push.
void UINavigationController::refreshView() {
    if (viewControllers_.empty()) {
        if (plat::Node* parent = getParent()) {
            oldParent_ = parent->weak_from_this();
            // The parent may hold the last reference, and removing the stack would then destroy it
            // inside its own method.
            auto keep = shared_from_this();
            removeFromParent(false);
        }
        return;
    }
    if (getParent()) return;
    if (auto parent = oldParent_.lock()) parent->addChild(shared_from_this(), kZOrderInMainLayer);
}

void UINavigationController::releaseLater(std::shared_ptr<UIViewController> screen) {
    plat::sharedScheduler().performWithDelay([screen = std::move(screen)] {}, 0).detach();
}

void UINavigationController::onExit() {
    UIViewController::onExit();
    gViewEvent().dispatchEvent(ViewEvents::NavigationPopToRoot{});
    // The stack can also leave the scene with screens still on it, and the city is then not shown.
    // Both pops shorten the list before detaching, so it is already empty here after the last
    // screen closes.
    if (auto* main = host(); main && viewControllers_.empty()) main->showMainCity();
}

void UINavigationController::onCleanup() {
    UIViewController::onCleanup();
    auto screens = std::move(viewControllers_);
    viewControllers_.clear();
    topViewController_.reset();
    // With three screens the two covered ones are cleaned up by hand, being outside the tree.
    // viewDidDisappear is not called here.
    for (auto& screen : screens)
        if (screen->getParent() != this) screen->cleanupTree();  // the top one goes with the tree
    functionCommon::clearLayers();
}

void UINavigationController::gotoWorldMapPos(std::optional<MapPoint> tile, bool skipCloud) {
    if (auto* main = host()) main->gotoWorldMapPos(tile, skipCloud);
}

void UINavigationController::gotoArmyPos(int64_t queueID) {
    if (auto* main = host()) main->gotoArmyPos(queueID);
}

void UINavigationController::addMainCityEvent() {
    if (auto* main = host()) main->addMainCityEvent();
}

void UINavigationController::removeMainCityEvent() {
    if (auto* main = host()) main->removeMainCityEvent();
}

bool UINavigationController::isWorldViewType() const {
    auto* main = host();
    return main && main->isWorldViewType();
}

}  // namespace varo
