// Invite codes and the sharing screens against the loopback invite service:
// what the manager keeps of the invite data, the tips of code entries and
// claims (and of answers that never come), and the two tabs of the screen.
#include "app/ModuleMgr.h"
#include "app/config/ltable/DescriptionLT.h"
#include "app/constant/ViewEventEnum.h"
#include "app/kit/overlays/WaitingView.h"
#include "app/kit/tabs/TabBarTwoBtnLayer.h"
#include "app/login/screens/WebServicesFixture.h"
#include "app/models/ScreenFeedback.h"
#include "app/models/player/SharedMgr.h"
#include "app/scenes/ScreenFeedbackHost.h"
#include "app/util/I18n.h"
#include "app/views/share/FBSharedController.h"
#include "app/views/share/FBSharedViews.h"
#include "app/views/share/RewardListWidget.h"
#include "app/widgets/UIPushButton.h"
#include "platform/bridge/ShareBridge.h"
#include "platform/engine/Label.h"
#include "platform/http/HttpClient.h"
#include "platform/ui/Find.h"
#include "platform/ui/Text.h"

namespace loginscreens {
namespace {

using varo::i18nText;
using varo::SharedMgr;

// Three tiers out of order, the second's rewards under both names, and the
// code-entry rewards with the gold mine's item first.
constexpr const char* kInviteData = R"({
    "result": "success", "status": 1, "code": "AB12CD", "invitecount": "7",
    "InviteLevel": ["102016,1", "342,100"],
    "list": {"a": {"num": 10, "name": "t10", "status": 0, "reword": ["342,300"]},
             "b": {"num": 1, "name": 11, "status": 2, "reword": ["102016,1"], "reward": ["342,1"]},
             "c": {"num": 5, "name": "t5", "status": "1", "reward": ["342,200", "102016,2"]}}})";

// Runs each test with a full set of invite data behind the word "get" and with tips routed through
// the screen host. A test triggers a request, steps until an event, a view or the empty HTTP queue
// shows the answer was handled, and then checks state, tips and the commands the service read.
class ShareScreensTest : public WebServicesTest {
protected:
    // The base constructor has already started the web service, which answers an unset command
    // word with "{}". The last line here gives "get" its real data, so it has to run before a test
    // asks for it.
    ShareScreensTest() {
        // The invite service here shares a test key, not the demo's.
        plat::Settings::shared().setString(plat::RC4Encrypt::kKeySetting, "invite-test-key");
        initGame();
        varo::Feedback::setHost(&varo::screenFeedbackHost());
        // The last share is kept outside the fixture, so one posted by an earlier test would still
        // be found by lastFacebookShare().
        plat::bridge::forgetFacebookShares();
        inviteAnswer("get", kInviteData);
    }
    // The host is set for the whole process and would otherwise outlast this fixture.
    ~ShareScreensTest() override { varo::Feedback::setHost(nullptr); }
    SharedMgr& shared() { return varo::mgr<SharedMgr>(); }
    ::testing::AssertionResult settled() {
        // Tells only that the requests are over, not how they ended. It serves the cases where no
        // event or view change marks the end, such as failed answers.
        return stepUntil([] { return plat::HttpClient::shared().pending() == 0; });
    }
    // Looks up the text by key, so the tests name tips without depending on their wording.
    bool tipShown(const std::string& key) { return showsTip(tips, i18nText(key)); }
};

TEST_F(ShareScreensTest, TheInviteDataIsKeptInTierOrderAndAFailedAnswerKeepsIt) {
    int events = 0;
    auto heard = varo::mgr<varo::SharedMgr>().addEventListener<varo::SharedMgr::SharedDataSuccess>([&] { ++events; });
    shared().requestRewardList();
    ASSERT_TRUE(stepUntil([&] { return events == 1; }));
    // The command is the word, the server ID 2 and the player ID 5001, both set by initGame().
    EXPECT_EQ(sentCommands().back(), "get_2_5001");
    EXPECT_TRUE(shared().isFillOutCode());
    EXPECT_EQ(shared().getInviteCode(), "AB12CD");
    // The service sends the count as the string "7"; it is kept as a number.
    EXPECT_EQ(shared().getInviteCount(), 7);
    // The order follows num, not the keys of the list: a, b and c hold 10, 1 and 5, and come out
    // as b, c, a. Tier b's name is the number 11 and reads "11"; tier c's status is the string "1"
    // and reads 1. Tier b also has 342,1 under "reward", which is dropped, not merged.
    const auto& tiers = shared().getInviteRewardList();
    ASSERT_EQ(tiers.size(), 3u);
    EXPECT_EQ(tiers[0].name, "11");
    EXPECT_EQ(tiers[1].name, "t5");
    EXPECT_EQ(tiers[2].name, "t10");
    EXPECT_EQ(tiers[1].status, 1);
    // Rewards under "reword" go before those under "reward".
    EXPECT_EQ(tiers[0].reward, (std::vector<SharedMgr::RewardEntry>{{102016, 1}}));
    EXPECT_EQ(shared().getCodeRewardList(), (std::vector<SharedMgr::RewardEntry>{{102016, 1}, {342, 100}}));
    const auto texts = shared().getCodeRewardStrList();
    EXPECT_EQ(texts.texts, (std::vector<std::string>{varo::DescriptionLT::GetName(102016) + " x 1",
                                                     varo::DescriptionLT::GetName(342) + " x 100"}));
    // An index into texts, counted from zero. Item 102016 comes first in InviteLevel, hence 0; in
    // the tier of 5 it comes second.
    EXPECT_EQ(texts.highlight, 0u);

    // Not a success, another status than 200: nothing changes, nothing heard.
    for (int status : {200, 500}) {
        // The body has a code of its own, so reading a failed answer by mistake would turn AB12CD
        // into ZZ.
        inviteAnswer("get", R"({"result": "fail", "status": 0, "code": "ZZ"})");
        inviteAnswerStatus(status);
        shared().requestRewardList();
        ASSERT_TRUE(settled());
        // Still the one event of the first, successful request.
        EXPECT_EQ(events, 1);
        EXPECT_EQ(shared().getInviteCode(), "AB12CD");
    }
    // A new game start forgets the invite data.
    shared().Refresh();
    EXPECT_TRUE(shared().getInviteRewardList().empty());
    EXPECT_EQ(shared().getInviteCode(), "");
}

TEST_F(ShareScreensTest, ACodeEntryShowsTheTipOfItsStatusAndAnUnansweredOneSaysSo) {
    struct Case {
        int http;
        std::string body;
        // Without a value, the answer must leave no tip at all.
        std::optional<std::string> tip;
    };
    // A status counts as a number or as a string of digits. The last three cases share one tip: an
    // answer without a status, an HTTP 500 even with a good status in its body, and a body that is
    // not JSON.
    const Case cases[] = {
        {200, R"({"status": 0})", "tip_fill_out_code_error"},
        {200, R"({"status": "1"})", "tip_code_has_been_used"},
        {200, R"({"status": 2})", "tip_send_invite_code_success"},
        {200, R"({"status": 3})", "tip_use_code_condition"},
        {200, R"({"status": 99})", "tip_unknow_error_use_code"},
        {200, R"({"status": 7})", std::nullopt},  // not a status the service gives: no tip
        {200, R"({"answer": "none"})", "tip_web_request_failed"},
        {500, R"({"status": 2})", "tip_web_request_failed"},
        {200, "not json", "tip_web_request_failed"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.body + " " + std::to_string(c.http));
        // Several cases expect the same tip, so one left from the case before would hide a missing
        // one.
        tips.tips.clear();
        inviteAnswer("send", c.body);
        inviteAnswerStatus(c.http);
        // Waiting is started by the test itself, so the check below shows that every kind of
        // answer in the table ends it, failures included.
        varo::WaitingView::startWaiting();
        shared().sendCode("FRIEND1");
        ASSERT_TRUE(settled());
        EXPECT_FALSE(varo::WaitingView::isWaiting());
        if (c.tip)
            EXPECT_TRUE(tipShown(*c.tip));
        else
            EXPECT_TRUE(tips.tips.empty());
    }
    // Underscores separate the fields, which is why a code containing one cannot be sent.
    EXPECT_EQ(sentCommands().back(), "send_2_5001_0_FRIEND1_en");
    // A code the service could not split is never sent.
    const size_t sent = sentCommands().size();
    // An empty code, a code with the separator and a claim without a tier name must all leave the
    // count of commands unchanged.
    shared().sendCode("");
    shared().sendCode("A_B");
    shared().getInviteReward("");
    ASSERT_TRUE(settled());
    EXPECT_EQ(sentCommands().size(), sent);
}

TEST_F(ShareScreensTest, OpenedOnTheRewardTabItShowsTheTiersOnceTheDataHasArrived) {
    auto screen = kit.show(varo::FBSharedController::create(varo::FBSharedController::Enum_Tab::REWARD));
    // The reward view is made when the data arrives, so it cannot exist right after the screen is
    // shown.
    EXPECT_EQ(screen->rewardView(), nullptr);
    ASSERT_TRUE(stepUntil([&] { return screen->rewardView() != nullptr; }));
    EXPECT_EQ(screen->sharedView(), nullptr) << "the share tab is made only when tapped";
    // 7 players entered the code: the tier of 5 reads 5/5, the tier of 10 7/10.
    auto tier = [&](int n) { return kit.find("widget_tier_" + std::to_string(n)); };
    // The tiers are numbered from 1 in sorted order, so 3 is the tier of 10. The lambdas below
    // dereference the widget, hence the assertion.
    ASSERT_TRUE(tier(3));
    auto titleOf = [&](int n) { return plat::ui::find<plat::ui::Text>(*tier(n), "lab_title")->getString(); };
    // The shown count is capped at the tier's own number: 7 players give 5 of 5 here, but 7 of 10
    // in the next tier.
    EXPECT_EQ(titleOf(2), i18nText("facebook_invite_reward_title", {{"cur_count", "5"}, {"count", "5"}}));
    EXPECT_EQ(titleOf(3), i18nText("facebook_invite_reward_title", {{"cur_count", "7"}, {"count", "10"}}));
    // Claimed, ready, not reached.
    auto buttonOf = [&](int n) { return static_cast<varo::RewardListWidget*>(tier(n))->claimButton(); };
    // The statuses behind these are 2, 1 and 0 for tiers 1, 2 and 3; only the tier with status 1
    // can be claimed.
    EXPECT_FALSE(buttonOf(1)->isButtonEnabled());
    EXPECT_EQ(buttonOf(1)->getButtonLabel()->getString(), i18nText("tip_repeat_get"));
    EXPECT_TRUE(buttonOf(2)->isButtonEnabled());
    EXPECT_FALSE(buttonOf(3)->isButtonEnabled());
    // The gold mine's item stands out in green.
    auto* ready = static_cast<varo::RewardListWidget*>(tier(2));
    // Tier 2 lists 342 before 102016, so the green text is at index 1 and the plain one at 0.
    auto colourOf = [&](size_t i) { return static_cast<plat::Label*>(ready->textLabel(i))->getTextColor(); };
    EXPECT_EQ(colourOf(1), plat::Color(90, 255, 0));
    EXPECT_EQ(colourOf(0), plat::Color(255, 255, 255));

    // A claim waits on its button and names the tier; a success keeps the
    // button as it was until the screen opens again.
    inviteAnswer("receive", R"({"status": 2})");
    ASSERT_TRUE(kit.tapAt(plat::testkit::ScreenKit::centreOf(*buttonOf(2))));
    // The click takes effect only after this delay. Waiting is checked before stepping on, while
    // the claim is still unanswered.
    kit.advance(varo::UIPushButton::kClickDelay);
    EXPECT_TRUE(varo::WaitingView::isWaiting());
    ASSERT_TRUE(stepUntil([&] { return !varo::WaitingView::isWaiting(); }));
    // The tier is sent by its name, t5, not by its position or its number.
    EXPECT_EQ(sentCommands().back(), "receive_2_5001_t5_en");
    EXPECT_TRUE(tipShown("tip_send_invite_code_success"));
    EXPECT_TRUE(buttonOf(2)->isButtonEnabled());

    // The click makes the share view, while the reward view is hidden and not removed, so it can
    // still be asked for its visibility.
    screen->tabBar()->clickLeftBtn();
    EXPECT_TRUE(screen->sharedView() && screen->sharedView()->isVisible());
    EXPECT_FALSE(screen->rewardView()->isVisible());
}

TEST_F(ShareScreensTest, TheShareTabPostsTheInvitationAndEntersOnlyACodeTheServiceReads) {
    // Without an argument the screen opens on the share tab.
    auto screen = kit.show(varo::FBSharedController::create());
    ASSERT_TRUE(stepUntil([&] { return screen->sharedView() != nullptr; }));
    const std::string code = i18nText("invite_code", {{"code", "AB12CD"}});
    EXPECT_NE(text("lab_share_text").find(code), std::string::npos);

    ASSERT_TRUE(kit.tap("btn_shared"));
    kit.advance(varo::UIPushButton::kClickDelay);
    auto share = plat::bridge::lastFacebookShare();
    ASSERT_TRUE(share);
    EXPECT_EQ(share->title, i18nText("facebook_shared_content_2") + code);
    EXPECT_EQ(share->subtitle, share->description);
    // The code stands on a line of its own straight after the first text, so its offset equals
    // that text's length. A missing code would give npos and fail too.
    EXPECT_EQ(share->description.find(" \n " + code + " \n "), i18nText("facebook_shared_content").size());

    auto& entry = kit.as<varo::InputInviteCodeView>("InputInviteCodeView");
    auto* get = entry.getButton();
    EXPECT_FALSE(get->isButtonEnabled());
    // The order matters: each text replaces the one before, and the valid code comes last so that
    // the button is enabled and FRIEND1 is there to be sent.
    for (const auto& [typed, enabled] :
         std::vector<std::pair<std::string, bool>>{{"FRIEND_1", false}, {"", false}, {"FRIEND1", true}}) {
        entry.editBox()->beginEditing();
        entry.editBox()->replaceText(typed);
        entry.editBox()->endEditing(true);
        EXPECT_EQ(get->isButtonEnabled(), enabled) << typed;
    }
    inviteAnswer("send", R"({"status": 2})");
    // Calls the handler directly, so there is no click delay to wait out.
    entry.btnGetClick();
    ASSERT_TRUE(stepUntil([&] { return tipShown("tip_send_invite_code_success"); }));
    EXPECT_EQ(entry.editBox()->getText(), "FRIEND1");
    EXPECT_FALSE(varo::WaitingView::isWaiting());
}

TEST_F(ShareScreensTest, ARewardBoxFitsItsTitleAndButton) {
    varo::RewardListWidget::Param plain;
    auto bare = kit.show(varo::RewardListWidget::create(plain));
    const float layoutHeight = 235, layoutPanel = 130;
    // Gives the panel its layout height, so that the heights below differ only by the title and
    // the button.
    bare->panel()->setContentSize({bare->panel()->getContentSize().width, layoutPanel});
    bare->resetWidget();
    // With neither title nor button only the panel's 130 remain. The title adds 30, giving 160,
    // and the button 75, giving the full 235.
    EXPECT_FLOAT_EQ(bare->getContentSize().height, layoutHeight - 105);
    EXPECT_FALSE(bare->claimButton()->isVisible());
    bare->setTitle(std::string("Tier"));
    EXPECT_FLOAT_EQ(bare->getContentSize().height, layoutHeight - 75);
    // Having a listener is what brings in the button; what it does is irrelevant here.
    bare->setGetRewardListener([](varo::UIPushButton&, varo::RewardListWidget&) {});
    EXPECT_FLOAT_EQ(bare->getContentSize().height, layoutHeight);
    bare->setTitle(std::nullopt);
    EXPECT_TRUE(log.contains("Error RewardListWidget:setTitle: text is nil."));
    // Without texts the panel takes no height.
    bare->refreshRewardList({});
    EXPECT_FLOAT_EQ(bare->panel()->getContentSize().height, 0);
}

}  // namespace
}  // namespace loginscreens
