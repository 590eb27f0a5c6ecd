// The battle view headless on the manual clock: its node tree and z orders,
// the ground's wrap and slide, a tank's fire, one damage number at a time,
// the side panels across records, the loading percents and the release of
// the models' sheets.
#include <gtest/gtest.h>

#include "app/Mgr.h"
#include "app/battle/BattleFixture.h"
#include "app/constant/whole/Troops.h"
#include "app/controllers/ScreenRegistry.h"
#include "app/models/battle/BattleEvents.h"
#include "app/models/battle/FightMgr.h"
#include "app/models/battle/RoundMgr.h"
#include "app/models/gViewEvent.h"
#include "app/models/task/TaskMgr.h"
#include "app/support/SideBySide.h"
#include "app/views/battle/BattleAnimationModel.h"
#include "app/views/battle/BattleDefine.h"
#include "app/views/battle/BattleLayer.h"
#include "app/views/battle/TroopModelDefine.h"
#include "app/widgets/Sounds.h"
#include "platform/engine/SpriteFrameCache.h"
#include "platform/engine/Texture.h"
#include "platform/store/Settings.h"
#include "platform/ui/Text.h"

namespace battletest {
namespace {

using namespace varo;
namespace AC = ActionCate;
// These numbers also lead the trace lines: "1/6/80002" is the defender's block of troop 80002 in
// cell 6.
const int64_t kAttacker = 0, kDefender = 1;

class ViewTest : public BattleFixture {
protected:
    FightMgr& fight() { return mgr<FightMgr>(); }
    // Returns once the view is up, so a test's clock starts there, before the 4 s that precede the
    // first step. The cast gives null when the view in place is not a BattleLayer, and a failed
    // EXPECT does not stop the test, so a caller should assert the pointer before using it.
    BattleLayer* open(const Battle& b) {
        EXPECT_TRUE(fight().InitArmyData(b));
        waitForView();
        return dynamic_cast<BattleLayer*>(fight().getBattleLayer());
    }
    // Plays the battle out so that the next open() is accepted: InitArmyData refuses a battle
    // while another one loads or plays. The loop stops after 3600 frames, so a replay that never
    // ends cannot hang the run.
    void finish() {
        for (int i = 0; i < 60 * 60 && fight().hasBattle(); ++i) kit.stepFrames(1);
    }
};

// Lists direct children only, in the order getChildren() gives them. Each pair is z order first,
// then tag; the tests read a tag of -1 as "untagged".
std::vector<std::pair<int, int>> zAndTags(const plat::Node& n) {
    std::vector<std::pair<int, int>> out;
    for (const auto& c : n.getChildren()) out.emplace_back(c->getLocalZOrder(), c->getTag());
    return out;
}

// The record has troops but no actions, so nothing strikes, slides or dies while the tree is being
// compared. The z orders and tags are spelled out as numbers, so a change to the view's constants
// shows up here.
TEST_F(ViewTest, NodeTreeAndZOrders) {
    auto* root = open(Battle{
        {record({{kAttacker, 80000, 900}, {kAttacker, 24000, 1}, {kDefender, 80000, 90}, {kDefender, 86000, 9}}, {})},
        false});
    ASSERT_NE(root, nullptr);
    EXPECT_EQ(root->getName(), "BattleLayer");
    EXPECT_TRUE(root->isSwallowTouches());
    // Before the "VS" the root has exactly three children, of which only the one tagged 100 can be
    // looked up by tag. The "VS" then comes in above them all with z 10.
    EXPECT_EQ(zAndTags(*root), (std::vector<std::pair<int, int>>{{0, 100}, {0, -1}, {0, -1}}));
    kit.advance(0.5);
    EXPECT_EQ(zAndTags(*root).back(), std::make_pair(10, -1)) << "the VS 0.5 s in";
    auto* ground = root->battleMapLayer();
    const auto& holder = *ground->getChildren().at(0);
    EXPECT_EQ(zAndTags(holder), (std::vector<std::pair<int, int>>{{1, 10}, {20, 20}, {120, -1}}));
    // The defender's troops, then its defences; the attacker's titan, then its troops.
    std::vector<std::pair<int, int>> up;
    // The upper layer holds ground tiles beside the defender's groups. The tiles are untagged, so
    // dropping tag -1 leaves just the two groups.
    for (const auto& [z, tag] : zAndTags(*ground->upLayer()))
        if (tag != -1) up.emplace_back(z, tag);
    EXPECT_EQ(up, (std::vector<std::pair<int, int>>{{38, 599}, {39, 499}})) << "drawn by z: the defences under";
    const auto down = zAndTags(*ground->downLayer());
    // The attacker's groups are untagged like the tiles, so they cannot be picked out by tag as on
    // the upper layer. They are found by position instead: the two lower tiles come first, and the
    // groups at 71 and 72 follow above them.
    const std::vector<std::pair<int, int>> groups(down.begin() + 2, down.end());
    EXPECT_EQ(groups, (std::vector<std::pair<int, int>>{{71, -1}, {72, -1}}));
    // The first index of tile() is the layer, 0 for the lower and 1 for the upper; the second is
    // the tile within it, counted from 0. So tile(1, 0) is what the messages below call upper tile
    // 1.
    EXPECT_EQ(ground->tile(1, 0)->getLocalZOrder(), 31);
    EXPECT_EQ(ground->tile(0, 1)->getLocalZOrder(), 62);
    finish();
}

// The ground is made on its own, without a battle, and moved by calling scrollStep() directly, so
// the wrap is counted in steps and not in seconds.
TEST_F(ViewTest, TheGroundWrapsItsTilesHalfACycleApart) {
    auto ground = BattleMapLayer::create();
    const float H = BattleDefine::tables().H;
    auto at = [](plat::Sprite* s) { return std::make_pair(s->getPositionX(), s->getPositionY()); };
    for (int n = 1; n <= 180; ++n) {
        ground->scrollStep();
        // One step before the wrap the tile must still be elsewhere. Without this check, a tile
        // that never moved from its re-entry point would pass too.
        if (n == 179) {
            EXPECT_NE(at(ground->tile(0, 0)), std::make_pair(210.0f, 137.0f));
        }
    }
    // Positions are compared without a tolerance, so a wrap has to land exactly on the re-entry
    // point; an error that builds up over the steps would fail here.
    EXPECT_EQ(at(ground->tile(0, 0)), std::make_pair(210.0f, 137.0f)) << "lower tile 1 after 180 steps";
    EXPECT_EQ(at(ground->tile(1, 1)), std::make_pair(432.0f, H - 134)) << "upper tile 2 after 180 steps";
    EXPECT_EQ(ground->tile(1, 1)->getLocalZOrder(), 31) << "the tile that re-enters goes under";
    // The counter restarts but the ground does not: 180 + 181 = 361 steps in all. Lower tile 2 now
    // stands where lower tile 1 stood after 180 steps, which shows the two taking turns at the
    // same entry point.
    for (int n = 1; n <= 181; ++n) ground->scrollStep();
    EXPECT_EQ(at(ground->tile(0, 1)), std::make_pair(210.0f, 137.0f)) << "lower tile 2 after 361 steps";
    ground->removeUpdate();
}

TEST_F(ViewTest, ADefenceStrikeSlidesTheDefenderAndTheNextTroopStrikeSlidesBack) {
    const float W = BattleDefine::tables().W, H = BattleDefine::tables().H;
    // Both strikes are the defender's, first by the defence 86000 and then by the tank 80002. Each
    // needs a different group in view, so the replay has to slide once for each of them.
    auto* root = open(Battle{{record({{kAttacker, 80000, 900}, {kDefender, 80002, 90}, {kDefender, 86000, 9}},
                                     {{act(AC::A_Border, false, kDefender, 86000, 0, 80000),
                                       act(AC::A_Border, false, kDefender, 80002, 0, 80000)}})},
                             false});
    const double s = now();
    auto* city = root->battleMapLayer()->upLayer()->getChildByTag(BattleMapLayer::kDefChenFangTag);
    ASSERT_NE(city, nullptr);
    // Held: the defences' layer may be rebuilt while the steps run.
    const auto keep = city->shared_from_this();
    // The defences' group waits one screen width to the right, at x = W, until one of them
    // strikes.
    EXPECT_EQ(city->getPositionX(), W) << "out of view";
    kit.advance(12);
    // The slide back costs the same as the slide out: it starts at 6.90, 0.5 s after the defence's
    // strike, and 1 s of slide plus 1 s of rest give 8.90. Cell 6 has no stagger and strikes at
    // once; cells 4 and 5 follow 0.2 and 0.4 s later.
    EXPECT_EQ(traceLines(s), (std::vector<std::string>{
                                 "0.50 VS 0/0/0",
                                 "4.00 slide to defences 0/0/0",
                                 // 1 s slide, 1 s rest, then the stagger of cell 1 (0.4 s)
                                 "6.40 attack 1/1/86000",
                                 "6.90 slide to troops 0/0/0",
                                 "8.90 attack 1/6/80002",
                                 "9.10 attack 1/4/80002",
                                 "9.30 attack 1/5/80002",
                             }));
    EXPECT_EQ(city->getPositionX(), W) << "back out of view";
    EXPECT_EQ(city->getPositionY(), H);
    finish();
}

// A vehicle's health bar stands over its own body, centred on it, for a
// tank and a city's defence, on either side.
TEST_F(ViewTest, AVehiclesHealthBarStandsOverItsBody) {
    for (const auto& [troop, side] : {std::pair{int64_t{80003}, kAttacker}, std::pair{int64_t{89003}, kDefender}}) {
        SCOPED_TRACE(troop);
        auto model = BattleAnimationModel::create(troop, side, 100);
        kit.scene().addChild(model);
        ASSERT_TRUE(model->body() && model->redBar());
        const plat::Rect body = testutil::drawnBox(*model->body());
        const plat::Rect bar = testutil::drawnBox(*model->redBar());
        // One unit of overhang is allowed on each side. Beyond that, a bar wider than the body or
        // off its centre fails.
        EXPECT_GE(bar.minX(), body.minX() - 1);
        EXPECT_LE(bar.maxX(), body.maxX() + 1);
        EXPECT_GE(bar.minY(), body.maxY() - 1) << "over the body";
        // This bounds the gap from above: the bar's lower edge may be at most two kBarGap over the
        // body's top, so a bar floating far above its vehicle fails as well.
        EXPECT_LE(bar.minY(), body.maxY() + 2 * BattleAnimationModel::kBarGap) << "just over it";
        model->removeFromParent();
    }
}

TEST_F(ViewTest, ATanksFireAndItsDamageNumbers) {
    auto model = BattleAnimationModel::create(80003, kAttacker, 100);
    kit.scene().addChild(model);
    // The fire sprite has no accessor here, so it is found by its z order of 30 among the model's
    // children. It is looked up afresh at each use, and null means that there is none.
    auto fireSprite = [&]() -> plat::Node* {
        for (const auto& c : model->getChildren())
            if (c->getLocalZOrder() == 30) return c.get();
        return nullptr;
    };
    ASSERT_NE(fireSprite(), nullptr);
    model->toAttack();
    // Five frames of 0.1 s make 0.5 s. The two checks sit on either side of that end, at 0.45 s
    // and 0.55 s.
    kit.advance(0.45);
    EXPECT_TRUE(fireSprite()->isVisible()) << "five frames of 0.1 s";
    kit.advance(0.1);
    EXPECT_FALSE(fireSprite()->isVisible());
    model->beAttack(30);
    auto* first = model->damageNumber();
    ASSERT_NE(first, nullptr);
    kit.advance(0.1);
    model->beAttack(20);
    EXPECT_EQ(model->damageNumber(), first) << "one number at a time";
    // The target is a scale for the bar, not a count of troops. The hits take 30 + 20 = 50 from
    // the model's 100, and the target is 20 for the 50 left. The second hit has to add to the
    // first even though its number does not replace the one on show.
    EXPECT_FLOAT_EQ(model->barScaleTarget(), 20.0f) << "the bar ends at the sum";
    // This is 1.0 s after the first hit and 0.9 s after the second. The number goes by then, so
    // the second hit did not start a full new second for it.
    kit.advance(0.9);
    EXPECT_EQ(model->damageNumber(), nullptr);
    // Only 50 are left, so a hit of 80 overshoots, and the target has to stop at 0 instead of
    // turning negative.
    model->beAttack(80);
    EXPECT_FLOAT_EQ(model->barScaleTarget(), 0.0f) << "never below empty";
    // A hit for 0 on an already empty model has nothing to compare afterwards; it only has to
    // return normally.
    model->beAttack(0);
    model->removeFromParent();
}

// The panel counts the whole battle and not the record on show: the defender's 300 in the first
// record and 200 in the second give 500 from the start. The first record names neither side as its
// winner (-1), and the battle goes on to the second.
TEST_F(ViewTest, PanelsRunAcrossTheRecordsOfABattle) {
    auto* root = open(Battle{
        {record({{kAttacker, 80000, 90}, {kDefender, 80000, 300}}, {{act(AC::A_Loss, false, kDefender, 80000, 30)}},
                -1),
         record({{kAttacker, 80000, 90}, {kDefender, 80000, 200}}, {{act(AC::A_Loss, false, kDefender, 80000, 30)}})},
        true});
    // The panel is fetched once and read again after the second record has begun, so it has to
    // outlive the change of record, unlike the troop groups.
    auto* panel = root->enemyBattleArmyLayer()->panel();
    auto text = [&] { return dynamic_cast<plat::ui::Text*>(panel->label())->getString(); };
    EXPECT_EQ(text(), "500/500");
    // By 6 s the first record has played its loss of 30, shared as 10 by each of three blocks, and
    // the second has begun without its own loss having shown: 500 - 30 = 470.
    kit.advance(6);
    EXPECT_EQ(text(), "470/500") << "each of three blocks shows 10";
    EXPECT_EQ(fight().curNewBattleRecordRoundNum(), 2);
    // The three are the two upper ground tiles and the one troop group of record 2. A group left
    // over from record 1 would make it four.
    EXPECT_EQ(root->battleMapLayer()->upLayer()->getChildren().size(), 3u) << "record 1's group layers went";
    kit.advance(5);
    // The losses alone would leave 470 - 30 = 440. The zero comes from the battle's result, which
    // empties the loser's panel whatever is still left on it.
    EXPECT_EQ(text(), "0/500") << "the attacker won: the defender's panel empties";
    EXPECT_FLOAT_EQ(panel->bar()->getScaleX(), 0.0f);
    finish();
}

TEST_F(ViewTest, LoadingPercentsAndTheModelSheetsReleasedAtTheEnd) {
    const FightMgr::Views real = FightMgr::installedViews();
    std::vector<int> percents;
    FightMgr::Views seen = real;
    // The wrapper notes each percent and then passes it on to the real view, so loading runs as it
    // does without the test.
    seen.showLoading = [&](int p) {
        percents.push_back(p);
        real.showLoading(p);
    };
    FightMgr::installViews(seen);
    open(Battle{{record({{kAttacker, 80000, 900}, {kDefender, 80002, 90}}, {})}, false});
    // Put back as soon as the view is up, since loading is over by then and the wrapper refers to
    // locals of this test.
    FightMgr::installViews(real);
    // Loading advances in six equal parts, rounded down: 100 * 1 / 6 is 16, 100 * 2 / 6 is 33, and
    // the last is exactly 100.
    EXPECT_EQ(percents, (std::vector<int>{16, 33, 50, 66, 83, 100}));
    auto& frames = plat::SpriteFrameCache::shared();
    EXPECT_TRUE(frames.isSheetLoaded("80000_up.plist"));
    EXPECT_TRUE(frames.isSheetLoaded("80002.plist")) << "the shared sheet";
    auto& images = plat::TextureCache::shared();
    EXPECT_NE(images.getTextureForKey("battle/80000_up.png"), nullptr);
    finish();
    EXPECT_FALSE(frames.isSheetLoaded("80000_up.plist"));
    EXPECT_EQ(images.getTextureForKey("battle/80000_up.png"), nullptr) << "the model's image goes with its frames";
    // Sheets are released by the name that a model told, and "80002.plist" is not such a name, so
    // it stays loaded after the battle.
    EXPECT_TRUE(frames.isSheetLoaded("80002.plist")) << "the shared sheet is not the model's name";
}

}  // namespace
}  // namespace battletest

namespace battletest {
namespace {

TEST_F(ViewTest, TheBattleTuneFollowsTheMusicSetting) {
    for (const char* setting : {"off", "on"}) {
        SCOPED_TRACE(setting);
        // The setting is written before the battle opens and the audio record is cleared, so
        // whatever music is found afterwards was started by this battle.
        plat::Settings::shared().setString(functionCommon::kMusicSettingKey, setting);
        kit.audio().clear();
        open(Battle{{record({{kAttacker, 80000, 9}, {kDefender, 80000, 9}}, {})}, false});
        EXPECT_EQ(kit.audio().music(), std::string(setting) == "on" ? "BattleMusic.mp3" : "");
        finish();
        EXPECT_NE(kit.audio().music(), "BattleMusic.mp3") << "the city's tune, or none, afterwards";
    }
    // Settings are shared by the whole process; removing the key keeps the last value from
    // reaching other tests.
    plat::Settings::shared().remove(functionCommon::kMusicSettingKey);
}

// The cases cover an id that resolves to its own row, ids that end at a fallback, and a titan. The
// fallback depends on what is known of the troop: the soldier flag when there is no category, or
// the trap category.
TEST_F(ViewTest, ModelIdsReadFromIconsAreCheckedAgainstTheModelTable) {
    namespace TT = WholeDefine::TroopType;
    struct Case {
        int64_t troop;
        bool soldier;
        std::optional<int64_t> cate;
        int64_t model;
    } cases[] = {
        {89003, false, TT::Cavalry, 89003},  // its icon names no model the table has: its own row
        {80003, false, TT::Cavalry, 80003},
        {99990, true, std::nullopt, TroopModelDefine::kSoldierFallback},
        {99991, false, TT::Trap, TroopModelDefine::kTrapFallback},
        {24055, true, TT::TaiTan, TroopModelDefine::kTitan},
    };
    for (const auto& c : cases) EXPECT_EQ(TroopModelDefine::modelIdFor(c.troop, c.soldier, c.cate), c.model) << c.troop;
    // The elite tank draws from the sheet it shares, and tells its own name.
    std::vector<std::string> told;
    // The listener has to be in place before the model is made: the name is told during creation,
    // and it is checked with no frame stepped in between.
    auto heard =
        gViewEvent().addEventListener([&](const ViewEvents::BattleAddTpResource& e) { told.push_back(e.resName); });
    auto model = BattleAnimationModel::create(89003, kDefender, 10);
    EXPECT_EQ(told, std::vector<std::string>{"89003_down"});
    // The name told, 89003_down, differs from the sheet drawn from, 81003.
    EXPECT_TRUE(plat::SpriteFrameCache::shared().isSheetLoaded("81003.plist"));
}

TEST_F(ViewTest, ADefendersTitanBesideTroopsAndDefencesStandsInTheTroopGroupsCell10) {
    auto* root = open(Battle{
        {record({{kAttacker, 80000, 9}, {kDefender, 80000, 90}, {kDefender, 24000, 1}, {kDefender, 86000, 9}}, {})},
        false});
    auto* troops = dynamic_cast<SingleBattleArmy*>(
        root->battleMapLayer()->upLayer()->getChildByTag(BattleMapLayer::kDefNormalTag));
    ASSERT_NE(troops, nullptr);
    std::vector<std::pair<int64_t, int64_t>> cells;
    // The titan's block comes last in the troop group, after those of the 90 soldiers, so back()
    // is enough to find it.
    for (const auto& b : troops->blocks()) cells.emplace_back(b->GetID(), b->GetCellIndex());
    EXPECT_EQ(cells.back(), std::make_pair(int64_t(24000), int64_t(10)));
    // The troop group, and the titan with it, stands at x = 0 from the start, while a defences'
    // group waits at x = W.
    EXPECT_EQ(troops->getPositionX(), 0) << "in view";
    finish();
}

TEST_F(ViewTest, AnAchievementFinishedDuringTheBattleOpensItsPopUpOnceTheViewHasGone) {
    auto& screens = ScreenRegistry::global();
    // The registry is global, so screens opened by earlier tests are cleared first; otherwise the
    // count of one below would include them.
    screens.clearOpened();
    open(Battle{{record({{kAttacker, 80000, 90}, {kDefender, 80000, 90}}, {})}, false});
    // The events are sent straight from TaskMgr, with no task really finished. Just one is held:
    // 66102 replaces 66101, so one pop-up opens and not two in a row.
    mgr<TaskMgr>().dispatchEvent(TaskMgr::AchievementBack{66101});
    mgr<TaskMgr>().dispatchEvent(TaskMgr::AchievementBack{66102});
    EXPECT_TRUE(screens.opened().empty()) << "held while the battle shows";
    finish();
    ASSERT_EQ(screens.opened().size(), 1u);
    EXPECT_EQ(screens.opened()[0].name, "AchievementInfoController");
    EXPECT_EQ(screens.opened()[0].args, (plat::Record{{"id", 66102}})) << "the later of the two";
    screens.clearOpened();
}

// The campaign's road: the clouds close, the march screen's step runs behind
// them, the textures load; the view opens once both they and the result are
// in, whichever comes last; a refusal at any point leaves no battle, no view
// and no clouds.
TEST_F(ViewTest, TheCampaignRoadOpensTheViewOnceTexturesAndResultAreInAndARefusalLeavesNothing) {
    const FightMgr::Views real = FightMgr::installedViews();
    int covered = 0, hidden = 0;
    std::function<void()> pendingCover;
    FightMgr::Views seen = real;
    // The step is kept instead of run, which lets the test choose the moment at which the clouds
    // count as closed.
    seen.showCloud = [&](std::function<void()> step) { pendingCover = std::move(step); };
    seen.hideCloud = [&] { ++hidden; };
    FightMgr::installViews(seen);
    const Battle battle{{record({{kAttacker, 80000, 90}, {kDefender, 80000, 90}}, {})}, true};
    PVECmd::ZoneBattleResult result;
    result.win = true;
    result.zoneID = 300020;
    // When the result or the refusal arrives, relative to the clouds closing and the textures
    // loading.
    enum When { ResultFirst, TexturesFirst, RefusedBeforeCover, RefusedAfterTextures };
    struct Case {
        const char* what;
        When when;
        bool opens;
    } cases[] = {
        {"the result before the textures", ResultFirst, true},
        {"the textures before the result", TexturesFirst, true},
        {"refused before the clouds closed", RefusedBeforeCover, false},
        {"refused once the textures were in", RefusedAfterTextures, false},
    };
    // Steps until the textures are in, for at most 120 frames. It does not check the outcome
    // itself; the checks after each call do.
    auto loadTextures = [&] {
        for (int i = 0; i < 120 && !fight().loadFinish(); ++i) kit.stepFrames(1);
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        covered = hidden = 0;
        fight().beforeFight([&] { ++covered; });
        ASSERT_TRUE(pendingCover);
        EXPECT_EQ(covered, 0) << "the step waits for the clouds";
        if (c.when == RefusedBeforeCover) {
            fight().PVEBattleFailed();
            // The step is taken out of pendingCover before it runs, so the ASSERT_TRUE in the next
            // case can pass only if beforeFight() has handed over a new one. The step still runs
            // after a refusal, which is why covered is 1 in every case, but it must not start any
            // loading.
            std::exchange(pendingCover, nullptr)();
            kit.stepFrames(10);
            EXPECT_FALSE(fight().loadFinish()) << "nothing is loaded for a refused battle";
        } else {
            std::exchange(pendingCover, nullptr)();
            if (c.when == ResultFirst) {
                // With the result already in, the view opens as the textures finish inside
                // loadTextures(), without a further call.
                EXPECT_TRUE(fight().InitArmyData_PVE(battle, result));
            }
            loadTextures();
            if (c.when == TexturesFirst) {
                EXPECT_FALSE(fight().isFightViewRunning()) << "the result is not in yet";
                EXPECT_TRUE(fight().InitArmyData_PVE(battle, result));
            }
            if (c.when == RefusedAfterTextures) {
                // Makes sure that the refusal really comes after loading; the same flag has to be
                // false again at the end of the case.
                ASSERT_TRUE(fight().loadFinish());
                fight().PVEBattleFailed();
            }
        }
        EXPECT_EQ(covered, 1);
        EXPECT_EQ(fight().isFightViewRunning(), c.opens);
        EXPECT_EQ(hidden, c.opens ? 1 : 0) << "the view's opening parts the clouds";
        if (c.opens) {
            // A scene reload ends it at once and leaves the layer to its scene.
            plat::Node::Ptr layer = fight().getBattleLayer()->shared_from_this();
            fight().exitBattleScene(true, false);
            layer->removeFromParent();
        } else {
            EXPECT_FALSE(fight().hasBattle());
            EXPECT_FALSE(fight().loadFinish());
        }
    }
    FightMgr::installViews(real);
}

}  // namespace
}  // namespace battletest
