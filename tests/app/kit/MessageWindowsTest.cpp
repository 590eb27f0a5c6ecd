// The standard message windows: where their buttons stand by window type,
// what each button, the outside tap and a running guide do, the default
// titles in the language of the moment, the alliance activity and price
// lines, the scrolling and list forms, and the new-style question that shows
// a server reply's result.
#include "app/ModuleMgr.h"
#include "app/command/Svrconn.h"
#include "app/constant/ViewEventEnum.h"
#include "app/kit/ViewsFixture.h"
#include "app/kit/window/SimpleTipWindow.h"
#include "app/kit/window/SimpleWindow.h"
#include "app/kit/window/WindowNewStyleTip.h"
#include "app/kit/window/WindowWithListALabel.h"
#include "app/kit/window/WindowWithTwoButton.h"
#include "app/models/alliance/AllianceExtMgr.h"
#include "app/models/guide/GuideMgr.h"
#include "app/models/worldmap/WorldMapMgr.h"
#include "app/util/TextCatalogue.h"
#include "app/util/functionCommon/Language.h"
#include "platform/engine/Label.h"
#include "platform/net/LNetCenter.h"
#include "platform/ui/ListView.h"

using namespace varo;
using views_test::ViewsTest;

namespace {

// Fixture for the message windows: it registers the button texts, opens windows with callbacks
// that write into one list, and makes managers on request. Tests compare the whole list, so both a
// missing and a doubled callback show up.
class MessageWindowsTest : public ViewsTest {
protected:
    // Names of the callbacks that ran, in order. It is not cleared between windows of one test, so
    // later checks include the earlier entries.
    std::vector<std::string> calls;

    MessageWindowsTest() {
        TextCatalogue::shared().registerLocale("zh_cn", {{"btn_title_sure", "确定"}, {"btn_title_cancel", "取消"}});
        TextCatalogue::shared().registerLocale("en_us", {{"btn_title_sure", "OK"},
                                                         {"btn_title_cancel", "Cancel"},
                                                         {"close", "Close"},
                                                         {"alliance_activity_point_get", "Activity +%{count}"},
                                                         {"alliance_activity_get_num", "Done %{count}"}});
    }
    // The managers made on the connection go before it.
    ~MessageWindowsTest() override { resetModuleMgrForTests(); }
    // Adds the window at the popup level and hands the same pointer back with its own type. The
    // caller's reference keeps the object valid even after the window has left the scene.
    template <class W>
    std::shared_ptr<W> show(std::shared_ptr<W> window) {
        functionCommon::addWidgetToCurWindow(window, functionCommon::PopupZ::kWindow);
        return window;
    }
    // Opens a question with a separate callback for each button, so that the list tells which one
    // ran. Leaving out wType leaves the choice of size to the window.
    std::shared_ptr<SimpleWindow> question(std::optional<std::string> wType = std::nullopt) {
        SimpleWindow::Param p;
        p.title = "Demolish";
        p.content = "Tear it down?";
        p.wType = std::move(wType);
        p.lBtnCallback = [this] { calls.push_back("left"); };
        p.rBtnCallback = [this] { calls.push_back("right"); };
        return show(SimpleWindow::create(std::move(p)));
    }
    // Takes the parameters by value, so a test can change its own copy and open another tip from
    // it. An empty content becomes "Done", and the callback is always replaced by the one that
    // records "ok".
    std::shared_ptr<SimpleTipWindow> tip(SimpleTipWindow::Param p = {}) {
        p.content = p.content.empty() ? "Done" : p.content;
        p.callback = [this] { calls.push_back("ok"); };
        return show(SimpleTipWindow::create(std::move(p)));
    }
    // Makes a manager the way the game would before asking it (on a
    // connection that never connects, for the managers' reply rows).
    template <class T>
    T& made(const char* name) {
        // One connection serves all managers a test makes: a second call finds "svrconn" already
        // there and leaves it alone.
        if (!gModuleMgr().hasObject("svrconn"))
            gModuleMgr().setObject("svrconn", std::make_shared<Svrconn>(plat::Record{{"id", "svrconn"}}, center));
        // The factory has to be registered before mgr<T>() asks for the manager, and the name must
        // be the one under which T is looked up.
        gModuleMgr().registerManager(name, [](const plat::Record& p) { return std::make_shared<T>(p); });
        return gModuleMgr().mgr<T>();
    }
    // Members are destroyed after the destructor's body has run, so the net centre is still alive
    // while the body resets the modules that hold the connection made with it.
    plat::LNetCenter center{plat::NetCenterOptions{1024, std::chrono::milliseconds(1000)}};
};

// One window type and the height its buttons must have; nullopt stands for a question opened
// without a type.
struct ButtonRowCase {
    std::optional<std::string> wType;
    float y;
};

class QuestionButtonsTest : public MessageWindowsTest, public ::testing::WithParamInterface<ButtonRowCase> {};

// Both buttons share one height and stand 120 from the middle, 240 apart. Their parent is checked
// too, because the positions are meant in the content view's coordinates.
TEST_P(QuestionButtonsTest, TheButtonsStandEitherSideOfTheMiddleAtTheTypesHeight) {
    auto w = question(GetParam().wType);
    const float cx = w->getViewSize().cx;
    EXPECT_EQ(w->leftButton()->getPosition(), plat::Vec2(cx - 120, GetParam().y));
    EXPECT_EQ(w->rightButton()->getPosition(), plat::Vec2(cx + 120, GetParam().y));
    EXPECT_EQ(w->leftButton()->getParent(), w->contentView());
    EXPECT_EQ(text("btn_left"), "OK");
    EXPECT_EQ(text("btn_right"), "Cancel");
}

// No type gives the same height as "Medium", 60, while "Large" and "Small" both lower the buttons
// to 15.
INSTANTIATE_TEST_SUITE_P(Types, QuestionButtonsTest,
                         ::testing::Values(ButtonRowCase{std::nullopt, 60}, ButtonRowCase{"Medium", 60},
                                           ButtonRowCase{"Large", 15}, ButtonRowCase{"Small", 15}));

TEST_F(MessageWindowsTest, EachButtonRunsItsOwnCallbackOnceAndCloses) {
    question();
    click("btn_right");
    EXPECT_EQ(calls, std::vector<std::string>{"right"});
    EXPECT_FALSE(kit.find("SimpleWindow"));
    question();
    // Both taps come before the clock is moved on, so the second can arrive while the window is
    // still closing. It must not run the callback again: the list gains a single "left" after the
    // "right" of the first window.
    kit.tap("btn_left");
    kit.tap("btn_left");
    kit.advance(0.5);
    EXPECT_EQ(calls, (std::vector<std::string>{"right", "left"}));
}

TEST_F(MessageWindowsTest, DuringAGuideAQuestionClosesItselfAfterHalfASecondWithoutACallback) {
    // The running guide has to be set before the question opens, since this test is about windows
    // opened while one is under way.
    made<GuideMgr>("GuideMgr").setCurGuideID(101);
    question();
    // The two steps stand either side of the half second: at 0.4 the window is still there, and at
    // 0.4 + 0.2 = 0.6 it is gone.
    kit.advance(0.4);
    EXPECT_TRUE(kit.find("SimpleWindow"));
    kit.advance(0.2);
    EXPECT_FALSE(kit.find("SimpleWindow"));
    EXPECT_TRUE(calls.empty());
    // Closed earlier by a button: only that button's callback, once.
    question();
    click("btn_left");
    // A full second passes the moment at which the window would have closed itself, so a timer
    // that outlived the button's close would show up as a second entry.
    kit.advance(1);
    EXPECT_EQ(calls, std::vector<std::string>{"left"});
}

// The titles are read when a window is created, so a new window is made after the switch. Neither
// window is put on the scene; the labels are read straight from the buttons.
TEST_F(MessageWindowsTest, TheDefaultButtonTitlesFollowALanguageSwitch) {
    auto english = WindowWithTwoButton::create({});
    EXPECT_EQ(english->leftButton()->getButtonLabel()->getString(), "OK");
    TextCatalogue::shared().setLocale("zh_cn");
    auto chinese = WindowWithTwoButton::create({});
    EXPECT_EQ(chinese->leftButton()->getButtonLabel()->getString(), "确定");
    EXPECT_EQ(chinese->rightButton()->getButtonLabel()->getString(), "取消");
    // The catalogue is shared by the whole process, so the language is put back for the tests that
    // follow. EXPECT does not leave the test on a failure, so this runs even after a failed check
    // above.
    TextCatalogue::shared().setLocale("en_us");
}

TEST_F(MessageWindowsTest, TheTwoButtonBaseSitsItsButtonsAtTheBottomAndTakesTheirSettings) {
    // The "Large" type brings the same height of 15 as it does for a question window.
    auto w = show(WindowWithTwoButton::create({"Reinforce", "Large", std::nullopt, false}));
    const float cx = w->getViewSize().cx;
    EXPECT_EQ(w->leftButton()->getPosition(), plat::Vec2(cx - 120, 15));
    EXPECT_EQ(w->rightButton()->getPosition(), plat::Vec2(cx + 120, 15));
    w->setLeftButtonTitleText("Send");
    // Passing no title keeps the default one, so the right button still reads "Cancel" rather than
    // going blank.
    w->setRightButtonTitleText(std::nullopt);
    EXPECT_EQ(text("btn_left"), "Send");
    EXPECT_EQ(text("btn_right"), "Cancel");
    w->addLeftButtonListener([this] { calls.push_back("send"); });
    // An empty listener is ignored and does not clear the one set before it: the click below still
    // records "send", and does so once.
    w->addLeftButtonListener({});
    click("btn_left");
    EXPECT_EQ(calls, std::vector<std::string>{"send"});
}

TEST_F(MessageWindowsTest, TheTipsButtonStandsUnderTheMessageAndTheOutsideTapCanBecomeIt) {
    auto w = tip();
    EXPECT_EQ(w->sureButton()->getPosition(), plat::Vec2(w->getViewSize().cx, 65));
    EXPECT_EQ(text("btn_sure"), "OK");
    auto* label = w->label();
    // The anchor is the middle of the label's top edge, so the text hangs from 80 below the top of
    // the window and a longer message grows downwards.
    EXPECT_EQ(label->getAnchorPoint(), plat::Vec2(0.5f, 1));
    EXPECT_EQ(label->getPosition(), plat::Vec2(w->getViewSize().cx, w->getViewSize().height - 80));
    EXPECT_EQ(label->getHorizontalAlignment(), plat::TextHAlignment::Center);

    // From here a tap outside counts as pressing OK: the tap in the corner at (5, 5) runs the
    // callback and closes the window.
    w->setCloseWithOkCallBack();
    kit.tapAt({5, 5});
    EXPECT_EQ(calls, std::vector<std::string>{"ok"});
    EXPECT_FALSE(kit.find("SimpleTipWindow"));
    // The same setting must not reach the close button at the top. The list keeps its one entry
    // from the first tip, so this close ran no callback.
    tip()->setCloseWithOkCallBack();
    click("btn_top_close");
    EXPECT_EQ(calls.size(), 1u);
}

TEST_F(MessageWindowsTest, AnAllianceActivityTipCountsThePointsAndTheCompletions) {
    SimpleTipWindow::Param p;
    p.isAllianceActivityNeed = true;
    p.taskID = 64002;  // 2 points a completion, at most 5
    // With 3 completions at 2 points each the tip shows 6 points, and the count reads 3 of at most
    // 5.
    p.curCompleteCount = 3;
    tip(p);
    EXPECT_EQ(kit.text("lab_activity_point"), "Activity +6");
    EXPECT_EQ(kit.text("lab_activity_num"), "Done 3/5");
    EXPECT_FLOAT_EQ(kit.get("lab_activity_point").getPositionY(), 116);
    EXPECT_FLOAT_EQ(kit.get("lab_activity_num").getPositionY(), 146);

    // The first tip is still on the scene. Without clearing it, the search below would find that
    // tip's activity label and the check would fail.
    kit.scene().removeAllChildren();
    p.taskID = 1;  // not an alliance activity task
    tip(p);
    EXPECT_FALSE(kit.find("lab_activity_point"));
}

TEST_F(MessageWindowsTest, ThePriceLineShowsTheCoolDownInStartedMinutes) {
    SimpleTipWindow::Param p;
    // This switch asks for the price line; the activity lines of the test before hang on
    // isAllianceActivityNeed instead.
    p.allianceActivity = true;
    auto w = tip(p);
    // No AllianceExtMgr has been made by this test yet, so the line must cope without one and show
    // 0.
    EXPECT_EQ(kit.text("lab_price"), "0");
    const float cx = w->getViewSize().cx;
    EXPECT_EQ(kit.get("lab_price").getPosition(), plat::Vec2(cx + 10, 65 + 53));
    EXPECT_EQ(kit.get("img_price").getPosition(), plat::Vec2(cx - 20, 65 + 53));
    EXPECT_FLOAT_EQ(kit.get("img_price").getScale(), 0.5f);
    // The manager made: still no cool-down before the science list starts one.
    made<AllianceExtMgr>("AllianceExtMgr");
    kit.scene().removeAllChildren();
    tip(p);
    EXPECT_EQ(kit.text("lab_price"), "0");
}

TEST_F(MessageWindowsTest, TheScrollingFormListsTheMessageBetweenTwoBlanksAlignedToTheReadingDirection) {
    WindowWithALabel::LabelParam p;
    p.content = "A long help text";
    p.scrollType = true;
    auto plain = show(WindowWithALabel::create(p));
    auto* list = plain->scrollList();
    ASSERT_TRUE(list);
    EXPECT_EQ(list->getContentSize(), plat::Size(400, 385));
    EXPECT_EQ(list->getPosition(), plat::Vec2(90, 26));
    // Blank, message, blank: the first blank is 15 high, and the middle item is as high as the
    // label so that the whole text can be scrolled into view.
    ASSERT_EQ(list->getItems().size(), 3u);
    EXPECT_FLOAT_EQ(list->getItems()[0]->getContentSize().height, 15);
    EXPECT_FLOAT_EQ(list->getItems()[1]->getContentSize().height, plain->label()->getContentSize().height);
    EXPECT_EQ(plain->label()->getHorizontalAlignment(), plat::TextHAlignment::Left);

    // The raised form gives up 90 of height (385 to 295) and starts 73 higher (26 to 99). The flag
    // stays set in p for the windows created below.
    p.isMovePosition = true;
    auto raised = WindowWithALabel::create(p);
    EXPECT_EQ(raised->scrollList()->getContentSize(), plat::Size(400, 295));
    EXPECT_EQ(raised->scrollList()->getPosition(), plat::Vec2(90, 99));

    // The language and its postfix are set together, here and when going back, so that texts and
    // alignment agree on the language. A scrolling message then turns to the right.
    functionCommon::setGameLanguage(LanguageType::ARABIC);
    functionCommon::setMultiLanguagePostfix();
    EXPECT_EQ(WindowWithALabel::create(p)->label()->getHorizontalAlignment(), plat::TextHAlignment::Right);
    // Without scrolling the message is centred, and Arabic does not change that.
    p.scrollType = false;
    EXPECT_EQ(WindowWithALabel::create(p)->label()->getHorizontalAlignment(), plat::TextHAlignment::Center);
    // Both settings are global, so left as they are they would turn the text of later tests around
    // as well.
    functionCommon::setGameLanguage(LanguageType::ENGLISH);
    functionCommon::setMultiLanguagePostfix();
}

TEST_F(MessageWindowsTest, TheListFormHoldsTheTextInAListSizedByTheBackground) {
    auto medium = show(WindowWithListALabel::create({"Cabinet", "Slots open with the castle.", std::nullopt, {}}));
    EXPECT_EQ(medium->list()->getContentSize(), plat::Size(596, 379));
    EXPECT_EQ(medium->list()->getParent(), medium.get());
    // The list is a child of the window itself, not of the content view, so its height is in
    // window coordinates: 480 - 280 + 73 = 273.
    EXPECT_EQ(medium->list()->getPosition(), plat::Vec2(76, 480 - 280 + 73));
    auto large = WindowWithListALabel::create({"Cabinet", "x", "Large", {}});
    // The larger background adds 170 to the height of the list, 379 to 549, and leaves its width
    // at 596.
    EXPECT_EQ(large->list()->getContentSize(), plat::Size(596, 549));
    medium->setLabelText("Changed");
    EXPECT_EQ(medium->label()->getString(), "Changed");
    // Just the font size and the alignment are given here; the empty fields ask for no change.
    medium->setLabelProperty({std::nullopt, std::nullopt, 30.f, std::nullopt, plat::TextHAlignment::Right, {}});
    EXPECT_FLOAT_EQ(medium->label()->getSystemFontSize(), 30);
    EXPECT_EQ(medium->label()->getHorizontalAlignment(), plat::TextHAlignment::Right);
    // The text stands wholly inside its holder.
    const auto* holder = medium->list()->getItems()[0].get();
    // Read after the font grew to 30, so the holder must have been measured again. One that kept
    // its old height would cut the text or let it run over.
    EXPECT_FLOAT_EQ(holder->getContentSize().height, medium->label()->getContentSize().height);
    // At the list's left edge, so that the text stands over the middle of
    // the background rather than pushed off its right side.
    EXPECT_FLOAT_EQ(holder->getPositionX(), 0);
}

// Adds a way to open the new-style window in its several types; the recording list and the
// managers come from the base fixture.
class NewStyleTipTest : public MessageWindowsTest {
protected:
    // The callback is set for every type and the events are passed on as given, so a test can show
    // that a type ignores one or the other.
    std::shared_ptr<WindowNewStyleTip> open(int type, std::vector<std::string> events = {}) {
        WindowNewStyleTip::Param p;
        p.WindowType = type;
        p.titleText = "Tax";
        p.textContent = "Collect the tax?";
        p.callback = [this] { calls.push_back("yes"); };
        p.eventBindList = std::move(events);
        return show(WindowNewStyleTip::create(std::move(p)));
    }
};

TEST_F(NewStyleTipTest, AShowTipHasOneOkInTheMiddleThatCloses) {
    auto w = open(WindowNewStyleTip::SHOW_TIP);
    // The single button stands at 240, midway between the 120 and 360 used when there are two.
    EXPECT_EQ(kit.get("btn_ok").getPosition(), plat::Vec2(240, 70));
    EXPECT_FALSE(kit.find("btn_cancel"));
    EXPECT_FALSE(kit.find("lab_result"));
    // One line of message: the centre part is 130 + 30 high.
    EXPECT_FLOAT_EQ(w->centreHeight(), 160);
    EXPECT_EQ(kit.text("lab_title"), "Tax");
    click("btn_ok");
    EXPECT_FALSE(kit.find("WindowNewStyleTip"));
    // open() did set a callback, yet the OK of this type just closes the window without running
    // it.
    EXPECT_TRUE(calls.empty());
}

// In this type OK sends the question off but leaves the window open; the bound event then decides.
// Until a reply comes the close button is hidden, and the answer buttons are the ones to use.
TEST_F(NewStyleTipTest, AQuestionWithAResultWaitsForTheReplyAndShowsIt) {
    open(WindowNewStyleTip::SHOW_SELECT_CHECK_WITH_ERROR, {"event_tax_back_refresh"});
    EXPECT_EQ(kit.get("btn_ok").getPosition(), plat::Vec2(120, 70));
    EXPECT_EQ(kit.get("btn_cancel").getPosition(), plat::Vec2(360, 70));
    EXPECT_FALSE(kit.isShown("btn_close"));
    click("btn_ok");
    EXPECT_EQ(calls, std::vector<std::string>{"yes"});
    EXPECT_TRUE(kit.find("WindowNewStyleTip"));

    // A reply with the flag false puts its text in the result line and swaps the two answer
    // buttons for the close button.
    managerEvent<varo::WorldMapMgr>(varo::WorldMapMgr::TaxBackRefresh{"Collected from 12 cities", false});
    EXPECT_EQ(kit.text("lab_result"), "Collected from 12 cities");
    EXPECT_FALSE(kit.isShown("btn_ok"));
    EXPECT_FALSE(kit.isShown("btn_cancel"));
    EXPECT_TRUE(kit.isShown("btn_close"));
    // With the flag true the window closes by itself, even though a result was already on show.
    managerEvent<varo::WorldMapMgr>(varo::WorldMapMgr::TaxBackRefresh{"", true});
    EXPECT_FALSE(kit.find("WindowNewStyleTip"));
    // Its listener went with it.
    managerEvent<varo::WorldMapMgr>(varo::WorldMapMgr::TaxBackRefresh{"late", false});
}

TEST_F(NewStyleTipTest, OnlyTheResultTypeFollowsEventsAndCancelCloses) {
    open(WindowNewStyleTip::SELECT_CHECK, {"event_tax_back_refresh"});
    // The same event that closes the result type is sent here. The window has to stay, although
    // its name was in the bind list.
    managerEvent<varo::WorldMapMgr>(varo::WorldMapMgr::TaxBackRefresh{"", true});
    EXPECT_TRUE(kit.find("WindowNewStyleTip"));
    click("btn_cancel");
    EXPECT_FALSE(kit.find("WindowNewStyleTip"));
    // Cancel is not an answer, so the callback must not have run.
    EXPECT_TRUE(calls.empty());
}

TEST_F(NewStyleTipTest, TheMessageFollowsTheReadingDirection) {
    open(WindowNewStyleTip::SHOW_TIP);
    EXPECT_EQ(kit.as<plat::Label>("lab_content").getHorizontalAlignment(), plat::TextHAlignment::Left);
    // Both windows name their message "lab_content", so the first has to go before the label is
    // looked up again.
    kit.scene().removeAllChildren();
    functionCommon::setGameLanguage(LanguageType::ARABIC);
    functionCommon::setMultiLanguagePostfix();
    open(WindowNewStyleTip::SHOW_TIP);
    EXPECT_EQ(kit.as<plat::Label>("lab_content").getHorizontalAlignment(), plat::TextHAlignment::Right);
    // Puts the global reading direction back to left to right for the tests that follow.
    functionCommon::setGameLanguage(LanguageType::ENGLISH);
    functionCommon::setMultiLanguagePostfix();
}

}  // namespace
