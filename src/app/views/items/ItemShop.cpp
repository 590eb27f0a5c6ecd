/*
 * Joins the ShopLT tables with the counts in BagMgr to tell what a goods row gives, how many of it
 * the player owns and whether a use condition holds. registryGoods turns table rows into ShopGoods
 * records, while resourceGoods gathers the shop and bag entries of one resource by id range and
 * bag category. Nothing is kept between calls, so a count is as fresh as the bag at that moment.
 */
#include "app/views/items/ItemShop.h"

#include "app/ModuleMgr.h"
#include "app/config/ltable/ObjectLT.h"
#include "app/config/ltable/ShopLT.h"
#include "app/logic/ScreenFeedback.h"
#include "app/models/general/BagMgr.h"
#include "app/models/shop/ShopMgr.h"
#include "platform/core/Log.h"

#include <algorithm>
#include <string>

namespace varo::items {

std::vector<ShopGoods> loadedGoods(int64_t, int64_t) { return {}; }

std::vector<ShopGoods> allLoadedGoods(int64_t) { return {}; }

bool shopOpen(int64_t) { return false; }

// The owned object is named only when the result is exactly one entry of amount 1; a missing
// amount reads as 0 and fails that test. Any other result answers with the shop id, count 0 and no
// condition.
std::optional<OwnState> ownState(int64_t shopID, int64_t managerID) {
    const auto result = ShopLT::GetResult(managerID, shopID);
    if (!result) return std::nullopt;
    if (result->size() == 1 && result->front().value.value_or(0) == 1) {
        const int64_t object = result->front().key;
        return OwnState{object, mgr<BagMgr>().GetCountByOID(object), ObjectLT::GetCond(object)};
    }
    return OwnState{shopID, 0, std::nullopt};
}

// The entries are alternatives: one that holds sets met, and no later entry clears it. An absent
// or empty condition returns the default UseCheck.
UseCheck checkUseCond(const std::optional<ltable::AmountMap>& cond) {
    UseCheck check;
    if (!cond) return check;
    for (const auto& [id, amount] : *cond) {
        if (id == 5000) {
            check.met = true;
            check.page = int64_t(amount);
        } else if (id >= 100000 && id <= 109999) {
            // Here the amount is what the bag must hold: {100200, 3} is met by three or more of
            // object 100200.
            if (amount <= mgr<BagMgr>().GetCountByOID(id)) check.met = true;
        } else if (amount <= 0) {
            check.met = true;
        }
    }
    return check;
}

std::vector<ShopGoods> registryGoods(int64_t managerID, const std::optional<std::vector<int64_t>>& wanted) {
    std::vector<ShopGoods> out;
    for (int64_t id : ShopLT::GetShopIDList(managerID)) {
        // No list means every id, an empty list means none. The output keeps the table's order,
        // not that of wanted.
        if (wanted && std::find(wanted->begin(), wanted->end(), id) == wanted->end()) continue;
        ShopGoods g;
        g.shopID = id;
        for (const auto& [key, value] : ShopLT::GetCond(managerID, id).value_or(ltable::AmountMap{}))
            g.cond.push_back({key, value, std::nullopt});
        g.result = ShopLT::GetResult(managerID, id).value_or(std::vector<GeneralLogic::KeyValueRate>{});
        out.push_back(std::move(g));
    }
    return out;
}

ResourceGoods resourceGoods(int64_t resource) {
    struct Range {
        int64_t resource, first, last, packCate;
    };
    // Both ends of a range count: resource 357 takes shop ids 120034 to 120038 and bag category
    // 2700. A resource without a row returns two empty lists.
    static const Range ranges[] = {{341, 120054, 120058, 2704},
                                   {357, 120034, 120038, 2700},
                                   {358, 120039, 120043, 2701},
                                   {359, 120044, 120048, 2702},
                                   {360, 120049, 120053, 2703}};
    ResourceGoods out;
    for (const auto& r : ranges) {
        if (r.resource != resource) continue;
        for (auto& g : loadedGoods(2500, 7))
            if (g.shopID >= r.first && g.shopID <= r.last) out.shop.push_back(std::move(g));
        for (const auto& entry : mgr<BagMgr>().GetCateBagInfo(r.packCate).value_or(std::vector<BagMgr::BagEntry>{}))
            if (SpecialIDSegmentLT::CheckObjectIDInObjectNotForSale(entry.GoodID.ObjectID)) out.owned.push_back(entry);
        std::sort(out.owned.begin(), out.owned.end(),
                  [](const auto& a, const auto& b) { return a.GoodID.ObjectID < b.GoodID.ObjectID; });
    }
    return out;
}

void buy(int64_t managerID, int64_t shopID, int64_t count, bool useAtOnce) {
    plat::logInfo("items: no shop answers a purchase of " + std::to_string(count) + " x " + std::to_string(shopID) +
                  " in shop " + std::to_string(managerID) + (useAtOnce ? " (to use)" : ""));
    Feedback::stopWaiting();
}

plat::Subscription listenToShops(std::function<void(plat::Event&)> listener) {
    return mgr<ShopMgr>().addModuleEventListener([listener = std::move(listener)](plat::Event& e) { listener(e); });
}

}  // namespace varo::items
