#pragma once
// Where the tables name object ids (costs, rewards, conditions, drops, troop
// lists, task goals, shop rows) and what defines each id: a range of the
// id-range table, and for most categories a row of the table that defines
// the category's members.
#include "app/config/tables2/TableFiles.h"

#include <cstdint>
#include <map>
#include <optional>
#include <set>
#include <string>
#include <vector>

namespace tables2 {

// Ids below this are goods, categories, properties, colours and other
// enumerations, not objects.
inline constexpr int64_t kFirstObjectId = 10000;

// Stands for all building level tables together: each defines its building.
inline constexpr const char* kBuildingLevelTables = "buildingdata/L_Build*";

struct Reference {
    std::string table;
    size_t row = 0;  // counted from 1, as a designer counts them
    std::string column;
    int64_t id = 0;
};

// Every object id that one table's rows name, in row and column order.
std::vector<Reference> referencesIn(const std::string& table, const Json& rows);

// The tables by name, as read from disk (building level tables under
// "buildingdata/").
using TableSet = std::map<std::string, Json>;

// Every table file of res/config and res/config/buildingdata.
TableSet shippedTables();

class IdCatalogue {
public:
    explicit IdCatalogue(const TableSet& tables);

    // The category whose range holds the id, if any.
    std::optional<std::string> categoryOf(int64_t id) const;

    // Empty when the id resolves; otherwise what is missing.
    std::optional<std::string> whyDangling(int64_t id) const;

    // The ids the given table defines (empty for a table that defines none).
    const std::set<int64_t>& definedBy(const std::string& table) const;

private:
    struct Range {
        int64_t first, last;
        std::string category;
    };
    std::vector<Range> ranges_;
    std::map<std::string, std::set<int64_t>> defined_;
    std::set<int64_t> keys_;  // keys of every table that is not a list of references
};

// The tables that define the members of a category (none: the range alone
// defines them).
const std::vector<std::string>& definingTables(const std::string& category);

}  // namespace tables2
