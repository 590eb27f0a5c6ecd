// The cross-server invasion's manager: the invade button's checks in their
// order with their tips, and the list reply's role and countdown.
#include "app/activity/EventsFixture.h"
#include "app/constant/StateDefine.h"
#include "app/constant/globalcmd.h"
#include "app/models/ErrHandle.h"
#include "app/models/activity/CountryIntrusionMgr.h"
#include "app/models/player/PlayerMgr.h"
#include "app/util/I18n.h"
#include "platform/net/CommandMessage.h"

namespace events {
namespace {

using namespace varo;
namespace gc = globalcmd;
namespace hs = StateDefine::HeroState;
using Check = CountryIntrusionMgr::CrossCheck;

// Keeps the z order besides what was shown.
class ZOrderTips : public TipWindow {
public:
    // Nothing is drawn: the text key and the z order go into `shown`, in the order of the calls.
    void showSimpleTip(const SimpleTipParam& p, int z) override { shown.push_back({p.textKey, z}); }
    void showSureTip(const SureTipParam& p, int z) override {
        shown.push_back({p.textKey, z});
        // The left button's callback is kept so that the test can press it later. It outlasts a
        // clearing of `shown`.
        confirm = p.lBtnCallback;
    }
    // The remaining calls do nothing or answer no, so the recorder stands for a bare scene without
    // a screen stack or open layers.
    void closeLastTip() override {}
    bool hasScreenStack() const override { return false; }
    bool isLayerOpen(const std::string&) const override { return false; }
    void pushLayer(const std::string&) override {}

    std::vector<std::pair<std::string, int>> shown;
    // Empty until a question has been shown, so it is tested before it is called.
    std::function<void()> confirm;
};

// Checks the pure decision on made-up input, without a connection or a manager's state.
TEST(CrossServerChecks, HeroesDecideBeforeArmiesAndPrisonWhateverTheirOrder) {
    struct Case {
        const char* what;
        // The input's order is the defender's kingdom, the role's present one, its home, the
        // heroes' states, whether armies are out and whether there are prisoners.
        CountryIntrusionMgr::CrossCheckInput in;
        Check expected;
    };
    // Rows set later obstacles as well, to prove the order. {3, 3, 1} has a marching hero, an army
    // out and prisoners, yet 3 equals 3 and the kingdom decides. With {3, 1, 1} neither kingdom
    // check applies, so heroes, then armies, then prisoners are looked at.
    const Case cases[] = {
        {"the defender is where the role is", {3, 3, 1, {hs::InMarch}, true, true}, Check::SameServer},
        {"the defender is home", {1, 3, 1, {hs::InMarch}, true, true}, Check::HomeServer},
        {"a marching hero after idle ones",
         {3, 1, 1, {hs::Idle, hs::Dead, hs::InMarch}, false, true},
         Check::HeroInMarch},
        {"a captured hero after idle ones", {3, 1, 1, {hs::Idle, hs::BeCaptured}, true, true}, Check::HeroCaptured},
        {"marching wins over captured in any order",
         {3, 1, 1, {hs::BeCaptured, hs::InMarch}, false, false},
         Check::HeroInMarch},
        {"armies out with free heroes", {3, 1, 1, {hs::Idle, hs::Dead}, true, true}, Check::ArmyOut},
        {"prisoners with free heroes", {3, 1, 1, {hs::Idle}, false, true}, Check::PrisonConfirm},
        {"nothing holds the role back", {3, 1, 1, {hs::Idle, hs::Dead}, false, false}, Check::Go},
    };
    // The row's text is printed on failure, as the enum values alone would not tell which case
    // broke.
    for (const auto& c : cases) EXPECT_EQ(CountryIntrusionMgr::checkCross(c.in), c.expected) << c.what;
}

class CrossServerTest : public EventsFixture {
protected:
    CountryIntrusionMgr& intrusion() { return mgr<CountryIntrusionMgr>(); }
    // Counts what the loopback server has received since the connection began. A request needs
    // frames to arrive, so a growing count is awaited with stepUntil.
    size_t switchesAsked() const { return receivedFor(gc::CMD_CROSS_SERVER_MODULE, gc::CTS_CROSS_SERVER).size(); }
};

// Goes through the checks that show something, then through the two ways that end in a request:
// the prison's confirm and Go.
TEST_F(CrossServerTest, EachCheckShowsItsTipAndThePrisonAsksAboveAll) {
    play();
    ZOrderTips recorder;
    // The recorder replaces the fixture's tip window because this test needs the z order too.
    ErrHandle::setTipWindow(&recorder);
    struct Case {
        Check check;
        const char* key;
        int z;
    };
    // The five plain tips stand at 99, while the prison's question goes to 3000, above other
    // windows.
    const Case cases[] = {
        {Check::SameServer, "can_not_cross_server", 99}, {Check::HomeServer, "cross_server_tip_home", 99},
        {Check::HeroInMarch, "hero_tip_inmarch", 99},    {Check::HeroCaptured, "hero_tip_becaptured", 99},
        {Check::ArmyOut, "army_tip_inmarch", 99},        {Check::PrisonConfirm, "prison_tip_inmarch", 3000},
    };
    for (const auto& c : cases) {
        // Cleared for each case, so that a size of 1 proves this check showed exactly one tip.
        recorder.shown.clear();
        intrusion().showCrossCheck(c.check, 3);
        ASSERT_EQ(recorder.shown.size(), 1u) << c.key;
        EXPECT_EQ(recorder.shown[0].first, c.key);
        EXPECT_EQ(recorder.shown[0].second, c.z) << c.key;
    }
    // No tip asks for the switch; the prison's confirm does.
    EXPECT_TRUE(handleRepliesSoFar());
    // The replies so far are handled first, so that a request sent by mistake would already have
    // been counted here.
    EXPECT_EQ(switchesAsked(), 0u);
    ASSERT_TRUE(recorder.confirm);
    // Calling the kept callback stands for the player's tap on the confirm button.
    recorder.confirm();
    ASSERT_TRUE(stepUntil([&] { return switchesAsked() == 1; }));
    recorder.shown.clear();
    // Go asks at once and without a tip: the count goes from 1 to 2 and the cleared list stays
    // empty.
    intrusion().showCrossCheck(Check::Go, 3);
    ASSERT_TRUE(stepUntil([&] { return switchesAsked() == 2; }));
    EXPECT_TRUE(recorder.shown.empty());
    // The recorder is a local of this test, so the fixture's own window is put back before it goes
    // out of scope.
    ErrHandle::setTipWindow(&tips);
}

// Feeds replies straight to the manager. An entry in the first place makes the role the attacker,
// and one in the second place alone makes it the defender.
TEST_F(CrossServerTest, TheListGivesTheRoleTheServersAndTheCountdown) {
    play();
    using CountryIntrusionCmd::Entry;
    auto& m = intrusion();
    // The own kingdom fills whichever side the reply does not name, so it is read from the player
    // and not written as a number.
    const int64_t here = mgr<PlayerMgr>().GetKingdom();
    // Both lists: the attacker's counts.
    m.CrossServiceListRsp({Entry{3, true, 100}, Entry{7, false, 50}});
    // With both entries given, the first decides: role true, defender 3, 100 seconds. The 7 and
    // the 50 of the second entry are not used.
    EXPECT_TRUE(m.getRole());
    EXPECT_EQ(m.getCountryIntrusionBegin(), true);
    EXPECT_EQ(m.getIntrusionSvrID(), here);
    EXPECT_EQ(m.getDefenSvrID(), 3);
    EXPECT_EQ(m.getRemainingTemp(), 100);
    clock.advance(10);
    // The countdown follows the test's clock: 100 less 10.
    EXPECT_EQ(m.getRemainingTemp(), 90);
    // A first entry with 0 seconds leaves the running countdown as it was.
    m.CrossServiceListRsp({std::nullopt, Entry{7, false, 0}});
    // Now only the second entry is there, so the sides turn: kingdom 7 attacks and the own one
    // defends.
    EXPECT_FALSE(m.getRole());
    EXPECT_EQ(m.getIntrusionSvrID(), 7);
    EXPECT_EQ(m.getDefenSvrID(), here);
    // Still the 90 of the attacker's countdown, as the entry's 0 seconds did not replace it.
    EXPECT_EQ(m.getRemainingTemp(), 90);
    // Both empty: no event.
    m.CrossServiceListRsp({});
    EXPECT_FALSE(m.getCountryIntrusionBegin());
    // An empty reply differs from an entry with 0 seconds: it clears the countdown.
    EXPECT_EQ(m.getRemainingTemp(), 0);
}

// Writes a push by hand and reads it back. The 65535 would show a field read as a signed number.
TEST(CrossServerPush, FourRawFieldsInTheirOrderAndAShortBodyIsNoPush) {
    plat::CommandMessage m;
    for (uint16_t v : {uint16_t(3), uint16_t(7), uint16_t(0), uint16_t(65535)}) m.WriteUShort(v);
    // Reading goes through a second message that has only the body, as a received one would.
    plat::CommandMessage in;
    in.setBody(m.body());
    const auto s = CountryIntrusionCmd::readCrossServerStateEvent(in);
    ASSERT_TRUE(s);
    EXPECT_EQ(s->targetSrv, 3);
    EXPECT_EQ(s->stateCode, 7);
    EXPECT_EQ(s->errCode, 0);
    EXPECT_EQ(s->switchSeq, 65535);
    plat::CommandMessage shortBody;
    // Four fields of two bytes make eight. Six bytes hold three of them, and the reader gives
    // nothing rather than a push with a missing number.
    shortBody.setBody(m.body().substr(0, 6));
    EXPECT_FALSE(CountryIntrusionCmd::readCrossServerStateEvent(shortBody));
}

// A switch can end badly in two ways: the request's own reply carries an error, or the push that
// follows does. Both must tell SwitchOver, ask the list again and show a readable tip.
TEST_F(CrossServerTest, RefusedOrFailedSwitchesEndAlikeWithTextTips) {
    play();
    int over = 0;
    subs += intrusion().addEventListener<CountryIntrusionMgr::SwitchOver>([&] { ++over; });
    const auto listsAsked = [&] {
        return receivedFor(gc::CMD_CROSS_SERVER_MODULE, gc::CTS_REQUEST_CROSS_SERVER_LIST).size();
    };
    // Entering play may already have asked for the list, so only the growth from here counts.
    const size_t before = listsAsked();
    // The reply with error 3514 is a refusal. The push {0, 1, 4, 9} has 4 in its third field, the
    // error code, which the second tip must name.
    intrusion().CrossServiceRsp({3514, 0});
    intrusion().CrossServerStateBackRsp({0, 1, 4, 9});
    // The event is sent within the call itself, so no frame is stepped before the check.
    EXPECT_EQ(over, 2);
    // Each of the two ends asks for the list again, hence two more requests.
    ASSERT_TRUE(stepUntil([&] { return listsAsked() == before + 2; }));
    ASSERT_EQ(tips.tips.size(), 2u);
    EXPECT_EQ(tips.tips[1].content, i18nText("cross_server_switch_failed", {{"code", "4"}}));
    // The tips carry sentences for the player, not the bare code form.
    for (const auto& t : tips.tips) EXPECT_EQ(t.content.find("errcode="), std::string::npos);
    // An accepted request waits for the push.
    intrusion().CrossServiceRsp({0, 0});
    // Still 2: an accepted request is not an end yet.
    EXPECT_EQ(over, 2);
}

// Sends the pushes by hand, first to kingdom 3 and then home, and checks the event, the player's
// kingdom and the repeated data request for each.
TEST_F(CrossServerTest, ASucceededSwitchTurnsTheKingdomAndAsksTheDataAgain) {
    play();
    int success = 0, ended = 0, toWorld = 0;
    subs += intrusion().addEventListener<CountryIntrusionMgr::CrossServiceSuccess>([&] { ++success; });
    subs += intrusion().addEventListener<CountryIntrusionMgr::CrossServiceEnd>([&] { ++ended; });
    subs += intrusion().addEventListener<CountryIntrusionMgr::ToWorld>([&] { ++toWorld; });
    // The player's properties stand for the whole reload: one more request of them for each
    // switch.
    const auto propertiesAsked = [&] { return receivedFor(gc::CMD_GAME_INIT, gc::CTS_PLAYER_PROPERTY).size(); };
    const size_t before = propertiesAsked();
    // The home kingdom is read before the switch, to compare with after the return.
    const int64_t home = mgr<PlayerMgr>().GetOldKingdom();

    // {3, 0, 0, 1} is target 3 without an error. The kingdom has turned by the time the call
    // returns, while the property request still has to travel.
    intrusion().CrossServerStateBackRsp({3, 0, 0, 1});
    EXPECT_EQ(success, 1);
    EXPECT_EQ(mgr<PlayerMgr>().GetKingdom(), 3);
    EXPECT_TRUE(mgr<PlayerMgr>().isinvadeKingdom());
    ASSERT_TRUE(stepUntil([&] { return propertiesAsked() == before + 1; }));
    // Every answer in before the clock is read: a wait for one steps frames.
    EXPECT_TRUE(handleRepliesSoFar());
    // The world comes a moment after the data is ready.
    intrusion().acrossServerToWorld();
    // 0.2 s is too early and 0.3 s in total is enough, so the delay is bounded from both sides.
    clock.advance(0.2);
    EXPECT_EQ(toWorld, 0);
    clock.advance(0.1);
    ASSERT_TRUE(stepUntil([&] { return toWorld == 1; }));

    // Home again: the end is told and the home kingdom is back.
    intrusion().CrossServerStateBackRsp({0, 0, 0, 2});
    // A target of 0 means the way home, so CrossServiceEnd is told and not another success.
    EXPECT_EQ(ended, 1);
    EXPECT_EQ(mgr<PlayerMgr>().GetKingdom(), home);
    ASSERT_TRUE(stepUntil([&] { return propertiesAsked() == before + 2; }));
}

// Runs the whole exchange with the demo server: list, refused move, accepted move, and the
// kingdom's id asked for separately.
TEST_F(CrossServerTest, TheDemoKingdomMovesToKingdomThreeAndRefusesAnotherMove) {
    play();
    int over = 0;
    subs += intrusion().addEventListener<CountryIntrusionMgr::SwitchOver>([&] { ++over; });
    intrusion().RequestServiceListEvent();
    // The manager starts without a countdown, so a positive one shows that the list's reply has
    // been taken in.
    ASSERT_TRUE(stepUntil([&] { return intrusion().getRemainingTemp() > 0; }));
    EXPECT_TRUE(intrusion().getRole());
    EXPECT_EQ(intrusion().getCountryIntrusionBegin(), true);
    EXPECT_EQ(intrusion().getDefenSvrID(), 4);
    EXPECT_EQ(intrusion().getRemainingTemp(), 1800);

    // Refused: the same end as a failed move, the list asked again, which
    // now names Kingdom 3.
    intrusion().RequestCrossServiceEvent(4);
    // The refusal is told first and its tip is there at once. The new list comes with a later
    // reply, so it is awaited by its defender, 3 instead of 4.
    ASSERT_TRUE(stepUntil([&] { return over == 1; }));
    ASSERT_FALSE(tips.tips.empty());
    EXPECT_EQ(tips.tips.back().content, i18nText("tip_errdefine_3514"));
    ASSERT_TRUE(stepUntil([&] { return intrusion().getDefenSvrID() == 3; }));
    EXPECT_EQ(intrusion().getRemainingTemp(), 3600);

    // Accepted: the push on the same connection turns the kingdom, which
    // the server's id then confirms.
    intrusion().RequestCrossServiceEvent(3);
    ASSERT_TRUE(stepUntil([&] { return mgr<PlayerMgr>().GetKingdom() == 3; }));
    // The accepted move did not count as a refused or failed one.
    EXPECT_EQ(over, 1);
    // Puts the kingdom back on this side alone. Were it still 3, the wait below would be met
    // before the server's answer.
    mgr<PlayerMgr>().recoveryKingdom();
    intrusion().RequestServiceIDEvent();
    ASSERT_TRUE(stepUntil([&] { return mgr<PlayerMgr>().GetKingdom() == 3; }));
}

}  // namespace
}  // namespace events
