#pragma once
// The screen stack: full-screen screens pushed and popped under one title
// bar (TopLayer). Only the top screen is in the scene tree; a covered screen
// is detached without cleanup and keeps its state. The stack is attached to
// the main layer (at z order 6) exactly while it holds a screen, and then
// takes every touch on the screen. Every change is immediate: `animated`
// changes nothing.
//
// Hook order of a push: loadView, bindWidget, translateWidget, the title
// shown, viewDidLoad, viewDidAppear(false), then onEnter. A pop: the screen
// below gets onEnter (no viewDidAppear), then the popped one
// viewDidDisappear, onExit, onCleanup. Pop to root: onExit of the top
// screen, then viewDidDisappear and onCleanup of each from the top down.
// The stack sends `event_navigation_controller_pop_to_root` whenever it
// leaves the running scene.
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "app/command/MapPoint.h"
#include "app/controllers/UIViewController.h"

namespace varo {

class MainLayer;
class TopLayer;

// What the stack asks of the main screen it stands on (the main layer,
// which sets itself with setMainLayer).
class StackHost {
public:
    virtual ~StackHost() = default;
    // A push covers the city; the emptied stack shows it again.
    virtual void checkWorldHide() = 0;
    virtual void hideMainCity() = 0;
    virtual void showMainCity() = 0;
    virtual void gotoWorldMapPos(std::optional<MapPoint> tile, bool skipCloud) = 0;
    virtual void gotoArmyPos(int64_t queueID) = 0;
    virtual void addMainCityEvent() = 0;
    virtual void removeMainCityEvent() = 0;
    virtual bool isWorldViewType() const = 0;
};

class UINavigationController : public UIViewController {
public:
    static constexpr int kZOrderInMainLayer = 6;
    static constexpr int kBarZOrder = 99;
    static constexpr int kPushedZOrder = 2;
    static constexpr int kUncoveredZOrder = 0;

    static std::shared_ptr<UINavigationController> create();

    // A missing screen fails the assertion "viewController must not be nil".
    // With isRoot the stack is emptied first; keys goes into the record of
    // open screens ("keys" and the count before it when absent).
    void pushViewController(const std::shared_ptr<UIViewController>& viewController, bool animated = false,
                            bool isRoot = false, std::optional<std::string> keys = std::nullopt);
    // Nothing on an empty stack.
    void popViewControllerAnimated(bool animated = false);
    void popToRootViewControllerAnimated(bool animated = false);
    // Attaches the stack to its old parent when it holds a screen and has no
    // parent; detaches it when it holds none.
    void refreshView();

    // Forwarded to the main layer; nothing (false) without one.
    void gotoWorldMapPos(std::optional<MapPoint> tile, bool skipCloud = false);
    void gotoArmyPos(int64_t queueID);
    void addMainCityEvent();
    void removeMainCityEvent();
    bool isWorldViewType() const;

    // Bottom first.
    const std::vector<std::shared_ptr<UIViewController>>& viewControllers() const { return viewControllers_; }
    UIViewController* topViewController() const { return topViewController_.get(); }
    TopLayer* navigationBar() const { return navigationBar_.get(); }
    MainLayer* mainLayer() const { return mainLayer_.lock().get(); }
    // The main layer is a StackHost: the stack calls it only through that.
    template <class Layer>
    void setMainLayer(const std::shared_ptr<Layer>& layer) {
        mainLayer_ = layer;
        host_ = layer;
    }
    plat::Node* oldParent() const { return oldParent_.lock().get(); }

protected:
    void onExit() override;
    void onCleanup() override;

private:
    friend plat::NodeMaker;
    UINavigationController();
    void init();
    void showTitleOf(const UIViewController* screen);
    StackHost* host() const { return host_.lock().get(); }
    // Lets a popped screen go once the current frame's callbacks are done,
    // so that the tap that popped it does not outlive it.
    static void releaseLater(std::shared_ptr<UIViewController> screen);

    std::vector<std::shared_ptr<UIViewController>> viewControllers_;
    std::shared_ptr<UIViewController> topViewController_;
    std::shared_ptr<TopLayer> navigationBar_;
    std::weak_ptr<MainLayer> mainLayer_;
    std::weak_ptr<StackHost> host_;
    std::weak_ptr<plat::Node> oldParent_;
};

// The one stack, made by the main layer; null before the main scene exists
// and after it has gone.
std::shared_ptr<UINavigationController> gNavigationController();
void setGNavigationController(const std::shared_ptr<UINavigationController>& stack);

}  // namespace varo
