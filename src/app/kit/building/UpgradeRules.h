#pragma once
// What the upgrade and build screens decide alike: which buttons a rules
// verdict and the player's gold allow, the gold price they show, whether a
// normal build may start now (the build queue rule) and the offer of the
// extra build queue, and the guard that keeps a gold button from spending
// twice while its request is out.
#include <cstdint>
#include <functional>
#include <optional>
#include <string>

#include "app/constant/whole/Queues.h"
#include "app/models/city/BuildingLogic.h"
#include "platform/core/Subscription.h"

namespace varo::upgrade {

// The request modes, chosen by the button pressed.
namespace ProductionMode = WholeDefine::ProductionMode;

// The goods id of gold and of food.
inline constexpr int64_t kGold = 342;
inline constexpr int64_t kFood = 357;

// The gold entry of the record's InstantCraft; nothing when it has none.
std::optional<double> goldPrice(const BuildingLogic::UpgradeRecord& record);
// The player's gold (goods 342).
int64_t heldGold();
// A price of exactly the gold held is affordable; no price never stops.
bool affordable(std::optional<double> price, int64_t gold);

// The buttons and panel a verdict allows.
struct ButtonStates {
    bool normal = false;    // the resources-and-time button
    bool gold = false;      // the instant and now buttons
    bool goldRed = false;   // the gold labels drawn red (too little gold)
    bool nowPanel = false;  // the gold panel replaces the normal one
    bool operator==(const ButtonStates&) const = default;
};
// NotCond: everything by the gold; QueueFull and ResourceLack: the normal
// button off, gold by the gold (ResourceLack shows the gold panel);
// PrepositionLack and every verdict that forbids the work (top level,
// busy, locked, no building): all off, no gold check.
ButtonStates buttonStates(int64_t verdict, std::optional<double> price, int64_t gold);

// The price text: thousands separated; empty without a price.
std::string priceText(std::optional<double> price);

// The build queue rule before a normal build or upgrade.
enum class QueueStep {
    Send,     // no build runs, or one runs and the extra queue is held
    Offer,    // one runs without the extra queue: offer it instead
    Nothing,  // two or more run
};
// The running builds of the current city (buildings with build time left).
size_t runningBuilds();
bool hasExtraBuildQueue();
QueueStep queueRule();
QueueStep queueRule(size_t running, bool extraQueue);
// The item window of the extra build queue (item 42013 of the buff shop)
// over the running scene.
void offerExtraBuildQueue();

// The research rules' answer for a technology's next level, in the form of
// the building check (its time before bonuses in OriginalTime). The research
// feature sets it; until then a technology may not be researched here.
using ResearchCheck = std::function<BuildingLogic::UpgradeCheck(int64_t oid, std::optional<int64_t> pid)>;
void setResearchCheck(ResearchCheck check);
BuildingLogic::UpgradeCheck researchCheck(int64_t oid, std::optional<int64_t> pid);

// Keeps the gold buttons of a screen off from a gold tap until the city's
// answer to a build or upgrade request or its next building push, so that
// one tap spends once. `changed` runs when the guard lets go.
class GoldSpendGuard {
public:
    explicit GoldSpendGuard(std::function<void()> changed = {});
    // Marks a gold request out; false when one is out already.
    bool take();
    bool pending() const { return pending_; }
    void release();

private:
    bool pending_ = false;
    std::function<void()> changed_;
    plat::Subscriptions listening_;
};

}  // namespace varo::upgrade
