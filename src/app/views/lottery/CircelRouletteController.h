#pragma once
// The circle draw on the wheel the slot machine selected: its ten rewards
// on a circle under a pointer. A paid draw wins a reward the server picks;
// the circle turns until it stands under the pointer and the prize is
// shown. Take-all wins the rest (asked first when it costs more than the
// draws would); give up resets the wheel. While a draw or take-all runs
// the program-wide turning flag is set (the item centre then shows no
// gains toast); a refused answer clears it and gives the buttons back.
#include <cstdint>
#include <memory>
#include <vector>

#include "app/controllers/SimpleControllerBase.h"
#include "app/kit/award/DisplayAward.h"
#include "app/models/activity/RouletteMgr.h"
#include "app/widgets/WidgetStore.h"
#include "platform/core/Subscription.h"

namespace varo {

class CircelRouletteController : public SimpleControllerBase {
public:
    // A prize wheel turns (this screen's draws and take-all, the turntable's).
    static bool isCircleRuning;

    static std::shared_ptr<CircelRouletteController> create();
    WidgetStore& widgets() { return widgets_; }
    int64_t pointer() const { return nowIndex_; }
    bool turning() const { return turning_; }
    // The places that show an icon, from 1.
    std::vector<int64_t> shownPlaces() const;
    // The icon on place `place` (from 1), or nothing.
    plat::Node* placeIcon(int64_t place) const {
        return place >= 1 && size_t(place) < places_.size() ? places_[size_t(place)].icon : nullptr;
    }
    int64_t lastTurnPlaces() const { return lastTurn_; }
    void startCircling();
    void getAllRewardCallBack();
    void giveupCallBack();

protected:
    void onCleanup() override;

private:
    friend plat::NodeMaker;
    CircelRouletteController() : SimpleControllerBase("CircelRouletteController") {}
    void init();
    void refershData();
    void refreshView(bool reachAll);
    void startCircelBack(int64_t posIndex);
    void turnEnded();
    void sendTakeAll();
    void popRewards();

    struct Place {
        plat::Node* icon = nullptr;
        bool isEnable = false;
    };
    std::vector<Place> places_;  // by place, from 1
    plat::Node* circle_ = nullptr;
    int64_t nowIndex_ = 1;
    int64_t goalIndex_ = 0;
    int64_t lastTurn_ = 0;
    bool turning_ = false;
    bool held_ = false;
    RouletteMgr::Wheel circleData_;
    std::vector<DisplayAward::Reward> oldData_, popRewardsData_;
    plat::Subscription turnEnd_;
};

}  // namespace varo
