/*
 * Two independent calculations over their arguments: one picks a row's claim state from its flags,
 * the other turns a ladder's goals and the current value into segments, fill and marker.
 */
#include "app/views/activity/newcomer/NewhandRules.h"

#include <algorithm>

#include "app/constant/whole/Tasks.h"

namespace varo::newcomer {

int obtainFlag(int64_t kind, bool first, bool reached, bool taken) {
    if ((first || kind != WholeDefine::NewPlayerAct::EVENT_LOGIN) && reached && !taken) return kClaimable;
    return taken ? kTaken : kNotYet;
}

Bar barOf(const std::vector<int64_t>& goals, int64_t current, int perSegment) {
    Bar bar;
    const int n = int(goals.size());
    if (n == 0) return bar;
    const int s = std::max(perSegment, 1);
    // A count that is not a multiple of the segment's goals ends its last
    // segment at the last goal.
    const int t = (n + s - 1) / s;
    auto endOf = [&](int k) { return goals[size_t(std::min(k * s, n) - 1)]; };
    bar.segments = t;
    int done = 0;
    for (int k = 1; k <= t; ++k) {
        if (k < t) bar.dividers.push_back(endOf(k));
        if (endOf(k) <= current) done = k;
    }
    const int64_t next = done < t ? endOf(done + 1) : goals.back();
    const int64_t previous = done > 0 ? endOf(done) : 0;
    // With all segments reached, both ends are the last goal, and this branch avoids a division by
    // zero. Goals 10, 20, 30, 40, 50 at two per segment end at 20, 40, 50; a current value of 30
    // gives done 1 and fill 33.3 + 0.5 x 33.3 = 50.
    if (next == previous) {
        bar.fill = 100;
    } else {
        const double part = double(current - previous) / double(next - previous);
        bar.fill = std::clamp(double(done) * 100 / t + part * 100 / t, 0.0, 100.0);
    }
    bar.end = goals.back();
    bar.marker = std::min(current, bar.end);
    bar.markerDivider = !(bar.end <= current || current == 0);
    return bar;
}

}  // namespace varo::newcomer
