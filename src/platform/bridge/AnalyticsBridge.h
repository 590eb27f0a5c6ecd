#pragma once
// The outside analytics services as the native layer offers them: named
// usage events, confirmed purchases for attribution, loyalty actions and
// advertising placements. Every installed sink gets every report; without a
// sink nothing is sent (a desktop build may install a file sink,
// DesktopPlatform.h).
#include <cstdint>
#include <memory>
#include <string>

#include "platform/core/Subscription.h"

namespace plat::bridge {

class AnalyticsSink {
public:
    virtual ~AnalyticsSink() = default;
    virtual void event(const std::string& id, const std::string& value) = 0;
    // A purchase the purchase server confirmed, with its real currency.
    virtual void purchase(int64_t packageId, int64_t price, const std::string& currency) = 0;
    virtual void loyaltyAction(const std::string& action) = 0;
    virtual void adPlacement(int placement) = 0;
};

// The sink stays installed while the subscription lives.
[[nodiscard]] Subscription addAnalyticsSink(std::shared_ptr<AnalyticsSink> sink);

void analyticsEvent(const std::string& id, const std::string& value);
void analyticsPurchase(int64_t packageId, int64_t price, const std::string& currency);
void analyticsLoyaltyAction(const std::string& action);
void analyticsAdPlacement(int placement);

}  // namespace plat::bridge
