#include "app/util/StoreProducts.h"

#include "platform/core/Log.h"

namespace varo::functionCommon {

void requestStoreProducts() {
    getPriceStr().clear();
    // The desktop bridge has no store: no price callback follows.
    plat::logInfo("store: products requested");
}

}  // namespace varo::functionCommon
