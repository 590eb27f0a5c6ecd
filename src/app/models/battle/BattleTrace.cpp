#include "app/models/battle/BattleBlockItf.h"

namespace varo::BattleTrace {

namespace {
Fn& trace() {
    static Fn fn;
    return fn;
}
}  // namespace

void set(Fn fn) { trace() = std::move(fn); }
void note(std::string_view what, int64_t side, int64_t cell, int64_t troopID) {
    if (trace()) trace()(what, side, cell, troopID);
}

}  // namespace varo::BattleTrace
