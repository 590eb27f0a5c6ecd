// The recharge replies: the list, the month cards, the voucher choice and
// the credit push, to the recharge manager, a few an input.
#include "FeatureReplies.h"

extern "C" int LLVMFuzzerInitialize(int*, char***) { return fuzz::setUpReplies(); }

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    fuzz::feedFeature("recharge", data, size);
    return 0;
}
