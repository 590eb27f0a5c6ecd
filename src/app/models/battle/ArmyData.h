#pragma once
// One of the player's armies as the server lists it.
#include <cstdint>

#include "app/models/RecordFields.h"
#include "app/models/general/ItemHolder.h"
#include "platform/core/Record.h"

namespace varo {

struct ArmyData {
    int64_t armyID = 0;
    ObjectIdPair heroID;
    int64_t heroLV = 0;

    static ArmyData fromRecord(const plat::Record& r) {
        const plat::Record& hero = recordField(r, "heroID");
        return {plat::field<int64_t>(r, "armyID", 0),
                {plat::field<int64_t>(hero, "ObjectID", 0), plat::field<int64_t>(hero, "PrivateID", 0)},
                plat::field<int64_t>(r, "heroLV", 0)};
    }
};

}  // namespace varo
