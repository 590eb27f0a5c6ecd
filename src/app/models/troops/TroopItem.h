#pragma once
// One troop kind of the player: its counts by state, whether it is
// unlocked, its level and its intensify state, as the server last reported
// them, and the training and healing cost of a number of its units.
#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "app/command/ObjectIdPair.h"
#include "app/config/ltable/TroopIntensify.h"

namespace varo {

class TroopItem {
public:
    using AmountMap = std::map<int64_t, double>;

    explicit TroopItem(int64_t troopID);

    int64_t ObjectID() const { return objectID_; }
    // "Barrack", "Armor", "Plane" or "Defense": the building that trains it.
    const std::string& troopKey() const { return troopKey_; }

    // Every count back to 0.
    void init();
    int64_t stateCount(int64_t state) const;
    void setStateCount(int64_t state, int64_t count);

    bool isUnlocked() const { return unlocked_; }
    void setUnlocked(bool unlocked) { unlocked_ = unlocked; }

    // Stores the level and reloads the unit costs and time of that level.
    void setTroopLevel(int64_t level);
    // An elite kind is always at its fixed level; any other at the level the
    // server reported (1 before any).
    int64_t getTroopLevel() const;
    int64_t storedLevel() const { return level_; }

    // The intensify state of an update; with `isPop` the bonuses that grew,
    // as (property, gain, type), in the order of the new list.
    struct IntensifyData {
        int64_t intensiveLv = 0;
        int64_t intensiveExp = 0;
        std::vector<IntensifyEntry> intensiveBuff;
        double intensivePower = 0;
    };
    std::vector<IntensifyEntry> setIntensiveData(const IntensifyData& data, bool isPop);
    int64_t intensiveLv() const { return intensiveLv_; }
    int64_t intensiveExp() const { return intensiveExp_; }
    double intensivePower() const { return intensivePower_; }
    const std::vector<IntensifyEntry>& intensiveBuff() const { return intensiveBuff_; }
    // The value of the first bonus of that property and type; with none, the
    // intensify power for the power key (345), else 0.
    double getIntensiveBuffValueByID(int64_t id, int64_t mType) const;
    // The steps taken in a bonus: its value over what one step adds.
    double getTroopIntensiveBuffLevel(int64_t buffID, int64_t mType) const;
    // The bonuses beyond the basic stats (load, health, attacks), in order.
    std::vector<IntensifyEntry> getIntensiveSkillList() const;

    // What `count` units cost: to train (lowered by the reduction), to heal
    // (never lowered) and in seconds before any speed bonus; with the
    // reduction used, which callers pass back as `addition`.
    struct Cond {
        AmountMap recruit;
        AmountMap cure;
        double time = 0;
        double reduction = 0;
    };
    Cond GetTroopCond(double count = 1, std::optional<double> addition = std::nullopt) const;

    // Sends the training or dismissal of `count` units in the city.
    void Product(int64_t count, const ObjectIdPair& city, int64_t proMode) const;
    void Dismiss(int64_t count, const ObjectIdPair& city) const;

private:
    // The cost reduction of the kind's training building from the heroes
    // posted in the current city and the other bonus sources.
    double trainReduction() const;

    int64_t objectID_ = 0;
    std::string troopKey_;
    std::map<int64_t, int64_t> stateCount_;
    bool unlocked_ = false;
    int64_t level_ = 1;
    bool levelSet_ = false;
    int64_t intensiveLv_ = 0;
    int64_t intensiveExp_ = 0;
    double intensivePower_ = 0;
    std::vector<IntensifyEntry> intensiveBuff_;
    AmountMap recruitCond_;
    AmountMap cureCond_;
};

}  // namespace varo
