// Alliance lists: the alliance replies and pushes (the own alliance and its
// members, the join list and searches, applications, invitations, ranks,
// help, gifts, the fortress shop), a few an input.
#include "FeatureReplies.h"
#include "alliance/FuzzFeature.h"

extern "C" int LLVMFuzzerInitialize(int*, char***) { return fuzz::setUpReplies(); }

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static const fuzz::Feature row = fuzz::allianceFeature();
    fuzz::feedFeature(row, data, size);
    return 0;
}
