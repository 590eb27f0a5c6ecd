#pragma once
// The technologies of L_Technology by category, technology id and level
// (from level 0, the row of what unlocks the technology), and the five
// research categories the institute shows (TechConfig).
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "app/config/ltable/LookupSupport.h"

namespace varo::TechnologyLT {

using ltable::AmountMap;

// Each getter logs its text with the three values and gives nothing when
// (cate, oid, lv) has no row; maps are empty when the cell is absent.
std::optional<AmountMap> GetUnlockCond(int64_t cate, int64_t oid, int64_t lv);
std::optional<AmountMap> GetResearchCond(int64_t cate, int64_t oid, int64_t lv);
std::optional<double> GetResearchTime(int64_t cate, int64_t oid, int64_t lv);
std::optional<AmountMap> GetResult(int64_t cate, int64_t oid, int64_t lv);
std::optional<AmountMap> GetInstantCraft(int64_t cate, int64_t oid, int64_t lv);
// The highest level of a technology in any category (level 0 counts); 0
// when none holds it.
int64_t GetTechnologyMaxLevel(int64_t oid);
// The technology ids of the level-1 rows, in table order.
const std::vector<int64_t>& TechnologyIDList();

}  // namespace varo::TechnologyLT

namespace varo::TechConfig {

struct Category {
    int64_t cate = 0;
    std::string title;   // translated when the list was built
    std::string labTip;  // translated when the list was built
    std::string titleIcon;
    std::string json;  // the layout of the category screen: one of json, csb
    std::string csb;
    std::vector<int64_t> techIDs;  // in the order of the layout's slots
};
using Categories = std::vector<Category>;

// The five categories, built in the language of the catalogue at the first
// call after a language change; a holder of an earlier list keeps its texts.
std::shared_ptr<const Categories> list();
// Builds the list again from the texts of now (the module "TechConfig" of
// the registry does it when the language changes).
void rebuild();
// The entry at a position counted from 1, or nullptr.
const Category* at(const Categories& categories, size_t position);
// The position of the last category whose ids hold the technology; 1 when
// none does.
size_t positionOfTech(const Categories& categories, int64_t techID);

}  // namespace varo::TechConfig
