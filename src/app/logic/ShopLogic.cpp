/*
 * Answers shop questions from three sources: the loaded shops of the shop manager, the registry
 * tables behind ShopLT, and the bag. Loaded goods and registry rows are read separately, so an id
 * found in one need not be found in the other. Apart from the fixed resource table the answers are
 * copies, and a missing shop, row or category gives an empty or zero answer.
 */
#include "app/logic/ShopLogic.h"

#include <algorithm>

#include "app/Mgr.h"
#include "app/config/TableLoader.h"
#include "app/config/ltable/ItemLibClassify.h"
#include "app/config/ltable/ObjectLT.h"
#include "app/config/ltable/ShopLT.h"
#include "app/constant/Build_Cate.h"
#include "app/constant/objectCate.h"
#include "app/constant/whole/Shops.h"
#include "app/models/city/CityMgr.h"
#include "app/models/hero/HeroMgr.h"
#include "app/models/shop/ShopMgr.h"
#include "platform/core/Log.h"

namespace varo::ShopLogic {

namespace {

constexpr int64_t kHeroLevel = 351;
constexpr int64_t kFirstCountedItem = 100000;
constexpr int64_t kLastCountedItem = 109999;

const ShopMgr& shops() { return mgr<ShopMgr>(); }
BagMgr& bag() { return mgr<BagMgr>(); }

// The value of a condition id, or nothing for an id that has none.
std::optional<double> valueOf(int64_t id, double amount) {
    if (id == kHeroLevel) return static_cast<double>(mgr<HeroMgr>().GetMaxHeroLV());
    if (id == Build_Cate::Build_Castle) return static_cast<double>(mgr<CityMgr>().GetCastleLevel());
    // The condition id is itself the object to count; both ends of the range belong to it.
    if (id >= kFirstCountedItem && id <= kLastCountedItem) return bag().GetCountByOID(id);
    // The amount comes back as its own value, so the comparison in CheckUseCond is met for a page
    // jump.
    if (id == objectCateID::PAGE_JUMP) return amount;
    return std::nullopt;
}

}  // namespace

const std::vector<ResourceGoods>& resourceGoods() {
    // The shop ids form a range with both ends included: resource 341 takes the five ids 120054 to
    // 120058.
    static const std::vector<ResourceGoods> table = {{341, 120054, 120058, objectCateID::SLIVER_PACKAGE},
                                                     {357, 120034, 120038, objectCateID::FOOD_PACKAGE},
                                                     {358, 120039, 120043, objectCateID::WOOD_PACKAGE},
                                                     {359, 120044, 120048, objectCateID::STONE_PACKAGE},
                                                     {360, 120049, 120053, objectCateID::ORE_PACKAGE}};
    return table;
}

std::optional<Goods> GetInfoByShopID(int64_t shopID) {
    // Walks shops, tabs and goods in turn and copies the first match, so an id listed in two shops
    // gives the one met first.
    for (const auto& [id, shop] : shops().GetAllShopInfo())
        for (const auto& [tab, list] : shop->itemlist())
            for (const auto& goods : list)
                if (goods.shopID == shopID) return goods;
    return std::nullopt;
}

std::pair<std::vector<Goods>, std::vector<BagEntry>> GetShopItemsByCateID(int64_t resourceID) {
    std::pair<std::vector<Goods>, std::vector<BagEntry>> out;
    const auto& table = resourceGoods();
    auto res = std::find_if(table.begin(), table.end(), [&](const auto& r) { return r.resource == resourceID; });
    // An unknown resource ends here with both lists empty; the steps below read the range and the
    // pack category through this iterator.
    if (res == table.end()) return out;
    // When the main shop is not loaded the first list stays empty, but the owned packs are still
    // filled in.
    if (const auto* main = shops().GetShopInfo(objectCateID::SHOP_ITEM)) {
        auto tab = main->find(WholeDefine::DetailTabs::ResChest_S);
        if (tab != main->end())
            for (const auto& goods : tab->second)
                if (goods.shopID >= res->firstShopID && goods.shopID <= res->lastShopID) out.first.push_back(goods);
    }
    out.second = GetItemsNotForSaleByCate(res->packCategory);
    return out;
}

int64_t GetShopIDByGoodID(int64_t objectID) {
    for (int64_t shopID : ShopLT::GetShopIDList(objectCateID::SHOP_ITEM)) {
        const config::Row* row = ShopLT::GetShopRow(objectCateID::SHOP_ITEM, shopID);
        if (!row) continue;
        // Result holds numbers in threes with the object id first. Only a row of exactly one
        // triplet counts, so a bundle of two objects (six numbers) is passed over even when it
        // contains the object.
        const std::vector<double> result = row->numbers("Result");
        if (result.size() == 3 && static_cast<int64_t>(result[0]) == objectID) return shopID;
    }
    return 0;
}

std::optional<OwnState> GetOwnStateInfo(int64_t shopID, int64_t managerID) {
    if (ShopLT::GetShopIDList(managerID).empty()) return std::nullopt;
    const config::Row* row = ShopLT::GetShopRow(managerID, shopID);
    if (!row) return std::nullopt;
    const std::vector<double> result = row->numbers("Result");
    // A single triplet with 1 in the middle stands for its object: {102017, 1, 0} gives object
    // 102017 with its bag count and condition, while {102017, 5, 0} falls through to the next
    // case.
    if (result.size() == 3 && result[1] == 1) {
        const auto objectID = static_cast<int64_t>(result[0]);
        return OwnState{objectID, bag().GetCountByOID(objectID), ObjectLT::GetCond(objectID)};
    }
    // A bundle, or one object in another amount, stands for itself: the shop id is returned with a
    // count of 0. A list that is empty or not a multiple of three long gives nothing.
    if (!result.empty() && result.size() % 3 == 0) return OwnState{shopID, 0, std::nullopt};
    return std::nullopt;
}

UseCond CheckUseCond(const std::optional<ltable::AmountMap>& cond) {
    UseCond out;
    // No condition leaves usable false, and so does an empty one; a caller that treats such an
    // object as free to use must test for that itself.
    if (!cond) return out;
    // The walk goes on after an entry is met, because a later page jump must still set the page.
    for (const auto& [id, amount] : *cond) {
        auto value = valueOf(id, amount);
        if (!value) {
            plat::logInfof("ShopLogic:CheckUseCond: condition id {} has no value", id);
            // An entry without a value neither helps nor blocks; the others still decide.
            continue;
        }
        if (id == objectCateID::PAGE_JUMP) out.page = static_cast<int64_t>(amount);
        // One met entry is enough: at castle level 5 an entry asking for 7 fails, but another
        // asking for 1 of an item owned 3 times makes the whole condition usable.
        if (amount <= *value) out.usable = true;
    }
    return out;
}

std::vector<Goods> GetItemsByCate(int64_t cateID) {
    std::vector<Goods> out;
    const auto* main = shops().GetShopInfo(objectCateID::SHOP_ITEM);
    if (!main) return out;
    // Nothing removes duplicates here, so a goods listed under two tabs comes out twice.
    for (const auto& [tab, list] : *main)
        for (const auto& goods : list)
            if (goods.result.size() == 1 && ItemLibClassify::GetCateIDOID(goods.result.front().key) == cateID)
                out.push_back(goods);
    return out;
}

std::vector<BagEntry> GetItemsNotForSaleByCate(int64_t cateID) {
    std::vector<BagEntry> out;
    auto rows = bag().GetCateBagInfo(cateID);
    if (!rows) return out;
    for (const auto& e : *rows)
        if (SpecialIDSegmentLT::CheckObjectIDInObjectNotForSale(e.GoodID.ObjectID)) out.push_back(e);
    // The sort is stable, so bag rows of the same object keep the order in which the bag gave
    // them.
    std::stable_sort(out.begin(), out.end(),
                     [](const BagEntry& a, const BagEntry& b) { return a.GoodID.ObjectID < b.GoodID.ObjectID; });
    return out;
}

std::vector<RegistryGoods> GetShopItemList(int64_t managerID, const std::optional<std::vector<int64_t>>& wanted) {
    std::vector<RegistryGoods> out;
    for (int64_t shopID : ShopLT::GetShopIDList(managerID)) {
        // An absent list lets each row through, but a list that is given and empty lets none
        // through.
        if (wanted && std::find(wanted->begin(), wanted->end(), shopID) == wanted->end()) continue;
        RegistryGoods goods{shopID, {}, {}};
        if (auto cond = ShopLT::GetCond(managerID, shopID))
            for (const auto& [key, value] : *cond) goods.cond.push_back({key, value});
        // A row without a result is still listed, with an empty result.
        goods.result = ShopLT::GetResult(managerID, shopID).value_or(ShopLT::Triplets{});
        out.push_back(std::move(goods));
    }
    return out;
}

std::optional<int64_t> GetManagerIDByPropID(int64_t objectID) {
    static const std::vector<std::pair<std::vector<int64_t>, int64_t>> table = {
        {{102017}, objectCateID::BUILD_TAMPLE_SHOP_ITEM},
        {{102018}, objectCateID::BUILD_PRISON_SHOP_ITEM},
        {{102019}, objectCateID::BUILD_BATTLE_HALL_SHOP_ITEM},
        {{97008, 97009, 98001, 98002, 44000}, objectCateID::HERO_GET_EXP_SHOP_ITEM},
        {{97010, 97012, 98000}, objectCateID::VIP_GET_EXP_SHOP_ITEM},
        {{41004, 42012, 44001}, objectCateID::VIP_ACTIVITY_SHOP_ITEM},
        {{102020}, objectCateID::BATTLE_SLOT_SHOP_ITEM},
    };
    // The first group that holds the id wins, so a prop added to the table should stand in one
    // group only.
    for (const auto& [ids, managerID] : table)
        if (std::find(ids.begin(), ids.end(), objectID) != ids.end()) return managerID;
    return std::nullopt;
}

bool CheckUseHDImage(int64_t objectID) {
    static const int64_t ids[] = {341, 357, 358, 359, 360, 366};
    return std::find(std::begin(ids), std::end(ids), objectID) != std::end(ids);
}

std::vector<int64_t> GetFortressShopIDList(const config::Table& catalogue) {
    std::vector<int64_t> ids;
    for (const config::Row& row : catalogue.rows())
        if (auto id = row.integer("Index")) ids.push_back(*id);
    std::sort(ids.begin(), ids.end());
    // unique drops only equal neighbours, so it depends on the sort before it: 3, 1, 3 becomes 1,
    // 3, 3 and then 1, 3.
    ids.erase(std::unique(ids.begin(), ids.end()), ids.end());
    return ids;
}

std::vector<int64_t> GetFortressShopIDList() {
    auto csv = ShopLT::GetCsvName(objectCateID::SHOP_FORTRESS);
    // When the registry names no table for this shop, the fixed table name is loaded instead.
    return GetFortressShopIDList(config::loadTable(csv.value_or("L_FortressShop")));
}

}  // namespace varo::ShopLogic
