// The campaign: the campaign replies and pushes (chapters, zones, stars,
// claims, a battle's result), a few an input.
#include "FeatureReplies.h"
#include "campaign/FuzzFeature.h"

extern "C" int LLVMFuzzerInitialize(int*, char***) { return fuzz::setUpReplies(); }

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static const fuzz::Feature row = fuzz::campaignFeature();
    fuzz::feedFeature(row, data, size);
    return 0;
}
