// The alliance's message board and help requests on the screen test kit
// against the test server with the demo account (a vice-president of
// alliance 71): the board's rows page by page, the blacklist before posting,
// the actions on a message by rank and board; the help rows and help-all;
// the gift rows and level bar; the shop menu's header.
#include <gtest/gtest.h>

#include "app/Mgr.h"
#include "app/command/CmdPB.h"
#include "app/config/ltable/AllianceLT.h"
#include "app/config/ltable/DescriptionLT.h"
#include "app/constant/globalcmd.h"
#include "app/constant/objectCate.h"
#include "app/controllers/ScreenRegistry.h"
#include "app/kit/bars/LoadingBarBase.h"
#include "app/kit/bars/LoadingBarWithTip.h"
#include "app/models/alliance/AllianceBaseMgr.h"
#include "app/models/alliance/AllianceExtLogic.h"
#include "app/models/alliance/AllianceExtMgr.h"
#include "app/models/player/PlayerMgr.h"
#include "app/models/player/other/OtherMgr.h"
#include "app/support/ShownToPlayer.h"
#include "app/support/SideBySide.h"
#include "app/support/StartOfPlayFixture.h"
#include "app/util/I18n.h"
#include "app/util/functionCommon/Format.h"
#include "app/views/alliance/AlianceStaAndPropertyController.h"
#include "app/views/alliance/AllianceHelpScreens.h"
#include "app/views/alliance/AllianceReviewCell.h"
#include "app/views/alliance/AllianceReviewController.h"
#include "app/views/alliance/AllianceShopListController.h"
#include "app/widgets/UIPushButton.h"
#include "platform/engine/Label.h"
#include "platform/net/CommandMessage.h"
#include "platform/testkit/ScreenKit.h"
#include "platform/ui/ImageView.h"
#include "platform/ui/LoadingBar.h"
#include "platform/ui/Text.h"

namespace allianceboard {
namespace {

using namespace varo;
using plat::Record;
namespace gc = globalcmd;

// Holds the screen kit in a base of its own. Bases are built in the order they are listed, so the
// kit exists before the play fixture is set up and is destroyed after it.
struct WithBoardScreens {
    plat::testkit::ScreenKit kit;
};

// A test calls play() first, which connects to the scripted server and fills the alliance cache,
// and only then opens screens. Many tests rely on a screen showing its state before the answer,
// then step until the answer has changed it.
class AllianceBoardTest : public WithBoardScreens,
                          public startofplay::StartOfPlayFixture,
                          protected testutil::ShownToPlayer {
protected:
    static constexpr int64_t kSelf = 5001;

    // The own alliance cached with its members and blacklist; `blacklist`
    // replaces the demo's answer to the board's blacklist request.
    void play(const std::optional<Record>& blacklist = std::nullopt, const std::vector<Record>& firstRules = {}) {
        // The rules are worked into the scenario before connectTo takes it, so a test's own
        // answers are in place when the first request goes out.
        Record scenario = startofplay::demoAccount();
        for (const auto& rule : firstRules) scenario = startofplay::withFirstRule(scenario, rule);
        if (blacklist) {
            // Answers the blacklist request for alliance 71 with the given list and result 0. The
            // condition on the alliance ID keeps requests for other alliances out of this rule.
            Record rule = {
                {"cmd", "CMD_GAME_ALLIANCE"},
                {"action", "CTS_ALLIANCE_GET_BLACKLIST"},
                {"request", {{"pbtype", "tutorial.AllianceBasePB"}}},
                {"when", {{"record.aid", 71}}},
                {"send", Record::array({Record{{"cmd", "CMD_GAME_ALLIANCE"},
                                               {"action", "STC_ALLIANCE_GET_BLACKLIST_BACK"},
                                               {"pbtype", "tutorial.AllianceBasePB"},
                                               {"record", {{"aid", 71}, {"blacklist", *blacklist}, {"result", 0}}}}})}};
            scenario = startofplay::withFirstRule(scenario, rule);
        }
        connectTo(scenario);
        // The own player must be known before Init starts loading the alliance, as the rights on
        // the board depend on who is asking.
        mgr<PlayerMgr>().SetPayerid(kSelf);
        auto& base = mgr<AllianceBaseMgr>();
        base.Init();
        // A cached alliance may still lack its lists, so the wait asks for both. The tests on
        // rights and on shut-out authors read them at once after play() returns.
        ASSERT_TRUE(stepUntil([&] {
            auto* a = base.cachedAlliance(71);
            return a && a->memberlist && a->blacklist;
        }));
    }
    // Both pages of the demo's board in the cache: 15 posts.
    void cacheBothPages() {
        auto& ext = mgr<AllianceExtMgr>();
        // The first number is where a page begins: the pages from 0 and from 10 together give the
        // 15 posts, so the second holds five.
        ext.LoadAllianceMessageBoard(0, 71);
        ext.LoadAllianceMessageBoard(10, 71);
        ASSERT_TRUE(stepUntil([&] { return ext.AllianceMessageList(71).size() == 15; }));
    }
    // Decodes the board requests the server has received, in order of arrival. Tests take the
    // count before an action and look only at the entries after it, since loading the cache sends
    // requests of the same kind.
    std::vector<Record> boardRequests() const {
        std::vector<Record> out;
        for (auto& c : receivedFor(gc::CMD_ALLIANCE_MODULE, gc::CTS_LOAD_ALLIANCE_MESSAGE_BOARD)) {
            plat::CommandMessage m;
            m.setBody(c.body);
            Record body = Record::object();
            EXPECT_TRUE(CmdPB::decode("tutorial.AllianceMessageBoardPB", m.ReadBinary(), body));
            out.push_back(body);
        }
        return out;
    }
    // An ID of 0 stands for the own alliance. viewDidLoad is called by hand after the window is
    // shown, and the tests count on one board request from it.
    std::shared_ptr<AllianceReviewController> openBoard(int64_t aid = 0) {
        auto board = kit.show(AllianceReviewController::create(aid));
        board->viewDidLoad();
        return board;
    }
    // Counts how often a screen of this name was opened. The registry is shared, so callers
    // compare with a count taken beforehand rather than with a fixed number.
    size_t opensOf(const std::string& name) const {
        size_t n = 0;
        for (const auto& o : ScreenRegistry::global().opened())
            if (o.name == name) ++n;
        return n;
    }
};

TEST_F(AllianceBoardTest, FifteenCachedPostsShowTenThenTwoMorePerScrollToTheEnd) {
    play();
    cacheBothPages();
    // Includes the two requests that filled the cache, so the board's own request is the one after
    // them.
    const size_t before = boardRequests().size();
    auto board = openBoard();
    EXPECT_EQ(board->aid(), 71) << "the own alliance without an argument";
    EXPECT_EQ(board->shownCount(), 10u) << "the cache shows at once";
    ASSERT_EQ(board->rows().size(), 10u);
    EXPECT_EQ(board->rows().front()->message().messageID, 115) << "newest first";
    // From 10 the scrolls give 12 and 14, then 15 because one post is left, and a further scroll
    // changes nothing. No step runs inside the loop, so the board's pending answer is not handled
    // between the scrolls.
    for (size_t expected : {12u, 14u, 15u, 15u}) {
        board->showMore();
        EXPECT_EQ(board->shownCount(), expected);
    }
    // The answer to the board's own request rebuilds it from the top.
    ASSERT_TRUE(stepUntil([&] { return boardRequests().size() == before + 1 && board->shownCount() == 10; }));
    const auto sent = boardRequests();
    for (size_t i = before; i < sent.size(); ++i) {
        // The default of -1 makes a missing field fail, which matters most for begin, whose
        // expected value is 0.
        EXPECT_EQ(plat::field<int64_t>(sent[i], "begin", -1), 0);
        EXPECT_EQ(plat::field<int64_t>(sent[i], "size", -1), 10);
        EXPECT_EQ(plat::field<int64_t>(sent[i], "allianceID", -1), 71);
    }
}

TEST_F(AllianceBoardTest, AnEmptyBoardShowsNoRowAndAScrollAddsNone) {
    // Alliance 73's board holds none.
    play(std::nullopt,
         {Record{{"cmd", "CMD_ALLIANCE_MODULE"},
                 {"action", "CTS_LOAD_ALLIANCE_MESSAGE_BOARD"},
                 {"request", {{"pbtype", "tutorial.AllianceMessageBoardPB"}}},
                 {"when", {{"record.allianceID", 73}}},
                 {"send", Record::array({Record{
                              {"cmd", "CMD_ALLIANCE_MODULE"},
                              {"action", "STC_LOAD_ALLIANCE_MESSAGE_BOARD_BACK"},
                              {"pbtype", "tutorial.AllianceMessageBoardPB"},
                              {"record", {{"err", 0}, {"allianceID", 73}, {"messageList", Record::array()}}}}})}}});
    auto empty = openBoard(73);
    ASSERT_TRUE(stepUntil([&] { return boardRequests().size() == 1; }));
    // The request has arrived, but its answer may still be on its way. Without this the count of 0
    // would hold simply because nothing had come yet.
    ASSERT_TRUE(handleRepliesSoFar());
    EXPECT_EQ(empty->shownCount(), 0u);
    empty->showMore();
    EXPECT_EQ(empty->shownCount(), 0u);
}

// One blacklist case: `screened` tells whether the own player is on the list, and `what` becomes
// the end of the test's name.
struct GateCase {
    const char* what;
    bool screened;
};

class AllianceBoardGate : public AllianceBoardTest, public ::testing::WithParamInterface<GateCase> {};

TEST_P(AllianceBoardGate, TheBlacklistDecidesBetweenTheInputAndTheTip) {
    const bool screened = GetParam().screened;
    // Player 6301 is on the list in both cases, so the check has to look for the own ID; a list
    // that merely has entries must not block the post.
    Record list = Record::array({Record{{"pid", 6301}}});
    if (screened) list.push_back(Record{{"pid", kSelf}});
    play(list);
    auto board = openBoard();
    const size_t inputs = opensOf("InputAllianceDiscussController");
    const size_t tipsBefore = tips.tips.size();
    board->btnSendCheck();
    EXPECT_EQ(opensOf("InputAllianceDiscussController"), inputs) << "nothing before the answer";
    // Waits for either outcome, so a wrong choice is reported by the counts below instead of by a
    // wait that runs out.
    ASSERT_TRUE(
        stepUntil([&] { return opensOf("InputAllianceDiscussController") > inputs || tips.tips.size() > tipsBefore; }));
    EXPECT_EQ(opensOf("InputAllianceDiscussController"), inputs + (screened ? 0 : 1));
    if (screened) {
        ASSERT_EQ(tips.tips.size(), tipsBefore + 1);
        EXPECT_EQ(tips.tips.back().textKey, "tip_error_be_screened");
    }
    // A later blacklist answer opens nothing more: the listener went.
    mgr<AllianceBaseMgr>().dispatchEvent(AllianceBaseMgr::AddBlacklistSuccess{71});
    EXPECT_EQ(opensOf("InputAllianceDiscussController"), inputs + (screened ? 0 : 1));
}

// The names have no spaces because gtest accepts only letters, digits and underscores in the names
// of parameterized tests.
INSTANTIATE_TEST_SUITE_P(Posting, AllianceBoardGate,
                         ::testing::Values(GateCase{"notOnTheList", false}, GateCase{"onTheList", true}),
                         [](const auto& info) { return std::string(info.param.what); });

TEST_F(AllianceBoardTest, TheWindowsButtonsFollowTheBoardTheBlacklistAndTheRights) {
    struct Case {
        const char* what;
        int64_t ownAid, boardAid;
        bool shielded, mayShield, mayDelete;
        ReviewInfoWindow::Buttons expected;
    };
    // Deleting follows mayDelete in all five cases. Shielding needs more: the right, the own board
    // and an author not yet shut out. In the last case both IDs are 0 and so equal, yet shielding
    // stays off, so comparing the two IDs is not enough.
    const Case cases[] = {
        {"an officer on the own board", 71, 71, false, true, true, {true, true, false}},
        {"a member on the own board", 71, 71, false, false, false, {false, false, false}},
        {"an author already shut out", 71, 71, true, true, true, {true, false, true}},
        {"another alliance's board", 71, 73, false, true, true, {true, false, false}},
        {"no alliance of one's own", 0, 0, false, true, false, {false, false, false}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // The rule is a static function of plain values, so combinations the demo account cannot
        // reach are checked without changing ranks or alliances.
        const auto b = ReviewInfoWindow::buttonsFor(c.ownAid, c.boardAid, c.shielded, c.mayShield, c.mayDelete);
        EXPECT_EQ(b.deleteEnabled, c.expected.deleteEnabled);
        EXPECT_EQ(b.shieldEnabled, c.expected.shieldEnabled);
        EXPECT_EQ(b.alreadyShielded, c.expected.alreadyShielded);
    }
}

TEST_F(AllianceBoardTest, DeletingFromTheWindowRebuildsTheBoardWithoutThePost) {
    play();
    auto board = openBoard();
    ASSERT_TRUE(stepUntil([&] { return board->shownCount() == 10; }));
    // A copy, because the row it comes from goes when the board is rebuilt, while the ID is still
    // needed afterwards.
    AllianceReviewController::Message post = board->rows().front()->message();
    // The vice-president may delete and shield on the own board; the
    // author 6301 already shut out reads so.
    AllianceReviewController::Message shutOut = post;
    shutOut.playerID = 6301;
    // This window is only created, not shown: the state of its buttons is settled on creation from
    // the cached blacklist.
    auto other = ReviewInfoWindow::create(71, shutOut);
    EXPECT_FALSE(other->shieldButton()->isButtonEnabled());
    EXPECT_EQ(other->shieldButton()->getButtonLabel()->getString(), "Blocked");
    auto window = ReviewInfoWindow::create(71, post);
    kit.show(window);
    EXPECT_TRUE(window->deleteButton()->isButtonEnabled());
    EXPECT_TRUE(window->shieldButton()->isButtonEnabled());
    EXPECT_TRUE(window->infoButton()->isButtonEnabled());
    EXPECT_TRUE(window->replyButton()->isButtonEnabled());
    window->btnDeleteCheck();
    EXPECT_TRUE(window->isClosed());
    // Waits for the request and for the rebuilt board together. Of the ten rows nine remain, and
    // the loop below makes sure that the missing one is the deleted post.
    ASSERT_TRUE(stepUntil([&] {
        return !receivedFor(gc::CMD_ALLIANCE_MODULE, gc::CTS_DEL_ALLIANCE_MESSAGE).empty() && board->rows().size() == 9;
    }));
    for (const auto* row : board->rows()) EXPECT_NE(row->message().messageID, post.messageID);
    // The reply button writes to the author.
    auto reply = ReviewInfoWindow::create(71, board->rows().front()->message());
    // Counted after the window is created, so that only the press on reply can add to it.
    const size_t mails = opensOf("MailSendController");
    reply->btnReplyCheck();
    ASSERT_EQ(opensOf("MailSendController"), mails + 1);
    // The mail screen receives a list with the author as its only entry, not a bare ID.
    EXPECT_EQ(ScreenRegistry::global().opened().back().args["receiveList"],
              Record::array({board->rows().front()->message().playerID}));
}

// A post's window stands its four buttons in two rows of two: drawn with
// the confirm picture's sheet, the two of a row stand apart inside the
// window, their titles fitted, in every played language.
TEST_F(AllianceBoardTest, APostsWindowStandsItsButtonsApartInEveryLanguage) {
    play();
    testutil::ConfirmSheet sheet;
    // Without the sheet the buttons would not have the picture's real size, and the measurements
    // would prove nothing.
    ASSERT_TRUE(sheet.loaded());
    testutil::inEachPlayedLanguage([&](const std::string&) {
        // An empty message will do, since only the places of the buttons are measured.
        auto window = kit.show(ReviewInfoWindow::create(71, ReviewInfoWindow::Message{}));
        testutil::expectSideBySide(*window->contentView(), *window->infoButton(), *window->replyButton());
        testutil::expectSideBySide(*window->contentView(), *window->deleteButton(), *window->shieldButton());
        // Taken away before the next language, so each pass measures a window built with that
        // language's texts.
        window->removeFromParent();
    });
}

TEST_F(AllianceBoardTest, AHelpRowShowsItsCountAndABarRoundedUp) {
    struct Case {
        int64_t helpTime, maxTime;
        const char* text;
        int percent;
    };
    // No help possible: a full bar, never a division by 0.
    const Case cases[] = {{1, 3, "1/3", 34}, {0, 8, "0/8", 0}, {10, 10, "10/10", 100}, {0, 0, "0/0", 100}};
    play();
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(AllianceHelpCell::helpPercent(c.helpTime, c.maxTime), c.percent);
        auto cell = kit.show(AllianceHelpCell::create({5006, 8801, 1, c.helpTime, c.maxTime}));
        EXPECT_EQ(cell->countLabel()->getString(), c.text);
        EXPECT_FLOAT_EQ(float(cell->bar()->percent()), float(c.percent));
        testutil::expectBarDrawnAt(*cell->bar(), 300, float(c.percent));
    }
    // The asker's name and rank icon come with the cache's record.
    auto cell = kit.show(AllianceHelpCell::create({5002, 8801, 1, 2, 10}));
    // The row is already on screen when the player's record is asked for, so it has to fill in the
    // name itself once the answer comes.
    mgr<OtherMgr>().reqPlayerByID(5002);
    ASSERT_TRUE(stepUntil([&] { return cell->playerLabel()->getString() == "Brannoc"; }));
    EXPECT_TRUE(cell->rankIcon()->isVisible());
}

// A help row's button lies on the row beside its bar, its title inside it,
// in each played language: the confirm picture's own width ran past the end.
TEST_F(AllianceBoardTest, AHelpRowsButtonLiesInsideItBesideTheBarInEachLanguage) {
    // The widths to be checked are those of the texts players see, so the shipped texts are
    // switched on before any cell is created.
    testutil::useShippedTexts();
    play();
    const testutil::ConfirmSheet sheet;
    ASSERT_TRUE(sheet.loaded());
    testutil::inEachPlayedLanguage([&](const std::string& code) {
        auto cell = kit.show(AllianceHelpCell::create({5006, 8801, 1, 2, 10}));
        const auto* back = cell->getChildByName("img_bg");
        const auto* help = dynamic_cast<const UIPushButton*>(cell->getChildByName("btn_help"));
        ASSERT_NE(back, nullptr);
        ASSERT_NE(help, nullptr);
        testutil::expectButtonWithin(testutil::drawnBox(*back), *help, 100);
        const plat::Rect bar = testutil::drawnBox(*cell->bar());
        EXPECT_TRUE(testutil::apart(testutil::drawnPicture(*help), bar));
        EXPECT_TRUE(testutil::within(testutil::drawnBox(*back), bar));
        // Compares two truths: in Arabic the button must lie left of the bar, and in the other
        // languages it must not. Together with the check that they stand apart, this fixes the
        // side on which the button lies.
        EXPECT_EQ(code == "ar", testutil::drawnPicture(*help).maxX() < bar.minX()) << "at the end a line reads to";
        cell->removeFromParent();
    });
}

TEST_F(AllianceBoardTest, HelpAllWaitsForTheListAndIsOffWithNothingToHelp) {
    play();
    auto& ext = mgr<AllianceExtMgr>();
    auto screen = kit.show(AllianceHelpController::create());
    screen->viewDidLoad();
    EXPECT_TRUE(screen->rows().empty());
    // The button is off here because there is nothing to help. Further down it is off for another
    // reason, a request still waiting for its answer.
    EXPECT_FALSE(screen->helpAllButton()->isButtonEnabled()) << "an empty list";
    ext.GetAllianceHelpList();
    ASSERT_TRUE(stepUntil([&] { return screen->rows().size() == 3; }));
    EXPECT_TRUE(screen->helpAllButton()->isButtonEnabled());
    // One row helped: the list comes again without it.
    screen->rows().front()->btnHelpCheck();
    ASSERT_TRUE(stepUntil([&] { return screen->rows().size() == 2; }));
    screen->btnHelpAllCheck();
    EXPECT_FALSE(screen->helpAllButton()->isButtonEnabled()) << "held until the answer";
    // A second press while the first is unanswered. It must send nothing, which the count of two
    // requests below confirms.
    screen->btnHelpAllCheck();
    ASSERT_TRUE(stepUntil([&] { return screen->rows().empty(); }));
    const auto sent = receivedFor(gc::CMD_ALLIANCE_MODULE, gc::CTS_GET_ALLIANCE_ACCEPT_HELP);
    ASSERT_EQ(sent.size(), 2u) << "one help, one help-all";
    plat::CommandMessage m;
    // Opens the last request, the help-all, to count its entries; the number of requests alone
    // would not show whether both rows were in it.
    m.setBody(sent.back().body);
    Record body = Record::object();
    ASSERT_TRUE(CmdPB::decode("tutorial.AllianceHelpListPB", m.ReadBinary(), body));
    EXPECT_EQ(body["helpList"].size(), 2u) << "every row then listed";
    EXPECT_FALSE(screen->helpAllButton()->isButtonEnabled());
}

TEST_F(AllianceBoardTest, AGiftRowCountsDownFromTheSharedRecord) {
    struct Case {
        int64_t remaining;
        const char* shown;
    };
    // 3700 seconds are 1 hour, 1 minute and 40 seconds. 90000 are 86400 + 3600, so a day part
    // appears in front of one hour. Zero and the negative value both show zeros, not a minus sign.
    const Case cases[] = {{3700, "01:01:40"}, {90000, "1d 01:00:00"}, {0, "00:00:00"}, {-4, "00:00:00"}};
    play();
    for (const auto& c : cases) {
        SCOPED_TRACE(c.shown);
        // The time is held by a shared pointer, so the row and the code that counts down look at
        // the same record.
        auto time = std::make_shared<TimeInfo>();
        time->remaining = c.remaining;
        auto cell = kit.show(AllianceGiftCell::create({1, 100001, time}));
        EXPECT_EQ(cell->countdownLabel()->getString(), c.shown);
    }
    // The manager's countdown rewrites the record; the row reads it each second.
    auto time = std::make_shared<TimeInfo>();
    time->remaining = 3700;
    auto cell = kit.show(AllianceGiftCell::create({1, 100001, time}));
    time->remaining = 3699;
    // Slightly more than a second, so that the row's tick has surely passed. The row must only
    // read the record: if it lowered the record as well, it would show 01:01:38.
    kit.advance(1.05);
    EXPECT_EQ(cell->countdownLabel()->getString(), "01:01:39");
    // A row without an index opens nothing.
    auto none = kit.show(AllianceGiftCell::create({0, 100001, time}));
    none->btnOpenCheck();
    // Lets the server handle what was sent, so that the empty list of requests means that none
    // went out.
    ASSERT_TRUE(handleRepliesSoFar());
    EXPECT_TRUE(receivedFor(gc::CMD_ALLIANCE_MEMBER_MODULE, gc::CTS_GET_ALLIANCE_GIFT).empty());
}

// A gift row's open button lies on the row, its title inside it and clear of
// the row's texts, in each played language: the confirm picture's own width
// ran past the row's end (past the middle in Arabic, over the texts).
TEST_F(AllianceBoardTest, AGiftRowsButtonLiesInsideItClearOfItsTextsInEachLanguage) {
    testutil::useShippedTexts();
    play();
    const testutil::ConfirmSheet sheet;
    ASSERT_TRUE(sheet.loaded());
    auto time = std::make_shared<TimeInfo>();
    // More than a day, so the countdown is drawn in its longer form with the day part, which takes
    // more room beside the button.
    time->remaining = 90000;
    testutil::inEachPlayedLanguage([&](const std::string& code) {
        auto cell = kit.show(AllianceGiftCell::create({1, 100001, time}));
        const UIPushButton& open = *cell->openButton();
        testutil::expectButtonWithin(testutil::drawnBox(*cell), open, 100);
        const plat::Rect button = testutil::drawnPicture(open);
        // Each text is checked by itself, so a failure names the one that the button covers.
        for (const char* name : {"lab_name", "lab_desc", "lab_countdown"}) {
            const auto* text = cell->getChildByName(name);
            ASSERT_NE(text, nullptr) << name;
            EXPECT_TRUE(testutil::apart(button, testutil::drawnBox(*text))) << name << " under the button";
        }
        // In Arabic the button stands left of the name, in the other languages it does not.
        // Testing for equality covers both with one check.
        EXPECT_EQ(code == "ar", button.maxX() < testutil::drawnBox(*cell->nameLabel()).minX())
            << "at the end the texts read to";
        cell->removeFromParent();
    });
}

TEST_F(AllianceBoardTest, TheGiftLevelBarAndARefusedOpeningKeepsItsRowWithItsTip) {
    testutil::useShippedTexts();
    // Level 9 with 75000 of 150000: a half bar; the level gives 10 gifts.
    Record gifts = {
        {"cmd", "CMD_ALLIANCE_MEMBER_MODULE"},
        {"action", "CTS_ALLIANCE_GIFT_DATA"},
        {"send",
         Record::array({Record{
             {"cmd", "CMD_ALLIANCE_MEMBER_MODULE"},
             {"action", "STC_ALLIANCE_GIFT_DATA_BACK"},
             {"pbtype", "tutorial.AllianceGiftListPB"},
             {"record",
              {{"err", 0},
               {"lv", 9},
               {"exp", 75000},
               {"giftList", Record::array({Record{{"index", 2},
                                                  {"reward", Record::array({Record{{"key", 102005}, {"value", 1}}})},
                                                  {"timeInfo", {{"timeID", 9902}, {"remaining", 0}}}}})}}}}})}};
    play(std::nullopt, {gifts});
    auto& ext = mgr<AllianceExtMgr>();
    ext.ReqAllianceGiftList();
    // The list is cached before the screen is created, so the bar and the row can be checked at
    // once after viewDidLoad.
    ASSERT_TRUE(stepUntil([&] { return ext.GetAllianceGiftList().size() == 1; }));
    auto screen = kit.show(AllianceGiftController::create());
    screen->viewDidLoad();
    // The server sends only the level and the 75000. The 150000 is not in the answer above, so the
    // bar also depends on the level's own figure: 75000 / 150000 = 50 percent.
    EXPECT_DOUBLE_EQ(screen->levelBar()->percent(), 50);
    ASSERT_NE(screen->levelBar()->label(), nullptr);
    EXPECT_EQ(screen->levelBar()->label()->getString(), "75000/150000");
    EXPECT_EQ(AllianceLT::GetGiftCount(9), 10);
    // The tip names the level and its count of gifts; no light lies over it.
    ASSERT_NE(screen->levelBar()->tipLabel(), nullptr);
    EXPECT_EQ(screen->levelBar()->tipLabel()->getString(),
              i18nText("alliance_gift_level_count", {{"level", "9"}, {"count", "10"}}));
    // The comparison above uses the same text on both sides and would pass even if the text had no
    // place for the count. This looks for the number itself.
    EXPECT_NE(screen->levelBar()->tipLabel()->getString().find("10"), std::string::npos);
    EXPECT_EQ(screen->levelBar()->lightEffect(), nullptr);
    ASSERT_EQ(screen->rows().size(), 1u);
    // Toasts and tips are added up, so the test does not depend on which of the two reports the
    // refusal.
    const size_t tipsBefore = feedback.toasts.size() + tips.tips.size();
    screen->rows().front()->btnOpenCheck();
    ASSERT_TRUE(stepUntil([&] { return feedback.toasts.size() + tips.tips.size() > tipsBefore; }));
    // Checked again after the answer: the row may go only when the gift was really given.
    ASSERT_EQ(screen->rows().size(), 1u) << "the refused gift keeps its row";
}

TEST_F(AllianceBoardTest, StatisticsShowZerosUntilTheAnswerAndTheLossesInRed) {
    play();
    // Taken before the screen exists, so that just one request can be put down to opening it.
    const size_t asked = receivedFor(gc::CMD_ALLIANCE_MODULE, gc::CTS_REQUEST_ALLIANCE_BATTLEINFO).size();
    auto screen = kit.show(AlianceStaAndPropertyController::create());
    screen->viewDidLoad();
    ASSERT_EQ(screen->values().size(), 11u);
    // All eleven values must read 0 rather than stand empty while the answer is awaited.
    for (const auto* v : screen->values()) EXPECT_EQ(v->getString(), "0") << "nothing arrived yet";
    // The demo's 12 wins and 3 losses: the ratio row shows both, not 4.
    ASSERT_TRUE(stepUntil([&] { return screen->values()[2]->getString() == "12"; }));
    EXPECT_EQ(receivedFor(gc::CMD_ALLIANCE_MODULE, gc::CTS_REQUEST_ALLIANCE_BATTLEINFO).size(), asked + 1);
    // Place 2 holds the wins, 3 the losses and 4 the wins' side of the ratio. The losses' side is
    // a label of its own, so that it alone can be red; a computed ratio would read 12 / 3 = 4.
    EXPECT_EQ(screen->values()[3]->getString(), "3");
    EXPECT_EQ(screen->values()[3]->getTextColor(), AlianceStaAndPropertyController::kLossRed);
    EXPECT_EQ(screen->values()[4]->getString(), "12");
    ASSERT_NE(screen->ratioLosses(), nullptr);
    EXPECT_EQ(screen->ratioLosses()->getString(), ":3");
    EXPECT_EQ(screen->ratioLosses()->getTextColor(), AlianceStaAndPropertyController::kLossRed);
    // Another alliance's answer redraws with this one's figures.
    mgr<AllianceExtMgr>().RequestAllianceBattleInfo(73);
    ASSERT_TRUE(stepUntil([&] { return mgr<AllianceExtMgr>().GetBattleInfoList(73) != nullptr; }));
    EXPECT_EQ(screen->values()[2]->getString(), "12");
}

TEST_F(AllianceBoardTest, TheShopMenuShowsTheLoyaltyAndOpensEachEntryByName) {
    play();
    const size_t asked = receivedFor(gc::CMD_ALLIANCE_MODULE, gc::CTS_GET_FORTRESS_SHOP_LIST).size();
    auto menu = kit.show(AllianceShopListController::create());
    menu->viewDidLoad();
    // Opening the menu asks for the shop list once more; the count from before leaves out anything
    // play() may have asked for.
    ASSERT_TRUE(stepUntil(
        [&] { return receivedFor(gc::CMD_ALLIANCE_MODULE, gc::CTS_GET_FORTRESS_SHOP_LIST).size() == asked + 1; }));
    const auto held = AllianceExtLogic::GetAllianceLoyalty();
    // Looks only for the amount within the label, in the same short form the screen uses. The full
    // wording is checked in the header test.
    EXPECT_NE(menu->loyaltyLabel()->getString().find(functionCommon::convertkDecimalStyle(double(held.loyalty))),
              std::string::npos);
    // Each pair is deduced as an int and a const char*, whatever the name's length, so the three
    // can stand in one list.
    for (const auto& [position, name] :
         {std::pair{1, "AllianceShopController"}, std::pair{2, "AllianceCatalogueController"},
          std::pair{3, "AllianceFortressShop"}}) {
        SCOPED_TRACE(name);
        // Taken anew for each entry, since the entries before it may have added to the registry.
        const size_t before = opensOf(name);
        menu->openEntry(position);
        // Names nothing registers yet are noted without an open.
        EXPECT_EQ(opensOf(name) + (ScreenRegistry::global().find(name) ? 0 : 1), before + 1);
    }
}

// The menu's header as the player sees it, in each played language: each
// amount stands apart from its money's name (the names end in no separator),
// each money icon is its whole picture at the line's size (stretched by its
// edges it showed its rim alone), and the help button lies inside the
// header (drawn at its picture's width it stood half off the screen in
// Arabic).
TEST_F(AllianceBoardTest, TheShopMenusHeaderShowsEachAmountApartAndItsPartsInsideInEachLanguage) {
    testutil::useShippedTexts();
    play();
    const auto held = AllianceExtLogic::GetAllianceLoyalty();
    // The honour amount is optional and is read inside the loop over the languages, so it must be
    // known to be there first.
    ASSERT_TRUE(held.honor);
    testutil::inEachPlayedLanguage([&](const std::string& code) {
        auto menu = kit.show(AllianceShopListController::create());
        menu->viewDidLoad();
        const std::string loyalty = functionCommon::convertkDecimalStyle(double(held.loyalty));
        const std::string honour = functionCommon::convertkDecimalStyle(double(*held.honor));
        EXPECT_EQ(menu->loyaltyLabel()->getString(),
                  i18nText("alliance_shop_amount",
                           {{"name", DescriptionLT::GetName(objectCateID::LOYAL_POINT)}, {"count", loyalty}}));
        // The exact wording is fixed for English alone. For the other languages the check above
        // compares with the translated pattern, which keeps the test free of their texts.
        if (code == "en") {
            EXPECT_EQ(menu->loyaltyLabel()->getString(), "Loyalty Points: " + loyalty);
            EXPECT_EQ(menu->honourLabel()->getString(), "Medal of Honor: " + honour);
        }
        // The icons and the help button are looked up under the header, and its drawn box is the
        // frame they must stay inside.
        const auto* header = menu->getChildByName("panel_title");
        ASSERT_NE(header, nullptr);
        const plat::Rect box = testutil::drawnBox(*header);
        for (const char* name : {"img_icon1", "img_icon2"}) {
            const auto* icon = dynamic_cast<const plat::ui::ImageView*>(header->getChildByName(name));
            ASSERT_NE(icon, nullptr) << name;
            EXPECT_FALSE(icon->getImage().empty()) << name;
            EXPECT_FALSE(icon->isScale9Enabled()) << name << " stretched by its edges";
            const plat::Rect drawn = testutil::drawnBox(*icon);
            // The longer side is compared with 32, so a picture that is not square may be shorter
            // on the other side. The half unit allows for rounding in the scaling.
            EXPECT_NEAR(std::max(drawn.size.width, drawn.size.height), 32, 0.5f) << name;
            EXPECT_TRUE(testutil::within(box, drawn)) << name;
        }
        const auto* help = dynamic_cast<const UIPushButton*>(header->getChildByName("btn_help"));
        ASSERT_NE(help, nullptr);
        const plat::Rect picture = testutil::drawnPicture(*help);
        EXPECT_TRUE(testutil::within(box, picture)) << "help at " << picture.minX() << ".." << picture.maxX();
        // A picture with no size would pass the checks for lying inside and apart, so the button
        // must also have a real width.
        EXPECT_GT(picture.size.width, 30);
        // Both amounts are checked, since their widths differ with the language and either could
        // reach the button.
        for (const auto* line : {menu->loyaltyLabel(), menu->honourLabel()})
            EXPECT_TRUE(testutil::apart(picture, testutil::drawnBox(*line))) << line->getString();
        menu->removeFromParent();
    });
}

}  // namespace
}  // namespace allianceboard
