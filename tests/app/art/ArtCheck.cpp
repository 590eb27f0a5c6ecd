/*
 * Turns a picture list and its excuses into fault lines. One pass over the names counts them and
 * tests the ways they are asked for; a second pass over the excuses finds those whose name has
 * left the list. A list that failed to read yields its error alone and leaves the caller's counts
 * untouched.
 */
#include "app/art/ArtCheck.h"

namespace artcheck {

namespace {
// The ways a name is asked for that nothing ships, as "frame, file".
std::string unshippedWays(const artnames::Name& n) {
    std::string out;
    for (plat::PictureWay way : n.ways)
        if (!artnames::ships(n.name, way)) out += (out.empty() ? "" : ", ") + std::string(artnames::wayName(way));
    return out;
}

// Without a ';' find gives npos, and substr then returns the whole text, so a lone site comes back
// as it is.
std::string firstSite(const std::string& sites) { return sites.substr(0, sites.find(';')); }
}  // namespace

std::vector<std::string> faults(const artnames::List& list, const artnames::Excuses& excuses, bool objects,
                                Counts* counts) {
    std::vector<std::string> out;
    if (!list.error.empty()) return {list.error};
    out.insert(out.end(), excuses.errors.begin(), excuses.errors.end());
    Counts c;
    for (const auto& [name, n] : list.names) {
        ++(n.object ? c.objectNames : c.interfaceNames);
        const std::string missing = unshippedWays(n);
        const bool excused = excuses.why.count(name) != 0;
        if (excused) {
            ++c.excused;
            if (missing.empty()) out.push_back(name + " ships now: take it off the still-to-draw list");
            continue;
        }
        if (missing.empty()) continue;
        ++(n.object ? c.objectMissing : c.interfaceMissing);
        // The gap is counted just above, so object pictures show in the totals even while they are
        // no fault.
        if (n.object && !objects) continue;
        out.push_back(name + " (" + (n.object ? "object" : "interface") + ") does not ship as " + missing +
                      "; asked at " + firstSite(n.sites));
    }
    for (const auto& [name, why] : excuses.why)
        if (!list.find(name)) out.push_back(name + " is excused but no longer asked for: take it off the list");
    if (counts) *counts = c;
    return out;
}

}  // namespace artcheck
