// Equipment: the equipment replies and pushes (the pieces, other players'
// pieces, the craft list and its successes, gems), a few an input.
#include "FeatureReplies.h"

extern "C" int LLVMFuzzerInitialize(int*, char***) { return fuzz::setUpReplies(); }

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    fuzz::feedFeature("equipment", data, size);
    return 0;
}
