#include "app/config/ltable/ObjectKey.h"

#include "app/util/functionCommon/Format.h"

namespace varo {

std::optional<int64_t> ObjectKey::fromText(std::string_view text) {
    auto n = functionCommon::toNumber(text);
    return n ? fromNumber(*n) : std::nullopt;
}

}  // namespace varo
