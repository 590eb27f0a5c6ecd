// The lottery: the roulette, wheel, red-pack and lucky-draw replies to the
// roulette and turntable managers, a few an input.
#include "FeatureReplies.h"
#include "lottery/FuzzFeature.h"

extern "C" int LLVMFuzzerInitialize(int*, char***) { return fuzz::setUpReplies(); }

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static const fuzz::Feature row = fuzz::lotteryFeature();
    fuzz::feedFeature(row, data, size);
    return 0;
}
