#include "app/models/general/ItemMgr.h"

#include "app/ModuleCatalogue.h"
#include "app/ModuleMgr.h"
#include "app/logic/ItemLibClassify.h"
#include "app/models/city/CityMgr.h"
#include "platform/core/Log.h"

namespace varo {

ItemMgr::ItemMgr(const plat::Record& properties) : Manager(properties) { Refresh(); }

void ItemMgr::Refresh() {
    libraries_.clear();
    for (int library : ItemLibClassify::GetLibraryList()) libraries_[library];
}

void ItemMgr::AddItem(int64_t objectId, int64_t privateId, int64_t count) {
    auto library = libraries_.find(ItemLibClassify::GetLibraryOID(objectId));
    if (library == libraries_.end()) {
        plat::logErrorf("ItemMgr: no library for object {}; count {} not filed", objectId, count);
        return;
    }
    auto& goods = library->second;
    const auto key = std::make_pair(objectId, privateId);
    auto it = goods.find(key);
    const int64_t held = (it == goods.end() ? 0 : it->second) + count;
    if (held > 0)
        goods.insert_or_assign(it, key, held);
    else if (it != goods.end())
        goods.erase(it);
}

int64_t ItemMgr::GetItemCount(int64_t objectId, int64_t privateId) const {
    auto library = libraries_.find(ItemLibClassify::GetLibraryOID(objectId));
    if (library == libraries_.end()) return 0;
    auto it = library->second.find({objectId, privateId});
    return it == library->second.end() ? 0 : it->second;
}

std::optional<double> ItemMgr::GetItemStock(int64_t objectId) const {
    static constexpr int64_t kCityResources[] = {341, 357, 358, 359, 360};
    for (int64_t resource : kCityResources) {
        if (objectId != resource) continue;
        const CityItem* city = gModuleMgr().sharedMgr<CityMgr>("CityMgr").GetCurrentCityItem();
        return city ? city->resource(objectId) : std::nullopt;
    }
    auto library = libraries_.find(ItemLibClassify::GetLibraryOID(objectId));
    if (library == libraries_.end()) return std::nullopt;
    int64_t total = 0;
    bool held = false;
    for (auto it = library->second.lower_bound({objectId, INT64_MIN});
         it != library->second.end() && it->first.first == objectId; ++it) {
        total += it->second;
        held = true;
    }
    if (!held) return std::nullopt;
    return static_cast<double>(total);
}

namespace {
const ManagerRegistration<ItemMgr> registration{"ItemMgr"};
}  // namespace

}  // namespace varo
