/*
 * Gives the item screens one view of the shops by translating the records of ShopMgr and ShopLogic
 * into the plain types of varo::items. Goods come from two sources: what the manager has loaded,
 * and the shop's table through registryGoods. Both end up as ShopGoods, so a screen can treat them
 * alike. Purchases and change events pass straight through to the manager.
 */
#include "app/logic/ItemShop.h"

#include "app/Mgr.h"
#include "app/logic/ShopLogic.h"
#include "app/models/shop/ShopMgr.h"

namespace varo::items {

namespace {

// A record's entries carry no rate: what it lists is given for sure.
std::vector<GeneralLogic::KeyValueRate> entries(const std::vector<GeneralLogic::KeyValue>& list, bool sure) {
    // Rate 1 marks an entry as certain, and contentLines in ItemsRules keeps only such entries;
    // prices get no rate.
    std::vector<GeneralLogic::KeyValueRate> out;
    for (const auto& e : list) out.push_back({e.key, e.value, sure ? std::optional<double>(1) : std::nullopt});
    return out;
}

ShopGoods fromRecord(const ShopCmd::ShopGoods& g) {
    return {g.shopID, g.detailTab, entries(g.cond, false), entries(g.result, true)};
}

}  // namespace

// A shop not loaded yet and a tab without goods both give an empty list, so the caller cannot tell
// them apart.
std::vector<ShopGoods> loadedGoods(int64_t managerID, int64_t tab) {
    std::vector<ShopGoods> out;
    const auto* shop = mgr<ShopMgr>().GetShopInfo(managerID);
    if (!shop) return out;
    if (auto it = shop->find(tab); it != shop->end())
        for (const auto& g : it->second) out.push_back(fromRecord(g));
    return out;
}

std::vector<ShopGoods> allLoadedGoods(int64_t managerID) {
    std::vector<ShopGoods> out;
    if (const auto* shop = mgr<ShopMgr>().GetShopInfo(managerID))
        for (const auto& [tab, list] : *shop)
            for (const auto& g : list) out.push_back(fromRecord(g));
    return out;
}

bool shopOpen(int64_t managerID) { return mgr<ShopMgr>().GetShopOpen(managerID); }

std::optional<OwnState> ownState(int64_t shopID, int64_t managerID) {
    const auto own = ShopLogic::GetOwnStateInfo(shopID, managerID);
    if (!own) return std::nullopt;
    return OwnState{own->ObjectID, own->Count, own->Cond};
}

UseCheck checkUseCond(const std::optional<ltable::AmountMap>& cond) {
    const auto check = ShopLogic::CheckUseCond(cond);
    return {check.usable, check.page};
}

std::vector<ShopGoods> registryGoods(int64_t managerID, const std::optional<std::vector<int64_t>>& wanted) {
    std::vector<ShopGoods> out;
    // Table rows get detailTab 0, so they cannot be sorted by tab. Their results already carry
    // rates and are taken over unchanged, unlike those of loaded records.
    for (const auto& g : ShopLogic::GetShopItemList(managerID, wanted))
        out.push_back({g.shopID, 0, entries(g.cond, false), g.result});
    return out;
}

ResourceGoods resourceGoods(int64_t resource) {
    // Only the shop half needs translating; the owned packs are bag entries already and are moved
    // out.
    auto [shop, owned] = ShopLogic::GetShopItemsByCateID(resource);
    ResourceGoods out;
    for (const auto& g : shop) out.shop.push_back(fromRecord(g));
    out.owned = std::move(owned);
    return out;
}

void buy(int64_t managerID, int64_t shopID, int64_t count, bool useAtOnce) {
    mgr<ShopMgr>().BuyInShop(managerID, shopID, count, useAtOnce);
}

plat::Subscription listenToShops(std::function<void(const ShopMgr::ShopChanged&)> listener) {
    // The listener moves into the handler, so the caller need not keep it alive. Changes are not
    // filtered by shop here; a screen showing one shop must check the event itself.
    return mgr<ShopMgr>().addModuleEventListener(
        [listener = std::move(listener)](const ShopMgr::ShopChanged& e) { listener(e); });
}

}  // namespace varo::items
