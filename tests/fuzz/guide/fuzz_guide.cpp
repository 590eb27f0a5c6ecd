// The tutorial: its step list and the step replies to the guide manager, a
// few an input.
#include "FeatureReplies.h"
#include "guide/FuzzFeature.h"

extern "C" int LLVMFuzzerInitialize(int*, char***) { return fuzz::setUpReplies(); }

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static const fuzz::Feature row = fuzz::guideFeature();
    fuzz::feedFeature(row, data, size);
    return 0;
}
