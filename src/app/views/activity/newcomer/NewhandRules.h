#pragma once
// The newcomer screens' rules that keep no state: the claim state of a goal
// row and the progress bar's geometry over a ladder's goals.
#include <cstdint>
#include <vector>

namespace varo::newcomer {

// Claim states of a reward row.
inline constexpr int kClaimable = 1, kNotYet = 2, kTaken = 3;

// `first`: the row is the first of its list; only the login ladder's first
// row can be claimed.
int obtainFlag(int64_t kind, bool first, bool reached, bool taken);

// The bar over goals g1..gn (table order) for the current value c, `perSegment`
// goals to a segment: ceil(n / perSegment) segments, segment k ending at goal
// min(k x perSegment, n).
struct Bar {
    int segments = 0;
    std::vector<int64_t> dividers;  // the goals shown at the inner dividers, in order
    double fill = 0;                // per cent
    int64_t marker = 0;             // the value the marker shows
    bool markerDivider = false;     // the marker's divider image shows
    int64_t end = 0;                // the final goal
};
Bar barOf(const std::vector<int64_t>& goals, int64_t current, int perSegment);

}  // namespace varo::newcomer
