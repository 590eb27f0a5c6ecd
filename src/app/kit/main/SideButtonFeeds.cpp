/*
 * Answers the side buttons' questions from the managers through one replaceable instance. The base
 * class counts alliance help itself, while StandingFeeds overrides the recharge and challenge
 * queries. The instance is built at the first call of sideButtonFeeds() or setSideButtonFeeds().
 */
#include "app/kit/main/SideButtonFeeds.h"

#include "app/ModuleMgr.h"
#include "app/models/alliance/AllianceBaseMgr.h"
#include "app/models/alliance/AllianceExtMgr.h"
#include "app/models/shop/RechargeMgr.h"
#include "app/models/task/TaskMgr.h"

namespace varo {

int64_t SideButtonFeeds::allianceHelpCount() const {
    auto& registry = gModuleMgr();
    if (registry.mgr<AllianceBaseMgr>().GetAllianceID() == 0) return 0;
    return static_cast<int64_t>(registry.mgr<AllianceExtMgr>().AllianceHelpList().size());
}

namespace {

// The purchase part reads the recharge manager, the challenge the task
// manager; the rest answers empty until its model is kept.
class StandingFeeds : public SideButtonFeeds {
public:
    bool isRechargeDataBack() const override { return mgr<RechargeMgr>().isRechargeDataBack(); }
    std::optional<int64_t> activeTopRechargeEvent() const override {
        auto row = mgr<RechargeMgr>().getActiveTopRechargeData();
        // The id lies in the time info, so a row without it answers the same as no row.
        if (!row || !row->timeInfo) return std::nullopt;
        return row->timeInfo->activityID;
    }
    size_t topRechargeCount() const override { return mgr<RechargeMgr>().getTopRechargeData().size(); }
    int64_t activityTimeLeft() const override { return mgr<RechargeMgr>().GetActivityTime(); }
    LimitChallenge limitChallenge() const override {
        const auto& held = mgr<TaskMgr>().isLimitTaskDataBack();
        // A challenge that does not exist gives the default value, whatever the other held fields
        // say.
        if (held.notExist) return {};
        LimitChallenge challenge{held.isDoing, held.isFinish, {}};
        for (const auto& t : held.taskList) challenge.taskStatuses.push_back(t.status);
        return challenge;
    }
};

std::unique_ptr<SideButtonFeeds>& installed() {
    static std::unique_ptr<SideButtonFeeds> feeds = std::make_unique<StandingFeeds>();
    return feeds;
}

}  // namespace

SideButtonFeeds& sideButtonFeeds() { return *installed(); }

// Null puts new standing feeds in place. The former feeds are destroyed, so references to them end
// here.
void setSideButtonFeeds(std::unique_ptr<SideButtonFeeds> feeds) {
    installed() = feeds ? std::move(feeds) : std::make_unique<StandingFeeds>();
}

}  // namespace varo
