// The events: the replies and pushes of the event group (the newcomer list,
// its push and the claim's answer), a few an input.
#include "FeatureReplies.h"
#include "activity/FuzzFeature.h"

extern "C" int LLVMFuzzerInitialize(int*, char***) { return fuzz::setUpReplies(); }

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static const fuzz::Feature row = fuzz::activityFeature();
    fuzz::feedFeature(row, data, size);
    return 0;
}
