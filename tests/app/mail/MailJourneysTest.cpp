// The player's journeys through the mail over loopback, as the player takes
// them: the demo account plays as a guest up to the main scene, its mailbox
// comes in pages at the start of play, and the test taps its way through
// the screens on the real screen stack and back to the main scene.
#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <optional>

#include "app/ModuleMgr.h"
#include "app/campaign/CampaignRoads.h"
#include "app/chat/ChatRoads.h"
#include "app/command/CmdPB.h"
#include "app/constant/global.h"
#include "app/constant/globalcmd.h"
#include "app/constant/whole/Guide.h"
#include "app/constant/whole/Mail.h"
#include "app/constant/whole/Modules.h"
#include "app/constant/whole/Player.h"
#include "app/controllers/AppScenes.h"
#include "app/controllers/ScreenRegistry.h"
#include "app/controllers/UINavigationController.h"
#include "app/kit/buttons/BadgeLayer.h"
#include "app/kit/platform/sdkmodule.h"
#include "app/kit/tabs/TabBarThreeBtnLayer.h"
#include "app/kit/troops/MarchHeroCell.h"
#include "app/kit/window/ScreenTipWindow.h"
#include "app/kit/window/SimpleWindow.h"
#include "app/login/model/LoginTestSupport.h"
#include "app/models/DataLoadMgr.h"
#include "app/models/ErrHandle.h"
#include "app/models/ScreenFeedback.h"
#include "app/models/alliance/AllianceBaseMgr.h"
#include "app/models/battle/FightMgr.h"
#include "app/models/general/BagMgr.h"
#include "app/models/general/GameTop.h"
#include "app/models/guide/GuideMgr.h"
#include "app/models/mail/MailLogic.h"
#include "app/models/mail/MailMgr.h"
#include "app/scenes/GameTopScenes.h"
#include "app/scenes/MainLayer.h"
#include "app/scenes/ScreenHost.h"
#include "app/support/LoginSceneFixture.h"
#include "app/support/MainSceneJourney.h"
#include "app/support/NetworkFrames.h"
#include "app/support/ShownToPlayer.h"
#include "app/util/Localize.h"
#include "app/util/functionCommon/Language.h"
#include "app/views/campaign/BarrierController.h"
#include "app/views/campaign/BattleResultPanels.h"
#include "app/views/campaign/PVEMainController.h"
#include "app/views/login/ScreenLoginViews.h"
#include "app/views/mail/BattleCoursePopView.h"
#include "app/views/mail/BattleDetailController.h"
#include "app/views/mail/MailBattleResultController.h"
#include "app/views/mail/MailController.h"
#include "app/views/mail/MailMessageController.h"
#include "app/views/mail/MailReportScreens.h"
#include "app/views/mail/MailSendController.h"
#include "app/views/main/bottom/MainBottomLayer.h"
#include "app/views/main/startup/StartupChain.h"
#include "app/views/march/MarchController.h"
#include "app/widgets/UIPushButton.h"
#include "platform/bridge/DesktopPlatform.h"
#include "platform/bridge/PlatformBridge.h"
#include "platform/core/Paths.h"
#include "platform/testkit/ScreenKit.h"
#include "platform/ui/EditBox.h"
#include "platform/ui/Text.h"
#include "testserver/Scenario.h"
#include "testserver/TestServer.h"
#include "testserver/http/HttpTestServer.h"

namespace {

using namespace varo;
using plat::Record;
namespace gc = globalcmd;
namespace MType = WholeDefine::MailType;
constexpr int kCampaignButton = 0, kMailButton = 3, kAllianceButton = 2;

// Records what the managers show and, when asked, opens their windows by
// name as the client's feedback host does.
struct OpeningFeedback : testutil::RecordingFeedback {
    bool opens = false;
    bool openWindow(const ScreenName& name, const plat::Record& args, int zOrder) override {
        RecordingFeedback::openWindow(name, args, zOrder);
        return !opens || ScreenRegistry::global().open(name, args);
    }
};

// The fixture's recorder of tips, but a question also stands on the scene
// as the client's tip host shows it, so that the player answers it by a tap.
struct AskingTips : varo::TipWindow {
    explicit AskingTips(testutil::RecordingTips& recorded) : recorded(recorded) {}
    void showSimpleTip(const varo::SimpleTipParam& p, int zOrder) override { recorded.showSimpleTip(p, zOrder); }
    void showSureTip(const varo::SureTipParam& p, int zOrder) override {
        recorded.showSureTip(p, zOrder);
        varo::screenTipWindow().showSureTip(p, zOrder);
    }
    void closeLastTip() override { varo::screenTipWindow().closeLastTip(); }
    bool hasScreenStack() const override { return recorded.hasScreenStack(); }
    bool isLayerOpen(const std::string& key) const override { return recorded.isLayerOpen(key); }
    void pushLayer(const std::string& key) override { recorded.pushLayer(key); }

    testutil::RecordingTips& recorded;
};

class MailJourney : public testutil::LoginSceneFixture {
protected:
    MailJourney() {
        testutil::useShippedTexts();
        localize::registerStringTables();
        // In English, the object names too: later tests find them so.
        functionCommon::setGameLanguage(LanguageType::ENGLISH);
        functionCommon::setMultiLanguagePostfix();
        platform("demo", true);
        Feedback::setHost(&feedback);
        // The start-up pop-ups (the game notice, the login bonus) wait, as
        // for a screen opened on demand: the journeys start from the bar.
        StartupChain::holdPopUps(true);
        ScreenRegistry::global().clearOpened();
    }
    ~MailJourney() override {
        // What the journey opened, for the coverage of registered names.
        testutil::recordJourneyReach({});
        ScreenRegistry::global().clearOpened();
        StartupChain::holdPopUps(false);
        Feedback::setHost(nullptr);
    }

    // Up to the main scene with the whole mailbox in.
    void playToTheMainScene() {
        start(true);
        varo::ErrHandle::setTipWindow(&asking);
        ASSERT_TRUE(stepUntil([&] { return runningScene() == "MainScene"; }));
        ASSERT_TRUE(stepUntil([] { return mgr<MailMgr>().storedMails() == 68 && bottom() && bottom()->mailBadge(); }));
    }
    ::testing::AssertionResult stepUntil(const std::function<bool()>& done, double realSeconds = 20) {
        return LoginSceneFixture::stepUntil(done, realSeconds);
    }
    static MainBottomLayer* bottom() { return gMainLayer() ? gMainLayer()->layerBottom() : nullptr; }
    static std::string mailBadge() {
        auto* b = bottom() ? bottom()->mailBadge() : nullptr;
        return b && b->countLabel() ? b->countLabel()->getString() : "";
    }
    static UIViewController* top() {
        auto stack = gNavigationController();
        return stack ? stack->topViewController() : nullptr;
    }
    static size_t stacked() {
        auto stack = gNavigationController();
        return stack ? stack->viewControllers().size() : 0;
    }
    template <class T>
    T* topAs() {
        return dynamic_cast<T*>(top());
    }
    // A tap where a finger reaches the node (its centre, else a point of it
    // that shows), failing with what covers it where nothing does; a
    // button's click lands a moment after.
    void tapNode(const plat::Node* node) {
        ASSERT_NE(node, nullptr);
        const std::optional<plat::Vec2> at = testutil::touchPointOf(*node);
        ASSERT_TRUE(at) << "no finger reaches " << node->getName() << ": " << testutil::coveredTapFault(*node);
        ASSERT_TRUE(kit.tapAt(*at));
        kit.advance(0.3);
    }
    void tapFeature(int index) {
        plat::Node* holder = bottom()->featureButton(index);
        ASSERT_NE(holder, nullptr);
        tapNode(holder->getChildByName("btn_bg"));
    }
    void typeInto(plat::ui::EditBox* box, const std::string& text) {
        tapNode(box);
        ASSERT_TRUE(kit.keyboard().type(text));
        ASSERT_TRUE(kit.keyboard().pressReturn());
    }
    void write(MailSendController& compose, const std::string& title, const std::string& content) {
        typeInto(compose.titleField(), title);
        tapNode(&compose.widgets().require("panel_touch"));
        ASSERT_TRUE(kit.keyboard().type(content));
        ASSERT_TRUE(kit.keyboard().pressReturn());
    }
    // Chapter 2's zones from the bar's campaign button and its chapter row,
    // the zone's pin, and March on the march screen with what it offers (a
    // commander tapped when it chose none, its troops as it set them);
    // returns once the battle runs.
    void fightZone(const std::string& zone, BarrierController*& zones) {
        tapFeature(kCampaignButton);
        PVENormalLayer* chapters = nullptr;
        ASSERT_TRUE(stepUntil([&] {
            chapters = testutil::firstOf<PVENormalLayer>(plat::Director::shared().getRunningScene());
            return chapters && chapters->cellOf(310001) != nullptr;
        }));
        tapNode(chapters->cellOf(310001));
        ASSERT_TRUE(stepUntil([&] { return topAs<BarrierController>() != nullptr; }));
        zones = topAs<BarrierController>();
        ASSERT_TRUE(stepUntil([&] { return testutil::zonePinIn(zones, zone) != nullptr; }));
        tapNode(testutil::zonePinIn(zones, zone));
        ASSERT_TRUE(stepUntil([&] { return topAs<MarchController>() != nullptr; }));
        auto* march = topAs<MarchController>();
        ASSERT_TRUE(stepUntil([&] { return march->selectedHero() || testutil::firstOf<MarchHeroCell>(march); }))
            << "the march screen offers no commander";
        if (!march->selectedHero()) tapNode(testutil::firstOf<MarchHeroCell>(march)->selectButton());
        ASSERT_TRUE(stepUntil([&] { return march->marchButton() && march->marchButton()->isButtonEnabled(); }));
        tapNode(march->marchButton());
        ASSERT_TRUE(stepUntil([] { return mgr<FightMgr>().hasBattle(); }));
    }
    // The battle's result panel of that kind on the running scene.
    template <class Panel>
    static Panel* resultPanel() {
        for (const auto& child : plat::Director::shared().getRunningScene()->getChildren())
            if (auto* p = dynamic_cast<Panel*>(child.get())) return p;
        return nullptr;
    }
    bool tipShown(const std::string& content) const {
        for (const auto& t : tips.tips)
            if (t.content == content) return true;
        return false;
    }
    std::vector<Record> sentMails() const {
        std::vector<Record> out;
        for (const auto& c : server->received()) {
            if (int(c.cmd) != gc::CMD_GAME_MAIL || int(c.action) != gc::CTS_MAIL_SEND_MAIL) continue;
            plat::CommandMessage m;
            m.setBody(c.body);
            Record body;
            if (CmdPB::decode("tutorial.Mail", m.ReadBinary(), body)) out.push_back(body);
        }
        return out;
    }
    // Drags the list up until the node stands in the screen.
    void bringIntoView(const std::string& list, const plat::Node* node) {
        ASSERT_NE(node, nullptr);
        for (int i = 0; i < 12; ++i) {
            const float y = plat::testkit::ScreenKit::centreOf(*node).y;
            if (y > 120 && y < 760) return;
            ASSERT_TRUE(kit.drag(list, {0, y < 120 ? 200.0f : -200.0f}));
            kit.advance(0.6);
        }
    }
    size_t mailRequests(int action) const {
        size_t n = 0;
        for (const auto& c : server->received()) n += int(c.cmd) == gc::CMD_GAME_MAIL && int(c.action) == action;
        return n;
    }
    void backToTheMainScene() {
        while (stacked() > 0) {
            const size_t before = stacked();
            kit.backKey();
            ASSERT_TRUE(stepUntil([&] { return stacked() < before; }));
        }
        EXPECT_EQ(runningScene(), "MainScene");
    }

    OpeningFeedback feedback;
    AskingTips asking{tips};
};

// The badge counts the unread; Brannoc's message is read (the badge
// lowers) and answered; his reply comes as a new mail on top.
TEST_F(MailJourney, FromTheBadgeToBrannocsMessageAReplyAndBack) {
    playToTheMainScene();
    EXPECT_EQ(mailBadge(), "21");
    tapFeature(kMailButton);
    ASSERT_TRUE(stepUntil([&] { return topAs<MailController>() != nullptr; }));
    auto* box = topAs<MailController>();
    EXPECT_EQ(box->mailType(), MType::BATTLE_MAIL);
    tapNode(box->tabBar()->tab(0));
    ASSERT_EQ(box->mailType(), MType::PERSON_MAIL);
    kit.stepFrames(2);
    const int64_t brannoc = MailLogic::GetMailList(MType::PERSON_MAIL).idAt(0);
    ASSERT_EQ(mgr<MailMgr>().storedMail(brannoc)->sender_, 5002);
    MailCellLayer* row = box->rowOf(brannoc);
    ASSERT_NE(row, nullptr);
    tapNode(&row->widgets().require("btn_click"));
    ASSERT_TRUE(stepUntil([&] { return topAs<MailMessageController>() != nullptr; }));
    ASSERT_TRUE(stepUntil([&] { return mailBadge() == "20"; }));

    tapNode(kit.find("btn_reply"));
    ASSERT_TRUE(stepUntil([&] { return topAs<MailSendController>() != nullptr; }));
    auto* compose = topAs<MailSendController>();
    EXPECT_EQ(kit.text("lab_receive"), "Brannoc");
    write(*compose, "Wolfden", "I will be there at dawn.");
    tapNode(kit.find("btn_send"));
    ASSERT_TRUE(stepUntil([&] { return tipShown("Mail sent"); }));
    ASSERT_TRUE(stepUntil([&] { return topAs<MailMessageController>() != nullptr; }));
    const auto sent = sentMails();
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_EQ(sent[0]["receiver"], Record({5002}));
    EXPECT_EQ(sent[0]["title"], "Wolfden");
    // His reply tops the list and raises the badge.
    ASSERT_TRUE(stepUntil([] { return MailLogic::GetMailList(MType::PERSON_MAIL).idAt(0) == 20061; }));
    ASSERT_TRUE(stepUntil([&] { return mailBadge() == "21"; }));
    backToTheMainScene();
}

// The hub's mail to all goes to its twelve members; a reply to a player the
// server no longer knows is refused: compose stays with its texts, and says
// why.
TEST_F(MailJourney, TheHubsMailToAllAndARefusedReceiver) {
    playToTheMainScene();
    ASSERT_TRUE(stepUntil([] { return mgr<AllianceBaseMgr>().GetAllianceID() != 0; }));
    tapFeature(kAllianceButton);
    ASSERT_TRUE(stepUntil([&] { return kit.find("btn_mail_all") != nullptr; }));
    // The first tap may only ask for the member list.
    for (int i = 0; i < 3 && !topAs<MailSendController>(); ++i) {
        tapNode(kit.find("btn_mail_all"));
        stepUntil([&] { return topAs<MailSendController>() != nullptr; }, 3);
    }
    auto* compose = topAs<MailSendController>();
    ASSERT_NE(compose, nullptr);
    write(*compose, "Rally", "Everyone to the fortress tonight.");
    tapNode(kit.find("btn_send"));
    ASSERT_TRUE(stepUntil([&] { return tipShown("Mail sent"); }));
    ASSERT_TRUE(stepUntil([&] { return topAs<MailSendController>() == nullptr; }));
    ASSERT_EQ(sentMails().size(), 1u);
    EXPECT_EQ(sentMails()[0]["receiver"].size(), 12u);

    // A message from a player the server no longer knows, answered from
    // the box: the reply is refused.
    tips.tips.clear();
    server->pushToAll({{"cmd", "CMD_GAME_MAIL"},
                       {"action", "STC_NOTICE_NEW_MAIL"},
                       {"pbtype", "tutorial.MailList"},
                       {"record",
                        {{"mail", Record::array({{{"mailID", 20101},
                                                  {"mailType", MType::PERSON_MAIL},
                                                  {"messageType", 1},
                                                  {"mailStatus", 2},
                                                  {"sender", 77777},
                                                  {"title", "Farewell"},
                                                  {"content", "I leave the kingdom."}}})}}}});
    ASSERT_TRUE(stepUntil([] { return mgr<MailMgr>().storedMail(20101) != nullptr; }));
    backToTheMainScene();
    tapFeature(kMailButton);
    ASSERT_TRUE(stepUntil([&] { return topAs<MailController>() != nullptr; }));
    auto* box = topAs<MailController>();
    tapNode(box->tabBar()->tab(0));
    ASSERT_EQ(box->mailType(), MType::PERSON_MAIL);
    ASSERT_TRUE(stepUntil([&] { return box->rowOf(20101) != nullptr; }));
    tapNode(&box->rowOf(20101)->widgets().require("btn_click"));
    ASSERT_TRUE(stepUntil([&] { return topAs<MailMessageController>() != nullptr; }));
    tapNode(kit.find("btn_reply"));
    ASSERT_TRUE(stepUntil([&] { return topAs<MailSendController>() != nullptr; }));
    compose = topAs<MailSendController>();
    write(*compose, "Hello", "Who are you?");
    tapNode(kit.find("btn_send"));
    ASSERT_TRUE(stepUntil([&] { return tipShown("Target not found"); }));
    kit.stepFrames(2);
    ASSERT_EQ(topAs<MailSendController>(), compose);
    EXPECT_EQ(compose->enteredTitle(), "Hello");
    EXPECT_EQ(compose->contentText(), "Who are you?");
    backToTheMainScene();
}

// Notices, from the bar's mail button and their tab: collect all fills the
// bag; a ticked mail is deleted; delete-all asks first; after a reconnect a
// new mail still lands.
TEST_F(MailJourney, CollectDeleteAndANewMailAfterAReconnect) {
    playToTheMainScene();
    auto& bag = mgr<BagMgr>();
    const int64_t cards = bag.GetCountByOID(102005);
    tapFeature(kMailButton);
    ASSERT_TRUE(stepUntil([&] { return topAs<MailController>() != nullptr; }));
    auto* box = topAs<MailController>();
    tapNode(box->tabBar()->tab(2));
    ASSERT_EQ(box->mailType(), MType::NOTICE_MAIL);
    ASSERT_TRUE(stepUntil([&] { return box->rewardBarShown(); }));
    tapNode(kit.find("btn_receive"));
    ASSERT_TRUE(stepUntil([&] { return bag.GetCountByOID(102005) == cards + 1; }));
    ASSERT_TRUE(stepUntil([&] { return !box->rewardBarShown(); }));

    const int64_t first = MailLogic::GetMailList(MType::NOTICE_MAIL).idAt(0);
    MailCellLayer* row = box->rowOf(first);
    ASSERT_NE(row, nullptr);
    tapNode(&row->widgets().require("btn_check"));
    tapNode(kit.find("btn_delete"));
    ASSERT_TRUE(stepUntil([&] { return !mgr<MailMgr>().storedMail(first); }));
    kit.stepFrames(2);
    EXPECT_EQ(box->rowOf(first), nullptr);
    EXPECT_EQ(MailLogic::GetMailList(MType::NOTICE_MAIL).size(), 21u);

    // Delete-all asks first. Cancelled, it sends nothing: the ticked mail's
    // delete, answered after anything sent before it, finds no delete-all
    // at the server. Confirmed, every notice goes.
    auto answer = [&](bool confirm) {
        SimpleWindow* ask = nullptr;
        ASSERT_TRUE(stepUntil([&] {
            ask = testutil::firstOf<SimpleWindow>(plat::Director::shared().getRunningScene());
            return ask && ask->getNumberOfRunningActions() == 0;
        }));
        const auto shown = testutil::textsShownIn(*ask);
        EXPECT_NE(std::find(shown.begin(), shown.end(), tips.sureTips.back().content), shown.end());
        tapNode(confirm ? ask->leftButton() : ask->rightButton());
        ASSERT_TRUE(
            stepUntil([] { return !testutil::firstOf<SimpleWindow>(plat::Director::shared().getRunningScene()); }));
    };
    auto tickTheFirst = [&] {
        tapNode(&box->rowOf(MailLogic::GetMailList(MType::NOTICE_MAIL).idAt(0))->widgets().require("btn_check"));
    };
    tickTheFirst();
    tapNode(kit.find("btn_deleteall"));
    ASSERT_NO_FATAL_FAILURE(answer(false));
    tapNode(kit.find("btn_delete"));
    ASSERT_TRUE(stepUntil([] { return MailLogic::GetMailList(MType::NOTICE_MAIL).size() == 20u; }));
    EXPECT_EQ(mailRequests(gc::CTS_MAIL_DEL_ALL_MAIL), 0u);
    kit.stepFrames(2);
    tickTheFirst();
    tapNode(kit.find("btn_deleteall"));
    ASSERT_NO_FATAL_FAILURE(answer(true));
    ASSERT_TRUE(stepUntil([] { return MailLogic::GetMailList(MType::NOTICE_MAIL).empty(); }));
    EXPECT_EQ(mailRequests(gc::CTS_MAIL_DEL_ALL_MAIL), 1u);

    // The connection drops; the client comes back by itself and plays again.
    // The push waits for the new start of play and its whole mail list: a
    // list still coming would be the server's, which has no such mail.
    int readies = 0;
    bool listed = false;
    plat::Subscription ready = mgr<DataLoadMgr>().addEventListener<DataLoadMgr::GameDataReady>([&] { ++readies; });
    plat::Subscription list = mgr<MailMgr>().addModuleEventListener([&](const MailMgr::MailChanged& e) {
        if (e.op == WholeDefine::OperateType::REFRESHLIST) listed = true;
    });
    const size_t accepted = server->acceptedConnections();
    server->dropConnections();
    ASSERT_TRUE(stepUntil([&] { return server->acceptedConnections() > accepted; }));
    ASSERT_TRUE(stepUntil([&] { return readies > 0 && listed; }));
    EXPECT_EQ(mgr<MailMgr>().storedMails(), 46u);
    server->pushToAll({{"cmd", "CMD_GAME_MAIL"},
                       {"action", "STC_NOTICE_NEW_MAIL"},
                       {"pbtype", "tutorial.MailList"},
                       {"record",
                        {{"mail", Record::array({{{"mailID", 20100},
                                                  {"mailType", 3},
                                                  {"messageType", 2},
                                                  {"mailStatus", 2},
                                                  {"title", "After the storm"}}})}}}});
    ASSERT_TRUE(stepUntil([] { return mgr<MailMgr>().storedMail(20100) != nullptr; }));
    EXPECT_EQ(MailLogic::GetMailList(MType::NOTICE_MAIL).idAt(0), 20100);
    backToTheMainScene();
}

// A lost campaign battle: the lose panel's mail row opens the notices; back
// is the zones screen, the panel gone.
TEST_F(MailJourney, TheLosePanelsMailRowOpensTheNoticesAndBackIsTheZones) {
    playToTheMainScene();
    // The mail row stands while the lose panel's mail guide is unfinished;
    // the demo player has finished every guide.
    mgr<varo::GuideMgr>().ResetData(WholeDefine::guideID::op_GetMailReward, false);
    BarrierController* zones = nullptr;
    ASSERT_NO_FATAL_FAILURE(fightZone("Campaign 2-4", zones));
    BattleResultLose* lose = nullptr;
    auto panel = [] { return resultPanel<BattleResultLose>(); };
    // The replay runs on the frames; then the panel stands.
    for (int i = 0; i < 60 * 60 && !(lose = panel()); ++i) kit.stepFrames(1);
    ASSERT_NE(lose, nullptr);
    ASSERT_NE(lose->row(0), nullptr);
    // The panel lands before its rows take taps; the lose panel's mail guide
    // speaks first, and its line is tapped away.
    kit.advance(2);
    if (mgr<varo::GuideMgr>().getCurGuideID() == WholeDefine::guideID::op_GetMailReward) kit.tapAt({320, 480});
    tapNode(lose->row(0));
    ASSERT_TRUE(stepUntil([&] { return topAs<MailController>() != nullptr; }));
    EXPECT_EQ(topAs<MailController>()->mailType(), MType::NOTICE_MAIL);
    kit.stepFrames(2);
    EXPECT_EQ(panel(), nullptr);
    kit.backKey();
    ASSERT_TRUE(stepUntil([&] { return topAs<BarrierController>() == zones; }));
    EXPECT_EQ(panel(), nullptr);
    backToTheMainScene();
}

// ---- the reports ----

// The win over Rex: its record asked once and replayed over the report,
// which stands again at the end; the own side's detail; back thrice is the
// main scene with nothing left over the city.
TEST_F(MailJourney, TheWinOverRexItsReplayItsDetailAndBackThrice) {
    playToTheMainScene();
    tapFeature(kMailButton);
    ASSERT_TRUE(stepUntil([&] { return topAs<MailController>() != nullptr; }));
    auto* box = topAs<MailController>();
    ASSERT_EQ(box->mailType(), MType::BATTLE_MAIL);
    kit.stepFrames(2);
    // The sixth report: the list is drawn up until it stands in view.
    auto inView = [&] {
        MailCellLayer* r = box->rowOf(20062);
        if (!r) return false;
        const float y = plat::testkit::ScreenKit::centreOf(r->widgets().require("btn_click")).y;
        return y > 100 && y < box->list()->getContentSize().height - 50;
    };
    for (int i = 0; i < 8 && !inView(); ++i) {
        ASSERT_TRUE(kit.drag("list_mail", {0, 150}));
        kit.advance(0.5);
    }
    MailCellLayer* row = box->rowOf(20062);
    ASSERT_NE(row, nullptr);
    tapNode(&row->widgets().require("btn_click"));
    ASSERT_TRUE(stepUntil([&] { return topAs<MailBattleResultController>() != nullptr; }));
    auto* report = topAs<MailBattleResultController>();
    kit.advance(1.5);
    bringIntoView("list_battle", kit.find("btn_army_data"));
    tapNode(kit.find("btn_army_data"));
    ASSERT_TRUE(stepUntil([] { return mgr<FightMgr>().hasBattle(); }));
    EXPECT_EQ(mailRequests(gc::CTS_MAIL_GET_MAIL_BATTLERECORD), 1u);
    for (int i = 0; i < 60 * 120 && mgr<FightMgr>().hasBattle(); ++i) kit.stepFrames(1);
    ASSERT_FALSE(mgr<FightMgr>().hasBattle());
    ASSERT_TRUE(stepUntil([&] { return top() == report; }));
    bringIntoView("list_battle", kit.find("btn_army_of_us"));
    tapNode(kit.find("btn_army_of_us"));
    ASSERT_TRUE(stepUntil([&] { return topAs<BattleDetailController>() != nullptr; }));
    EXPECT_EQ(stacked(), 3u);
    backToTheMainScene();
    for (const auto& child : plat::Director::shared().getRunningScene()->getChildren()) {
        EXPECT_EQ(dynamic_cast<BattleCoursePopView*>(child.get()), nullptr);
        EXPECT_NE(child->getName(), "BattleLayer");
    }
}

// The campaign's win panel opens its report with the record it holds:
// nothing asked, no share; back is the zones screen, the panel gone.
TEST_F(MailJourney, TheCampaignWinsReportPlaysItsHeldRecordAndBackIsTheZones) {
    playToTheMainScene();
    BarrierController* zones = nullptr;
    ASSERT_NO_FATAL_FAILURE(fightZone("Campaign 2-5", zones));
    BattleResultWin* win = nullptr;
    auto panel = [] { return resultPanel<BattleResultWin>(); };
    for (int i = 0; i < 60 * 60 && !(win = panel()); ++i) kit.stepFrames(1);
    ASSERT_NE(win, nullptr);
    kit.advance(2);
    const size_t asked = mailRequests(gc::CTS_MAIL_GET_MAIL_BATTLERECORD);
    tapNode(&win->widgets().require("btn_info"));
    ASSERT_TRUE(stepUntil([&] { return topAs<MailBattleResultController>() != nullptr; }));
    auto* report = topAs<MailBattleResultController>();
    EXPECT_FALSE(report->shareOffered());
    kit.stepFrames(2);
    EXPECT_EQ(panel(), nullptr);
    bringIntoView("list_battle", kit.find("btn_army_data"));
    tapNode(kit.find("btn_army_data"));
    EXPECT_TRUE(mgr<FightMgr>().hasBattle());
    EXPECT_EQ(mailRequests(gc::CTS_MAIL_GET_MAIL_BATTLERECORD), asked);
    for (int i = 0; i < 60 * 120 && mgr<FightMgr>().hasBattle(); ++i) kit.stepFrames(1);
    ASSERT_TRUE(stepUntil([&] { return top() == report; }));
    kit.backKey();
    ASSERT_TRUE(stepUntil([&] { return topAs<BarrierController>() == zones; }));
    EXPECT_EQ(panel(), nullptr);
    backToTheMainScene();
}

// A pushed battle report lays its banner over the city; a tap opens the
// record's replay. Untapped, the banner goes after 3 s and the bar under it
// takes its taps again.
TEST_F(MailJourney, ThePushedReportsBannerAndItsThreeSeconds) {
    feedback.opens = true;
    playToTheMainScene();
    auto banner = []() -> BattleCoursePopView* {
        for (const auto& child : plat::Director::shared().getRunningScene()->getChildren())
            if (auto* b = dynamic_cast<BattleCoursePopView*>(child.get()); b && !b->closed()) return b;
        return nullptr;
    };
    auto pushReport = [&](int64_t id) {
        server->pushToAll(
            {{"cmd", gc::CMD_GAME_MAIL},
             {"action", gc::STC_NOTICE_NEW_MAIL},
             {"pbtype", "tutorial.MailList"},
             {"record",
              {{"mail",
                Record::array(
                    {{{"mailID", id},
                      {"mailType", 2},
                      {"messageType", 11},
                      {"mailStatus", 2},
                      {"battleResult",
                       {{"win", true},
                        {"atkInfo", {{"id", 7001}, {"name", "Rex"}}},
                        {"defInfo", {{"id", 5001}, {"name", "Aurelia"}}},
                        {"armyCate", 1},
                        {"atkArmyList",
                         Record::array({{{"id", 7001}, {"death", Record::array({{{"key", 80001}, {"value", 10}}})}}})},
                        {"defArmyList",
                         Record::array(
                             {{{"id", 5001}, {"troops", Record::array({{{"key", 80000}, {"value", 10}}})}}})}}}}})}}}});
    };
    pushReport(20090);
    ASSERT_TRUE(stepUntil([&] { return mgr<MailMgr>().storedMail(20090) != nullptr; }));
    ASSERT_TRUE(stepUntil([&] { return banner() != nullptr; }));
    tapNode(banner());
    ASSERT_TRUE(stepUntil([] { return mgr<FightMgr>().hasBattle(); }));
    EXPECT_EQ(banner(), nullptr);
    for (int i = 0; i < 60 * 120 && mgr<FightMgr>().hasBattle(); ++i) kit.stepFrames(1);
    ASSERT_FALSE(mgr<FightMgr>().hasBattle());

    pushReport(20091);
    ASSERT_TRUE(stepUntil([&] { return banner() != nullptr; }));
    kit.advance(3.1);
    EXPECT_EQ(banner(), nullptr);
    tapFeature(kMailButton);
    ASSERT_TRUE(stepUntil([&] { return topAs<MailController>() != nullptr; }));
    backToTheMainScene();
}

// The scout report's delete is refused: its tip, the report still in the
// box.
TEST_F(MailJourney, TheScoutReportsRefusedDelete) {
    playToTheMainScene();
    tapFeature(kMailButton);
    ASSERT_TRUE(stepUntil([&] { return topAs<MailController>() != nullptr; }));
    auto* box = topAs<MailController>();
    kit.stepFrames(2);
    MailCellLayer* row = box->rowOf(20065);
    ASSERT_NE(row, nullptr);
    tapNode(&row->widgets().require("btn_click"));
    ASSERT_TRUE(stepUntil([&] { return topAs<MailInvestigateController>() != nullptr; }));
    tips.tips.clear();
    auto* del = topAs<MailInvestigateController>()->button();
    ASSERT_NE(del, nullptr);
    tapNode(del);
    ASSERT_TRUE(stepUntil([&] { return top() == box && !tips.tips.empty(); }));
    EXPECT_NE(mgr<MailMgr>().storedMail(20065), nullptr);
    EXPECT_NE(box->rowOf(20065), nullptr);
    backToTheMainScene();
}

// The chat's shared-report bubble: the report is fetched by sharer and id
// (Brannoc's mail 77, as his line names it), shown without a share of its
// own; opened again from the bubble, it is not fetched again.
class SharedReportJourney : public testutil::ChatRoads<testutil::MainSceneJourney> {
protected:
    void SetUp() override { enterWithTheKingdomsLines(); }
    void TearDown() override { Feedback::setHost(nullptr); }
    std::vector<Record> fetches() const {
        return sentBodies(gc::CMD_GAME_MAIL, gc::CTS_GET_SHARE_MAIL, "tutorial.Mail");
    }
    void openTheReportFromItsBubble() {
        plat::Node* telescope = nullptr;
        ASSERT_NO_FATAL_FAILURE(bringTheSharedReportIntoView(telescope));
        tapNode(telescope);
        ASSERT_TRUE(settleUntil([&] { return top<MailBattleResultController>() != nullptr; }));
    }
};

TEST_F(SharedReportJourney, TheChatsSharedReportIsFetchedOnceAndOffersNoShare) {
    openFromTheStrip();
    ASSERT_NO_FATAL_FAILURE(openTheReportFromItsBubble());
    EXPECT_FALSE(top<MailBattleResultController>()->shareOffered());
    ASSERT_EQ(fetches().size(), 1u);
    EXPECT_EQ(fetches()[0]["mailID"], 77);
    EXPECT_EQ(fetches()[0]["receiver"], Record({5002}));
    back();
    ASSERT_TRUE(settleUntil([&] { return topScreen() == "ChatController"; }));
    ASSERT_NO_FATAL_FAILURE(openTheReportFromItsBubble());
    EXPECT_EQ(fetches().size(), 1u) << "the report held from the first fetch";
    back();
    back();
    EXPECT_EQ(topScreen(), "");
}

}  // namespace
