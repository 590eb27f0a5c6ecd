#pragma once
// The turret repair screen: what a full repair of the turret costs in
// resources (one requirement row each), time and gold, with a button to
// repair over time (after a confirmation) and one to repair at once for
// gold. While a repair runs the first button speeds it up through the
// speed-up items and the time counts down. It shows one of three states at
// each fill: whole, damaged or repairing.
//
// A repair request keeps both buttons off until its answer: an accepted one
// closes the screens down to the city, a refused one (its tip shown by the
// turret manager) gives the buttons back.
//
// args: {type} (20020 or 20021).
#include <cstdint>
#include <memory>
#include <vector>

#include "app/views/turret/TurretRepair.h"
#include "app/views/turret/TurretScreenBase.h"
#include "platform/core/Subscription.h"

namespace varo {

class ResourceCellLayer;

class BatteryTreatController : public TurretScreenBase {
public:
    static constexpr const char* kScreenName = "BatteryTreatController";
    static constexpr int kConfirmZOrder = 3000;
    static constexpr const char* kAnimation = "DiKuai";

    static std::shared_ptr<BatteryTreatController> create(int64_t type);

    // Reads the turret and sets the rows, the cost, the time and the buttons.
    void Refresh();
    void treatBtCallBack();        // repair over time, or speed up a running repair
    void immediatelyBtCallBack();  // repair at once for gold
    void repairBattery(int64_t mode);

    const turret::RepairCost& cost() const { return cost_; }
    const std::vector<std::shared_ptr<ResourceCellLayer>>& rows() const { return rows_; }
    bool requestOut() const { return requestOut_; }
    bool timerRunning() const { return timer_.active(); }

protected:
    void onCleanup() override;

private:
    friend plat::NodeMaker;
    explicit BatteryTreatController(int64_t type) : TurretScreenBase(type) {}
    void init();
    void initWidget();
    void registerWidget();
    void listen();
    void refreshRepairBtn(int64_t timeGold);
    void startTimer();
    void stopTimer();
    void update();

    turret::RepairCost cost_;
    std::vector<std::shared_ptr<ResourceCellLayer>> rows_;
    bool requestOut_ = false;
    plat::Subscription timer_;
    plat::Subscriptions listeners_;
};

}  // namespace varo
