// Player-facing tables (avatars, the keyword filter, throne titles, red
// packs), the bad-word masking, the alliance tables and the newcomer events.
#include "app/config/lookups/LookupFixture.h"

#include <set>
#include <string>
#include "app/config/ltable/AllianceLT.h"
#include "app/config/ltable/DescriptionLT.h"
#include "app/config/ltable/NewEventLT.h"
#include "app/config/ltable/PlayerLT.h"
#include "app/constant/whole/Tasks.h"
#include "app/logic/FilterIllegalLogic.h"
#include "app/models/marchskin/MarchAppearanceMgr.h"

namespace {

using varo::ltable::AmountMap;
namespace p = varo::PlayerLT;
using lookups::LookupFixture;

TEST(Avatars, ByIndexWithTheFirstAsFallback) {
    plat::LogCapture log;
    EXPECT_EQ(p::GetIcon(5), "avatar_10004.png");
    EXPECT_EQ(p::GetIcon("5"), "avatar_10004.png");
    EXPECT_EQ(p::GetIcon(999), "avatar_10000.png");
    EXPECT_TRUE(log.contains("the index = 999 in L_Avatar is nil"));
    EXPECT_EQ(p::GetIcon("five"), "avatar_10000.png");
    EXPECT_EQ(p::GetIconVipLVLock(14), 6);
    EXPECT_EQ(p::GetIconHeroLVLock(18), 60);
    auto all = p::GetAllIcon();
    EXPECT_EQ(all.size(), 20u);
    EXPECT_EQ(varo::ltable::wholeCell(all.back(), "Index"), 888);
}

TEST(ThroneTitlesAndRedPacks, Lists) {
    EXPECT_EQ(varo::ltable::wholeCell(p::getThroneTitleList().front(), "TitleID"), 900);
    EXPECT_EQ(p::getBuffIdByTitleID(909), 45020);
    EXPECT_EQ(p::getBuffIdByTitleID(1), std::nullopt);
    EXPECT_EQ(p::getRedPackLimit(1), 10000);
    EXPECT_EQ(p::getRedPackVipLimit(1), 5);
    EXPECT_EQ(p::getRedPackLimit(2), std::nullopt);
}

// Each throne title has a name of its own, the King's the one title of
// level 1: a list of titles that all read alike tells the player nothing.
TEST_F(LookupFixture, EveryThroneTitleHasANameOfItsOwn) {
    std::set<std::string> names;
    for (const auto& row : p::getThroneTitleList()) {
        const int64_t id = varo::ltable::wholeCell(row, "TitleID").value_or(0);
        const std::string name = varo::DescriptionLT::GetName(id);
        EXPECT_TRUE(names.insert(name).second) << id << " shares its name " << name;
        EXPECT_EQ(name.find(std::to_string(id % 100 + 1)), std::string::npos) << id << " is named by its number";
    }
    EXPECT_EQ(names.size(), p::getThroneTitleList().size());
    EXPECT_EQ(varo::DescriptionLT::GetName(900), "King");
}

// The march screen names a look by its id: each of the five has a row with a
// name of its own, not the screen's numbered fallback.
TEST_F(LookupFixture, EveryMarchLookHasANameOfItsOwn) {
    namespace ap = varo::MarchAppearanceDefine::appearances;
    std::set<std::string> names;
    for (int64_t look : {ap::Appearance_1, ap::Appearance_2, ap::Appearance_3, ap::Appearance_4, ap::Appearance_5}) {
        const std::string name = varo::DescriptionLT::GetName(look);
        EXPECT_NE(name, "unKnown") << look;
        EXPECT_TRUE(names.insert(name).second) << look << " shares its name " << name;
    }
}

// The keyword filter masks byte for byte and case-sensitively: a Chinese
// keyword wherever it stands, any other keyword only as a word of its own.
TEST(KeywordFilter, WholeWordsChineseAnywhereAndMixedScripts) {
    const std::vector<std::string> keys{"noob", "NOOB", "~", "垃圾", "Ω"};
    struct Case {
        const char* text;
        const char* masked;
        bool changed;
    } cases[] = {
        {"noobs", "noobs", false},
        {"noob", "****", true},
        {"xnoob noob", "xnoob ****", true},
        {"noob xnoob", "**** xnoob", true},  // the first one masked, the longer word kept
        {"NOOB!", "****!", true},
        {"Noob", "Noob", false},  // a case that no key holds
        {"~~", "**", true},
        {"%noob", "%****", true},
        {"你是垃圾吗", "你是******吗", true},          // six bytes, six asterisks
        {"垃圾垃圾noob1", "****************1", true},  // neither a Chinese byte nor a digit is a letter
        {"Привет noob мир", "Привет **** мир", true},
        {"aΩb", "a**b", true},
        {"", "", false},
    };
    for (const auto& c : cases) {
        auto got = p::maskKeywords(c.text, keys);
        EXPECT_EQ(got.text, c.masked) << c.text;
        EXPECT_EQ(got.changed, c.changed) << c.text;
    }
}

TEST(KeywordFilter, TheShippedKeywords) {
    EXPECT_EQ(p::CheckLeachKeyWord("hello"), (p::Masked{"hello", false}));
    EXPECT_EQ(p::CheckLeachKeyWord("the admin says").text, "the ***** says");
    EXPECT_EQ(p::CheckLeachKeyWord("badminton").changed, false);
    EXPECT_EQ(p::CheckLeachKeyWord("官方通知").text, "******通知");
}

// Bad words are replaced by "**" in the player's own text, which keeps its
// case; words are matched as plain bytes, never as patterns.
TEST(BadWordMasking, CaseKeptMixedScriptsAndPhraseOrder) {
    namespace f = varo::FilterIllegalLogic;
    const std::vector<std::string> words{"idiot", "shut up", "غبي", "noob", "stupid noob", "a.b", "[x]"};
    struct Case {
        const char* text;
        const char* filtered;
    } cases[] = {
        {"Hello World", "Hello World"},
        {"You IDIOT, Shut Up!", "You **, **!"},
        {"أنت غبي جدا", "أنت ** جدا"},
        {"Idiot غبي idiot", "** ** **"},
        {"Stupid noob", "Stupid **"},  // "noob" stands earlier in the list and is masked first
        {"a.b axb", "** axb"},         // a point is a point
        {"[x] x", "** x"},
        {"i", "i"},  // one byte is never masked
        {"", ""},
    };
    for (const auto& c : cases) EXPECT_EQ(f::filterWith(c.text, words), c.filtered) << c.text;
    EXPECT_EQ(f::filterWith("STUPID NOOB", {"stupid noob", "noob"}), "**");  // the phrase first
}

TEST(BadWordMasking, TheShippedLists) {
    namespace f = varo::FilterIllegalLogic;
    EXPECT_EQ(f::filter("You are an IDIOT"), "You are an **");
    EXPECT_EQ(f::filter("Good Game"), "Good Game");
    EXPECT_EQ(f::filter("يا غبي"), "يا **");  // the single word stands earlier than the phrase
    EXPECT_GE(f::illegalWordsList().size(), 108u);
}

TEST(AllianceLookups, GiftsShopsWelfareTechnologiesAndCaps) {
    namespace a = varo::AllianceLT;
    plat::LogCapture log;
    varo::ltable::resetMissLog();
    EXPECT_EQ(a::GetEXP(9), 150000);
    EXPECT_EQ(a::GetGiftCount(9), 10);
    EXPECT_EQ(a::GetGiftCount(10), 0);
    EXPECT_TRUE(log.contains("联盟礼包等级lv=10不存在!"));
    EXPECT_EQ(a::GetMaxGiftLevel(), 9);
    EXPECT_EQ(a::GetShopCond(121004), (AmountMap{{362, 15000}}));
    EXPECT_EQ(a::GetShopCond(124000), (AmountMap{{364, 20000}}));
    EXPECT_EQ(a::GetShopCond(1), std::nullopt);
    EXPECT_TRUE(log.contains("没有改购买项shopID=1"));
    EXPECT_EQ(a::GetLoginRewad(30),
              (a::Pairs{varo::GeneralLogic::KeyValue{342, 10}, varo::GeneralLogic::KeyValue{46002, 5}}));
    EXPECT_EQ(a::GetLoginRewad(29), std::nullopt);
    EXPECT_TRUE(log.contains("没有对应的奖励loginCount=29"));
    EXPECT_EQ(a::GetFullRewardList(2), std::nullopt);
    EXPECT_EQ(a::GetLoginMemberList(), (std::vector<int64_t>{1, 30, 50}));
    struct Cap {
        std::optional<int64_t> level;
        const char* pos;
        double cap;
    } caps[] = {{1, "HeadCount", 82},
                {1, "ViceCount", 5},
                {11, "HeadCount", 80},
                {1, "NoSuchCap", 10},
                {std::nullopt, "HeadCount", 80}};
    for (const auto& c : caps) EXPECT_EQ(a::GetAllianceMembeCount(c.level, c.pos), c.cap) << c.pos;
    EXPECT_EQ(a::getAllianceCreateLevel(), 5);
    EXPECT_EQ(a::getBuffObjID(59002), (std::pair<int64_t, int64_t>{42060, 42061}));
    EXPECT_EQ(a::getBuffObjID(59000), (std::pair<int64_t, int64_t>{0, 0}));
    EXPECT_EQ(a::getNormalBuffCond(59002), (AmountMap{{358, 60000}, {362, 5000}}));
    EXPECT_EQ(a::getTechUpgradeCond(59000, 2), 80000);
    EXPECT_EQ(a::GetMiddleDonateList(59000),
              (std::vector<varo::GeneralLogic::KeyNumRate>{{357, 10000, 0.5}, {342, 50, 0.5}}));
}

TEST(NewcomerEvents, GoalsRewardsAndTypes) {
    namespace n = varo::NewEventLT;
    namespace Act = varo::WholeDefine::NewPlayerAct;
    const int64_t login = Act::EVENT_LOGIN;
    const int64_t first = varo::ltable::wholeCell(n::getDataByType(login)->at(2), "ID").value();  // value 3
    EXPECT_TRUE(n::isCanReachGoal(login, 3, first));
    EXPECT_FALSE(n::isCanReachGoal(login, 4, first));  // login goals need the exact day
    const int64_t city = Act::EVENT_CITY;
    const int64_t third = varo::ltable::wholeCell(n::getDataByType(city)->at(2), "ID").value();
    EXPECT_TRUE(n::isCanReachGoal(city, 3, third));
    EXPECT_TRUE(n::isCanReachGoal(city, 4, third));
    EXPECT_FALSE(n::isCanReachGoal(city, 2, third));
    EXPECT_EQ(n::getTypeById(6000), 1);
    EXPECT_EQ(n::getTypeById(1), Act::EVENT_LOGIN);
    EXPECT_EQ(n::getReward(1, 6000), (AmountMap{{342, 500}, {90001, 1}, {92000, 1}}));
    EXPECT_EQ(&n::getReward(1, 6000), &n::getReward(1, 6000));
    EXPECT_TRUE(n::getReward(1, 1).empty());
    EXPECT_EQ(n::getLocValue(1, 6014), 15);
    EXPECT_EQ(n::getZonePassIndex(1, 3), 3);
    EXPECT_EQ(n::getZonePassIndex(1, 99), 0);
    EXPECT_EQ(n::getRewardQualityById(1, 6002), 2);
    EXPECT_EQ(n::getRewardQualityById(1, 6000), 1);
    EXPECT_EQ(n::getRewardQualityById(1, 1), 1);
    EXPECT_EQ(n::getLastCellDataByType(99), nullptr);
    EXPECT_EQ(n::getDataByType(99), nullptr);
}

}  // namespace
