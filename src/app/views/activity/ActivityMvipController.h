#pragma once
// The M-VIP event's screen: the details with the points, the point rewards
// and the rank rewards, in three tabs over the chest manager's M-VIP data.
// A tab is built with the event id of the moment it is first selected; the
// details tab is built again when M-VIP data arrives, so a screen opened
// before the data shows it once it is in.
#include <memory>
#include <optional>

#include "app/command/rank/RankCmd.h"
#include "app/views/activity/ActivityEventController.h"

namespace varo {

class ActivityMvipController : public ActivityEventController {
public:
    friend plat::NodeMaker;
    static std::shared_ptr<ActivityMvipController> create();
    const std::optional<RankCmd::RankingList>& ranking() const { return ranking_; }

private:
    ActivityMvipController() : ActivityEventController(false) {}
    void requestRankings() override;
    void onRanking(int64_t key) override;
    std::shared_ptr<plat::Node> rankContent() override;
    activity::Entry currentEntry() const override;

    std::optional<RankCmd::RankingList> ranking_;
};

}  // namespace varo
