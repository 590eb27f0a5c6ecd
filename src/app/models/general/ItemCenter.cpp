#include "app/models/general/ItemCenter.h"
#include "app/ModuleCatalogue.h"

#include <algorithm>
#include <set>

#include "app/ModuleMgr.h"
#include "app/constant/objectCate.h"
#include "app/logic/ItemLibClassify.h"
#include "app/models/ManagerSupport.h"
#include "app/models/general/ItemMgr.h"
#include "platform/core/Log.h"

namespace varo {

namespace {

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
    own(addReplyRows({replyRow(itemcentercmd::StoreHouseBack,
                               [this](const itemcentercmd::StoreHouseReply& r) { StoreHouseRsp(r); })}));
    itemcentercmd::registerallpbfiles();
}

void ItemCenter::ReqInitGameData() { RetrieveItems(); }

void ItemCenter::RetrieveItems() {
    const auto& libraries = ItemLibClassify::GetLibraryList();
    for (int library : libraries) libstate_[library] = false;
    for (int library : libraries) itemcentercmd::reqstorehouse(library);
}

void ItemCenter::Refresh() {
    libstate_.clear();
    libdataready_ = false;
}

void ItemCenter::StoreHouseRsp(const itemcentercmd::StoreHouseReply& reply) {
    const int64_t library = reply.cate;
    const int64_t err = reply.err;
    if (err != 0) {
        plat::logErrorf("ItemCenter: library {} answered with error {}", library, err);
        return;
    }
    const auto& known = ItemLibClassify::GetLibraryList();
    if (std::find(known.begin(), known.end(), library) == known.end()) {
        plat::logErrorf("ItemCenter: reply for unknown library {} ignored", library);
        return;
    }
    if (library == kPagedLibrary && reply.nextIndex != 0) itemcentercmd::reqstorehouse(kPagedLibrary, reply.nextIndex);

    fileGoods(reply.item);

    // Only libraries of the current load count; the first page of the paged
    // library is its answer.
    if (auto it = libstate_.find(static_cast<int>(library)); it != libstate_.end()) it->second = true;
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

void ItemCenter::fileGoods(const std::vector<itemcentercmd::StoreEntry>& items) {
    for (const auto& entry : items) {
        const int64_t objectId = entry.objectid.ObjectID;
        if (objectId == 0) {
            plat::logError("ItemCenter: store-house entry without an object id skipped");
            continue;
        }
        if (ownedByAnotherManager(ItemLibClassify::GetCateIDOID(objectId))) continue;
        itemmgr_.AddItem(objectId, entry.objectid.PrivateID, entry.Count);
    }
}

namespace {
const ManagerRegistration<ItemCenter> registration{"ItemCenter"};
}  // namespace

}  // namespace varo
