// Tech cards: the tech-card replies and pushes (the cards, their draws,
// strengthening, fusing and converting), a few an input.
#include "FeatureReplies.h"
#include "techcards/FuzzFeature.h"

extern "C" int LLVMFuzzerInitialize(int*, char***) { return fuzz::setUpReplies(); }

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static const fuzz::Feature row = fuzz::techcardsFeature();
    fuzz::feedFeature(row, data, size);
    return 0;
}
