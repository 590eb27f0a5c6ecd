#pragma once
// The client of the store house. After each game start it asks for every
// library at once, hands each entry to the manager that owns its kind
// (StoreHouseOwner) or files it in the item store, and fires its ready event
// when every library of the load has answered. Afterwards it applies the
// pushes of added, used and updated objects, tells the screens (the player
// manager's object event, the bag's events, one toast of the gains), and
// sends the player's use of an item or a horn.
#include <cstdint>
#include <map>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "app/Manager.h"
#include "app/command/items/itemcentercmd.h"
#include "app/constant/ViewEventEnum.h"
#include "app/models/ScreenFeedback.h"
#include "app/models/general/StoreHouseOwner.h"
#include "platform/core/Subscription.h"

namespace varo {

class ItemMgr;

class ItemCenter : public Manager {
public:
    // ---- named event (addEventListener) ----
    // Every library of the current load is in (once per load).
    struct DataReady {
        static constexpr std::string_view name = "ITEMCENTER_DATAREADY_EVENT";
    };
    // A rename item (`objID`) arrived in the store house.
    struct NameRefresh {
        static constexpr std::string_view name = ViewEventEnum::event_name_refresh;
        int64_t objID = 0;
    };

    // The library that arrives in pages, and the library of the cities.
    static constexpr int kPagedLibrary = 10;
    static constexpr int kCityLibrary = 5;
    // A library that answers with an error is asked again this many times,
    // a second apart, before the load is reported failed.
    static constexpr int kLibraryRetries = 3;
    static constexpr double kRetryDelay = 1.0;
    // At most this many pages of the paged library in one load.
    static constexpr int kMaxPages = 100;
    // At most this many new requests for the cities in one load when the
    // server lists a city of another kingdom during an invasion.
    static constexpr int kCityReasks = 3;
    // The source of a pushed change that the screens are not told of.
    static constexpr int64_t kSilentSource = 63;

    // Creates the item store and registers the store-house replies.
    explicit ItemCenter(const plat::Record& properties);
    ~ItemCenter() override;

    void ReqInitGameData();
    // Marks every library not loaded and asks for each, all at once.
    void RetrieveItems();
    // Uses an item; refused (with a window, nothing sent) for the three VIP
    // items once the player is at the top VIP level. The caller has started
    // the waiting indicator; the reply stops it.
    void UseItem(int64_t objectId, int64_t privateId = 0, int64_t count = 1);
    void UseHornItem(int64_t objectId, int64_t privateId = 0, int64_t count = 1);
    ItemMgr& GetItemMgr() { return itemmgr_; }

    // True for the recharge vouchers.
    static bool IsVoucher(int64_t objectId);
    // The first of the store house's own tables (the categories' id ranges,
    // the libraries) that does not load or holds nothing, and why; without
    // them no library can be asked for or filed, and the start of play
    // cannot end.
    struct BrokenTable {
        std::string table;
        std::string why;
    };
    static std::optional<BrokenTable> brokenTable();
    // The voucher window closed: the next voucher gained opens one again.
    void GetIsVoucher() { libIsVoucher_ = false; }
    bool libIsVoucher() const { return libIsVoucher_; }

    // No library loaded, no voucher window open.
    void Refresh() override;
    bool libdataready() const { return libdataready_; }

private:
    void StoreHouseRsp(const itemcentercmd::StoreHouseReply& reply);
    void AddObjectRsp(const itemcentercmd::StoreHouseReply& push);
    void UpdateObjectRsp(const itemcentercmd::StoreHouseReply& push);
    void UseObjectRsp(const itemcentercmd::UseReply& reply);
    void UseHornRsp(const itemcentercmd::UseReply& reply);

    void requestLibrary(int library, int64_t start);
    void libraryFailed(int library, int64_t err);
    // Whether the paged library asks for its next page; false on its last
    // page, or when the pages stop making progress or run past the cap.
    bool pageOn(const itemcentercmd::StoreHouseReply& reply);
    void fileLibrary(const itemcentercmd::StoreHouseReply& reply);
    bool cityOfAnotherKingdom(const itemcentercmd::StoreEntry& entry);
    bool everyLibraryLoaded() const;
    void cancelRetries();

    // The owner of a category, or null for goods (and for a kind whose
    // manager does not exist yet, logged once).
    StoreHouseOwner* ownerOf(int64_t cateId);
    void goodsEvents(const itemcentercmd::StoreEntry& entry, int64_t cateId, std::vector<GainedGoods>& gains);
    void gainedGoodsToast(const std::vector<GainedGoods>& gains);

    ItemMgr& itemmgr_;
    std::map<int, bool> libstate_;  // library -> answered in the current load
    bool libdataready_ = false;
    bool libIsVoucher_ = false;
    std::map<int, int> failures_;        // library -> error answers in the current load
    std::map<int, int64_t> askedStart_;  // library -> the start of the page asked last
    int pages_ = 0;                      // pages of the paged library asked in the current load
    int cityReasks_ = 0;
    plat::Subscriptions retries_;
    std::set<std::string> missingOwners_;
};

}  // namespace varo
