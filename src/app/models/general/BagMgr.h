#pragma once
// The player's bag as the screens see it: the held goods of the bag's
// categories, by category and by the tabs of the items screen; the owned
// count of any object id (equipment instances counted apart); the use of an
// item or a horn after the full-store check; and the module events that
// every screen showing owned counts hears ("CHANGE" per goods change, "ONCE"
// after an add push that held goods). It keeps nothing: every answer is
// built afresh from the item store and the equipment manager.
#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "app/component/ModuleEvent.h"
#include "app/models/Manager.h"
#include "app/models/ObjectIdPair.h"

namespace varo {

class BagMgr : public Manager, public WithModuleEvent {
public:
    struct BagEntry {
        ObjectIdPair GoodID;
        int64_t Count = 0;             // 1 for an equipment instance
        std::optional<int64_t> Color;  // materials: the quality colour of the id's range
        std::optional<int64_t> LV;     // gems and equipment: the level
        bool operator==(const BagEntry&) const = default;
    };
    // One tab of the items screen: its name and number (DetailTabs) and its
    // categories in order.
    struct Tab {
        const char* name;
        int64_t number;
        std::vector<int64_t> categories;
    };
    using BagInfo = std::map<int64_t, std::vector<BagEntry>>;  // category -> entries

    explicit BagMgr(const plat::Record& properties);

    // The categories GetBagInfo lists besides equipment, in order.
    static const std::vector<int64_t>& bagCategories();
    static const std::vector<Tab>& tabs();

    // The full-store check, then the use through the item centre (count 1
    // when omitted). A refused use stops the waiting indicator.
    void UseGood(const ObjectIdPair& good, int64_t count = 1);
    // The same for a horn; a count of 0 uses 1.
    void UseHornGood(const ObjectIdPair& good, int64_t count = 1);

    // What the player owns of an id: equipment instances held, else the
    // store's count over every instance (the current city's stock, fractions
    // included, for the city resources); 0 when none.
    double GetCountByOID(int64_t objectId) const;
    // Equipment and every bag category.
    BagInfo GetBagInfo() const;
    // One category of GetBagInfo; nothing for a category outside the bag.
    std::optional<std::vector<BagEntry>> GetCateBagInfo(int64_t cateId) const;
    // Tab name -> ObjectID -> entry, held goods only; several instances of
    // one kind add up in one entry.
    std::map<std::string, std::map<int64_t, BagEntry>> GetShopBagInfo() const;
    // Tab name -> held entries in the tab's category order.
    std::map<std::string, std::vector<BagEntry>> GetSortShopBagInfo() const;
    // Every equipment instance, highest level first.
    std::vector<BagEntry> GetEquipListInfo() const;
    // One category of the item store, 0 counts included: materials by
    // colour and gems by level, highest first (gems without a level left
    // out); others in the store's order.
    std::vector<BagEntry> GetCateInfo(int64_t cateId) const;

    void dispatchIDEvent(const ObjectIdPair& good);
    void dispatchIDEvent_once();
    void SellGood(const ObjectIdPair&) {}
    void ThrowGood(const ObjectIdPair&) {}

    // Every bag-event listener goes.

private:
    bool storeFull(int64_t objectId) const;
};

}  // namespace varo
