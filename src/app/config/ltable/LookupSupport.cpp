/*
 * Turns loosely typed table cells into whole numbers, doubles and id-amount maps, and builds row
 * indexes keyed by them. wholeOf is the base: wholeCell reads a named cell through it, numberCell
 * falls back on it for texts, and both rowsBy overloads take their keys from wholeCell. A cell
 * that can't be read gives no value rather than zero, so the caller picks the default. The miss
 * log is separate state that lasts for the run unless it is reset.
 */
#include "app/config/ltable/LookupSupport.h"

#include <cmath>
#include <set>
#include <utility>

#include "app/config/GeneralLogic.h"
#include "app/util/functionCommon/NumberText.h"
#include "platform/core/Log.h"

namespace varo::ltable {

std::optional<int64_t> wholeOf(const plat::Record* cell) {
    if (!cell) return std::nullopt;
    if (cell->is_number_integer()) return cell->get<int64_t>();
    if (cell->is_number_float()) {
        double v = cell->get<double>();
        // Below 9e15 a double holds each whole number exactly (the limit is 2^53, about 9.007e15),
        // so the cast loses nothing. Infinity and NaN fail isfinite.
        if (std::isfinite(v) && std::floor(v) == v && std::fabs(v) < 9e15) return static_cast<int64_t>(v);
        return std::nullopt;
    }
    if (cell->is_string()) {
        const std::string& s = cell->get_ref<const std::string&>();
        // Eighteen characters keep the value below 10^18, inside int64_t, so the loop needs no
        // overflow check. A minus sign counts as one of them.
        if (s.empty() || s.size() > 18) return std::nullopt;
        size_t i = (s[0] == '-') ? 1 : 0;
        if (i == s.size()) return std::nullopt;
        int64_t v = 0;
        for (; i < s.size(); ++i) {
            if (s[i] < '0' || s[i] > '9') return std::nullopt;
            v = v * 10 + (s[i] - '0');
        }
        return s[0] == '-' ? -v : v;
    }
    return std::nullopt;
}

std::optional<int64_t> wholeCell(const config::Row& row, std::string_view column) { return wholeOf(row.cell(column)); }

std::optional<double> numberCell(const config::Row& row, std::string_view column) {
    const plat::Record* c = row.cell(column);
    if (!c) return std::nullopt;
    if (c->is_number()) return c->get<double>();
    // Texts go through wholeOf, so "12" gives 12.0 while "1.5" is logged and gives nothing. An
    // absent cell has already returned without a log.
    if (auto w = wholeOf(c)) return static_cast<double>(*w);
    plat::logError(row.describe(column, "expected a number"));
    return std::nullopt;
}

std::unordered_map<int64_t, config::Row> rowsBy(const config::Table& table, std::string_view column) {
    std::unordered_map<int64_t, config::Row> out;
    out.reserve(table.size());
    for (const config::Row& row : table.rows()) {
        auto key = wholeCell(row, column);
        if (!key) {
            plat::logError(row.describe(column, "has no key; row skipped"));
            continue;
        }
        out.insert_or_assign(*key, row);
    }
    return out;
}

Key2Map<config::Row> rowsBy(const config::Table& table, std::string_view keyColumn, std::string_view levelColumn) {
    Key2Map<config::Row> out;
    out.reserve(table.size());
    for (const config::Row& row : table.rows()) {
        auto key = wholeCell(row, keyColumn);
        auto level = wholeCell(row, levelColumn);
        if (!key || !level) {
            // With both cells missing the log names the key column; the level column is named only
            // when the key was read.
            plat::logError(row.describe(key ? levelColumn : keyColumn, "has no key; row skipped"));
            continue;
        }
        out.insert_or_assign(Key2{*key, *level}, row);
    }
    return out;
}

const plat::Record& cellOrNull(const config::Row& row, std::string_view column) {
    // Static, so the returned reference stays valid after the call.
    static const plat::Record none;
    const plat::Record* c = row.cell(column);
    return c ? *c : none;
}

std::optional<AmountMap> amountsIfPresent(const config::Row& row, std::string_view column) {
    const plat::Record* c = row.cell(column);
    if (!c) return std::nullopt;
    return GeneralLogic::ArrToMap(*c);
}

// Decodes the whole cell on each call; to read several ids of one row, call amountsIfPresent once
// and search its map.
std::optional<double> amountOf(const config::Row& row, std::string_view column, int64_t id) {
    auto amounts = amountsIfPresent(row, column);
    if (!amounts) return std::nullopt;
    auto it = amounts->find(id);
    if (it == amounts->end()) return std::nullopt;
    return it->second;
}

std::string numberText(double n) { return functionCommon::plainNumberText(n); }

namespace {
struct MissLog {
    std::set<std::string> written;
    bool full = false;
};
MissLog& missLog() {
    static MissLog log;
    return log;
}
}  // namespace

void logMissOnce(const std::string& line) {
    MissLog& log = missLog();
    // Tested before the cap, so a line already written stays silent when the set is full.
    if (log.written.contains(line)) return;
    // Lines can name ids from the server, so their number has no bound of
    // its own: past the cap a new line is neither remembered nor logged.
    if (log.written.size() >= kMissLinesKept) {
        // exchange returns the old flag, so the closing notice appears for the first line past the
        // cap and not again.
        if (!std::exchange(log.full, true))
            plat::logInfof("ltable: {} lines of missing data logged; later ones are not", kMissLinesKept);
        return;
    }
    log.written.insert(line);
    plat::logInfo(line);
}

void resetMissLog() { missLog() = {}; }

}  // namespace varo::ltable
