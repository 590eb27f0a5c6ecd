// Equipment: the equipment replies and pushes (the pieces, other players'
// pieces, the craft list and its successes, gems), a few an input.
#include "FeatureReplies.h"
#include "equipment/FuzzFeature.h"

extern "C" int LLVMFuzzerInitialize(int*, char***) { return fuzz::setUpReplies(); }

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static const fuzz::Feature row = fuzz::equipmentFeature();
    fuzz::feedFeature(row, data, size);
    return 0;
}
