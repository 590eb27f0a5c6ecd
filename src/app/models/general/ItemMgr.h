#pragma once
// The item store: the client's copy of the goods in the player's store house
// (gold, VIP level and points, items, materials, gems, buff and speed-up
// items, packages, hero pieces, vouchers). One library per store-house
// library, one category per category its library keeps, one holder per held
// object id pair. Only the item centre changes it; the city resources
// (silver, food, wood, stone, ore) are answered from the current city.
#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <utility>
#include <vector>

#include "app/Manager.h"
#include "app/command/ObjectIdPair.h"
#include "app/command/TimeInfo.h"
#include "app/models/general/ItemHolder.h"

namespace varo {

// What the store holds of one instance.
struct HeldInstance {
    ObjectIdPair objectid;
    int64_t count = 0;
    std::shared_ptr<const TimeInfo> timeInfo;  // an empty record when it has no validity
};

// The answer for an object id pair.
struct GoodsAnswer {
    ObjectIdPair objectid;  // as asked
    // Instance 0 asked: the sum over every instance held. A city resource:
    // the current city's stock, which may be fractional, or nothing when the
    // city has none (or there is no city).
    std::optional<double> count;
    // Instance 0 asked: every instance held; another instance: that one.
    // Empty for a city resource.
    std::map<int64_t, HeldInstance> items;
};

// One category of a library.
class ItemCate {
public:
    using Holders = std::map<int64_t, std::map<int64_t, std::unique_ptr<ItemHolder>>>;  // ObjectID -> PrivateID

    explicit ItemCate(int64_t cateid);

    int64_t cateid() const { return cateid_; }
    int64_t maxstackable() const { return maxstackable_; }
    // The holder of exactly that pair, or null.
    ItemHolder* GetItem(const ObjectIdPair& pair) const;
    // Creates the holder (the pair must not be held) and returns (slotsnum,
    // itemcount).
    std::pair<double, int64_t> AddItem(const ObjectIdPair& pair, int64_t count, const TimeInfo& timeInfo);
    // Adds to the pair's holder; a holder whose count reaches 0 goes. A count
    // never goes below 0: more taken than held empties the holder (logged).
    std::pair<double, int64_t> AddItemCount(const ObjectIdPair& pair, int64_t count);
    // Takes from the pair's holder, down to 0 at most; the holder stays.
    std::pair<double, int64_t> SubItemCount(const ObjectIdPair& pair, int64_t count);
    const Holders& GetAllItems() const { return itemholders_; }
    std::pair<double, int64_t> GetState() const { return {slotsnum_, itemcount_}; }

private:
    void recount(int64_t delta);

    int64_t cateid_ = 0;
    int64_t maxstackable_ = 9999;
    int64_t itemcount_ = 0;
    double slotsnum_ = 0;
    Holders itemholders_;
};

// One store-house library.
class ItemLibrary {
public:
    explicit ItemLibrary(int index);

    int index() const { return index_; }
    // The category of the object within this library, or null when the
    // library does not keep it.
    ItemCate* cateOf(int64_t objectId);
    const ItemCate* cateOf(int64_t objectId) const;
    const ItemCate* cate(int64_t cateId) const;

private:
    int index_ = 0;
    std::map<int64_t, ItemCate> cate_;
};

class ItemMgr : public Manager {
public:
    // What AddItem does when the pair has no holder yet.
    enum class IfMissing { Skip, Create };
    // One entry of a category list.
    struct CateEntry {
        ObjectIdPair objectid;
        int64_t count = 0;
        std::shared_ptr<const TimeInfo> timeInfo;
    };

    explicit ItemMgr(const plat::Record& properties);

    // Every library empty: all holders go.
    void Refresh() override;

    // An id alone means instance 0, all instances together.
    std::optional<GoodsAnswer> GetItem(int64_t objectId) const { return GetItem(ObjectIdPair{objectId, 0}); }
    std::optional<GoodsAnswer> GetItem(const ObjectIdPair& pair) const;
    // Adds `count` (negative: takes away) to the pair's holder. Without a
    // holder of exactly that pair, `Create` makes one (a held instance of the
    // same kind does not stand in for it); `Skip` changes nothing (logged).
    // False when nothing was filed.
    bool AddItem(const ObjectIdPair& pair, int64_t count, IfMissing ifMissing = IfMissing::Skip,
                 const TimeInfo& timeInfo = {});
    // Takes from the pair's holder, which stays also at 0.
    bool SubItem(const ObjectIdPair& pair, int64_t count);
    // Every holder of the category, 0 counts included, in no set order;
    // nothing when no library keeps the category.
    std::optional<std::vector<CateEntry>> GetItemsByCateID(int64_t cateId) const;
    // True when exactly that pair has a holder.
    bool holds(const ObjectIdPair& pair) const;

    // The count of exactly that pair; 0 when it is not held.
    int64_t GetItemCount(int64_t objectId, int64_t privateId) const;
    // What the player holds of an id, all instances together (GetItem's
    // count); nothing when the store has no answer.
    std::optional<double> GetItemStock(int64_t objectId) const;
    size_t libraryCount() const { return libraries_.size(); }

    static bool isCityResource(int64_t objectId);

private:
    ItemCate* cateOf(int64_t objectId);
    const ItemCate* cateOf(int64_t objectId) const;

    std::map<int, ItemLibrary> libraries_;
};

}  // namespace varo
