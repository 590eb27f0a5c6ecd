#pragma once
// The "rank_event_reward" tab: the rewards by rank and a button that opens
// the full ranking. In member mode the layer shows no reward rows.
#include <memory>

#include "app/command/rank/RankCmd.h"
#include "platform/ui/Layout.h"

namespace varo {

class ActivityRankLayer : public plat::ui::Layout {
public:
    static constexpr float kRowHeight = 74;
    static std::shared_ptr<ActivityRankLayer> create(int64_t rankingType, const RankCmd::RankingList& record,
                                                     bool memberMode = false, bool invasion = false);
    // The button's tap.
    void openRanking();
    size_t rewardRows() const { return rewardRows_; }

private:
    friend plat::NodeMaker;
    ActivityRankLayer() = default;
    void init(int64_t rankingType, const RankCmd::RankingList& record, bool memberMode, bool invasion);

    int64_t rankingType_ = 0;
    RankCmd::RankingList record_;
    size_t rewardRows_ = 0;
};

}  // namespace varo
