// The alliance invasion: its data, open and wave replies (and the other
// replies of their command groups that the invasion's manager hears), a few
// an input.
#include "FeatureReplies.h"
#include "invasion/FuzzFeature.h"

extern "C" int LLVMFuzzerInitialize(int*, char***) { return fuzz::setUpReplies(); }

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static const fuzz::Feature row = fuzz::invasionFeature();
    fuzz::feedFeature(row, data, size);
    return 0;
}
