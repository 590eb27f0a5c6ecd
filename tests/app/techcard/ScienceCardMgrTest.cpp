// The tech-card manager and its records: what a store-house entry does, the
// display order, the card rules over the shipped experience table, the
// readiness time-out, the free-draw countdown, and the replies over
// loopback to the demo account.
#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "app/Mgr.h"
#include "app/command/CmdPB.h"
#include "app/command/TimeInfo.h"
#include "app/command/techcard/ScienceCardCmd.h"
#include "app/config/ltable/BuildLT.h"
#include "app/config/ltable/ScienceCardLT.h"
#include "app/constant/ViewEventEnum.h"
#include "app/constant/globalcmd.h"
#include "app/constant/objectCate.h"
#include "app/constant/whole/Quality.h"
#include "app/constant/whole/ScienceCards.h"
#include "app/models/MainSceneRequests.h"
#include "app/models/activity/ActivityMgr.h"
#include "app/models/buff/BuffMgr.h"
#include "app/models/city/CityMgr.h"
#include "app/models/player/PlayerMgr.h"
#include "app/models/techcard/ScienceCardCategory.h"
#include "app/models/techcard/ScienceCardMgr.h"
#include "app/techcard/ScienceCardFixture.h"

namespace sciencecard {
namespace {

using varo::mgr;
using varo::ObjectIdPair;
using varo::ScienceCardItem;
using varo::ScienceCardMgr;
namespace ve = varo::ViewEventEnum;
namespace gc = varo::globalcmd;
namespace op = varo::WholeDefine::scienceCardOperType;
namespace C = varo::WholeDefine::Colors;

class ScienceCardMgrTest : public ScienceCardFixture {
protected:
    ScienceCardMgr& cards() { return mgr<ScienceCardMgr>(); }
    // The ids in display order, as of the last sort. Cards added since then are missing, so a test
    // calls sortCardItem() first.
    std::vector<ObjectIdPair> sortedIds() {
        std::vector<ObjectIdPair> out;
        for (const auto& c : cards().getScienceCardDataList()) out.push_back(c->id());
        return out;
    }
    // A card that stands by itself, outside the manager, so the rules can be checked without a
    // store house. Its instance is fixed at 1.
    static std::shared_ptr<ScienceCardItem> item(int64_t kind, int64_t lv, int64_t exp = 0) {
        auto card = std::make_shared<ScienceCardItem>();
        card->setScienceCardData(cardEntry(kind, 1, lv, exp));
        return card;
    }
};

TEST_F(ScienceCardMgrTest, AnEntryAddsAnnouncesUpdatesOrRemovesOneCard) {
    // The cases run on one manager and build on each other: the second updates the card the first
    // added, and the fifth removes the third's. The sign of the count decides, positive to add or
    // update, 0 for nothing, negative to remove. Each of them refreshes the view, but only a new
    // and announced card is displayed as a notice.
    struct Case {
        const char* what;
        varo::itemcentercmd::StoreEntry entry;
        bool announce;
        bool held;  // afterwards
        int64_t lv;
        bool isNew;
        std::vector<std::string> events;
    } cases[] = {
        {"new, announced",
         cardEntry(140000, 1, 2),
         true,
         true,
         2,
         true,
         {ve::event_science_card_notice_display, ve::event_science_card_display_view_refesh}},
        {"held, announced: an update, silent",
         cardEntry(140000, 1, 5),
         true,
         true,
         5,
         true,
         {ve::event_science_card_display_view_refesh}},
        {"new, not announced",
         cardEntry(140001, 7, 3),
         false,
         true,
         3,
         false,
         {ve::event_science_card_display_view_refesh}},
        {"count 0 changes nothing",
         cardEntry(140001, 7, 9, 0, 0),
         false,
         true,
         3,
         false,
         {ve::event_science_card_display_view_refesh}},
        {"removed",
         cardEntry(140001, 7, 3, 0, -1),
         false,
         false,
         0,
         false,
         {ve::event_science_card_display_view_refesh}},
        {"removal of a card not held",
         cardEntry(140002, 9, 1, 0, -1),
         false,
         false,
         0,
         false,
         {ve::event_science_card_display_view_refesh}},
    };
    for (const auto& c : cases) {
        // Emptied for each case, so the comparison covers the events of one entry.
        heard.clear();
        cards().AddData(c.entry, c.announce);
        auto card = cards().getScienceCardItem(c.entry.objectid);
        EXPECT_EQ(card != nullptr, c.held) << c.what;
        if (card) {
            EXPECT_EQ(card->lv_, c.lv) << c.what;
            // The update in the second case leaves the new mark as it was, and a card added
            // without announcement does not get one.
            EXPECT_EQ(card->isNew, c.isNew) << c.what;
        }
        EXPECT_EQ(heard, c.events) << c.what;
    }
}

TEST_F(ScienceCardMgrTest, AnEntryThatCannotBeACardIsLoggedAndSkippedAndTheRestKept) {
    // A good card is held beforehand, to show that a refused update leaves it alone.
    cards().AddData(cardEntry(140000, 1, 3), false);
    struct Case {
        const char* what;
        varo::itemcentercmd::StoreEntry entry;
        const char* logged;
    } cases[] = {
        {"a kind outside the card table", cardEntry(140008, 2, 1), "card kind 140008 is not in the card table"},
        {"a level above the colour's highest", cardEntry(141000, 3, 11), "above the highest level 10"},
        {"an update to such a level", cardEntry(140000, 1, 12), "update of card 140000/1 skipped"},
    };
    // Announcing is on, so the entries take the fuller path and are still refused. The log line is
    // how a skipped entry shows.
    for (const auto& c : cases) {
        cards().AddData(c.entry, true);
        EXPECT_TRUE(log.contains(c.logged)) << c.what;
    }
    EXPECT_EQ(cards().getScienceCardItem({140008, 2}), nullptr);
    EXPECT_EQ(cards().getScienceCardItem({141000, 3}), nullptr);
    ASSERT_NE(cards().getScienceCardItem({140000, 1}), nullptr);
    EXPECT_EQ(cards().getScienceCardItem({140000, 1})->lv_, 3) << "the held card keeps its level";
    // Level 10 is the green card's highest and is accepted, where 11 was refused above.
    cards().AddData(cardEntry(141000, 4, 10), false);
    EXPECT_NE(cards().getScienceCardItem({141000, 4}), nullptr) << "the next good entry is taken";
    log.clear();
}

TEST_F(ScienceCardMgrTest, TheSortPutsColourThenLevelThenCategoryAndKeepsRemovedCardsUntilTheNextSort) {
    // 143000 purple cat 0; 142000 blue cat 0; 142200 blue cat 2.
    cards().AddData(cardEntry(142000, 1, 10), false);  // blue L10
    cards().AddData(cardEntry(143000, 2, 2), false);   // purple L2
    cards().AddData(cardEntry(142200, 3, 4), false);   // blue L4, category 2
    cards().AddData(cardEntry(142001, 4, 4), false);   // blue L4, category 0
    cards().AddData(cardEntry(142002, 5, 5), false);   // blue L5
    EXPECT_TRUE(sortedIds().empty()) << "AddData leaves the sorted list alone";
    cards().sortCardItem();
    // Colour outranks level: purple at 2 stands before blue at 10. Among the blue ones the level
    // falls 10, 5, 4, 4, and the tie at 4 goes to the lower category, so 142001 precedes 142200
    // although it was added later.
    EXPECT_EQ(sortedIds(),
              (std::vector<ObjectIdPair>{{143000, 2}, {142000, 1}, {142002, 5}, {142001, 4}, {142200, 3}}));

    cards().AddData(cardEntry(142000, 1, 10, 0, -1), false);
    // The removed card is out of reach by id at once, but the sorted list and its number follow
    // with the next sort: 5 becomes 4.
    EXPECT_EQ(cards().getCardNumber(), 5) << "counted until the next sort";
    cards().sortCardItem();
    EXPECT_EQ(cards().getCardNumber(), 4);

    auto kinds = [](const ScienceCardMgr::CardList& list) {
        std::vector<int64_t> out;
        for (const auto& c : list) out.push_back(c->ObjectID_);
        return out;
    };
    // One colour out of the sorted list, in the same order; the removed 142000 no longer appears.
    EXPECT_EQ(kinds(cards().getScienceCardDataList(C::BLUE)), (std::vector<int64_t>{142002, 142001, 142200}));
    cards().AddData(cardEntry(140100, 6, 1), false);
    cards().AddData(cardEntry(141100, 7, 1), false);
    cards().AddData(cardEntry(141000, 8, 1), false);
    cards().sortCardItem();
    // Colour and category must both match: 140100 has the category but not the colour, and 141000
    // the colour but not the category.
    EXPECT_EQ(kinds(cards().getScienceCardTypeDataList(C::GREEN, 1)), (std::vector<int64_t>{141100}));
}

TEST_F(ScienceCardMgrTest, TheCatalogueHoldsEveryKindOnceByColourThenCategory) {
    const auto& book = cards().getSciencePokedexList();
    ASSERT_EQ(book.size(), 96u);
    EXPECT_EQ(book.front()->ObjectID_, 143000);
    EXPECT_EQ(book.back()->ObjectID_, 140207);
    for (size_t i = 1; i < book.size(); ++i) {
        // Comparing neighbours is enough to prove the whole order: the colour may only fall, and
        // within one colour the category may only rise or stay.
        const auto& a = *book[i - 1];
        const auto& b = *book[i];
        EXPECT_TRUE(a.qualityColor > b.qualityColor || (a.qualityColor == b.qualityColor && a.cardType_ <= b.cardType_))
            << a.ObjectID_ << " before " << b.ObjectID_;
        // Catalogue entries are kinds and not held cards: instance 0, level 1.
        EXPECT_EQ(b.PrivateID_, 0);
        EXPECT_EQ(b.lv_, 1);
    }
}

TEST_F(ScienceCardMgrTest, TheCardRulesFollowTheShippedExperienceTable) {
    struct Case {
        int64_t kind, lv, exp;
        bool batter, full;
        double stepExp, totalExp;
    } cases[] = {
        {142000, 6, 0, true, false, 1260, 60 + 60 + 180 + 360 + 540 + 900},  // blue L6 worth keeping
        {142000, 5, 0, false, false, 900, 60 + 60 + 180 + 360 + 540},        // blue L5 not
        {141000, 10, 0, false, true, 1800, 6060},                            // green L10: not blue
        {140000, 3, 5, false, false, 100, 75},                               // white L3 with 5
        {141000, 2, 0, false, false, 120, 60},                               // green L2 step 120
        {142000, 3, 20, false, false, 360, 320},                             // blue L3 with 20
        {143000, 10, 0, true, true, 3000, 10400},
    };
    for (const auto& c : cases) {
        const auto held = item(c.kind, c.lv, c.exp);
        const ScienceCardItem& card = *held;
        // Level alone does not do: green at 10 is not counted while blue is from 6, and blue at 5
        // is just short.
        EXPECT_EQ(card.isBatterCard(), c.batter) << c.kind << " L" << c.lv;
        EXPECT_EQ(card.isFullLv(), c.full) << c.kind << " L" << c.lv;
        EXPECT_EQ(card.getNextLevelUpgradeExp(), c.stepExp) << c.kind << " L" << c.lv;
        EXPECT_EQ(card.getTotalExp(), c.totalExp) << c.kind << " L" << c.lv;
    }
    const auto blue = item(142100, 1);
    // The hundreds of the id carry the category, so 142100 is blue of category 1.
    EXPECT_EQ(blue->qualityColor, C::BLUE);
    EXPECT_EQ(blue->cardType_, 1);
}

TEST_F(ScienceCardMgrTest, TheCardsCountAsReadyAfterTheLibraryOrThirtySecondsAfterTheFirstQuestion) {
    // Asking has an effect: the first question starts the wait, so a test that never asks would
    // not see it run out.
    EXPECT_FALSE(cards().isCardDataBack());  // second 0: the wait starts here
    clock.passWithoutFrames(30);
    // Exactly 30 seconds is not yet enough; the answer turns at 31.
    EXPECT_FALSE(cards().isCardDataBack());
    clock.passWithoutFrames(1);
    EXPECT_TRUE(cards().isCardDataBack());
    cards().Refresh();
    EXPECT_FALSE(cards().isCardDataBack()) << "a new login waits anew";
    // The library's arrival makes the cards ready at once, with no time passing.
    cards().storeLibraryComplete();
    EXPECT_TRUE(cards().isCardDataBack());
}

TEST_F(ScienceCardMgrTest, SecondsToMidnightReadTheServerClockText) {
    struct Case {
        // 12:30:15 is 45015 seconds into the day, and 86400 - 45015 = 41385. Midnight itself gives
        // the whole day ahead, not 0. A text without a full time, or with a letter in it, gives no
        // value, which callers must tell apart from a short wait.
        const char* text;
        std::optional<int64_t> seconds;
    } cases[] = {
        {"2026-12-31 23:59:50", 10},  {"2027-01-01 00:00:00", 86400},     {"2027-01-01 12:30:15", 41385},
        {"2027-01-01", std::nullopt}, {"2027-01-01 12:30", std::nullopt}, {"2027-01-01 1x:00:00", std::nullopt},
    };
    for (const auto& c : cases) EXPECT_EQ(ScienceCardMgr::secondsToMidnight(c.text), c.seconds) << c.text;
}

TEST_F(ScienceCardMgrTest, TheCategoryTableJoinsTheFourNumberings) {
    // One row has to be found by its bar, its panel and its category alike. The numbers do not
    // agree with each other: bar 0 is category 1 and bar 1 is category 0, so one may not be used
    // in place of another.
    struct Case {
        int bar;
        int64_t post;
        int panel;
        int64_t cate;
        const char* icon;
    } cases[] = {
        {0, 321000, 1, 1, "icon_sci_type_affairs.png"},
        {1, 321004, 2, 0, "icon_sci_type_millity.png"},
        {2, 321008, 3, 2, "icon_sci_type_defend.png"},
    };
    namespace cat = varo::scienceCardCategory;
    for (const auto& c : cases) {
        for (const auto& found : {cat::byBar(c.bar), cat::bySlotPanel(c.panel), cat::byCate(c.cate)}) {
            ASSERT_TRUE(found) << c.bar;
            EXPECT_EQ(found->firstPost, c.post);
            EXPECT_EQ(found->slotPanel, c.panel);
            EXPECT_EQ(found->cate, c.cate);
            EXPECT_STREQ(found->icon, c.icon);
        }
    }
    // Past the last row nothing is found, and the caller gets an empty result.
    EXPECT_FALSE(cat::byBar(3));
    EXPECT_FALSE(cat::byCate(3));
}

// ---- over loopback ----

TEST_F(ScienceCardMgrTest, TheDemoLibraryBringsFortyCardsTwoOfThemInTheCabinet) {
    ASSERT_TRUE(connectAndLoad());
    EXPECT_EQ(cards().getCardNumber(), 40);
    EXPECT_TRUE(cards().isCardDataBack());
    EXPECT_EQ(cards().getScienceCardDataList().front()->qualityColor, C::PURPLE);
    // The cabinet is asked for apart from the cards. Whether a card is equipped depends on the
    // cabinet's slots, so the count below waits until they are in.
    mgr<varo::CityMgr>().GetCabinetData();
    ASSERT_TRUE(stepUntil([&] { return !mgr<varo::CityMgr>().getScienceTaitanTechList().empty(); }));
    int equipped = 0;
    for (const auto& c : cards().getScienceCardDataList()) equipped += cards().checkIsEquip(*c) ? 1 : 0;
    EXPECT_EQ(equipped, 2);
    // The equipped cards count toward the bonus at their levels.
    const auto benefits = varo::ScienceCardLT::getSkillList(140100, 1);
    // The bonus is compared for the first skill of 140100, so there must be one before its key is
    // read.
    ASSERT_TRUE(benefits && !benefits->empty());
    const int64_t key = benefits->front().key;
    // The two equipped cards are 140100 at level 1 and 141100 at level 5; the total for the key is
    // the sum of what each gives at its own level.
    const double expected =
        varo::BuildLT::getTechBuffBenifit(140100, 1, key) + varo::BuildLT::getTechBuffBenifit(141100, 5, key);
    EXPECT_GT(expected, 0);
    EXPECT_DOUBLE_EQ(mgr<varo::CityMgr>().getTaitanAddBuff(key), expected);
    EXPECT_FALSE(cards().checkIsEquip(*cards().getSciencePokedexList().front())) << "a catalogue entry sits nowhere";
}

TEST_F(ScienceCardMgrTest, TheRequestsCarryWhatTheServerReads) {
    ASSERT_TRUE(connectAndLoad());
    // A fuse has no target card, so none is given; the body checked below must nevertheless carry
    // the pair.
    cards().RequestChangeScienceCard(op::TitanTechCardFuse, std::nullopt,
                                     {{140000, 2}, {140000, 3}, {140001, 4}, {140001, 5}, {140002, 6}});
    cards().RequestScienceCardLotteryInfo();
    // Waits for both requests: the draw request has reached the server and the fuse has been
    // answered. Looking at the bodies sooner could find one of them missing.
    ASSERT_TRUE(stepUntil([&] {
        return receivedFor(gc::CMD_TITANTECHCARD_MODULE, gc::CTS_REQUEST_TITANTECHCARD_DRAW_DATA).size() == 1 &&
               !cards().operationOut();
    }));
    auto bodies = sentBodies(gc::CMD_TITANTECHCARD_MODULE, gc::CTS_REQUEST_TITANTECHCARD_OPERATE,
                             "tutorial.TitanTechCardOperatePB");
    ASSERT_EQ(bodies.size(), 1u);
    ASSERT_TRUE(bodies[0].contains("targetCardID")) << "a fuse names the pair {0, 0}, never nothing";
    EXPECT_EQ(bodies[0]["targetCardID"]["ObjectID"], 0);
    EXPECT_EQ(bodies[0]["targetCardID"]["PrivateID"], 0);
    EXPECT_EQ(bodies[0]["materialCardIDList"].size(), 5u);
    // The second material is {140000, 3}; checking its instance shows that the list keeps its
    // order and does not merge cards of one kind.
    EXPECT_EQ(bodies[0]["materialCardIDList"][1]["PrivateID"], 3);
    EXPECT_TRUE(receivedFor(gc::CMD_TITANTECHCARD_MODULE, gc::CTS_REQUEST_TITANTECHCARD_DRAW_DATA)[0].body.empty());
    // The fuse of five: five cards go, one comes.
    ASSERT_TRUE(stepUntil([&] { return cards().getScienceCardItem({141004, 201}) != nullptr; }));
    // 40 - 5 + 1 = 36.
    EXPECT_EQ(cards().getCardNumber(), 36);
    EXPECT_EQ(cards().getScienceCardItem({140000, 2}), nullptr);
    ASSERT_TRUE(stepUntil([&] { return cards().getLotteryFreeTimes() == 1; }));
    EXPECT_TRUE(varo::CmdPB::registerpbformodule("ScienceCard")) << "registering again loads nothing twice";
}

TEST_F(ScienceCardMgrTest, AFailedOperationStillReportsItsResultBeforeTheTip) {
    ASSERT_TRUE(connectAndLoad());
    std::vector<std::string> order;
    // The listener notes how many tips are up at the moment it runs. The 0 in the result is what
    // proves that the event precedes the tip.
    plat::Subscription s = varo::mgr<ScienceCardMgr>().addEventListener([&](const ScienceCardMgr::MergeRefresh& e) {
        order.push_back("merge " + std::to_string(e.err) + " tips " + std::to_string(shown.tips.tips.size()));
    });
    push({{"cmd", "CMD_TITANTECHCARD_MODULE"},
          {"action", "STC_REQUEST_TITANTECHCARD_OPERATE_BACK"},
          {"pbtype", "tutorial.TitanTechCardOperatePB"},
          {"record", {{"err", 1601}, {"type", op::TitanTechCardFuse}}}});
    // Waiting for the tip, the later of the two, means the event has been heard by then if it
    // comes at all.
    ASSERT_TRUE(stepUntil([&] { return !shown.tips.tips.empty(); }));
    EXPECT_EQ(order, (std::vector<std::string>{"merge 1601 tips 0"}));
}

TEST_F(ScienceCardMgrTest, ATenfoldSilverDrawBringsTenAnnouncedCardsAndTakesTheSilver) {
    ASSERT_TRUE(connectAndLoad());
    // The demo account's silver is raised first, since the tenfold draw costs 450000.
    push({{"cmd", "CMD_CITY_RESOURCE_MODULE"},
          {"action", "STC_UPDATE_CITY_RESOURCE_DATA"},
          {"pbtype", "tutorial.CityDataListPB"},
          {"record",
           {{"cityDataList",
             {{{"cityID", {{"ObjectID", 30001}, {"PrivateID", 1}}},
               {"cityResource", {{"resourceList", {{{"key", 341}, {"value", 500000}}}}}}}}}}}});
    // The push must be handled before the silver is read, or the amount compared with at the end
    // would be the old one.
    ASSERT_TRUE(handleRepliesSoFar());
    auto& player = mgr<varo::PlayerMgr>();
    const int64_t silver = player.GetGoodsCount(varo::objectCateID::SILVER);
    ASSERT_GE(silver, 450000);
    int notices = 0;
    plat::Subscription s =
        varo::mgr<ScienceCardMgr>().addEventListener<ScienceCardMgr::NoticeDisplay>([&] { ++notices; });
    cards().RequestScienceCardLottery(varo::WholeDefine::scienceCardLotteryType::sliver, 10);
    EXPECT_TRUE(cards().lotteryOut());
    // One notice a card, so ten of them mark the end of the draw; the number of cards then goes
    // from 40 to 50.
    ASSERT_TRUE(stepUntil([&] { return notices == 10; }));
    EXPECT_FALSE(cards().lotteryOut());
    EXPECT_EQ(cards().getCardNumber(), 50);
    // The silver is waited for separately, as the cards being in does not mean that the cost has
    // been booked.
    ASSERT_TRUE(stepUntil([&] { return player.GetGoodsCount(varo::objectCateID::SILVER) == silver - 450000; }));
    EXPECT_TRUE(cards().getScienceCardItem({143003, 130})->isNew);
}

TEST_F(ScienceCardMgrTest, ARefusedDrawShowsTheNotEnoughTip) {
    ASSERT_TRUE(connectAndLoad());
    cards().RequestScienceCardLottery(varo::WholeDefine::scienceCardLotteryType::gold, 10);
    ASSERT_TRUE(stepUntil([&] { return !shown.tips.tips.empty(); }));
    EXPECT_EQ(shown.tips.tips[0].content, "Not enough to do this");
    // A refusal ends the request like a success does; otherwise the draw would count as still out.
    EXPECT_FALSE(cards().lotteryOut());
}

TEST_F(ScienceCardMgrTest, TheFreeDrawCountdownRunsToTheServersMidnightAndThenAsksAgain) {
    ASSERT_TRUE(connectAndLoad());
    auto& events = mgr<varo::ActivityMgr>();
    // A free draw left: no countdown.
    events.RequestServerTimeRsp({"2026-12-31 23:59:50"});
    cards().RequestScienceCardLotteryInfo();
    ASSERT_TRUE(stepUntil([&] { return cards().getLotteryFreeTimes() == 1; }));
    // The remaining time is 0 while a free draw is left, so 0 alone does not mean that midnight
    // has come.
    EXPECT_EQ(cards().getLotteryFreeRemainSeconds(), 0);
    // The free draw taken: the countdown runs to midnight, 10 s.
    cards().RequestScienceCardLottery(varo::WholeDefine::scienceCardLotteryType::gold, 1);
    ASSERT_TRUE(
        stepUntil([&] { return cards().getLotteryFreeTimes() == 0 && cards().getLotteryFreeRemainSeconds() > 0; }));
    // 10 s from 23:59:50, less what the frames of the wait took.
    EXPECT_LE(cards().getLotteryFreeRemainSeconds(), 10);
    EXPECT_GE(cards().getLotteryFreeRemainSeconds(), 8);
    // Counted before the clock moves, so only a request sent when the countdown ends can meet the
    // condition below.
    const size_t asked = receivedFor(gc::CMD_TITANTECHCARD_MODULE, gc::CTS_REQUEST_TITANTECHCARD_DRAW_DATA).size();
    // A little over the ten seconds, so the countdown is certain to have run out.
    clock.advance(10.1);
    ASSERT_TRUE(stepUntil([&] {
        return receivedFor(gc::CMD_TITANTECHCARD_MODULE, gc::CTS_REQUEST_TITANTECHCARD_DRAW_DATA).size() == asked + 1;
    })) << "at 0 the draw state is asked again, without a new login";
}

TEST_F(ScienceCardMgrTest, TheMainSceneScheduleAsksForTheDrawState) {
    ASSERT_TRUE(connectAndLoad());
    varo::functionCommon::RequestMainSceneData();
    // The main scene spreads its requests over time; the draw state is asked for within the first
    // 2.1 seconds.
    clock.advance(2.1);
    ASSERT_TRUE(stepUntil([&] { return cards().getLotteryFreeTimes() == 1; }));
    EXPECT_FALSE(log.contains("ScienceCardMgr:RequestScienceCardLotteryInfo is not built yet"));
    clock.advance(1.0);
}

TEST_F(ScienceCardMgrTest, ANewGameStartEndsTheRequestsOutSoTheirButtonsComeBack) {
    std::vector<ScienceCardMgr::Request> ended;
    // The subscription is taken before the requests, and both must end with the dropped code
    // rather than an error from the server.
    plat::Subscription s = cards().addEventListener([&](const ScienceCardMgr::RequestAnswered& e) {
        EXPECT_EQ(e.err, ScienceCardMgr::kDropped);
        ended.push_back(e.request);
    });
    // There is no connection in this test, so no answer can end the requests and Refresh() is what
    // does.
    cards().RequestScienceCardLottery(0, 1);
    cards().RequestChangeScienceCard(op::TitanTechCardIntensify, ObjectIdPair{140000, 1}, {{140000, 2}});
    cards().Refresh();
    // The operation is ended before the draw, whichever was sent first; here the draw was.
    EXPECT_EQ(ended,
              (std::vector<ScienceCardMgr::Request>{ScienceCardMgr::Request::Operate, ScienceCardMgr::Request::Draw}));
    EXPECT_FALSE(cards().operationOut());
    EXPECT_FALSE(cards().lotteryOut());
}

}  // namespace
}  // namespace sciencecard
