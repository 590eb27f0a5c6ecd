// What the bottom bar shows between switches: badges that exist only while
// their count is above 0, the chat preview's choice of line, the chat
// screen opened once at a time, the alliance button's two ways and the
// periodic to-do prompt.
#include <functional>
#include <string_view>
#include <utility>

#include "MainBarFixture.h"

#include "app/ModuleMgr.h"
#include "app/constant/ViewEventEnum.h"
#include "app/constant/whole/Chat.h"
#include "app/controllers/UINavigationController.h"
#include "app/models/alliance/AllianceBaseMgr.h"
#include "app/models/alliance/AllianceExtMgr.h"
#include "app/models/chat/ChatMgr.h"
#include "app/models/chests/ChestsMgr.h"
#include "app/models/gViewEvent.h"
#include "app/models/mail/MailMgr.h"
#include "app/support/WithdrawnScreen.h"
#include "app/views/main/bottom/MiniChatView.h"
#include "platform/ui/Text.h"

using namespace varo;
using mainbar_test::MainBarTest;

namespace {

namespace Chat = WholeDefine::ChatType;

// A bare named event's name and its sending on `Source` (a manager, or the
// view bus).
template <class E, class Source>
std::pair<std::string_view, std::function<void()>> sending() {
    // The manager is looked up when the function is called, not when the pair is made, and a
    // default-built event is sent. Two sources give the same pair type, so the results can stand
    // together in one braced list.
    return {E::name, [] { mgr<Source>().dispatchEvent(E{}); }};
}

// A missing badge and a badge without a label both read as an empty string, so a comparison with
// "" covers the case of no badge without a null check first.
std::string badgeText(BadgeLayer* badge) {
    return badge && badge->countLabel() ? badge->countLabel()->getString() : "";
}

TEST_F(MainBarTest, TheMailBadgeComesWithTheFirstUnreadMailAndGoesAtZero) {
    // The count is set before bar() is first called, so the badge is expected as soon as the bar
    // stands, with no event sent.
    feeds->mails = 3;
    auto& b = bar();
    ASSERT_TRUE(b.mailBadge());
    EXPECT_EQ(badgeText(b.mailBadge()), "3");
    EXPECT_EQ(b.mailBadge()->getParent(), b.featureButton(3));
    EXPECT_EQ(b.mailBadge()->getLocalZOrder(), MainBottomLayer::kBadgeZ);
    auto& mail = gModuleMgr().mgr<MailMgr>();
    struct Step {
        int64_t count;
        const char* shown;  // empty: no badge
    };
    // The steps run on one bar, so each starts from what the last one left: 5 changes the number,
    // 0 takes the badge away, the second 0 finds none to remove, 2 needs one again, and -1 counts
    // as nothing to show.
    const Step steps[] = {{5, "5"}, {0, ""}, {0, ""}, {2, "2"}, {-1, ""}};
    BadgeLayer* previous = b.mailBadge();
    for (const Step& s : steps) {
        feeds->mails = s.count;
        mail.dispatchModuleEvent(MailMgr::MailChanged{});
        EXPECT_EQ(badgeText(b.mailBadge()), s.shown) << s.count;
        // The first character of the expected text decides whether a badge must exist: "5" starts
        // with a character other than the terminator, while "" starts with the terminator itself.
        EXPECT_EQ(b.mailBadge() != nullptr, *s.shown != 0) << s.count;
        if (s.count == 2) {
            EXPECT_NE(b.mailBadge(), previous) << "a badge made anew";
        }
        previous = b.mailBadge();
    }
}

TEST_F(MainBarTest, TheAllianceAndGiftBadgesShareTheCornerAndTheBoxBadgeHearsItsEventOnly) {
    feeds->boxes = 4;
    auto& b = bar();
    // Boxes are counted only when their data event comes.
    EXPECT_FALSE(b.boxBadge());
    mgr<ChestsMgr>().dispatchEvent(ChestsMgr::TreasureBoxChestsData{});
    EXPECT_EQ(badgeText(b.boxBadge()), "4");

    EXPECT_FALSE(b.allianceBadge());
    // The feed changes first and the event follows, because the event carries no count and the bar
    // has to fetch it while handling the event.
    feeds->terms.helpRequests = 2;
    mgr<AllianceExtMgr>().dispatchEvent(AllianceExtMgr::AllianceHelpListRefresh{});
    EXPECT_EQ(badgeText(b.allianceBadge()), "2");
    feeds->gifts = 6;
    mgr<AllianceExtMgr>().dispatchEvent(AllianceExtMgr::AllianceGiftListRefresh{});
    ASSERT_TRUE(b.giftBadge());
    // The later badge lies on top of the earlier one.
    auto* holder = b.featureButton(2);
    const auto& kids = holder->getChildren();
    // Gives a badge's index among the button's children, or -1 if it is not one of them. The
    // comparison below reads the higher index as the one on top.
    auto at = [&](BadgeLayer* badge) {
        for (size_t i = 0; i < kids.size(); ++i)
            if (kids[i].get() == badge) return static_cast<int>(i);
        return -1;
    };
    EXPECT_LT(at(b.allianceBadge()), at(b.giftBadge()));
    // Both badges sit at the same point, so their order among the children decides which one is
    // seen.
    EXPECT_EQ(b.allianceBadge()->getPosition(), b.giftBadge()->getPosition());
    // Each of the alliance events recounts.
    int64_t count = 0;
    // Each round sets a number the badge does not show yet: 2 is up from before, then the five
    // events bring 3, 4, 5, 6 and 7. An event that caused no recount would leave the former number
    // and fail under its own name.
    for (const auto& [name, send] : {sending<ViewEvents::EnterAlliance, ViewEventBus>(),
                                     sending<AllianceBaseMgr::InviteListRefresh, AllianceBaseMgr>(),
                                     sending<AllianceExtMgr::DeclareDataBack, AllianceExtMgr>(),
                                     sending<AllianceBaseMgr::AllianceApplyListRefresh, AllianceBaseMgr>(),
                                     sending<AllianceExtMgr::AlliancePayBack, AllianceExtMgr>()}) {
        feeds->terms.helpRequests = ++count + 2;
        send();
        EXPECT_EQ(badgeText(b.allianceBadge()), std::to_string(count + 2)) << name;
    }
    // Emptying the terms brings the alliance sum to 0 and its badge goes. The gift count is held
    // apart in the feed and is still 6, so that badge must outlive the same event.
    feeds->terms = {};
    gViewEvent().dispatchEvent(ViewEvents::EnterAlliance{});
    EXPECT_FALSE(b.allianceBadge());
    EXPECT_TRUE(b.giftBadge());
}

// The sum is a plain function of its terms, so this test needs neither the fixture nor a bar.
TEST(AllianceBadge, TheCountSumsTheTermsThatApply) {
    struct Case {
        const char* what;
        AllianceBadgeTerms terms;
        int64_t expected;
    };
    // Starts from default terms and applies the edit, so a case names just the fields it is about
    // and the others keep their defaults.
    auto terms = [](auto edit) {
        AllianceBadgeTerms t;
        edit(t);
        return t;
    };
    // Counts add up and flags let a count in. Help 2, declared 1 and beDeclared 3 give 6. In an
    // alliance, 3 unclaimed welfare items and a ready full welfare give 3 + 1 = 4, while the same
    // terms outside one give 0.
    const Case cases[] = {
        {"nothing", {}, 0},
        {"help and both declarations", terms([](auto& t) { t.helpRequests = 2, t.declared = 1, t.beDeclared = 3; }), 6},
        {"invitations not known yet count 0", terms([](auto& t) { t.invites = 4; }), 0},
        {"known invitations", terms([](auto& t) { t.invitesKnown = true, t.invites = 4; }), 4},
        {"applications without the post", terms([](auto& t) { t.applications = 5; }), 0},
        {"applications for a leader", terms([](auto& t) { t.applications = 5, t.answersApplications = true; }), 5},
        {"welfare outside an alliance", terms([](auto& t) { t.welfareUnclaimed = 3, t.fullWelfareReady = true; }), 0},
        {"welfare in an alliance",
         terms([](auto& t) { t.inAlliance = true, t.welfareUnclaimed = 3, t.fullWelfareReady = true; }), 4},
        {"all of it", terms([](auto& t) {
             // Six counts of 1 make the expected 6; fullWelfareReady is not set here, as it would
             // add one more.
             t.helpRequests = 1, t.declared = 1, t.beDeclared = 1, t.invitesKnown = true, t.invites = 1;
             t.applications = 1, t.answersApplications = true, t.inAlliance = true, t.welfareUnclaimed = 1;
         }),
         6},
    };
    for (const Case& c : cases) EXPECT_EQ(allianceBadgeCount(c.terms), c.expected) << c.what;
}

ChatLine line(int64_t type, int64_t player, const std::string& name, const std::string& content) {
    return {type, player, name, content};
}

TEST_F(MainBarTest, TheChatPreviewShowsTheNewestLineOfItsChannelThatPassesTheBlacklist) {
    struct Case {
        const char* what;
        std::vector<ChatLine> world;
        std::set<int64_t> blacklist;
        std::string latest, previous;
    };
    // The world list runs from oldest to newest, so the search goes from its end. With Ann, Bo and
    // Cy in the list and player 3 blacklisted, Cy's line is skipped, Bo's becomes the latest and
    // Ann's the previous one.
    const Case cases[] = {
        {"no line", {}, {}, "", ""},
        {"newest with the one before",
         {line(Chat::COUNTRY_CHAT, 1, "Ann", "hi"), line(Chat::COUNTRY_CHAT, 2, "Bo", "yo")},
         {},
         "Bo:yo",
         "Ann:hi"},
        {"a blacklisted sender is passed over",
         {line(Chat::COUNTRY_CHAT, 1, "Ann", "hi"), line(Chat::COUNTRY_CHAT, 2, "Bo", "yo"),
          line(Chat::COUNTRY_CHAT, 3, "Cy", "spam")},
         {3},
         "Bo:yo",
         "Ann:hi"},
        {"only blacklisted senders", {line(Chat::COUNTRY_CHAT, 3, "Cy", "spam")}, {3}, "", ""},
        {"a system line is shown whoever sent it, under the system's name",
         {line(Chat::SYSTEM_MESSAGE_CHAT, 9, "srv", "war!"), line(Chat::SYSTEM_MESSAGE_CHAT, 3, "srv", "peace")},
         {3},
         "System:peace",
         "System:war!"},
    };
    for (const Case& c : cases) {
        // A fresh bar: its preview's first line is shown at once, not slid in.
        dropBar();
        // Lines and blacklist are both in place before bar() builds the new bar, so nothing of the
        // former case can reach its preview.
        feeds->world = c.world;
        feeds->blacklist = c.blacklist;
        auto& b = bar();
        b.setContentByChannel(Chat::COUNTRY_CHAT);
        EXPECT_EQ(b.miniChat()->latestText(), c.latest) << c.what;
        EXPECT_EQ(b.miniChat()->previousText(), c.previous) << c.what;
    }
    // The bar of the last case is still up and on the kingdom channel, so its icon is the one
    // expected here.
    EXPECT_TRUE(kit.isShown("img_person"));
    EXPECT_FALSE(kit.isShown("img_alliance"));
}

TEST_F(MainBarTest, OnTheAllianceChannelAKingdomLineLeavesThePreviewAndASystemLineReplacesIt) {
    // Membership has to be set before the channel change below, since a player outside an alliance
    // is put back on the kingdom channel, as the end of this test checks.
    feeds->member = true;
    feeds->alliance = {line(Chat::UNION_CHAT, 4, "Dee", "rally at 5")};
    feeds->world = {line(Chat::COUNTRY_CHAT, 1, "Ann", "hi")};
    auto& b = bar();
    gViewEvent().dispatchEvent(ViewEvents::ChatChannelChange{Chat::UNION_CHAT});
    ASSERT_EQ(b.channel(), Chat::UNION_CHAT);
    EXPECT_EQ(b.miniChat()->latestText(), "Dee:rally at 5");
    EXPECT_TRUE(kit.isShown("img_alliance"));
    EXPECT_FALSE(kit.isShown("img_person"));

    auto& chat = gModuleMgr().mgr<ChatMgr>();
    // Announces a line as newly added. Callers put it into the world feed first, so the feed
    // already holds it when the listeners run. The record gets no sender name.
    auto add = [&](const ChatLine& l) {
        auto record = std::make_shared<ChatRecord>();
        record->chatType = l.chatType;
        record->playerID = l.playerID;
        record->content = l.content;
        chat.dispatchModuleEvent(ChatMgr::ChatChanged{"ADD", l.chatType, record});
    };
    feeds->world.push_back(line(Chat::COUNTRY_CHAT, 2, "Bo", "yo"));
    add(feeds->world.back());
    EXPECT_EQ(b.miniChat()->latestText(), "Dee:rally at 5");
    feeds->world.push_back(line(Chat::SYSTEM_MESSAGE_CHAT, 0, "", "server restarts"));
    add(feeds->world.back());
    EXPECT_EQ(b.miniChat()->latestText(), "System:server restarts");
    // The system line came in through the world feed and replaced the text, yet the preview still
    // belongs to the alliance channel.
    EXPECT_EQ(b.miniChat()->shownChannel(), Chat::UNION_CHAT);

    // Out of the alliance, an alliance tab choice falls back to the kingdom.
    feeds->member = false;
    gViewEvent().dispatchEvent(ViewEvents::ChatChannelChange{Chat::UNION_CHAT});
    EXPECT_EQ(b.channel(), Chat::COUNTRY_CHAT);
}

// A chat screen standing in for the real one, shown by a host that takes
// it, for as long as the test holds it.
struct StandInChat {
    StandInChat() {
        auto& registry = ScreenRegistry::global();
        registry.add(
            {"ChatController", ScreenKind::Window, [](const plat::Record&) { return std::make_shared<plat::Node>(); }});
        // Returning true tells the registry that the screen was taken. The node is put into no
        // scene, so nothing covers the strip and a second tap can still reach it.
        registry.setHost(
            [](const ScreenEntry&, const std::shared_ptr<plat::Node>&, const plat::Record&) { return true; });
    }
    ~StandInChat() {
        ScreenRegistry::global().setHost({});
        ScreenRegistry::global().remove("ChatController");
    }
    testutil::WithdrawnScreen real{"ChatController"};
};

TEST_F(MainBarTest, AChatScreenThatDoesNotOpenLeavesTheStripAnsweringEveryTap) {
    testutil::WithdrawnScreen chat("ChatController");
    auto& b = bar();
    for (int tap = 1; tap <= 3; ++tap) {
        ASSERT_TRUE(kit.tap("panel_chat"));
        EXPECT_FALSE(b.chatOpen()) << "tap " << tap;
        // The list records requests, including those that found no screen, so it grows to 1, 2 and
        // 3 while chatOpen() stays false. A flag set before the opening succeeded would block the
        // second tap.
        EXPECT_EQ(opened().size(), size_t(tap)) << "each tap asks again";
        EXPECT_EQ(log.count("ScreenRegistry: no screen named \"ChatController\" (asked by "), size_t(tap))
            << "one line a tap, naming the screen";
    }
}

TEST_F(MainBarTest, TheChatScreenOpensOnceUntilItSaysItClosed) {
    feeds->member = true;
    StandInChat chat;
    auto& b = bar();
    ASSERT_TRUE(kit.tap("panel_chat"));
    ASSERT_TRUE(kit.tap("panel_chat"));
    EXPECT_EQ(opened(), (std::vector<std::string>{"ChatController"}));
    EXPECT_TRUE(b.chatOpen());
    // The channel changes while the chat counts as open, so that the next opening has a different
    // channel to pass on.
    gViewEvent().dispatchEvent(ViewEvents::ChatChannelChange{Chat::UNION_CHAT});
    // This event, not the removal of a node, is what makes the bar treat the chat as closed and
    // lets the next tap open it again.
    gViewEvent().dispatchEvent(ViewEvents::ChatSwitchChange{false});
    EXPECT_FALSE(b.chatOpen());
    kit.advance(2);
    ASSERT_TRUE(kit.tap("panel_chat"));
    const auto& opens = ScreenRegistry::global().opened();
    ASSERT_EQ(opens.size(), 2u);
    // The first opening carried the channel the bar started on, the second the one chosen in
    // between: the argument is read at each tap.
    EXPECT_EQ(opens[0].args["channel"], Chat::COUNTRY_CHAT);
    EXPECT_EQ(opens[1].args["channel"], Chat::UNION_CHAT);
}

TEST_F(MainBarTest, TheAllianceButtonLeadsAMemberToTheHubAndOthersToCreationWithTheBenefits) {
    auto* holder = bar().featureButton(2);
    ASSERT_TRUE(holder);
    auto* button = holder->getChildByName("btn_bg");
    ASSERT_TRUE(button);
    // Several feature buttons have a child named "btn_bg", so the tap goes to the centre of this
    // very node instead of to a name.
    ASSERT_TRUE(kit.tapAt(plat::testkit::ScreenKit::centreOf(*button)));
    kit.advance(0.3);
    // The alliance screens are registered: the bar pushes them itself.
    EXPECT_EQ(host.pushed, (std::vector<std::string>{"AllianceCreateController"}));
    EXPECT_EQ(opened(), (std::vector<std::string>{"NotJoinAllianceView"}));
    // The join-first pop-up takes every touch until a tap closes it.
    if (kit.find("NotJoinAllianceView")) {
        ASSERT_TRUE(kit.tap("btn_close"));
        kit.advance(0.3);
    }
    ScreenRegistry::global().clearOpened();
    host.pushed.clear();
    // The same bar is kept while membership changes, so the button has to ask for it at the tap.
    feeds->member = true;
    kit.advance(2);
    ASSERT_TRUE(kit.tapAt(plat::testkit::ScreenKit::centreOf(*button)));
    kit.advance(0.3);
    EXPECT_EQ(host.pushed, (std::vector<std::string>{"AllianceViewController"}));
    ScreenRegistry::global().clearOpened();
    host.pushed.clear();
    // The box button asks for the chest data first, then pushes the treasure boxes.
    auto* box = bar().featureButton(4)->getChildByName("btn_bg");
    kit.advance(2);
    ASSERT_TRUE(kit.tapAt(plat::testkit::ScreenKit::centreOf(*box)));
    kit.advance(0.3);
    EXPECT_EQ(feeds->chestRequests, 1);
    EXPECT_EQ(host.pushed, (std::vector<std::string>{"TreasureBoxController"}));
}

TEST_F(MainBarTest, TheToDoPromptComesEveryMinuteOnlyInTheUncoveredCityWithItsSwitchOn) {
    auto stack = UINavigationController::create();
    setGNavigationController(stack);
    auto& b = bar();
    // The two advances lie on either side of the minute: nothing at 59 seconds, one prompt at
    // 60.5.
    kit.advance(59);
    EXPECT_EQ(feeds->prompts, 0);
    kit.advance(1.5);
    EXPECT_EQ(feeds->prompts, 1);

    struct Case {
        const char* what;
        std::function<void()> set, reset;
    };
    const Case cases[] = {
        {"switch off", [&] { feeds->tip = false; }, [&] { feeds->tip = true; }},
        {"a screen is open", [&] { kit.scene().addChild(stack, 6); }, [&] { stack->removeFromParent(false); }},
        {"the world is shown", [&] { b.btnHomeCallback(nullptr, std::nullopt, true); },
         [&] { b.btnHomeCallback(nullptr, std::nullopt, true); }},
    };
    for (const Case& c : cases) {
        c.set();
        untilLoaded();
        // Read after the change has settled, so a prompt that came during the loading is not held
        // against the case. The 120 seconds that follow span two whole periods.
        const int before = feeds->prompts;
        kit.advance(120);
        EXPECT_EQ(feeds->prompts, before) << c.what;
        c.reset();
        untilLoaded();
    }
    // The stack becoming empty restarts the period.
    const int before = feeds->prompts;
    // Had the period run on, the 100 seconds around the event would contain a prompt whatever its
    // phase. Counted from the event, the second 50 stay short of a minute, and 11 more make 61 and
    // bring exactly one.
    kit.advance(50);
    gViewEvent().dispatchEvent(ViewEvents::NavigationPopToRoot{});
    kit.advance(50);
    EXPECT_EQ(feeds->prompts, before);
    kit.advance(11);
    EXPECT_EQ(feeds->prompts, before + 1);
    // The controller is set globally and would otherwise stay in place for the tests that follow.
    setGNavigationController(nullptr);
}

TEST_F(MainBarTest, TheChaseLightsComeOnOneByOneThenGoOffOneByOne) {
    auto& b = bar();
    const auto& lights = b.chaseLights();
    ASSERT_GE(lights.size(), 2u);
    auto lit = [&] {
        size_t n = 0;
        for (auto* l : lights) n += l->isVisible();
        return n;
    };
    EXPECT_EQ(lit(), 0u);
    // Each step may light just one more lamp. With four lamps the count runs 0, 1, 2, 3, 4, and
    // the step after the loop brings it to 3 by putting out the first one lit.
    for (size_t i = 1; i <= lights.size(); ++i) {
        kit.advance(MainBottomLayer::kLightStep);
        EXPECT_EQ(lit(), i);
    }
    kit.advance(MainBottomLayer::kLightStep);
    EXPECT_EQ(lit(), lights.size() - 1);
    EXPECT_FALSE(lights[0]->isVisible());
}

}  // namespace
