// The march skins: the buff group's replies and pushes to the march
// appearance manager, a few an input.
#include "FeatureReplies.h"
#include "marchskin/FuzzFeature.h"

extern "C" int LLVMFuzzerInitialize(int*, char***) { return fuzz::setUpReplies(); }

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static const fuzz::Feature row = fuzz::marchskinFeature();
    fuzz::feedFeature(row, data, size);
    return 0;
}
