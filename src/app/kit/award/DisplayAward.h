#pragma once
// The reward fly-up: the icons of gained rewards spring up in an arch above
// the screen centre, hold, and fly off to where the goods are counted
// (diamonds to the top right corner, the rest to the bottom), then the whole
// removes itself, 1.35 s in all. Up to four rewards are shown; taps pass
// through. On the running scene at z order 2048.
#include <memory>
#include <vector>

#include "platform/core/Record.h"
#include "platform/ui/Layout.h"

namespace varo {

class AwardCell;

class DisplayAward : public plat::ui::Layout {
public:
    static constexpr int kZOrder = 2048;
    static constexpr size_t kMostCells = 4;
    static constexpr double kRise = 0.3, kHold = 0.8, kFly = 0.25;
    static constexpr const char* kSound = "getreward.aac";

    struct Reward {
        int64_t objectid = 0;
        int64_t count = 0;
    };

    // Shows the rewards (a list of {objectid, count}) on the running scene.
    static std::shared_ptr<DisplayAward> show(const plat::Record& rewards);
    static std::shared_ptr<DisplayAward> show(std::vector<Reward> rewards);

    // Where cell i (from 1) of n rises to, and where a cell flies off to.
    static plat::Vec2 risePosition(size_t i, size_t n);
    static plat::Vec2 flightTarget(int64_t objectid);
    const std::vector<AwardCell*>& cells() const { return cells_; }

private:
    friend plat::NodeMaker;
    DisplayAward() = default;
    void init(std::vector<Reward> rewards);

    std::vector<AwardCell*> cells_;
};

}  // namespace varo
