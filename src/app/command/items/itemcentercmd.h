#pragma once
// The store-house command module: the request for one library (in pages)
// and its reply, the pushes of added, used and updated objects, and the use
// of an item or a horn.
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "app/command/MapPoint.h"
#include "app/command/ObjectIdPair.h"
#include "app/command/TimeInfo.h"
#include "app/command/city/CityCmd.h"
#include "app/command/cmdbase.h"
#include "app/command/hero/HeroCmd.h"
#include "app/config/ltable/TroopIntensify.h"

namespace varo::itemcentercmd {

// What the owners of the store-house kinds read of an entry.
// A hero: the hero row.
using HeroData = HeroCmd::HeroRow;
// A city: the city's own record form.
using CityData = CityCmd::CityData;
struct GemSlot {
    int64_t index = 0;
    int64_t gemID = 0;
    bool operator==(const GemSlot&) const = default;
};
struct EquipData {
    int64_t lv = 0;
    std::vector<GemSlot> gemSlot;
    std::vector<ObjectIdPair> belongList;  // the heroes wearing it; empty: not worn
};
struct TechnologyData {
    int64_t lv = 0;
    int64_t state = 0;
    TimeInfo timeInfo;
};
struct TroopData {
    int64_t lv = 0;
    int64_t intensiveLv = 0;
    int64_t intensiveExp = 0;
    std::vector<IntensifyEntry> intensiveBuff;  // in the server's order
    double intensivePower = 0;
};
struct TitanTechCardData {
    int64_t lv = 0;  // of its base property
    int64_t exp = 0;
};

// One entry of a library or a push. In a library `Count` is the count held,
// in a push the change (equipment and tech cards come and go one at a time).
struct StoreEntry {
    ObjectIdPair objectid;
    int64_t Count = 0;
    TimeInfo timeInfo;       // the instance's validity; empty when it has none
    int64_t sourceType = 0;  // what caused a pushed change
    int64_t itemCate = 0;
    HeroData heroData;
    CityData cityData;
    EquipData equipData;
    TechnologyData technologyData;
    TroopData troopData;
    TitanTechCardData titanTechCardData;
};

// A library's reply (`nextIndex`: where the next page starts, 0 for none) or
// a push (its entries only).
struct StoreHouseReply {
    int64_t err = 0;
    int64_t cate = 0;  // the library
    int64_t nextIndex = 0;
    std::vector<StoreEntry> item;
};

// The answer to the use of an item or a horn.
struct UseReply {
    int64_t err = 0;
};

// Registers the descriptor files of the key "itemcenter".
void registerallpbfiles();

void reqstorehouse(int64_t library, int64_t start = 0);
std::optional<StoreHouseReply> readstorehousersp(plat::CommandMessage& message);
void useobject(int64_t objectId, int64_t privateId, int64_t count);
std::optional<UseReply> readuseobjrsp(plat::CommandMessage& message);
void useHorn(int64_t objectId, int64_t privateId, int64_t count);
std::optional<UseReply> readuseHorn(plat::CommandMessage& message);

extern const CmdReply<StoreHouseReply> StoreHouseBack;
// Pushes: objects added or used (changes), objects updated.
extern const CmdReply<StoreHouseReply> AddObjectPush;
extern const CmdReply<StoreHouseReply> UpdateObjectPush;
extern const CmdReply<UseReply> UseObjectBack;
extern const CmdReply<UseReply> UseHornBack;

}  // namespace varo::itemcentercmd
