#pragma once
// One of the player's armies as the server lists it: hero, troops by state,
// carried resources and the titan that goes along.
#include <cstdint>
#include <map>
#include <optional>
#include <utility>
#include <vector>

#include "app/command/ObjectIdPair.h"

namespace varo {

struct ArmyData {
    struct TroopCount {
        int64_t troopID = 0;
        int64_t count = 0;
    };
    // The units of one state: 1 sound, 2 wounded.
    struct TroopGroup {
        int64_t state = 0;
        std::vector<TroopCount> troopData;
    };

    int64_t armyID = 0;
    ObjectIdPair heroID;
    int64_t heroLV = 0;
    std::vector<TroopGroup> troopData;
    std::vector<std::pair<int64_t, int64_t>> resourceData;  // resource id, amount
    std::optional<ObjectIdPair> titanID;                    // absent: the record carries none
    int64_t titanLv = 0;
    int64_t titanHp = 0;

    const ObjectIdPair& GetHeroID() const { return heroID; }
    int64_t GetHeroLv() const { return heroLV; }
    // The units over all groups, sound and wounded alike.
    int64_t GetArmyTroopCount() const {
        int64_t total = 0;
        for (const auto& g : troopData)
            for (const auto& t : g.troopData) total += t.count;
        return total;
    }
    // Sound (state 1) and wounded (state 2) counts by troop id; other states
    // are left out.
    std::pair<std::map<int64_t, int64_t>, std::map<int64_t, int64_t>> GetTroopList() const {
        std::pair<std::map<int64_t, int64_t>, std::map<int64_t, int64_t>> out;
        for (const auto& g : troopData) {
            auto* into = g.state == 1 ? &out.first : g.state == 2 ? &out.second : nullptr;
            if (!into) continue;
            for (const auto& t : g.troopData) (*into)[t.troopID] += t.count;
        }
        return out;
    }
    const std::vector<std::pair<int64_t, int64_t>>& GetResource() const { return resourceData; }
    // A titan only when both parts of its id are set.
    std::optional<ObjectIdPair> getTaiTanID() const {
        if (titanID && titanID->ObjectID != 0 && titanID->PrivateID != 0) return titanID;
        return std::nullopt;
    }
    std::optional<int64_t> getTaiTanLevel() const { return titanID ? std::optional(titanLv) : std::nullopt; }
    std::optional<int64_t> getTaiTanHP() const { return titanID ? std::optional(titanHp) : std::nullopt; }
};

}  // namespace varo
