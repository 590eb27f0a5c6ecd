#pragma once
// The live intensify state of each troop kind as the server last reported
// it: per buff id and type the value reached, and the kind's intensify
// power. The barracks manager keeps one and publishes it while it lives, so
// the troop lookups read the live bonus without a registry lookup per stat.
#include <cstdint>
#include <unordered_map>
#include <vector>

namespace varo {

struct IntensifyEntry {
    int64_t buffID = 0;
    int64_t type = 0;
    double value = 0;
};

struct TroopIntensifyState {
    std::vector<IntensifyEntry> entries;
    double power = 0;
};

class TroopIntensifyBook {
public:
    // The power key: asking for it gives the intensify power.
    static constexpr int64_t kPowerKey = 345;

    void set(int64_t troopID, TroopIntensifyState state) { troops_[troopID] = std::move(state); }
    void clear() { troops_.clear(); }
    // The value of the entry with that buff id and type 0, or the power for
    // key 345; 0 before any intensify data.
    double bonus(int64_t troopID, int64_t key) const {
        auto it = troops_.find(troopID);
        if (it == troops_.end()) return 0;
        if (key == kPowerKey) return it->second.power;
        for (const IntensifyEntry& e : it->second.entries)
            if (e.buffID == key && e.type == 0) return e.value;
        return 0;
    }

private:
    std::unordered_map<int64_t, TroopIntensifyState> troops_;
};

// The book of the barracks manager that lives now; nullptr when none does.
const TroopIntensifyBook* liveTroopIntensify();
void publishTroopIntensify(const TroopIntensifyBook* book);

}  // namespace varo
