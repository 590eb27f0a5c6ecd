/*
 * Puts a gold price on what a player lacks, in goods or in waiting time. CheckCond compares each
 * needed amount with the stock and sends each shortfall to ExchangeCoin, which looks it up in the
 * exchange index. GetMinGlod sends waiting time to one shared TimePricer, built from the speed-up
 * durations and the same index. Index and pricer are function-local statics built on first use, so
 * they keep the table contents read at that moment.
 */
#include "app/models/general/GeneralLogicRules.h"

#include <algorithm>
#include <cmath>

#include "app/Mgr.h"
#include "app/config/GeneralLogic.h"
#include "app/config/TableLoader.h"
#include "app/config/ltable/ObjectLT.h"
#include "app/models/general/ItemMgr.h"
#include "platform/core/Log.h"

namespace varo::GeneralLogic {

IdRange single(int64_t id) { return {id, id}; }

bool ValueIsInList(int64_t value, const std::vector<IdRange>& list) {
    return std::any_of(list.begin(), list.end(), [value](const IdRange& r) { return r.contains(value); });
}

namespace {
// Compares as doubles, and a range record counts only when both bounds are present and numeric.
bool entryHolds(const plat::Record& entry, double value) {
    if (entry.is_number()) return entry.get<double>() == value;
    if (!entry.is_object()) return false;
    auto b = entry.find("BEGINID");
    auto e = entry.find("ENDID");
    if (b == entry.end() || e == entry.end() || !b->is_number() || !e->is_number()) return false;
    return b->get<double>() <= value && value <= e->get<double>();
}
}  // namespace

bool ValueIsInList(const plat::Record& value, const plat::Record& list) {
    if (!value.is_number() || !(list.is_array() || list.is_object())) return false;
    double v = value.get<double>();
    return std::any_of(list.begin(), list.end(), [v](const plat::Record& entry) { return entryHolds(entry, v); });
}

const std::vector<IdRange>& prerequisiteRanges() {
    static const std::vector<IdRange> ranges{{100000, 109999}, {20000, 21999}, {50000, 52999}};
    return ranges;
}

SeparatedCond SeparateCond(const AmountMap& cond, const std::vector<IdRange>& list) {
    SeparatedCond out;
    // The conditional yields a reference to one of the two maps, so a single assignment files the
    // amount. With prerequisiteRanges, id 20500 goes to inList and id 30000 to others.
    for (const auto& [id, amount] : cond) (ValueIsInList(id, list) ? out.inList : out.others)[id] = amount;
    return out;
}

// ---- exchange -------------------------------------------------------------------

namespace {
std::map<int64_t, ReplaceRow> loadReplaceCond() {
    std::map<int64_t, ReplaceRow> index;
    for (const config::Row& row : config::loadTable("L_ReplaceCond").rows()) {
        auto id = row.integer("Index");
        auto count = row.real("Count");
        auto gold = row.real("Replace");
        // ExchangeCoin divides by Count, so a zero or negative one must not get into the index. A
        // bad row loses only itself.
        if (!id || !count || !gold || *count <= 0) {
            plat::logError(row.describe("Index", "an exchange row needs Index, Count above 0 and Replace; skipped"));
            continue;
        }
        index[*id] = ReplaceRow{*id, *count, *gold};
    }
    return index;
}
}  // namespace

const std::map<int64_t, ReplaceRow>& ReplaceCond() {
    static const std::map<int64_t, ReplaceRow> index = loadReplaceCond();
    return index;
}

ExchangeResult ExchangeCoin(const AmountMap& missing) {
    ExchangeResult out;
    for (const auto& [id, amount] : missing) {
        auto it = ReplaceCond().find(id);
        if (it == ReplaceCond().end()) {
            // The loop goes on, so gold is then the sum for the priced ids only and allPriced
            // tells the caller it is partial.
            out.allPriced = false;
            continue;
        }
        // Each id is rounded up on its own. With Count 100 and Replace 5, 250 missing is 2.5
        // units, charged as 3, so 15 gold.
        out.gold += std::ceil(amount / it->second.Count) * it->second.Replace;
    }
    plat::logDebug("资源换算 " + std::to_string(static_cast<long long>(out.gold)));
    return out;
}

ExchangeResult ExchangeCoin(const plat::Record& missingIdAmountList) {
    return ExchangeCoin(ArrToMap(missingIdAmountList));
}

// ---- stock check ------------------------------------------------------------------

CondCheck CheckCond(const std::optional<AmountMap>& cond) {
    CondCheck out;
    if (!cond) {
        plat::logInfo("无条件通过...");
        return out;
    }
    const ItemMgr& items = mgr<ItemMgr>();
    for (const auto& [id, needed] : *cond) {
        std::optional<double> held = items.GetItemStock(id);
        // Held amounts are rounded up before the comparison: 9.2 in stock meets a need of 10.
        double stock = held ? std::ceil(*held) : 0;
        out.report[id] = StockLine{stock, needed};
        if (stock >= needed) continue;
        if (held)
            plat::logInfof("条件不满足,物品 {} 需要消耗数量为{},玩家仓库内存储量为{}.", id, needed, stock);
        else
            plat::logInfof("条件不满足,物品 {} 需要消耗数量为{},玩家仓库内没有该物品.", id, needed);
        out.met = false;
        // Only the shortfall is priced: with 30 in stock and 100 needed, 70 are exchanged.
        ExchangeResult price = ExchangeCoin(AmountMap{{id, needed - stock}});
        out.gold += price.gold;
        out.allPriced = out.allPriced && price.allPriced;
    }
    plat::logDebug(fmt::format("GeneralLogic.CheckCond met={} gold={}", out.met, out.gold));
    return out;
}

// ---- time price -------------------------------------------------------------------

TimePricer::TimePricer(const std::map<int64_t, double>& idTime, const std::map<int64_t, ReplaceRow>& exchange) {
    // One item of each priced entry, at its exchange price; a duration that
    // two items share keeps the cheaper one.
    for (const auto& [item, seconds] : idTime) {
        auto row = exchange.find(item);
        // Written as a negated test so that NaN is refused too; as a map key it would break the
        // ordering.
        if (row == exchange.end() || !(seconds > 0)) continue;
        auto [it, added] = gold_.try_emplace(seconds, row->second.Replace);
        if (!added) it->second = std::min(it->second, row->second.Replace);
    }
    // The map iterates in ascending order, which gives the sorted list that back() and lower_bound
    // depend on.
    for (const auto& entry : gold_) durations_.push_back(entry.first);
}

double TimePricer::price(double seconds) const {
    if (!std::isfinite(seconds)) {
        plat::logErrorf("GeneralLogic.GetMinGlod: {} seconds cannot be priced", seconds);
        return 0;
    }
    if (seconds <= 0) return 0;
    if (durations_.empty()) {
        plat::logError("GeneralLogic.GetMinGlod: no priced speed-up item; the instant finish has no price");
        return 0;
    }
    if (auto exact = gold_.find(seconds); exact != gold_.end()) return exact->second;
    double longest = durations_.back();
    // With a longest duration of 3600, 8000 seconds cost two of the longest plus price(800). The
    // rest is below the longest duration, so this branch is entered at most once per call from
    // outside.
    if (longest <= seconds) {
        double whole = std::floor(seconds / longest);
        double rest = std::fmod(seconds, longest);
        return whole * gold_.at(longest) + (rest > 0 ? price(rest) : 0);
    }
    return GetGoldFromTimeInterval(seconds, durations_, gold_);
}

namespace {
const TimePricer& shippedPricer() {
    // The order matters: a pricer built before IDTime is filled would stay without prices, as it
    // is never rebuilt.
    static const TimePricer pricer = [] {
        ObjectLT::init();  // fills IDTime
        return TimePricer(IDTime(), ReplaceCond());
    }();
    return pricer;
}
}  // namespace

bool HasTimePrice() { return shippedPricer().hasPrice(); }

// Covers t with the cheaper of one longer item or one shorter item plus the price of the
// remainder. With 60 s at 10 gold and 300 s at 40, t = 100 gives min(40, 10 + 10) = 20. Durations
// must be ascending and each must be a key of gold, or at() throws. Each recursion takes off at
// least the shortest duration, so it ends.
double GetGoldFromTimeInterval(double t, const std::vector<double>& d, const std::map<double, double>& gold) {
    if (!(t > 0) || d.empty()) return 0;
    if (t < d.front()) return gold.at(d.front());
    auto at = std::lower_bound(d.begin(), d.end(), t);
    if (at == d.end()) return gold.at(d.back());  // not reached: t is below the longest duration
    if (*at == t) return gold.at(t);
    // A predecessor exists: t is above the shortest duration here, since smaller and equal values
    // have returned.
    double shorter = *(at - 1);
    double viaLonger = gold.at(*at);
    double viaShorter = gold.at(shorter) + GetGoldFromTimeInterval(t - shorter, d, gold);
    return std::min(viaLonger, viaShorter);
}

double GetMinGlod(double seconds) { return shippedPricer().price(seconds); }

}  // namespace varo::GeneralLogic
