#include "app/logic/ItemLibClassify.h"

#include <map>

#include "app/component/IDEvent.h"
#include "app/config/TableLoader.h"
#include "app/constant/objectCate.h"
#include "platform/core/Log.h"

namespace varo::ItemLibClassify {

namespace {

struct IdRange {
    std::string cateName;
    int64_t begin = 0;
    int64_t end = 0;
};

// The id ranges of the categories that "itemID" lists, in the order of the
// category table.
std::vector<IdRange> loadRanges() {
    std::vector<IdRange> ranges;
    const plat::Record& data = config::loadTable("itemID").data();
    if (!data.is_object()) return ranges;
    for (const auto& [name, value] : objectCateTable().entries()) {
        auto it = data.find(std::string(name));
        if (it == data.end() || !it->is_array()) continue;
        for (const auto& range : *it) {
            auto begin = plat::field<int64_t>(range, "BEGINID", 0);
            auto end = plat::field<int64_t>(range, "ENDID", -1);
            if (begin > end) {
                plat::logErrorf("itemID: bad range of {} ({} .. {}) skipped", name, begin, end);
                continue;
            }
            ranges.push_back({std::string(name), begin, end});
        }
    }
    return ranges;
}

struct Libraries {
    std::vector<int> order;          // library indexes in table order
    std::map<int64_t, int> cateLib;  // CateLibMap: category id -> library
};

Libraries loadLibraries() {
    Libraries libs;
    for (const auto& row : config::loadTable("L_StoreHouse").rows()) {
        auto index = row.integer("Index");
        if (!index) continue;
        libs.order.push_back(static_cast<int>(*index));
        for (int64_t cate : row.integers("ObjectCate")) libs.cateLib[cate] = static_cast<int>(*index);
    }
    return libs;
}

const std::vector<IdRange>& ranges() {
    static const std::vector<IdRange> r = loadRanges();
    return r;
}

const Libraries& libraries() {
    static const Libraries l = loadLibraries();
    return l;
}

// The memo maps of the run.
std::map<int64_t, std::string> OidCateTypeMap;
std::map<int64_t, int64_t> OidCateIDMap;
std::map<int64_t, int> OidStoreMap;

}  // namespace

std::optional<std::string> GetCateTypeOID(int64_t objectId) {
    if (auto it = OidCateTypeMap.find(objectId); it != OidCateTypeMap.end()) return it->second;
    std::optional<std::string> name;
    for (const auto& range : ranges()) {
        if (range.begin <= objectId && objectId <= range.end) {
            name = range.cateName;
            break;
        }
    }
    // A category number is its own category.
    if (!name) {
        if (auto own = objectCateTable().nameOf(objectId)) name = std::string(*own);
    }
    if (name) OidCateTypeMap[objectId] = *name;
    return name;
}

int64_t GetCateIDOID(int64_t objectId) {
    if (auto it = OidCateIDMap.find(objectId); it != OidCateIDMap.end()) return it->second;
    auto name = GetCateTypeOID(objectId);
    if (!name) return objectId;
    auto cateId = objectCateTable().valueOf(*name);
    if (!cateId) return objectId;
    OidCateIDMap[objectId] = *cateId;
    return *cateId;
}

std::optional<int> GetLibraryCID(int64_t cateId) {
    const auto& map = libraries().cateLib;
    if (auto it = map.find(cateId); it != map.end()) return it->second;
    return std::nullopt;
}

int GetLibraryOID(int64_t objectId) {
    if (auto it = OidStoreMap.find(objectId); it != OidStoreMap.end()) return it->second;
    auto name = GetCateTypeOID(objectId);
    if (!name) return 0;
    auto cateId = objectCateTable().valueOf(*name);
    auto library = cateId ? GetLibraryCID(*cateId) : std::nullopt;
    if (!library) return 0;
    OidStoreMap[objectId] = *library;
    return *library;
}

const std::vector<int>& GetLibraryList() { return libraries().order; }

void installCategoryResolver() { IDEvent::setCategoryResolver(&GetCateIDOID); }

}  // namespace varo::ItemLibClassify
