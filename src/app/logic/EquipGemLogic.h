#pragma once
// What the smithy shows before it asks the server: the colour of an object
// id, a design's material units (best colours first), the colour odds of a
// set of units, the craft time and instant price, the design a set of
// materials makes, and the limits of combining. The server decides every
// outcome; these rules only prepare requests and the display.
#include <cstdint>
#include <map>
#include <optional>
#include <vector>

#include "app/config/TableLoader.h"
#include "app/models/general/BagMgr.h"

namespace varo::EquipGemLogic {

// One entry of a material list: an id and a count.
struct KV {
    int64_t key = 0;
    int64_t value = 0;
    bool operator==(const KV&) const = default;
};
// One material unit a craft spends: the material chosen, always 1, and
// the stock of it still free when the unit was placed (covered when >= 1).
struct Unit {
    int64_t key = 0;
    int64_t value = 1;
    int64_t own = 0;
    bool operator==(const Unit&) const = default;
};
using Stock = std::map<int64_t, int64_t>;                      // material id -> count
using Odds = std::map<int64_t, double>;                        // colour -> probability
using Quality = std::map<int64_t, int64_t>;                    // colour -> count
using Owned = std::map<int64_t, std::pair<int64_t, int64_t>>;  // condition -> (owned, needed)

struct CondCheck {
    bool met = false;
    Owned MergeCond;
    std::map<int64_t, double> InstantCraft;  // GOLD -> price
};
struct DesignState {
    bool isMerge = false;
    std::vector<Unit> cond;
    Odds rate;
    Owned MergeCond;
    std::map<int64_t, double> InstantCraft;
};
struct DesignMatch {
    int64_t design = 0;
    Odds rate;
};

// The colour of an object id of a coloured category; WHITE when none of
// its category's ranges holds it.
int64_t GetColor(int64_t oid);
int64_t GetMN(int64_t m, int64_t n);
int64_t GetMinColor(const Quality& quality);
Odds GetSuccess(const Quality& quality, int64_t minc, int64_t mnum);
Odds GetRate(const std::vector<KV>& itemlist);
Odds GetRate(const std::vector<Unit>& units);

int64_t ReplaceToWhite(int64_t materialid);
// The best material of a replacement family still in stock, else its white.
int64_t GetHighM(const Stock& mlist, const config::Row& rplist);
std::vector<Unit> ReplaceHighM(const std::vector<KV>& dmap, const Stock& mlist);
bool IsMEnough(const std::vector<KV>& dmap, const Stock& wmlist);
std::vector<KV> ChangeMlist(const std::vector<KV>& mlist);
bool isKVExist(const KV& item, const std::vector<KV>& itemlist);
std::optional<int64_t> GetTargetID(const std::vector<KV>& itemlist);
std::optional<DesignMatch> GetEquipIDByMList(const std::vector<Unit>& mlist);

// Design id -> its material needs (white ids), in ascending design order.
const std::map<int64_t, std::vector<KV>>& MergeEquip();
void InitMergeEquip();

CondCheck CheckMergeCond(int64_t equipid);
// A time t with a speed bonus b (0.25 for 25 %), up to a whole second.
int64_t craftSeconds(double t, double b);
int64_t GetMergeTime(int64_t equipid);
std::optional<DesignState> getEquipMergeInfo(int64_t equipID);
// The same against a given stock (the bag's materials in the game).
std::optional<DesignState> getEquipMergeInfo(int64_t equipID, const Stock& stock);

std::map<int64_t, double> GetEquipProperty(int64_t equipid);
std::vector<BagMgr::BagEntry> GetMergeList(int64_t cateid);
bool CheckGemMaxLv(const ObjectIdPair& objectID);
bool CheckMaterialMaxColor(const ObjectIdPair& objectID);
int64_t GetCurMakeEquipID();

}  // namespace varo::EquipGemLogic
