#include "app/models/shop/StoreProducts.h"

#include "platform/bridge/StoreBridge.h"
#include "platform/core/Log.h"

namespace varo::functionCommon {

std::vector<PriceInfo>& getPriceStr() {
    static std::vector<PriceInfo> prices;
    return prices;
}

void requestStoreProducts() {
    getPriceStr().clear();
    plat::logInfo("store: products requested");
    // The prices come back through the store's price callback.
    plat::bridge::store().requestAllProducts();
}

}  // namespace varo::functionCommon
