/*
 * Serves the names, texts and icons of game objects from one index in the current language. The
 * getters reach it through rowOf and ensureIndexed, which runs init() if nothing is loaded yet.
 * Loading the registered module also runs init(), which replaces all rows, so the language has to
 * be set before that.
 */
#include "app/config/ltable/DescriptionLT.h"
#include "app/ModuleCatalogue.h"

#include <cmath>

#include "app/config/ltable/ObjectRows.h"
#include "app/config/multiLanguage/MultiLanguageLogic.h"
#include "app/util/functionCommon/Format.h"
#include "app/util/functionCommon/Language.h"
#include "app/util/functionCommon/NumberText.h"
#include "platform/core/Log.h"

namespace varo::DescriptionLT {
namespace {

// Unlike a constant table index this one is writable, because init() swaps its contents.
ltable::LanguageIndex<DescriptionMap>& index() {
    static ltable::LanguageIndex<DescriptionMap> i;
    return i;
}

const DescriptionMap& ensureIndexed() {
    if (!index().built) init();
    return index().rows;
}

// The pointer leads into the current index and dies when init() replaces the rows, so use it at
// once and do not store it.
const config::Row* rowOf(const ObjectKey& key) {
    if (!key.id()) return nullptr;
    const auto& rows = ensureIndexed();
    auto it = rows.find(*key.id());
    return it == rows.end() ? nullptr : &it->second;
}

std::optional<std::string> textCell(const ObjectKey& key, const char* column) {
    const config::Row* row = rowOf(key);
    return row ? row->text(column) : std::nullopt;
}

// The icon cell as its base name: a number by its digits, a word as it
// stands; 0 or absent is no icon.
std::optional<std::string> iconName(const config::Row& row) {
    const plat::Record* cell = row.cell("Icon");
    if (!cell) return std::nullopt;
    if (cell->is_number()) {
        double n = cell->get<double>();
        // 0 means no icon only as a number; a text cell is returned unchanged, even if it reads 0.
        if (n == 0) return std::nullopt;
        return functionCommon::plainNumberText(n);
    }
    if (cell->is_string()) return cell->get<std::string>();
    plat::logError(row.describe("Icon", "is neither a number nor a text"));
    return std::nullopt;
}

}  // namespace

const DescriptionMap& DescriptionList() { return ensureIndexed(); }

void init() {
    plat::logInfo("gMultiLanguagePostfix" + gMultiLanguagePostfix());
    const config::Table& table = config::loadLanguageTable("L_Description", MultiLanguageLogic::currentTableLanguage());
    // Rows are gathered in a local map first, so if reading the table throws, the previous index
    // is still whole.
    DescriptionMap rows;
    ltable::forEachObjectRow(table, [&](int64_t id, const config::Row& row) { rows.insert_or_assign(id, row); });
    index().rows = std::move(rows);
    // Set last; init() itself never tests it, so each call reloads even when an index exists.
    index().built = true;
}

// The fallback covers a key without an id, a missing row and a row without a name alike.
std::string GetName(ObjectKey id) { return textCell(id, "Name").value_or("unKnown"); }
std::optional<std::string> GetDes(ObjectKey id) { return textCell(id, "Des"); }
std::optional<std::string> GetTip(ObjectKey id) { return textCell(id, "Tip"); }
std::optional<std::string> GetMoreInfo(ObjectKey id) { return textCell(id, "MoreInfo"); }

std::optional<double> GetHint(ObjectKey id) {
    const config::Row* row = rowOf(id);
    return row ? row->real("Hint") : std::nullopt;
}

std::optional<std::string> GetIcon(ObjectKey id, const IconParams& params) {
    const config::Row* row = rowOf(id);
    if (!row) return std::nullopt;
    auto icon = iconName(*row);
    if (!icon) return std::nullopt;
    // Icon 1001 with prefix avatar_ and isBig gives avatar_1001_hd, and then .png by default.
    std::string name = params.prefix + *icon + (params.isBig ? "_hd" : "");
    if (params.exttype.empty()) return name + ".png";
    if (params.exttype == "json") return name + ".json";
    if (params.exttype == "noext") return name;
    return std::nullopt;
}

// The fallback is a fixed file name: prefix, isBig and exttype have no effect on it.
std::string GetIconOrUnknown(ObjectKey id, const IconParams& params) {
    return GetIcon(id, params).value_or(kUnknownIcon);
}

std::optional<int64_t> GetIconID(ObjectKey id) {
    // The one case with no result; from here on the object's own id is the fallback.
    if (!id.id()) return std::nullopt;
    const config::Row* row = rowOf(id);
    if (!row) return id.id();
    auto icon = iconName(*row);
    plat::logInfof("DescriptionLT.GetIconID {} {}", *id.id(), icon.value_or("nil"));
    if (icon) {
        // Icon 1001 gives 1001. An icon word that yields no id, or a number not above 0, falls
        // through to the object's id.
        if (auto n = ObjectKey(*icon).id(); n && *n > 0) return *n;
    }
    return id.id();
}

}  // namespace varo::DescriptionLT

namespace varo {
namespace {
// Builds its index in the current language when loaded; the language change
// loads it again.
const ModuleRegistration VARO_UNIQUE_NAME(registration){"app.config.ltable.DescriptionLT",
                                                        [] { DescriptionLT::init(); }};
}  // namespace
}  // namespace varo
