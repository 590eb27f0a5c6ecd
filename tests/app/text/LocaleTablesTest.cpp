// The string tables the build makes from the texts files: every key the
// interface uses has a text in each of the four locales, and the placeholders
// agree between the locales.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include <algorithm>
#include <cctype>
#include <filesystem>
#include <fstream>
#include <functional>
#include <map>
#include <regex>
#include <set>
#include <sstream>
#include <string_view>
#include <utility>
#include <vector>

#include <unistd.h>

#include "TextFixture.h"
#include "TreePaths.h"
#include "app/constant/ErrDefine.h"
#include "app/constant/whole/Player.h"
#include "app/constant/whole/Quality.h"
#include "app/constant/whole/Queues.h"
#include "app/util/I18n.h"
#include "app/util/Localize.h"
#include "app/util/TextCatalogue.h"
#include "platform/core/Log.h"

namespace varo {
namespace {

std::vector<std::string> requiredKeys() {
    std::ifstream in(std::string(VARO_SOURCE_DIR) + "/tools/i18n/required_keys.txt");
    std::vector<std::string> keys;
    for (std::string line; std::getline(in, line);)
        if (!line.empty()) keys.push_back(line);
    return keys;
}

std::set<std::string> placeholders(const std::string& text) {
    static const std::regex pattern(R"(%\{\s*(\w+)\s*\})");
    std::set<std::string> names;
    for (std::sregex_iterator it(text.begin(), text.end(), pattern), end; it != end; ++it) names.insert((*it)[1]);
    return names;
}

class LocaleTables : public testing::TextFixture {
protected:
    void SetUp() override {
        TextFixture::SetUp();
        ASSERT_EQ(localize::registerStringTables(std::string(VARO_BINARY_DIR) + "/res/i18n"), 4);
    }
};

TEST_F(LocaleTables, EveryInterfaceKeyHasATextInEveryLocale) {
    auto keys = requiredKeys();
    ASSERT_EQ(keys.size(), 1948u);
    for (const auto& locale : localize::locales()) {
        const StringTable* table = TextCatalogue::shared().table(locale);
        ASSERT_NE(table, nullptr) << locale;
        std::vector<std::string> missing;
        for (const auto& key : keys)
            if (!table->count(key) || table->at(key).empty()) missing.push_back(key);
        EXPECT_TRUE(missing.empty()) << locale << " lacks " << missing.size() << " keys, first " << missing.front();
    }
}

TEST_F(LocaleTables, PlaceholdersAgreeBetweenLocales) {
    const StringTable& english = *TextCatalogue::shared().table("en_us");
    for (const auto& locale : localize::locales()) {
        const StringTable& other = *TextCatalogue::shared().table(locale);
        EXPECT_EQ(other.size(), english.size()) << locale;
        for (const auto& [key, text] : english) {
            auto it = other.find(key);
            if (it == other.end()) {
                ADD_FAILURE() << locale << " lacks " << key;
                continue;
            }
            EXPECT_EQ(placeholders(it->second), placeholders(text)) << locale << " " << key;
        }
    }
}

// One value the code hands to a text: the key, the placeholder's name and the
// expression of its value, as written at the call.
struct PassedValue {
    std::string file, key, name, value;
};

// The end of the bracket that opens at `open` (a '{'), skipping string literals.
size_t closingBrace(std::string_view s, size_t open) {
    int depth = 0;
    for (size_t i = open; i < s.size(); ++i) {
        if (s[i] == '"') {
            for (++i; i < s.size() && s[i] != '"'; ++i)
                if (s[i] == '\\') ++i;
        } else if (s[i] == '{') {
            ++depth;
        } else if (s[i] == '}' && --depth == 0) {
            return i;
        }
    }
    return std::string_view::npos;
}

std::string trimmed(std::string_view s) {
    const auto b = s.find_first_not_of(" \t\n");
    if (b == std::string_view::npos) return {};
    return std::string(s.substr(b, s.find_last_not_of(" \t\n") - b + 1));
}

// The calls i18nText("key", {{"name", value}, ...}) of the client's sources.
std::vector<PassedValue> passedValues() {
    std::vector<PassedValue> out;
    for (const auto& entry :
         std::filesystem::recursive_directory_iterator(std::filesystem::path(VARO_SOURCE_DIR) / "src" / "app")) {
        if (entry.path().extension() != ".cpp") continue;
        std::ifstream in(entry.path());
        std::stringstream buffer;
        buffer << in.rdbuf();
        const std::string source = buffer.str();
        const std::string_view s = source;
        static constexpr std::string_view call = "i18nText(\"";
        for (size_t at = s.find(call); at != std::string_view::npos; at = s.find(call, at + 1)) {
            const size_t keyStart = at + call.size(), keyEnd = s.find('"', keyStart);
            if (keyEnd == std::string_view::npos) break;
            const size_t open = s.find_first_not_of(" \t\n", keyEnd + 1);
            if (open == std::string_view::npos || s[open] != ',') continue;
            const size_t list = s.find_first_not_of(" \t\n", open + 1);
            if (list == std::string_view::npos || s[list] != '{') continue;
            const size_t listEnd = closingBrace(s, list);
            if (listEnd == std::string_view::npos) continue;
            for (size_t pair = s.find('{', list + 1); pair != std::string_view::npos && pair < listEnd;) {
                const size_t pairEnd = closingBrace(s, pair);
                if (pairEnd == std::string_view::npos) break;
                const std::string_view body = s.substr(pair + 1, pairEnd - pair - 1);
                const size_t q1 = body.find('"'), q2 = body.find('"', q1 + 1), comma = body.find(',', q2);
                if (q1 != std::string_view::npos && q2 != std::string_view::npos && comma != std::string_view::npos)
                    out.push_back({entry.path().filename().string(), std::string(s.substr(keyStart, keyEnd - keyStart)),
                                   std::string(body.substr(q1 + 1, q2 - q1 - 1)), trimmed(body.substr(comma + 1))});
                pair = s.find('{', pairEnd + 1);
            }
        }
    }
    return out;
}

// A value the code hands to a text is shown by it: "Days left" with the days
// passed and dropped, "combined a gem" without who and which gem. A value
// passed empty, or the same value under a second name for another form of the
// text, is not one.
TEST_F(LocaleTables, TheTextsShowTheValuesTheCodePasses) {
    const std::set<std::pair<std::string, std::string>> notShown = {
        // A field of the server's turret line that the line does not explain.
        {"turret_chat_attack_player", "content3"},
    };
    const auto values = passedValues();
    ASSERT_GT(values.size(), 400u);
    std::map<std::string, std::vector<const PassedValue*>> byCall;
    for (const auto& v : values) byCall[v.file + "/" + v.key].push_back(&v);
    for (const auto& locale : localize::locales()) {
        const StringTable& table = *TextCatalogue::shared().table(locale);
        for (const auto& v : values) {
            auto text = table.find(v.key);
            if (text == table.end() || v.value == "\"\"" || notShown.count({v.key, v.name})) continue;
            const auto shown = placeholders(text->second);
            if (shown.count(v.name)) continue;
            bool alias = false;
            for (const auto* other : byCall[v.file + "/" + v.key])
                alias = alias || (other->value == v.value && shown.count(other->name));
            EXPECT_TRUE(alias) << locale << " " << v.key << " drops %{" << v.name << "} (" << v.file
                               << "): " << text->second;
        }
    }
}

// Keys built at run time from a beginning and a value: one row per value that
// can occur.
std::vector<std::string> composedKeys() {
    namespace E = ErrDefine;
    std::vector<std::string> keys;
    for (int code : {E::Err_STOREHOUSE_FULLED,
                     E::Err_NOT_USE,
                     E::Err_Cant_Replace,
                     E::Err_Vip,
                     E::Err_Diamond,
                     E::Err_Gold,
                     E::Err_money,
                     E::Err_Buff_Use,
                     E::Err_Activity,
                     E::Err_Aready_Done,
                     E::Err_Not_Found_Hero,
                     E::Err_HasNot_Blcakmail,
                     E::Err_HeroIsNotIdle,
                     E::Err_Train_Max,
                     E::Err_Upgrade_Failed,
                     E::Err_Equip_Noexist,
                     E::Evolution_Success,
                     E::Err_Evolution_High,
                     E::Err_Shop_Cond,
                     E::Err_Shop_Close,
                     E::Err_Resource,
                     E::Err_Not_Enough_Item,
                     E::Err_ChangeName_Item,
                     E::Err_Building_OnlyOne,
                     E::Err_Building_Queue_Is_Full,
                     E::Err_Cannot_Create,
                     E::Err_SitNum,
                     E::Err_Site_Exsit,
                     E::Err_Site_Not_Exsit,
                     E::Err_Red_Pack_Can_Not_Rob,
                     E::Err_Red_Pack_Had_None,
                     E::Err_War_Honor_Not_Have_Winner,
                     E::Err_Zerg_Activity_End,
                     E::Err_Alliance_Zerg_Activity_End,
                     E::Err_Alliance_Zerg_Activity_Process,
                     89019})
        keys.push_back("tip_errdefine_" + std::to_string(code));
    for (const char* right : {"invite",
                              "cancelinvite",
                              "rejectapply",
                              "approveapply",
                              "appointpresident",
                              "appointmanager",
                              "appointelite",
                              "appointmember",
                              "remove",
                              "modifylabel",
                              "modifydescription",
                              "addtoblacklist",
                              "removefromblacklist",
                              "openautorecruit",
                              "closeautorecruit",
                              "setbadge",
                              "dismiss",
                              "getalliancegift",
                              "usealliancefundshop",
                              "removereview",
                              "startzerginvade",
                              "bulidTurret"})
        keys.push_back(std::string("alliance_right_") + right);
    for (int64_t q = WholeDefine::QueueType::BuildingProQue; q <= WholeDefine::QueueType::BatteryCureQue; ++q)
        keys.push_back("alliance_help_type_" + std::to_string(q));
    for (int hours : {1, 6, 12}) keys.push_back("unline_push_after_hour_" + std::to_string(hours));
    for (int i = 1; i <= 4; ++i) {
        for (const char* page : {"worldintroduced_name1_", "worldintroduced_desc_", "worldintroduced_desc1_"})
            keys.push_back(page + std::to_string(i));
        keys.push_back("TreasureBox_lab_box_" + std::to_string(i));
        keys.push_back("secretary_btn_" + std::to_string(i));
        for (int q = 1; q <= 6; ++q) keys.push_back("secretary_btn_" + std::to_string(i) + "_" + std::to_string(q));
    }
    for (int n = 1; n <= 3; ++n) keys.push_back("black_mail_success" + std::to_string(n));
    for (int64_t colour = WholeDefine::Colors::WHITE; colour <= WholeDefine::Colors::RED; ++colour)
        keys.push_back("task_color_" + std::to_string(colour));
    return keys;
}

// A count shown beside a word that must agree with it ("3 gifts", "1 gifts",
// "3 يوم" where Arabic says "أيام", "3 шт.") reads wrong for some count
// whatever the word: these texts end with the count, after a word that
// names what is counted.
TEST_F(LocaleTables, ACountThatEndsItsTextNeedsNoAgreeingWord) {
    const struct {
        const char* key;
        std::vector<const char*> locales;
    } kCases[] = {
        {"alliance_gift_level_count", {"en_us", "arab", "russia"}},
        {"alliance_activity_time", {"arab", "russia"}},
    };
    // A letter of any script: a Latin one or a byte of a longer UTF-8 sequence.
    const auto wordAfterCount = [](const std::string& text) {
        const size_t at = text.find("%{count}");
        if (at == std::string::npos) return true;
        const std::string tail = text.substr(at + 8);
        return std::any_of(tail.begin(), tail.end(), [](char ch) {
            const auto b = static_cast<unsigned char>(ch);
            return b >= 0x80 || std::isalpha(b);
        });
    };
    for (const auto& c : kCases)
        for (const char* locale : c.locales) {
            const std::string& text = TextCatalogue::shared().table(locale)->at(c.key);
            EXPECT_FALSE(wordAfterCount(text)) << c.key << " in " << locale << ": " << text;
        }
}

TEST_F(LocaleTables, ComposedKeysHaveTheirRows) {
    for (const auto& locale : localize::locales()) {
        const StringTable& table = *TextCatalogue::shared().table(locale);
        for (const auto& key : composedKeys()) EXPECT_TRUE(table.count(key)) << locale << " lacks " << key;
    }
}

TEST_F(LocaleTables, ShippedEnglishExamples) {
    EXPECT_EQ(i18n("activity_reward_index", {{"index", 3}}), "Reward 3");
    EXPECT_EQ(i18n("activity_title_alliance", {{"activityName", "Siege"}}), "Siege(Legion)");
    EXPECT_EQ(i18n("loading_texture"), "Loading...");
    EXPECT_EQ(i18n("activity_state_active"), "In Progress");
}

TEST_F(LocaleTables, LanguageSwitchChangesTheTexts) {
    playLanguage(LanguageType::CHINESE);
    EXPECT_EQ(i18n("activity_reward_index", {{"index", 3}}), "奖励3");
    playLanguage(LanguageType::RUSSIAN);
    EXPECT_EQ(i18n("activity_reward_index", {{"index", 3}}), "Награда 3");
    playLanguage(LanguageType::ARABIC);
    EXPECT_EQ(i18n("activity_reward_index", {{"index", 3}}), "المكافأة 3");
    playLanguage(LanguageType::ENGLISH);
    EXPECT_EQ(i18n("activity_reward_index", {{"index", 3}}), "Reward 3");
}

// The Latin words of a text shown in Chinese, Arabic or Russian that are not
// meant as it is: a word left in English. What stays Latin in every language
// is a name of its own or a mark the game writes alike everywhere: the VIP
// ranks ("VIP", "M-VIP"), the player id ("ID"), "PvP", the services one binds
// an account to, the publisher's name, and the Roman numerals of a tier.
std::vector<std::string> englishWords(const std::string& text) {
    static const std::set<std::string> kept = {"VIP", "ID", "PvP", "Facebook", "Kakao", "Vandrel", "Games"};
    static const std::regex placeholder(R"(%\{\s*\w+\s*\})"), word("[A-Za-z]{2,}"), roman("[IVX]+");
    const std::string bare = std::regex_replace(text, placeholder, " ");
    std::vector<std::string> words;
    for (std::sregex_iterator it(bare.begin(), bare.end(), word), end; it != end; ++it) {
        const std::string w = it->str();
        if (!kept.count(w) && !std::regex_match(w, roman)) words.push_back(w);
    }
    return words;
}

// Every string of a JSON value but the icons' file names, with where it stands.
void eachText(const nlohmann::json& value, const std::string& at,
              const std::function<void(const std::string&, const std::string&)>& visit) {
    if (value.is_string()) {
        visit(at, value.get<std::string>());
    } else if (value.is_array()) {
        for (size_t i = 0; i < value.size(); ++i) eachText(value[i], at + "[" + std::to_string(i) + "]", visit);
    } else if (value.is_object()) {
        const std::string row = value.contains("Index") ? std::to_string(value["Index"].get<int64_t>()) : at;
        for (const auto& [field, cell] : value.items())
            if (field != "Icon") eachText(cell, row + "." + field, visit);
    }
}

TEST(LocaleWords, TheCheckKeepsNamesAndFindsEnglish) {
    EXPECT_TRUE(englishWords("VIP%{vip}解锁").empty());
    EXPECT_TRUE(englishWords("宝石拆卸器III").empty());
    EXPECT_TRUE(englishWords("%{name}: %{count}").empty());
    EXPECT_EQ(englishWords("Vanguard Titan"), (std::vector<std::string>{"Vanguard", "Titan"}));
    EXPECT_EQ(englishWords("先锋Titan"), std::vector<std::string>{"Titan"});
    EXPECT_EQ(englishWords("Мало очков PvP и HP"), std::vector<std::string>{"HP"});
}

// No text a screen shows in Chinese, Arabic or Russian is left in English, in
// part or whole: neither an interface key's text nor an object's name,
// description, level line or chat phrase.
TEST_F(LocaleTables, NoShownTextIsLeftInEnglish) {
    std::vector<std::string> left;
    auto check = [&](const std::string& where, const std::string& text) {
        const auto words = englishWords(text);
        if (!words.empty()) left.push_back(where + " \"" + text + "\" (" + words.front() + ")");
    };
    for (const char* locale : {"zh_cn", "arab", "russia"}) {
        const StringTable* table = TextCatalogue::shared().table(locale);
        ASSERT_NE(table, nullptr) << locale;
        for (const auto& [key, text] : *table) check(std::string(locale) + " " + key, text);
    }
    size_t rows = 0;
    const std::filesystem::path config = std::filesystem::path(VARO_BINARY_DIR) / "res" / "config";
    for (const char* table : {"L_Description", "L_MoreInfoDesc", "multiLanguage/L_GameHelpText"})
        for (const char* suffix : {"", "_AR", "_RU"}) {
            const std::string name = std::string(table) + suffix + ".json";
            std::ifstream in(config / name);
            const auto rowsOf = nlohmann::json::parse(in, nullptr, false);
            ASSERT_TRUE(rowsOf.is_array()) << name;
            rows += rowsOf.size();
            eachText(rowsOf, name,
                     [&](const std::string& at, const std::string& text) { check(name + " " + at, text); });
        }
    EXPECT_GT(rows, 12000u) << "the object tables were read";
    std::string all;
    for (size_t i = 0; i < left.size() && i < 40; ++i) all += "  " + left[i] + "\n";
    EXPECT_TRUE(left.empty()) << left.size() << " texts left in English:\n" << all;
}

TEST(LocaleFiles, BadTableIsLoggedAndLeftOut) {
    auto dir = std::filesystem::temp_directory_path() / ("varo-text-bad-tables-" + std::to_string(::getpid()));
    std::filesystem::remove_all(dir);
    std::filesystem::create_directories(dir);
    auto write = [&](const char* name, const char* body) { std::ofstream(dir / name) << body; };
    write("zh_cn.json", "{\"a\": \"甲\", \"n\": 5}");
    write("en_us.json", "[1, 2]");
    write("arab.json", "{not json");
    TextCatalogue::shared().reset();
    plat::LogCapture log;
    EXPECT_EQ(localize::registerStringTables(dir.string()), 1);
    EXPECT_TRUE(log.contains("the text of n is not a string"));
    EXPECT_TRUE(log.contains("is not a JSON object"));
    EXPECT_TRUE(log.contains("cannot read"));
    TextCatalogue::shared().setLocale("zh_cn");
    EXPECT_EQ(i18n("a"), "甲");
    EXPECT_EQ(i18n("n"), std::nullopt);
    TextCatalogue::shared().reset();
    std::filesystem::remove_all(dir);
}

}  // namespace
}  // namespace varo
