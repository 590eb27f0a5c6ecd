#pragma once
// The base of every full-screen screen: a node of the design width by the
// screen height whose life-cycle hooks the screen stack calls in a fixed
// order (UINavigationController.h), and which pops the stack on the back key
// for as long as it lives. A derived screen that redefines a hook calls the
// base version in it.
#include <memory>
#include <string>

#include "platform/core/Subscription.h"
#include "platform/ui/Layout.h"

namespace varo {

class UINavigationController;

class UIViewController : public plat::ui::Layout {
public:
    UIViewController();

    // Shown in the title bar while the screen is on top; read at the push
    // and whenever the screen is uncovered by a pop.
    const std::string& title() const { return title_; }
    void setTitle(std::string title) { title_ = std::move(title); }
    // The screen that was on top when this one was pushed; null for the
    // bottom screen.
    UIViewController* parentViewController() const { return parent_.lock().get(); }
    // The stack holding the screen (null before its push).
    UINavigationController* navigationController() const { return navigationController_; }
    // The registered name it was opened under, when it was.
    const std::string& screenName() const { return screenName_; }
    void setScreenName(std::string name) { screenName_ = std::move(name); }
    // Of one class: what the openers compare to refuse a screen twice.
    bool isSameClass(const UIViewController& other) const;

    // The hooks, in the order a push calls them.
    virtual void loadView() {}
    virtual void bindWidget() {}
    virtual void translateWidget() {}
    virtual void viewDidLoad() {}
    virtual void viewDidAppear(bool /*animated*/) {}
    virtual void viewDidDisappear(bool /*animated*/) {}

    bool hearsBackKey() const { return handle_back_.active(); }

protected:
    // Removes the back listener.
    void onCleanup() override;
    // The stack does not react to the back key itself.
    void stopHearingBackKey() { handle_back_.cancel(); }

private:
    friend class UINavigationController;
    void hearBackKey();

    std::string title_;
    std::string screenName_;
    std::weak_ptr<UIViewController> parent_;
    UINavigationController* navigationController_ = nullptr;
    plat::Subscription handle_back_;
};

}  // namespace varo
