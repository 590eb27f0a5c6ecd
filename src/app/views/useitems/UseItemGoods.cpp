#include "app/views/useitems/UseItemGoods.h"

#include <algorithm>
#include <cmath>

#include "app/ModuleMgr.h"
#include "app/config/ltable/ObjectLT.h"
#include "app/config/ltable/ShopLT.h"
#include "app/constant/objectCate.h"
#include "app/logic/ItemLibClassify.h"
#include "app/models/general/BagMgr.h"

namespace varo::UseItemGoods {

namespace {

// The one item a good gives, with its batch; nothing for a pack.
std::optional<GeneralLogic::KeyValueRate> singleResult(int64_t shopID) {
    auto result = ShopLT::GetResult(kMainShop, shopID);
    if (!result || result->size() != 1) return std::nullopt;
    return result->front();
}

}  // namespace

std::vector<int64_t> GetItemsNotForSaleByCate(int64_t cateid) {
    std::vector<int64_t> items;
    auto entries = mgr<BagMgr>().GetCateBagInfo(cateid);
    if (!entries) return items;
    for (const auto& e : *entries)
        if (e.Count > 0 && SpecialIDSegmentLT::CheckObjectIDInObjectNotForSale(e.GoodID.ObjectID))
            items.push_back(e.GoodID.ObjectID);
    std::sort(items.begin(), items.end());
    items.erase(std::unique(items.begin(), items.end()), items.end());
    return items;
}

std::vector<int64_t> GetItemsByCate(int64_t cateid) {
    std::vector<int64_t> goods;
    for (int64_t shopID : ShopLT::GetShopIDList(kMainShop)) {
        auto one = singleResult(shopID);
        if (one && ItemLibClassify::GetCateIDOID(one->key) == cateid) goods.push_back(shopID);
    }
    return goods;
}

std::optional<OwnState> GetOwnStateInfo(int64_t shopID) {
    auto result = ShopLT::GetResult(kMainShop, shopID);
    if (!result || result->empty()) return std::nullopt;
    if (result->size() == 1 && result->front().value.value_or(0) == 1) {
        const int64_t item = result->front().key;
        return OwnState{item, static_cast<int64_t>(std::floor(mgr<BagMgr>().GetCountByOID(item)))};
    }
    return OwnState{shopID, 0};
}

std::optional<int64_t> goldPrice(int64_t shopID) {
    auto cond = ShopLT::GetCond(kMainShop, shopID);
    if (!cond) return std::nullopt;
    auto it = cond->find(objectCateID::GOLD);
    if (it == cond->end()) return std::nullopt;
    return static_cast<int64_t>(std::llround(it->second));
}

}  // namespace varo::UseItemGoods
