#pragma once
// The numbers the fortress screens show, worked out from the fortress level
// and donation tables and the alliance's fortress records. No widgets, so
// the windows, the shop and their tests share one answer.
#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include "app/command/MapBlockRow.h"

namespace varo::fortressvalues {

inline constexpr int64_t kGold = 342;
inline constexpr int64_t kFund = 364;
inline constexpr int64_t kCoin = 375;
inline constexpr int64_t kLoyalty = 362;
// Every full share of stationed population yields the level's unit yield.
inline constexpr double kYieldShare = 50000;

// The experience bar: "cur/need" filling to its share, the bare experience
// where a level needs none, "hero_lv_max" full at the top level.
struct Experience {
    std::string text;
    double percent = 0;
    bool light = true;
};
Experience experience(int64_t lv, int64_t curExp);

// The population of the stationed armies: population per unit at the
// entry's level times count over every troop entry.
double stationedPopulation(const std::vector<ThroneArmyRow>& armies);
double armyPopulation(const ThroneArmyRow& army);
int64_t soldiers(const ThroneArmyRow& army);
// What the stationed population yields: the unit amount per full share.
double armyYield(double population, double unitAmount);

// One donation offer of a level: its cost and its reward of fund and coin.
struct Donation {
    int64_t costID = 0;
    double cost = 0;
    int64_t fundID = kFund;
    double fund = 0;
    int64_t coinID = kCoin;
    double coin = 0;
};
enum class DonateType : int64_t { Resource = 0, Gold = 1 };
Donation donation(int64_t lv, DonateType type);

// A bonus row of the upgrade window: its name key, the level's value and
// the rise at the next level (0 at the top level).
struct Bonus {
    const char* key = "";
    double value = 0;
    double plus = 0;
};
std::vector<Bonus> bonusRows(int64_t lv);

// The daily yield and welfare of a level, with their goods.
struct Daily {
    int64_t yieldID = kFund;
    double yield = 0;
    int64_t welfareID = kCoin;
    double welfare = 0;
};
Daily daily(int64_t lv);

// One item of the fortress shop as its cell draws it.
struct ShopItem {
    int64_t shopID = 0;
    int64_t goodsID = 0;
    int64_t goodsCount = 1;
    int64_t loyaltyID = kLoyalty;
    double loyaltyPrice = 0;
    int64_t coinID = kCoin;
    double coinPrice = 0;
    int64_t gate = 0;       // the fortress level the alliance must hold
    int64_t limit = 0;      // base limit plus every held fortress's share
    int64_t remaining = 0;  // limit minus bought, never below 0
    int64_t topLevel = 0;   // the highest held level, 0 with none
    bool gateMet() const { return topLevel >= gate; }
    bool canBuy() const { return gateMet() && remaining > 0; }
};
// `levels` are the levels of the held fortresses; `bought` the count the
// shop list (and the purchases since) gave the item.
ShopItem shopItem(int64_t shopID, const std::vector<int64_t>& levels, int64_t bought);

// What a tap on a shop item does, in this order: too little loyalty, too
// little coin, otherwise the purchase.
enum class Purchase { NoLoyalty, NoCoin, Buy };
Purchase purchase(const ShopItem& item, double loyalty, double coin);

// The levels of the alliance's held fortresses.
std::vector<int64_t> heldLevels(const std::map<int64_t, FortressRecord>& list);

}  // namespace varo::fortressvalues
