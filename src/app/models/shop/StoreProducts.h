#pragma once
// The platform store's product prices, filled by the store's price callback
// and read by the purchase screens.
#include <string>
#include <vector>

namespace varo::functionCommon {

struct PriceInfo {
    std::string productID;
    std::string price;
    std::string symbol;
};

std::vector<PriceInfo>& getPriceStr();
// Empties the price list and asks the platform store for its products again.
void requestStoreProducts();

}  // namespace varo::functionCommon
