/*
 * Keeps one process-wide Source of callbacks and forwards both queries to it, answering with
 * nothing or an empty list while a callback is unset.
 */
#include "app/models/hero/HeroEquipment.h"

namespace varo::HeroEquipment {

namespace {
Source& bound() {
    static Source source;
    return source;
}
}  // namespace

void bind(Source source) { bound() = std::move(source); }

std::optional<std::map<int64_t, double>> properties(ObjectIdPair piece) {
    return bound().properties ? bound().properties(piece) : std::nullopt;
}

std::vector<Piece> pieces() { return bound().pieces ? bound().pieces() : std::vector<Piece>{}; }

}  // namespace varo::HeroEquipment
