/*
 * Turns the vouchers in the bag into the choices offered for a pack of diamonds. voucherChoices
 * walks the table's voucher kinds, copies each held kind's instances out of ItemMgr and has
 * choiceOf pick the one to send. Nothing is kept between calls, so each call reads the bag as it
 * then stands.
 */
#include "app/models/shop/VoucherChoice.h"

#include "app/Mgr.h"
#include "app/config/ltable/ObjectLT.h"
#include "app/models/general/ItemMgr.h"
#include "platform/core/Saturating.h"

namespace varo {

bool voucherExpired(const HeldVoucher& held) {
    // An idle record counts as no validity, so a remaining of 0 on it does not expire the voucher.
    return held.timeInfo && !held.timeInfo->idle() && held.timeInfo->remaining <= 0;
}

VoucherChoice choiceOf(int64_t kind, double ratio, const std::vector<HeldVoucher>& held, int64_t packDiamonds) {
    VoucherChoice choice;
    choice.kind = kind;
    choice.ratio = ratio;
    choice.extraDiamonds = double(packDiamonds) * ratio;
    const HeldVoucher* best = nullptr;
    auto expires = [](const HeldVoucher& h) { return h.timeInfo && !h.timeInfo->idle(); };
    for (const auto& h : held) {
        if (h.count <= 0 || voucherExpired(h)) continue;
        choice.count = plat::addSaturating(choice.count, h.count);
        if (!best) {
            // With 50 and 20 remaining the 20 wins; on a tie the earlier instance stays.
            best = &h;
        } else if (expires(h) && (!expires(*best) || h.timeInfo->remaining < best->timeInfo->remaining)) {
            best = &h;
        }
    }
    if (best) {
        choice.instance = best->instance;
        choice.timeInfo = best->timeInfo;
    }
    return choice;
}

std::vector<VoucherChoice> voucherChoices(int64_t packDiamonds) {
    std::vector<VoucherChoice> out;
    const ItemMgr& items = mgr<ItemMgr>();
    for (int64_t kind : ObjectLT::GetAllVoucherID()) {
        auto answer = items.GetItem(kind);
        if (!answer) continue;
        std::vector<HeldVoucher> held;
        for (const auto& [instance, item] : answer->items) held.push_back({instance, item.count, item.timeInfo});
        auto choice = choiceOf(kind, ObjectLT::GetVoucherRatio(kind), held, packDiamonds);
        if (choice.count > 0) out.push_back(std::move(choice));
    }
    return out;
}

// A pack of 0 zeroes only extraDiamonds, not the count that keeps a kind in the list.
bool holdsUsableVoucher() { return !voucherChoices(0).empty(); }

}  // namespace varo
