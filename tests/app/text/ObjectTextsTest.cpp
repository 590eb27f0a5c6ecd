// The object-text lookups over per-language tables written to disk for the
// test: names, icons, level lines and chat phrases, and the language switch.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include <unistd.h>

#include "TextFixture.h"
#include "app/config/ltable/DescriptionLT.h"
#include "app/config/ltable/MoreInfoDescLT.h"
#include "app/config/multiLanguage/MultiLanguageLogic.h"
#include "platform/core/Log.h"
#include "platform/core/Paths.h"

namespace varo {
namespace {

namespace fs = std::filesystem;
using plat::Record;

// Suffix of each table language, with a word that marks the language's texts.
struct Lang {
    // Goes between the table's name and ".json"; the Chinese tables have none.
    const char* suffix;
    // Starts the texts of a language, so a result such as "ar 162" proves which file it was read
    // from.
    const char* mark;
};
const Lang kLangs[] = {{"", "zh"}, {"_EN", "en"}, {"_AR", "ar"}, {"_RU", "ru"}};

// Creates missing directories first, since opening a stream does not. The stream is a temporary,
// so the file is flushed and closed before the function returns.
void writeJson(const fs::path& path, const Record& data) {
    fs::create_directories(path.parent_path());
    std::ofstream(path) << data.dump(1);
}

// Each row stands for one case of the lookups: a duplicate id, an icon given as number or text, no
// icon, and icon zero. Changing a value here changes what the tests below expect.
Record descriptionRows(const Lang& lang) {
    std::string m = lang.mark;
    Record rows = Record::array();
    // The English name is the exact text NamesById expects, spelling included, and carries no
    // mark. The icon "na" can be part of a file name but is not a number, which GetIcon and
    // GetIconID treat differently.
    rows.push_back(
        {{"Index", 0}, {"Name", m == "en" ? "Unkown error" : m + " unknown error"}, {"Icon", "na"}, {"Hint", 0}});
    // Shares its Index with the next row and must stay before it: the later row wins, so "old 100"
    // should never come out of a lookup.
    rows.push_back({{"Index", 100}, {"Name", m + " old 100"}, {"Icon", 1}, {"Hint", 0}});
    rows.push_back({{"Index", 100},
                    {"Name", m + " gold"},
                    {"Des", m + " gold desc"},
                    {"Tip", m + " tip"},
                    {"MoreInfo", m + " more"},
                    {"Icon", 100},
                    {"Hint", 0}});
    // Icon and Index differ here and in the next row, so a lookup that returned the id in place of
    // the icon would be noticed. The next row gives its icon as text, "158", which must work like
    // a number.
    rows.push_back({{"Index", 162}, {"Name", m + " 162"}, {"Icon", 155}, {"Hint", 0}});
    rows.push_back({{"Index", 163}, {"Name", m + " 163"}, {"Icon", "158"}, {"Hint", 0}});
    rows.push_back({{"Index", 200}, {"Name", m + " no icon"}, {"Hint", 0}});
    // Icon zero counts as no icon, the same as the row above that lacks the field.
    rows.push_back({{"Index", 300}, {"Name", m + " icon zero"}, {"Icon", 0}, {"Hint", 0}});
    return rows;
}

Record moreInfoRows(const Lang& lang) {
    Record rows = Record::array();
    std::vector<int> watchtower{1, 5, 9, 13, 17, 19};
    // The extra level makes the Arabic list 7 rows long against 6 elsewhere, so the count alone
    // tells whether the language's own file was read.
    if (std::string(lang.mark) == "ar") watchtower.push_back(21);
    for (int lv : watchtower)
        rows.push_back({{"Index", 20010}, {"Lv", lv}, {"Desc", std::string(lang.mark) + " line"}});
    for (int lv = 1; lv <= 10; ++lv) rows.push_back({{"Index", 50000}, {"Lv", lv}, {"Desc", "scout"}});
    return rows;
}

Record helpSections(const Lang& lang) {
    const char* titles[] = {"greetings", "officers", "legion", "world map", "troops",   "research",
                            "enhance",   "chests",   "quests", "equipment", "campaign", "purchases"};
    Record sections = Record::array();
    bool russian = std::string(lang.mark) == "ru";
    for (const char* t : titles) {
        // Leaves the Russian table with 11 sections against 12, which shows that it is read by
        // itself and not filled up from another language.
        if (russian && std::string(t) == "greetings") continue;
        sections.push_back({{"title", std::string(lang.mark) + " " + t}, {"content", {"phrase"}}});
    }
    return sections;
}

// The loader keeps a table for the whole run, so the tables are written once
// and the resource root points at them for the whole binary.
class ObjectTextTables : public ::testing::Environment {
public:
    // GoogleTest runs this once, before the first test. The process id in the directory's name
    // keeps test binaries running at the same time apart, and clearing it first drops files left
    // by an earlier process with the same id.
    void SetUp() override {
        root_ = fs::temp_directory_path() / ("varo-text-object-tables-" + std::to_string(::getpid()));
        fs::remove_all(root_);
        for (const auto& lang : kLangs) {
            writeJson(root_ / "config" / ("L_Description" + std::string(lang.suffix) + ".json"), descriptionRows(lang));
            writeJson(root_ / "config" / ("L_MoreInfoDesc" + std::string(lang.suffix) + ".json"), moreInfoRows(lang));
            writeJson(root_ / "config" / "multiLanguage" / ("L_GameHelpText" + std::string(lang.suffix) + ".json"),
                      helpSections(lang));
        }
        // Set once the files are in place, so nothing can be loaded from a half-written root.
        plat::setResourceRoot(root_.string());
    }
    // Runs after the last test, when no lookup needs the files any more.
    void TearDown() override { fs::remove_all(root_); }

private:
    fs::path root_;
};
// Initialising this constant registers the environment before the tests run. GoogleTest takes
// ownership of the object and deletes it, so it must not be deleted here.
const auto* const kTables = ::testing::AddGlobalTestEnvironment(new ObjectTextTables);

class ObjectTexts : public testing::TextFixture {
protected:
    void SetUp() override {
        TextFixture::SetUp();
        // Each test starts in English, whatever language the one before it ended in.
        switchTo(LanguageType::ENGLISH);
    }
    // What the language switch does for these lookups.
    static void switchTo(int kind) {
        // The language has to change before the two init calls, which rebuild their indexes for
        // the language then in force. The chat phrases need no such call, as they are chosen at
        // each lookup.
        playLanguage(kind);
        DescriptionLT::init();
        MoreInfoDescLT::init();
    }
};

TEST_F(ObjectTexts, NamesById) {
    EXPECT_EQ(DescriptionLT::GetName(0), "Unkown error");
    EXPECT_EQ(DescriptionLT::GetName(100), "en gold");  // the later row of 100 wins
    // An id may come as a number, as digits in a text or as a double without a fraction, and all
    // three find the same row. A fraction such as 100.5 is not rounded to 100.
    EXPECT_EQ(DescriptionLT::GetName("100"), "en gold");
    EXPECT_EQ(DescriptionLT::GetName(100.0), "en gold");
    // A name always has some text to show: a missing row and a key that is no id both give
    // "unKnown", where GetDes gives nullopt.
    EXPECT_EQ(DescriptionLT::GetName(999999), "unKnown");
    EXPECT_EQ(DescriptionLT::GetName("gold"), "unKnown");
    EXPECT_EQ(DescriptionLT::GetName(100.5), "unKnown");
}

// A number from outside beyond int64_t (a server text "1e99" in a chat line)
// is no id, as a text that is no number: its conversion would be undefined.
TEST_F(ObjectTexts, AnIdBeyondTheWholeNumbersIsNoId) {
    // 9223372036854775808 is 2^63, one more than int64_t holds. "1e999" is beyond a double as
    // well, and "nan" and "inf" are read by common number parsers, so each has to be turned down
    // by the range check and not just by parsing.
    for (const char* text : {"1e99", "-1e99", "9223372036854775808", "9.3e18", "-9.3e18", "1e999", "nan", "inf"}) {
        EXPECT_EQ(ObjectKey(text).id(), std::nullopt) << text;
        EXPECT_EQ(DescriptionLT::GetName(text), "unKnown") << text;
    }
    EXPECT_EQ(ObjectKey(1e99).id(), std::nullopt);
    // The range is not symmetric: -2^63 is the lowest int64_t and remains a valid id, while +2^63
    // above is not.
    EXPECT_EQ(ObjectKey("-9223372036854775808").id(), INT64_MIN);
    EXPECT_EQ(ObjectKey("4611686018427387904").id(), int64_t(1) << 62);
}

TEST_F(ObjectTexts, DescriptionsTipsAndHints) {
    EXPECT_EQ(DescriptionLT::GetDes(100), "en gold desc");
    EXPECT_EQ(DescriptionLT::GetTip(100), "en tip");
    EXPECT_EQ(DescriptionLT::GetMoreInfo(100), "en more");
    // Zero is a hint the row really holds, unlike the nullopt of a missing row.
    EXPECT_EQ(DescriptionLT::GetHint(100), 0);
    // Row 162 exists but has no Des; a missing field and a missing row give the same nullopt.
    EXPECT_EQ(DescriptionLT::GetDes(162), std::nullopt);
    EXPECT_EQ(DescriptionLT::GetDes(999999), std::nullopt);
    EXPECT_EQ(DescriptionLT::GetHint(999999), std::nullopt);
}

TEST_F(ObjectTexts, IconFileNames) {
    using P = DescriptionLT::IconParams;
    struct Case {
        ObjectKey id;
        P params;
        std::optional<std::string> file;
    };
    // The name is built as prefix, icon, "_hd" if asked for, then extension: {true, "avatar_", ""}
    // on icon 100 gives "avatar_100_hd.png". An empty extension means png, "noext" leaves it off,
    // and "jpg" is not accepted and gives no file. Without a usable icon there is no name either;
    // the id does not stand in for it.
    const Case cases[] = {
        {100, {}, "100.png"},
        {100, {true, "", ""}, "100_hd.png"},
        {100, {true, "avatar_", ""}, "avatar_100_hd.png"},
        {100, {false, "", "json"}, "100.json"},
        {100, {false, "", "noext"}, "100"},
        {100, {false, "", "jpg"}, std::nullopt},
        {162, {}, "155.png"},
        {163, {}, "158.png"},
        {0, {}, "na.png"},
        {200, {}, std::nullopt},
        {300, {}, std::nullopt},
        {999999, {}, std::nullopt},
        {"x", {}, std::nullopt},
    };
    for (const auto& c : cases) EXPECT_EQ(DescriptionLT::GetIcon(c.id, c.params), c.file);
}

TEST_F(ObjectTexts, IconNumbers) {
    // Must exist before the lookups, as the log lines checked at the end are written by them.
    plat::LogCapture log;
    EXPECT_EQ(DescriptionLT::GetIconID(0), 0);  // "na" is no number
    EXPECT_EQ(DescriptionLT::GetIconID(162), 155);
    EXPECT_EQ(DescriptionLT::GetIconID(163), 158);
    // Unlike GetIcon, this falls back to the id itself when the icon is missing or zero, or when
    // there is no such row. Only a key that is no id gives nullopt.
    EXPECT_EQ(DescriptionLT::GetIconID(200), 200);
    EXPECT_EQ(DescriptionLT::GetIconID(300), 300);
    EXPECT_EQ(DescriptionLT::GetIconID(999999), 999999);
    EXPECT_EQ(DescriptionLT::GetIconID("162"), 155);
    EXPECT_EQ(DescriptionLT::GetIconID("x"), std::nullopt);
    // An icon number found in the table is logged with its id; an id handed back for want of a row
    // is not.
    EXPECT_TRUE(log.contains("DescriptionLT.GetIconID 162 155"));
    EXPECT_FALSE(log.contains("DescriptionLT.GetIconID 999999"));
}

TEST_F(ObjectTexts, LanguageSwitchReplacesTheSharedIndex) {
    // The reference is taken once and read after each switch, so init has to refill the same list
    // in place. Putting a new list in its stead would leave such holders with old texts or a
    // dangling reference.
    const auto& list = DescriptionLT::DescriptionList();  // held by a user before the switch
    plat::LogCapture log;
    switchTo(LanguageType::CHINESE);
    EXPECT_TRUE(log.contains("gMultiLanguagePostfix"));
    EXPECT_EQ(DescriptionLT::GetName(100), "zh gold");
    EXPECT_EQ(list.at(100).text("Name"), "zh gold");
    switchTo(LanguageType::ENGLISH);
    EXPECT_EQ(DescriptionLT::GetName(100), "en gold");
    EXPECT_EQ(list.at(100).text("Name"), "en gold");
    switchTo(LanguageType::RUSSIAN);
    EXPECT_EQ(DescriptionLT::GetName(0), "ru unknown error");
    switchTo(LanguageType::ARABIC);
    EXPECT_TRUE(log.contains("gMultiLanguagePostfix_AR"));
    EXPECT_EQ(DescriptionLT::GetName(162), "ar 162");
}

TEST_F(ObjectTexts, LevelLinesPerLanguage) {
    struct Case {
        int kind;
        size_t watchtowerRows;
    };
    for (const Case& c : {Case{LanguageType::CHINESE, 6}, Case{LanguageType::ENGLISH, 6},
                          Case{LanguageType::RUSSIAN, 6}, Case{LanguageType::ARABIC, 7}}) {
        switchTo(c.kind);
        const auto* rows = MoreInfoDescLT::GetMoreInfoList(20010);
        // An ASSERT, because the lines below dereference the pointer.
        ASSERT_NE(rows, nullptr);
        EXPECT_EQ(rows->size(), c.watchtowerRows) << c.kind;
        EXPECT_EQ(rows->front().integer("Lv"), 1);
        // Rows keep the order of the file, lowest level first, so the last one is 21 in Arabic and
        // 19 in the others.
        EXPECT_EQ(rows->back().integer("Lv"), c.watchtowerRows == 7 ? 21 : 19);
        ASSERT_NE(MoreInfoDescLT::GetMoreInfoList(50000), nullptr);
        EXPECT_EQ(MoreInfoDescLT::GetMoreInfoList(50000)->size(), 10u);
        // An id without level lines gives a null pointer, not an empty list, so callers have to
        // check before use.
        EXPECT_EQ(MoreInfoDescLT::GetMoreInfoList(1), nullptr);
    }
}

TEST_F(ObjectTexts, ChatPhrasesChosenAtEachCall) {
    // Uses playLanguage and not switchTo, so no init call can be what brings the new phrases.
    playLanguage(LanguageType::RUSSIAN);  // no reload needed
    const Record& ru = MultiLanguageLogic::getGameHelpText();
    ASSERT_EQ(ru.size(), 11u);
    // The missing section is the greetings one, so a count of 11 reached by dropping another
    // section would still fail.
    for (const auto& s : ru) EXPECT_NE(s["title"], "ru greetings");
    playLanguage(LanguageType::ARABIC);
    EXPECT_EQ(MultiLanguageLogic::getGameHelpText().size(), 12u);
    EXPECT_EQ(MultiLanguageLogic::getGameHelpText()[0]["title"], "ar greetings");
    playLanguage(LanguageType::CHINESE);
    EXPECT_EQ(MultiLanguageLogic::getGameHelpText()[0]["title"], "zh greetings");
}

}  // namespace
}  // namespace varo
