// The tutorial engine on the manual clock: what each kind of step puts on
// the screen, the chain over finished guides, the wait and its time-out,
// the finish messages, the trigger's guards and the order of a step's
// advance and its action.
#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "app/Mgr.h"
#include "app/command/CmdPB.h"
#include "app/constant/globalcmd.h"
#include "app/constant/whole/Guide.h"
#include "app/guide/GuideFixture.h"
#include "app/models/dataAnalysis/DataAnalysisDefine.h"
#include "app/models/gViewEvent.h"
#include "app/support/HandedReplies.h"
#include "app/views/guide/GuideOverlays.h"

namespace {

using namespace guidetest;
using varo::GuideMgr;
using varo::GuideScript;
using varo::GuideStep;
namespace G = varo::WholeDefine::guideID;
namespace ST = varo::GuideStepType;
namespace gc = varo::globalcmd;

// A guide id no script of the game uses.
constexpr int64_t kTestGuide = 9001;
// With kTestGuide these make the chain 9001, 9002, 9003 where a test needs one. A test gives each
// id its script before starting it.
constexpr int64_t kNextGuide = 9002;
constexpr int64_t kLastGuide = 9003;

using GuideEngine = GuideFixture;

// Each kind runs as the first of two steps. The second keeps the guide from ending with the first,
// so the position read after the start is that of the step under test.
TEST_F(GuideEngine, EachKindOfStepPutsItsLayerOnTheScreenAtItsZ) {
    struct Case {
        int type;
        const char* layer;  // nullptr: nothing is shown
        int z;
    };
    const Case cases[] = {
        {ST::type_dialogue, "GuideDialogueLayer", 2048},
        {ST::type_shade, "GuideShadeLayer", 253},
        {ST::type_delay, "GuideBlockLayer", 253},
        {ST::type_wait, "GuideBlockLayer", 253},
        {ST::type_unforced, "GuideUnforced", 4096},
        {ST::type_doFuc, nullptr, 0},
        {ST::type_showhero, nullptr, 0},
    };
    // One widget serves all the kinds. The shade and the unforced pointer need a live target or
    // they would be passed over; the others simply have one registered.
    auto widget = target({320, 300});
    for (const Case& c : cases) {
        SCOPED_TRACE(c.type);
        guides().setScript(kTestGuide, {{stepOf(c.type), stepOf(ST::type_dialogue)}});
        // Positions count from 1, so this is the target of the script's first step. It has to be
        // in place before the start, which looks for it.
        guides().SetGuideWidget(kTestGuide, 1, widget.get());
        guides().StartTriggerGuide(kTestGuide);
        ASSERT_TRUE(guides().InGuide());
        // This holds for the two kinds that show nothing as well: their advance does not happen
        // inside StartTriggerGuide.
        EXPECT_EQ(guides().getCurStep(), 1);
        plat::Node* shown = c.layer ? overlay(c.layer) : nullptr;
        if (c.layer) {
            ASSERT_NE(shown, nullptr);
            // The layer hangs directly on the scene, so its z is weighed against the scene's other
            // children and not inside some screen.
            EXPECT_EQ(shown->getParent(), &kit.scene());
            EXPECT_EQ(shown->getLocalZOrder(), c.z);
        }
        // The overlays are taken down by name after the exit, repeating until none of that name is
        // found, so that a layer left from one case cannot pass for the next one's.
        guides().ExitGuide();
        for (const char* name : {"GuideDialogueLayer", "GuideShadeLayer", "GuideBlockLayer", "GuideUnforced"})
            while (plat::Node* n = overlay(name)) n->removeFromParent();
    }
}

// The shade is the guide's only step, so passing over it ends the guide. The next guide then runs
// although this one is not marked finished: following the chain and finishing are separate things.
TEST_F(GuideEngine, AStepWithoutALiveTargetFollowsTheChainAndLeavesTheGuideUnfinished) {
    guides().setScript(kTestGuide, {{stepOf(ST::type_shade)}, kNextGuide});
    guides().setScript(kNextGuide, {{stepOf(ST::type_dialogue)}});
    struct Case {
        const char* what;
        bool registerGone;  // a widget registered and then gone
        bool registerNull;  // a registration without a widget
    };
    for (const Case& c :
         {Case{"no registration", false, false}, Case{"gone", true, false}, Case{"missing target", false, true}}) {
        SCOPED_TRACE(c.what);
        if (c.registerGone) {
            // The registration is made while the widget is on the scene, and the widget leaves
            // before the guide starts. The local handle ends with this block too, so the engine
            // has to notice by itself that its target is gone.
            auto gone = target({100, 100});
            guides().SetGuideWidget(kTestGuide, 1, gone.get());
            gone->removeFromParent();
        }
        if (c.registerNull) guides().SetGuideWidget(kTestGuide, 1, nullptr);
        guides().StartTriggerGuide(kTestGuide);
        // A target off the scene gets one frame to arrive there.
        kit.stepFrames(1);
        EXPECT_EQ(guides().getCurGuideID(), kNextGuide);
        EXPECT_FALSE(guides().GuideIsFinish(kTestGuide));
        EXPECT_EQ(overlay("GuideShadeLayer"), nullptr);
        guides().ExitGuide();
        // Clearing drops the received list along with the rest, and no guide starts before a list
        // is in. The empty list handed in next opens the way for the following case with nothing
        // finished.
        guides().clearData();
        serverList({});
        while (plat::Node* n = overlay("GuideDialogueLayer")) n->removeFromParent();
    }
}

// The start is asked of the first guide in every row, and only the server's list changes. With
// 9001 and 9002 finished both are passed over and 9003 runs; with all three finished the chain has
// no further link and the current id stays 0.
TEST_F(GuideEngine, TheChainPassesOverFinishedGuidesToTheFirstUnfinishedOne) {
    struct Case {
        std::vector<std::pair<int64_t, bool>> server;
        int64_t running;  // 0: none
    };
    guides().setScript(kTestGuide, {{stepOf(ST::type_dialogue)}, kNextGuide});
    guides().setScript(kNextGuide, {{stepOf(ST::type_dialogue)}, kLastGuide});
    guides().setScript(kLastGuide, {{stepOf(ST::type_dialogue)}});
    const Case cases[] = {
        {{}, kTestGuide},
        {{{kTestGuide, true}}, kNextGuide},
        {{{kTestGuide, true}, {kNextGuide, true}}, kLastGuide},
        {{{kTestGuide, true}, {kNextGuide, true}, {kLastGuide, true}}, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.running);
        // Cleared before the new list arrives, so a guide reported finished in one row cannot
        // remain finished through the next.
        guides().clearData();
        serverList(c.server);
        guides().StartTriggerGuide(kTestGuide);
        EXPECT_EQ(guides().getCurGuideID(), c.running);
        guides().ExitGuide();
    }
    // The main chain, every guide finished: nothing runs.
    std::vector<std::pair<int64_t, bool>> all;
    // StartGuide takes no id and finds its own place in the main chain, so every guide of that
    // chain has to be listed as finished for nothing to be left to run.
    for (int64_t id : {G::op_Welcome, G::op_BuildFarm, G::op_BuildBarrack, G::op_PveOne, G::op_PveTwo, G::op_ChangeName,
                       G::op_BuildArmor, G::op_ProductTank, G::op_PveThree, G::op_Finish_Guide})
        all.push_back({id, true});
    serverList(all);
    guides().StartGuide();
    EXPECT_FALSE(guides().InGuide());
    EXPECT_EQ(overlay("GuideBlockLayer"), nullptr);
}

TEST_F(GuideEngine, AWaitEndsOnItsGuidesAnnouncementAndOtherwiseAfterFifteenSeconds) {
    int called = 0;
    // Two waits in a row: the first has an action to count, and the second makes position 2 the
    // last one, which is what the announcement's second value is tested against.
    GuideStep wait = stepOf(ST::type_wait);
    wait.callback = [&] { ++called; };
    guides().setScript(kTestGuide, {{wait, stepOf(ST::type_wait)}});
    guides().StartTriggerGuide(kTestGuide);
    ASSERT_TRUE(guides().waiting());
    ASSERT_NE(overlay("GuideBlockLayer"), nullptr);

    // Another guide's announcement, and "last" before the last position.
    guides().dispatchModuleEvent(GuideMgr::GuideFinished{kNextGuide});
    // The id is right but the flag limits it to the last position. At position 1 of 2 it is
    // ignored, and the same message ends the guide once position 2 is reached.
    guides().dispatchModuleEvent(GuideMgr::GuideFinished{kTestGuide, true});
    EXPECT_EQ(guides().getCurStep(), 1);
    // The building's announcement ends a wait just as the guide's own does, and the step's action
    // runs once with it. The two ignored messages before it must not have run the action, or the
    // count would be higher.
    guides().dispatchModuleEvent(GuideMgr::BuildFinished{kTestGuide});
    EXPECT_EQ(called, 1);
    EXPECT_EQ(guides().getCurStep(), 2);
    // At the last position "last" ends it.
    guides().dispatchModuleEvent(GuideMgr::GuideFinished{kTestGuide, true});
    EXPECT_FALSE(guides().InGuide());
    EXPECT_EQ(overlay("GuideBlockLayer"), nullptr);

    // Nobody announces: after 15 s the guide ends unfinished and the city
    // takes taps again.
    guides().StartTriggerGuide(kTestGuide);
    // The two advances stand on either side of the limit: 14.9 s is still waiting, 15.1 s is over.
    // The time-out ends the whole guide from position 1 and does not move on to the second wait.
    kit.advance(14.9);
    EXPECT_TRUE(guides().InGuide());
    EXPECT_NE(overlay("GuideBlockLayer"), nullptr);
    kit.advance(0.2);
    EXPECT_FALSE(guides().InGuide());
    EXPECT_EQ(overlay("GuideBlockLayer"), nullptr);
    EXPECT_FALSE(guides().GuideIsFinish(kTestGuide));
    // The server reporting the guide finished ends a wait too.
    guides().StartTriggerGuide(kTestGuide);
    // The list only ends the wait: the guide goes on to its second step although it is now
    // reported finished.
    serverList({{kTestGuide, true}});
    EXPECT_EQ(guides().getCurStep(), 2);
}

TEST_F(GuideEngine, ADelayRunsItsActionBeforeItAdvances) {
    std::vector<std::string> order;
    GuideStep pause = stepOf(ST::type_delay);
    pause.time = 0.5;
    // The action notes the position it sees. Had the advance come first, the note would say 2.
    pause.callback = [&] { order.push_back("action at " + std::to_string(guides().getCurStep())); };
    guides().setScript(kTestGuide, {{pause, stepOf(ST::type_delay)}});
    guides().StartTriggerGuide(kTestGuide);
    // 0.4 s is short of the 0.5 s pause and 0.55 s is past it, yet too early for the second delay,
    // which cannot end before 0.6 s.
    kit.advance(0.4);
    EXPECT_TRUE(order.empty());
    kit.advance(0.15);
    EXPECT_EQ(order, std::vector<std::string>{"action at 1"});
    EXPECT_EQ(guides().getCurStep(), 2);
    // Absent time: 0.1 s.
    kit.advance(0.12);
    EXPECT_FALSE(guides().InGuide());
    EXPECT_EQ(overlay("GuideBlockLayer"), nullptr);
}

TEST_F(GuideEngine, AFinishStepSendsItsGuideAtOnceAndTheLaterStepsStillRun) {
    // The wait behind the finish step holds the guide open, which shows that telling the server
    // does not end the run. The clock is not moved before the message is counted, so it must go
    // out during the start itself.
    guides().setScript(kTestGuide, {{stepOf(ST::type_sendCmd), stepOf(ST::type_wait)}});
    guides().StartTriggerGuide(kTestGuide);
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_EQ(sent[0].Cmd(), uint32_t(gc::CMD_GAME_GUILD));
    EXPECT_EQ(sent[0].Action(), uint32_t(gc::CTS_GUILD_FINISH_STEP));
    // A body that cannot be read becomes a null record, so the comparison below fails cleanly
    // instead of reading an empty optional.
    auto body = varo::CmdPB::readbody("tutorial.StepStatePB", sent[0]).value_or(nullptr);
    EXPECT_EQ(body, (plat::Record{{"stepstate", {{{"step", kTestGuide}, {"state", false}}}}}));
    // The guide counts as finished here as soon as the message is out, with no reply handed in.
    EXPECT_TRUE(guides().GuideIsFinish(kTestGuide));
    EXPECT_TRUE(guides().waiting());
    sent.clear();
    // The change of hero has its own message, without a body.
    guides().ExitGuide();
    // Called directly, with no guide running; the list was cleared above so that the one message
    // counted is this one.
    guides().FinishGuide(G::op_ChangeHero);
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_EQ(sent[0].Action(), uint32_t(gc::CTS_GUILD_CHANGE_HERO));
}

// The server hears of a guide once, at its finish step: the steps before
// and after it send nothing, neither a finish nor a list request.
TEST_F(GuideEngine, OnlyTheFinishStepOfAGuideTellsTheServer) {
    // The finish stands fourth of six, with both a delay and a dialogue on either side, so a
    // message sent by either kind would show up before or after it.
    guides().setScript(kTestGuide, {{stepOf(ST::type_delay), stepOf(ST::type_dialogue), stepOf(ST::type_delay),
                                     stepOf(ST::type_sendCmd), stepOf(ST::type_delay), stepOf(ST::type_dialogue)}});
    guides().StartTriggerGuide(kTestGuide);
    // A dialogue moves on only by a tap and a delay only by time, so each pass offers both; 0.2 s
    // is longer than the 0.1 s a delay takes without a time of its own. The limit of 20 passes
    // turns a stuck guide into a failure instead of an endless loop.
    for (int tries = 0; tries < 20 && guides().InGuide(); ++tries) {
        if (overlay("GuideDialogueLayer")) kit.tapAt({320, 480});
        kit.advance(0.2);
    }
    ASSERT_FALSE(guides().InGuide()) << "stuck at step " << guides().getCurStep();
    // Counted before the finishes are gathered, so the result does not depend on what that helper
    // does with the list. The two checks differ: a stray list request would leave the finishes
    // right and raise this count to 2.
    const size_t messages = sent.size();
    EXPECT_EQ(finishesSent(), std::vector<int64_t>{kTestGuide});
    EXPECT_EQ(messages, 1u);
}

TEST_F(GuideEngine, ATriggerWaitsForTheRunningGuideEvenWhenForced) {
    guides().setScript(kTestGuide, {{stepOf(ST::type_wait)}});
    guides().setScript(kNextGuide, {{stepOf(ST::type_wait)}});
    guides().StartTriggerGuide(kTestGuide);
    // The second value forces the start, but a running guide still comes first. Tests that force a
    // guide therefore exit the previous one beforehand.
    guides().StartTriggerGuide(kNextGuide, true);
    EXPECT_EQ(guides().getCurGuideID(), kTestGuide);
    guides().ExitGuide();

    // A finished guide without a next one, and an id without a script.
    serverList({{kTestGuide, true}});
    guides().StartTriggerGuide(kTestGuide);
    EXPECT_FALSE(guides().InGuide());
    guides().StartTriggerGuide(424242);
    EXPECT_FALSE(guides().InGuide());
    // Before the server's list is in, nothing starts.
    guides().clearData();
    guides().StartTriggerGuide(kNextGuide);
    // Both ways in are tried, the trigger and the main chain, as each has to look for the server's
    // list.
    guides().StartGuide();
    EXPECT_FALSE(guides().InGuide());
}

TEST_F(GuideEngine, DialogueKeysNameTheGuideThePositionAndTheVariant) {
    struct Case {
        int64_t guide, position;
        std::optional<int64_t> idx;
        const char* key;
    };
    // The variant is appended whenever it is present, zero included, so 0 gives a key ending in _0
    // while an absent one adds nothing. Position 0 is read as the first: guide 5 at position 0
    // gives the same key as at position 1.
    for (const Case& c :
         {Case{102, 2, std::nullopt, "guide_dialogue_step_102_2"}, Case{68, 3, 20002, "guide_dialogue_step_68_3_20002"},
          Case{87, 4, 0, "guide_dialogue_step_87_4_0"}, Case{5, 0, std::nullopt, "guide_dialogue_step_5_1"}})
        EXPECT_EQ(GuideMgr::dialogueKey(c.guide, c.position, c.idx), c.key);
}

TEST_F(GuideEngine, ADialogueAdvancesBeforeItsActionExceptInTheAllianceGuide) {
    for (int64_t guide : {kTestGuide, G::op_Alliance}) {
        SCOPED_TRACE(guide);
        // Starts at a value no position has, so an action that did not run cannot be taken for one
        // that ran at step 1 or 2.
        int64_t stepAtAction = -1;
        GuideStep talk = stepOf(ST::type_dialogue);
        talk.callback = [&] { stepAtAction = guides().getCurStep(); };
        // The alliance guide has a script of its own, which this test overwrites, so a copy is
        // taken first; the pointer from script() would show the replacement. An id without a
        // script is given back an empty one.
        const GuideScript saved = guides().script(guide) ? *guides().script(guide) : GuideScript{};
        guides().setScript(guide, {{talk, stepOf(ST::type_wait)}});
        guides().StartTriggerGuide(guide, true);
        auto* dialogue = dynamic_cast<varo::GuideDialogueLayer*>(overlay("GuideDialogueLayer"));
        ASSERT_NE(dialogue, nullptr);
        kit.tapAt({320, 480});
        // The position seen by the action tells the order: 2 when the dialogue had already
        // advanced, 1 when the action came first. Afterwards both guides stand at 2, so the end
        // position alone would not show the difference.
        EXPECT_EQ(stepAtAction, guide == G::op_Alliance ? 1 : 2);
        EXPECT_EQ(overlay("GuideDialogueLayer"), nullptr);
        EXPECT_EQ(guides().getCurStep(), 2);
        guides().ExitGuide();
        guides().setScript(guide, saved);
    }
}

}  // namespace

namespace {

using namespace guidetest;
namespace G2 = varo::WholeDefine::guideID;

plat::Record campaignZone(int64_t id, bool open, bool cross) {
    // The stars follow the passed state, so a record does not contradict itself: three for a
    // passed zone, none for one that is merely open.
    return {{"zoneID", id}, {"open", open}, {"cross", cross}, {"starNum", cross ? 3 : 0}};
}

using GuideScripts = GuideFixture;

TEST_F(GuideScripts, TheCampaignGuideHasFifteenStepsBeforeZone300002OpensTenAfterAndOneFinishOnceItIsPassed) {
    auto& guides = this->guides();
    struct Case {
        std::vector<plat::Record> zones;
        size_t steps;
        bool flag;
    };
    // The script's length depends on zone 300002: unknown gives 15 steps, open but not passed
    // gives 10, passed gives 2. The rows share one manager and nothing clears it between them, so
    // the row without zones has to come first.
    const Case cases[] = {
        {{}, 15, false},
        {{campaignZone(300000, true, true), campaignZone(300001, true, true), campaignZone(300002, true, false)},
         10,
         true},
        {{campaignZone(300002, true, true), campaignZone(300003, true, true), campaignZone(300004, true, false)},
         2,
         true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.steps);
        // With no zones no reply is handed in at all, which is the state before any campaign data
        // has arrived.
        if (!c.zones.empty()) {
            plat::Record list = plat::Record::array();
            for (const auto& z : c.zones) list.push_back(z);
            ASSERT_TRUE(testutil::handReply(
                gc::CMD_GAME_ZONEBATTLE, gc::STC_REQUEST_ZONEDATA_BACK, "tutorial.ChapterListPB",
                {{"chapterList", {{{"chapterID", 310000}, {"open", true}, {"cross", false}, {"zoneList", list}}}}}));
        }
        // The script is built from the zones known at the moment of the call, so the reply has to
        // be in before it.
        guides.createPVETwoGuide();
        ASSERT_NE(guides.script(G2::op_PveTwo), nullptr);
        EXPECT_EQ(guides.script(G2::op_PveTwo)->steps.size(), c.steps);
        EXPECT_EQ(guides.script(G2::op_PveTwo)->nextGuide, G2::op_ChangeName);
        // The two-step script is not asked for its flag, so the value in the last row is not
        // compared.
        if (c.steps > 2) {
            EXPECT_EQ(guides.getPVETwoFlag(), c.flag);
        }
    }
}

// The campaign guide's rebuilt steps take new report tokens from their
// manager each time it runs, numbered on for the manager's life; a manager
// set made after another in the same process (the next session, the next
// fuzz input) starts again from the tutorial's own tokens.
TEST_F(GuideScripts, TheCampaignGuidesTokensNumberOnInOneManagerAndAfreshInTheNext) {
    // Reads the script again on every call, because a run replaces its steps. Steps without a
    // token are left out, so the result is the tracked steps alone, in order.
    auto tokens = [this] {
        std::vector<std::string> out;
        for (const auto& s : guides().script(G2::op_PveTwo)->steps)
            if (!s.event_tokenID.empty()) out.push_back(s.event_tokenID);
        return out;
    };
    // Runs the guide up to its first tracked step, which the run rebuilt.
    auto runToItsLine = [this] {
        // The start rebuilds the script, and the short ticks, six of 0.05 s at most, carry the
        // guide through the steps before the line. An assertion failing here leaves only the
        // lambda.
        guides().StartTriggerGuide(G2::op_PveTwo, true);
        for (int i = 0; i < 6 && guides().getCurStep() < 3; ++i) kit.advance(0.05);
        ASSERT_EQ(guides().getCurGuideID(), G2::op_PveTwo);
        ASSERT_EQ(guides().getCurStep(), 3);
    };
    const std::vector<std::string> fresh{"Guide_PveTwoStep_1", "Guide_PveTwoStep_2", "Guide_PveTwoStep_3",
                                         "Guide_PveTwoStep_4", "Guide_PveTwoStep_5"};
    runToItsLine();
    EXPECT_EQ(tokens(), fresh);
    kit.tapAt({320, 480});
    EXPECT_GT(guides().getCurStep(), 3);
    // Needed before the second run: even a forced start is refused while a guide is running.
    guides().ExitGuide();
    runToItsLine();
    ASSERT_EQ(tokens().size(), 5u);
    // The first run used numbers 1 to 5, so the second takes 6 to 10. The script shows its first
    // new token, and the record is asked for the last.
    EXPECT_EQ(tokens().front(), "Guide_PveTwoStep_6");
    EXPECT_TRUE(guides().tokens().hasToken(G2::op_PveTwo, "Guide_PveTwoStep_10"));

    // The lambdas ask guides() each time instead of keeping a reference, so from here on they read
    // the new set's manager.
    newManagerSet();
    // Before its guide has run the new manager does not know even the first token; the rebuild is
    // what records it.
    EXPECT_FALSE(guides().tokens().hasToken(G2::op_PveTwo, "Guide_PveTwoStep_1"));
    runToItsLine();
    EXPECT_EQ(tokens(), fresh);
    // The sixth token belonged to the earlier manager's second run and must not be known to this
    // one.
    EXPECT_FALSE(guides().tokens().hasToken(G2::op_PveTwo, "Guide_PveTwoStep_6"));
}

TEST_F(GuideScripts, TheSecretarysGuidesNeverFinishAndTheHealingOneEndsAfterItsFourthStep) {
    auto& guides = this->guides();
    ASSERT_NE(guides.script(G2::op_secretary_3_4), nullptr);
    EXPECT_EQ(guides.script(G2::op_secretary_3_4)->steps.size(), 4u);
    // With no finish step in any of these scripts, a run has nothing that would tell the server,
    // which is why they can be asked again.
    for (int64_t id : {G2::op_secretary_1_5, G2::op_secretary_3_1, G2::op_secretary_3_4, G2::op_secretary_4_5})
        for (const auto& step : guides.script(id)->steps) EXPECT_NE(step.type, varo::GuideStepType::type_sendCmd);
    // Asked twice, it runs twice.
    auto widget = target({320, 100});
    // Registered once, for the second step, and used by both runs: ending a guide does not use up
    // the target.
    guides.SetGuideWidget(G2::op_secretary_3_1, 2, widget.get());
    for (int run = 0; run < 2; ++run) {
        guides.StartTriggerGuide(G2::op_secretary_3_1);
        EXPECT_EQ(guides.getCurGuideID(), G2::op_secretary_3_1);
        // The first and last taps fall on the dialogue in the middle of the screen, the second on
        // the widget. Each moves the guide one step, and the third ends it.
        kit.tapAt({320, 480});
        EXPECT_EQ(guides.getCurStep(), 2);
        kit.tapAt({320, 100});
        EXPECT_EQ(guides.getCurStep(), 3);
        kit.tapAt({320, 480});
        EXPECT_FALSE(guides.InGuide());
    }
    EXPECT_TRUE(finishesSent().empty());
    EXPECT_FALSE(guides.GuideIsFinish(G2::op_secretary_3_1));
}

TEST_F(GuideScripts, ACampaignWinStartsItsZonesGuideWhenNoneRuns) {
    auto& guides = this->guides();
    struct Case {
        int64_t zone, guide;  // 0: none starts
    };
    // 300005 lies between two zones that have a guide and starts none, so the choice goes by the
    // exact zone and not by a range.
    for (const Case& c : {Case{300004, G2::op_AddSkill}, Case{300006, G2::op_BuildAirfield},
                          Case{300008, G2::op_PVE_ClaimReward}, Case{300014, G2::op_PVE_Money}, Case{300005, 0}}) {
        SCOPED_TRACE(c.zone);
        guides.zoneWon(c.zone);
        EXPECT_EQ(guides.getCurGuideID(), c.guide);
        // Without this the next win would find a guide running and start nothing, as the last part
        // of the test shows.
        guides.ExitGuide();
    }
    // A guide running: the win starts nothing.
    guides.StartTriggerGuide(G2::op_Mail);
    guides.zoneWon(300004);
    EXPECT_EQ(guides.getCurGuideID(), G2::op_Mail);
}

// Counts what the engine asks of the screens, showing nothing.
class CountingGuideHooks final : public varo::GuideHooks {
public:
    // The callback is dropped, so a dialogue shown through these hooks is not advanced by anything
    // but the test.
    void popDialogue(const std::string&, int64_t, std::function<void()>, bool) override {}
    void addShade(plat::Node&, std::function<void(plat::Node&)>, const GuideStep&) override {}
    void addUnforced(plat::Node&, const GuideStep&) override {}
    // The engine has to run its delays and waits with no blocking layer in hand.
    std::shared_ptr<plat::Node> addBlocker(bool) override { return nullptr; }
    bool inMainCity() const override { return true; }
    void runAction(const std::string&) override {}
    void playSound(const std::string&) override {}
    void tutorialFinished() override { ++finished; }
    int finished = 0;
};

TEST_F(GuideScripts, TheLastGuidesFinishOffersTheNextStepASecondAfterTheGuideEnded) {
    CountingGuideHooks counting;
    varo::GuideHooks* installed = GuideMgr::hooks();
    // The hooks are set on the class and not on one manager, so they outlast this test, while the
    // counter is a local. The installed ones must be put back at the end; the test keeps to EXPECT
    // because a failed ASSERT would return before that.
    GuideMgr::setHooks(&counting);
    auto& guides = this->guides();
    guides.StartTriggerGuide(G2::op_Finish_Guide);
    // After 0.55 s the finish is sent and the guide has ended, but nothing is offered yet. One
    // more second, 1.55 s in all, brings the offer, so it is timed from the guide's end and not
    // made in the finish step.
    kit.advance(0.55);
    EXPECT_EQ(finishesSent(), std::vector<int64_t>{G2::op_Finish_Guide});
    EXPECT_FALSE(guides.InGuide());
    EXPECT_EQ(counting.finished, 0);
    kit.advance(1);
    EXPECT_EQ(counting.finished, 1);
    // Another guide's finish step offers nothing.
    guides.StartTriggerGuide(G2::op_Mail);
    // Twice the second the offer takes, so a late one from this guide would have been counted by
    // now.
    kit.advance(2);
    EXPECT_EQ(counting.finished, 1);
    GuideMgr::setHooks(installed);
}

}  // namespace

namespace {

using varo::ViewEvents::CityGuideMove;

// Keeps what the help guides ask of the screens: the actions with their
// numbers, the city moves and the dialogues' callbacks.
class RecordingGuideHooks final : public varo::GuideHooks {
public:
    // Callbacks are kept even when empty, one for each dialogue shown, so the size of the list is
    // the number of dialogues.
    void popDialogue(const std::string&, int64_t, std::function<void()> callback, bool) override {
        dialogues.push_back(std::move(callback));
    }
    void addShade(plat::Node&, std::function<void(plat::Node&)>, const GuideStep&) override {}
    void addUnforced(plat::Node&, const GuideStep&) override {}
    std::shared_ptr<plat::Node> addBlocker(bool) override { return nullptr; }
    bool inMainCity() const override { return true; }
    void runAction(const std::string& name) override { actions.push_back(name); }
    // Goes into the same list as the plain actions, which keeps the order between the two kinds.
    // An action with numbers reads as its name and both of them, such as "openBag 8 0".
    void runActionOn(const std::string& name, int64_t first, int64_t second) override {
        actions.push_back(name + " " + std::to_string(first) + " " + std::to_string(second));
    }
    void moveCity(const CityGuideMove& move) override { moves.push_back(move); }
    void playSound(const std::string&) override {}
    void tutorialFinished() override {}
    std::vector<std::function<void()>> dialogues;
    std::vector<std::string> actions;
    std::vector<CityGuideMove> moves;
};

class HelpGuides : public GuideFixture {
protected:
    // The old hooks are read in the initializer, before the body replaces them. Being done in the
    // constructor, the change is in force before the fixture's SetUp and any guide it may touch.
    HelpGuides() : installed_(GuideMgr::hooks()) { GuideMgr::setHooks(&hooks); }
    // The body runs before the members are destroyed, so the class does not keep a pointer to
    // recording hooks that are gone.
    ~HelpGuides() override { GuideMgr::setHooks(installed_); }
    // The dialogue's tap, as its layer takes it: the advance, then the
    // line's action.
    void tapDialogue() {
        ASSERT_FALSE(hooks.dialogues.empty());
        // Taken as a copy before the advance, because the next step may show a dialogue of its
        // own. That would add to the list, making its last entry a different one and possibly
        // moving the storage.
        auto callback = hooks.dialogues.back();
        guides().doNextStep();
        if (callback) callback();
    }
    RecordingGuideHooks hooks;

private:
    varo::GuideHooks* installed_;
};

TEST_F(HelpGuides, TheAllianceTasksOpenTheirScreensOnTheirTabsAndEntries) {
    struct Case {
        int64_t guide;
        std::vector<std::string> actions;
    };
    // Closing comes first in the pairs, so the new screen does not open under the old one. A bare
    // name came without numbers; the others carry two, as in "openFinder 1 3", where 0 stands in
    // the second place if the task names no entry.
    const Case cases[] = {
        {G::op_alliancePay_64002, {"openFinder 0 0"}},
        {G::op_alliancePay_64005, {"openFinder 1 0"}},
        {G::op_alliancePay_64008, {"openFinder 1 3"}},
        {G::op_alliancePay_64003, {"openHeal"}},
        {G::op_alliancePay_64014, {"closeView", "openBag 8 0"}},
        {G::op_alliancePay_64015, {"closeView", "openBag 7 0"}},
        {G::op_alliancePay_64016, {"closeView", "openAllianceMenu 8 0"}},
        {G::op_alliancePay_64019, {"closeView", "openAllianceMenu 4 0"}},
        {G::op_alliancePay_64013, {"closeView", "openBuilding 20000 0"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.guide);
        hooks.actions.clear();
        guides().StartTriggerGuide(c.guide);
        for (int i = 0; i < 10; ++i) kit.advance(0.2);
        EXPECT_EQ(hooks.actions, c.actions);
        EXPECT_FALSE(guides().InGuide()) << "no target registered: the pointer passes on";
        EXPECT_FALSE(guides().GuideIsFinish(c.guide));
    }
    EXPECT_TRUE(finishesSent().empty()) << "the server never hears of these guides";
}

TEST_F(HelpGuides, TheUpgradeTasksRegisterTheBuildingsSlotThenMoveTheCityThere) {
    // Without a city the upgrade task chooses the castle.
    for (auto [guide, type] : {std::pair{G::op_alliancePay_64000, int64_t(20000)},
                               {G::op_alliancePay_64010, 20002},
                               {G::op_alliancePay_64017, 20015}}) {
        SCOPED_TRACE(guide);
        hooks.moves.clear();
        guides().StartTriggerGuide(guide);
        for (int i = 0; i < 4; ++i) kit.advance(0.05);
        // The two moves differ in their guide id. The first names the guide and position 5, where
        // the slot is to become the target; the second has id 0 and only brings the city to the
        // same building.
        ASSERT_EQ(hooks.moves.size(), 2u);
        EXPECT_EQ(hooks.moves[0].guideID, guide);
        EXPECT_EQ(hooks.moves[0].step, 5);
        EXPECT_EQ(hooks.moves[0].buildingType, type);
        EXPECT_TRUE(hooks.moves[0].lowest);
        EXPECT_EQ(hooks.moves[1].guideID, 0);
        EXPECT_EQ(hooks.moves[1].buildingType, type);
        EXPECT_TRUE(guides().waiting()) << "for the city's announcement after its move";
        // The recording hooks move no city, so the test makes the announcement itself. The guide
        // then comes to step 5, finds no target there and ends.
        guides().dispatchModuleEvent(GuideMgr::GuideFinished{guide});
        EXPECT_FALSE(guides().InGuide()) << "the slot registered no widget";
    }
}

TEST_F(HelpGuides, TheSecretarysTroopQuestionDrawsItsBuildingAnewAndNamesItInItsLines) {
    const std::set<int64_t> troopBuildings{20002, 20017, 20018};
    std::set<int64_t> drawn;
    // If the three buildings are equally likely, 30 draws all alike have a chance of 3 in 3 to the
    // 30th, so asking for two different ones at the end is not a matter of luck.
    for (int run = 0; run < 30; ++run) {
        hooks.moves.clear();
        hooks.dialogues.clear();
        guides().StartTriggerGuide(G::op_secretary_1_2);
        // Stops at the first dialogue, before which only the slot's registration has been asked of
        // the city.
        for (int i = 0; i < 4 && hooks.dialogues.empty(); ++i) kit.advance(0.05);
        ASSERT_EQ(guides().getCurStep(), 3);
        const GuideScript* script = guides().script(G::op_secretary_1_2);
        ASSERT_NE(script, nullptr);
        ASSERT_EQ(script->steps.size(), 8u);
        ASSERT_EQ(hooks.moves.size(), 1u);
        const int64_t type = hooks.moves[0].buildingType;
        EXPECT_TRUE(troopBuildings.count(type)) << type;
        EXPECT_EQ(hooks.moves[0].step, 5);
        // The list counts from 0 and positions from 1: entries 2 and 7 are the lines at positions
        // 3 and 8. Both must name the building that was drawn, or the text would speak of one
        // building while the city moves to another.
        EXPECT_EQ(script->steps[2].idx, type);
        EXPECT_EQ(script->steps[7].idx, type);
        EXPECT_EQ(GuideMgr::dialogueKey(G::op_secretary_1_2, 3, script->steps[2].idx),
                  "guide_dialogue_step_68_3_" + std::to_string(type));
        drawn.insert(type);
        // The line's tap moves the city to it, with the wait already up.
        tapDialogue();
        // The advance comes before the action in tapDialogue, so the wait is up when the city is
        // told to move. An announcement made during the move itself would still find it.
        EXPECT_TRUE(guides().waiting());
        ASSERT_EQ(hooks.moves.size(), 2u);
        EXPECT_EQ(hooks.moves[1].buildingType, type);
        EXPECT_EQ(hooks.moves[1].guideID, 0);
        guides().ExitGuide();
    }
    EXPECT_GE(drawn.size(), 2u) << "each run draws again";
}

// Every manager starts from the same scripts: what one rebuilt as its guide
// ran stays its own, and each carries tokens that its own record knows, the
// last of each guide marked.
TEST_F(HelpGuides, EachManagerStartsFromTheTutorialsOwnScripts) {
    // Runs the guide in the first manager so that its script has been rebuilt to 8 steps before
    // the others are made. Scripts shared between managers would show those 8 in the next one.
    guides().StartTriggerGuide(G::op_secretary_1_2);
    for (int i = 0; i < 4 && hooks.dialogues.empty(); ++i) kit.advance(0.05);
    ASSERT_EQ(guides().script(G::op_secretary_1_2)->steps.size(), 8u);
    // Made directly and not through the manager set, so both managers live side by side and can be
    // compared.
    GuideMgr other{plat::Record{{"id", "GuideMgr"}}};
    const varo::GuideRecord& record = other.tokens();
    ASSERT_NE(other.script(G::op_secretary_1_2), nullptr);
    EXPECT_EQ(other.script(G::op_secretary_1_2)->steps.size(), 2u);
    // Checked again after the second manager exists: making it must not put the first one's script
    // back to 2 steps.
    EXPECT_EQ(guides().script(G::op_secretary_1_2)->steps.size(), 8u);
    const std::vector<GuideStep>& farm = other.script(G::op_BuildFarm)->steps;
    ASSERT_EQ(farm.size(), 6u);
    // A step carries only the token, and the manager's own record turns it into the reported
    // value. The end mark is on the fifth of the six steps, the last one that is tracked here.
    EXPECT_EQ(record.valueOf(G::op_BuildFarm, farm[0].event_tokenID), "build oil1");
    EXPECT_EQ(record.valueOf(G::op_BuildFarm, farm[4].event_tokenID), "build oil3_end");
    EXPECT_EQ(farm[4].event_tokenID, guides().script(G::op_BuildFarm)->steps[4].event_tokenID);
    GuideMgr third{plat::Record{{"id", "GuideMgr"}}};
    // A token taken from the second manager's script is understood by the third, since each
    // numbers its tokens from the same start.
    EXPECT_EQ(third.tokens().valueOf(G::op_BuildFarm, farm[4].event_tokenID), "build oil3_end");
    EXPECT_FALSE(third.tokens().hasToken(G::op_BuildFarm, "Guide_BuildOilStep_4"));
}

TEST_F(HelpGuides, TheSecretarysAllianceQuestionEndsOnTheLineForAPlayerWithoutAnAlliance) {
    guides().StartTriggerGuide(G::op_secretary_4_3);
    kit.advance(0.05);
    const GuideScript* script = guides().script(G::op_secretary_4_3);
    ASSERT_NE(script, nullptr);
    ASSERT_EQ(script->steps.size(), 4u);
    // Zero is a variant of its own and not an absent one: dialogueKey would add _0 for it. An
    // empty idx would fail this comparison.
    EXPECT_EQ(script->steps[3].idx, 0);
    EXPECT_EQ(guides().getCurStep(), 2);
}

TEST_F(HelpGuides, TheAlliancesGuideWithoutAKnownAllianceIsOneLineAndStaysUnfinished) {
    guides().StartTriggerGuide(G::op_Alliance);
    // The line is up right after the start, with no time passed. Its action and advance are then
    // called by hand, as tapDialogue would take them in the opposite order.
    ASSERT_EQ(hooks.dialogues.size(), 1u);
    // The alliance's line runs its action before it advances.
    if (hooks.dialogues[0]) hooks.dialogues[0]();
    guides().doNextStep();
    // The script is read after the run because the start rebuilds it. One line and no finish step
    // is why the guide ends unfinished and can be offered again.
    ASSERT_EQ(guides().script(G::op_Alliance)->steps.size(), 1u);
    EXPECT_FALSE(guides().InGuide());
    EXPECT_FALSE(guides().GuideIsFinish(G::op_Alliance));
    EXPECT_TRUE(finishesSent().empty());
}

}  // namespace
