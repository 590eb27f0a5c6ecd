#pragma once
// The client of the store house: after each game start it asks for every
// library, files the goods it receives in the item store, and fires its
// ready event when every library asked for has answered.
#include <map>

#include "app/command/itemcentercmd.h"
#include "app/models/Manager.h"

namespace varo {

class ItemMgr;

class ItemCenter : public Manager {
public:
    static constexpr const char* ITEMSDATAREADY = "ITEMCENTER_DATAREADY_EVENT";
    // The library that arrives in pages.
    static constexpr int kPagedLibrary = 10;

    // Creates the item store and registers the store-house replies.
    explicit ItemCenter(const plat::Record& properties);

    void ReqInitGameData();
    // Marks every library not loaded and asks for each, all at once.
    void RetrieveItems();
    ItemMgr& GetItemMgr() { return itemmgr_; }
    // No library loaded.
    void Refresh() override;

    bool libdataready() const { return libdataready_; }

private:
    void StoreHouseRsp(const itemcentercmd::StoreHouseReply& reply);
    void fileGoods(const std::vector<itemcentercmd::StoreEntry>& items);
    bool everyLibraryLoaded() const;

    ItemMgr& itemmgr_;
    std::map<int, bool> libstate_;  // library -> answered in the current load
    bool libdataready_ = false;
};

}  // namespace varo
