/*
 * Answers questions about the player's goods by reading two sources on each call: the item store
 * for stacked goods and the equipment manager for single pieces. The lists build on one another:
 * GetCateInfo and GetEquipListInfo fill GetBagInfo, GetSortShopBagInfo deals that out to tabs, and
 * GetShopBagInfo merges each tab by kind. Uses pass a capacity check before they reach the item
 * centre. Goods changes go out as module events that carry no counts, so a listener has to read
 * the new ones itself.
 */
#include "app/models/general/BagMgr.h"

#include <algorithm>
#include "app/ModuleCatalogue.h"

#include "app/Mgr.h"
#include "app/config/ltable/EquipGemLT.h"
#include "app/config/ltable/ItemLibClassify.h"
#include "app/config/ltable/ObjectLT.h"
#include "app/config/ltable/Quality.h"
#include "app/constant/objectCate.h"
#include "app/constant/whole/Modules.h"
#include "app/constant/whole/Shops.h"
#include "app/models/ScreenFeedback.h"
#include "app/models/city/BuildingLogic.h"
#include "app/models/equipment/EquipCardMgr.h"
#include "app/models/general/ItemCenter.h"
#include "app/models/general/ItemMgr.h"
#include "platform/core/Saturating.h"

namespace varo {

namespace {

const ItemMgr& itemMgr() { return mgr<ItemMgr>(); }
EquipCardMgr& equipMgr() { return mgr<EquipCardMgr>(); }

// Highest first by a key that may be missing (missing reads as 0).
void sortHighestFirst(std::vector<BagMgr::BagEntry>& list, std::optional<int64_t> BagMgr::BagEntry::*key) {
    // The stable sort keeps entries with equal keys in the order they were collected, so a list
    // does not reshuffle between two calls on the same data.
    std::stable_sort(list.begin(), list.end(),
                     [key](const auto& a, const auto& b) { return (a.*key).value_or(0) > (b.*key).value_or(0); });
}

}  // namespace

BagMgr::BagMgr(const plat::Record& properties) : Manager(properties), WithModuleEvent(this) {}

const std::vector<int64_t>& BagMgr::bagCategories() {
    // The order here does not carry into GetBagInfo's result, which is a map and so is walked by
    // category id. A category left out here is missing from the bag and from any tab that names
    // it.
    static const std::vector<int64_t> list = {objectCateID::FOOD_PACKAGE,
                                              objectCateID::WOOD_PACKAGE,
                                              objectCateID::STONE_PACKAGE,
                                              objectCateID::ORE_PACKAGE,
                                              objectCateID::SLIVER_PACKAGE,
                                              objectCateID::GOLD_PACKAGE,
                                              objectCateID::ANOTHER_PACKAGE,
                                              objectCateID::ALLIANCE_GIFT_PACKAGE,
                                              objectCateID::CASINO_TOKEN_PACKAGE,
                                              objectCateID::SEEP_UP_ITEM,
                                              objectCateID::EXPEDITION_ITEM,
                                              objectCateID::MATERIAL,
                                              objectCateID::GEM,
                                              objectCateID::ITEM,
                                              objectCateID::BUFF_ITEM,
                                              objectCateID::ARMY_PIECES};
    return list;
}

const std::vector<BagMgr::Tab>& BagMgr::tabs() {
    using namespace WholeDefine::DetailTabs;
    // A tab's entries follow the order of its categories. Materials, gems and equipment are in the
    // bag but under no tab, so the two shop lists never show them.
    static const std::vector<Tab> list = {
        {"Special_S", Special_S, {objectCateID::ITEM, objectCateID::BUFF_ITEM, objectCateID::ARMY_PIECES}},
        {"ResChest_S",
         ResChest_S,
         {objectCateID::GOLD_PACKAGE, objectCateID::FOOD_PACKAGE, objectCateID::WOOD_PACKAGE,
          objectCateID::STONE_PACKAGE, objectCateID::ORE_PACKAGE, objectCateID::SLIVER_PACKAGE,
          objectCateID::CASINO_TOKEN_PACKAGE}},
        {"SpeedUp_S", SpeedUp_S, {objectCateID::SEEP_UP_ITEM, objectCateID::EXPEDITION_ITEM}},
        {"War_S", War_S, {}},
        {"Treasure_S", Treasure_S, {objectCateID::ANOTHER_PACKAGE, objectCateID::ALLIANCE_GIFT_PACKAGE}},
    };
    return list;
}

// ---- use ----

bool BagMgr::storeFull(int64_t objectId) const {
    // Only an item with exactly one result is tested against capacity. One with no result, or with
    // several, counts as not full and goes on to the item centre.
    auto result = ObjectLT::GetResult(objectId);
    return result && result->size() == 1 && BuildingLogic::CheckResourceCapacity(result->front().key);
}

void BagMgr::UseGood(const ObjectIdPair& good, int64_t count) {
    if (storeFull(good.ObjectID)) {
        Feedback::stopWaiting();
        return;
    }
    mgr<ItemCenter>().UseItem(good.ObjectID, good.PrivateID, count);
}

void BagMgr::UseHornGood(const ObjectIdPair& good, int64_t count) {
    if (count == 0) count = 1;
    if (storeFull(good.ObjectID)) {
        Feedback::stopWaiting();
        return;
    }
    mgr<ItemCenter>().UseHornItem(good.ObjectID, good.PrivateID, count);
}

// ---- counts and lists ----

double BagMgr::GetCountByOID(int64_t objectId) const {
    // Equipment has no stack count: each piece has its own PrivateID under its ObjectID, so the
    // number of inner entries is the number owned. Three pieces of one kind give 3.
    if (ItemLibClassify::GetCateIDOID(objectId) == objectCateID::EQUIPMENT) {
        const auto& list = equipMgr().equiplist();
        auto it = list.find(objectId);
        return it == list.end() ? 0 : static_cast<double>(it->second.size());
    }
    return itemMgr().GetItemStock(objectId).value_or(0);
}

std::vector<BagMgr::BagEntry> BagMgr::GetCateInfo(int64_t cateId) const {
    std::vector<BagEntry> list;
    auto held = itemMgr().GetItemsByCateID(cateId);
    if (!held) return list;
    for (const auto& h : *held) {
        BagEntry entry{h.objectid, h.count, std::nullopt, std::nullopt};
        if (cateId == objectCateID::MATERIAL) entry.Color = functionCommon::GetPropertyColor(h.objectid.ObjectID);
        if (cateId == objectCateID::GEM) {
            entry.LV = EquipGemLT::GetGemLV(h.objectid.ObjectID);
            // This drops the gem before it is added, so the sort below never has to treat a gem's
            // missing level as 0.
            if (!entry.LV) continue;
        }
        list.push_back(entry);
    }
    if (cateId == objectCateID::MATERIAL) sortHighestFirst(list, &BagEntry::Color);
    if (cateId == objectCateID::GEM) sortHighestFirst(list, &BagEntry::LV);
    return list;
}

std::vector<BagMgr::BagEntry> BagMgr::GetEquipListInfo() const {
    std::vector<BagEntry> list;
    for (const auto& [objectId, instances] : equipMgr().equiplist())
        for (const auto& [privateId, equip] : instances)
            list.push_back({{objectId, privateId}, 1, std::nullopt, equip.lv_});
    sortHighestFirst(list, &BagEntry::LV);
    return list;
}

BagMgr::BagInfo BagMgr::GetBagInfo() const {
    BagInfo info;
    // Equipment is filled in apart from the loop because its pieces come from the equipment
    // manager, not from the item store.
    info[objectCateID::EQUIPMENT] = GetEquipListInfo();
    // Each category gets a key even when its list is empty. GetCateBagInfo relies on this to tell
    // an empty category (an empty list) from one outside the bag (nullopt).
    for (int64_t cate : bagCategories()) info[cate] = GetCateInfo(cate);
    return info;
}

std::optional<std::vector<BagMgr::BagEntry>> BagMgr::GetCateBagInfo(int64_t cateId) const {
    // This builds the whole bag to return one category; GetCateInfo is the cheaper call when the
    // category is known to come from the item store.
    BagInfo info = GetBagInfo();
    auto it = info.find(cateId);
    if (it == info.end()) return std::nullopt;
    return std::move(it->second);
}

std::map<std::string, std::vector<BagMgr::BagEntry>> BagMgr::GetSortShopBagInfo() const {
    const BagInfo info = GetBagInfo();
    std::map<std::string, std::vector<BagEntry>> out;
    for (const Tab& tab : tabs()) {
        // Indexing creates the tab's key before anything is found, so a tab without categories or
        // goods still appears with an empty list.
        auto& list = out[tab.name];
        for (int64_t cate : tab.categories) {
            auto it = info.find(cate);
            if (it == info.end()) continue;
            // GetCateInfo keeps entries with a count of 0, so they are filtered out here, and
            // GetShopBagInfo inherits that.
            for (const BagEntry& entry : it->second)
                if (entry.Count > 0) list.push_back(entry);
        }
    }
    return out;
}

std::map<std::string, std::map<int64_t, BagMgr::BagEntry>> BagMgr::GetShopBagInfo() const {
    std::map<std::string, std::map<int64_t, BagEntry>> out;
    for (const auto& [tab, list] : GetSortShopBagInfo()) {
        auto& byKind = out[tab];
        for (const BagEntry& entry : list) {
            // Instances of one kind are one entry holding their sum.
            auto [it, added] = byKind.emplace(entry.GoodID.ObjectID, entry);
            // The first entry of a kind supplies the PrivateID, colour and level, and later ones
            // add only their count. Stacks of 3 and 4 under one ObjectID become a single entry of
            // 7 with the first stack's PrivateID. The addition stops at the type's limit instead
            // of overflowing.
            if (!added) it->second.Count = plat::addSaturating(it->second.Count, entry.Count);
        }
    }
    return out;
}

// ---- events ----

void BagMgr::dispatchIDEvent(const ObjectIdPair& good) {
    dispatchModuleEvent(GoodsChanged{std::string(WholeDefine::OperateType::CHANGE), good});
}

void BagMgr::dispatchIDEvent_once() {
    // The id is left empty because this event stands for no single good; listeners must check the
    // operate type before they use the id.
    dispatchModuleEvent(GoodsChanged{std::string(WholeDefine::OperateType::ONCE), {}});
}

namespace {
const ManagerRegistration<BagMgr> VARO_UNIQUE_NAME(registration){"BagMgr"};
}  // namespace

}  // namespace varo
