// The account screens against loopback web services: the bind e-mail reward
// screen's button through the binding states (and the demo account's
// answers), the Kakao edition's terms screen and login buttons, and the
// binding of a Kakao guest, which ends the guest state only when the service
// confirms it.
#include <chrono>
#include <mutex>
#include <utility>

#include "app/Mgr.h"
#include "app/constant/ViewEventEnum.h"
#include "app/constant/global.h"
#include "app/controllers/ScreenRegistry.h"
#include "app/launcher/Launcher.h"
#include "app/login/screens/LoginScreensFixture.h"
#include "app/login/screens/WebServicesFixture.h"
#include "app/models/ErrHandle.h"
#include "app/models/gViewEvent.h"
#include "app/models/general/GameTop.h"
#include "app/models/httpnet/ServerMgr.h"
#include "app/models/player/PlayerMgr.h"
#include "app/models/player/SharedMgr.h"
#include "app/support/SideBySide.h"
#include "app/util/I18n.h"
#include "app/util/functionCommon/Language.h"
#include "app/views/login/BundingEmailController.h"
#include "app/views/login/KakaoSettingView.h"
#include "app/views/login/ScreenLoginViews.h"
#include "app/views/login/TermsProtocolView.h"
#include "app/views/login/koreanFunction.h"
#include "app/widgets/UIPushButton.h"
#include "platform/bridge/AccountBridge.h"
#include "platform/bridge/KakaoBridge.h"
#include "platform/bridge/RC4Encrypt.h"
#include "platform/engine/Director.h"
#include "platform/http/HttpClient.h"
#include "platform/store/Settings.h"
#include "platform/ui/CheckBox.h"
#include "platform/ui/Find.h"

namespace loginscreens {
namespace {

using varo::i18nText;
namespace korean = varo::koreanFunction;

// The bind e-mail, terms and Kakao screens against the loopback web service.
class AccountScreensTest : public WebServicesTest {
protected:
    // Shows the bind screen and waits for its button.
    std::shared_ptr<varo::BundingEmailController> openBindScreen() {
        // A failed data request leaves the screen without a button, so a button showing means the
        // answer has been read. The check is an EXPECT because a function that returns a value
        // can't use ASSERT; on a timeout the screen still comes back, and callers must test
        // button() before they use it.
        auto screen = kit.show(varo::BundingEmailController::create());
        EXPECT_TRUE(stepUntil([&] { return screen->button() != nullptr; }));
        return screen;
    }
    // Precondition: the screen has its button, since button() is dereferenced here unchecked. A
    // button without a label reads as an empty string, which then fails the comparison instead of
    // crashing.
    static std::string buttonText(const varo::BundingEmailController& screen) {
        auto* label = screen.button()->getButtonLabel();
        return label ? label->getString() : std::string();
    }
};

TEST_F(AccountScreensTest, TheBindButtonFollowsTheBindingStatusOnOpening) {
    initGame();
    struct Case {
        int status;
        std::string label;
        int tag;
        bool enabled;
    };
    // One row for each status the service may report. Status 1 gives the body {"reward":
    // "100001,5", "status": 1} and expects an enabled claim button; 2 and 3 end in the same
    // disabled button.
    const Case cases[] = {{0, i18nText("bunding_mail_btn"), varo::BundingEmailController::kTagBind, true},
                          {1, i18nText("get_reward"), varo::BundingEmailController::kTagClaim, true},
                          {2, i18nText("tip_repeat_get"), varo::BundingEmailController::kTagDone, false},
                          {3, i18nText("tip_repeat_get"), varo::BundingEmailController::kTagDone, false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.status);
        answers(R"({"reward": "100001,5", "status": )" + std::to_string(c.status) + "}");
        auto screen = openBindScreen();
        // openBindScreen only records a timeout, so this ASSERT stops the test before the lines
        // below dereference a null button.
        ASSERT_TRUE(screen->button());
        EXPECT_EQ(buttonText(*screen), c.label);
        EXPECT_EQ(screen->button()->getTag(), c.tag);
        EXPECT_EQ(screen->button()->isButtonEnabled(), c.enabled);
        // Takes this round's screen away before the next one opens, so screens of different
        // statuses don't lie over each other.
        screen->removeFromParent(true);
    }
    // The first command sent is the data request of the first screen, and it ends in the player's
    // id, 5001.
    EXPECT_EQ(sentCommands().front(), "1_get_2_5001");
}

TEST_F(AccountScreensTest, AClaimIsAnsweredByTheServiceAndTheButtonFollowsItsAnswer) {
    initGame();
    // The rewards end at the first entry named "nil".
    answers(R"({"reward": "100001,5,nil,3,102005,1", "status": 1})", R"({"status": 99})");
    auto screen = openBindScreen();
    // The reward text is read in pairs of id and amount: "100001,5" becomes reward_1, then the
    // pair "nil,3" ends the list. The pair "102005,1" behind it is dropped, so there is no
    // reward_2.
    EXPECT_TRUE(kit.find("reward_1"));
    EXPECT_FALSE(kit.find("reward_2"));
    EXPECT_TRUE(kit.find("lab_tip"));

    // An error answer shows its tip and leaves the claim offered.
    ASSERT_TRUE(kit.tap("btn_bunding"));
    // The tip is the sign that the claim's answer has been handled. Checking the tag earlier would
    // prove nothing, as it is kTagClaim before the tap as well.
    ASSERT_TRUE(stepUntil([&] { return !tips.tips.empty(); }));
    EXPECT_TRUE(showsTip(tips, i18nText("tip_unknow_error_use_code")));
    EXPECT_EQ(screen->button()->getTag(), varo::BundingEmailController::kTagClaim);
    EXPECT_EQ(sentCommands().back(), "1_receive_2_5001_en");

    // Status 0: not bound after all, so the button binds again.
    answers(R"({"reward": "", "status": 1})", R"({"status": "0"})");
    // The same screen stays open and only the claim's answer has changed, so the tag must move
    // from kTagClaim to kTagBind without reopening. The status comes as the string "0" here and
    // has to count like the number 0.
    ASSERT_TRUE(kit.tap("btn_bunding"));
    ASSERT_TRUE(stepUntil([&] { return screen->button()->getTag() == varo::BundingEmailController::kTagBind; }));
    EXPECT_EQ(buttonText(*screen), i18nText("bunding_mail_btn"));

    // Binding logs the platform account out.
    ASSERT_TRUE(kit.tap("btn_bunding"));
    // A button acts on a tap only after kClickDelay, so the clock must move before the logout can
    // be counted. The claims above need no such line because stepUntil moves the clock itself.
    kit.advance(varo::UIPushButton::kClickDelay);
    EXPECT_EQ(accounts->logouts, 1);
}

TEST_F(AccountScreensTest, AnEmptyRewardListStillShowsTheTextsAndTheButton) {
    initGame();
    // The answer has no reward field at all, which must be taken as an empty list and not as a
    // failed request.
    answers(R"({"status": 0})");
    auto screen = openBindScreen();
    for (const char* name : {"lab_des", "lab_reward", "btn_bunding", "lab_tip"}) EXPECT_TRUE(kit.find(name)) << name;
    EXPECT_FALSE(kit.find("reward_1"));
    // A failed data request builds nothing: only the title bar shows.
    web.stop();
    auto empty = kit.show(varo::BundingEmailController::create());
    // With the service stopped no widget will appear to wait for, so the wait is for the client to
    // have no request left. The check then asks the new screen itself: the first screen is still
    // shown, and a search by name could find its button.
    ASSERT_TRUE(stepUntil([] { return plat::HttpClient::shared().pending() == 0; }));
    EXPECT_EQ(empty->button(), nullptr);
}

TEST_F(AccountScreensTest, TheDemoAccountClaimsItsBindingRewardInTheMainScene) {
    platform("demo", false);  // the desktop's account controller logs in
    start();
    ASSERT_TRUE(stepUntil([&] { return kit.find("EnterGameView") != nullptr; }));
    ASSERT_TRUE(kit.tap("btn_enter_game"));
    ASSERT_TRUE(stepUntil([&] { return runningScene() == "MainScene"; }));
    // The demo's web answers stand beside its server list.
    plat::Settings::shared().setString(varo::Launcher::kDefaultDomainKey, http->hostAndPort());
    // The domain was written to the settings only; the launcher record is read from them again and
    // made current so that the bind screen's requests go to the loopback server. This must come
    // before the screen is opened.
    varo::Launcher::setCurrent(varo::Launcher::fromSettings());
    ASSERT_TRUE(varo::ScreenRegistry::global().open(VARO_SCREEN("BundingEmailController")));
    ASSERT_TRUE(stepUntil([&] { return kit.find("btn_bunding") != nullptr; }));
    for (const char* name : {"reward_1", "reward_2", "reward_3"}) EXPECT_TRUE(kit.find(name)) << name;
    auto& button = kit.as<varo::UIPushButton>("btn_bunding");
    EXPECT_EQ(button.getTag(), varo::BundingEmailController::kTagClaim);
    ASSERT_TRUE(kit.tap("btn_bunding"));
    // The button turns disabled when the claim is accepted, so this waits for the service's answer
    // and not just for the tap.
    ASSERT_TRUE(stepUntil([&] { return !button.isButtonEnabled(); }));
    EXPECT_EQ(button.getButtonLabel()->getString(), i18nText("tip_repeat_get"));
    EXPECT_TRUE(showsTip(tips, i18nText("tip_send_invite_code_success")));
    // Opened again, the screen reads the claim the service keeps: no second
    // claim is offered.
    ASSERT_TRUE(varo::ScreenRegistry::global().open(VARO_SCREEN("BundingEmailController")));
    // The name alone could still match the first screen's button. Comparing addresses waits for
    // the new one; the old button is not read again after this point.
    ASSERT_TRUE(stepUntil([&] { return kit.find("btn_bunding") && kit.find("btn_bunding") != &button; }));
    auto& again = kit.as<varo::UIPushButton>("btn_bunding");
    EXPECT_EQ(again.getTag(), varo::BundingEmailController::kTagDone);
    EXPECT_FALSE(again.isButtonEnabled());
    EXPECT_EQ(again.getButtonLabel()->getString(), i18nText("tip_repeat_get"));
}

// --- the terms screen ---

varo::TermsProtocolDefine sampleTexts() {
    // The next test's counts come from this text: three items for the terms, and two for the
    // personal information, whose third entry has a style that is not known and so is not counted.
    return varo::TermsProtocolDefine::fromRecord(plat::Record::parse(R"({
        "TermsContent": {"BigTitle": "Terms", "ContentList": [
            {"mType": "NORMAL", "str": "one"}, {"mType": "SECOND_TITLE", "str": "two"},
            {"mType": "NORMAL", "str": "three"}]},
        "PersonalInformation": {"BigTitle": "Privacy", "ContentList": [
            {"mType": "NORMAL", "str": "first"},
            {"mType": "Table", "tableData": [["a", "b"], ["c", "d"]]},
            {"mType": "Bold", "str": "an unknown style is left out"}]}})"));
}

TEST_F(AccountScreensTest, TheTermsLetThePlayerOnOnlyWithBothBoxesTicked) {
    initGame();
    auto& settings = plat::Settings::shared();
    using View = varo::TermsProtocolView;
    auto view = kit.show(View::create(sampleTexts()), korean::kTermsZ);
    // The frame's three parts are stretched to its width, the edges too.
    const float height = view->getContentSize().height;
    // The top and bottom edges are 30 high each, so the middle takes what is left: a view 700 high
    // would have a middle part of 640.
    for (const auto& [part, size] : {std::pair{"img_frame_top", plat::Size{View::kWidth, 30}},
                                     std::pair{"img_frame_middle", plat::Size{View::kWidth, height - 60}},
                                     std::pair{"img_frame_bottom", plat::Size{View::kWidth, 30}}}) {
        SCOPED_TRACE(part);
        auto* node = view->getChildByName(part);
        ASSERT_NE(node, nullptr);
        testutil::expectNineSlicedAt(*node, size);
    }
    EXPECT_EQ(view->shownText(), View::kTerms);
    EXPECT_EQ(view->titleText(), "Terms");
    // Items are added one by one. The first is there on opening and the second follows after
    // kItemDelay, so a count taken straight after showing the view is not the length of the text.
    EXPECT_EQ(view->itemCount(View::kTerms), 1u);
    EXPECT_FALSE(view->loginButton()->isButtonEnabled());
    kit.advance(View::kItemDelay);
    EXPECT_EQ(view->itemCount(View::kTerms), 2u);

    // The consent ticked first is filled and shown.
    ASSERT_TRUE(kit.tap("btn_check2"));
    EXPECT_TRUE(kit.isShown("img_tick2"));
    EXPECT_FALSE(kit.isShown("img_tick1"));
    EXPECT_EQ(view->shownText(), View::kPersonal);
    EXPECT_EQ(view->titleText(), "Privacy");
    EXPECT_EQ(view->itemCount(View::kPersonal), 1u);
    // Both lists fill on their own timers, whichever text is shown: in this second the personal
    // text goes from 1 to 2 items while the hidden terms go from 2 to 3.
    kit.advance(1);
    EXPECT_EQ(view->itemCount(View::kPersonal), 2u);  // the unknown style is not an item
    EXPECT_EQ(view->itemCount(View::kTerms), 3u);     // the terms went on filling
    // Ticking the terms shows them again without filling them twice.
    ASSERT_TRUE(kit.tap("btn_check1"));
    EXPECT_EQ(view->shownText(), View::kTerms);
    EXPECT_EQ(view->itemCount(View::kTerms), 3u);
    EXPECT_TRUE(view->loginButton()->isButtonEnabled());

    // Unticking shows the other text; with neither ticked the acceptance goes.
    settings.setBool(korean::kTermsKey, true);
    // The acceptance was stored by hand just above so that its loss can be seen. Unticking box 2
    // leaves box 1 ticked and keeps it; unticking box 1 as well clears it.
    ASSERT_TRUE(kit.tap("btn_check2"));
    EXPECT_EQ(view->shownText(), View::kTerms);
    EXPECT_FALSE(view->loginButton()->isButtonEnabled());
    EXPECT_TRUE(settings.getBool(korean::kTermsKey));
    ASSERT_TRUE(kit.tap("btn_check1"));
    EXPECT_EQ(view->shownText(), View::kPersonal);
    // The default is true, so a false result proves that false was stored. A key that was merely
    // missing would read as true and fail here.
    EXPECT_FALSE(settings.getBool(korean::kTermsKey, true));

    ASSERT_TRUE(kit.tap("btn_check1"));
    ASSERT_TRUE(kit.tap("btn_check2"));
    ASSERT_TRUE(kit.tap("btn_login"));
    // The login button's action, which stores the acceptance and removes the view, runs only after
    // the click delay.
    kit.advance(varo::UIPushButton::kClickDelay);
    EXPECT_TRUE(settings.getBool(korean::kTermsKey));
    EXPECT_FALSE(kit.find("TermsProtocolView"));

    // Accepted before: both boxes start ticked.
    auto again = kit.show(View::create(sampleTexts()));
    EXPECT_TRUE(again->checkBox(View::kTerms)->isSelected());
    EXPECT_TRUE(again->loginButton()->isButtonEnabled());
}

TEST_F(AccountScreensTest, TheShippedLegalTextsRead) {
    const auto texts = varo::TermsProtocolDefine::load();
    EXPECT_FALSE(texts.TermsContent.BigTitle.empty());
    EXPECT_GT(texts.TermsContent.ContentList.size(), 2u);
    EXPECT_FALSE(texts.PersonalInformation.ContentList.empty());
    EXPECT_EQ(log.count("TermsProtocolDefine"), 0u);
}

// --- the Kakao login buttons ---

struct KakaoScreen : korean::KakaoLoginScreen {
    // The parent is kept by reference and must outlive this object. The test below declares the
    // parent first, so it is destroyed last.
    explicit KakaoScreen(plat::Node& parent) : parent(parent) {}
    plat::Node& kakaoParent() override { return parent; }
    // The three callbacks only note their names, so a test can tell which login was chosen and
    // that no other was started.
    void kakaoLoginClick() override { calls.push_back("kakao"); }
    void kakaoGuestLoginClick() override { calls.push_back("guest"); }
    void kakaoGuestLoginTipCallback() override { calls.push_back("recorded guest"); }
    plat::Node& parent;
    std::vector<std::string> calls;
};

TEST_F(AccountScreensTest, TheKakaoButtonsLogAReturningPlayerInByThemselves) {
    initGame();
    auto& settings = plat::Settings::shared();
    struct Case {
        const char* name;
        std::string platform;
        std::string rookie;
        std::string guestId;
        bool buttonsShown;
        bool guestShown;
        std::vector<std::string> calls;
    };
    // The rookie value decides first: "yes" shows the buttons and starts nothing. With "no", a
    // recorded guest id picks the guest login, except on Android; otherwise Kakao is picked. So
    // "no" with "guest-7" gives the recorded guest on "unknown" but Kakao on "android".
    const Case cases[] = {
        {"a new player", "unknown", "yes", "", true, true, {}},
        {"a new player on Android", "android", "yes", "", true, false, {}},
        {"a returning guest", "unknown", "no", "guest-7", false, false, {"recorded guest"}},
        {"a returning Kakao player", "unknown", "no", "", false, false, {"kakao"}},
        // Android has no guest: a recorded id is not used there.
        {"a returning player on Android", "android", "no", "guest-7", false, false, {"kakao"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        varo::Launcher record = varo::Launcher::fromSettings();
        record.platform = c.platform;
        varo::Launcher::setCurrent(record);
        // Every round writes all three settings, because a round can change them: the success
        // handled at the end of a new player's round stores "no" under the rookie key.
        settings.setString(korean::kRookieNewUserKey, c.rookie);
        settings.setString(korean::kGuestIdKey, c.guestId);
        settings.setBool(korean::kTermsKey, false);
        auto parent = kit.show(plat::Node::create());
        KakaoScreen screen(*parent);
        korean::showKakaoLoginButton(screen);
        ASSERT_TRUE(screen.kakaoLogin && screen.kakaoGuestLogin);
        EXPECT_EQ(screen.kakaoLogin->isVisible(), c.buttonsShown);
        EXPECT_EQ(screen.kakaoGuestLogin->isVisible(), c.guestShown);
        // A returning player's login is started inside showKakaoLoginButton itself, so the calls
        // can be compared without stepping the clock.
        EXPECT_EQ(screen.calls, c.calls);
        // Terms not accepted: the terms screen lies over the buttons.
        auto* terms = plat::ui::find<plat::Node>(*parent, "TermsProtocolView");
        ASSERT_TRUE(terms);
        EXPECT_EQ(terms->getLocalZOrder(), korean::kTermsZ);
        if (c.buttonsShown) {
            // A successful login hides the button and stores "no", which makes the next start take
            // the returning player's path.
            korean::handleKakaoLoginSuccess(screen);
            EXPECT_FALSE(screen.kakaoLogin->isVisible());
            EXPECT_EQ(settings.getString(korean::kRookieNewUserKey), "no");
        }
        parent->removeFromParent(true);
    }
}

TEST_F(AccountScreensTest, TheTutorialsEmojiRequestGoesOnlyFromTheKakaoEdition) {
    initGame();
    std::string channel = "vandrel_developer_ios";
    varo::functionCommon::PlatformInfo info;
    // The lambda captures channel by reference, so assigning a new name below changes the edition
    // without setting the platform info again.
    info.channelId = [&channel] { return channel; };
    varo::functionCommon::setPlatformInfo(info);
    varo::global().IP = web.hostAndPort();
    varo::global().openid = "kakao-77";
    EXPECT_FALSE(korean::sendKakaoEmojiHttp());
    channel = "vandrel_kr_kakao";
    ASSERT_TRUE(korean::sendKakaoEmojiHttp());
    // The call returns before the request has reached the server, so received() may be read only
    // after this wait.
    ASSERT_TRUE(web.waitForReceived(1, std::chrono::seconds(10)));
    const auto post = web.received().back();
    EXPECT_EQ(post.path, korean::kEmojiPath);
    EXPECT_EQ(post.value("userid"), "kakao-77");
}

// --- binding a Kakao guest ---

TEST_F(AccountScreensTest, AGuestStaysAGuestUnlessTheServiceConfirmsTheBinding) {
    initGame();
    auto& settings = plat::Settings::shared();
    varo::global().DN = web.hostAndPort();
    plat::bridge::setKakaoAccountId("kakao-77");
    struct Case {
        int status;
        std::string reply;
        bool bound;
        const char* tipKey;  // null: no tip
    };
    // Only status 200 with the body "1" binds. "0" means the Kakao account is already bound, other
    // or empty text is a failure, and a 500 gives no tip even though its body is "1".
    const Case cases[] = {
        {200, "0", false, "kakaoAccountBindAreadly"},
        {200, "error: player unknown", false, "bindGuestAccountFail"},
        {200, "", false, "bindGuestAccountFail"},
        {500, "1", false, nullptr},
        // Last: the binding logs the game out, which clears the player.
        {200, "1", true, "bindGuestAccountSuccess"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.reply + " " + std::to_string(c.status));
        bindStatus = c.status;
        bindReply = c.reply;
        tips.tips.clear();
        settings.setString(korean::kGuestIdKey, "guest-7");
        settings.setString(korean::kGuestLoginKey, "yes");
        // Requests pile up over the rounds, so the wait below looks for more than this number
        // instead of a fixed count.
        const size_t before = requests().size();

        auto window = kit.show(varo::KakaoSettingView::create(), 99);
        // The guest's layout: only the Kakao login button and the delete button.
        EXPECT_FALSE(kit.isShown("btn_copy"));
        EXPECT_FALSE(kit.isShown("lab_account"));
        ASSERT_TRUE(kit.tap("btn_logout"));
        kit.advance(varo::UIPushButton::kClickDelay);
        // Logins add up over the rounds, so the expected count is the row's index plus one: 1 for
        // the first case, 5 for the last.
        EXPECT_EQ(accounts->logins, int(&c - cases) + 1);
        // The Kakao login was accepted.
        varo::global().openid = "kakao-77";
        varo::gViewEvent().dispatchEvent(varo::ViewEvents::LoginAccountSuccess{});
        // The window closes on the event, before the service has answered. The binding's result
        // must therefore be handled without an open window.
        EXPECT_TRUE(window->isClosed());
        // A received request is not enough, since the client may not have read the reply yet. The
        // settings and tips are final only once nothing is pending.
        ASSERT_TRUE(stepUntil([&] { return requests().size() > before && plat::HttpClient::shared().pending() == 0; }));
        const auto post = requests().back();
        EXPECT_EQ(post.path, varo::KakaoSettingView::kBindPath);
        EXPECT_EQ(post.value("userid"), "kakao-77");
        EXPECT_EQ(post.value("playerid"), "5001");

        EXPECT_EQ(settings.getString(korean::kGuestIdKey), c.bound ? "" : "guest-7");
        EXPECT_EQ(settings.getString(korean::kGuestLoginKey), c.bound ? "no" : "yes");
        if (c.tipKey)
            EXPECT_TRUE(showsTip(tips, i18nText(c.tipKey)));
        else
            EXPECT_TRUE(tips.tips.empty());
        EXPECT_FALSE(plat::bridge::busyIndicatorShown());
    }
    // Five rounds but one confirmed binding, so the float bar is hidden once; a refused binding
    // must leave it alone.
    EXPECT_EQ(accounts->floatBarHidden, 1);
}

TEST_F(AccountScreensTest, TheKakaoWindowOfAnAccountCopiesItsIdAndResetsTheLoginOnLogout) {
    initGame();
    auto& settings = plat::Settings::shared();
    plat::bridge::setKakaoAccountId("kakao-77");
    settings.setString(korean::kRookieNewUserKey, "no");
    settings.setBool(korean::kTermsKey, true);
    kit.show(varo::KakaoSettingView::create(), 99);
    EXPECT_EQ(text("lab_account"), "kakao-77");
    ASSERT_TRUE(kit.tap("btn_copy"));
    kit.advance(varo::UIPushButton::kClickDelay);
    EXPECT_EQ(plat::bridge::clipboardText(), "kakao-77");
    ASSERT_TRUE(kit.tap("btn_logout"));
    kit.advance(varo::UIPushButton::kClickDelay);
    // The logout tap asks first. This is an ASSERT because the next lines index the tip and run
    // its callback, which does the logout.
    ASSERT_EQ(tips.tips.size(), 1u);
    EXPECT_EQ(tips.tips[0].textKey, "kakaologouttip");
    tips.tips[0].callback();
    EXPECT_EQ(accounts->logouts, 1);
    EXPECT_EQ(settings.getString(korean::kRookieNewUserKey), "yes");
    EXPECT_FALSE(settings.getBool(korean::kTermsKey, true));
}

}  // namespace
}  // namespace loginscreens
