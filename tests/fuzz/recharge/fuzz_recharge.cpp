// The recharge replies: the list, the month cards, the voucher choice and
// the credit push, to the recharge manager, a few an input.
#include "FeatureReplies.h"
#include "recharge/FuzzFeature.h"

extern "C" int LLVMFuzzerInitialize(int*, char***) { return fuzz::setUpReplies(); }

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static const fuzz::Feature row = fuzz::rechargeFeature();
    fuzz::feedFeature(row, data, size);
    return 0;
}
