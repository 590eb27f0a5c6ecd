#pragma once
// What the data lookups share: keys of two numbers, the typed reads of a
// row's cells, the decoded forms they hand out, and the log line for a
// missing row that a caller gets a made-up number for (written once per
// text, so a screen that asks every frame does not flood the log).
#include <cstddef>
#include <cstdint>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <utility>
#include <vector>

#include "app/config/TableLoader.h"
#include "platform/core/Record.h"

namespace varo::ltable {

// Id to amount, the decoded form of an id-amount list.
using AmountMap = std::map<int64_t, double>;

// An id and a level (or any two whole numbers) as one hash key. Both fit in
// 32 bits in every table, so the pair packs into one 64-bit word, hashed as
// cheaply as a plain id.
struct Key2 {
    int64_t a = 0;
    int64_t b = 0;
    bool operator==(const Key2&) const = default;
};
struct Key2Hash {
    size_t operator()(const Key2& k) const noexcept {
        return std::hash<uint64_t>{}((static_cast<uint64_t>(k.a) << 32) ^ static_cast<uint32_t>(k.b));
    }
};
template <class V>
using Key2Map = std::unordered_map<Key2, V, Key2Hash>;

// A read-only index by (id, level) for the lookups asked every frame: the
// values in one array, found through an open-addressed table of packed keys
// (one probe as a rule, no node to chase). Built once from a map.
template <class V>
class FlatIndex {
public:
    FlatIndex() = default;
    explicit FlatIndex(Key2Map<V> entries) {
        size_t capacity = 16;
        unsigned bits = 4;
        while (capacity < entries.size() * 2) capacity *= 2, ++bits;
        mask_ = capacity - 1;
        shift_ = 64 - bits;
        slots_.assign(capacity, Slot{kEmpty, 0});
        values_.reserve(entries.size());
        for (auto& [key, value] : entries) {
            uint64_t packed = pack(key);
            size_t at = spread(packed);
            while (slots_[at].key != kEmpty) at = (at + 1) & mask_;
            slots_[at] = Slot{packed, static_cast<uint32_t>(values_.size())};
            values_.push_back(std::move(value));
        }
    }

    const V* find(int64_t id, int64_t level) const {
        if (slots_.empty()) return nullptr;
        uint64_t packed = pack({id, level});
        for (size_t at = spread(packed);; at = (at + 1) & mask_) {
            const Slot& s = slots_[at];
            if (s.key == packed) return &values_[s.index];
            if (s.key == kEmpty) return nullptr;
        }
    }
    size_t size() const { return values_.size(); }
    const std::vector<V>& values() const { return values_; }

private:
    struct Slot {
        uint64_t key;
        uint32_t index;
    };
    // No table has an id of all ones with a level of all ones.
    static constexpr uint64_t kEmpty = ~uint64_t{0};
    static uint64_t pack(const Key2& k) { return (static_cast<uint64_t>(k.a) << 32) ^ static_cast<uint32_t>(k.b); }
    // The top bits of a Fibonacci product depend on every bit of the key.
    size_t spread(uint64_t k) const { return static_cast<size_t>((k * 0x9E3779B97F4A7C15ull) >> shift_); }

    std::vector<Slot> slots_;
    std::vector<V> values_;
    size_t mask_ = 0;
    unsigned shift_ = 60;
};

// Rows of a table by one whole-number column; a later row with the same key
// replaces the earlier one. Rows without the column are logged and skipped.
std::unordered_map<int64_t, config::Row> rowsBy(const config::Table& table, std::string_view column);
// Rows by two whole-number columns (id and level).
Key2Map<config::Row> rowsBy(const config::Table& table, std::string_view keyColumn, std::string_view levelColumn);

// A whole number of a cell that may be written as a number or a numeric text
// ("1" or 1.0 read as 1); nothing otherwise.
std::optional<int64_t> wholeOf(const plat::Record* cell);
std::optional<int64_t> wholeCell(const config::Row& row, std::string_view column);
std::optional<double> numberCell(const config::Row& row, std::string_view column);

// The raw cell, or an empty (null) record when absent; for the decoders.
const plat::Record& cellOrNull(const config::Row& row, std::string_view column);

// An id-amount cell as a map; no value (without a log) when absent.
std::optional<AmountMap> amountsIfPresent(const config::Row& row, std::string_view column);
// The amount of one id in an id-amount cell; no value when the cell or the
// id is absent.
std::optional<double> amountOf(const config::Row& row, std::string_view column, int64_t id);

// A number as the plain number text (at most 14 significant digits).
std::string numberText(double n);

// Logs an information line the first time it is asked for, for up to
// kMissLinesKept distinct lines; then one line says later ones are not.
inline constexpr size_t kMissLinesKept = 1024;
void logMissOnce(const std::string& line);
// Forgets what logMissOnce wrote (tests).
void resetMissLog();

}  // namespace varo::ltable
