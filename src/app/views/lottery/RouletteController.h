#pragma once
// The lucky roulette: prize cells round a ring that a highlight runs
// through, a spin paid with lucky chips and one paid with diamonds. The
// highlight starts at the tap, runs fast until the server's cell is known
// and then slows down through 27 steps that end on it; the reward window
// follows. A refused spin halts the highlight where it is and gives the
// buttons back. A result left uncollected shows its window when the screen
// opens again.
#include <cstdint>
#include <map>
#include <memory>
#include <vector>

#include "app/controllers/SimpleControllerBase.h"
#include "app/kit/window/WindowNewStyleBase.h"
#include "app/models/activity/RouletteMgr.h"
#include "app/widgets/WidgetStore.h"
#include "platform/core/Subscription.h"

namespace varo {

class RouletteController : public SimpleControllerBase {
public:
    static std::shared_ptr<RouletteController> create();
    WidgetStore& widgets() { return widgets_; }
    int64_t highlighted() const { return highlight_; }
    bool spinning() const { return phase_ > 0; }
    int phase() const { return phase_; }
    int64_t stopPosition() const { return stop_; }
    // The cell widgets by their place on the ring.
    size_t cells() const { return cells_.size(); }
    void tapSpin(int64_t kind);

protected:
    void onCleanup() override;

private:
    friend plat::NodeMaker;
    RouletteController() : SimpleControllerBase("RouletteController") {}
    void init();
    void build();
    void onData(int64_t err);
    void fillCells(const RouletteMgr::Roulette& data);
    void refreshCounts();
    void moveHighlight(int64_t position);
    void startSpin();
    void nextPhase();
    void step();
    void endSpin();
    void halt();

    struct CellView {
        plat::Node* node = nullptr;
        plat::Node* mark = nullptr;
        int64_t rewardID = 0;
        int64_t amount = 0;
        int64_t rank = 0;
    };
    std::map<int64_t, CellView> cells_;
    int64_t highlight_ = 0;
    int phase_ = 0;
    int steps_ = 0;
    bool stopKnown_ = false;
    int64_t stop_ = 0;
    bool firstHandled_ = false;
    plat::Subscription stepTimer_;
    plat::Node* layout_ = nullptr;
    bool sheet_ = false;
};

// The prize of a chip spin, over a dark backdrop; a tap closes it.
class RouletteBaseRewardWin : public plat::ui::Layout {
    friend plat::NodeMaker;

public:
    static std::shared_ptr<RouletteBaseRewardWin> create(int64_t rewardID, int64_t amount, int64_t rank);
    void close();

private:
    RouletteBaseRewardWin() = default;
    void init(int64_t rewardID, int64_t amount, int64_t rank);
    bool closed_ = false;
};

// The prize of a diamond spin, behind one of four cards: the picked card
// shows it, the others the prizes not won, and then a tap closes it.
class RouletteExRewardWin : public plat::ui::Layout {
    friend plat::NodeMaker;

public:
    static constexpr double kTurnDelay = 0.3;
    static std::shared_ptr<RouletteExRewardWin> create(const RouletteMgr::Pair& reward,
                                                       std::vector<RouletteMgr::Pair> rewardList, int64_t rank);
    void pickCard(size_t card);  // 1 to 4
    void tapBackdrop();
    bool closed() const { return closed_; }
    // What a card shows: its id and amount, or nothing while turned down.
    struct Face {
        bool turned = false;  // the back shows
        int64_t key = 0;
        int64_t value = 0;
        bool selected = false;
    };
    const std::vector<Face>& faces() const { return faces_; }

private:
    RouletteExRewardWin() = default;
    void init();
    void drawCard(size_t card);
    void turnOthers();

    RouletteMgr::Pair reward_;
    std::vector<RouletteMgr::Pair> list_;
    int64_t rank_ = 0;
    std::vector<Face> faces_;
    std::vector<plat::Node*> cards_;
    bool picked_ = false;
    bool open_ = false;  // a tap anywhere closes it
    bool closed_ = false;
    plat::Subscription turn_;
};

}  // namespace varo
