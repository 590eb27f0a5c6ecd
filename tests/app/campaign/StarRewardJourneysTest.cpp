// A chapter's star reward as a player claims it, over loopback to the demo
// account (the first chapter played through): the bottom bar's campaign
// button, the chapter's zones, the box its 30 stars have opened in the
// zones' bottom bar, its window with the stars it needs, the claim answered, and back to
// the city.
#include <gtest/gtest.h>

#include <functional>
#include <vector>

#include "app/campaign/CampaignRoads.h"
#include "app/support/MainSceneJourney.h"
#include "app/views/campaign/BarrierController.h"
#include "app/views/campaign/PVERewardViews.h"

namespace starreward {

class StarRewardJourneys : public testutil::CampaignRoads<testutil::MainSceneJourney> {
protected:
    void SetUp() override {
        enterMainScene();
        closeTips();
    }
    std::vector<varo::RewardCell*> boxes() const {
        auto* screen = top<varo::BarrierController>();
        return screen && screen->bottom() ? screen->bottom()->boxes() : std::vector<varo::RewardCell*>{};
    }
    // The box the stars have opened.
    std::function<plat::Node*()> claimableBox() const {
        return [this]() -> plat::Node* {
            for (auto* box : boxes())
                if (box->state() == varo::RewardCell::State::Claimable) return box;
            return nullptr;
        };
    }
    // The window has closed on the answer, and the box redrawn claimed.
    bool claimed() const {
        const auto all = boxes();
        return windows().empty() && !all.empty() && all.front()->state() == varo::RewardCell::State::Claimed;
    }
};

TEST_F(StarRewardJourneys, TheFirstChaptersFirstBoxIsClaimed) {
    walk(toTheChapter("Chapter 1"));
    if (HasFatalFailure()) return;
    walk({
        {"the 16 stars' box",
         claimableBox(),
         "BarrierController",
         {"Chapter Rewards", "1m Speed-up", "Stars needed: 16", "Claim"},
         "GetRewardWin",
         {},
         ""},
        {"claim", widget("btn_one"), "BarrierController", {}, "", [this] { return claimed(); }, ""},
        {"back to the chapters", titleBar("btn_return"), "PVEMainController", {"Chapter 1"}, "", {}, ""},
        {"back", titleBar("btn_return"), "", {}, "", {}, ""},
    });
}

}  // namespace starreward
