// The mail screens over the demo account's mailbox (68 mails, loaded in
// pages of three over loopback), built headless on the screen kit: the
// mailbox's opening tab, its rows in steps and its one spacer, the badges,
// the selection bar and delete-all that asks first, the collect-all bar;
// the rules the screens follow as tables; the message screen; the compose
// screen's counter, receivers line, title limit, phrases and send.
#include <gtest/gtest.h>

#include "app/ModuleMgr.h"
#include "app/constant/globalcmd.h"
#include "app/constant/whole/Mail.h"
#include "app/constant/whole/Modules.h"
#include "app/controllers/ScreenRegistry.h"
#include "app/kit/buttons/BadgeLayer.h"
#include "app/kit/tabs/TabBarThreeBtnLayer.h"
#include "app/models/gViewEvent.h"
#include "app/models/mail/MailLogic.h"
#include "app/models/mail/MailMgr.h"
#include "app/models/player/other/OtherMgr.h"
#include "app/support/MainSceneJourney.h"
#include "app/support/OpenScreen.h"
#include "app/support/ScreenFixture.h"
#include "app/support/SideBySide.h"
#include "app/views/mail/MailBodies.h"
#include "app/views/mail/MailController.h"
#include "app/views/mail/MailMessageController.h"
#include "app/views/mail/MailRules.h"
#include "app/views/mail/MailSendController.h"
#include "platform/bridge/LauncherBridge.h"
#include "platform/engine/Sprite.h"
#include "platform/ui/EditBox.h"
#include "platform/ui/Text.h"

namespace mailtest {
namespace {

using namespace varo;
using plat::Record;
namespace MType = WholeDefine::MailType;
namespace MT = WholeDefine::MessageType;
namespace gc = globalcmd;

// ---- the rules, as tables ----

struct TabCase {
    int64_t personal, battle, notice, tab;
};
TEST(MailRules, TheMailboxOpensOnTheReportsUnlessOnlyMessagesOrNoticesAreUnread) {
    for (const TabCase& c : std::vector<TabCase>{{0, 0, 0, MType::BATTLE_MAIL},
                                                 {3, 1, 2, MType::BATTLE_MAIL},
                                                 {3, 0, 2, MType::PERSON_MAIL},
                                                 {0, 0, 2, MType::NOTICE_MAIL}})
        EXPECT_EQ(mailrules::defaultMailType(c.personal, c.battle, c.notice), c.tab)
            << c.personal << " " << c.battle << " " << c.notice;
}

TEST(MailRules, EachKindOpensItsScreenByName) {
    struct Case {
        int64_t type;
        bool scouted;
        const char* screen;
    };
    for (const Case& c : std::vector<Case>{{MT::MAIL_BATTLE_RESULT, false, "MailBattleResultController"},
                                           {MT::MAIL_CHAT, false, "MailMessageController"},
                                           {MT::MAIL_INVESTIGATE, true, "MailInvestigateController"},
                                           {MT::MAIL_INVESTIGATE, false, "MailNoticeController"},
                                           {MT::MAIL_GATHER, false, "MailGatherController"},
                                           {MT::MAIL_ALLIANCE_HELP, false, "MailHelpController"},
                                           {MT::MAIL_SYN_BATTLE, false, "MailHelpController"},
                                           {MT::MAIL_EARLYWARN, false, "MailEarlywarnController"},
                                           {MT::MAIL_TROOP_DEATH, false, "MailTroopDeathController"},
                                           {MT::MAIL_BEBLACKMAIL, false, "MailBeBlackmailController"},
                                           {MT::MAIL_SYSTEM, false, "MailNoticeController"},
                                           {MT::MAIL_VERSION, false, "MailNoticeController"},
                                           {99, false, "MailNoticeController"}})
        EXPECT_EQ(mailrules::detailScreenOf(c.type, c.scouted), c.screen) << c.type;
}

TEST(MailRules, TheCounterCountsCharactersAndTheReceiversNameTheCachedOnes) {
    EXPECT_EQ(mailrules::counterText(""), "0/400");
    EXPECT_EQ(mailrules::counterText("Hello"), "5/400");
    EXPECT_EQ(mailrules::counterText("你好，世界"), "5/400");  // 15 bytes
    EXPECT_EQ(mailrules::counterText("مرحبا"), "5/400");       // 10 bytes
    EXPECT_EQ(mailrules::counterText(std::string(412, 'a')), "412/400");
    auto names = [](int64_t id) -> std::optional<std::string> {
        if (id == 1001) return std::string("name1001");
        return std::nullopt;
    };
    EXPECT_EQ(mailrules::receiversText({1001, 1002}, names),
              "name1001\xEF\xBC\x8C"
              "1002");
    EXPECT_EQ(mailrules::receiversText({}, names), "");
    EXPECT_FALSE(mailrules::hasVisibleText("  \t "));
    EXPECT_TRUE(mailrules::hasVisibleText(" a "));
}

TEST(MailRules, VersionCodesCompareAsNumbers) {
    struct Case {
        const char* offered;
        const char* current;
        bool newer;
    };
    for (const Case& c : std::vector<Case>{{"10", "9", true},
                                           {"9", "10", false},
                                           {"2", "1", true},
                                           {"1", "1", false},
                                           {"2.10", "2.9", true},
                                           {"2.0.1", "2", true},
                                           {"2.0", "2", false},
                                           {"010", "9", true},
                                           {"", "1", false},
                                           {"10a", "9", false},
                                           {"1.", "1", false}})
        EXPECT_EQ(mailrules::versionIsNewer(c.offered, c.current), c.newer) << c.offered << " " << c.current;
}

TEST(MailRules, AVersionLinkOpensOnlyAsAWebAddressOfTheChannel) {
    const std::vector<std::string> hosts{"127.0.0.1:8088", "update.example"};
    struct Case {
        const char* link;
        bool opens;
    };
    for (const Case& c : std::vector<Case>{{"http://127.0.0.1:8088/Morvane/update/", true},
                                           {"https://UPDATE.example/app", true},
                                           {"http://evil.example/app", false},
                                           {"http://update.example@evil.example/", false},
                                           {"http://127.0.0.1:8088@evil.example/", false},
                                           {"file:///etc/passwd", false},
                                           {"javascript:alert(1)", false},
                                           {"http://update.example/a b", false},
                                           {"http://update.example/\n", false},
                                           {"update.example/app", false},
                                           {"", false}})
        EXPECT_EQ(mailrules::openableLink(c.link, hosts).has_value(), c.opens) << c.link;
}

// ---- the screens over the demo account ----

class MailScreens : public testutil::ScreenFixture {
protected:
    void SetUp() override {
        testutil::useShippedTexts();
        loadDemoCity();
        ScreenRegistry::global().clearOpened();
        mgr<MailMgr>().ReqMailList(3);
        bool listed = false;
        plat::Subscription s = mgr<MailMgr>().addModuleEventListener([&](const MailMgr::MailChanged& e) {
            if (e.op == WholeDefine::OperateType::REFRESHLIST) listed = true;
        });
        ASSERT_TRUE(stepUntil([&] { return listed; }));
    }
    void TearDown() override { ScreenRegistry::global().clearOpened(); }

    std::shared_ptr<MailController> openMailbox(std::optional<int64_t> type = std::nullopt) {
        return testutil::openAsTheStackDoes(kit, MailController::create(type));
    }
    std::vector<std::string> opened() const {
        std::vector<std::string> names;
        for (const auto& o : ScreenRegistry::global().opened()) names.push_back(o.name);
        return names;
    }
    size_t sentOf(int action) const { return receivedFor(gc::CMD_GAME_MAIL, action).size(); }
};

TEST_F(MailScreens, TheDemoMailboxIsLoadedWholeInPagesOfThree) {
    EXPECT_EQ(mgr<MailMgr>().storedMails(), 68u);
    EXPECT_EQ(receivedFor(gc::CMD_GAME_MAIL, gc::CTS_MAIL_GET_MAIL_LIST).size(), 23u);
    EXPECT_EQ(MailLogic::GetMailList(MType::PERSON_MAIL).size(), 16u);
    EXPECT_EQ(MailLogic::GetMailList(MType::BATTLE_MAIL).size(), 30u);
    EXPECT_EQ(MailLogic::GetMailList(MType::NOTICE_MAIL).size(), 22u);
    EXPECT_EQ(MailLogic::GetNewSize(MType::ALL_MAIL), 21);
}

// Unread reports: the reports tab, its badge and those of the other tabs.
TEST_F(MailScreens, TheMailboxOpensOnTheUnreadReportsWithABadgeATab) {
    auto box = openMailbox();
    EXPECT_EQ(box->mailType(), MType::BATTLE_MAIL);
    ASSERT_NE(box->tabBar()->badge(0), nullptr);
    EXPECT_EQ(box->tabBar()->badge(0)->countLabel()->getString(), "6");
    EXPECT_EQ(box->tabBar()->badge(1)->countLabel()->getString(), "9");
    EXPECT_EQ(box->tabBar()->badge(2)->countLabel()->getString(), "6");
    keepPicture("mailbox_reports");
}

TEST_F(MailScreens, SevenRowsThenTwoAtEachBottomScrollThenOneSpacerAndNothingMore) {
    auto box = openMailbox(MType::NOTICE_MAIL);
    EXPECT_EQ(box->shownRows(), 7u);
    std::vector<size_t> steps;
    for (int i = 0; i < 9; ++i) {
        box->onScrolledToBottom();
        steps.push_back(box->shownRows());
    }
    EXPECT_EQ(steps, (std::vector<size_t>{9, 11, 13, 15, 17, 19, 21, 22, 22}));
    EXPECT_TRUE(box->spacerShown());
    // One spacer: the row count is the mails and it.
    EXPECT_EQ(box->list()->getDelegateClass()->GetDataArrCount(), 23);
    // A tab switch starts again from seven, without the spacer.
    box->selectTab(0);
    EXPECT_EQ(box->shownRows(), 7u);
    EXPECT_FALSE(box->spacerShown());
}

// Past the last mail held (the byte bound let the oldest go), a bottom
// scroll asks a page of the older ones and the rows go on with them, to the
// tab's last mail and the spacer.
TEST_F(MailScreens, PastTheLastMailHeldABottomScrollBringsTheOlderOnesByPage) {
    auto& mails = mgr<MailMgr>();
    size_t pages = 0;
    plat::Subscription heard = mails.addModuleEventListener([&](const MailMgr::MailChanged& e) {
        if (e.op == MailMgr::kOlderPage) ++pages;
    });
    mails.setByteBound(mails.storedBytes() / 2);
    ASSERT_TRUE(mails.olderOnServer());
    const auto notices = MailLogic::GetMailList(MType::NOTICE_MAIL);
    ASSERT_LT(notices.size(), 22u);
    auto box = openMailbox(MType::NOTICE_MAIL);
    for (int i = 0; i < 60 && !box->spacerShown(); ++i) {
        const bool asks = box->shownRows() >= notices.size() && mails.olderOnServer();
        const size_t before = pages;
        box->onScrolledToBottom();
        if (asks) {
            ASSERT_TRUE(stepUntil([&] { return pages == before + 1; }));
        }
    }
    EXPECT_GT(pages, 0u);
    EXPECT_EQ(notices.size(), 22u);
    EXPECT_EQ(box->shownRows(), 22u);
    EXPECT_TRUE(box->spacerShown());
    EXPECT_FALSE(mails.olderOnServer());
}

// A tab of seven: all at once, the first scroll adds the spacer only.
TEST_F(MailScreens, ATabOfSevenShowsThemAllAndTheFirstScrollAddsTheSpacer) {
    std::vector<int64_t> extra;
    const auto reports = MailLogic::GetMailList(MType::BATTLE_MAIL);
    for (size_t i = 7; i < reports.size(); ++i) extra.push_back(reports.idAt(i));
    mgr<MailMgr>().DeleteMail(extra);
    ASSERT_TRUE(stepUntil([] { return MailLogic::GetMailList(MType::BATTLE_MAIL).size() == 7; }));
    auto box = openMailbox(MType::BATTLE_MAIL);
    EXPECT_EQ(box->shownRows(), 7u);
    box->onScrolledToBottom();
    EXPECT_EQ(box->shownRows(), 7u);
    EXPECT_TRUE(box->spacerShown());
}

TEST_F(MailScreens, ARowOpensItsKindByNameAndMarksAnUnreadMailRead) {
    auto box = openMailbox(MType::PERSON_MAIL);
    kit.stepFrames(2);
    const int64_t newest = MailLogic::GetMailList(MType::PERSON_MAIL).idAt(0);
    MailCellLayer* row = box->rowOf(newest);
    ASSERT_NE(row, nullptr);
    EXPECT_TRUE(row->widgets().require("img_read").isVisible());
    row->btnClickCheck();
    EXPECT_EQ(opened(), (std::vector<std::string>{"MailMessageController"}));
    EXPECT_EQ(ScreenRegistry::global().opened()[0].args["mailID"], newest);
    // The mark goes when the server confirms.
    ASSERT_TRUE(stepUntil([&] { return mgr<MailMgr>().storedMail(newest)->mailStatus_ == 1; }));
    kit.stepFrames(1);
    EXPECT_FALSE(box->rowOf(newest)->widgets().require("img_read").isVisible());
    EXPECT_EQ(box->tabBar()->badge(0)->countLabel()->getString(), "5");
    // A read mail sends nothing more.
    const size_t marks = sentOf(gc::CTS_MAIL_MAKE_MAIL_AS_READ);
    box->rowOf(newest)->btnClickCheck();
    EXPECT_EQ(sentOf(gc::CTS_MAIL_MAKE_MAIL_AS_READ), marks);
}

TEST_F(MailScreens, TicksOpenTheSelectionBarAndDeleteAllAsksNamingWhatItTakes) {
    auto box = openMailbox(MType::NOTICE_MAIL);
    kit.stepFrames(2);
    EXPECT_TRUE(box->rewardBarShown());
    const auto notices = MailLogic::GetMailList(MType::NOTICE_MAIL);
    MailCellLayer* first = box->rowOf(notices.idAt(0));
    MailCellLayer* second = box->rowOf(notices.idAt(1));
    ASSERT_TRUE(first && second);
    ASSERT_TRUE(kit.tapAt(plat::testkit::ScreenKit::centreOf(first->widgets().require("btn_check"))));
    ASSERT_NE(box->clearBar(), nullptr);
    EXPECT_FALSE(box->rewardBarShown());
    ASSERT_TRUE(kit.tapAt(plat::testkit::ScreenKit::centreOf(second->widgets().require("btn_check"))));
    EXPECT_EQ(box->clearBar()->getSelectCount(), 2u);
    EXPECT_EQ(kit.text("lab_mail_num"), "2 selected");

    // Delete all asks first and sends nothing until confirmed.
    tips.sureTips.clear();
    ASSERT_TRUE(kit.tap("btn_deleteall"));
    kit.advance(0.3);
    ASSERT_EQ(tips.sureTips.size(), 1u);
    EXPECT_EQ(tips.sureTips[0].content,
              "Delete all 22 mails of this tab? 6 of them are unread and 2 hold attachments not yet collected.");
    EXPECT_EQ(sentOf(gc::CTS_MAIL_DEL_ALL_MAIL), 0u);

    // The ticked two go; the bar closes with the last of them.
    ASSERT_TRUE(kit.tap("btn_delete"));
    kit.advance(0.3);
    ASSERT_TRUE(stepUntil([&] { return box->clearBar() == nullptr; }));
    EXPECT_EQ(MailLogic::GetMailList(MType::NOTICE_MAIL).size(), 20u);
    EXPECT_TRUE(box->rewardBarShown());

    // Confirmed, every notice goes.
    ASSERT_TRUE(tips.sureTips[0].lBtnCallback);
    tips.sureTips[0].lBtnCallback();
    ASSERT_TRUE(stepUntil([] { return MailLogic::GetMailList(MType::NOTICE_MAIL).empty(); }));
    EXPECT_EQ(box->shownRows(), 0u);
    EXPECT_FALSE(box->rewardBarShown());
}

TEST_F(MailScreens, TickingAndUntickingOneMailClosesTheBarAndTheTabSwitchDropsTicks) {
    auto box = openMailbox(MType::NOTICE_MAIL);
    kit.stepFrames(2);
    MailCellLayer* row = box->rowOf(MailLogic::GetMailList(MType::NOTICE_MAIL).idAt(0));
    ASSERT_NE(row, nullptr);
    const plat::Vec2 box1 = plat::testkit::ScreenKit::centreOf(row->widgets().require("btn_check"));
    ASSERT_TRUE(kit.tapAt(box1));
    ASSERT_NE(box->clearBar(), nullptr);
    ASSERT_TRUE(kit.tapAt(box1));
    EXPECT_EQ(box->clearBar(), nullptr);
    EXPECT_TRUE(box->rewardBarShown());
    ASSERT_TRUE(kit.tapAt(box1));
    box->selectTab(1);
    EXPECT_EQ(box->clearBar(), nullptr);
}

TEST_F(MailScreens, CollectAllTakesTheGiftMarksAndHidesItsBar) {
    auto box = openMailbox(MType::NOTICE_MAIL);
    kit.stepFrames(2);
    const auto notices = MailLogic::GetMailList(MType::NOTICE_MAIL);
    MailCellLayer* gift = nullptr;
    for (size_t i = 0; i < 7 && !gift; ++i)
        if (auto* r = box->rowOf(notices.idAt(i)); r && r->giftShown()) gift = r;
    ASSERT_NE(gift, nullptr);
    ASSERT_TRUE(kit.tap("btn_receive"));
    kit.advance(0.3);
    ASSERT_TRUE(stepUntil([&] { return !box->rewardBarShown(); }));
    EXPECT_FALSE(gift->giftShown());
    EXPECT_EQ(mgr<MailMgr>().uncollectedCount(MType::NOTICE_MAIL), 0);
}

TEST_F(MailScreens, ANewMailOfAnotherTabRaisesItsBadgeAndStartsTheShownTabAgain) {
    auto box = openMailbox(MType::NOTICE_MAIL);
    box->onScrolledToBottom();
    EXPECT_EQ(box->shownRows(), 9u);
    pushAndWait({{"cmd", "CMD_GAME_MAIL"},
                 {"action", "STC_NOTICE_NEW_MAIL"},
                 {"pbtype", "tutorial.MailList"},
                 {"record",
                  {{"mail", Record::array({{{"mailID", 30001},
                                            {"mailType", 1},
                                            {"messageType", 1},
                                            {"mailStatus", 2},
                                            {"sender", 5003},
                                            {"title", "Hallo"}}})}}}});
    EXPECT_EQ(box->shownRows(), 7u);
    EXPECT_EQ(box->tabBar()->badge(0)->countLabel()->getString(), "7");
}

// ---- the message screen ----

TEST_F(MailScreens, AMessageShowsItsSenderTitleAndTextAndDeletesItself) {
    const int64_t id = 20060;
    const bool cached = mgr<OtherMgr>().GetPlayerDataNotRequest(5002) != nullptr;
    auto screen = testutil::openAsTheStackDoes(kit, MailMessageController::create(id));
    EXPECT_EQ(kit.text("lab_name"), cached ? "Brannoc" : "Unknown");
    EXPECT_EQ(kit.text("lab_tittle"), "Brannoc here");
    EXPECT_EQ(kit.text("lab_content"), "Brannoc here: meet me at Wolfden, I have a plan for the fortress.");
    EXPECT_EQ(kit.text("lab_origial"), "Translate");
    // The profile button stands for a sender cached when it opened.
    EXPECT_EQ(kit.isShown("btn_info"), cached);
    ASSERT_TRUE(kit.tap("btn_reply"));
    kit.advance(0.3);
    ASSERT_EQ(opened(), (std::vector<std::string>{"MailSendController"}));
    EXPECT_EQ(ScreenRegistry::global().opened()[0].args["receiveList"], Record({5002}));
    EXPECT_EQ(ScreenRegistry::global().opened()[0].args["title"], "Reply");
    ASSERT_TRUE(kit.tap("btn_delete"));
    kit.advance(0.3);
    ASSERT_TRUE(stepUntil([&] { return !mgr<MailMgr>().storedMail(id); }));
}

TEST_F(MailScreens, ALongTitleIsCutToItsLine) {
    pushAndWait({{"cmd", "CMD_GAME_MAIL"},
                 {"action", "STC_NOTICE_NEW_MAIL"},
                 {"pbtype", "tutorial.MailList"},
                 {"record",
                  {{"mail", Record::array({{{"mailID", 30002},
                                            {"mailType", 1},
                                            {"messageType", 1},
                                            {"sender", 5002},
                                            {"title", std::string(120, 'W')}}})}}}});
    testutil::openAsTheStackDoes(kit, MailMessageController::create(30002));
    const std::string shown = kit.text("lab_tittle");
    EXPECT_LT(shown.size(), 120u);
    EXPECT_EQ(shown.substr(shown.size() - 4), " ...");
}

// ---- the compose screen ----

class ComposeScreen : public MailScreens {
protected:
    std::shared_ptr<MailSendController> compose(std::vector<int64_t> to, bool king = false) {
        MailSendController::Param p;
        p.receiveList = std::move(to);
        p.isBattleType = king;
        return testutil::openAsTheStackDoes(kit, MailSendController::create(std::move(p)));
    }
    // As the player does: a tap on the field, the typing, the return key.
    void typeTitle(MailSendController& s, const std::string& text) {
        ASSERT_TRUE(kit.tapAt(plat::testkit::ScreenKit::centreOf(*s.titleField())));
        ASSERT_TRUE(kit.keyboard().type(text));
        ASSERT_TRUE(kit.keyboard().pressReturn());
    }
    void typeContent(MailSendController& s, const std::string& text) {
        s.openContentKeyboard();
        ASSERT_TRUE(kit.keyboard().type(text));
    }
};

TEST_F(ComposeScreen, TheReceiversNameTheCachedAndTheCounterCountsCharacters) {
    mgr<OtherMgr>().GetPlayerData(5002);
    ASSERT_TRUE(stepUntil([] { return mgr<OtherMgr>().GetPlayerDataNotRequest(5002) != nullptr; }));
    auto s = compose({5002, 1002});
    EXPECT_EQ(kit.text("lab_receive"),
              "Brannoc\xEF\xBC\x8C"
              "1002");
    EXPECT_EQ(kit.text("lab_count"), "0/400");
    EXPECT_FALSE(s->sendEnabled());
    typeContent(*s, "你好，勇士");
    EXPECT_EQ(kit.text("lab_count"), "5/400");
    EXPECT_EQ(s->contentText(), "你好，勇士");
    // Still no title: send stays off; a title of spaces does not count.
    EXPECT_FALSE(s->sendEnabled());
    kit.keyboard().pressReturn();
    typeTitle(*s, "   ");
    EXPECT_FALSE(s->sendEnabled());
    typeTitle(*s, "Hi");
    EXPECT_EQ(s->enteredTitle(), "   Hi");
    EXPECT_TRUE(s->sendEnabled());
    keepPicture("compose");
}

TEST_F(ComposeScreen, TheTitleStopsAtEightyAndTheContentAtFourHundredCharacters) {
    auto s = compose({5002});
    EXPECT_EQ(s->titleField()->getMaxLength(), 80);
    typeTitle(*s, std::string(81, 'T'));
    EXPECT_EQ(s->enteredTitle(), std::string(80, 'T'));
    typeContent(*s, std::string(401, 'c'));
    EXPECT_EQ(kit.text("lab_count"), "400/400");
}

TEST_F(ComposeScreen, APhraseFillsAnEmptyTitleAndLengthensTheContentPastItsLimit) {
    auto s = compose({5002});
    typeContent(*s, std::string(400, 'c'));
    kit.keyboard().pressReturn();
    ASSERT_TRUE(kit.tap("btn_phrase"));
    kit.advance(0.3);
    EXPECT_EQ(opened(), (std::vector<std::string>{"ChatQuickSendController"}));
    gViewEvent().dispatchEvent(ViewEvents::QuickPhraseChosen{"Greetings", "Hello there!"});
    EXPECT_EQ(s->enteredTitle(), "Greetings");
    EXPECT_EQ(kit.text("lab_count"), "412/400");
    gViewEvent().dispatchEvent(ViewEvents::QuickPhraseChosen{"Farewell", "Bye"});
    EXPECT_EQ(s->enteredTitle(), "Greetings");
    EXPECT_EQ(kit.text("lab_count"), "415/400");
    EXPECT_TRUE(s->sendEnabled());
    ASSERT_TRUE(kit.tap("btn_reset"));
    kit.advance(0.3);
    EXPECT_EQ(s->enteredTitle(), "");
    EXPECT_EQ(kit.text("lab_count"), "0/400");
    EXPECT_FALSE(s->sendEnabled());
}

TEST_F(ComposeScreen, ARefusedSendShowsItsTipAndKeepsTheTexts) {
    auto s = compose({5002, 77777});
    typeTitle(*s, "Hi");
    typeContent(*s, "Hello");
    kit.keyboard().pressReturn();
    tips.tips.clear();
    // One request while it is out: a second tap before the answer sends nothing.
    s->btnSendClick();
    EXPECT_FALSE(s->sendEnabled());
    s->btnSendClick();
    ASSERT_TRUE(stepUntil([&] { return !tips.tips.empty(); }));
    EXPECT_EQ(tips.tips.back().content, "Target not found");
    EXPECT_EQ(s->enteredTitle(), "Hi");
    EXPECT_EQ(s->contentText(), "Hello");
    EXPECT_TRUE(s->sendEnabled());
    EXPECT_EQ(sentOf(gc::CTS_MAIL_SEND_MAIL), 1u);
}

TEST_F(ComposeScreen, TheKingsMailGoesToAllOnItsOwnRoad) {
    auto s = compose({5002}, true);
    EXPECT_EQ(kit.text("lab_receive"), "All players of the kingdom");
    typeTitle(*s, "Decree");
    typeContent(*s, "Peace");
    s->btnSendClick();
    ASSERT_TRUE(
        stepUntil([&] { return receivedFor(gc::CMD_THRONE_WAR_PLAYER_MODULE, gc::CTS_THRONE_MAIL).size() == 1; }));
    EXPECT_EQ(sentOf(gc::CTS_MAIL_SEND_MAIL), 0u);
}

// ---- the head block ----

TEST_F(MailScreens, TheHeadBlocksSenderPictureFillsItsFrameClippedTo158By191) {
    testutil::inEachPlayedLanguage([&](const std::string&) {
        auto block = MailMessageLayere::create({"Gathering", "Your troops came back", std::nullopt});
        kit.scene().addChild(block);
        auto* clip = dynamic_cast<plat::ClippingRectangleNode*>(testutil::namedIn(block.get(), "clip_avatar"));
        ASSERT_NE(clip, nullptr);
        ASSERT_EQ(clip->getChildren().size(), 1u);
        auto* avatar = dynamic_cast<plat::Sprite*>(clip->getChildren().front().get());
        ASSERT_NE(avatar, nullptr);
        EXPECT_FALSE(avatar->isPlaceholder()) << avatar->getImageName();
        const plat::Rect region = clip->getClippingRegion();
        EXPECT_FLOAT_EQ(region.size.width, 158);
        EXPECT_FLOAT_EQ(region.size.height, 191);
        EXPECT_FLOAT_EQ(region.origin.y, 20) << "20 above the picture's base";
        const plat::Vec2 low = clip->convertToWorldSpace(region.origin);
        const plat::Rect shown(low.x, low.y, region.size.width, region.size.height);
        // The picture covers the whole clip, and the clip lies on the frame.
        EXPECT_TRUE(testutil::within(testutil::drawnBox(*avatar), shown));
        const plat::Rect frame = testutil::drawnBox(block->widgets().require("img_bg"));
        EXPECT_NEAR(shown.minX() + shown.size.width / 2, frame.minX() + frame.size.width / 2, 0.5);
        EXPECT_NEAR(shown.minY() + shown.size.height / 2, frame.minY() + frame.size.height / 2, 0.5);
        EXPECT_TRUE(testutil::within(frame, shown)) << "nothing of the picture past the frame's rim";
        block->removeFromParent();
    });
}

// The head's title and text stand clear of the sender's frame, on the side
// their line reads from, and inside the block's ground (they touched the
// frame's rim); the frame stands inside the ground's rim (it lay on it).
TEST_F(MailScreens, TheHeadBlocksTextsStandClearOfTheSendersFrameInsideTheGround) {
    testutil::inEachPlayedLanguage([&](const std::string& code) {
        auto block = MailMessageLayere::create({"Gathering", "Your troops came back", std::nullopt});
        kit.scene().addChild(block);
        const plat::Rect frame = testutil::drawnBox(block->widgets().require("img_bg"));
        const plat::Rect ground = testutil::drawnBox(block->widgets().require("img_bk"));
        EXPECT_GE(frame.minX(), ground.minX() + 8) << code;
        EXPECT_LE(frame.maxX(), ground.maxX() - 8) << code;
        for (const char* name : {"lab_tittle", "lab_content"}) {
            SCOPED_TRACE(code + " " + name);
            const plat::Rect text = testutil::drawnBox(block->widgets().require(name));
            EXPECT_GE(code == "ar" ? frame.minX() - text.maxX() : text.minX() - frame.maxX(), 8);
            EXPECT_GE(text.minX(), ground.minX() + 8);
            EXPECT_LE(text.maxX(), ground.maxX() - 8);
        }
        block->removeFromParent();
    });
}

TEST_F(MailScreens, AVersionNoticeNewerThanTheClientOffersItsLinkOnlyOnAPhone) {
    // The demo's version notice offers "2" against the desktop's "1".
    int64_t version = 0;
    for (int64_t id : mgr<MailMgr>().mailIds(MType::NOTICE_MAIL))
        if (mgr<MailMgr>().storedMail(id)->messageType_ == MT::MAIL_VERSION) version = id;
    ASSERT_NE(version, 0);
    std::vector<std::string> openedLinks;
    plat::bridge::setUrlOpener([&](const std::string& url) { openedLinks.push_back(url); });
    auto block = MailMessageLayere::create({"Version", "A new version", version});
    EXPECT_TRUE(block->hasLinkButton());
    EXPECT_EQ(block->link(), "");  // neither iOS nor Android
    block->openLink();
    EXPECT_TRUE(openedLinks.empty());
    auto plain = MailMessageLayere::create({"Title", "Body", std::nullopt});
    EXPECT_FALSE(plain->hasLinkButton());
    EXPECT_EQ(plain->grownBy(), 0);
    plat::bridge::setUrlOpener({});
}

}  // namespace
}  // namespace mailtest
