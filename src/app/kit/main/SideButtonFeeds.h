#pragma once
// What the side buttons read of the purchase, task and shop models, behind
// one seam. The standing feeds read the recharge manager; where a model
// keeps nothing yet (no limit challenge), they answer empty.
#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

namespace varo {

struct LimitChallenge {
    bool isDoing = false;
    bool isFinish = false;
    std::vector<int64_t> taskStatuses;  // 0: still open
};

class SideButtonFeeds {
public:
    virtual ~SideButtonFeeds() = default;
    // The recharge list has arrived.
    virtual bool isRechargeDataBack() const { return false; }
    // The event id of the active top pack, none without one.
    virtual std::optional<int64_t> activeTopRechargeEvent() const { return std::nullopt; }
    virtual size_t topRechargeCount() const { return 0; }
    // Seconds left of the purchase event.
    virtual int64_t activityTimeLeft() const { return 0; }
    virtual LimitChallenge limitChallenge() const { return {}; }
    virtual bool isGrowUpDataActive() const { return false; }
    // The alliance help requests open now (the alliance manager's list).
    virtual int64_t allianceHelpCount() const;
};

SideButtonFeeds& sideButtonFeeds();
void setSideButtonFeeds(std::unique_ptr<SideButtonFeeds> feeds);

}  // namespace varo
