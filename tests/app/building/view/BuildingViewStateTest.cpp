// The building view's state machine, as the city's pushes drive it: each
// case stands a building, makes its view as the city scene does, applies
// the pushes in turn and reads what the player would see and hear.
#include <gtest/gtest.h>

#include <fmt/format.h>

#include "app/Mgr.h"
#include "app/building/view/BuildingViewFixture.h"
#include "app/constant/Build_Cate.h"
#include "app/constant/StateDefine.h"
#include "app/constant/whole/Guide.h"
#include "platform/engine/Label.h"
#include "platform/store/Settings.h"

namespace buildingview {
namespace {

namespace BS = varo::StateDefine::BlockState;
using varo::BuildingsLayer;
namespace BC = varo::Build_Cate;

// One push to the building on show. Level and block state travel together, so a case that changes
// only the state repeats the level: {3, UnderConstruction} for a building already at level 3.
struct Push {
    int64_t level;
    int64_t blockState;
};

// One row of the table: the building as it stands, the pushes in order, and what is read after the
// last of them. Only the sounds tell of the steps between; the other expectations describe the
// end.
struct StateCase {
    const char* name;
    int64_t type;
    int64_t level;
    int64_t blockState;
    int64_t remaining;  // the building queue's seconds at creation
    // Tells a building added while the player watches from one that stood there before. At level 3
    // in the normal state, true sounds the upgrade and false is silent; at level 0 even true is
    // silent.
    bool bEffect;
    std::vector<Push> pushes;
    const char* state;
    std::vector<std::string> sounds;  // from creation on
    // Effect sprites still on the view at the end: two demolishing pushes leave 2, and a reset
    // afterwards brings the count to 0.
    size_t effects;
    // Whether the speed layer is there at the end, as it is for a building under construction or
    // being demolished.
    bool badge;
    // Whether the greyed copy of the model is there, which goes with the locked look.
    bool grey;
    // The level of the last push, or the one the building stood at when nothing is pushed.
    int64_t levelShown;
};

class BuildingViewState : public BuildingViewFixture, public ::testing::WithParamInterface<StateCase> {};

// Runs one row from creation to its last push. The building is put in the city before its view is
// made, so the view starts out from the row's block state and the pushes then act on a view that
// already exists.
TEST_P(BuildingViewState, FollowsTheBlockState) {
    const StateCase& c = GetParam();
    stand(c.type, 1, c.level, c.blockState, c.remaining);
    auto view = show(c.type, 1, c.bEffect);
    for (const Push& p : c.pushes) push(*view, p.level, p.blockState);
    EXPECT_EQ(view->viewState(), c.state);
    // Compared as a whole list, so an extra, missing or reordered sound fails the row.
    EXPECT_EQ(sounds(), c.sounds);
    EXPECT_EQ(view->effectCount(), c.effects);
    EXPECT_EQ(view->speedLayer() != nullptr, c.badge);
    EXPECT_EQ(view->hasGreyCopy(), c.grey);
    EXPECT_EQ(view->levelShown(), c.levelShown);
}

// In the table the embassy plays the building and demolishing rows and the prison the locked ones.
const int64_t kEmbassy = BC::Build_Embassy;
const int64_t kPrison = BC::Build_Prison;

// The values of a row follow the field order of StateCase, and its name becomes part of the test's
// name, so it must be unique and made of letters and digits. UpgradeFinishes as an example: the
// embassy stands at level 3 with the view in none; {3, UnderConstruction} sounds "build" and adds
// the effect and the speed layer; {4, Normal_State} sounds "building_upgrade", takes both away and
// ends in normal at level 4.
INSTANTIATE_TEST_SUITE_P(
    Cases, BuildingViewState,
    ::testing::Values(
        // Standing when the scene is built: no reset, no sound.
        StateCase{
            "NormalAtCreationStaysNone", kEmbassy, 3, BS::Normal_State, 0, false, {}, "none", {}, 0, false, false, 3},
        StateCase{"AddedByAPushSoundsTheUpgrade",
                  kEmbassy,
                  3,
                  BS::Normal_State,
                  0,
                  true,
                  {},
                  "none",
                  {"building_upgrade"},
                  0,
                  false,
                  false,
                  3},
        StateCase{
            "AddedAtLevelZeroIsSilent", kEmbassy, 0, BS::Normal_State, 0, true, {}, "none", {}, 0, false, false, 0},
        StateCase{"UnderConstructionAtCreation",
                  kEmbassy,
                  3,
                  BS::UnderConstruction,
                  600,
                  false,
                  {},
                  "isbuilding",
                  {"build"},
                  1,
                  true,
                  false,
                  3},
        // An upgrade: built, then back to normal one level up.
        StateCase{"UpgradeFinishes",
                  kEmbassy,
                  3,
                  BS::Normal_State,
                  600,
                  false,
                  {{3, BS::UnderConstruction}, {4, BS::Normal_State}},
                  "normal",
                  {"build", "building_upgrade"},
                  0,
                  false,
                  false,
                  4},
        StateCase{"ALevelRaisedWithoutConstructionRebuilds",
                  kEmbassy,
                  3,
                  BS::Normal_State,
                  0,
                  false,
                  {{4, BS::Normal_State}},
                  "normal",
                  {"building_upgrade"},
                  0,
                  false,
                  false,
                  4},
        // A second construction push while building sends nothing.
        StateCase{"ConstructionPushedTwiceBuildsOnce",
                  kEmbassy,
                  3,
                  BS::Normal_State,
                  600,
                  false,
                  {{3, BS::UnderConstruction}, {3, BS::UnderConstruction}},
                  "isbuilding",
                  {"build"},
                  1,
                  true,
                  false,
                  3},
        // Demolishing from none, twice: one more effect sprite each time.
        StateCase{"DemolishingTwiceAddsAnEffectEachTime",
                  kEmbassy,
                  3,
                  BS::Normal_State,
                  600,
                  false,
                  {{3, BS::Demolishing}, {3, BS::Demolishing}},
                  "demolishing",
                  {},
                  2,
                  true,
                  false,
                  3},
        StateCase{"DemolitionCalledOffResets",
                  kEmbassy,
                  3,
                  BS::Normal_State,
                  600,
                  false,
                  {{3, BS::Demolishing}, {3, BS::Demolishing}, {3, BS::Normal_State}},
                  "normal",
                  {"building_upgrade"},
                  0,
                  false,
                  false,
                  3},
        StateCase{"LockedAtCreation", kPrison, 1, BS::BuildingLock, 0, false, {}, "islocking", {}, 0, false, true, 1},
        // A locked building pushed as under construction refuses the build.
        StateCase{"LockedRefusesABuild",
                  kPrison,
                  1,
                  BS::BuildingLock,
                  600,
                  false,
                  {{1, BS::UnderConstruction}},
                  "islocking",
                  {},
                  0,
                  false,
                  true,
                  1},
        StateCase{"UnlockedByAReset",
                  kPrison,
                  1,
                  BS::BuildingLock,
                  0,
                  false,
                  {{1, BS::Normal_State}},
                  "normal",
                  {"building_upgrade"},
                  0,
                  false,
                  false,
                  1},
        StateCase{"ShieldOrAttackSendsNothing",
                  kEmbassy,
                  3,
                  BS::Normal_State,
                  0,
                  false,
                  {{3, BS::Shield_State}, {3, BS::BeAttack}},
                  "none",
                  {},
                  0,
                  false,
                  false,
                  3},
        // A push that changes nothing the model shows neither rebuilds it nor
        // sounds the upgrade, from none and from normal.
        StateCase{"UnchangedPushFromNoneIsQuiet",
                  kEmbassy,
                  3,
                  BS::Normal_State,
                  0,
                  false,
                  {{3, BS::Normal_State}, {3, BS::Normal_State}},
                  "none",
                  {},
                  0,
                  false,
                  false,
                  3},
        StateCase{"UnchangedPushFromNormalIsQuiet",
                  kEmbassy,
                  3,
                  BS::Normal_State,
                  0,
                  false,
                  {{4, BS::Normal_State}, {4, BS::Normal_State}, {4, BS::Normal_State}},
                  "normal",
                  {"building_upgrade"},
                  0,
                  false,
                  false,
                  4}),
    [](const ::testing::TestParamInfo<StateCase>& info) { return std::string(info.param.name); });

TEST_F(BuildingViewFixture, RefusedBuildIsLoggedAndLeavesTheLockedLook) {
    stand(kPrison, 1, 1, BS::BuildingLock, 600);
    auto view = show(kPrison, 1);
    // Emptied after creation, so that the message found below can only come from the push.
    log.clear();
    push(*view, 1, BS::UnderConstruction);
    // The refusal shows as a log line naming both the event and the state that turned it down, so
    // renaming either one breaks this check.
    EXPECT_TRUE(log.contains("event \"build\" is not allowed in state \"islocking\""));
    EXPECT_EQ(view->effectCount(), 0u);
    EXPECT_TRUE(view->hasGreyCopy());
}

TEST_F(BuildingViewFixture, AnUnchangedPushKeepsTheSameModel) {
    stand(kEmbassy, 1, 3);
    auto view = show(kEmbassy, 1);
    // Going from 3 to 4 first takes the view out of none, so the repeated push below is tested
    // from normal.
    push(*view, 4, BS::Normal_State);
    // Held, so that a new model cannot take the old one's address.
    const plat::Node::Ptr model = view->model()->shared_from_this();
    push(*view, 4, BS::Normal_State);
    EXPECT_EQ(view->model(), model.get());
    // The level raised again: a new model.
    push(*view, 5, BS::Normal_State);
    EXPECT_NE(view->model(), model.get());
    // Three pushes but two sounds: 3 to 4 and 4 to 5 count, the second 4 does not.
    EXPECT_EQ(sounds(), (std::vector<std::string>{"building_upgrade", "building_upgrade"}));
}

TEST_F(BuildingViewFixture, DestroyFromAnyStateTakesTheViewOffWithItsSound) {
    // Each round stands the same prison again in another block state; the state is printed with a
    // failure to tell the rounds apart.
    for (int64_t state : {BS::Normal_State, BS::UnderConstruction, BS::BuildingLock}) {
        stand(kPrison, 1, 2, state, 600);
        auto view = show(kPrison, 1);
        // Reading the sounds also uses them up. This drops those of the creation, such as "build"
        // for a building under construction, and leaves only the destroy sound for the last check.
        sounds();
        view->eventDestroy();
        // The local pointer keeps the view alive once it has left its parent, so its state can
        // still be read.
        EXPECT_EQ(view->getParent(), nullptr) << state;
        EXPECT_EQ(view->viewState(), "none") << state;
        EXPECT_EQ(view->speedLayer(), nullptr) << state;
        EXPECT_EQ(view->listenerCount(), 0u) << state;
        EXPECT_EQ(sounds(), std::vector<std::string>{"build_destroy"}) << state;
    }
}

TEST_F(BuildingViewFixture, AChangeForABuildingTheCityLostDoesNothing) {
    stand(kEmbassy, 1, 3);
    auto view = show(kEmbassy, 1);
    city().RemoveBuilding({kEmbassy, 1});
    // Called directly, since there is no longer a building to push a change to. The view must cope
    // with finding no data: it stays in none, makes no sound and hands out null.
    view->changeState();
    EXPECT_EQ(view->viewState(), "none");
    EXPECT_EQ(view->buildingData(), nullptr);
    EXPECT_TRUE(sounds().empty());
}

TEST_F(BuildingViewFixture, TheCastleReportsItsLevelOnceWhenItEntersConstruction) {
    stand(BC::Build_Castle, 1, 3, BS::Normal_State, 600);
    auto view = show(BC::Build_Castle, 1);
    push(*view, 3, BS::UnderConstruction);
    EXPECT_EQ(plat::Settings::shared().getString("CommanderCenterLV"), "3");
    // The return to normal is needed between the two constructions: a construction push to a view
    // that is already building sends nothing, and the setting would stay at "3".
    push(*view, 4, BS::Normal_State);
    push(*view, 4, BS::UnderConstruction);
    EXPECT_EQ(plat::Settings::shared().getString("CommanderCenterLV"), "4");
}

TEST_F(BuildingViewFixture, TheLevelZeroModelIsTheFirstLevelsWithLabelZero) {
    stand(kEmbassy, 1, 0);
    auto view = show(kEmbassy, 1);
    // Level 0 borrows the first level's model, while the label below still reads the true level.
    EXPECT_EQ(view->modelName(), "20004_4");
    view->setNameVisible(true);
    // The cast gives null both for a missing node and for one that is no label, so the assertion
    // stops the test before the pointer is used.
    auto* level = dynamic_cast<plat::Label*>(view->findDescendantByName("lab_level"));
    ASSERT_NE(level, nullptr);
    EXPECT_EQ(level->getString(), "0");
    auto* name = dynamic_cast<plat::Label*>(view->findDescendantByName("lab_name"));
    ASSERT_NE(name, nullptr);
    EXPECT_EQ(name->getString(), "Embassy");
    EXPECT_TRUE(kit.isShown("BuildingsLayer_20004_1/model/img_cityName_bg"));
    view->setNameVisible(false);
    EXPECT_FALSE(kit.isShown("BuildingsLayer_20004_1/model/img_cityName_bg"));
}

}  // namespace
}  // namespace buildingview

namespace buildingview {
namespace {

// A moment after the castle's construction shows, the castle asks for the
// guide of its level: the items at level 4, the speed-up at level 3 (no
// VIP in this city); other levels and other buildings ask for none.
TEST_F(BuildingViewFixture, TheCastleUnderConstructionAsksForItsLevelsGuideAMomentLater) {
    namespace GID = varo::WholeDefine::guideID;
    struct Case {
        int64_t type, level;
        int64_t guide;  // 0: none asked
    };
    // The last two rows hold one half of the condition each: a castle at a level without a guide,
    // and level 4 on a building that is no castle.
    const Case cases[] = {
        {BC::Build_Castle, 4, GID::op_UserItem},
        {BC::Build_Castle, 3, GID::op_Accelerate},
        {BC::Build_Castle, 5, 0},
        {kEmbassy, 4, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.level);
        stand(c.type, 1, c.level, BS::Normal_State, 600);
        auto view = show(c.type, 1);
        log.clear();
        push(*view, c.level, BS::UnderConstruction);
        // Two steps of 0.2 s straddle the delay of 0.3 s: nothing may be asked at 0.2, and the
        // request must be there at 0.4.
        kit.advance(0.2);
        EXPECT_FALSE(log.contains("asked to start")) << "not before 0.3 s";
        kit.advance(0.2);
        const std::string asked = fmt::format("guide {} asked to start", c.guide);
        // Searches for the wording without a number, so that a row expecting none fails on any
        // guide at all; the exact guide is checked only where one is due.
        EXPECT_EQ(log.contains("asked to start"), c.guide != 0);
        if (c.guide) {
            EXPECT_TRUE(log.contains(asked));
        }
        // The castle rows share one building id, so view and building both go before the next row
        // stands its own.
        view->removeFromParent();
        city().RemoveBuilding({c.type, 1});
    }
}

}  // namespace
}  // namespace buildingview
