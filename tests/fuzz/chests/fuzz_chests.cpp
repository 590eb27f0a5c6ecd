// The chests and the monthly VIP: their replies and pushes to the chests
// manager, a few an input.
#include "FeatureReplies.h"
#include "chests/FuzzFeature.h"

extern "C" int LLVMFuzzerInitialize(int*, char***) { return fuzz::setUpReplies(); }

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static const fuzz::Feature row = fuzz::chestsFeature();
    fuzz::feedFeature(row, data, size);
    return 0;
}
