#pragma once
// What the hero records read of the equipment the player holds: the
// properties of a piece (its table properties and those of its gems) and
// the pieces themselves. The equipment feature binds its model here; until
// then the heroes see no equipment.
#include <cstdint>
#include <functional>
#include <map>
#include <optional>
#include <vector>

#include "app/command/ObjectIdPair.h"

namespace varo::HeroEquipment {

struct Piece {
    ObjectIdPair id;
    std::vector<ObjectIdPair> belongList;  // the heroes wearing it; empty: unworn
};

struct Source {
    // The property map of a held piece; nothing when the piece is not known.
    std::function<std::optional<std::map<int64_t, double>>(ObjectIdPair piece)> properties;
    // Every piece held, worn or not.
    std::function<std::vector<Piece>()> pieces;
};

// Binds the equipment model; an empty source answers no equipment again.
void bind(Source source);
std::optional<std::map<int64_t, double>> properties(ObjectIdPair piece);
std::vector<Piece> pieces();

}  // namespace varo::HeroEquipment
