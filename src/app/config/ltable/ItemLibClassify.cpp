/*
 * Tells which category an object id belongs to and which item library keeps that category. Id
 * ranges, libraries and pile sizes are each loaded from their tables on first use and then stay
 * unchanged. Lookups by object id pass through one classification step that remembers its answers;
 * the text overloads parse the id and join the same path. Lookups by category number or name read
 * the loaded tables directly. The module registration at the end installs the category lookup as
 * the resolver for object events.
 */
#include "app/config/ltable/ItemLibClassify.h"

#include <charconv>
#include <map>
#include <unordered_map>

#include "app/ModuleCatalogue.h"
#include "app/component/IDEvent.h"
#include "app/config/TableLoader.h"
#include "app/constant/objectCate.h"
#include "platform/core/Log.h"

namespace varo::ItemLibClassify {

namespace {

struct CateRanges {
    std::string cateName;
    std::vector<IdRange> ranges;
};

// The id ranges of the categories that "itemID" lists, in the order of the
// category table.
std::vector<CateRanges> loadRanges() {
    std::vector<CateRanges> out;
    const plat::Record& data = config::loadTable("itemID").data();
    if (!data.is_object()) return out;
    for (const auto& [name, value] : objectCateTable().entries()) {
        auto it = data.find(std::string(name));
        // A category without an array gets no entry at all, so GetObjectIDInfo answers nullptr for
        // it. One whose array is empty, or has only bad ranges, gets an entry with an empty list.
        if (it == data.end() || !it->is_array()) continue;
        CateRanges cate{std::string(name), {}};
        for (const auto& range : *it) {
            auto begin = plat::field<int64_t>(range, "BEGINID", 0);
            // The default of -1 makes a range without ENDID fail the check below whenever it
            // begins at 0 or higher, so it is logged and dropped instead of matching ids.
            auto end = plat::field<int64_t>(range, "ENDID", -1);
            if (begin > end) {
                plat::logErrorf("itemID: bad range of {} ({} .. {}) skipped", name, begin, end);
                continue;
            }
            cate.ranges.push_back({begin, end, plat::textField(range, "COLOR")});
        }
        out.push_back(std::move(cate));
    }
    return out;
}

struct Libraries {
    std::vector<int> order;                          // library indexes in table order
    std::map<int, std::vector<int64_t>> categories;  // library -> the categories it keeps
    std::map<int64_t, int> cateLib;                  // CateLibMap: category id -> library
};

Libraries loadLibraries() {
    Libraries libs;
    for (const auto& row : config::loadTable("L_StoreHouse").rows()) {
        auto index = row.integer("Index");
        if (!index) continue;
        const int library = static_cast<int>(*index);
        libs.order.push_back(library);
        libs.categories[library] = row.integers("ObjectCate");
        // If several rows list the same category, the last one determines cateLib, while each
        // library keeps the category in its own list.
        for (int64_t cate : libs.categories[library]) libs.cateLib[cate] = library;
    }
    return libs;
}

// CateIDPileNumMap, in table order.
std::vector<std::pair<int64_t, int64_t>> loadPiles() {
    std::vector<std::pair<int64_t, int64_t>> piles;
    for (const auto& row : config::loadTable("L_ObjectGroupSet").rows()) {
        auto cate = row.integer("Index");
        auto count = row.integer("Count");
        if (cate && count) piles.emplace_back(*cate, *count);
    }
    return piles;
}

const std::vector<CateRanges>& ranges() {
    static const std::vector<CateRanges> r = loadRanges();
    return r;
}

const std::vector<std::pair<int64_t, int64_t>>& piles() {
    static const std::vector<std::pair<int64_t, int64_t>> p = loadPiles();
    return p;
}

// Accepts the text only if all of it is one number that fits int64_t. "42" and "-5" pass; "", "
// 42", "+42", "42a" and overflowing values give nullopt.
std::optional<int64_t> wholeNumber(std::string_view text) {
    int64_t n = 0;
    auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), n);
    if (ec != std::errc() || end != text.data() + text.size() || text.empty()) return std::nullopt;
    return n;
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

// Ranges include both ends. They are tried before the category numbers, so an id that lies in a
// range and also equals a category number gets the range's category. When ranges overlap, the
// earlier category in the category table wins.
std::optional<std::string> findCateName(int64_t objectId) {
    for (const auto& cate : ranges())
        for (const auto& range : cate.ranges)
            if (range.BEGINID <= objectId && objectId <= range.ENDID) return cate.cateName;
    // A category number is its own category.
    if (auto own = objectCateTable().nameOf(objectId)) return std::string(*own);
    return std::nullopt;
}

const Classified& classify(int64_t objectId) {
    static std::unordered_map<int64_t, Classified> memo;
    // try_emplace inserts a blank entry that is filled in place below. The reference stays valid
    // as the memo grows, because an unordered_map does not move its elements when rehashing.
    auto [it, added] = memo.try_emplace(objectId);
    Classified& c = it->second;
    if (!added) return c;
    c.cateName = findCateName(objectId);
    // Set first as the fallback: it remains when no category is found, or when the category's name
    // has no number in the table.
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

// Text that is not a whole number has no category. The same holds for the overload below, whereas
// a valid number without a category comes back there as itself.
std::optional<std::string> GetCateTypeOID(std::string_view objectId) {
    auto id = wholeNumber(objectId);
    return id ? GetCateTypeOID(*id) : std::nullopt;
}

std::optional<int64_t> GetCateIDOID(std::string_view objectId) {
    auto id = wholeNumber(objectId);
    return id ? std::optional<int64_t>(GetCateIDOID(*id)) : std::nullopt;
}

int GetLibraryOID(std::string_view objectId) {
    auto id = wholeNumber(objectId);
    return id ? GetLibraryOID(*id) : 0;
}

// Expects a category number and looks only at the category table. An object id has to go through
// GetCateTypeOID, which also searches the ranges.
std::optional<std::string> GetCateTypeCID(int64_t cateId) {
    if (auto name = objectCateTable().nameOf(cateId)) return std::string(*name);
    return std::nullopt;
}

std::optional<int64_t> GetPileNumByCID(int64_t cateId) {
    for (const auto& [cate, count] : piles())
        if (cate == cateId) return count;
    return std::nullopt;
}

const std::vector<int64_t>& GetCateIDListOfStore(int library) {
    // A lasting empty list, so that an unknown library can also be answered by reference.
    static const std::vector<int64_t> none;
    const auto& map = libraries().categories;
    auto it = map.find(library);
    return it == map.end() ? none : it->second;
}

// The pointer leads into the ranges loaded once for the process, so it stays valid and must not be
// freed.
const std::vector<IdRange>* GetObjectIDInfo(std::string_view cateName) {
    for (const auto& cate : ranges())
        if (cate.cateName == cateName) return &cate.ranges;
    return nullptr;
}

std::vector<int64_t> GetCateIDListByPileNum(int64_t pileNum) {
    std::vector<int64_t> out;
    // The reverse of GetPileNumByCID: it collects every category with this exact count, in table
    // order, and is empty when there is none.
    for (const auto& [cate, count] : piles())
        if (count == pileNum) out.push_back(cate);
    return out;
}

void installCategoryResolver() {
    // The lambda's int64_t parameter selects the numeric overload, so the resolver always yields a
    // number: the object id itself when there is no category.
    IDEvent::setCategoryResolver([](int64_t objectId) { return GetCateIDOID(objectId); });
}

namespace {
// Loaded by the registry with the event components: object events by
// category find an object's category in the item libraries.
const ModuleRegistration VARO_UNIQUE_NAME(registration){"app.logic.ItemLibClassify", [] { installCategoryResolver(); }};
}  // namespace

}  // namespace varo::ItemLibClassify
