// The embassy: the city group's replies and pushes to the embassy manager,
// a few an input.
#include "FeatureReplies.h"
#include "embassy/FuzzFeature.h"

extern "C" int LLVMFuzzerInitialize(int*, char***) { return fuzz::setUpReplies(); }

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static const fuzz::Feature row = fuzz::embassyFeature();
    fuzz::feedFeature(row, data, size);
    return 0;
}
