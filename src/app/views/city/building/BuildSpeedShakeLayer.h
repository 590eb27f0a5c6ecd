#pragma once
// The construction bubble over a building that is built, upgraded or
// demolished: the remaining time of the building's queue, refreshed every
// second, and the action a tap takes — a free finish when the time left is
// within the free speed-up time, else the alliance's help while the player
// may still ask for it, else the speed-up items. It goes by itself (calling
// its release function) once the queue is gone or its time is up.
#include <memory>
#include <string>

#include "app/views/city/building/HeadShakeLayer.h"

namespace plat {
class Label;
class Sprite;
}  // namespace plat

namespace varo {

struct TimeInfo;

class BuildSpeedShakeLayer : public HeadShakeLayer {
    friend plat::NodeMaker;

public:
    using Ptr = std::shared_ptr<BuildSpeedShakeLayer>;
    enum class Action { Free, Help, SpeedUp };
    static constexpr const char* kFreeIcon = "#icon_pop_click_free.png";
    static constexpr const char* kHelpIcon = "#icon_pop_alliance_help.png";
    static constexpr const char* kSpeedUpIcon = "#icon_pop_click_speedup.png";

    static Ptr create(const HeadShakeRecord& record);
    // Stops the timer, tells the owner, goes.
    void removeShakeLayer() override;

    // What a tap does for the record.
    static Action actionFor(const TimeInfo& record);
    static const char* iconOf(Action action);
    const std::string& shownIcon() const { return shownIcon_; }
    std::string timeText() const;
    bool timerRunning() const { return timer_.active(); }
    // Gone already (its record ran out while it was made).
    bool removed() const { return removed_; }

    // The tap: takes the record and the action anew. A free finish or a
    // help claim holds further claims for a second.
    void onTap();
    static constexpr double kClaimHoldSeconds = 1.0;
    bool claimPending() const { return claimPending_; }

protected:
    BuildSpeedShakeLayer() = default;
    void createView() override;

private:
    void refresh();
    void stopTimer();
    void holdClaims();

    plat::Sprite* actionIcon_ = nullptr;
    std::string shownIcon_;
    plat::Label* timeLabel_ = nullptr;
    plat::Subscription timer_;
    bool removed_ = false;
    bool claimPending_ = false;
};

}  // namespace varo
