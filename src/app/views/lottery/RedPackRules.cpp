/*
 * Turns typed text into the numbers and message a pack can carry, and finds the first reason to
 * refuse a form. Nothing is kept between calls; limits() supplies the bounds that grantCheck
 * compares against.
 */
#include "app/views/lottery/RedPackRules.h"

#include <charconv>

#include "app/config/ltable/PlayerLT.h"
#include "app/logic/FilterIllegalLogic.h"
#include "app/util/functionCommon/Text.h"

namespace varo::redpack {

Limits limits() {
    Limits l;
    auto take = [](std::optional<double> v, int64_t& into) {
        // A missing or negative value leaves the default standing in the struct; a fraction is
        // cut, so 5.9 becomes 5.
        if (v && *v >= 0) into = int64_t(*v);
    };
    take(PlayerLT::getRedPackLimit(1), l.limit);
    take(PlayerLT::getRedPackMinCount(1), l.minCount);
    take(PlayerLT::getRedPackMaxCount(1), l.maxCount);
    take(PlayerLT::getRedPackVipLimit(1), l.vipLimit);
    return l;
}

std::optional<Refusal> grantCheck(const Form& f, const Limits& l) {
    // With the default limits 49 diamonds are refused and 50 pass.
    if (!f.cash && (f.amount < l.maxCount || f.amount > l.limit))
        return Refusal{"tip_over_diamonds", {{"count1", l.maxCount}, {"count2", l.limit}}};
    if (!f.cash && f.diamonds < f.amount) return Refusal{"tip_errdefine_1703", {}};
    if (f.receivers < l.minCount || f.receivers > l.maxCount) return Refusal{"enter_count_handle", {}};
    if (f.channel == 0) return Refusal{"tip_title_dimonds", {}};
    if (!f.cash && f.vip < l.vipLimit) return Refusal{"redPack_vip_Limit", {{"lv", l.vipLimit}}};
    return std::nullopt;
}

std::optional<int64_t> wholeNumber(std::string_view text) {
    if (text.empty()) return std::nullopt;
    int64_t value = 0;
    const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
    // Overflow sets ec, and 12a stops the parse before the end. The minus test catches -0, whose
    // value is 0.
    if (ec != std::errc() || end != text.data() + text.size() || value < 0 || text.front() == '-') return std::nullopt;
    return value;
}

std::string preparedMessage(std::string_view typed) {
    std::string masked = FilterIllegalLogic::filter(typed);
    if (masked.empty()) masked = i18nText("redPack_massege");
    // The cut comes last, so the filter sees the whole text.
    return functionCommon::utf8sub(masked, 1, kMessageChars);
}

std::string chatLine(int64_t redPackID, std::string_view content) {
    return std::to_string(redPackID) + "," + std::string(content);
}

}  // namespace varo::redpack
