#pragma once
// The live intensify state of each troop kind as the server last reported
// it: per buff id and type the value reached, and the kind's intensify
// power. The barracks manager keeps one and publishes it while it lives, so
// the troop lookups read the live bonus without a registry lookup per stat.
#include <cstdint>
#include <functional>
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

    TroopIntensifyBook() : generation_(nextGeneration()) {}

    void set(int64_t troopID, TroopIntensifyState state) {
        troops_[troopID] = std::move(state);
        generation_ = nextGeneration();
    }
    void clear() {
        troops_.clear();
        generation_ = nextGeneration();
    }
    // The value of the entry with that buff id and type 0, or the power for
    // key 345; 0 before any intensify data.
    double bonus(int64_t troopID, int64_t key) const { return bonusOf(stateOf(troopID), key); }
    static double bonusOf(const TroopIntensifyState* state, int64_t key) {
        if (!state) return 0;
        if (key == kPowerKey) return state->power;
        for (const IntensifyEntry& e : state->entries)
            if (e.buffID == key && e.type == 0) return e.value;
        return 0;
    }
    const TroopIntensifyState* stateOf(int64_t troopID) const {
        auto it = troops_.find(troopID);
        return it == troops_.end() ? nullptr : &it->second;
    }
    // Changes with every change of any book, and differs between books: a
    // reader may keep a state it found while the generation stays.
    uint64_t generation() const { return generation_; }

private:
    static uint64_t nextGeneration() {
        static uint64_t last = 0;
        return ++last;
    }

    std::unordered_map<int64_t, TroopIntensifyState> troops_;
    uint64_t generation_;
};

// The book of the barracks manager that lives now; nullptr when none does.
const TroopIntensifyBook* liveTroopIntensify();
void publishTroopIntensify(const TroopIntensifyBook* book);
// Makes the book's owner when none lives: the barracks manager installs
// how (making it publishes its book). Without a maker nothing is made.
void setTroopIntensifyMaker(std::function<void()> make);
void makeTroopIntensify();

}  // namespace varo
