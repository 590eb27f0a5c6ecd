// A battle report shared into chat: the share's answer and another
// player's shared report, read by the mail manager, a few an input.
#include "FeatureReplies.h"
#include "share/FuzzFeature.h"

extern "C" int LLVMFuzzerInitialize(int*, char***) { return fuzz::setUpReplies(); }

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static const fuzz::Feature row = fuzz::shareFeature();
    fuzz::feedFeature(row, data, size);
    return 0;
}
