// Battle records: the army module's replies and pushes, among them the
// record pushed after a fight, which the replay model reads at once (its
// blocks, rounds and totals). A record the model takes has totals of 0 or
// more: its sums never wrap.
#include "FeatureReplies.h"
#include "battle/FuzzFeature.h"

extern "C" int LLVMFuzzerInitialize(int*, char***) { return fuzz::setUpReplies(); }

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static const fuzz::Feature row = fuzz::battleFeature();
    fuzz::feedFeature(row, data, size, {}, [] {
        const auto& fight = varo::mgr<varo::FightMgr>();
        if (fight.hasBattle()) FUZZ_CHECK(fight.calcAtkHP() >= 0 && fight.calcDefHP() >= 0);
    });
    return 0;
}
