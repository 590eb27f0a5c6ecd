// The alliance invasion over the demo account (announced, then taking part
// with its third wave on the way): the manager's countdowns and answers, its
// screen by state, and the set screen's row.
#include "app/activity/EventsFixture.h"
#include "app/constant/ErrDefine.h"
#include "app/constant/globalcmd.h"
#include "app/constant/whole/Events.h"
#include "app/models/alliance/AllianceBaseMgr.h"
#include "app/models/invasion/ZergInvadeMgr.h"
#include "app/util/I18n.h"
#include "app/util/functionCommon/Time.h"
#include "app/views/invasion/ZergInvadeViewController.h"
#include "platform/testkit/ScreenKit.h"

namespace events {
namespace {

using namespace varo;
namespace gc = globalcmd;
namespace zs = WholeDefine::ZergInvadeState;

// Listed as a base before EventsFixture, so the kit is built before the fixture's members and
// destroyed after them.
struct WithInvasionKit {
    plat::testkit::ScreenKit kit;
};

class InvasionTest : public WithInvasionKit, public EventsFixture {
protected:
    ZergInvadeMgr& zerg() { return mgr<ZergInvadeMgr>(); }
    // A running total for the whole test, which is why the expected figures climb (2, then 3)
    // instead of starting again at each step.
    size_t dataAsked() const { return receivedFor(gc::CMD_ALLIANCE_MODULE, gc::CTS_GET_ZERG_ACTIVITYDATA).size(); }
    static ZergInvadeCmd::ZergTask task(int64_t status, int64_t remaining) {
        ZergInvadeCmd::ZergTask t;
        t.status = status;
        t.remainingTime = remaining;
        // Comes back as the points in the text of a lost invasion in TheScreenByState.
        t.activationPlayer = 1800;
        return t;
    }
    // The error travels inside readyTimeInfo, so one helper builds both ordinary waves and the
    // answers that end the invasion.
    static ZergInvadeCmd::BattleData wave(int64_t err, int64_t index, int64_t stage = 2, bool win = false) {
        ZergInvadeCmd::BattleData b;
        b.stage = stage;
        b.index = index;
        b.readyTimeInfo.err = err;
        b.readyTimeInfo.remaining = 300;
        b.isWin = win;
        return b;
    }
};

TEST_F(InvasionTest, TheAnnouncementAsksOnceAtItsEndAndTheWavesCountDown) {
    play();
    int refreshed = 0;
    subs += zerg().addEventListener<ZergInvadeMgr::Refreshed>([&] { ++refreshed; });
    zerg().RequestZergInvadeData();
    ASSERT_TRUE(stepUntil([&] { return zerg().getActivityStatus() == zs::Will; }));
    // The clock moves only when the test advances it, so the full six seconds are still there
    // however long the answer took.
    EXPECT_EQ(zerg().getActivityRemainSeconds(), 6);
    EXPECT_EQ(zerg().getZergInvadeActID(), 9301);
    EXPECT_EQ(zerg().getPintReachReward().size(), 2u);
    EXPECT_EQ(refreshed, 1);
    // Its end asks once; the second announcement's end asks once more.
    clock.advance(6);
    ASSERT_TRUE(stepUntil([&] { return dataAsked() == 2; }));
    // The request arriving is not yet the answer handled. The second refresh shows that the new
    // countdown is in place, and only then may the clock move on.
    ASSERT_TRUE(stepUntil([&] { return refreshed == 2; }));
    clock.advance(6);
    ASSERT_TRUE(stepUntil([&] { return zerg().getActivityStatus() == zs::TakePart; }));
    EXPECT_EQ(dataAsked(), 3u);
    // Taking part: the end of its countdown asks nothing.
    zerg().ZergDataRsp(task(zs::TakePart, 2));
    clock.advance(3);
    EXPECT_EQ(zerg().getActivityRemainSeconds(), 0);
    // Replies are handled before the count is read again, so the unchanged 3 is not just a reading
    // taken too early.
    EXPECT_TRUE(handleRepliesSoFar());
    EXPECT_EQ(dataAsked(), 3u);

    zerg().RequestZergBattleData();
    ASSERT_TRUE(stepUntil([&] { return zerg().getWaveIndex() == 3; }));
    EXPECT_EQ(zerg().getWavenumberRemainSeconds(), 300);
    clock.advance(10);
    // The wave's countdown follows the same manual clock: 300 less the 10 advanced.
    EXPECT_EQ(zerg().getWavenumberRemainSeconds(), 290);
}

TEST_F(InvasionTest, WaveAnswersAndTheOpenRefusal) {
    play();
    int refreshed = 0;
    subs += zerg().addEventListener<ZergInvadeMgr::Refreshed>([&] { ++refreshed; });
    struct Case {
        const char* what;
        int64_t err;
        bool win;
        // finished is what isPlayerFinish() gives after the answer; told is whether that answer
        // raised Refreshed.
        bool finished, told;
    } cases[] = {
        {"a wave under way", ErrDefine::Err_None, false, false, true},
        {"the alliance's end, held", ErrDefine::Err_Alliance_Zerg_Activity_End, true, true, false},
        {"another error changes nothing", 99, false, true, false},
        {"the player's end, lost", ErrDefine::Err_Zerg_Activity_End, false, true, false},
        {"a new wave clears the end", ErrDefine::Err_None, false, false, true},
    };
    // The rows share one manager and their order matters. Error 99 expects finished only because
    // the row before it set it, and the last row has an end to clear.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // refreshed keeps growing across the rows, so each one is judged by the difference it
        // makes.
        const int before = refreshed;
        zerg().ZergBattleRsp(wave(c.err, 4, 2, c.win));
        EXPECT_EQ(zerg().isPlayerFinish(), c.finished);
        EXPECT_EQ(refreshed - before, c.told ? 1 : 0);
        // Only this row sends a win, so the result is checked here alone.
        if (c.err == ErrDefine::Err_Alliance_Zerg_Activity_End) {
            EXPECT_TRUE(zerg().isWin());
        }
    }
    // The waves' objects: 30600 to 30624.
    EXPECT_EQ(zerg().getZergInvadeAllWaveID().size(), 25u);
    EXPECT_EQ(zerg().getZergInvadeAllWaveID().front(), 30600);
    EXPECT_TRUE(zerg().isZergInvadeMonsterID(30624));
    // Both ends of the range belong to it: 30600 to 30624 makes 25 objects, and 30625 is the first
    // one outside.
    EXPECT_FALSE(zerg().isZergInvadeMonsterID(30625));
    // Waves are counted from 1, so wave 1 gives the first object with no offset.
    EXPECT_EQ(ZergInvadeMgr::waveObject(1), 30600);

    zerg().RequestOpenZergInvade();
    ASSERT_TRUE(stepUntil([&] { return !tips.tips.empty(); }));
    EXPECT_EQ(tips.tips.back().content, i18nText("zerg_end_or_had_join"));
    EXPECT_EQ(dataAsked(), 0u);  // the refusal asks for nothing
}

TEST_F(InvasionTest, TheScreenByState) {
    play();
    mgr<AllianceBaseMgr>().SetAllianceID(5);
    zerg().ZergBattleRsp(wave(ErrDefine::Err_None, 3));
    // The wave box needs TakePart with the waves not finished, and the join button needs Progress.
    // Only the announcement counts down to a start; the other rows carry the end caption.
    struct Case {
        const char* what;
        int64_t state;
        bool finished;
        bool waveBox, join;
        const char* caption;
        std::string text;
    } cases[] = {
        {"announced", zs::Will, false, false, false, "zerg_invade_start_time", i18nText("zerg_invade_desc")},
        {"open to start", zs::Progress, false, false, true, "zerg_invade_end_time", i18nText("zerg_invade_desc")},
        {"waves coming", zs::TakePart, false, true, false, "zerg_invade_end_time", i18nText("zerg_invade_desc")},
        {"the waves are over", zs::TakePart, true, false, false, "zerg_invade_end_time",
         i18nText("zerg_invade_defend_fail", {{"name", "Invasion Wave 3"}, {"points", 1800}})},
        {"over", zs::End, false, false, false, "zerg_invade_end_time", i18nText("event_end_str")},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        zerg().ZergDataRsp(task(c.state, 600));
        // Sent for each row because a finish stays on the manager until a wave without an error
        // clears it. Otherwise the last row would inherit the end set by the row before.
        zerg().ZergBattleRsp(wave(c.finished ? ErrDefine::Err_Zerg_Activity_End : ErrDefine::Err_None, 3));
        // Created after both answers, so the screen has to build itself from what the manager
        // already holds.
        auto screen = kit.show(ZergInvadeViewController::create());
        EXPECT_EQ(findIn(screen.get(), "panel_wave_time")->isVisible(), c.waveBox);
        EXPECT_EQ(findIn(screen.get(), "btn_join")->isVisible(), c.join);
        // findIn returns the first match in the tree, so the label is looked up inside its own
        // panel and not from the top of the screen.
        EXPECT_EQ(plat::testkit::ScreenKit::textOf(*findIn(findIn(screen.get(), "panel_event_time"), "lab_caption")),
                  i18nText(c.caption));
        // The countdown shows as the screen opens, before its first tick.
        EXPECT_EQ(plat::testkit::ScreenKit::textOf(*findIn(findIn(screen.get(), "panel_event_time"), "lab_time")),
                  functionCommon::getTimeStringBySeconds(double(zerg().getActivityRemainSeconds())));
        EXPECT_EQ(kit.text("lab_desc"), c.text);
        // kit.text() is given only a label's name, so the old screen is taken off before the next
        // one brings another lab_desc.
        screen->removeFromParent();
    }
}

}  // namespace
}  // namespace events
