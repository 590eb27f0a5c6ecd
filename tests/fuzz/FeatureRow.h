#pragma once
// A feature target's row: its name, command groups and managers. Each
// feature keeps its row in its own folder (tests/fuzz/<name>/FuzzFeature.h,
// one VARO_FUZZ_FEATURE), and the build gathers every folder's row into
// FeatureReplies.h's table.
#include <set>
#include <string_view>
#include <utility>

#include "app/ModuleMgr.h"
#include "app/constant/globalcmd.h"

namespace fuzz {

struct Feature {
    std::string_view name;  // the target's
    std::set<int> commands;
    void (*make)();  // the feature's managers
    // Of those groups only these replies, when named (a feature that shares
    // its group with another's).
    std::set<std::pair<int, int>> only = {};
};

}  // namespace fuzz

// VARO_FUZZ_FEATURE(name, {groups}, [] { managers }[, {only}]): `name` is the
// feature's folder, and so its target's name.
#define VARO_FUZZ_FEATURE(NAME, ...)    \
    namespace fuzz {                    \
    inline Feature NAME##Feature() {    \
        namespace gc = varo::globalcmd; \
        using varo::mgr;                \
        return {#NAME, __VA_ARGS__};    \
    }                                   \
    }
