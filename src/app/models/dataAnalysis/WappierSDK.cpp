/*
 * Passes loyalty actions unchanged to the platform's analytics bridge and keeps no state.
 */
#include "app/models/dataAnalysis/WappierSDK.h"

#include "platform/bridge/AnalyticsBridge.h"

namespace varo::WappierSDK {

void trackWappierAction(const std::string& action) { plat::bridge::analyticsLoyaltyAction(action); }

}  // namespace varo::WappierSDK
