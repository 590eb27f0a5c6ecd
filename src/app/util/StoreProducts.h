#pragma once
// Asking the platform store for its product prices; the price list itself
// (getPriceStr) is one of the program-wide helpers.
#include "app/util/functionCommon/GameRules.h"

namespace varo::functionCommon {

// Empties the price list and asks the platform store for its products again.
void requestStoreProducts();

}  // namespace varo::functionCommon
