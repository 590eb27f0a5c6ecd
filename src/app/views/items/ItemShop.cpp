#include "app/views/items/ItemShop.h"

#include "app/ModuleMgr.h"
#include "app/config/ltable/ObjectLT.h"
#include "app/config/ltable/ShopLT.h"
#include "app/logic/ScreenFeedback.h"
#include "app/models/general/BagMgr.h"
#include "app/models/shop/ShopMgr.h"
#include "platform/core/Log.h"

#include <string>

namespace varo::items {

std::vector<ShopGoods> loadedGoods(int64_t, int64_t) { return {}; }

std::vector<ShopGoods> allLoadedGoods(int64_t) { return {}; }

bool shopOpen(int64_t) { return false; }

std::optional<OwnState> ownState(int64_t shopID, int64_t managerID) {
    const auto result = ShopLT::GetResult(managerID, shopID);
    if (!result) return std::nullopt;
    if (result->size() == 1 && result->front().value.value_or(0) == 1) {
        const int64_t object = result->front().key;
        return OwnState{object, mgr<BagMgr>().GetCountByOID(object), ObjectLT::GetCond(object)};
    }
    return OwnState{shopID, 0, std::nullopt};
}

UseCheck checkUseCond(const std::optional<ltable::AmountMap>& cond) {
    UseCheck check;
    if (!cond) return check;
    for (const auto& [id, amount] : *cond) {
        if (id == 5000) {
            check.met = true;
            check.page = int64_t(amount);
        } else if (id >= 100000 && id <= 109999) {
            if (amount <= mgr<BagMgr>().GetCountByOID(id)) check.met = true;
        } else if (amount <= 0) {
            check.met = true;
        }
    }
    return check;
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
