// The cross-server invasion: the event list, the switch answer, this
// server's id and the switch push of four raw fields (and the other replies
// of their command groups that the manager hears), a few an input.
#include "FeatureReplies.h"
#include "crossserver/FuzzFeature.h"

extern "C" int LLVMFuzzerInitialize(int*, char***) { return fuzz::setUpReplies(); }

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static const fuzz::Feature row = fuzz::crossserverFeature();
    fuzz::feedFeature(row, data, size);
    return 0;
}
