/*
 * Turns a reward list into cells that run one timed sequence each and then take the whole node
 * down. Both show overloads and the registered overlay end in the vector overload, which makes the
 * node, adds it to the current window and plays the sound. init does the layout and starts the
 * actions, so the node needs no further calls once shown.
 */
#include "app/kit/award/DisplayAward.h"
#include "app/controllers/ScreenRegistry.h"

#include <cmath>

#include "app/constant/objectCate.h"
#include "app/kit/award/AwardCell.h"
#include "app/widgets/PopupPlacement.h"
#include "app/widgets/Sounds.h"
#include "platform/core/WeakCallback.h"
#include "platform/engine/Action.h"
#include "platform/engine/Director.h"

namespace varo {

std::shared_ptr<DisplayAward> DisplayAward::show(const plat::Record& rewards) {
    std::vector<Reward> list;
    // Anything but an array leaves the list empty, and absent fields count as 0.
    if (rewards.is_array())
        for (const auto& r : rewards)
            list.push_back({plat::field<int64_t>(r, "objectid", 0), plat::field<int64_t>(r, "count", 0)});
    return show(std::move(list));
}

std::shared_ptr<DisplayAward> DisplayAward::show(std::vector<Reward> rewards) {
    auto award = plat::makeNode<DisplayAward>(std::move(rewards));
    // Null tells the caller that the node found no window; the sound is then not played.
    if (!functionCommon::addWidgetToCurWindow(award, kZOrder)) return nullptr;
    functionCommon::playSoundDeffectWithName(kSound);
    // Nothing to show: gone at once.
    if (award->cells_.empty()) award->removeFromParent(true);
    return award;
}

// The cells stand 140 apart, evenly about x 320, and the middle is highest. With n = 4 the x
// values are 110, 250, 390 and 530, and the heights above the centre 25, 75, 75 and 25. A single
// cell rises to x 320, 100 above the centre.
plat::Vec2 DisplayAward::risePosition(size_t i, size_t n) {
    const float centre = plat::Director::shared().getWinSize().height / 2;
    const double fi = static_cast<double>(i), fn = static_cast<double>(n);
    return {static_cast<float>(320 + 140 * (fi - fn / 2 - 0.5)),
            static_cast<float>(centre + 100 - 50 * std::fabs((fn + 1) / 2 - fi))};
}

plat::Vec2 DisplayAward::flightTarget(int64_t objectid) {
    const auto win = plat::Director::shared().getWinSize();
    if (objectid == objectCateID::GOLD) return {win.width - 50, win.height - 50};
    return {300, 50};
}

void DisplayAward::init(std::vector<Reward> rewards) {
    setName("DisplayAward");
    const auto win = plat::Director::shared().getWinSize();
    setContentSize(win);
    // Taps pass through.
    setTouchEnabled(false);
    // Cut before n is taken, so the arch is laid out for the cells shown: seven rewards give an
    // arch of four.
    if (rewards.size() > kMostCells) rewards.resize(kMostCells);
    const size_t n = rewards.size();
    for (size_t i = 1; i <= n; ++i) {
        auto cell = AwardCell::create(rewards[i - 1].objectid, rewards[i - 1].count);
        cell->setAnchorPoint({0.5f, 0.5f});
        cell->setPosition(win.width / 2, win.height / 2 - 80);
        cell->setScale(0.3f);
        // A plain pointer: the cell is kept alive as a child of this node, added on the next line.
        cells_.push_back(cell.get());
        addChild(cell, 10);
        std::vector<plat::FinitePtr> steps = {
            plat::Spawn::create({plat::ScaleTo::create(kRise, 0.8f), plat::MoveTo::create(kRise, risePosition(i, n))}),
            plat::DelayTime::create(kHold),
            plat::Spawn::create({plat::ScaleTo::create(kFly, 0.2f),
                                 plat::MoveTo::create(kFly, flightTarget(rewards[i - 1].objectid))})};
        // Every cell moves alike: the last one's flight ends the show.
        if (i == n)
            steps.push_back(
                plat::CallFunc::create(plat::weakly(this, [](DisplayAward& self) { self.removeFromParent(true); })));
        cell->runAction(plat::Sequence::create(std::move(steps)));
    }
}

namespace {
// args: {rewards: [{objectid, count}, ...]}.
const ScreenRegistration VARO_UNIQUE_NAME(registration){
    "DisplayAward", ScreenKind::Overlay,
    [](const plat::Record& args) -> std::shared_ptr<plat::Node> {
        return DisplayAward::show(args.is_object() && args.contains("rewards") ? args.at("rewards") : plat::Record());
    },
    ScreenOptions().demo(
        R"({"rewards": [{"objectid": 342, "count": 50}, {"objectid": 357, "count": 12000}, {"objectid": 358, "count": 8000}, {"objectid": 360, "count": 300}]})")};
}  // namespace

}  // namespace varo
