// The side columns: where each column and button stands, which columns the
// city and world views keep, the secretary switch, the recharge emblem and
// countdown, the activity-set badge and where each button leads.
#include <functional>
#include <string>
#include <vector>

#include "MainBarFixture.h"

#include "app/ModuleMgr.h"
#include "app/constant/ViewEventEnum.h"
#include "app/models/alliance/AllianceExtMgr.h"
#include "app/models/gViewEvent.h"
#include "app/models/player/PlayerMgr.h"
#include "app/models/shop/RechargeMgr.h"
#include "app/models/task/TaskMgr.h"
#include "app/views/activity/ActivitySetView/ActivitySetButton.h"
#include "app/views/main/side/MainLayerBtnManager.h"
#include "app/views/main/side/SideButtons.h"
#include "app/views/recharge/RechargeButton.h"
#include "app/views/todo/SecretaryButton.h"
#include "app/views/todo/SecretaryController.h"
#include "app/widgets/UIButton.h"
#include "platform/engine/Director.h"
#include "platform/engine/Sprite.h"
#include "platform/store/Settings.h"
#include "platform/ui/Text.h"

using namespace varo;
using mainbar_test::MainBarTest;

namespace {

// The right top column's buttons, which their features declare for it, found
// by their registration names.
template <class T>
T* declared(const MainLayerBtnManager& m, const char* name) {
    // Null both when the column has no child of that name and when the child is of another type.
    // The table test asserts on the result; the other tests use it directly.
    return dynamic_cast<T*>(m.rightTopPanel()->getChildByName(name));
}
RechargeButton* rechargeOf(const MainLayerBtnManager& m) { return declared<RechargeButton>(m, "RechargeButton"); }
ActivitySetButton* activitySetOf(const MainLayerBtnManager& m) {
    return declared<ActivitySetButton>(m, "ActivitySetButton");
}
SecretaryButton* secretaryOf(const MainLayerBtnManager& m) { return declared<SecretaryButton>(m, "SecretaryButton"); }

// The getters return whatever the fields hold at that moment. Changing a field therefore does
// nothing by itself; the tests follow it with an event, a tick or a tap that makes the buttons
// read again.
class FakeSideFeeds : public SideButtonFeeds {
public:
    bool back = false;
    std::optional<int64_t> event;
    size_t packs = 0;
    int64_t left = 0;
    LimitChallenge challenge;
    int64_t help = 0;
    bool isRechargeDataBack() const override { return back; }
    std::optional<int64_t> activeTopRechargeEvent() const override { return event; }
    size_t topRechargeCount() const override { return packs; }
    int64_t activityTimeLeft() const override { return left; }
    LimitChallenge limitChallenge() const override { return challenge; }
    int64_t allianceHelpCount() const override { return help; }
};

class SideButtonsTest : public MainBarTest {
protected:
    // The heights kept free above and below the columns. They take 268 together, so a window 1000
    // high would leave a blank height of 732.
    static constexpr float kTop = 120, kBottom = 148;
    // Points into the feeds that setSideButtonFeeds took over. The base destructor replaces those
    // feeds, so the pointer is good only as long as the test itself.
    FakeSideFeeds* side = nullptr;
    std::shared_ptr<plat::Node> layer = plat::Node::create();
    std::unique_ptr<MainLayerBtnManager> manager;

    SideButtonsTest() {
        auto owned = std::make_unique<FakeSideFeeds>();
        side = owned.get();
        setSideButtonFeeds(std::move(owned));
        // As large as the window, so that the columns' places can be worked out from the window's
        // width and height.
        layer->setContentSize(plat::Director::shared().getWinSize());
        kit.show(layer);
    }
    // The layer leaves the scene first, but the member still holds it, so the node the manager was
    // given outlives the manager. The base destructor takes the feeds away only after both steps.
    ~SideButtonsTest() override {
        layer->removeFromParent();
        manager.reset();
    }
    // Kept out of the constructor so that a test can set feeds and settings before the buttons are
    // built and first read them.
    MainLayerBtnManager& make() {
        manager = std::make_unique<MainLayerBtnManager>(MainLayerBtnManager::Params{layer.get(), kTop, kBottom});
        return *manager;
    }
    // The box is in the parent's coordinates: the layer's for a column, the column's for a button.
    static plat::Rect box(const plat::Node& n) { return n.getBoundingBox(); }
};

TEST_F(SideButtonsTest, TheColumnsAndTheirButtonsStandWhereTheTableSays) {
    auto& m = make();
    const auto win = plat::Director::shared().getWinSize();
    const float blank = win.height - kTop - kBottom;
    EXPECT_FLOAT_EQ(m.blankHeight(), blank);
    struct Column {
        const char* what;
        plat::Node* panel;
        float left, bottom;
    };
    // Each column is as high as the blank area, so the offsets shift whole columns. The right top
    // one starts at kBottom exactly, as win.height - kTop - blank comes to 148, while the left
    // bottom one starts at 243 and reaches 95 past the blank area's top. The right columns end at
    // the window's right edge.
    const Column columns[] = {
        {"left bottom", m.leftBottomPanel(), 4, kBottom + 95},
        {"right top", m.rightTopPanel(), win.width - 111, win.height - kTop - blank},
        {"right bottom", m.rightBottomPanel(), win.width - 111, kBottom + 85},
    };
    for (const Column& c : columns) {
        ASSERT_TRUE(c.panel) << c.what;
        EXPECT_EQ(c.panel->getParent(), layer.get()) << c.what;
        EXPECT_EQ(c.panel->getLocalZOrder(), MainLayerBtnManager::kZOrder) << c.what;
        const auto b = box(*c.panel);
        EXPECT_FLOAT_EQ(b.origin.x, c.left) << c.what;
        EXPECT_FLOAT_EQ(b.origin.y, c.bottom) << c.what;
        EXPECT_FLOAT_EQ(b.size.width, 111) << c.what;
        EXPECT_FLOAT_EQ(b.size.height, blank) << c.what;
    }
    struct Button {
        const char* what;
        plat::Node* button;
        float scale;
        float edge;  // the top edge (top) or the bottom edge in the panel
        bool top;
    };
    // The top column is measured downwards from its upper edge: the activity set hangs 100 below
    // it and the secretary 215. The other two buttons stand on the floor of their panels.
    const Button buttons[] = {
        {"alliance activity", m.activityButton(), 0.8f, 0, false},
        {"recharge", rechargeOf(m), 1, blank, true},
        {"activity set", activitySetOf(m), 0.85f, blank - 100, true},
        {"secretary", secretaryOf(m), 1, blank - 215, true},
        {"hero talent", m.heroTalentButton(), 1, 0, false},
    };
    for (const Button& c : buttons) {
        ASSERT_TRUE(c.button) << c.what;
        const auto b = box(*c.button);
        // Centres are compared, not left edges, because the buttons differ in width and scale:
        // each centre lies at 55.5 in a column 111 wide.
        EXPECT_FLOAT_EQ(b.origin.x + b.size.width / 2, 111.f / 2) << c.what;
        EXPECT_FLOAT_EQ(c.button->getScale(), c.scale) << c.what;
        EXPECT_FLOAT_EQ(c.top ? b.origin.y + b.size.height : b.origin.y, c.edge) << c.what;
    }
    // Checked apart from the table because its place depends on another button: its position is
    // the talent button's height plus 50, so a taller talent picture moves it up.
    auto* help = m.allianceHelpButton();
    ASSERT_TRUE(help);
    EXPECT_FLOAT_EQ(help->getScale(), 0.75f);
    EXPECT_FLOAT_EQ(help->getPositionY(), box(*m.heroTalentButton()).size.height + 50);
    // The talent button lies in front of the help button.
    EXPECT_GT(m.heroTalentButton()->getLocalZOrder(), help->getLocalZOrder());
    // The help button draws the invitation picture, pressed or not.
    std::vector<std::string> drawn;
    // Collects the image name of each sprite below the button, whether visible or not, so a second
    // picture for the pressed state would lengthen the list.
    std::function<void(const plat::Node&)> pictures = [&](const plat::Node& n) {
        if (auto* s = dynamic_cast<const plat::Sprite*>(&n)) drawn.push_back(s->getImageName());
        for (const auto& c : n.getChildren()) pictures(*c);
    };
    pictures(*help);
    EXPECT_EQ(drawn, std::vector<std::string>{"icon_invite_code.png"});
}

TEST_F(SideButtonsTest, TheWorldKeepsOnlyTheRightBottomColumnAndTheHelpButtonFollowsItsList) {
    auto& m = make();
    EXPECT_FALSE(m.allianceHelpButton()->isVisible());
    // A type other than CITY acts as the world, even an unknown word. CITY comes last, so the
    // hidden columns must also come back.
    for (const char* type : {MainLayerBtnManager::WORLD, "anything", MainLayerBtnManager::CITY}) {
        m.setVisibleType(type);
        // Turned into a std::string because comparing two char pointers would compare addresses,
        // not text.
        const bool city = std::string(type) == MainLayerBtnManager::CITY;
        EXPECT_EQ(m.leftBottomPanel()->isVisible(), city) << type;
        EXPECT_EQ(m.rightTopPanel()->isVisible(), city) << type;
        EXPECT_TRUE(m.rightBottomPanel()->isVisible()) << type;
    }
    side->help = 3;
    // The count alone changes nothing on the screen; the button reads it again when the list event
    // arrives.
    mgr<AllianceExtMgr>().dispatchEvent(AllianceExtMgr::AllianceHelpListRefresh{});
    EXPECT_TRUE(m.allianceHelpButton()->isVisible());
    side->help = 0;
    mgr<AllianceExtMgr>().dispatchEvent(AllianceExtMgr::AllianceHelpListRefresh{});
    EXPECT_FALSE(m.allianceHelpButton()->isVisible());
}

TEST_F(SideButtonsTest, TheSecretaryButtonFollowsThePlayersSettingAndTheOthersKeepTheirPlaces) {
    const std::string key = SecretaryController::settingKey();
    // Only the end of the key is fixed here. A key shorter than that ending makes the subtraction
    // wrap around, and substr then throws, which fails the test as well.
    EXPECT_EQ(key.substr(key.size() - std::string("secretary_setting").size()), "secretary_setting");
    auto& settings = plat::Settings::shared();
    // Stored before make(), so the first check covers what the button reads when it is built,
    // without an event.
    settings.setString(key, "off");
    auto& m = make();
    EXPECT_FALSE(secretaryOf(m)->isVisible());
    // Taken while the secretary button is hidden; the loop compares against it in both states, so
    // a column that closed the gap would fail.
    const float setY = activitySetOf(m)->getPositionY();
    struct Step {
        const char* value;
        bool shown;
    };
    for (const Step& s : {Step{"on", true}, Step{"off", false}, Step{"", false}, Step{"on", true}}) {
        settings.setString(key, s.value);
        // The event has to follow the write, since the button looks the setting up when it hears
        // of the change.
        gViewEvent().dispatchEvent(ViewEvents::SecretaryOpenClose{});
        EXPECT_EQ(secretaryOf(m)->isVisible(), s.shown) << s.value;
        EXPECT_FLOAT_EQ(activitySetOf(m)->getPositionY(), setY);
        EXPECT_TRUE(rechargeOf(m)->isVisible());
    }
}

TEST(RechargeEmblem, TheTablesOffsetGetsThirtyOnItsYAndAnUnknownEventNone) {
    struct Case {
        int64_t id;
        const char* name;
        float x, y;
    };
    // Ids 200 to 211 have their own entries, and 199 and 212 test both edges of that range. The
    // fallback shares its name with id 200 but not its offset, 0, 0 against -10, 30, so the name
    // alone does not tell whether an event was known.
    const Case cases[] = {
        {200, "yueduhaoli", -10, 30},
        {201, "yueduhaoli", -10, 30},
        {202, "chaojijunguan", -5, 4},
        {203, "xinpian", -7, 10},
        {204, "zhanzhengdaojun", -20, 40},
        {205, "shejituzhi", -10, 30},
        {206, "yueduhaoli", -10, 30},
        {207, "ramadan_effect", -7, 5},
        {208, "ramadan_effect", -7, 5},
        {209, "yueduhaoli", -10, 30},
        {210, "officerRecruitment", -10, 10},
        {211, "zhanzhengdaojun", -20, 40},
        {199, "yueduhaoli", 0, 0},
        {212, "yueduhaoli", 0, 0},
        {0, "yueduhaoli", 0, 0},
    };
    for (const Case& c : cases) {
        const RechargeEmblem e = rechargeEmblemFor(c.id);
        // Compares the characters; plain equality on two char pointers would compare addresses.
        EXPECT_STREQ(e.name, c.name) << c.id;
        EXPECT_FLOAT_EQ(e.x, c.x) << c.id;
        EXPECT_FLOAT_EQ(e.y, c.y) << c.id;
    }
}

TEST_F(SideButtonsTest, TheRechargeCountdownStartsWithTheListAndStopsAtZero) {
    // Set before the button is built, so the emblem is right from the start, even though the list
    // has not come in yet.
    side->event = 204;
    auto& m = make();
    auto* recharge = rechargeOf(m);
    EXPECT_EQ(recharge->emblem(), "zhanzhengdaojun");
    EXPECT_FLOAT_EQ(recharge->correctX(), -20);
    EXPECT_FLOAT_EQ(recharge->correctY(), 40);
    // No list yet: no countdown, an empty label.
    EXPECT_FALSE(recharge->counting());
    kit.advance(3);
    EXPECT_EQ(recharge->labelText(), "");
    // The list arrives (with another event): a new emblem and the countdown.
    side->back = true;
    side->event = 207;
    side->left = 3725;
    // The feed is filled completely before the event goes out, as the handler reads the event and
    // the list state from it.
    gModuleMgr().mgr<RechargeMgr>().dispatchModuleEvent(RechargeMgr::RechargeChanged{"CHANGE"});
    EXPECT_EQ(recharge->emblem(), "ramadan_effect");
    EXPECT_TRUE(recharge->counting());
    kit.advance(1.05);
    // 3725 s is 1 x 3600 + 2 x 60 + 5. The feed's value stands still while time passes, so the
    // label shows what the feed says and does not count down by itself.
    EXPECT_EQ(recharge->labelText(), "01:02:05");
    side->left = 0;
    // Slightly more than a second, enough for the next tick to see the zero. The countdown then
    // stops and leaves its last text in place instead of writing zeros.
    kit.advance(1.05);
    EXPECT_FALSE(recharge->counting());
    EXPECT_EQ(recharge->labelText(), "01:02:05");
    // Another list restarts it.
    side->left = 10;
    gModuleMgr().mgr<RechargeMgr>().dispatchModuleEvent(RechargeMgr::RechargeChanged{"CHANGE"});
    kit.advance(1.05);
    EXPECT_EQ(recharge->labelText(), "00:00:10");
    // Other kinds of recharge events leave it.
    side->left = 0;
    // Lets the restarted countdown run out first, so that it is already stopped when the other
    // kind of event comes.
    kit.advance(1.05);
    gModuleMgr().mgr<RechargeMgr>().dispatchModuleEvent(RechargeMgr::RechargeChanged{"ADD"});
    EXPECT_FALSE(recharge->counting());
}

TEST_F(SideButtonsTest, TheActivitySetBadgeCountsOpenTasksOfARunningChallengeOnly) {
    auto& m = make();
    auto* set = activitySetOf(m);
    // The badge does not exist until the first data event; from then on it stays and is only shown
    // or hidden.
    EXPECT_FALSE(set->badge());
    struct Case {
        const char* what;
        LimitChallenge challenge;
        bool shown;
        const char* count;
    };
    // The open tasks are the zeros in the list: {0, 1, 0, 2} has two and {1, 2} none. A running
    // challenge with nothing open still shows its badge with "0", while a finished one hides it
    // despite an open task.
    const Case cases[] = {
        {"running, two open", {true, false, {0, 1, 0, 2}}, true, "2"},
        {"running, all done", {true, false, {1, 2}}, true, "0"},
        {"finished", {true, true, {0}}, false, ""},
        {"absent", {}, false, ""},
        {"running again", {true, false, {0}}, true, "1"},
    };
    for (const Case& c : cases) {
        side->challenge = c.challenge;
        mgr<TaskMgr>().dispatchEvent(TaskMgr::LimitChallengeDataBack{});
        ASSERT_TRUE(set->badge()) << c.what;
        EXPECT_EQ(set->badge()->isVisible(), c.shown) << c.what;
        // The number is only compared where the badge is visible; a hidden badge may hold any
        // text.
        if (c.shown) {
            EXPECT_EQ(set->badge()->countLabel()->getString(), c.count) << c.what;
        }
        EXPECT_EQ(set->badge()->getPosition(), set->badgePlace()) << c.what;
    }
    // The layer is its picture's size, and the badge stands on the
    // picture's top right corner, inside the screen at the column's edge
    // (an empty layer put it 40 points past that corner, off the screen).
    const plat::Size picture = dynamic_cast<UIButton*>(set->actionButton())->drawnButtonSize();
    EXPECT_EQ(set->getContentSize(), picture);
    // The box is in the button's own coordinates, the same ones its picture is measured in, so the
    // two can be compared directly. The last case left the badge visible.
    const plat::Rect badge = set->badge()->getBoundingBox();
    EXPECT_LE(badge.origin.x + badge.size.width, picture.width);
    EXPECT_LE(badge.origin.y + badge.size.height, picture.height);
    EXPECT_GT(badge.origin.x + badge.size.width / 2, picture.width / 2) << "at the right";
    EXPECT_GT(badge.origin.y + badge.size.height / 2, picture.height / 2) << "at the top";
    // Only the x matters, so the y is simply 0. The badge's right edge is carried over to the
    // screen to compare it with the window's width.
    const plat::Vec2 far = set->convertToWorldSpace({badge.origin.x + badge.size.width, 0});
    EXPECT_LE(far.x, plat::Director::shared().getWinSize().width);
}

TEST_F(SideButtonsTest, TheRechargeButtonHoldsTheToDoPromptBackAndOpensThePackWindowOrTheRechargeScreen) {
    auto& m = make();
    struct Case {
        size_t packs;
        const char* opens;
    };
    for (const Case& c : {Case{2, "RechargeCell"}, Case{0, "FirstPayLayer"}}) {
        ScreenRegistry::global().clearOpened();
        // Raised again before each tap, so both ways through the button have to lower it
        // themselves.
        feeds->tip = true;
        side->packs = c.packs;
        rechargeOf(m)->tap();
        EXPECT_FALSE(feeds->tip) << c.opens;
        // The whole list is compared, so a second screen opened by the same tap would fail too.
        EXPECT_EQ(opened(), (std::vector<std::string>{c.opens}));
    }
    // The two buttons are of different classes and meet in their common base, which is enough to
    // tap them.
    struct Lead {
        BaseTypeButton* button;
        const char* opens;
    };
    for (const Lead& l :
         {Lead{activitySetOf(m), "ActivitySetController"}, Lead{secretaryOf(m), "SecretaryController"}}) {
        ScreenRegistry::global().clearOpened();
        l.button->tap();
        EXPECT_EQ(opened(), (std::vector<std::string>{l.opens}));
    }
}

TEST_F(SideButtonsTest, TheHelpButtonOpensTheHelpListForAMemberAndTheWayInForAnyoneElse) {
    auto& m = make();
    struct Case {
        bool member;
        std::vector<std::string> opens;
    };
    // The order counts: without an alliance the create screen is opened first and the join view
    // after it.
    const Case cases[] = {
        {true, {"AllianceHelpController"}},
        {false, {"AllianceCreateController", "NotJoinAllianceView"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.member ? "a member" : "no alliance");
        ScreenRegistry::global().clearOpened();
        // Changed after the button was built, so membership has to be looked up at the tap.
        feeds->member = c.member;
        // The help count is zero here, so the button is hidden; calling tap() directly reaches it
        // all the same, without a touch on the screen.
        m.allianceHelpButton()->tap();
        EXPECT_EQ(opened(), c.opens);
    }
}

}  // namespace
