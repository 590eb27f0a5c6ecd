#pragma once
// Every feature target's row, gathered by the build from the folders'
// FuzzFeature.h (the seed maker's table; a target includes its own row).
#include <algorithm>
#include <string_view>
#include <vector>

#include "FeatureRow.h"
#include "FuzzFeatureRows.h"  // made by the build: every folder's row
#include "FuzzSupport.h"

namespace fuzz {

// Every feature's row, in folder order; looked up by name.
inline const std::vector<Feature>& features() {
    static const std::vector<Feature> all = {VARO_FUZZ_FEATURE_ROWS};
    return all;
}

inline const Feature& feature(std::string_view name) {
    const auto& all = features();
    auto it = std::find_if(all.begin(), all.end(), [&](const Feature& f) { return f.name == name; });
    FUZZ_CHECK(it != all.end());
    return *it;
}

}  // namespace fuzz
