#pragma once
// The recharge vouchers a purchase may name: one choice per voucher kind
// held, in the voucher table's order, each with the instance it sends and
// the extra diamonds it adds to a pack. An instance whose validity has run
// out is not offered (the server would refuse it and the purchase would go
// without it); of the others the one that expires first is offered, and an
// instance without a validity after every one with one.
#include <cstdint>
#include <memory>
#include <vector>

#include "app/command/TimeInfo.h"

namespace varo {

struct VoucherChoice {
    int64_t kind = 0;
    int64_t instance = 0;
    double ratio = 0;
    int64_t count = 0;  // of the kind, every usable instance together
    std::shared_ptr<const TimeInfo> timeInfo;
    // (toAmount + scalesAmount) x ratio, not rounded.
    double extraDiamonds = 0;
};

// One held instance as the bag gives it.
struct HeldVoucher {
    int64_t instance = 0;
    int64_t count = 0;
    std::shared_ptr<const TimeInfo> timeInfo;
};

// True when the instance's validity ran out (an instance without one never does).
bool voucherExpired(const HeldVoucher& held);
// The choice for one kind from its held instances; none offered gives count 0.
VoucherChoice choiceOf(int64_t kind, double ratio, const std::vector<HeldVoucher>& held, int64_t packDiamonds);
// The choices of every kind in the bag, for a pack of that many diamonds
// (base and bonus together); kinds with nothing usable are left out.
std::vector<VoucherChoice> voucherChoices(int64_t packDiamonds);
// The player holds a voucher that may be used now.
bool holdsUsableVoucher();

}  // namespace varo
