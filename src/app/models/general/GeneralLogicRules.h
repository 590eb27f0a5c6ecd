#pragma once
// The shared rules of the cost screens: membership in id lists, setting
// prerequisites apart from goods, checking a condition against the player's
// stock, and the gold price of missing goods and of waiting time.
//
// Goods are bought with gold through the exchange table L_ReplaceCond; time
// is priced from the speed-up items of the item table (filled in by the item
// lookup, which the time price loads first).
#include <cstdint>
#include <map>
#include <optional>
#include <vector>

#include "app/config/GeneralLogic.h"
#include "platform/core/Record.h"

namespace varo::GeneralLogic {

using AmountMap = std::map<int64_t, double>;

// One entry of a range list: a single id (begin == end) or an inclusive
// range of ids.
struct IdRange {
    int64_t BEGINID = 0;
    int64_t ENDID = 0;
    bool contains(int64_t id) const { return BEGINID <= id && id <= ENDID; }
};
IdRange single(int64_t id);

bool ValueIsInList(int64_t value, const std::vector<IdRange>& list);
// The same over a list or map as the tables write it: number entries and
// {BEGINID, ENDID} records match; anything else (a text "5") never does.
bool ValueIsInList(const plat::Record& value, const plat::Record& list);

// The prerequisite ranges of the building rules: items, buildings and
// technologies.
const std::vector<IdRange>& prerequisiteRanges();

struct SeparatedCond {
    AmountMap others;  // ids outside the list: the goods to pay
    AmountMap inList;  // ids in the list: the prerequisites
};
SeparatedCond SeparateCond(const AmountMap& cond, const std::vector<IdRange>& list);

// One row of the exchange table.
struct ReplaceRow {
    int64_t Index = 0;
    double Count = 1;    // unit size
    double Replace = 0;  // gold per unit
};
// The exchange index (a repeated Index keeps the last row).
const std::map<int64_t, ReplaceRow>& ReplaceCond();

struct ExchangeResult {
    bool allPriced = true;  // false when some id has no exchange row
    double gold = 0;
};
// Gold for missing amounts: whole units rounded up, times the unit price.
ExchangeResult ExchangeCoin(const AmountMap& missing);
ExchangeResult ExchangeCoin(const plat::Record& missingIdAmountList);

struct StockLine {
    double stock = 0;  // rounded up
    double needed = 0;
    bool operator==(const StockLine&) const = default;
};
struct CondCheck {
    bool met = true;
    std::map<int64_t, StockLine> report;
    double gold = 0;  // gold for the priced shortfalls
    // False when some shortfall has no exchange row: gold cannot make the
    // action possible, so the gold option is not offered.
    bool allPriced = true;
};
// No condition passes. The stock comes from the item manager (the city's
// resources for food, wood, stone, ore and silver).
CondCheck CheckCond(const std::optional<AmountMap>& cond);

// Prices waiting time from speed-up items (seconds by item) and their
// exchange rows.
class TimePricer {
public:
    TimePricer(const std::map<int64_t, double>& idTime, const std::map<int64_t, ReplaceRow>& exchange);
    // Gold to finish `seconds` at once; 0 for no time, and 0 with a log line
    // when nothing is priced.
    double price(double seconds) const;
    bool hasPrice() const { return !durations_.empty(); }

private:
    std::vector<double> durations_;  // ascending
    std::map<double, double> gold_;  // by duration
};

// Gold to finish a time at once, with the shipped speed-up items. Without
// any priced speed-up entry there is no price: 0, with a log line, and
// HasTimePrice() is false so that callers hide the instant finish.
double GetMinGlod(double seconds);
bool HasTimePrice();
// The inner step of GetMinGlod: t below the longest duration.
double GetGoldFromTimeInterval(double t, const std::vector<double>& durations, const std::map<double, double>& gold);

}  // namespace varo::GeneralLogic
