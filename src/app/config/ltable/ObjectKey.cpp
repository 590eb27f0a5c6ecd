/*
 * Reduces numbers and texts to one optional whole-number id; texts are parsed to a double first
 * and then pass the same checks.
 */
#include "app/config/ltable/ObjectKey.h"

#include <cmath>

#include "app/util/functionCommon/Format.h"
#include "platform/core/Record.h"

namespace varo {

std::optional<int64_t> ObjectKey::fromNumber(double n) {
    // NaN is unequal to itself and stops here; infinity passes and is left to doubleAs.
    if (std::floor(n) != n) return std::nullopt;
    return plat::doubleAs<int64_t>(n);
}

std::optional<int64_t> ObjectKey::fromText(std::string_view text) {
    auto n = functionCommon::toNumber(text);
    return n ? fromNumber(*n) : std::nullopt;
}

}  // namespace varo
