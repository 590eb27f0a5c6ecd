#pragma once
// The scouting confirmation: the target's position, the silver it costs at
// that distance and a picture of the kind of target. Confirm sends the
// scouting that fits the target; for a throne, guardian, fortress or
// turret it waits for that target's army list and opens it.
#include <cstdint>
#include <memory>
#include <optional>
#include <string>

#include "app/command/MapPoint.h"
#include "app/kit/window/WindowBase.h"
#include "app/widgets/WidgetStore.h"
#include "platform/core/Record.h"
#include "platform/core/Subscription.h"

namespace varo {

class DetectCostWindow : public WindowBase {
public:
    static constexpr const char* kName = "DetectCostWindow";
    static constexpr const char* kLayout = "zhen_cha.json";
    static constexpr int kZOrder = 100;

    struct Param {
        MapPoint point;
        std::optional<int64_t> throneID, blockID, fortressID, turretID, allianceID;
        bool isReturn = false;
    };
    enum class Target { Tile, Throne, Guardian, Fortress, Turret };
    // {point {kingdom, x, y}, throneID, blockID, isReturn, fortressID, turretID, allianceID}
    static Param fromRecord(const plat::Record& args);
    // A throne id wins over a guardian, a fortress over a turret; a tile
    // when none is given.
    static Target targetOf(const Param& param);

    static std::shared_ptr<DetectCostWindow> create(const Param& param);

    double cost() const { return cost_; }
    Target target() const { return target_; }
    // Sent and waiting for its army list.
    bool waiting() const { return waiting_; }
    const WidgetStore& widgets() const { return widgets_; }
    void btnOk();

private:
    friend plat::NodeMaker;
    DetectCostWindow() = default;
    void init(const Param& param);
    void showPicture();
    void listen();
    // A result of this window's own target.
    void onResult(bool hasTroops);
    void onLost();
    void onCleanup() override;

    WidgetStore widgets_{kName};
    Param param_;
    Target target_ = Target::Tile;
    double cost_ = 0;
    bool waiting_ = false;
    plat::Subscriptions events_;
};

}  // namespace varo
