#include "app/logic/ItemLibClassify.h"

#include <map>
#include <unordered_map>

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

// What an object id classifies as. The tables do not change during a run, so
// every answer is remembered, an id of no category as well: the category
// resolver asks for each object event.
struct Classified {
    std::optional<std::string> cateName;
    int64_t cateId = 0;  // the object id itself when it has no category
    int library = 0;     // 0 when no library keeps the category
};

std::optional<std::string> findCateName(int64_t objectId) {
    for (const auto& range : ranges())
        if (range.begin <= objectId && objectId <= range.end) return range.cateName;
    // A category number is its own category.
    if (auto own = objectCateTable().nameOf(objectId)) return std::string(*own);
    return std::nullopt;
}

const Classified& classify(int64_t objectId) {
    static std::unordered_map<int64_t, Classified> memo;
    auto [it, added] = memo.try_emplace(objectId);
    Classified& c = it->second;
    if (!added) return c;
    c.cateName = findCateName(objectId);
    c.cateId = objectId;
    if (c.cateName) {
        if (auto cateId = objectCateTable().valueOf(*c.cateName)) {
            c.cateId = *cateId;
            c.library = GetLibraryCID(*cateId).value_or(0);
        }
    }
    return c;
}

}  // namespace

std::optional<int> GetLibraryCID(int64_t cateId) {
    const auto& map = libraries().cateLib;
    if (auto it = map.find(cateId); it != map.end()) return it->second;
    return std::nullopt;
}

std::optional<std::string> GetCateTypeOID(int64_t objectId) { return classify(objectId).cateName; }

int64_t GetCateIDOID(int64_t objectId) { return classify(objectId).cateId; }

int GetLibraryOID(int64_t objectId) { return classify(objectId).library; }

const std::vector<int>& GetLibraryList() { return libraries().order; }

void installCategoryResolver() { IDEvent::setCategoryResolver(&GetCateIDOID); }

}  // namespace varo::ItemLibClassify
