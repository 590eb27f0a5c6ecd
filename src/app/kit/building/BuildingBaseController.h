#pragma once
// The base of every building's home screen: the head panel with the
// building's level, its picture, and either the upgrade and deconstruct
// buttons or the countdown of its running work with cancel and speed-up;
// the information button is always there. A subclass fills the area under
// the head with the building's own content.
//
// The head looks only at the city's running building timers, never at the
// building's block state; it switches between its idle and running panels
// on a head refresh (loading, every return to the stage, every city module
// event). A queue event only re-reads the list of timers.
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "app/controllers/SimpleControllerBase.h"
#include "app/models/city/CityMgr.h"
#include "app/models/queue/QueueLogic.h"
#include "app/widgets/WidgetStore.h"
#include "platform/core/Subscription.h"

namespace varo {

class TimeLoadingBarBase;
class UIButton;
class UIPushButton;

class BuildingBaseController : public SimpleControllerBase {
public:
    static constexpr const char* kHeadLayout = "junying_dingbu.json";
    static constexpr float kTopHeight = 105;
    static constexpr float kHeadHeight = 226;
    static constexpr float kBarWidth = 358, kBarHeight = 40;
    // Below this design height some tall heads drop their divider line.
    static constexpr float kShortScreen = 960;

    enum class SpeedMode { None, SpeedUp, Free, Help };

    void translateWidget() override;
    void viewDidLoad() override;
    void viewDidAppear(bool animated) override { SimpleControllerBase::viewDidAppear(animated); }
    void viewDidDisappear(bool) override {}

    // The head refresh; with the event of the city manager that caused it.
    virtual void refreshView(const CityMgr::BuildingChanged* event = nullptr);
    void setUpgradeStatus(bool isNormal);
    void setbtnDeconstructBright();
    void setUpgradeTime();
    // This building's entry in the latest list of running building timers
    // (its timer id recorded), else nothing.
    std::optional<QueueRecord> isBuildBuilding();
    void updateBuildQueue(int64_t queueType);
    void checkTimeQueue();

    void btnDeconstructCallback();
    void btnUpgradeCallback();
    void btnCancelCallback();
    void btnSpeedUpCallback();
    // The level table of the building type.
    virtual void btnMoreInfoCallBack();
    // Cancels the running timer of this very building, when it still runs.
    void sureCancle();
    // One icon per label, beside it: hourly, capacity, overall, upkeep.
    void setResBuildIcon(const std::vector<plat::Node*>& labels);
    void updateState(const TimeInfo& timeInfo);

    // --- what the head shows ---
    const WidgetStore& head() const { return head_; }
    plat::Node* headPanel() const { return headPanel_; }
    SpeedMode state() const { return state_; }
    bool isFreeSpeedUp() const { return isFreeSpeedUp_; }
    bool isHelp() const { return isHelp_; }
    int64_t buildTimeID() const { return buildTimeID_; }
    TimeLoadingBarBase* timeBar() const { return lb_time_.get(); }
    const QueueRecords& buildingQueue() const { return buildingQueue_; }
    UIPushButton* button(const std::string& name) const;
    // The icons setResBuildIcon placed, in label order.
    const std::vector<plat::Node*>& resourceIcons() const { return icons_; }

protected:
    BuildingBaseController() = default;
    // The screen's name, the head and the two listeners: the init that
    // plat::makeNode calls, or the first step of a subclass's own.
    void init(const std::string& name);
    void onEnter() override;
    void onCleanup() override;
    // The visible design height of the screen.
    float screenHeight() const;
    // The building as the current city holds it; nothing when it is gone.
    std::optional<int64_t> buildingLevel() const;

    template <class S>
    std::shared_ptr<S> self() {
        return std::static_pointer_cast<S>(shared_from_this());
    }

private:
    void initWidget();
    void addTimeBar(const QueueRecord& queue);
    void tickTimeBar();
    void redrawSpeedButton(SpeedMode mode);

    WidgetStore head_{"BuildingBaseController"};
    plat::Node* headPanel_ = nullptr;
    QueueRecords buildingQueue_;
    int64_t buildTimeID_ = 0;
    std::shared_ptr<TimeLoadingBarBase> lb_time_;
    SpeedMode state_ = SpeedMode::None;
    bool isFreeSpeedUp_ = false;
    bool isHelp_ = false;
    bool deconstructLocked_ = false;  // a subclass keeps demolishing off
    std::vector<plat::Node*> icons_;
    plat::Subscription cityListener_, queueListener_, barTick_;
};

const char* speedModeName(BuildingBaseController::SpeedMode mode);

}  // namespace varo
