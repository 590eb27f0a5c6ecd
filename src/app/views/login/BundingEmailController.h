#pragma once
// The bind e-mail reward screen: what binding the account gives, and one
// button that follows the binding status of the web service (SharedMgr):
// bind (logs the platform account out so that the player binds it in the
// platform's account view and logs in again), claim the reward, or done.
// The list is built once, when the first data reply arrives; until then only
// the title bar shows.
#include <memory>

#include "app/controllers/SimpleControllerBase.h"
#include "app/widgets/UIPushButton.h"
#include "platform/core/Subscription.h"

namespace varo {

class UIListView;

class BundingEmailController : public SimpleControllerBase {
public:
    static constexpr const char* kName = "BundingEmailController";
    // The button's tag: what a tap does.
    static constexpr int kTagBind = 1, kTagClaim = 2, kTagDone = 3;
    static constexpr float kTextWidth = 500;

    static std::shared_ptr<BundingEmailController> create();

    // The list's button (null before the data arrived).
    UIPushButton* button() const { return button_; }
    void btnClick();

protected:
    void onCleanup() override;

private:
    friend plat::NodeMaker;
    BundingEmailController();
    void init();
    void initLayer();
    void initReardList();
    void refreshButtonState();
    // A label centred in a row as wide as the screen, 20 points higher.
    plat::Node::Ptr putToLayer(const plat::Node::Ptr& label) const;

    UIListView* list_ = nullptr;
    UIPushButton* button_ = nullptr;
    plat::Subscription dataHandle_;
    plat::Subscription refreshHandle_;
};

}  // namespace varo
