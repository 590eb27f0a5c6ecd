#pragma once
// Name tables of the constant tables: every named constant with its value, in
// declaration order, for lookups by name (the module loader, data readers)
// and by value (log lines). A value shared by two names answers with the
// first one declared.
#include <cstdint>
#include <initializer_list>
#include <optional>
#include <string_view>
#include <utility>
#include <vector>

namespace varo {

template <class Value>
class BasicNameTable {
public:
    using Entry = std::pair<std::string_view, Value>;

    BasicNameTable(std::initializer_list<Entry> entries) : entries_(entries) {}
    explicit BasicNameTable(std::vector<Entry> entries) : entries_(std::move(entries)) {}

    const std::vector<Entry>& entries() const { return entries_; }
    size_t size() const { return entries_.size(); }

    std::optional<Value> valueOf(std::string_view name) const {
        for (const auto& [n, v] : entries_)
            if (n == name) return v;
        return std::nullopt;
    }
    std::optional<std::string_view> nameOf(const Value& value) const {
        for (const auto& [n, v] : entries_)
            if (v == value) return n;
        return std::nullopt;
    }

private:
    std::vector<Entry> entries_;
};

using NameTable = BasicNameTable<int64_t>;
using TextTable = BasicNameTable<std::string_view>;

// The table kept under a name in a map of tables, or nullptr.
template <class Map>
const typename Map::mapped_type* findNamed(const Map& tables, std::string_view name) {
    auto it = tables.find(name);
    return it == tables.end() ? nullptr : &it->second;
}

}  // namespace varo

// One table entry from a constant in scope: its own name and its value, so
// the two can never drift apart.
#define VARO_NAMED(constant) \
    { #constant, constant }
