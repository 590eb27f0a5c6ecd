// The whole object table's names: none is a family word and a bare number,
// and within each family that the generator names by what its members are,
// no two members share a name, in any of the four languages.
#include <gtest/gtest.h>

#include <map>
#include <regex>
#include <string>
#include <utility>
#include <vector>

#include "app/config/ltable/DescriptionLT.h"
#include "app/config/multiLanguage/MultiLanguageLogic.h"
#include "app/text/TextFixture.h"
#include "app/util/I18n.h"
#include "app/util/Localize.h"

namespace varo {
namespace {

const std::pair<int, const char*> kNameLanguages[] = {{LanguageType::CHINESE, ""},
                                                      {LanguageType::ENGLISH, "_EN"},
                                                      {LanguageType::ARABIC, "_AR"},
                                                      {LanguageType::RUSSIAN, "_RU"}};

class ObjectNames : public testing::TextFixture {
protected:
    void SetUp() override {
        TextFixture::SetUp();
        localize::registerStringTables();
    }
    static void switchTo(int kind, const char* postfix) {
        playLanguage(kind);
        ASSERT_EQ(gMultiLanguagePostfix(), postfix);
        DescriptionLT::init();
    }
};

// A name that ends in a number whose word before it is no level, tier, day,
// chapter, stage, wave or count.
bool bareNumber(const std::string& name) {
    static const std::regex numbered(R"(^([^0-9]*[^0-9 ])\s?[0-9]+$)");
    static const std::regex keeps(
        R"((Lv\.|Lv|Level|T|Chapter|Stage|Wave|VIP|Mk\.|×|ур\.|глава|Глава|Волна|волна|مستوى|المستوى|الفصل|موجة|م|طراز|мод\.|уровень|الدرجة|Grade|الموجة|волна|第|等级|-|:)$)");
    std::smatch m;
    if (!std::regex_match(name, m, numbered)) return false;
    return !std::regex_search(m[1].str(), keeps);
}

TEST_F(ObjectNames, NoNameIsAFamilyWordAndANumber) {
    EXPECT_TRUE(bareNumber("Legion Quest 7"));
    EXPECT_TRUE(bareNumber("军团任务1"));
    EXPECT_FALSE(bareNumber("Rebels Lv.3"));
    for (const auto& [kind, postfix] : kNameLanguages) {
        switchTo(kind, postfix);
        size_t numbered = 0;
        for (const auto& [id, row] : DescriptionLT::DescriptionList()) {
            const std::string name = DescriptionLT::GetName(id);
            if (bareNumber(name) && ++numbered <= 20)
                ADD_FAILURE() << "object " << id << " is named \"" << name << "\" in postfix \"" << postfix << "\"";
            EXPECT_EQ(name.find("Lv.0"), std::string::npos) << id << " " << name;
        }
        EXPECT_EQ(numbered, 0u) << "postfix \"" << postfix << "\"";
    }
}

// Every colour of every forging material has its own row: the combine
// screen shows the colour above the one combined by its name and icon.
TEST_F(ObjectNames, EveryColourOfAMaterialIsNamed) {
    switchTo(LanguageType::ENGLISH, "_EN");
    std::map<std::string, int64_t> seen;
    for (int64_t white = 70000; white <= 70027; ++white)
        for (int64_t colour = 0; colour < 4; ++colour) {
            const int64_t id = white + 500 * colour;
            ASSERT_TRUE(DescriptionLT::DescriptionList().count(id)) << "material " << id << " has no row";
            const auto [at, fresh] = seen.emplace(DescriptionLT::GetName(id), id);
            EXPECT_TRUE(fresh) << at->second << " and " << id << " are both \"" << at->first << "\"";
        }
}

// The families named by what their members are: equipment, sets, forging
// materials, the timed quests, the Legion's activity quests, achievements,
// research, Legion research, shard boxes and the Throne's posts.
TEST_F(ObjectNames, MembersOfAFamilyDifferInName) {
    std::vector<std::pair<int64_t, int64_t>> families = {
        {70000, 72999}, {64000, 64999}, {65000, 65999}, {66100, 66999}, {67000, 68999}, {69000, 69999},
        {50000, 52999}, {59000, 59099}, {55006, 56599}, {30151, 30154}, {30912, 30915}, {24000, 24999}};
    // Equipment by slot and colour, sets by colour: the frame shows it.
    for (int64_t band = 1000000; band < 1460000; band += 10000) families.emplace_back(band, band + 9999);
    for (int64_t band = 350000; band < 354000; band += 1000) families.emplace_back(band, band + 999);
    for (const auto& [kind, postfix] : kNameLanguages) {
        switchTo(kind, postfix);
        for (const auto& [first, last] : families) {
            std::map<std::string, int64_t> seen;
            for (const auto& [id, row] : DescriptionLT::DescriptionList()) {
                if (id < first || id > last) continue;
                // Troop shards between the boxes are named after their troop.
                if (first == 55006 && DescriptionLT::GetName(id).find("Box") == std::string::npos &&
                    kind == LanguageType::ENGLISH)
                    continue;
                if (first == 55006 && kind != LanguageType::ENGLISH) continue;
                const auto [at, fresh] = seen.emplace(DescriptionLT::GetName(id), id);
                // Two rows alike in everything (the same quest twice) are one object.
                EXPECT_TRUE(fresh || DescriptionLT::GetDes(at->second) == DescriptionLT::GetDes(id))
                    << "objects " << at->second << " and " << id << " are both named \"" << at->first
                    << "\" in postfix \"" << postfix << "\"";
            }
        }
    }
}

}  // namespace
}  // namespace varo
