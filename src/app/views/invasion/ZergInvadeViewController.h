#pragma once
// The alliance invasion's screen: its picture and title, the information
// row (the description, or the player's result once the waves are over)
// with the event's and the wave's countdowns, and the join and view-rewards
// buttons, laid out by the event's state.
#include <memory>

#include "app/controllers/SimpleControllerBase.h"
#include "platform/core/Subscription.h"

namespace plat {
class Label;
}
namespace plat::ui {
class ListView;
}

namespace varo {

class UIPushButton;

class ZergInvadeViewController : public SimpleControllerBase {
public:
    static std::shared_ptr<ZergInvadeViewController> create();
    void refreshView();
    void joinButton();
    void rewardsButton();

protected:
    void onCleanup() override;

private:
    friend plat::NodeMaker;
    ZergInvadeViewController() = default;
    void init();
    void tick();
    void buildInfoText();
    bool showsResult_ = false;
    plat::ui::ListView* list_ = nullptr;
    plat::Node* info_ = nullptr;
    plat::Label* text_ = nullptr;
    plat::Node* eventBox_ = nullptr;
    plat::Node* waveBox_ = nullptr;
    plat::Label* eventCaption_ = nullptr;
    plat::Label* eventTime_ = nullptr;
    plat::Label* waveCaption_ = nullptr;
    plat::Label* waveTime_ = nullptr;
    UIPushButton* join_ = nullptr;
    UIPushButton* rewards_ = nullptr;
    bool ticking_ = false;
    plat::Subscription timer_, refresh_;
};

}  // namespace varo
