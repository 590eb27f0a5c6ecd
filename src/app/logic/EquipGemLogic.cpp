/*
 * Works out which design a set of materials makes, the colour odds of the result and whether a
 * piece can be merged now. For matching, materials of any colour are reduced to the white id of
 * their family and merged by id, while the odds are taken from the colours really used. The
 * designs are the one state kept here: they are built from the config on first use and then shared
 * by the lookups. The merge info joins both sides, conditions and stock, into one answer.
 */
#include "app/logic/EquipGemLogic.h"

#include <algorithm>
#include <cmath>

#include "app/Mgr.h"
#include "app/config/ltable/EquipGemLT.h"
#include "app/config/ltable/ItemLibClassify.h"
#include "app/config/ltable/Quality.h"
#include "app/constant/PropertyAdditionID.h"
#include "app/constant/objectCate.h"
#include "app/constant/whole/Equipment.h"
#include "app/constant/whole/Heroes.h"
#include "app/constant/whole/Quality.h"
#include "app/models/buff/BuffMgr.h"
#include "app/models/city/CityMgr.h"
#include "app/models/general/GeneralLogicRules.h"
#include "app/models/general/ItemMgr.h"
#include "app/models/hero/HeroMgr.h"
#include "app/models/player/PlayerMgr.h"
#include "app/models/queue/QueueLogic.h"
#include "platform/core/Saturating.h"

namespace varo::EquipGemLogic {

namespace {
namespace C = WholeDefine::Colors;
namespace cate = objectCateID;

// These are the column names of the replacement table, so they must match it exactly.
constexpr const char* kColumns[] = {"White", "Green", "Blue", "Purple", "Orange", "Red"};

std::map<int64_t, std::vector<KV>>& designs() {
    static std::map<int64_t, std::vector<KV>> map;
    return map;
}

// The replacement row that holds the id under any colour.
const config::Row* familyOf(int64_t materialid) {
    // The direct lookup finds a row by its table key; an id that stands in another colour's column
    // needs the scan over the rows.
    if (const config::Row* row = EquipGemLT::GetReplaceMaterial(materialid)) return row;
    for (const auto& [white, row] : EquipGemLT::ReplaceMaterial())
        for (const char* column : kColumns)
            if (row.integer(column) == materialid) return &row;
    return nullptr;
}

Stock materialStock() {
    Stock stock;
    if (auto held = mgr<ItemMgr>().GetItemsByCateID(cate::MATERIAL))
        for (const auto& h : *held)
            stock[h.objectid.ObjectID] = plat::addSaturating(stock[h.objectid.ObjectID], h.count);
    return stock;
}

}  // namespace

// An id without a colour is treated as white.
int64_t GetColor(int64_t oid) { return functionCommon::GetPropertyColor(oid).value_or(C::WHITE); }

// Raises m to the power n by repeated multiplication: 4 and 2 give 16, and an n of 0 gives 1.
int64_t GetMN(int64_t m, int64_t n) {
    int64_t out = 1;
    for (int64_t i = 0; i < n; ++i) out *= m;
    return out;
}

// Colours with a count of 0 do not qualify; when none has a positive count the answer is red.
int64_t GetMinColor(const Quality& quality) {
    for (int64_t c = C::WHITE; c <= C::RED; ++c) {
        auto it = quality.find(c);
        if (it != quality.end() && it->second > 0) return c;
    }
    return C::RED;
}

Odds GetSuccess(const Quality& quality, int64_t minc, int64_t mnum) {
    Odds out;
    double above = 0;
    for (const auto& [colour, count] : quality) {
        if (colour <= minc || count <= 0) continue;
        // Each step above the lowest colour divides the chance by the unit count once more. With 4
        // units, one of them a step higher, that colour gets 1/4; two steps higher it would get
        // 1/16.
        out[colour] = static_cast<double>(count) / static_cast<double>(GetMN(mnum, colour - minc));
        above += out[colour];
    }
    // The lowest colour takes the remainder, so the odds add up to 1. In the first case above that
    // is 0.75.
    out[minc] = 1 - above;
    return out;
}

Odds GetRate(const std::vector<KV>& itemlist) {
    Quality quality;
    int64_t n = 0;
    for (const KV& kv : itemlist) {
        n = plat::addSaturating(n, kv.value);
        auto& ofColor = quality[GetColor(kv.key)];
        ofColor = plat::addSaturating(ofColor, kv.value);
    }
    // Stopping here keeps an empty list from reaching the division by the unit count.
    if (n <= 0) return {};
    return GetSuccess(quality, GetMinColor(quality), n);
}

Odds GetRate(const std::vector<Unit>& units) {
    std::vector<KV> list;
    for (const Unit& u : units) list.push_back({u.key, u.value});
    return GetRate(list);
}

int64_t ReplaceToWhite(int64_t materialid) {
    const config::Row* row = familyOf(materialid);
    // An id outside every family stands for itself, so callers can pass any material through.
    if (!row) return materialid;
    return row->integer("White").value_or(materialid);
}

int64_t GetHighM(const Stock& mlist, const config::Row& rplist) {
    int64_t choice = rplist.integer("White").value_or(0);
    for (const char* column : kColumns) {
        const auto id = rplist.integer(column);
        if (!id) continue;
        auto it = mlist.find(*id);
        // The choice goes by the larger id, not by the column's place. It starts from white, so
        // white is returned even when nothing of the family is owned.
        if (it != mlist.end() && it->second > 0 && *id > choice) choice = *id;
    }
    return choice;
}

std::vector<Unit> ReplaceHighM(const std::vector<KV>& dmap, const Stock& mlist) {
    // Picks are taken off a copy, so each one sees only what the earlier ones left and the
    // caller's stock stays whole.
    Stock copy = mlist;
    std::vector<Unit> units;
    for (const KV& need : dmap)
        for (int64_t k = 0; k < need.value; ++k) {
            const config::Row* row = EquipGemLT::GetReplaceMaterial(need.key);
            const int64_t choice = row ? GetHighM(copy, *row) : need.key;
            auto it = copy.find(choice);
            const int64_t own = it == copy.end() ? 0 : it->second;
            // Needing 3 of a family with one blue and two white in stock, where blue has the
            // larger id, gives blue, white, white with own counts 1, 2, 1. A piece that is lacking
            // is still listed, with an own count of 0, so the list has as many units as the design
            // needs.
            units.push_back({choice, 1, own});
            // The test also guards the iterator, which is at the end when the id is not in stock.
            if (own > 0) --it->second;
        }
    return units;
}

// Each need is held against the full stock by itself, so the ids in `dmap` should be distinct.
bool IsMEnough(const std::vector<KV>& dmap, const Stock& wmlist) {
    for (const KV& need : dmap) {
        auto it = wmlist.find(need.key);
        if (it == wmlist.end() || it->second < need.value) return false;
    }
    return true;
}

std::vector<KV> ChangeMlist(const std::vector<KV>& mlist) {
    std::vector<KV> out;
    for (const KV& kv : mlist) {
        // The linear search keeps the order of first appearance: {5,1}, {7,2}, {5,3} becomes
        // {5,4}, {7,2}.
        auto it = std::find_if(out.begin(), out.end(), [&](const KV& o) { return o.key == kv.key; });
        if (it == out.end())
            out.push_back(kv);
        else
            it->value = plat::addSaturating(it->value, kv.value);
    }
    return out;
}

bool isKVExist(const KV& item, const std::vector<KV>& itemlist) {
    return std::find(itemlist.begin(), itemlist.end(), item) != itemlist.end();
}

void InitMergeEquip() {
    auto& map = designs();
    map.clear();
    for (const auto& [id, row] : EquipGemLT::MergeEquip()) {
        std::vector<KV> needs;
        if (auto cond = EquipGemLT::GetMergeEquipCond(id))
            for (const auto& [key, count] : *cond)
                if (ItemLibClassify::GetCateIDOID(key) == cate::MATERIAL)
                    needs.push_back({key, static_cast<int64_t>(count)});
        map[id] = std::move(needs);
    }
}

const std::map<int64_t, std::vector<KV>>& MergeEquip() {
    // An empty map means not built yet. The returned reference is to the shared map, whose entries
    // are replaced when InitMergeEquip runs again.
    if (designs().empty()) InitMergeEquip();
    return designs();
}

std::optional<int64_t> GetTargetID(const std::vector<KV>& itemlist) {
    for (const auto& [id, needs] : MergeEquip()) {
        if (needs.size() != itemlist.size()) continue;
        // Key and count must both agree, in any order: needs {5,2}, {7,1} match {7,1}, {5,2} but
        // not {5,3}, {7,1}. Equal sizes rule out extra materials, and the lowest design id wins.
        if (std::all_of(needs.begin(), needs.end(), [&](const KV& kv) { return isKVExist(kv, itemlist); })) return id;
    }
    return std::nullopt;
}

std::optional<DesignMatch> GetEquipIDByMList(const std::vector<Unit>& mlist) {
    std::vector<KV> white;
    for (const Unit& u : mlist) white.push_back({ReplaceToWhite(u.key), u.value});
    // Reducing to white comes before merging, so that a white and a blue piece of one family end
    // up in one entry.
    const auto design = GetTargetID(ChangeMlist(white));
    if (!design) return std::nullopt;
    // The odds need the original units, because the reduced list has lost their colours.
    return DesignMatch{*design, GetRate(mlist)};
}

CondCheck CheckMergeCond(int64_t equipid) {
    CondCheck out;
    out.met = true;
    if (auto cond = EquipGemLT::GetMergeEquipCond(equipid))
        for (const auto& [id, amount] : *cond) {
            // Materials are compared separately by IsMEnough, against the stock reduced to white.
            if (ItemLibClassify::GetCateIDOID(id) == cate::MATERIAL) continue;
            const auto needed = static_cast<int64_t>(amount);
            // Only silver and hero level have a source here; for any other id the owned amount
            // stays 0.
            int64_t owned = 0;
            if (id == cate::SILVER) owned = mgr<PlayerMgr>().GetGoodsCount(cate::SILVER);
            if (id == cate::HERO_LV) owned = mgr<HeroMgr>().GetMaxHeroLV();
            out.MergeCond[id] = {owned, needed};
            if (owned < needed) out.met = false;
        }
    // The gold price is information for the caller and has no effect on `met`.
    out.InstantCraft[cate::GOLD] = GeneralLogic::GetMinGlod(static_cast<double>(GetMergeTime(equipid)));
    return out;
}

// The bonus b is a fraction and part seconds round up: 100 seconds at 0.5 are 66.67, so 67.
int64_t craftSeconds(double t, double b) {
    // A hair below the whole second stays on it: 180 / 1.25 is 144.
    return static_cast<int64_t>(std::ceil(t / (1 + b) - 1e-9));
}

int64_t GetMergeTime(int64_t equipid) {
    const double t = EquipGemLT::GetNeedTime(equipid).value_or(0);
    HeroIdList heroes;
    // Without a city the list stays empty and the bonus is asked for with no heroes.
    if (const CityItem* city = mgr<CityMgr>().GetCurrentCityItem())
        heroes = city->GetHeroListByPosition(WholeDefine::City_Position::Vindicator);
    return craftSeconds(t, mgr<BuffMgr>().GetAdditionPercentage(PropertyAdditionID::MergeEquipSpeed, heroes));
}

std::optional<DesignState> getEquipMergeInfo(int64_t equipID) { return getEquipMergeInfo(equipID, materialStock()); }

std::optional<DesignState> getEquipMergeInfo(int64_t equipID, const Stock& stock) {
    const auto& map = MergeEquip();
    auto design = map.find(equipID);
    if (design == map.end()) return std::nullopt;
    Stock white;
    // Two white and one blue of a family count as three white, so higher colours help to meet a
    // need.
    for (const auto& [id, count] : stock) white[ReplaceToWhite(id)] += count;
    CondCheck cond = CheckMergeCond(equipID);
    DesignState out;
    out.isMerge = cond.met && IsMEnough(design->second, white);
    // The units come from the stock in its real colours, unlike the check above, so the odds below
    // reflect the best pieces owned.
    out.cond = ReplaceHighM(design->second, stock);
    out.rate = GetRate(out.cond);
    out.MergeCond = std::move(cond.MergeCond);
    out.InstantCraft = std::move(cond.InstantCraft);
    return out;
}

std::map<int64_t, double> GetEquipProperty(int64_t equipid) {
    return EquipGemLT::GetEquipProperty(equipid).value_or(std::map<int64_t, double>{});
}

std::vector<BagMgr::BagEntry> GetMergeList(int64_t cateid) { return mgr<BagMgr>().GetCateInfo(cateid); }

bool CheckGemMaxLv(const ObjectIdPair& objectID) {
    // A gem without a known level reads as 0.
    return EquipGemLT::GetGemLV(objectID.ObjectID).value_or(0) >= WholeDefine::GemMaxLv;
}

// Purple already counts as the top for materials, and so does anything above it.
bool CheckMaterialMaxColor(const ObjectIdPair& objectID) { return GetColor(objectID.ObjectID) >= C::PURPLE; }

int64_t GetCurMakeEquipID() {
    const QueueRecords crafts = QueueLogic::GetMergeEquipTimeQueue();
    // The first record of the queue is the current craft; 0 means that none is running.
    return crafts.empty() ? 0 : crafts.front().reelID;
}

}  // namespace varo::EquipGemLogic
