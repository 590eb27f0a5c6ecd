#pragma once
// The item store: the goods the player holds, one library per store-house
// library, each keyed by object id pair.
#include <cstdint>
#include <map>
#include <optional>
#include <utility>

#include "app/models/Manager.h"

namespace varo {

class ItemMgr : public Manager {
public:
    using Library = std::map<std::pair<int64_t, int64_t>, int64_t>;  // (ObjectID, PrivateID) -> count

    explicit ItemMgr(const plat::Record& properties);

    // One empty library per store-house library.
    void Refresh() override;

    // Adds `count` (negative: takes away) to the library of the object's
    // category; a count that falls to 0 or below drops the entry.
    void AddItem(int64_t objectId, int64_t privateId, int64_t count);
    int64_t GetItemCount(int64_t objectId, int64_t privateId) const;
    // What the player holds of an id, all instances together; for the city
    // resources (silver, food, wood, stone, ore) the current city's amount,
    // which may be fractional. Nothing when the player holds none.
    std::optional<double> GetItemStock(int64_t objectId) const;
    size_t libraryCount() const { return libraries_.size(); }

private:
    std::map<int, Library> libraries_;
};

}  // namespace varo
