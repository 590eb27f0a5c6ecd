/*
 * Fans reports out to the sinks in one process-wide list: the report functions wrap their
 * arguments in a lambda, and each() runs it on the list's entries. Without a sink the report is
 * dropped.
 */
#include "platform/bridge/AnalyticsBridge.h"

#include "platform/core/ListenerList.h"

namespace plat::bridge {
namespace {

using Sinks = ListenerList<std::shared_ptr<AnalyticsSink>>;

struct AnalyticsState {
    Sinks sinks;
    // Incremented before use, so the first sink gets handle 1 and a removed sink's number is not
    // handed out again.
    uint64_t next = 0;
};
AnalyticsState& analyticsState() {
    static AnalyticsState s;
    return s;
}

template <class Call>
void each(Call&& call) {
    analyticsState().sinks.dispatch([&](Sinks::Entry& e) {
        call(*e.fn);
        return true;
    });
}

}  // namespace

// The sink must not be null: each() dereferences it without a check.
Subscription addAnalyticsSink(std::shared_ptr<AnalyticsSink> sink) {
    auto& s = analyticsState();
    return s.sinks.add(++s.next, std::move(sink));
}

void analyticsEvent(const std::string& id, const std::string& value) {
    each([&](AnalyticsSink& sink) { sink.event(id, value); });
}

void analyticsPurchase(int64_t packageId, int64_t price, const std::string& currency) {
    each([&](AnalyticsSink& sink) { sink.purchase(packageId, price, currency); });
}

void analyticsLoyaltyAction(const std::string& action) {
    each([&](AnalyticsSink& sink) { sink.loyaltyAction(action); });
}

void analyticsAdPlacement(int placement) {
    each([&](AnalyticsSink& sink) { sink.adPlacement(placement); });
}

}  // namespace plat::bridge
