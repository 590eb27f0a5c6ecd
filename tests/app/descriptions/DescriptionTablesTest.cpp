// The shipped object-text tables through the real lookups: every object id
// that the data tables define has a name in each of the four languages, the
// language switch changes the names, and the names use the interface texts'
// words.
#include <gtest/gtest.h>

#include <cctype>
#include <iterator>
#include <map>
#include <optional>
#include <regex>
#include <set>
#include <string>
#include <tuple>
#include <vector>

#include "DefinedIds.h"
#include "app/config/ltable/BuildLT.h"
#include "app/config/ltable/ChestsLT.h"
#include "app/config/ltable/DescriptionLT.h"
#include "app/config/ltable/ItemLibClassify.h"
#include "app/config/ltable/MoreInfoDescLT.h"
#include "app/config/ltable/ObjectLT.h"
#include "app/config/ltable/PVELT.h"
#include "app/config/ltable/PlayerLT.h"
#include "app/config/ltable/ScienceCardLT.h"
#include "app/config/ltable/TaskLT.h"
#include "app/config/multiLanguage/MultiLanguageLogic.h"
#include "app/text/TextFixture.h"
#include "app/util/I18n.h"
#include "app/util/Localize.h"
#include "platform/engine/Utf8.h"

namespace varo {
namespace {

struct Language {
    int kind;
    const char* postfix;
    // The first and last code point of the language's own script, so that a
    // name left in another language is caught.
    char32_t scriptFirst;
    char32_t scriptLast;
};
const Language kLanguages[] = {
    {LanguageType::CHINESE, "", 0x4E00, 0x9FFF},
    {LanguageType::ENGLISH, "_EN", 'A', 'z'},
    {LanguageType::ARABIC, "_AR", 0x0600, 0x06FF},
    {LanguageType::RUSSIAN, "_RU", 0x0400, 0x04FF},
};

bool usesScript(const std::string& text, const Language& lang) {
    for (char32_t cp : plat::utf8ToCodePoints(text))
        if (cp >= lang.scriptFirst && cp <= lang.scriptLast) return true;
    return false;
}

class DescriptionTables : public testing::TextFixture {
protected:
    void SetUp() override {
        TextFixture::SetUp();
        localize::registerStringTables();
    }
    // The language switch as the module manager does it: locale and postfix
    // first, then the object texts are indexed again.
    static void switchTo(const Language& lang) {
        playLanguage(lang.kind);
        ASSERT_EQ(gMultiLanguagePostfix(), lang.postfix);
        DescriptionLT::init();
        MoreInfoDescLT::init();
    }
};

TEST_F(DescriptionTables, EveryDefinedObjectHasANameInEachLanguage) {
    const auto defined = testing::definedObjectIds();
    ASSERT_GT(defined.size(), 1000u) << "the data tables define far more objects";
    for (const Language& lang : kLanguages) {
        switchTo(lang);
        size_t missing = 0;
        for (const auto& [id, where] : defined) {
            std::string name = DescriptionLT::GetName(id);
            bool ok = !name.empty() && name != "unKnown" && usesScript(name, lang);
            if (!ok && ++missing <= 20)
                ADD_FAILURE() << "object " << id << " (" << where << ") has the name \"" << name << "\" in postfix \""
                              << lang.postfix << "\"";
        }
        EXPECT_EQ(missing, 0u) << "postfix \"" << lang.postfix << "\"";
    }
}

TEST_F(DescriptionTables, EveryRowHasANameAndNoRowRepeatsAnId) {
    for (const Language& lang : kLanguages) {
        switchTo(lang);
        const config::Table& table =
            config::loadLanguageTable("L_Description", MultiLanguageLogic::currentTableLanguage());
        ASSERT_TRUE(table.ok()) << table.error();
        EXPECT_EQ(DescriptionLT::DescriptionList().size(), table.size()) << "postfix \"" << lang.postfix << "\"";
        for (const config::Row& row : table.rows()) {
            EXPECT_FALSE(row.text("Name").value_or("").empty()) << table.file() << " row " << row.index() + 1;
        }
    }
}

// An Arabic name counts its tier in words, as the turrets' and the
// vouchers' do: a Latin numeral at its end stands at its left, where a
// lone "I" reads as a cut alef ("قطع التعديل I" read "قطع التعديل ا").
TEST_F(DescriptionTables, NoArabicNameEndsInALatinNumeral) {
    switchTo(kLanguages[2]);
    size_t found = 0;
    for (const auto& [id, where] : testing::definedObjectIds()) {
        const std::string name = DescriptionLT::GetName(id);
        const size_t space = name.find_last_of(' ');
        if (space == std::string::npos || !usesScript(name, kLanguages[2])) continue;
        const std::string last = name.substr(space + 1);
        if (last.empty() || last.find_first_not_of("IVX") != std::string::npos) continue;
        if (++found <= 20) ADD_FAILURE() << "object " << id << " (" << where << ") is named \"" << name << "\"";
    }
    EXPECT_EQ(found, 0u);
}

// No object is left with the generic name the generator gives what no rule
// names ("Item 2021", "Object 90001"): an item the code names directly gets
// its own name. The other objects with a number in their name (quests, shard
// boxes) count within their family.
TEST_F(DescriptionTables, NoNameIsTheGenericNameOfAnId) {
    const std::map<std::string, std::regex> generic = {
        {"", std::regex("(道具|物品)[0-9]+")},
        {"_EN", std::regex("(Item|Object) [0-9]+")},
        {"_AR", std::regex("(عنصر|غرض) [0-9]+")},
        {"_RU", std::regex("(Предмет|Объект) [0-9]+")},
    };
    for (const Language& lang : kLanguages) {
        switchTo(lang);
        for (const auto& [id, row] : DescriptionLT::DescriptionList()) {
            const std::string name = DescriptionLT::GetName(id);
            EXPECT_FALSE(std::regex_match(name, generic.at(lang.postfix)))
                << "object " << id << " is named \"" << name << "\" in postfix \"" << lang.postfix << "\"";
        }
    }
    // The items of the rally slot, gem removal, titan refit and demolition
    // windows, by name.
    switchTo(kLanguages[1]);
    for (const auto& [id, name] : std::vector<std::pair<int64_t, std::string>>{{102020, "Rally Slot Key"},
                                                                               {102011, "Gem Extractor I"},
                                                                               {102100, "Refit Parts I"},
                                                                               {102021, "Demolition Order"},
                                                                               {102010, "Legion Rename Card"}})
        EXPECT_EQ(DescriptionLT::GetName(id), name) << id;
    // Each says what it does, not its name again; a voucher says what its
    // table's share adds.
    for (int64_t id : {102020, 102011, 102100, 102021, 102010, 102004, 100010, 42013})
        EXPECT_NE(DescriptionLT::GetDes(id), "Use it for: " + DescriptionLT::GetName(id)) << id;
    EXPECT_EQ(DescriptionLT::GetDes(100008), "A top-up with it gives 50% more Gold");
}

// The cabinet's posts, the chests, the packs of random or set contents and the
// tech cards are named by what they are (a post by its bonus, a chest by its
// quality and grade, a pack by its contents, a card by its colour and bonus):
// in each language no two of a family share a name, and none is its family's
// word and a number, which says nothing to the player.
TEST_F(DescriptionTables, PostsChestsPacksAndCardsAreNamedByWhatTheyAre) {
    std::vector<int64_t> posts, chests, packs, cards;
    for (int64_t id = 321000; id < 321100; ++id)
        if (BuildLT::getCabinetCate(id)) posts.push_back(id);
    for (const auto& [id, row] : ChestsLT::GetChestInfo()) chests.push_back(id);
    for (const auto& range : *ItemLibClassify::GetObjectIDInfo("ANOTHER_PACKAGE"))
        for (int64_t id = range.BEGINID; id <= range.ENDID; ++id)
            if (ObjectLT::entry(id)) packs.push_back(id);
    for (const auto& [id, card] : ScienceCardLT::getSciencePokedexList()) cards.push_back(id);
    ASSERT_EQ(posts.size(), 12u);
    ASSERT_EQ(chests.size(), 40u);
    ASSERT_EQ(cards.size(), 96u);
    ASSERT_GE(packs.size(), 10u);
    const std::map<std::string, std::regex> numbered = {
        {"", std::regex(".*(席位|宝箱|补给包|科技卡)[0-9]+")},
        {"_EN", std::regex(".*(Seat|Chest|Pack|Card) [0-9]+")},
        {"_AR", std::regex(".*(الحكومة|صندوق|إمداد|تقنية \\S+) [0-9]+")},
        {"_RU", std::regex(".*(кабинета|Сундук|снабжения|техкарта) [0-9]+")},
    };
    for (const Language& lang : kLanguages) {
        switchTo(lang);
        for (const auto* family : {&posts, &chests, &packs, &cards}) {
            std::map<std::string, int64_t> named;
            for (int64_t id : *family) {
                const std::string name = DescriptionLT::GetName(id);
                SCOPED_TRACE(std::string(lang.postfix) + " " + std::to_string(id) + " \"" + name + "\"");
                EXPECT_FALSE(std::regex_match(name, numbered.at(lang.postfix))) << "named by a number";
                const auto [other, fresh] = named.emplace(name, id);
                EXPECT_TRUE(fresh) << "the name of " << other->second;
            }
        }
    }
    // One of each, by what it is.
    switchTo(kLanguages[1]);
    for (const auto& [id, name] : std::vector<std::pair<int64_t, std::string>>{{321004, "Drillmaster"},
                                                                               {138034, "Grade 3 Orange Chest"},
                                                                               {96500, "Green Gem Chest"},
                                                                               {97007, "Speed-up Pack"},
                                                                               {97013, "1000 Titan EXP"},
                                                                               {143101, "Purple Wood Production"}})
        EXPECT_EQ(DescriptionLT::GetName(id), name) << id;
    // The two get-more shops sell what their titles say, each good under a
    // name of its own.
    for (const auto& [shop, goods] : std::vector<std::pair<int64_t, std::vector<int64_t>>>{
             {2519, {96000, 96500, 97000, 97500, 97501}}, {2520, {96001, 96501, 97001, 97502, 97503}}}) {
        const std::string kind = shop == 2519 ? "Gem Chest" : "Material Chest";
        EXPECT_EQ(DescriptionLT::GetName(shop), kind + "s");
        std::map<std::string, int64_t> named;
        for (int64_t id : goods) {
            const std::string name = DescriptionLT::GetName(id);
            EXPECT_NE(name.find(kind), std::string::npos) << id << " \"" << name << "\" in the shop of " << shop;
            EXPECT_TRUE(named.emplace(name, id).second) << id << " \"" << name << "\" is also " << named[name];
        }
    }
    // A chest's two texts are its drop window's: what it always holds, and
    // what its random draws may add, each with its chance.
    EXPECT_EQ(DescriptionLT::GetDes(138034), "150 to 210 Gold; Troop Shard ×3; Speed-up ×1; Forging Material ×4");
    EXPECT_EQ(DescriptionLT::GetMoreInfo(138034),
              "Speed-up ×3: 50% chance; Forging Material ×4: 40% chance; Gem ×1: 40% chance");
    // No gem draw, and the draws of 0.1 %.
    EXPECT_EQ(DescriptionLT::GetMoreInfo(138011), "Speed-up ×1: 0.1% chance; Forging Material ×2: 0.1% chance");
}

// The letters a description says besides the object's name: "Bonus:" is
// all that "Bonus: Training Speed" adds to the name "Training Speed" (a
// Chinese character says as much as a word).
size_t lettersBesidesName(const std::string& des, const std::string& name) {
    std::string rest = des;
    if (const size_t at = name.empty() ? std::string::npos : rest.find(name); at != std::string::npos)
        rest.erase(at, name.size());
    size_t letters = 0;
    for (char32_t cp : plat::utf8ToCodePoints(rest)) {
        const bool ascii = (cp >= 'A' && cp <= 'Z') || (cp >= 'a' && cp <= 'z');
        const bool punctuation = (cp >= 0x2000 && cp <= 0x206F) || (cp >= 0x3000 && cp <= 0x303F) ||
                                 (cp >= 0xFF00 && cp <= 0xFF65) || cp == 0x060C || cp == 0x061B;
        if (ascii || (cp >= 0x0400 && !punctuation)) ++letters;
    }
    return letters;
}

// Objects that a screen lists together (the campaign's stages, the shards
// and shard boxes, the bonus kinds, the boost items, the gem and material
// chests and the packs sold beside them, the throne titles, the
// rebels and resource fields of the map, the officers, the march looks, the
// Legion's sciences) each say what sets them apart: in each language no two
// share a description, and none only repeats its name.
TEST_F(DescriptionTables, ObjectsListedTogetherHaveDescriptionsOfTheirOwn) {
    switchTo(kLanguages[1]);
    std::map<std::string, std::vector<int64_t>> families;
    for (const auto& [chapterID, chapter] : PVELT::getChapterList())
        for (const PVELT::Zone* zone : chapter.Zones) families["campaign stages"].push_back(zone->ZoneID);
    for (const auto& [family, cate] :
         std::vector<std::pair<std::string, std::string>>{{"shards", "ARMY_PIECES"},
                                                          {"boosts", "BUFF_ITEM"},
                                                          {"march boosts", "EXPEDITION_ITEM"},
                                                          {"forging materials", "MATERIAL"},
                                                          {"gem and material chests, packs", "ANOTHER_PACKAGE"},
                                                          {"officers", "HERO"}})
        for (const auto& range : *ItemLibClassify::GetObjectIDInfo(cate))
            for (int64_t id = range.BEGINID; id <= range.ENDID; ++id)
                if (DescriptionLT::DescriptionList().count(id)) families[family].push_back(id);
    // The limit challenge's tasks, listed under their challenge.
    for (int64_t id = 4500; id < 4600; ++id)
        if (TaskLT::GetLimitChallengedTaskTarget(id)) families["challenge tasks"].push_back(id);
    for (const config::Row& title : PlayerLT::getThroneTitleList())
        families["throne titles"].push_back(title.integer("TitleID").value_or(0));
    // The bonus kinds, the map's resource fields and rebels (their leader
    // among them), the shop's rows of march looks and the Legion's sciences,
    // by their ids' blocks.
    for (const auto& [family, first, last] :
         std::vector<std::tuple<std::string, int64_t, int64_t>>{{"bonus kinds", 400, 499},
                                                                {"resource fields", 30300, 30499},
                                                                {"rebels", 30500, 30599},
                                                                {"rebels", 30900, 30999},
                                                                {"march looks", 8100, 8199},
                                                                {"officer skills", 53000, 53099},
                                                                {"legion sciences", 59000, 59099}})
        for (int64_t id = first; id <= last; ++id)
            if (DescriptionLT::DescriptionList().count(id)) families[family].push_back(id);
    ASSERT_EQ(families["campaign stages"].size(), 207u);
    for (const auto& [family, least] :
         std::vector<std::pair<std::string, size_t>>{{"shards", 73},
                                                     {"bonus kinds", 50},
                                                     {"boosts", 10},
                                                     {"forging materials", 112},
                                                     {"gem and material chests, packs", 18},
                                                     {"challenge tasks", 51},
                                                     {"throne titles", 17},
                                                     {"rebels", 16},
                                                     {"resource fields", 32},
                                                     {"march looks", 11},
                                                     {"legion sciences", 11},
                                                     {"officers", 13},
                                                     {"officer skills", 18}})
        ASSERT_GE(families[family].size(), least) << family;
    for (const Language& lang : kLanguages) {
        switchTo(lang);
        const bool chinese = std::string(lang.postfix).empty();
        for (const auto& [family, ids] : families) {
            std::map<std::string, int64_t> described;
            size_t findings = 0;
            for (int64_t id : ids) {
                const std::string des = DescriptionLT::GetDes(id).value_or("");
                const std::string name = DescriptionLT::GetName(id);
                SCOPED_TRACE(std::string(lang.postfix) + " " + family + " " + std::to_string(id) + " \"" + name +
                             "\": \"" + des + "\"");
                const auto [other, fresh] = described.emplace(des, id);
                if (!fresh && ++findings <= 5) ADD_FAILURE() << "the description of " << other->second;
                if (lettersBesidesName(des, name) < (chinese ? 3u : 7u) && ++findings <= 5)
                    ADD_FAILURE() << "says only its name";
            }
            EXPECT_EQ(findings, 0u) << lang.postfix << " " << family;
        }
    }
    // A stage by its chapter, place, enemy and drops; a shard by what it
    // makes and how many; a bonus by what it raises and by how much.
    switchTo(kLanguages[1]);
    EXPECT_EQ(DescriptionLT::GetDes(300000),
              "Chapter 1, stage 1. Enemy: Infantry T1 ×6. Drops: Food ×600, Wood ×500, Stone ×500, Ore ×400, "
              "Silver ×400");
    EXPECT_EQ(DescriptionLT::GetDes(58003), "50 recruit Officer Bear; 490 more raise the Officer to 5 stars");
    EXPECT_EQ(DescriptionLT::GetDes(55000), "10 raise Infantry T1 to Lv.2; 1010 in all to Lv.10");
    EXPECT_EQ(DescriptionLT::GetDes(45020), "Lowers Troop Attack Boost by 10% while in effect");
    EXPECT_EQ(DescriptionLT::GetDes(41007), "Raises Gathering Speed by 50% for 1d");
    // A forging material by its quality, the designs that ask for it and
    // the first of them; one that none asks for by what four of it make.
    EXPECT_EQ(DescriptionLT::GetDes(71024), "Blue quality: forges 18 accessories, the first Recruit's Assault Amulet");
    EXPECT_EQ(DescriptionLT::GetDes(70007), "White quality; no design asks for it: four make one Green Quartz Crystal");
    // A gem chest by the level of its gems, a material chest by their
    // quality, each with how many one draw picks from and how many it gives.
    EXPECT_EQ(DescriptionLT::GetDes(96500), "Gives one of 20 Lv.3 gems at random");
    EXPECT_EQ(DescriptionLT::GetDes(97502), "Gives 3 of one of 20 Purple materials at random");
    // A challenge's task by where its goal is done and how much of it.
    EXPECT_EQ(DescriptionLT::GetDes(4504), "Train Infantry T1 at the Barracks of your Base: 100 in all");
    EXPECT_EQ(DescriptionLT::GetDes(4521), "Find Lv.1 rebels on the world map and defeat them (wins needed: 1)");
    // A bonus kind is what its figure, shown after it, raises.
    EXPECT_EQ(DescriptionLT::GetDes(419), "Raises Wood Production by");
    // An effect that raises nothing says what it does for its time, a sale
    // what opens it, a title what its holder gains or loses, a field what it
    // holds, a look how long it shows and what it gives.
    for (const auto& [id, des] : std::vector<std::pair<int64_t, std::string>>{
             {42000, "No one can attack or scout your Base for 8h"},
             {42016, "Lifts your Peace Shield at once; no new shield can be switched on for 1d"},
             {467, "Gold goods at a discount, open for a while after you lose a battle against a player"},
             {2555, "Gold goods at a discount, open for a while after one of your Officers dies"},
             {909, "Granted by the ruler of the Throne: Troop Attack Boost -10%"},
             {30301, "Holds 100000 Silver to gather"},
             {8105, "Your marches take the Swift March look for 3d; while it shows: March Speed +10%"},
             {59000, "Each level gives the Legion 2 more member places, up to Lv.10"},
             {59801, "When used, raises Food Production by 50% for 2h; recharges in 1d"},
             {53002, "Food Production +15% at Lv.5"},
             {10001, "White Officer; tactics: Healing Speed, Silver Production, Gold Gathering Speed, March Size"}})
        EXPECT_EQ(DescriptionLT::GetDes(id), des) << id;
    EXPECT_EQ(DescriptionLT::GetDes(30500), "An army of 300 rebel troops");
}

// The store's items and packs say what using one does, more than their name
// again ("Gives 50000 Silver" under "50000 Silver").
TEST_F(DescriptionTables, TheStoresItemsAndPacksSayMoreThanTheirNames) {
    switchTo(kLanguages[1]);
    std::vector<int64_t> ids;
    for (const char* cate : {"ITEM", "FOOD_PACKAGE", "WOOD_PACKAGE", "STONE_PACKAGE", "ORE_PACKAGE", "SLIVER_PACKAGE",
                             "GOLD_PACKAGE", "ANOTHER_PACKAGE", "ALLIANCE_GIFT_PACKAGE", "CASINO_TOKEN_PACKAGE"})
        for (const auto& range : *ItemLibClassify::GetObjectIDInfo(cate))
            for (int64_t id = range.BEGINID; id <= range.ENDID; ++id)
                if (DescriptionLT::DescriptionList().count(id)) ids.push_back(id);
    ASSERT_GE(ids.size(), 100u);
    for (const Language& lang : kLanguages) {
        switchTo(lang);
        const bool chinese = std::string(lang.postfix).empty();
        size_t findings = 0;
        for (int64_t id : ids) {
            const std::string des = DescriptionLT::GetDes(id).value_or("");
            const std::string name = DescriptionLT::GetName(id);
            if (lettersBesidesName(des, name) < (chinese ? 3u : 7u) && ++findings <= 5)
                ADD_FAILURE() << lang.postfix << " " << id << " \"" << name << "\" says only its name: \"" << des
                              << "\"";
        }
        EXPECT_EQ(findings, 0u) << lang.postfix;
    }
    switchTo(kLanguages[1]);
    EXPECT_EQ(DescriptionLT::GetDes(97010), "Adds 100 VIP Points towards your next VIP level");
    EXPECT_EQ(DescriptionLT::GetDes(94003), "Adds 50000 Silver to your Base");
    EXPECT_EQ(DescriptionLT::GetDes(97008), "Gives one of your Officers 5000 EXP");
}

TEST_F(DescriptionTables, TheFourTablesHoldTheSameIdsAndIcons) {
    switchTo(kLanguages[0]);
    std::map<int64_t, std::optional<std::string>> chineseIcons;
    for (const auto& [id, row] : DescriptionLT::DescriptionList()) chineseIcons[id] = DescriptionLT::GetIcon(id);
    for (const Language& lang : kLanguages) {
        switchTo(lang);
        ASSERT_EQ(DescriptionLT::DescriptionList().size(), chineseIcons.size()) << "postfix \"" << lang.postfix << "\"";
        size_t differing = 0;
        for (const auto& [id, icon] : chineseIcons) {
            if (DescriptionLT::GetIcon(id) != icon && ++differing <= 10)
                ADD_FAILURE() << "object " << id << " has another icon in postfix \"" << lang.postfix << "\"";
        }
    }
}

// The switch replaces the contents of the one shared index: a name asked for
// after the switch comes in the new language.
TEST_F(DescriptionTables, TheLanguageSwitchChangesTheNames) {
    struct Case {
        int64_t id;
        const char* chinese;
        const char* english;
        const char* arabic;
        const char* russian;
    };
    const Case cases[] = {
        {0, "未知错误", "Unkown error", "خطأ غير معروف", "Неизвестная ошибка"},
        {20000, "城堡", "Castle", "القلعة", "Замок"},
        {20010, "瞭望塔", "Watchtower", "برج المراقبة", "Сторожевая башня"},
        {342, "金币", "Gold", "الذهب", "Золото"},
        {402, "步兵攻击", "Infantry Attack", "هجوم المشاة", "Атака пехоты"},
        {80000, "1阶步兵", "Infantry T1", "المشاة م1", "Пехота T1"},
        // Equipment by the rank its wear level asks and its officer kind, materials by their
        // stuff, timed quests by the reward that sets them apart and their time.
        {1020003, "列兵突击武器", "Private's Assault Weapon", "سلاح (الهجوم، جندي)", "Оружие рядового (штурм)"},
        {70000, "白色铁矿石", "White Iron Ore", "خام حديد أبيض", "Белая железная руда"},
        {67509, "蓝色军团任务：矿石×2500，10:00", "Blue Legion Quest: Ore ×2500, 10:00",
         "مهمة فيلق زرقاء: الخام ×2500، 10:00", "Синее задание легиона: Руда ×2500, 10:00"},
        {2505, "军团商店", "Legion Shop", "متجر الفيلق", "Магазин легиона"},
        {46000, "1分钟加速", "1m Speed-up", "تسريع 1 دقيقة", "Ускорение 1 мин"},
        // Empire quests are named by what their goal is about (their goal is their
        // description), campaign stages by chapter and place.
        {60000, "城堡2级", "Castle Lv.2", "القلعة: المستوى 2", "Замок: ур. 2"},
        {300000, "战役1-1", "Campaign 1-1", "الحملة 1-1", "Кампания 1-1"},
        // An item a building's construction asks for is that building's permit.
        {102016, "金矿建造许可", "Gold Mine Permit", "تصريح منجم الذهب", "Разрешение: Золотой рудник"},
    };
    for (const Case& c : cases) {
        const char* expected[] = {c.chinese, c.english, c.arabic, c.russian};
        for (size_t i = 0; i < std::size(kLanguages); ++i) {
            switchTo(kLanguages[i]);
            EXPECT_EQ(DescriptionLT::GetName(c.id), expected[i])
                << c.id << " in postfix \"" << kLanguages[i].postfix << "\"";
        }
    }
    switchTo(kLanguages[1]);
    EXPECT_EQ(DescriptionLT::GetDes(60000), "Upgrade Castle to Lv.2");
    EXPECT_EQ(DescriptionLT::GetName(60670), "Rebels Lv.1");
    EXPECT_EQ(DescriptionLT::GetDes(60705), "Defeat Rebels Lv.12 ×10");
    EXPECT_EQ(DescriptionLT::GetName("342"), "Gold") << "a numeric text finds the same row";
    EXPECT_EQ(DescriptionLT::GetName(999999999), "unKnown");
}

// Names share the interface texts' words for the same things.
TEST_F(DescriptionTables, NamesUseTheInterfaceTextsTerms) {
    struct Term {
        int64_t id;
        const char* key;
    };
    const Term terms[] = {
        {357, "item_res_food"}, {358, "item_res_wood"},  {359, "item_res_stone"},
        {360, "item_res_ore"},  {2505, "alliance_shop"},
    };
    for (const Language& lang : kLanguages) {
        switchTo(lang);
        for (const Term& t : terms) {
            EXPECT_EQ(DescriptionLT::GetName(t.id), i18n(t.key).value_or("?"))
                << t.id << " against " << t.key << " in postfix \"" << lang.postfix << "\"";
        }
    }
}

TEST_F(DescriptionTables, IconsFollowTheObjectOrWhatAShopRowGives) {
    switchTo(kLanguages[1]);
    EXPECT_EQ(DescriptionLT::GetIcon(0), "na.png");
    EXPECT_EQ(DescriptionLT::GetIconID(0), 0);
    EXPECT_EQ(DescriptionLT::GetIcon(20000), "20000.png");
    DescriptionLT::IconParams layout;
    layout.exttype = "json";
    EXPECT_EQ(DescriptionLT::GetIcon(30300, layout), "30300.json");
    DescriptionLT::IconParams portrait;
    portrait.isBig = true;
    portrait.prefix = "avatar_";
    EXPECT_EQ(DescriptionLT::GetIcon(10000, portrait), "avatar_10000_hd.png");
    // Where the tables give none, the unknown object's picture stands in.
    EXPECT_EQ(DescriptionLT::GetIconOrUnknown(10000, portrait), "avatar_10000_hd.png");
    EXPECT_EQ(DescriptionLT::GetIconOrUnknown(987654321), "icon_unknown.png");
    DescriptionLT::IconParams unknownKind;
    unknownKind.exttype = "gif";
    EXPECT_EQ(DescriptionLT::GetIconOrUnknown(20000, unknownKind), "icon_unknown.png");
    // Shop row 120015 sells the advanced teleport 102004 and shows its icon.
    EXPECT_EQ(DescriptionLT::GetIcon(120015), "102004.png");
    EXPECT_EQ(DescriptionLT::GetIconID(120015), 102004);
    EXPECT_EQ(DescriptionLT::GetName(120015), DescriptionLT::GetName(102004));
    // A row that sells one pack or one of the items the code names is
    // described as that object is; any other row by what it gives.
    EXPECT_EQ(DescriptionLT::GetDes(126900), DescriptionLT::GetDes(96000));
    EXPECT_NE(DescriptionLT::GetDes(126900), "Gives " + DescriptionLT::GetName(96000));
    EXPECT_EQ(DescriptionLT::GetDes(120015), DescriptionLT::GetDes(102004));
}

// Objects that show another object's icon, in every language.
TEST_F(DescriptionTables, BadgesShowTheIconsTheyShare) {
    struct Case {
        int64_t id;
        const char* icon;
        int64_t iconId;
    };
    const Case cases[] = {{162, "155.png", 155}, {163, "158.png", 158}};
    for (const Language& lang : kLanguages) {
        switchTo(lang);
        for (const Case& c : cases) {
            SCOPED_TRACE(std::string(lang.postfix) + " " + std::to_string(c.id));
            EXPECT_EQ(DescriptionLT::GetIcon(c.id), c.icon);
            EXPECT_EQ(DescriptionLT::GetIconID(c.id), c.iconId);
            EXPECT_NE(DescriptionLT::GetName(c.id), "unKnown");
            EXPECT_TRUE(usesScript(DescriptionLT::GetName(c.id), lang));
        }
    }
}

TEST_F(DescriptionTables, LevelLinesAndChatPhrasesPerLanguage) {
    for (const Language& lang : kLanguages) {
        switchTo(lang);
        const bool arabic = std::string(lang.postfix) == "_AR";
        const bool russian = std::string(lang.postfix) == "_RU";
        const auto* watchtower = MoreInfoDescLT::GetMoreInfoList(20010);
        ASSERT_NE(watchtower, nullptr) << lang.postfix;
        EXPECT_EQ(watchtower->size(), arabic ? 7u : 6u) << lang.postfix;
        const auto* scouting = MoreInfoDescLT::GetMoreInfoList(50000);
        ASSERT_NE(scouting, nullptr) << lang.postfix;
        EXPECT_EQ(scouting->size(), 10u) << lang.postfix;
        EXPECT_EQ(scouting->back().integer("Lv"), 10);
        EXPECT_TRUE(DescriptionLT::GetMoreInfo(20010).has_value());

        const plat::Record& sections = MultiLanguageLogic::getGameHelpText();
        EXPECT_EQ(sections.size(), russian ? 11u : 12u) << lang.postfix;
        for (const auto& s : sections) {
            EXPECT_TRUE(usesScript(s.value("title", ""), lang)) << s.dump();
            EXPECT_FALSE(s.value("content", plat::Record::array()).empty()) << s.dump();
        }
    }
}

// An object's name is singular, so an English count of buildings or traps
// follows the name ("Farm ×3"): "Own 3 Farm" and "Build 60 Trap T1" read
// wrong for every count but one. A cumulative achievement's name counts
// what its wall bar counts, its lower levels' goals with its own (100 and
// 500 before the third level's 1000).
TEST_F(DescriptionTables, AQuestGoalCountsItsObjectsAfterTheirNameAndAsItsBarDoes) {
    switchTo(kLanguages[1]);
    const struct {
        int64_t id;
        const char* name;
    } kCases[] = {{4500, "Own Lv.1 Farm ×3"},
                  {4502, "Own Lv.1 Armoured Base ×2"},
                  {4527, "Build Trap T1 ×60"},
                  {66190, "Collect 100 Gold"},
                  {66192, "Collect 1600 Gold"}};
    for (const auto& c : kCases) EXPECT_EQ(DescriptionLT::GetName(c.id), c.name) << c.id;
}

// A troop's tier is said as a tier, in a word of its own: the troop rows show
// the troop's level beside its name, and "1级步兵2型 2级" read as two levels.
// The shard boxes name their troops the same way.
TEST_F(DescriptionTables, ATroopsTierReadsApartFromALevel) {
    const char* const levelWords[] = {"级", "Lv", "المستوى", "ур."};
    const char* const expected[][4] = {
        {"1阶步兵", "Infantry T1", "المشاة م1", "Пехота T1"},
        {"1阶步兵2型", "Infantry T1 Mk.2", "المشاة م1 طراز 2", "Пехота T1, мод. 2"},
        {"1阶陷阱", "Trap T1", "فخ م1", "Ловушка T1"},
        {"1阶部队碎片宝箱", "Troop T1 Shard Box", "صندوق شظايا القوات م1", "Ящик осколков: войска T1"},
    };
    const int64_t ids[] = {80000, 80001, 86000, 55006};
    for (size_t i = 0; i < std::size(kLanguages); ++i) {
        switchTo(kLanguages[i]);
        for (size_t k = 0; k < std::size(ids); ++k)
            EXPECT_EQ(DescriptionLT::GetName(ids[k]), expected[k][i])
                << ids[k] << " in postfix \"" << kLanguages[i].postfix << "\"";
        size_t troops = 0;
        for (const auto& [id, where] : testing::definedObjectIds()) {
            if (where.rfind("L_Troops.", 0) != 0) continue;
            ++troops;
            const std::string name = DescriptionLT::GetName(id);
            EXPECT_EQ(name.find(levelWords[i]), std::string::npos)
                << id << " \"" << name << "\" in postfix \"" << kLanguages[i].postfix << "\"";
        }
        EXPECT_GT(troops, 50u);
    }
}

// The first word of two back to back that say the same thing ("осколки войск
// войска", "部队部队", "قوات القوات"), or an empty string. Words are compared
// within a clause, one counting as the other's repeat when it begins with
// it (a case ending, a plural) past the Arabic article; Chinese, written
// without spaces, repeats a run of two characters or more.
std::string repeatedWord(const std::string& text, const Language& lang) {
    const std::u32string cps = plat::utf8ToCodePoints(text);
    auto letter = [&](char32_t c) {
        return lang.kind == LanguageType::ENGLISH ? (c < 0x80 && std::isalpha(static_cast<int>(c)) != 0)
                                                  : (c >= lang.scriptFirst && c <= lang.scriptLast &&
                                                     (lang.kind != LanguageType::ARABIC || c >= 0x0621));
    };
    std::vector<std::u32string> clause;
    for (size_t at = 0; at <= cps.size();) {
        if (at < cps.size() && letter(cps[at])) {
            size_t end = at;
            while (end < cps.size() && letter(cps[end])) ++end;
            std::u32string word = cps.substr(at, end - at);
            for (char32_t& c : word) {
                if (c < 0x80) c = static_cast<char32_t>(std::tolower(static_cast<int>(c)));
                if (c >= 0x0410 && c <= 0x042F) c += 0x20;  // Cyrillic capitals
            }
            if (lang.kind == LanguageType::CHINESE) {
                for (size_t i = 0; i < word.size(); ++i)
                    for (size_t n = 2; i + 2 * n <= word.size(); ++n)
                        if (word.compare(i, n, word, i + n, n) == 0) return plat::codePointsToUtf8(word.substr(i, n));
            } else {
                const std::u32string article = U"\u0627\u0644";
                if (lang.kind == LanguageType::ARABIC && word.size() > 4 && word.rfind(article, 0) == 0)
                    word.erase(0, 2);
                if (!clause.empty()) {
                    const std::u32string& last = clause.back();
                    const std::u32string& shorter = last.size() < word.size() ? last : word;
                    const std::u32string& longer = last.size() < word.size() ? word : last;
                    if (shorter.size() >= 4 && longer.compare(0, shorter.size(), shorter) == 0)
                        return plat::codePointsToUtf8(last);
                }
                clause.push_back(word);
            }
            at = end;
        } else {
            // A space keeps the clause; a figure or a mark ends it.
            if (at >= cps.size() || cps[at] != U' ') clause.clear();
            ++at;
        }
    }
    return {};
}

TEST(DescriptionWords, ARepeatedWordIsFound) {
    EXPECT_EQ(repeatedWord("Даёт осколки войск войска T1 наугад: 1", kLanguages[3]), "войск");
    EXPECT_EQ(repeatedWord("随机获得1个1级部队部队碎片", kLanguages[0]), "部队");
    EXPECT_EQ(repeatedWord("يمنح 1 من شظايا قوات القوات م1 عشوائيًا", kLanguages[2]), "قوات");
    EXPECT_EQ(repeatedWord("Добыча Добыча еды", kLanguages[3]), "добыча");
    // A word and its repeat across a colon belong to two clauses.
    EXPECT_EQ(repeatedWord("Economy Research: Research Speed +10%", kLanguages[1]), "");
    EXPECT_EQ(repeatedWord("Скорость строительства: +30% на 2 ч при применении", kLanguages[3]), "");
    EXPECT_EQ(repeatedWord("将研究速度研究至1级", kLanguages[0]), "");
}

// Fails on each name or description of the language's table in which find
// finds a part ("repeats" it, says what), the first ten by their text.
void expectNoTextWith(const Language& lang, std::string (*find)(const std::string&, const Language&),
                      const char* says) {
    size_t found = 0;
    for (const auto& [id, row] : DescriptionLT::DescriptionList()) {
        for (const std::string& text : {DescriptionLT::GetName(id), DescriptionLT::GetDes(id).value_or("")}) {
            const std::string part = find(text, lang);
            if (!part.empty() && ++found <= 10)
                ADD_FAILURE() << id << " \"" << text << "\" " << says << " \"" << part << "\" in postfix \""
                              << lang.postfix << "\"";
        }
    }
    EXPECT_EQ(found, 0u) << "postfix \"" << lang.postfix << "\"";
}

// No object's name or description says a word twice over in any language.
TEST_F(DescriptionTables, NoTextSaysAWordTwiceOver) {
    for (const Language& lang : kLanguages) {
        switchTo(lang);
        expectNoTextWith(lang, repeatedWord, "repeats");
    }
}

// The piece of a text that counts one thing twice ("Еда ×50000 ×1",
// "50000 Food ×1": a pack named by its amount, counted again), or an empty
// string. The pieces of a list are counted apart; in English an amount may
// also stand before its goods.
std::string countedTwice(const std::string& text, const Language& lang) {
    static const std::regex separator(", |，|、|، |؛ |; |；|: |：");
    static const std::regex count("×\\s*[0-9]");
    static const std::regex amountFirst("(^|\\s)[0-9]+ [A-Za-z]");
    auto matches = [](const std::string& piece, const std::regex& re) {
        return std::distance(std::sregex_iterator(piece.begin(), piece.end(), re), std::sregex_iterator());
    };
    for (std::sregex_token_iterator it(text.begin(), text.end(), separator, -1), end; it != end; ++it) {
        const std::string piece = *it;
        auto counts = matches(piece, count);
        if (counts > 0 && lang.kind == LanguageType::ENGLISH) counts += matches(piece, amountFirst);
        if (counts >= 2) return piece;
    }
    return {};
}

TEST(DescriptionWords, AThingCountedTwiceIsFound) {
    const struct {
        size_t lang;
        const char* text;
        const char* piece;
    } cases[] = {
        {0, "蓝色每日任务：军官经验×5000×1，3:04", "军官经验×5000×1"},
        {1, "Blue Daily Quest: 50000 Food ×1, 3:01", "50000 Food ×1"},
        {1, "Takes 3:01 and gives Officer EXP ×1200, 50000 Food ×1", "50000 Food ×1"},
        {2, "مهمة يومية زرقاء: الطعام ×50000 ×1، 3:01", "الطعام ×50000 ×1"},
        {3, "Синее задание дня: Еда ×50000 ×1, 3:01", "Еда ×50000 ×1"},
        // One count each: a list, a speed-up's time, a troop's tier and model.
        {1, "Blue Daily Quest: 50000 Food, 3:01", ""},
        {1, "Takes 3:01 and gives Officer EXP ×1200, Silver ×1500, 5m Speed-up ×2", ""},
        {0, "耗时3:01，获得军官经验×1200、白银×1500", ""},
        {2, "اتصال 6:00: تسريع 1 دقيقة ×3", ""},
        {3, "Оранжевое задание легиона: Осколок: Техника T3, мод. 2 ×1, 1:06:40", ""},
        {3, "Онлайн 6:00: Ускорение 30 мин ×1", ""},
    };
    for (const auto& c : cases) EXPECT_EQ(countedTwice(c.text, kLanguages[c.lang]), c.piece) << c.text;
}

// No object's name or description counts one thing twice: the daily quests
// that give a pack of goods read "Еда ×50000 ×1". A quest that gives a pack
// once is named by the pack, which says its amount.
TEST_F(DescriptionTables, NoTextCountsOneThingTwice) {
    const char* const foodQuest[] = {"蓝色每日任务：粮食×50000，3:01", "Blue Daily Quest: 50000 Food, 3:01",
                                     "مهمة يومية زرقاء: الطعام ×50000، 3:01", "Синее задание дня: Еда ×50000, 3:01"};
    for (size_t i = 0; i < std::size(kLanguages); ++i) {
        const Language& lang = kLanguages[i];
        switchTo(lang);
        EXPECT_EQ(DescriptionLT::GetName(65021), foodQuest[i]) << "postfix \"" << lang.postfix << "\"";
        expectNoTextWith(lang, countedTwice, "counts");
    }
}

// The skill tree shows an officer's skills side by side: three that raise
// food production were each "Food Production Skill".
TEST_F(DescriptionTables, AnOfficersSkillsHaveNamesOfTheirOwn) {
    for (const Language& lang : kLanguages) {
        switchTo(lang);
        std::map<std::string, int64_t> seen;
        for (int64_t id = 53000; id < 54000; ++id) {
            const std::string name = DescriptionLT::GetName(id);
            if (name == "unKnown" || name.empty()) continue;
            const auto [at, fresh] = seen.emplace(name, id);
            EXPECT_TRUE(fresh) << lang.postfix << " " << id << " and " << at->second << " are both " << name;
        }
        EXPECT_GE(seen.size(), 10u) << lang.postfix;
    }
}

}  // namespace
}  // namespace varo
