/*
 * Serves two related things: rows of the technology table by category, technology and level, and
 * the fixed list of technology categories with translated titles and tips. The table is indexed
 * once, on first use, and kept. The category list depends on the language, so it is cached with
 * the locale it was built for and replaced when that changes or when the module registry runs
 * rebuild.
 */
#include "app/config/ltable/TechnologyLT.h"

#include <algorithm>
#include <map>

#include "app/ModuleCatalogue.h"
#include "app/constant/objectCate.h"
#include "app/util/I18n.h"
#include "app/util/TextCatalogue.h"
#include "platform/core/Log.h"

namespace varo::TechnologyLT {
namespace {

// Hashes the last two parts first and feeds that result in as the second half of another pair, so
// all three parts affect the hash.
struct Key3Hash {
    size_t operator()(const std::tuple<int64_t, int64_t, int64_t>& k) const noexcept {
        ltable::Key2Hash h;
        return h({std::get<0>(k), static_cast<int64_t>(h({std::get<1>(k), std::get<2>(k)}))});
    }
};

struct Index {
    std::unordered_map<std::tuple<int64_t, int64_t, int64_t>, config::Row, Key3Hash> rows;
    std::unordered_map<int64_t, int64_t> maxLevel;  // technology -> highest level, any category
    std::vector<int64_t> ids;
};

Index build() {
    Index index;
    for (const config::Row& row : config::loadTable("L_Technology").rows()) {
        auto cate = ltable::wholeCell(row, "Cate");
        auto id = ltable::wholeCell(row, "Index");
        auto lv = ltable::wholeCell(row, "Lv");
        // All three cells form the key, so a row lacking one could not be found again; it is
        // logged and left out of the id list and the highest level as well.
        if (!cate || !id || !lv) {
            plat::logError(row.describe("Index", "a technology row needs Cate, Index and Lv; skipped"));
            continue;
        }
        // Using the level 1 row enters a technology once however many levels it has, in table
        // order. One that lacks a level 1 row is not listed.
        if (*lv == 1) index.ids.push_back(*id);
        index.rows.insert_or_assign({*cate, *id, *lv}, row);
        // Levels read in the order 3, 1, 2 leave 3: the first is stored as it is, and later ones
        // can just raise it.
        auto [it, added] = index.maxLevel.try_emplace(*id, *lv);
        if (!added) it->second = std::max(it->second, *lv);
    }
    return index;
}

const Index& index() {
    static const Index i = build();
    return i;
}

// Both texts take category, technology and level in that order, matching the arguments rowOf
// passes.
constexpr const char* kUnlockMissing = "解锁项cate={},oid={},lv={}不存在!";
constexpr const char* kResearchMissing = "研究项cate={},oid={},lv={}不存在!";

const config::Row* rowOf(int64_t cate, int64_t oid, int64_t lv, const char* missing) {
    auto it = index().rows.find({cate, oid, lv});
    if (it != index().rows.end()) return &it->second;
    plat::logInfo(fmt::format(fmt::runtime(missing), cate, oid, lv));
    return nullptr;
}

// An unknown key is logged and gives nothing, while a known row without the column gives an empty
// map, so callers can tell "no such level" from "no cost".
std::optional<AmountMap> amounts(int64_t cate, int64_t oid, int64_t lv, const char* column, const char* missing) {
    const config::Row* row = rowOf(cate, oid, lv, missing);
    if (!row) return std::nullopt;
    return ltable::amountsIfPresent(*row, column).value_or(AmountMap{});
}

}  // namespace

std::optional<AmountMap> GetUnlockCond(int64_t cate, int64_t oid, int64_t lv) {
    return amounts(cate, oid, lv, "Unlockcond", kUnlockMissing);
}
std::optional<AmountMap> GetResearchCond(int64_t cate, int64_t oid, int64_t lv) {
    return amounts(cate, oid, lv, "ResearchCond", kResearchMissing);
}
std::optional<double> GetResearchTime(int64_t cate, int64_t oid, int64_t lv) {
    const config::Row* row = rowOf(cate, oid, lv, kResearchMissing);
    return row ? ltable::numberCell(*row, "ResearchTime") : std::nullopt;
}
std::optional<AmountMap> GetResult(int64_t cate, int64_t oid, int64_t lv) {
    return amounts(cate, oid, lv, "Result", kResearchMissing);
}
std::optional<AmountMap> GetInstantCraft(int64_t cate, int64_t oid, int64_t lv) {
    return amounts(cate, oid, lv, "InstantCraft", kResearchMissing);
}

// Takes no category, as the maximum spans all of them. An unknown technology gives 0.
int64_t GetTechnologyMaxLevel(int64_t oid) {
    auto it = index().maxLevel.find(oid);
    return it == index().maxLevel.end() ? 0 : it->second;
}

const std::vector<int64_t>& TechnologyIDList() { return index().ids; }

}  // namespace varo::TechnologyLT

namespace varo::TechConfig {
namespace {

// Texts are translated here, at build time, so a finished list stays in the language it was built
// in. The order of the entries is the position that at and positionOfTech use, and the ids keep
// the written order, which is not ascending everywhere (52004 stands before 52002).
Categories buildCategories() {
    // Each entry names either a json or a csb layout and leaves the other empty.
    struct Fixed {
        int64_t cate;
        const char *title, *icon, *tip, *json, *csb;
        std::vector<int64_t> ids;
    };
    const Fixed fixed[] = {
        {objectCateID::FORTIFICATION_TECH,
         "tech_walltraps",
         "icon_defense_study.png",
         "tech_walltraps_tip",
         "cheng_fang_ke_ji.json",
         "",
         {51000, 51001, 51002, 51003, 51004, 51005, 51006, 51007, 51008, 51009}},
        {objectCateID::ECONOMY_TECH,
         "tech_economics",
         "icon_economy_study.png",
         "tech_economics_tip",
         "jin_ji_ke_ji.json",
         "",
         {52000, 52001, 52004, 52002, 52005, 52003, 52006, 52007, 52008}},
        {objectCateID::ARMY_TECH,
         "tech_combat",
         "icon_solider_study.png",
         "tech_combat_tip",
         "bing_zhong_ke_ji.json",
         "",
         {50000, 50001, 50002, 50003, 50004, 50008, 50006, 50007, 50011, 50013, 50012, 50017, 50015, 50016, 50020,
          50024, 50022, 50023}},
        {objectCateID::MILITARY_TECH,
         "tech_troop_senior",
         "icon_solider_study.png",
         "tech_military_tip",
         "",
         "gaoji_junshi.csb",
         {50027, 50028, 50029, 50030, 50031, 50032, 50033, 50034, 50035, 50036}},
        {objectCateID::MANAGER_TECH,
         "tech_economics_senior",
         "icon_solider_study.png",
         "tech_manager_tip",
         "",
         "gaoji_jinji.csb",
         {52009, 52010, 52011, 52012, 52013, 52014, 52015, 52016, 52017}},
    };
    Categories out;
    for (const Fixed& f : fixed)
        out.push_back({f.cate, i18nText(f.title), i18nText(f.tip), f.icon, f.json, f.csb, f.ids});
    return out;
}

}  // namespace

namespace {

struct Cache {
    std::shared_ptr<const Categories> built;
    std::string builtLocale;
};

// A static local exists from its first use, so the cache is ready whichever caller comes first.
Cache& cache() {
    static Cache c;
    return c;
}

// The module of the registry: loading it (at the language reload) builds
// the list anew from the texts of now.
const ModuleRegistration VARO_UNIQUE_NAME(registration){"app.config.ltable.TechConfig", [] { rebuild(); }};

}  // namespace

// Returns shared ownership: a caller that holds the list across a language change keeps its old
// list intact, because a rebuild swaps in a new one and does not edit the old.
std::shared_ptr<const Categories> list() {
    Cache& c = cache();
    const std::string& locale = TextCatalogue::shared().locale();
    if (!c.built || c.builtLocale != locale) {
        c.built = std::make_shared<const Categories>(buildCategories());
        c.builtLocale = locale;
    }
    return c.built;
}

// Builds without comparing locales, so changed texts are picked up even when the language stays
// the same. Recording the locale spares the next list call a second build.
void rebuild() {
    Cache& c = cache();
    c.built = std::make_shared<const Categories>(buildCategories());
    c.builtLocale = TextCatalogue::shared().locale();
}

// Positions count from 1: with the five built categories, 1 to 5 are valid, and 0 or 6 gives null.
const Category* at(const Categories& categories, size_t position) {
    if (position < 1 || position > categories.size()) return nullptr;
    return &categories[position - 1];
}

// Gives a position suited to at. 52004 is in the second category and gives 2; an id found in no
// category gives 1, so the result alone does not prove that the technology is listed.
size_t positionOfTech(const Categories& categories, int64_t techID) {
    size_t position = 1;
    for (size_t i = 0; i < categories.size(); ++i) {
        const auto& ids = categories[i].techIDs;
        if (std::find(ids.begin(), ids.end(), techID) != ids.end()) position = i + 1;
    }
    return position;
}

}  // namespace varo::TechConfig
