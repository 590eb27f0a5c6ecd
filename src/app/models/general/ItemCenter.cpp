#include "app/models/general/ItemCenter.h"
#include "app/ModuleCatalogue.h"

#include <algorithm>
#include <set>

#include "app/ModuleMgr.h"
#include "app/constant/globalcmd.h"
#include "app/constant/objectCate.h"
#include "app/logic/ItemLibClassify.h"
#include "app/models/ManagerSupport.h"
#include "app/models/RecordFields.h"
#include "app/models/general/CmdPB.h"
#include "app/models/general/ItemMgr.h"
#include "platform/core/Log.h"

namespace varo {

namespace {

constexpr const char* kStoreHouseMsg = "tutorial.StoreHouseMsg";

// Categories whose entries belong to their own managers, not to the item store.
bool ownedByAnotherManager(int64_t cateId) {
    using namespace objectCateID;
    // clang-format off
    static const std::set<int64_t> owned = {
        HERO, CITY, EQUIPMENT, ARMY, TRAP_ARMY, TAITAN, SCIENCE_CARD,
        ARMY_TECH, FORTIFICATION_TECH, ECONOMY_TECH, MILITARY_TECH, MANAGER_TECH};
    // clang-format on
    return owned.count(cateId) != 0;
}

}  // namespace

ItemCenter::ItemCenter(const plat::Record& properties)
    : Manager(properties), itemmgr_(gModuleMgr().sharedMgr<ItemMgr>("ItemMgr")) {
    using namespace globalcmd;
    addReplyRows({replyRow(CMD_STORE_HOUSE, STC_REQUEST_ITEM_STORE_HOUSE_BACK, kStoreHouseMsg,
                           [this](const plat::Record& body) { StoreHouseRsp(body); })});
    CmdPB::registerpbformodule("itemcenter");
}

void ItemCenter::ReqInitGameData() { RetrieveItems(); }

void ItemCenter::RetrieveItems() {
    const auto& libraries = ItemLibClassify::GetLibraryList();
    for (int library : libraries) libstate_[library] = false;
    for (int library : libraries) reqstorehouse(library);
}

void ItemCenter::Refresh() {
    libstate_.clear();
    libdataready_ = false;
}

void ItemCenter::reqstorehouse(int library, int start) {
    CmdPB::sendpbtable(globalcmd::CMD_STORE_HOUSE, globalcmd::CTS_REQUEST_ITEM_STORE_HOUSE,
                       {{"start", start}, {"cate", library}}, kStoreHouseMsg);
}

void ItemCenter::StoreHouseRsp(const plat::Record& body) {
    const int library = plat::field<int>(body, "cate", -1);
    const int err = plat::field<int>(body, "err", 0);
    if (err != 0) {
        plat::logErrorf("ItemCenter: library {} answered with error {}", library, err);
        return;
    }
    const auto& known = ItemLibClassify::GetLibraryList();
    if (std::find(known.begin(), known.end(), library) == known.end()) {
        plat::logErrorf("ItemCenter: reply for unknown library {} ignored", library);
        return;
    }
    const int nextIndex = plat::field<int>(body, "nextIndex", 0);
    if (library == kPagedLibrary && nextIndex != 0) reqstorehouse(kPagedLibrary, nextIndex);

    fileGoods(listField(body, "item"));

    // Only libraries of the current load count; the first page of the paged
    // library is its answer.
    if (auto it = libstate_.find(library); it != libstate_.end()) it->second = true;
    libdataready_ = everyLibraryLoaded();
    if (!libdataready_) return;
    dispatchEvent(plat::Event::named(ITEMSDATAREADY, {{"moduleName", "ItemCenter"}}));
    // The event comes again only once the first library answers again.
    libstate_[known.front()] = false;
}

bool ItemCenter::everyLibraryLoaded() const {
    return !libstate_.empty() &&
           std::all_of(libstate_.begin(), libstate_.end(), [](const auto& entry) { return entry.second; });
}

void ItemCenter::fileGoods(const plat::Record& items) {
    for (const auto& entry : items) {
        const plat::Record& pair = recordField(entry, "objectid");
        const int64_t objectId = plat::field<int64_t>(pair, "ObjectID", 0);
        if (objectId == 0) {
            plat::logError("ItemCenter: store-house entry without an object id skipped");
            continue;
        }
        if (ownedByAnotherManager(ItemLibClassify::GetCateIDOID(objectId))) continue;
        itemmgr_.AddItem(objectId, plat::field<int64_t>(pair, "PrivateID", 0), plat::field<int64_t>(entry, "Count", 0));
    }
}

namespace {
const ManagerRegistration<ItemCenter> registration{"ItemCenter"};
}  // namespace

}  // namespace varo
