// Titans: the titan replies and pushes (the list, reform, skill upgrades and
// resets, experience), a few an input.
#include "FeatureReplies.h"
#include "titans/FuzzFeature.h"

extern "C" int LLVMFuzzerInitialize(int*, char***) { return fuzz::setUpReplies(); }

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static const fuzz::Feature row = fuzz::titansFeature();
    fuzz::feedFeature(row, data, size);
    return 0;
}
