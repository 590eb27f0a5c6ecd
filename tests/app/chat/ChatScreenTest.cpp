// The chat screen on the screen test kit: the first fill of a list and the
// pulls past its top, where a new line leaves the view, whose bubble a line
// gets, the input bar's refusals and its byte limit, the expression pages
// and the picker's pause, the expand menu by channel, the horn window's
// states, the ready-made phrases and the close that frees the bottom bar.
#include <algorithm>
#include <cstdio>
#include <memory>
#include <tuple>
#include <vector>

#include "app/chat/ChatScreenFixture.h"
#include "app/command/activity/ActivityCmd.h"
#include "app/constant/NamedItems.h"
#include "app/constant/macros.h"
#include "app/constant/whole/Chat.h"
#include "app/controllers/ScreenRegistry.h"
#include "app/kit/tabs/TabBarThreeBtnLayer.h"
#include "app/models/activity/ActivityMgr.h"
#include "app/models/alliance/AllianceBaseMgr.h"
#include "app/models/gViewEvent.h"
#include "app/models/mail/MailMgr.h"
#include "app/models/player/PlayerMgr.h"
#include "app/support/OpenScreen.h"
#include "app/support/SideBySide.h"
#include "app/util/I18n.h"
#include "app/util/functionCommon/Language.h"
#include "app/views/chat/ChatExpressionView.h"
#include "app/views/chat/ChatLegionHornWindow.h"
#include "app/views/chat/ChatQuickSendController.h"
#include "app/views/chat/ChatRules.h"
#include "app/views/chat/ChtatViewExpandButton.h"
#include "app/views/chat/DialogCell.h"
#include "app/views/chat/InputFieldForCharLayer.h"
#include "app/widgets/UIPushButton.h"
#include "app/widgets/uiloader.h"
#include "platform/engine/Label.h"
#include "platform/ui/EditBox.h"
#include "platform/ui/Text.h"

namespace chat_test {
namespace {

namespace Chat = varo::WholeDefine::ChatType;
namespace cate = varo::WholeDefine::ChatCate;
using varo::ChatController;
using varo::i18nText;
namespace rules = varo::chatrules;

using ChatScreen = ChatScreenFixture;

std::vector<std::string> lines(int first, int last) {
    std::vector<std::string> out;
    for (int i = first; i <= last; ++i) out.push_back("line " + std::to_string(i));
    return out;
}

// Each case runs on a cleared channel with a freshly opened screen, and after each step compares
// both the contents of the list and the position it starts from.
TEST_F(ChatScreen, AListStartsWithTheLastSixLinesAndEachPullAddsSixOlderOnes) {
    struct Case {
        int lines;
        std::vector<std::pair<int, int>> afterEachStep;  // the first fill, then each pull
        std::vector<int> startPos;
    };
    // startPos counts the lines not yet loaded above the list. With 20 lines the first fill leaves
    // 20 - 6 = 14, the pulls leave 8 and 2, the next one finds just two lines and stops at 0, and
    // one more changes nothing. With 4 or 6 lines the first fill already reaches 0.
    const std::vector<Case> cases{
        {20, {{15, 20}, {9, 20}, {3, 20}, {1, 20}, {1, 20}}, {14, 8, 2, 0, 0}},
        {4, {{1, 4}, {1, 4}}, {0, 0}},
        {6, {{1, 6}}, {0}},
        {7, {{2, 7}, {1, 7}}, {1, 0}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.lines);
        chat().clearData();
        addKingdomLines(c.lines);
        openChat();
        for (size_t step = 0; step < c.afterEachStep.size(); ++step) {
            // Step 0 looks at the first fill, so no pull comes before it.
            if (step > 0) {
                screen->loadOlderLines();
                // The wait runs a tenth of a second past the pull's own time, so that the pull is
                // over when the list is read.
                kit.advance(rules::kPullSeconds + 0.1);
            }
            EXPECT_EQ(shown(ChatController::kKingdom), lines(c.afterEachStep[step].first, c.afterEachStep[step].second))
                << "step " << step;
            EXPECT_EQ(screen->channelList(ChatController::kKingdom).startPos, c.startPos[step]) << "step " << step;
        }
        closeChat();
    }
}

TEST_F(ChatScreen, APullKeepsTheLinesShownInPlaceLoweredByAThirdOf280) {
    addKingdomLines(20);
    openChat();
    auto* list = screen->shownList();
    ASSERT_NE(list, nullptr);
    // The height must be taken before the pull, because the older lines make the content taller.
    const float h0 = list->getScrollNode()->getContentSize().height;
    screen->loadOlderLines();
    kit.advance(rules::kPullSeconds + 0.1);
    // The expected offset is built from the old height, not the new one: with a view 700 high and
    // an h0 of 900 it is -200 less kPullReveal. The lines seen before thus keep their distance to
    // the lower end, and the reveal lets a strip of the older ones show.
    EXPECT_FLOAT_EQ(screen->scrollOffset(ChatController::kKingdom),
                    list->getViewRect().size.height - (h0 + rules::kPullReveal));
}

TEST_F(ChatScreen, ANewLineKeepsTheViewOnlyWhenThePlayerScrolledBackMoreThan560) {
    struct Case {
        float offset;
        bool keeps;
    };
    // The offset is negative when scrolled back. The bound itself does not count as scrolled back:
    // -561 keeps the view, while -560 goes to the newest line at offset 0.
    for (const Case& c : std::vector<Case>{{-600, true}, {-561, true}, {-560, false}, {-500, false}, {0, false}}) {
        SCOPED_TRACE(c.offset);
        chat().clearData();
        addKingdomLines(20);
        openChat();
        // After this pull twelve of the twenty lines are loaded, so the offsets below are set on a
        // longer list than the first fill gives.
        screen->loadOlderLines();
        kit.advance(rules::kPullSeconds + 0.1);
        screen->setScrollOffset(ChatController::kKingdom, c.offset);
        // The last argument is false here, unlike in addKingdomLines, whose lines come from the
        // cache: this one arrives as a new line while the screen is open.
        chat().AddChat(line(Chat::COUNTRY_CHAT, 8, "Bob", "fresh", "2026-05-01 11:00:00"), false);
        ASSERT_EQ(shown(ChatController::kKingdom).back(), "fresh");
        // The new bubble's height is measured, not assumed, because the offset has to drop by just
        // that much for the older lines to stay put: at -600 with a bubble 100 high, -700 is
        // expected.
        const float height = screen->bubbles(ChatController::kKingdom).back()->getContentSize().height;
        if (c.keeps)
            EXPECT_FLOAT_EQ(screen->scrollOffset(ChatController::kKingdom), c.offset - height);
        else
            EXPECT_FLOAT_EQ(screen->scrollOffset(ChatController::kKingdom), 0);
        closeChat();
    }
}

// The screen stays open through all the restarts. It has to drop what it had loaded and fill
// itself from the new history, without being closed and opened again.
TEST_F(ChatScreen, ANewStartOfPlayRebuildsTheListsAndLetsTheRecordsOfTheRunBeforeGo) {
    std::vector<varo::ChatCmd::ChatData> history;
    for (int i = 1; i <= 20; ++i) {
        char time[32];
        std::snprintf(time, sizeof time, "2026-05-01 10:00:%02d", i);
        history.push_back(line(Chat::COUNTRY_CHAT, 7, "Ann", "line " + std::to_string(i), time));
    }
    history.push_back(line(Chat::UNION_CHAT, 8, "Bob", "ours", "2026-05-01 10:01:00"));
    // A union line whose alliance is not the player's gets no bubble, so the id has to be set for
    // this line to appear in the alliance list.
    history.back().allianceID = kAlliance;
    chat();  // its handlers registered
    handCache(false, history);
    openChat();
    // Visiting the alliance tab fills its list once. Without this visit, finding the list empty
    // after a restart would not show that the restart had dropped it.
    screen->tabBarCallBack(ChatController::kAlliance);
    screen->tabBarCallBack(ChatController::kKingdom);
    screen->loadOlderLines();
    kit.advance(rules::kPullSeconds + 0.1);
    chat().AddChat(line(Chat::COUNTRY_CHAT, 8, "Bob", "fresh", "2026-05-01 11:00:00"), false);
    // Six lines of the first fill, six of the pull and the fresh one make 13.
    ASSERT_EQ(shown(ChatController::kKingdom).size(), 13u);
    // A weak pointer watches the first record without keeping it alive. Holding a shared pointer
    // here would make the expiry check below fail by itself.
    std::weak_ptr<const varo::ChatRecord> before = screen->bubbles(ChatController::kKingdom).front()->line();

    // Each reconnect clears the channels and brings the same history again.
    for (int start = 0; start < 3; ++start) {
        SCOPED_TRACE(start);
        chat().clearData();
        handCache(false, history);
        kit.stepFrames(1);
        // From 13 lines the list is back to the last six of the twenty, and the fresh line is gone
        // because the history handed in does not contain it.
        EXPECT_EQ(shown(ChatController::kKingdom), lines(15, 20));
        EXPECT_EQ(screen->channelList(ChatController::kKingdom).startPos, 14);
        // The list not shown is built again when it is shown.
        EXPECT_TRUE(shown(ChatController::kAlliance).empty());
        EXPECT_TRUE(before.expired()) << "a record of the run before is still held";
    }
    // Showing the tab builds its list from the latest history. Three restarts brought the same
    // line three times, yet it must stand there once.
    screen->tabBarCallBack(ChatController::kAlliance);
    EXPECT_EQ(shown(ChatController::kAlliance), std::vector<std::string>{"ours"});
}

// The first half asks the rule directly, with the blacklist's answer passed in as a flag, so no
// blacklist has to be set up. The second half checks that the screen follows the rule for an own
// line and another player's.
TEST_F(ChatScreen, EachLineGetsItsBubbleByWhoSentItWhereAndTheBlacklist) {
    struct Case {
        const char* what;
        int64_t type, player, alliance;
        bool isSys, blacklisted;
        rules::Bubble bubble;
    };
    // Several rows differ from a neighbour in one fact, which shows what outranks what. The system
    // mark or the system chat type turns an own line from Own to Other. A blacklisted sender gets
    // None in the kingdom and in personal chat, but a line of the system chat type still shows as
    // Other.
    const std::vector<Case> cases{
        {"own kingdom line", Chat::COUNTRY_CHAT, kSelf, 0, false, false, rules::Bubble::Own},
        {"own line marked system", Chat::COUNTRY_CHAT, kSelf, 0, true, false, rules::Bubble::Other},
        {"own system chat type", Chat::SYSTEM_MESSAGE_CHAT, kSelf, 0, false, false, rules::Bubble::Other},
        {"other kingdom line", Chat::COUNTRY_CHAT, 7, 0, false, false, rules::Bubble::Other},
        {"own alliance's line", Chat::UNION_CHAT, 7, kAlliance, false, false, rules::Bubble::Other},
        {"another alliance's line", Chat::UNION_CHAT, 7, kAlliance + 1, false, false, rules::Bubble::None},
        {"blacklisted sender", Chat::COUNTRY_CHAT, 66, 0, false, true, rules::Bubble::None},
        {"blacklisted sender's system line", Chat::SYSTEM_MESSAGE_CHAT, 66, 0, false, true, rules::Bubble::Other},
        {"blacklisted personal", Chat::PERSONAL_CHAT, 66, 0, false, true, rules::Bubble::None},
    };
    for (const auto& c : cases) {
        varo::ChatRecord r;
        r.chatType = c.type;
        r.playerID = c.player;
        r.allianceID = c.alliance;
        r.isSys = c.isSys;
        EXPECT_EQ(rules::bubbleOf(r, kSelf, kAlliance, c.blacklisted), c.bubble) << c.what;
    }
    // On the screen: an own line stands in the own bubble, others' in theirs.
    chat().AddChat(line(Chat::COUNTRY_CHAT, 7, "Ann", "hers"), true);
    chat().AddChat(line(Chat::COUNTRY_CHAT, kSelf, "Me", "mine", "2026-05-01 10:00:01"), true);
    openChat();
    auto cells = screen->bubbles(ChatController::kKingdom);
    // An assert, not an expect: with a bubble missing, cells[1] would read past the end.
    ASSERT_EQ(cells.size(), 2u);
    EXPECT_FALSE(cells[0]->own());
    EXPECT_TRUE(cells[1]->own());
}

TEST_F(ChatScreen, ABubbleTakesTheContentFormOnlyAVoiceLineIsSplitAtTime) {
    struct Case {
        std::string content;
        int64_t messageId;
        bool own;
        rules::Content expected;
    };
    using F = rules::Form;
    // The expected fields are the form, the text, the expression's number, the voice file, its
    // length and the pack's id. "#48" is still an expression, while "#49", "#0" and "#4a" stay
    // text. The length 3.2 becomes 4, rounded up. "_time_" splits the line with message id 130 but
    // not the one with id 0. A system red pack of the player's own keeps its comma and number as
    // plain text.
    const std::vector<Case> cases{
        {"#48", 0, false, {F::Expression, "", 48, "", 0, ""}},
        {"#49", 0, false, {F::Text, "#49", 0, "", 0, ""}},
        {"#0", 0, false, {F::Text, "#0", 0, "", 0, ""}},
        {"#4a", 0, false, {F::Text, "#4a", 0, "", 0, ""}},
        {"a_b.amr_time_3.2", 130, false, {F::Voice, "", 0, "a_b.amr", 4, ""}},
        {"meet at 10_time_11", 0, false, {F::Text, "meet at 10_time_11", 0, "", 0, ""}},
        {"1207,", cate::Chat_RedPack, true, {F::RedPack, "", 0, "", 0, "1207"}},
        {"1207,Happy", cate::Chat_RedPack, false, {F::RedPack, "Happy", 0, "", 0, "1207"}},
        {"Ann sent a pack,88", cate::Chat_system_RedPack, false, {F::SystemRedPack, "Ann sent a pack", 0, "", 0, "88"}},
        {"Ann sent a pack,88", cate::Chat_system_RedPack, true, {F::Text, "Ann sent a pack,88", 0, "", 0, ""}},
    };
    for (const auto& c : cases)
        EXPECT_EQ(rules::contentOf(c.content, c.messageId, c.own), c.expected) << c.content << " " << c.messageId;
}

// A red pack's greeting: the default text when it is empty; a long one is
// cut to 610 pixels at size 20 with " ..." and only then shrinks to 18 and
// wraps at 350, so it takes two rows at most.
TEST_F(ChatScreen, ARedPacksGreetingIsCutToOneWideLineBeforeItShrinksAndWraps) {
    std::string longGreeting;
    // Eight repeats of 48 characters give 384, far more than the cut line can hold.
    for (int i = 0; i < 8; ++i) longGreeting += "Happy new year to every member of the alliance! ";
    struct Case {
        std::string greeting;
        bool cut;
        float fontSize;  // 0: not looked at
        bool wraps;
    };
    const std::vector<Case> cases{
        {"", false, 0, false},
        {"Happy", false, 20, false},
        {longGreeting, true, 18, true},
    };
    for (const auto& c : cases) {
        // The content is the pack's id, a comma and the greeting, so the empty case is sent as
        // "1207,". The three lines get the same time, and cells[i] answers to cases[i] below only
        // as long as lines of equal time keep the order they were added in.
        auto d = line(Chat::COUNTRY_CHAT, 5002, "Brannoc", "1207," + c.greeting);
        d.messageId = cate::Chat_RedPack;
        chat().AddChat(d, true);
    }
    openChat();
    auto cells = screen->bubbles(ChatController::kKingdom);
    ASSERT_EQ(cells.size(), cases.size());
    for (size_t i = 0; i < cases.size(); ++i) {
        const Case& c = cases[i];
        SCOPED_TRACE(c.greeting.substr(0, 20));
        auto* greeting = cells[i]->widgets().get<plat::ui::Text>("lab_getRedPack");
        ASSERT_NE(greeting, nullptr);
        const std::string& shown = greeting->getString();
        if (c.greeting.empty()) {
            EXPECT_EQ(shown, i18nText("get_redPack_desc"));
        } else if (!c.cut) {
            EXPECT_EQ(shown, c.greeting);
        } else {
            // Guards the subtraction below: the size is unsigned, and with fewer than four
            // characters it would wrap round to a huge position.
            ASSERT_GT(shown.size(), 4u);
            EXPECT_EQ(shown.substr(shown.size() - 4), " ...");
            // rfind from position 0 can match only at the very start, so this says that the shown
            // text without its " ..." is a prefix of the greeting.
            EXPECT_EQ(c.greeting.rfind(shown.substr(0, shown.size() - 4), 0), 0u);
            // The cut line at size 20 fits 610 pixels.
            EXPECT_LE(plat::Label::createWithSystemFont(shown, "", 20)->getContentSize().width, 610);
            // The lower bound catches a cut made much too early, which would pass the 610 limit
            // just as well.
            EXPECT_GT(plat::Label::createWithSystemFont(shown, "", 20)->getContentSize().width, 500);
        }
        if (c.fontSize > 0) {
            EXPECT_FLOAT_EQ(greeting->getFontSize(), c.fontSize);
        }
        // Wrapped at 350 the greeting takes two rows; a one-row greeting is one row high.
        const float row =
            plat::Label::createWithSystemFont("Happy", "", greeting->getFontSize())->getContentSize().height;
        // The row is measured at the label's own font size, so the test also holds for the
        // shrunken one. The bounds lie between whole rows: with a row of 20, more than 30 counts
        // as wrapped, and less than 50 rules out a third row.
        EXPECT_EQ(greeting->getContentSize().height > row * 1.5f, c.wraps);
        EXPECT_LT(greeting->getContentSize().height, row * 2.5f);
    }
}

// Works on the rule alone, with the clock passed in as `now` and `sendTime`, so no screen and no
// waiting are needed.
TEST_F(ChatScreen, TheInputBarRefusesInItsOrderAndSendsTheTrimmedMaskedText) {
    struct Case {
        const char* what;
        bool allianceChannel, inAlliance;
        std::string text;
        int64_t now, sendTime;
        rules::Refusal refusal;
        std::string sent;
    };
    // Rows that break several rules at once show which refusal wins: a missing alliance, then
    // empty text, then cooling, then a leading blank. The first row breaks three of them and must
    // report the alliance. Cooling ends when the times are equal, so now 10 with sendTime 10 no
    // longer refuses. A tab counts as a leading blank, while trailing blanks are cut off without a
    // refusal.
    const std::vector<Case> cases{
        {"alliance channel, no alliance, empty", true, false, "", 0, 10, rules::Refusal::NoAlliance, ""},
        {"empty before cooling", false, false, "", 0, 10, rules::Refusal::Empty, ""},
        {"cooling before blank", false, false, "  hi", 0, 10, rules::Refusal::Cooling, ""},
        {"two leading blanks", false, false, "  hi", 10, 10, rules::Refusal::LeadingSpace, ""},
        {"a leading tab", false, false, "\thi", 10, 10, rules::Refusal::LeadingSpace, ""},
        {"trailing blanks go", false, false, "hi  ", 10, 10, rules::Refusal::None, "hi"},
        {"alliance channel in an alliance", true, true, "hi", 10, 10, rules::Refusal::None, "hi"},
    };
    for (const auto& c : cases) {
        const auto check = rules::checkSend(c.allianceChannel, c.inAlliance, c.text, c.now, c.sendTime);
        EXPECT_EQ(check.refusal, c.refusal) << c.what;
        // The text is compared only when the send is allowed; for a refusal the table's `sent` is
        // left empty and says nothing about it.
        if (c.refusal == rules::Refusal::None) {
            EXPECT_EQ(check.text, c.sent) << c.what;
        }
    }
}

TEST_F(ChatScreen, TheInputBarTakes180BytesOfWholeCharactersAndPausesFiveSeconds) {
    openChat();
    auto* bar = screen->inputBar();
    ASSERT_NE(bar, nullptr);
    auto* box = bar->editBox();
    ASSERT_NE(box, nullptr);
    ASSERT_TRUE(kit.tapAt(plat::testkit::ScreenKit::centreOf(*box)));
    const std::string han = "\xe4\xb8\xad";  // 3 bytes
    // 61 characters of 3 bytes would be 183 bytes. Sixty fill the 180 exactly and the last one
    // must be left out, though typing it still returns true.
    for (int i = 0; i < 61; ++i) ASSERT_TRUE(kit.keyboard().type(han));
    EXPECT_EQ(box->getText().size(), 180u);
    EXPECT_EQ(bar->text().size(), 180u);
    ASSERT_TRUE(kit.keyboard().pressReturn());
    // The first three x's are replaced by the 3-byte character, so the string stays 300 bytes
    // long. Byte 180 falls between two plain letters, and the cut can use the whole limit.
    EXPECT_EQ(rules::cutToBytes(std::string(100 * 3, 'x').replace(0, 3, han), 180).size(), 180u);
    // Here the limit falls inside a character: 1 + 60 letters take 61 bytes, the next character
    // would take bytes 62 to 64, and a limit of 62 must give it up whole and return 61 bytes.
    EXPECT_EQ(rules::cutToBytes("a" + std::string(60, 'x') + han + han, 62), "a" + std::string(60, 'x'));

    // This first send goes through and starts the pause that the next one runs into.
    bar->sendMsg();
    EXPECT_TRUE(box->getText().empty());
    // A second send within 5 s: the cooling tip, the text kept.
    box->setText("again");
    ASSERT_TRUE(kit.tapAt(plat::testkit::ScreenKit::centreOf(*box)));
    ASSERT_TRUE(kit.keyboard().type("!"));
    // Emptied so that the count below covers the next send alone.
    feedback.windows.clear();
    bar->sendMsg();
    ASSERT_EQ(feedback.windows.size(), 1u);
    EXPECT_EQ(plat::textField(feedback.windows[0].args, "content"), i18nText("chat_cooling_content"));
    EXPECT_EQ(box->getText(), "again!");
    // Once the five seconds are over the text kept in the box goes out without being typed again,
    // and the box is empty.
    kit.advance(5);
    feedback.windows.clear();
    bar->sendMsg();
    EXPECT_TRUE(feedback.windows.empty());
    EXPECT_TRUE(box->getText().empty());
    // Empty now: "content_nil".
    kit.advance(5);
    // The window list is still empty after the send before, so the one window found is the tip of
    // this send.
    bar->sendMsg();
    ASSERT_EQ(feedback.windows.size(), 1u);
    EXPECT_EQ(plat::textField(feedback.windows[0].args, "content"), i18nText("content_nil"));
}

TEST_F(ChatScreen, ExpressionPagesAreBuiltFrontAndBackASecondApartAndThePickerPausesFiveSeconds) {
    // 48 expressions at twelve a page make four pages.
    EXPECT_EQ(rules::pageCount(48), 4);
    // The order takes the ends by turns and moves inwards: first, last, second, last but one. With
    // five pages the middle one, 3, is left for the end; no pages give an empty order.
    EXPECT_EQ(rules::pageLoadOrder(4), (std::vector<int>{1, 4, 2, 3}));
    EXPECT_EQ(rules::pageLoadOrder(5), (std::vector<int>{1, 5, 2, 4, 3}));
    EXPECT_EQ(rules::pageLoadOrder(0), std::vector<int>{});
    // An expression's number becomes a row and a column, both counted from one, with six columns
    // to a row: 7 = 6 + 1 starts the second row and 12 ends it.
    EXPECT_EQ(rules::cellOf(1), std::make_pair(1, 1));
    EXPECT_EQ(rules::cellOf(7), std::make_pair(2, 1));
    EXPECT_EQ(rules::cellOf(12), std::make_pair(2, 6));

    openChat();
    screen->onExpressionButton();
    auto* picker = screen->expressionPicker();
    ASSERT_NE(picker, nullptr);
    // Page 1 is there at once, before any time has passed, and the others follow one a second.
    EXPECT_EQ(picker->builtPages(), std::vector<int>{1});
    const std::vector<std::vector<int>> expected{{1, 4}, {1, 4, 2}, {1, 4, 2, 3}};
    for (const auto& pages : expected) {
        kit.advance(1);
        EXPECT_EQ(picker->builtPages(), pages);
    }
    EXPECT_EQ(picker->pageCount(), 4);
    kit.advance(0.6);  // the slide up has ended

    // Taken before the taps and compared after the last one, to show that sending stores no line
    // by itself.
    const size_t before = chat().storedLines();
    picker->tapExpression(5);
    // Sent (the manager keeps the own line only when the echo comes back).
    EXPECT_TRUE(feedback.windows.empty());
    kit.advance(0.6);
    // Within 5 s of the closing: the cooldown tip, nothing sent.
    picker->tapExpression(6);
    ASSERT_EQ(feedback.windows.size(), 1u);
    EXPECT_EQ(plat::textField(feedback.windows[0].args, "content"), i18nText("chat_cooling_content"));
    // 0.6 + 4.5 makes 5.1 seconds since the tap that sent, so the pause is over. The refused tap
    // was only 4.5 seconds ago, so this also shows that a refusal does not start the pause again.
    kit.advance(4.5);
    feedback.windows.clear();
    picker->tapExpression(7);
    EXPECT_TRUE(feedback.windows.empty());
    EXPECT_EQ(chat().storedLines(), before);
}

TEST_F(ChatScreen, TheExpandMenuShowsItsEntriesByChannel) {
    using M = varo::ChtatViewExpandButton;
    // The offset is 0 only when both arguments are true; the other combinations tried give -1.
    EXPECT_EQ(rules::openOffset(true, true), 0);
    EXPECT_EQ(rules::openOffset(true, false), -1);
    EXPECT_EQ(rules::openOffset(false, false), -1);
    struct Case {
        const char* what;
        int tab;
        bool receiver;
        float offset;
        bool phrases, redBag;
    };
    // The kingdom alone has the offset 0. A personal chat without a partner turns both entries
    // off, and with one it offers the phrases but still no red bag.
    const std::vector<Case> cases{
        {"kingdom", ChatController::kKingdom, false, 0, true, true},
        {"alliance", ChatController::kAlliance, false, -1, true, true},
        {"personal without a partner", ChatController::kPersonal, false, -1, false, false},
        {"personal with a partner", ChatController::kPersonal, true, -1, true, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        openChat();
        auto* menu = screen->expandMenu();
        ASSERT_NE(menu, nullptr);
        EXPECT_EQ(menu->entryCount(), 3);
        // Each pass begins with the closed menu at -3 and opens it to 0 before the channel
        // changes, so the offset read later comes from the change and not from the opening.
        EXPECT_FLOAT_EQ(menu->offset(), -3);
        menu->onExpandTap();
        kit.advance(0.6);
        EXPECT_FLOAT_EQ(menu->offset(), 0);
        // Only changePersonalChannel brings a partner along. The personal tab tapped by itself has
        // none, which is the case before it in the table.
        if (c.receiver)
            screen->changePersonalChannel(5002, "Brannoc");
        else
            screen->tabBarCallBack(c.tab);
        kit.advance(0.3);
        EXPECT_FLOAT_EQ(menu->offset(), c.offset);
        // An entry that does not suit the channel stays in the menu, turned off and dimmed to an
        // opacity of 100, so it can still be looked up here.
        EXPECT_EQ(menu->entry(M::kPhrases)->isButtonEnabled(), c.phrases);
        EXPECT_EQ(menu->entry(M::kPhrases)->getOpacity(), c.phrases ? 255 : 100);
        EXPECT_EQ(menu->entry(M::kRedBag)->isButtonEnabled(), c.redBag);
        EXPECT_EQ(menu->entry(M::kRedBag)->getOpacity(), c.redBag ? 255 : 100);
        closeChat();
    }
    // The entries open what they name.
    openChat();
    auto* menu = screen->expandMenu();
    menu->onExpandTap();
    // Clears the names recorded so far, so that the list below holds only what the three taps
    // open, in the order they were tapped.
    takeOpened();
    menu->onEntryTap(M::kPhrases);
    menu->onEntryTap(M::kRedBag);
    menu->onEntryTap(M::kHorn);
    EXPECT_EQ(takeOpened(),
              (std::vector<std::string>{"ChatQuickSendController", "RedEnvelopesLayer", "ChatLegionHornWindow"}));
    // Tapping an entry leaves the menu open.
    EXPECT_TRUE(menu->expanded());
}

TEST_F(ChatScreen, TheHornWindowUsesBuysOrRefusesByAllianceAndCount) {
    // The alliance is asked before the count: even with three horns a player without an alliance
    // is refused.
    EXPECT_EQ(rules::hornState(0, 3), rules::HornState::NoAlliance);
    EXPECT_EQ(rules::hornState(kAlliance, 3), rules::HornState::Use);
    EXPECT_EQ(rules::hornState(kAlliance, 0), rules::HornState::Buy);
    struct Case {
        const char* what;
        int64_t alliance;
        rules::HornState state;
        const char* line;
        const char* button;
        bool enabled;
    };
    // Neither case gives the player a horn. Without an alliance the button keeps the "use" wording
    // but is turned off, while a member without horns gets a working "buy" button.
    const std::vector<Case> cases{
        {"no alliance", 0, rules::HornState::NoAlliance, "Horn_No_Legion", "appearance_btn_use", false},
        {"a member without horns", kAlliance, rules::HornState::Buy, "Horn_No", "Horn_Buy", true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // Set before the window is created, so that the window finds the case's alliance from its
        // first moment.
        varo::mgr<varo::AllianceBaseMgr>().SetAllianceID(c.alliance);
        auto window = varo::ChatLegionHornWindow::create(varo::SpecialItem::LegionHorn);
        kit.show(window, 99);
        EXPECT_EQ(window->state(), c.state);
        ASSERT_NE(window->stateLine(), nullptr);
        EXPECT_EQ(window->stateLine()->getString(), i18nText(c.line));
        auto* button = window->widgets().get<varo::UIButton>("btn_use");
        ASSERT_NE(button, nullptr);
        EXPECT_EQ(button->isButtonEnabled(), c.enabled);
        ASSERT_NE(button->getButtonLabel(), nullptr);
        EXPECT_EQ(button->getButtonLabel()->getString(), i18nText(c.button));
        // The price is checked in both states, also where the button is turned off.
        EXPECT_EQ(window->price(), 50);
        // Taken off the kit, so that the next case's window does not open over this one.
        window->removeFromParent();
    }
}

// The horn window has no message to write: its line says what a horn does
// (the server writes the horn's line), or that one is to be bought.
TEST_F(ChatScreen, TheHornWindowsLineSaysWhatAHornDoes) {
    for (const char* key : {"Horn_Yes", "Horn_No"}) {
        SCOPED_TRACE(key);
        const std::string line = i18nText(key);
        // find is exact about capitals: the text must have "horn" in small letters somewhere and
        // "Legion" with its capital.
        EXPECT_NE(line.find("horn"), std::string::npos);
        EXPECT_NE(line.find("Legion"), std::string::npos);
    }
}

TEST_F(ChatScreen, PhrasesOpenUnderTheirTitleLastFirstAndGoToTheTarget) {
    // The rows are numbered from one while the phrases run backwards, so the last phrase gets
    // number 1.
    EXPECT_EQ(rules::phraseRows({"a", "b", "c"}), (std::vector<rules::PhraseRow>{{1, "c"}, {2, "b"}, {3, "a"}}));
    auto phrases = varo::ChatQuickSendController::create(false);
    testutil::openAsTheStackDoes(kit, phrases);
    // Titles are numbered from one and groups() from zero, so tapTitle(5) opens groups()[4]; fewer
    // than five groups would make that read past the end.
    ASSERT_GE(phrases->groups().size(), 5u);
    auto* list = phrases->list();
    ASSERT_NE(list, nullptr);
    // Taken while no group is open, so it counts the titles alone and is the base for the counts
    // below.
    const size_t titles = list->getItems().size();
    phrases->tapTitle(5);
    const auto& five = phrases->groups()[4].content;
    ASSERT_EQ(list->getItems().size(), titles + five.size());
    auto text = [&](int pos) {
        auto* row = list->getItem(pos)->getContent();
        return static_cast<plat::ui::Text*>(row->getChildByName("lab_phrase"))->getString();
    };
    // The open group's rows follow its title at position 5, so they run from 6 to 5 + n: with four
    // phrases, from 6 to 9. The first carries the last phrase and the last one the first.
    EXPECT_EQ(text(6), "1." + five.back());
    EXPECT_EQ(text(5 + int(five.size())), std::to_string(five.size()) + "." + five.front());
    // Opening group 2 closes group 5 first.
    phrases->tapTitle(2);
    EXPECT_EQ(phrases->openGroup(), 2);
    // The count shows the closing as well: with both groups open it would be larger by the phrases
    // of group 5.
    EXPECT_EQ(list->getItems().size(), titles + phrases->groups()[1].content.size());
    // A second tap on the open title closes it, and only the titles remain.
    phrases->tapTitle(2);
    EXPECT_EQ(list->getItems().size(), titles);

    varo::ChatQuickSendController::setChannel(Chat::PERSONAL_CHAT, 5002);
    EXPECT_EQ(varo::ChatQuickSendController::targetChannel(), Chat::PERSONAL_CHAT);
    EXPECT_EQ(varo::ChatQuickSendController::targetPlayer(), 5002);
    // The target is set and read through the class, not through a screen, so it outlives
    // `phrases`. It is put back to the kingdom so that a later test in the same run does not start
    // with player 5002 as its target.
    varo::ChatQuickSendController::setChannel(Chat::COUNTRY_CHAT, 0);
}

TEST_F(ChatScreen, ThePhraseScreenOfTheComposeScreenHandsThePhraseBack) {
    std::vector<std::pair<std::string, std::string>> handed;
    subs += varo::gViewEvent().addEventListener(
        [&](const varo::ViewEvents::QuickPhraseChosen& e) { handed.emplace_back(e.title, e.phrase); });
    // Created with true, unlike in the test before: a chosen phrase is handed on as an event to
    // whoever listens.
    auto phrases = varo::ChatQuickSendController::create(true);
    testutil::openAsTheStackDoes(kit, phrases);
    ASSERT_FALSE(phrases->groups().empty());
    // tapPhrase takes the group's number, from one, and the phrase itself. The event has to carry
    // the title of that group, which is groups()[0].
    phrases->tapPhrase(1, "Hello");
    ASSERT_EQ(handed.size(), 1u);
    EXPECT_EQ(handed[0], std::make_pair(phrases->groups()[0].title, std::string("Hello")));
}

TEST_F(ChatScreen, ChannelsSwitchWithTheirReceiverAndTheCloseFreesTheBottomBar) {
    // Both listeners are added before the screen opens, so that they also hear what the opening
    // announces.
    std::vector<bool> switches;
    std::vector<int64_t> channels;
    subs += varo::gViewEvent().addEventListener(
        [&](const varo::ViewEvents::ChatSwitchChange& e) { switches.push_back(e.open); });
    subs += varo::gViewEvent().addEventListener(
        [&](const varo::ViewEvents::ChatChannelChange& e) { channels.push_back(e.channel); });
    openChat(Chat::UNION_CHAT);
    EXPECT_EQ(screen->chatChannel(), Chat::UNION_CHAT);
    // One entry only: the opening announces the channel asked for, without going through another
    // first.
    EXPECT_EQ(channels, std::vector<int64_t>{Chat::UNION_CHAT});

    // From the player card: the personal channel with the receiver line.
    varo::gViewEvent().dispatchEvent(varo::ViewEvents::ChangePersonalChannel{5002, "Brannoc"});
    // No frame is stepped in between: the screen has already changed channel when dispatchEvent
    // returns.
    EXPECT_EQ(screen->chatChannel(), Chat::PERSONAL_CHAT);
    EXPECT_EQ(screen->receiver(), 5002);
    ASSERT_NE(screen->receiverLine(), nullptr);
    EXPECT_EQ(screen->receiverLine()->getString(), i18nText("you_say_to_other", {{"playerName", "Brannoc"}}));
    EXPECT_TRUE(screen->inputBar()->isVisible());
    EXPECT_EQ(screen->inputBar()->receiver(), 5002);
    // Kingdom, then the personal tab again: no receiver, no input bar.
    screen->tabBarCallBack(ChatController::kKingdom);
    screen->tabBarCallBack(ChatController::kPersonal);
    EXPECT_EQ(screen->receiverLine()->getString(), i18nText("no_chat_player"));
    EXPECT_FALSE(screen->inputBar()->isVisible());

    // Without an alliance the alliance tab leaves for the creation screen.
    varo::mgr<varo::AllianceBaseMgr>().SetAllianceID(0);
    // Clears the record after the alliance is gone and before the tap, so that the two names below
    // come from the tap alone.
    takeOpened();
    screen->tabBarCallBack(ChatController::kAlliance);
    EXPECT_EQ(takeOpened(), (std::vector<std::string>{"AllianceCreateController", "NotJoinAllianceView"}));

    closeChat();
    // The listener was there before the screen opened, so a single false also shows that the
    // opening itself sends no such event.
    EXPECT_EQ(switches, std::vector<bool>{false});
    EXPECT_FALSE(ChatController::isOpen());
}

TEST_F(ChatScreen, AStartWithoutAllianceShowsTheKingdomWhateverWasAsked) {
    varo::mgr<varo::AllianceBaseMgr>().SetAllianceID(0);
    // Asks for the alliance channel, which a player without an alliance cannot have; the screen
    // falls back to the kingdom.
    openChat(Chat::UNION_CHAT);
    EXPECT_EQ(screen->chatChannel(), Chat::COUNTRY_CHAT);
    EXPECT_TRUE(ChatController::isOpen());
    takeOpened();
    // With a chat screen already open, showView must not ask for a second one, so nothing is
    // recorded.
    ChatController::showView();
    EXPECT_TRUE(takeOpened().empty());
}

// A game notice stands in the other's bubble with its name in red and its
// text in a yellow, apart from a player's line; the all-screens check holds
// the text to 3:1 on the bubble. The player's line offers its translation
// in grey.
TEST_F(ChatScreen, AGameNoticeShowsItsNameInRedAndItsTextInYellow) {
    namespace ac = varo::ActivityCmd;
    // The notice is handed to the activity manager as a reply before the screen opens, and from
    // there it finds its way among the kingdom's lines.
    varo::mgr<varo::ActivityMgr>().RequestGameNoticeRsp({0, {ac::GameNotice{2, "t", "Welcome", 0, 1}}});
    chat().AddChat(line(Chat::COUNTRY_CHAT, 7, "Ann", "hers"), true);
    openChat();
    auto cells = screen->bubbles(ChatController::kKingdom);
    ASSERT_EQ(cells.size(), 2u);
    // A label that is not found gives a default colour, so the checks compare values instead of
    // following a null pointer.
    auto colours = [](const varo::DialogCell& cell, const char* label) {
        auto* text = cell.widgets().get<plat::ui::Text>(label);
        return text ? text->getTextColor() : plat::Color{};
    };
    // The notice is looked for by its text, because the test does not depend on which of the two
    // bubbles comes first.
    const auto notice = std::find_if(cells.begin(), cells.end(), [](auto* c) { return c->shownText() == "Welcome"; });
    ASSERT_NE(notice, cells.end());
    // With exactly two bubbles, the player's is the one that is not the notice's.
    const auto player = notice == cells.begin() ? cells[1] : cells[0];
    const plat::Color name = colours(**notice, "lab_name"), text = colours(**notice, "lab_content");
    // A light red, readable on the chat's dark ground (a pure red was dark
    // red on slate).
    EXPECT_EQ(name.r, 255);
    // Equal green and blue keep the hue a pure red, and the range from 90 to 140 makes it lighter
    // without turning it pink or white.
    EXPECT_EQ(name.g, name.b);
    EXPECT_GE(name.g, 90);
    EXPECT_LE(name.g, 140);
    // The player's translate toggle: a light grey on the button's blue.
    const plat::Color toggle = colours(*player, "lab_origial");
    EXPECT_TRUE(toggle.r == toggle.g && toggle.g == toggle.b && toggle.r >= 200) << int(toggle.r);
    // Yellow: red and green near each other, little blue.
    EXPECT_TRUE(text.r >= text.g && text.g >= text.r * 0.6 && text.b <= text.g * 0.5)
        << int(text.r) << "," << int(text.g) << "," << int(text.b);
    // The tuples compare all three channels at once, so a difference in one of them is enough to
    // tell the two texts apart.
    const plat::Color plain = colours(*player, "lab_content");
    EXPECT_NE(std::make_tuple(plain.r, plain.g, plain.b), std::make_tuple(text.r, text.g, text.b));
}

// In Arabic every bubble's text starts at its right, the player's own too;
// each bubble keeps its side, the player's own at the list's right and the
// others' at its left with their avatars, as in every language, so the two
// stay told apart.
TEST_F(ChatScreen, EachBubbleKeepsItsSideAndItsTextStartsFromTheRightInArabic) {
    chat().AddChat(line(Chat::COUNTRY_CHAT, 7, "Ann", "hers"), true);
    chat().AddChat(line(Chat::COUNTRY_CHAT, kSelf, "Me", "mine", "2026-05-01 10:00:01"), true);
    struct Seen {
        bool own;
        float avatar;  // the avatar's middle, across the screen
        plat::TextHAlignment text;
    };
    // Sets the language before the screen opens, since the bubbles are built then, and closes the
    // screen afterwards so that the next language gets new bubbles. The values are copied into
    // `seen`, because the cells must not be used after the close.
    const auto seenIn = [&](int64_t language) {
        varo::functionCommon::setGameLanguage(int(language));
        varo::functionCommon::setMultiLanguagePostfix();
        openChat();
        std::vector<Seen> seen;
        for (const auto* cell : screen->bubbles(ChatController::kKingdom)) {
            // The box as drawn on the screen is measured, not the icon's position within its
            // parent, so that the two languages can be compared directly.
            const plat::Rect avatar = testutil::drawnBox(cell->widgets().require("panel_player_icon"));
            seen.push_back({cell->own(), (avatar.minX() + avatar.maxX()) / 2,
                            cell->widgets().require<plat::ui::Text>("lab_content").label().getHorizontalAlignment()});
        }
        closeChat();
        return seen;
    };
    // The two variables are initialised from left to right, so English is measured first and
    // Arabic is the language left set afterwards.
    const auto english = seenIn(varo::LanguageType::ENGLISH), arabic = seenIn(varo::LanguageType::ARABIC);
    // The language is shared by the whole run. It is put back before the asserts, because a failed
    // assert leaves the test at once and would leave Arabic to the tests that follow.
    varo::functionCommon::setGameLanguage(int(varo::LanguageType::ENGLISH));
    varo::functionCommon::setMultiLanguagePostfix();
    ASSERT_EQ(english.size(), 2u);
    ASSERT_EQ(arabic.size(), 2u);
    EXPECT_FALSE(english[0].own);
    EXPECT_TRUE(english[1].own);
    // Fixes the sides once in English; the loop then only has to show that Arabic does not move
    // them.
    EXPECT_GT(english[1].avatar, english[0].avatar) << "the own bubble stands at the right";
    for (size_t i = 0; i < 2; ++i) {
        SCOPED_TRACE(english[i].own ? "own" : "other's");
        EXPECT_EQ(arabic[i].own, english[i].own);
        // One unit of tolerance allows for rounding, far less than a change of side would move the
        // avatar.
        EXPECT_NEAR(arabic[i].avatar, english[i].avatar, 1) << "keeps its side";
        EXPECT_EQ(english[i].text, plat::TextHAlignment::Left);
        EXPECT_EQ(arabic[i].text, plat::TextHAlignment::Right);
    }
}

TEST_F(ChatScreen, AFailedTranslationLeavesTheBubbleUntranslatedSoTheNextTapAsksAgain) {
    chat().AddChat(line(Chat::COUNTRY_CHAT, 7, "Ann", "Guten Morgen"), true);
    openChat();
    auto cells = screen->bubbles(ChatController::kKingdom);
    ASSERT_EQ(cells.size(), 1u);
    auto* bubble = cells[0];
    bubble->onTranslateTap();
    // The bubble counts as showing its translation from the tap on, before an answer has come,
    // which is why a failure has to take this back.
    EXPECT_TRUE(bubble->showingTranslation());
    // No account is set: the request fails on a later frame.
    kit.stepFrames(2);
    EXPECT_FALSE(bubble->showingTranslation());
    // Asked again without reopening the screen: the same bubble must accept the tap as a new
    // request.
    bubble->onTranslateTap();
    EXPECT_TRUE(bubble->showingTranslation());
}

TEST_F(ChatScreen, AnOwnBubbleGrowsItsBackgroundByTheTextLessTwoRowsAndAReportsBy20More) {
    std::string longText;
    for (int i = 0; i < 6; ++i) longText += "Every member meets at the gate tonight. ";
    struct Case {
        const char* what;
        std::string content;
        bool report;
    };
    const Case cases[] = {
        {"one row", "Hello", false},
        {"several rows", longText, false},
        {"a shared report of two rows", "5001,99,2,7,Commander Bartholomew Ironside of the Northern Legion", true},
    };
    for (const Case& c : cases) {
        auto d = line(Chat::UNION_CHAT, kSelf, "Me", c.content);
        // The message id makes the line a shared report; the content alone would be shown as
        // ordinary text.
        if (c.report) d.messageId = cate::Chat_AllianceMember_ShareMail;
        d.allianceID = kAlliance;
        chat().AddChat(d, true);
    }
    openChat(Chat::UNION_CHAT);
    auto cells = screen->bubbles(ChatController::kAlliance);
    ASSERT_EQ(cells.size(), std::size(cases));
    // The own layout as it stands before any growth.
    varo::WidgetStore plainWidgets{"plain"};
    // A second copy of the layout is loaded with its own widget store, so that the heights below
    // are measured from the layout and not written into the test.
    auto plain = varo::uiloader::shared().load(ChatController::kOwnBubble, &plainWidgets);
    ASSERT_TRUE(plain);
    const float bubble0 = plain->root->getContentSize().height;
    const float back0 = plainWidgets.require("img_bk").getContentSize().height;
    int grown = 0;
    for (size_t i = 0; i < cells.size(); ++i) {
        const Case& c = cases[i];
        SCOPED_TRACE(c.what);
        ASSERT_TRUE(cells[i]->own());
        const float h = cells[i]->widgets().require<plat::ui::Text>("lab_content").getContentSize().height;
        const float extra = c.report ? 20 : 0;
        // A bubble grows when its text, less 28, passes 28, and a report counts 20 more. A text 84
        // high gives 56 and grows: the bubble by 84 - 48 = 36, the background by 84 - 58 = 26. At
        // 56 an ordinary line gives just 28 and stays, while a report gives 48 and grows, the
        // bubble by 8 and the background by 56 - 58 + 20 = 18.
        const bool grows = h - 28 + extra > 28;
        // The bool adds one for each bubble that grows.
        grown += grows;
        EXPECT_FLOAT_EQ(cells[i]->getContentSize().height, bubble0 + (grows ? h - 48 : 0));
        EXPECT_FLOAT_EQ(cells[i]->widgets().require("img_bk").getContentSize().height,
                        back0 + (grows ? h - 58 + extra : 0));
        // The button's place is looked at only on a grown report; a bubble that keeps its height
        // has nothing to move.
        if (c.report && grows) {
            EXPECT_FLOAT_EQ(cells[i]->widgets().require("btn_translate").getPositionY(), 20)
                << "the report button 20 above the bubble's lower edge";
        }
    }
    // Keeps the loop honest: if no text passed the limit, the checks above would compare plain
    // heights and pass without having looked at any growth.
    EXPECT_EQ(grown, 2) << "the long line and the report grow";
}

TEST_F(ChatScreen, AnOwnSharedReportGoneFromTheMailboxShowsATip) {
    auto d = line(Chat::UNION_CHAT, kSelf, "Me", "5001,99,2,7,Bob");
    d.messageId = cate::Chat_AllianceMember_ShareMail;
    d.allianceID = kAlliance;
    // Only the chat line is added. The test puts no mail in the mailbox, so the report the line
    // names cannot be found there.
    chat().AddChat(d, true);
    openChat(Chat::UNION_CHAT);
    auto cells = screen->bubbles(ChatController::kAlliance);
    ASSERT_EQ(cells.size(), 1u);
    ASSERT_TRUE(cells[0]->own());
    takeOpened();
    cells[0]->onReportTap();
    // Both sides matter: no screen is opened for a report that is gone, and the player is told so
    // by exactly one tip.
    EXPECT_TRUE(takeOpened().empty());
    ASSERT_EQ(feedback.windows.size(), 1u);
    EXPECT_EQ(plat::textField(feedback.windows[0].args, "content"), i18nText("chat_report_gone"));
}

}  // namespace
}  // namespace chat_test
