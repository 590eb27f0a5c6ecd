/*
 * These tests call the functions of varo::ErrHandle and check what reaches a recording tip window:
 * title, content, button, callback and z-order. The fixture binds that window and registers a
 * small text catalogue before each of its tests, then undoes both, because the binding and the
 * catalogue are shared by the whole process. An error code is turned into a text key, the key into
 * catalogue text, and the result into one tip. The table of shown messages checks the log instead
 * of the window, and the last test checks code numbers without the fixture.
 */
#include "app/models/ErrHandle.h"

#include "app/constant/ErrDefine.h"
#include "app/constant/global.h"
#include "app/kit/overlays/BottomPopControl.h"
#include "app/util/I18n.h"
#include "app/util/TextCatalogue.h"
#include "platform/bridge/PlatformBridge.h"
#include "platform/core/Log.h"

#include <gtest/gtest.h>

#include <functional>
#include <set>
#include <vector>

namespace {

// Stores each request in place of drawing it, so a test can inspect the parameters and run the
// button callbacks itself.
class RecordingTipWindow : public varo::TipWindow {
public:
    void showSimpleTip(const varo::SimpleTipParam& p, int z) override {
        tips.push_back(p);
        // Both kinds of tip append here, so an index matches the one in `tips` only while no sure
        // tip has been shown.
        zOrders.push_back(z);
    }
    void showSureTip(const varo::SureTipParam& p, int z) override {
        sureTips.push_back(p);
        zOrders.push_back(z);
    }
    void closeLastTip() override { ++closed; }
    bool hasScreenStack() const override { return screenStack; }
    bool isLayerOpen(const std::string& key) const override { return open.count(key) > 0; }
    void pushLayer(const std::string& key) override {
        pushed.push_back(key);
        // From here on isLayerOpen answers true for the key, which is how a second press of the
        // recharge button finds the layer already open.
        open.insert(key);
    }

    std::vector<varo::SimpleTipParam> tips;
    std::vector<varo::SureTipParam> sureTips;
    std::vector<int> zOrders;
    int closed = 0;
    // A test sets this to false to play the time before the main scene exists.
    bool screenStack = true;
    std::set<std::string> open;
    // Unlike `open`, this keeps order and duplicates, so pushing the same layer twice would show
    // up here.
    std::vector<std::string> pushed;
};

class ErrHandleTest : public ::testing::Test {
protected:
    void SetUp() override {
        varo::TextCatalogue::shared().reset();
        // A code's key is "tip_errdefine_" plus its number, so Err_Gold, 102, finds "Not enough
        // gold". Leaving a code out matters too: the test of a code without text needs 1403 to be
        // absent.
        varo::TextCatalogue::shared().registerLocale("en_us", {
                                                                  {"tip_error_title", "Error"},
                                                                  {"tip_default_title", "Notice"},
                                                                  {"tip_default_content", "Something happened"},
                                                                  {"tip_error_recharge_title", "Recharge"},
                                                                  {"tip_errdefine_101", "Not enough diamonds"},
                                                                  {"tip_errdefine_102", "Not enough gold"},
                                                                  {"tip_errdefine_1500", "Conditions not met"},
                                                                  {"tip_errdefine_12", "Bought too many"},
                                                                  {"tip_errdefine_80001", "Event over"},
                                                                  {"own_refusal", "Only %{count} left"},
                                                              });
        varo::ErrHandle::setTipWindow(&window);
    }
    void TearDown() override {
        // The handler was given the address of a fixture member, which is destroyed after this
        // method. Unbinding first keeps the handler from holding a dangling pointer.
        varo::ErrHandle::setTipWindow(nullptr);
        varo::TextCatalogue::shared().reset();
    }
    RecordingTipWindow window;
};

TEST_F(ErrHandleTest, CodeShowsItsTextUnderTheErrorTitle) {
    varo::ErrHandle::Handle(varo::ErrDefine::Err_OVER_BUY_COUNT);
    ASSERT_EQ(window.tips.size(), 1u);
    EXPECT_EQ(window.tips[0].title, "Error");
    EXPECT_EQ(window.tips[0].content, "Bought too many");
    EXPECT_FALSE(window.tips[0].btnTitle.has_value());
    EXPECT_FALSE(window.tips[0].callback);
    EXPECT_FALSE(window.tips[0].hideCloseBtn);
    EXPECT_EQ(window.zOrders[0], varo::ErrHandle::kTipZOrder);
}

TEST_F(ErrHandleTest, DiamondAndShopConditionCodesGetTheRechargeButton) {
    for (int code : {varo::ErrDefine::Err_Diamond, varo::ErrDefine::Err_Shop_Cond}) {
        window.tips.clear();
        // Without this, "FirstPayLayer" would still count as open from the first code, the second
        // code's callback would push nothing and the check of `pushed` would fail.
        window.open.clear();
        window.pushed.clear();
        varo::ErrHandle::Handle(code);
        ASSERT_EQ(window.tips.size(), 1u) << code;
        EXPECT_EQ(window.tips[0].content, varo::i18nText(varo::ErrDefine::textKey(code)));
        EXPECT_EQ(window.tips[0].btnTitle, "Recharge");
        // Asserted, not just expected, because the next line calls it.
        ASSERT_TRUE(window.tips[0].callback);
        window.tips[0].callback();
        window.tips[0].callback();  // already open: nothing new
        EXPECT_EQ(window.pushed, std::vector<std::string>{"FirstPayLayer"});
    }
}

TEST_F(ErrHandleTest, CodeWithoutTextShowsNothingAndLogsNothing) {
    // Created before the calls, since it has to be in place to capture what they log.
    plat::LogCapture log;
    varo::ErrHandle::Handle(varo::ErrDefine::Err_Evolution_High);
    // With neither a code nor a text there is nothing to show, and that is not logged either.
    varo::ErrHandle::Handle(std::nullopt);
    EXPECT_TRUE(window.tips.empty());
    EXPECT_TRUE(log.lines().empty());
}

TEST_F(ErrHandleTest, GivenTextReplacesTheCodesOwn) {
    varo::ErrHandle::Handle(std::nullopt, varo::i18nText("tip_errdefine_80001"));
    // This code has a catalogue text of its own, "Bought too many", so the check below proves that
    // the given text wins.
    varo::ErrHandle::Handle(varo::ErrDefine::Err_OVER_BUY_COUNT, std::string("Own text"));
    ASSERT_EQ(window.tips.size(), 2u);
    EXPECT_EQ(window.tips[0].content, "Event over");
    EXPECT_FALSE(window.tips[0].btnTitle.has_value());
    EXPECT_EQ(window.tips[1].content, "Own text");
}

TEST_F(ErrHandleTest, AKeyedTextReplacesTheCodesOwnAndTheCodeStillPicksTheRechargeButton) {
    // The code contributes only the button here: the content comes from "own_refusal", whose
    // %{count} becomes 3, and not from the code's "Not enough diamonds".
    varo::ErrHandle::HandleKey(varo::ErrDefine::Err_Diamond, "own_refusal", {{"count", int64_t(3)}});
    // A count of 0 is filled in like another number and not treated as missing. Without a code
    // there is no recharge button.
    varo::ErrHandle::HandleKey(std::nullopt, "own_refusal", {{"count", int64_t(0)}});
    ASSERT_EQ(window.tips.size(), 2u);
    EXPECT_EQ(window.tips[0].content, "Only 3 left");
    EXPECT_EQ(window.tips[0].title, "Error");
    EXPECT_EQ(window.tips[0].textKey, "own_refusal");
    EXPECT_EQ(window.tips[0].btnTitle, "Recharge");
    EXPECT_EQ(window.tips[1].content, "Only 0 left");
    EXPECT_EQ(window.tips[1].textKey, "own_refusal");
    EXPECT_FALSE(window.tips[1].btnTitle.has_value());
}

TEST_F(ErrHandleTest, PopupTipDefaults) {
    // Each parameter set leaves something out: this one the title, the next one title and content.
    // The gaps are filled from the tip_default_* texts, so the title is "Notice" and not the
    // "Error" of a tip raised by a code.
    varo::ErrHandle::PopupParam onlyContent;
    onlyContent.content = "Only content";
    varo::ErrHandle::PopupTip(onlyContent);
    varo::ErrHandle::PopupParam hidden;
    hidden.hideCloseBtn = true;
    varo::ErrHandle::PopupTip(hidden);
    ASSERT_EQ(window.tips.size(), 2u);
    EXPECT_EQ(window.tips[0].title, "Notice");
    EXPECT_EQ(window.tips[0].content, "Only content");
    EXPECT_FALSE(window.tips[0].btnTitle.has_value());  // the window's own "btn_title_sure"
    EXPECT_FALSE(window.tips[0].hideCloseBtn);
    EXPECT_EQ(window.tips[1].content, "Something happened");
    EXPECT_TRUE(window.tips[1].hideCloseBtn);
}

TEST_F(ErrHandleTest, SureTipAndGoToRecharge) {
    int left = 0;
    varo::ErrHandle::SureParam sure;
    sure.content = "Sure?";
    sure.lBtnCallback = [&] { ++left; };
    varo::ErrHandle::SureTip(sure);
    ASSERT_EQ(window.sureTips.size(), 1u);
    EXPECT_EQ(window.sureTips[0].title, "Notice");
    // Running the stored callback shows that the caller's own function was handed through to the
    // window.
    window.sureTips[0].lBtnCallback();
    EXPECT_EQ(left, 1);
    // The sure tip was the first one shown, so entry 0 is its z-order.
    EXPECT_EQ(window.zOrders[0], varo::ErrHandle::kTipZOrder);

    // Takes no code, yet shows the text of 102 with the recharge button.
    varo::ErrHandle::PopGoToRecharge();
    ASSERT_EQ(window.tips.size(), 1u);
    EXPECT_EQ(window.tips[0].title, "Error");
    EXPECT_EQ(window.tips[0].content, "Not enough gold");
    EXPECT_EQ(window.tips[0].btnTitle, "Recharge");
}

TEST_F(ErrHandleTest, RechargeBeforeTheMainSceneIsLoggedOnly) {
    window.screenStack = false;
    plat::LogCapture log;
    // Called directly, without a tip, since the screen stack is looked at only when the recharge
    // layer is to be opened.
    varo::ErrHandle::rechargeCallBack();
    EXPECT_TRUE(window.pushed.empty());
    EXPECT_TRUE(log.contains("gNavigationController  layer is nil!!!!"));
}

TEST_F(ErrHandleTest, SeveralErrorsOpenOneWindowEachAndCloseWinClosesTheLast) {
    varo::ErrHandle::Handle(varo::ErrDefine::Err_OVER_BUY_COUNT);
    varo::ErrHandle::Handle(varo::ErrDefine::Err_Gold);
    ASSERT_EQ(window.tips.size(), 2u);
    EXPECT_EQ(window.tips[1].content, "Not enough gold");
    varo::ErrHandle::CloseWin();
    // Two tips were shown and one CloseWin closes one of them, not both.
    EXPECT_EQ(window.closed, 1);
}

TEST_F(ErrHandleTest, NoWindowHostIsLoggedNotACrash) {
    // Replaces the binding made in SetUp. The log line names PopupTip because Handle ends there;
    // CloseWin merely has to return.
    varo::ErrHandle::setTipWindow(nullptr);
    plat::LogCapture log;
    varo::ErrHandle::Handle(varo::ErrDefine::Err_Gold);
    varo::ErrHandle::CloseWin();
    EXPECT_TRUE(log.contains("ErrHandle.PopupTip: no tip window bound"));
}

// Each tip, alert and toast that is shown leaves one info line naming the
// text key of its message, so a player's log says what the player saw.
TEST_F(ErrHandleTest, EveryShownMessageLogsItsTextKey) {
    const struct {
        const char* what;
        std::function<void()> show;
        const char* line;
    } cases[] = {
        {"a tip of a key", [] { varo::ErrHandle::PopupTip(varo::ErrHandle::tipOfKey("tip_errdefine_101")); },
         "tip shown: tip_errdefine_101"},
        {"a tip with the default content", [] { varo::ErrHandle::PopupTip({}); }, "tip shown: tip_default_content"},
        {"an error code's tip", [] { varo::ErrHandle::Handle(varo::ErrDefine::Err_Diamond); },
         "tip shown: tip_errdefine_101"},
        {"a two-button tip",
         [] {
             varo::ErrHandle::SureParam sure;
             sure.content = "x";
             // The content "x" is unrelated to this key, so the expected log line can come only
             // from textKey.
             sure.textKey = "tip_default_title";
             varo::ErrHandle::SureTip(sure);
         },
         "tip shown: tip_default_title"},
        {"a refusal in the client's own words",
         [] { varo::ErrHandle::HandleKey(varo::ErrDefine::Err_OVER_BUY_COUNT, "tip_errdefine_80001"); },
         "tip shown: tip_errdefine_80001"},
        {"a refusal in the client's own words, without a code",
         [] { varo::ErrHandle::HandleKey(std::nullopt, "tip_default_title"); }, "tip shown: tip_default_title"},
        {"a tip of a given text", [] { varo::ErrHandle::Handle(std::nullopt, std::string("typed by a player")); },
         "tip shown: (a text without a key)"},
        {"an alert",
         [] {
             plat::bridge::AlertParam alert;
             alert.message = "m";
             alert.textKey = "update_err_title";
             plat::bridge::showAlert(alert);
         },
         "alert shown: update_err_title"},
        {"a toast",
         [] {
             // Toasts show while the player is at home.
             const auto status = varo::global().gameStatus;
             // The status is global, so it is saved before and put back right after the call,
             // leaving later cases and tests unaffected.
             varo::global().gameStatus = varo::Global::gameStatusEnum::Home;
             varo::BottomPopControl::setPopInfo(varo::BottomPopControl::CollectSucess);
             varo::global().gameStatus = status;
         },
         "toast shown: CollectSucess_1"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // A new capture for each case, so that the counts below start from zero.
        plat::LogCapture log;
        c.show();
        // Counts tips, alerts and toasts alike. Together with the next check it proves that the
        // single line is the expected one: a refusal that logged both its code's key and its own
        // would give 2.
        EXPECT_EQ(log.count(" shown: "), 1u);
        EXPECT_EQ(log.count(c.line), 1u);
    }
    // The toast case may leave a pop running, and it must not carry over into later tests.
    varo::BottomPopControl::stopBottomPop();
}

TEST(ErrDefineTest, TextKeysAndSpotValues) {
    EXPECT_EQ(varo::ErrDefine::textKey(varo::ErrDefine::Err_Gold), "tip_errdefine_102");
    // The numbers are pinned because they also form the text keys: if Err_Gold moved to 103, its
    // tip would look for tip_errdefine_103. Note that Success is 1 and not 0, so a nonzero code is
    // not by itself an error.
    EXPECT_EQ(varo::ErrDefine::Err_None, 0);
    EXPECT_EQ(varo::ErrDefine::Success, 1);
    EXPECT_EQ(varo::ErrDefine::Err_Buff_Use, 150);
    EXPECT_EQ(varo::ErrDefine::Err_HasNot_Blcakmail, 1013);
    EXPECT_EQ(varo::ErrDefine::Err_Equip_Noexist, 1321);
    EXPECT_EQ(varo::ErrDefine::Err_Evolution_High, 1403);
    EXPECT_EQ(varo::CrossServerErrDefine::ERROR_SWITCH_SRV_INNERGW_DISCONNECTED, 6);
    EXPECT_EQ(varo::CrossServerErrDefine::ERROR_INVALID_CMD, 7);
}

}  // namespace
