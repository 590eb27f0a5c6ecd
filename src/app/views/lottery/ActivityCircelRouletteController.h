#pragma once
// The lucky-draw turntable: ten prizes on a wheel, one or ten draws paid
// with lucky coins (diamonds when the coins do not pay them), the refresh
// of the prizes and its countdown, the draws left to the next double
// reward. A draw sets the program-wide turning flag; the wheel turns to the
// server's first prize and the result window follows. A refused answer
// gives the buttons back and clears the flag. The result window marks the
// prize of the draw whose number is a multiple of ten; the record window
// lists the player's draws and everyone's.
#include <cstdint>
#include <memory>
#include <vector>

#include "app/controllers/SimpleControllerBase.h"
#include "app/models/activity/TurnTableMgr.h"
#include "app/views/lottery/RedPackWindows.h"
#include "app/widgets/WidgetStore.h"
#include "platform/core/Subscription.h"

namespace varo {

class ActivityCircelRouletteController : public SimpleControllerBase {
public:
    static std::shared_ptr<ActivityCircelRouletteController> create();
    WidgetStore& widgets() { return widgets_; }
    bool canTouch() const { return canTouch_; }
    int64_t nowIndex() const { return nowIndex_; }
    bool turning() const { return turning_; }
    int64_t lastSteps() const { return lastSteps_; }
    size_t redrawnCells() const { return redrawn_; }
    void tapDraw(int64_t draws);
    void tapRefresh();
    void tapRecord();

protected:
    void onCleanup() override;

private:
    friend plat::NodeMaker;
    ActivityCircelRouletteController() : SimpleControllerBase("ActivityCircelRouletteController") {}
    void init();
    void fill(bool drawReply);
    void spin();
    void turnEnded();
    void openResult();

    std::vector<plat::Node*> cells_;  // the panels, from 1
    std::optional<std::vector<TurnTableMgr::Pair>> oldRewardList_;
    plat::Node* wheel_ = nullptr;
    bool canTouch_ = false;
    bool turning_ = false;
    int64_t nowIndex_ = 1;
    int64_t target_ = 0;
    int64_t lastSteps_ = 0;
    size_t redrawn_ = 0;
    std::vector<TurnTableMgr::Prize> pending_;
    plat::Subscription tick_, turnEnd_;
    bool sheet_ = false;
};

// The prizes of one draw request.
class ActivityCircleRouletteRewardLayer : public RedPackWindow {
public:
    static std::shared_ptr<ActivityCircleRouletteRewardLayer> create(std::vector<TurnTableMgr::Prize> rewards,
                                                                     int64_t times);
    int64_t marked() const { return marked_; }

private:
    friend plat::NodeMaker;
    void init(std::vector<TurnTableMgr::Prize> rewards, int64_t times);
    ActivityCircleRouletteRewardLayer() = default;
    int64_t marked_ = 0;
};

// The player's draws, and everyone's.
class ActivityCircleRouletteRecord : public RedPackWindow {
public:
    static std::shared_ptr<ActivityCircleRouletteRecord> create();
    // The lines as shown, of the list shown.
    const std::vector<std::string>& lines() const { return lines_; }
    void tapSwitch();
    static std::string lineOf(size_t n, const TurnTableMgr::DrawRecord& record);

private:
    friend plat::NodeMaker;
    void init();
    ActivityCircleRouletteRecord() = default;
    void showList(bool all);
    // Appends the next page of the waiting lines and brings it into view.
    void appendPage();
    bool all_ = false;
    std::vector<std::string> lines_;
    std::vector<plat::Node::Ptr> rows_;  // one per line, built at once; added a page at a time
    size_t added_ = 0;
    plat::Subscription records_;
};

}  // namespace varo
