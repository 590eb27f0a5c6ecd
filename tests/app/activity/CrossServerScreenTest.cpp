// The cross-server invasion's screen and its row in the activity set, by
// the event's state: what shows before and after the start, for the
// attacker and the defender, the countdowns' end, a kingdom the server list
// lacks, and the screen's own way to the world map when the data is ready.
#include "app/activity/EventsFixture.h"
#include "app/command/activity/CountryIntrusionCmd.h"
#include "app/controllers/ScreenRegistry.h"
#include "app/models/DataLoadMgr.h"
#include "app/models/activity/CountryIntrusionMgr.h"
#include "app/support/SideBySide.h"
#include "app/util/I18n.h"
#include "app/views/activity/ActivitySetView/ActivitySetCell.h"
#include "app/views/activity/CountryIntrusionController.h"
#include "app/widgets/UIPushButton.h"
#include "platform/engine/Label.h"
#include "platform/testkit/ScreenKit.h"

namespace events {
namespace {

using namespace varo;
using CountryIntrusionCmd::Entry;
using CountryIntrusionCmd::ServiceList;

struct WithIntrusionScreens {
    plat::testkit::ScreenKit kit;
};

class CrossServerScreenTest : public WithIntrusionScreens, public EventsFixture {
protected:
    CountryIntrusionMgr& intrusion() { return mgr<CountryIntrusionMgr>(); }
    std::string text(const std::string& name) { return kit.text(name); }
    bool shown(const std::string& name) { return kit.isShown(name); }
    void TearDown() override {
        ScreenRegistry::global().clearOpened();
        EventsFixture::TearDown();
    }
};

TEST_F(CrossServerScreenTest, TheScreenByTheEventsState) {
    play();
    const std::string time = i18nText("CountryIntrusion_time", {{"time", "00:10:00"}});
    const std::string later = i18nText("CountryIntrusion_time", {{"time", "00:09:55"}});
    // The count stands under its caption ("End Time") without a caption of
    // its own.
    EXPECT_EQ(time, "in 00:10:00");
    struct Case {
        const char* what;
        ServiceList list;
        bool names, button;
        std::string start, end;  // at opening; the counting one 5 s on is `later`
        bool startCounts;
    } cases[] = {
        {"announced: the start counts, no names, no button",
         {Entry{3, false, 600}, std::nullopt},
         false,
         false,
         time,
         i18nText("Counry_unbegin"),
         true},
        {"begun, attacking: the end counts, the button to move",
         {Entry{3, true, 600}, std::nullopt},
         true,
         true,
         i18nText("lab_start_time2"),
         time,
         false},
        {"begun, defending: no button",
         {std::nullopt, Entry{7, true, 600}},
         true,
         false,
         i18nText("lab_start_time2"),
         time,
         false},
    };
    for (const auto& c : cases) {
        intrusion().CrossServiceListRsp({});
        intrusion().CrossServiceListRsp(c.list);
        auto screen = kit.show(CountryIntrusionController::create());
        EXPECT_EQ(shown("lab_attack_name"), c.names) << c.what;
        EXPECT_EQ(shown("lab_defense_name"), c.names) << c.what;
        EXPECT_EQ(screen->invadeButton()->isVisible(), c.button) << c.what;
        // The panel, its time rows and the bottom bar stand on their grounds
        // stretched to them.
        for (const char* ground : {"img_bk", "lab_start_time1_bg", "lab_end_time1_bg", "img_down_bk"}) {
            auto* part = screen->findDescendantByName(ground);
            ASSERT_TRUE(part) << ground;
            testutil::expectNineSlicedAt(*part, part->getContentSize());
        }
        EXPECT_EQ(text("lab_start_time"), c.start) << c.what;
        EXPECT_EQ(text("lab_end_time"), c.end) << c.what;
        kit.advance(5);
        EXPECT_EQ(text(c.startCounts ? "lab_start_time" : "lab_end_time"), later) << c.what;
        EXPECT_EQ(text(c.startCounts ? "lab_end_time" : "lab_start_time"), c.startCounts ? c.end : c.start) << c.what;
        screen->removeFromParent();
    }
}

TEST_F(CrossServerScreenTest, TheCountdownStopsAtZeroAndNoneStartsWithoutTime) {
    play();
    intrusion().CrossServiceListRsp({Entry{3, true, 3}, std::nullopt});
    auto screen = kit.show(CountryIntrusionController::create());
    ASSERT_TRUE(screen->refreshing());
    kit.advance(5);
    EXPECT_FALSE(screen->refreshing());
    EXPECT_EQ(text("lab_end_time"), i18nText("CountryIntrusion_time", {{"time", "00:00:00"}}));
    screen->removeFromParent();

    // No event: the time keeps the text it was built with and nothing runs.
    intrusion().CrossServiceListRsp({});
    screen = kit.show(CountryIntrusionController::create());
    EXPECT_FALSE(screen->refreshing());
    EXPECT_FALSE(screen->invadeButton()->isVisible());
    EXPECT_EQ(text("lab_end_time"), i18nText("Counry_unbegin"));
}

TEST_F(CrossServerScreenTest, AKingdomTheServerListLacksShowsItsNumber) {
    play();
    EXPECT_EQ(CountryIntrusionController::kingdomName(99), i18nText("cross_server_kingdom", {{"id", 99}}));
}

TEST_F(CrossServerScreenTest, TheSetRowsCaptionByTheStartAndItsEnd) {
    play();
    EXPECT_EQ(CountryIntrusionSetCell::checkState(), nullptr) << "no event, no row";
    struct Case {
        bool begun;
        const char* caption;
    } cases[] = {{false, "activity_begin_time"}, {true, "activity_ending_time"}};
    for (const auto& c : cases) {
        intrusion().CrossServiceListRsp({Entry{3, c.begun, 600}, std::nullopt});
        auto row = CountryIntrusionSetCell::checkState();
        ASSERT_NE(row, nullptr);
        auto* caption = dynamic_cast<plat::Label*>(findIn(row.get(), "lab_time_title"));
        ASSERT_NE(caption, nullptr);
        EXPECT_EQ(caption->getString(), i18nText(c.caption));
        auto* title = dynamic_cast<plat::Label*>(findIn(row.get(), "lab_title"));
        ASSERT_NE(title, nullptr);
        EXPECT_EQ(title->getString(), "Cross-server Invasion");
    }
    // At its end the row takes itself out.
    intrusion().CrossServiceListRsp({Entry{3, true, 2}, std::nullopt});
    auto row = CountryIntrusionSetCell::checkState();
    int removed = 0;
    row->removeItem = [&](ActivitySetCell&) { ++removed; };
    kit.show(row);
    kit.advance(4);
    EXPECT_EQ(removed, 1);
}

TEST_F(CrossServerScreenTest, AnOpenScreenLeadsToTheWorldWhenTheDataIsReadyUntilItCloses) {
    play();
    int toWorld = 0;
    subs += intrusion().addEventListener<CountryIntrusionMgr::ToWorld>([&] { ++toWorld; });
    intrusion().CrossServiceListRsp({Entry{3, true, 600}, std::nullopt});
    auto screen = kit.show(CountryIntrusionController::create());
    // A new game start with the screen open ends on the world map.
    mgr<DataLoadMgr>().dispatchEvent(DataLoadMgr::GameDataReady{});
    kit.advance(0.2);
    EXPECT_EQ(toWorld, 0);
    ASSERT_TRUE(stepUntil([&] {
        kit.advance(0.05);
        return toWorld == 1;
    }));
    screen->removeFromParent();
    // Closed, it no longer listens.
    mgr<DataLoadMgr>().dispatchEvent(DataLoadMgr::GameDataReady{});
    kit.advance(0.5);
    EXPECT_EQ(toWorld, 1);
}

}  // namespace
}  // namespace events
