// The building and module openers and the go actions of limited-challenge
// tasks: what they ask of the screen registry, the screen stack and the city
// scene, against the current city of a test.
#include <unistd.h>

#include "app/config/lookups/LookupFixture.h"
#include "app/models/general/ItemMgr.h"
#include "platform/engine/FileUtils.h"
#include "platform/ui/ImageView.h"

#include <filesystem>
#include <fstream>
#include "app/constant/ViewEventEnum.h"
#include "app/constant/whole/Modules.h"
#include "app/controllers/BuildingOpeners.h"
#include "app/controllers/ChallengeGoActions.h"
#include "app/controllers/GameRuleHelpers.h"
#include "app/logic/PVEChapterRules.h"
#include "app/models/ErrHandle.h"
#include "app/models/alliance/AllianceBaseMgr.h"
#include "app/models/city/CityMgr.h"
#include "app/models/gViewEvent.h"
#include "app/models/player/PlayerMgr.h"

namespace {

namespace fc = varo::functionCommon;
using varo::ScreenRegistry;

// Takes the place of the tip window and keeps what it is given instead of drawing it. It reports a
// screen stack and no open layer, so code that asks before it pushes a layer finds nothing in its
// way.
class RecordingTips : public varo::TipWindow {
public:
    void showSimpleTip(const varo::SimpleTipParam& p, int z) override {
        // The whole parameter is copied, callback included, so a test can run the callback later;
        // index i here matches index i of zOrders.
        tips.push_back(p);
        zOrders.push_back(z);
    }
    void showSureTip(const varo::SureTipParam&, int) override {}
    void closeLastTip() override {}
    bool hasScreenStack() const override { return true; }
    bool isLayerOpen(const std::string&) const override { return false; }
    void pushLayer(const std::string& key) override { pushed.push_back(key); }

    std::vector<varo::SimpleTipParam> tips;
    std::vector<int> zOrders;
    std::vector<std::string> pushed;
};

// The tip window, the navigator steps and the chapter states are shared by the whole process, so
// the constructor sets up a known start and the destructor takes back what points into this object
// or would reach the next test.
class Openers : public lookups::LookupFixture {
protected:
    Openers() {
        varo::ErrHandle::setTipWindow(&tips);
        varo::navigator().clearSteps();
        heard += varo::gViewEvent().addEventListener([this](const varo::ViewEvents::CityOpenBuilding& e) {
            // An opening leaves buildingID at 0 and isInside empty, while the other listener fills
            // those and leaves building at its default; the filled fields tell a test which event
            // came.
            events.push_back({std::string(e.name), e.buildingID, 0, std::nullopt, e.troopInfo});
        });
        heard += varo::gViewEvent().addEventListener([this](const varo::ViewEvents::CityMoveToEmptyBlock& e) {
            events.push_back({std::string(e.name), {}, e.buildingID, e.isInside, std::nullopt});
        });
        // The arguments are building type, private id and level.
        city.setBuilding(20002, 1, 5);  // barracks at 5 and 9
        city.setBuilding(20002, 2, 9);
        city.setBuilding(21000, 7, 5);  // one farm at 5
        mgr<varo::CityMgr>().SetCurrentCityItem(city);
    }
    ~Openers() override {
        // tips is a member and dies with this object, so the global pointer to it must go first.
        varo::ErrHandle::setTipWindow(nullptr);
        varo::PVEChapters::setChapterStates({});
    }

    std::vector<std::string> opened() const {
        std::vector<std::string> names;
        for (const auto& r : ScreenRegistry::global().opened()) names.push_back(r.name);
        return names;
    }
    // Needs at least one opening before it, since back() on an empty list is undefined.
    const plat::Record& lastArgs() const { return ScreenRegistry::global().opened().back().args; }
    const std::vector<std::string>& steps() const { return varo::navigator().steps(); }

    RecordingTips tips;
    varo::CityItem city{1};
    // The city's two view events in the order heard: an opening names its
    // building, a free slot the building type to put there.
    struct Heard {
        std::string name;
        varo::ObjectIdPair building;
        int64_t buildingID = 0;
        std::optional<bool> isInside;
        std::optional<varo::ViewEvents::CityOpenBuilding::TroopGoal> troopInfo;
    };
    std::vector<Heard> events;
    // Declared after events, so it is destroyed before the vector that the listeners write to.
    plat::Subscriptions heard;
};

// The tip count stays at 1 from the first miss to the end, which shows that the later calls open
// the screen, write to the log or do nothing.
TEST_F(Openers, ABuildingOpensWhenTheCityHasItAndTipsWhenNot) {
    fc::openBuildingLayerByObjID(20002);
    ASSERT_EQ(opened(), (std::vector<std::string>{"ArmyProductController"}));
    EXPECT_EQ(lastArgs()["PrivateID"], 2);  // the highest barracks
    fc::openBuildingLayerByObjID(20014);    // no war hall
    EXPECT_EQ(opened().size(), 1u);
    ASSERT_EQ(tips.tips.size(), 1u);
    EXPECT_EQ(tips.zOrders.front(), 99);
    EXPECT_EQ(tips.tips.front().title, varo::i18nText("tip_default_title"));
    fc::openBuildingLayerByObjID(20014, true);  // opened even without one
    EXPECT_EQ(opened().back(), "PalaceOfWarController");
    EXPECT_EQ(lastArgs()["PrivateID"], 0);
    fc::openBuildingLayerByObjID(20003);  // the hospital has no screen
    EXPECT_TRUE(log.contains("functionCommon.openBuildingLayerByObjID 建筑ID错误 ObjID = 20003"));
    EXPECT_EQ(tips.tips.size(), 1u);
    fc::openBuilding(20014, {{"tab", 2}});  // nothing without the building, not even a tip
    fc::openBuilding(20002, {{"tab", 2}});
    EXPECT_EQ(lastArgs()["tab"], 2);
    EXPECT_EQ(tips.tips.size(), 1u);
}

// A building qualifies when its level is below the goal. For goal 8, 5 < 8 picks private id 1 and
// 9 is passed over; for goal 5, 5 < 5 fails and a free slot is sought. An id without a screen
// leads to the map instead.
TEST_F(Openers, RaisingToALevelGoesToTheBuildingBelowItOrToAFreeSlot) {
    fc::buildBuildingToLevel(20002, 8, fc::TroopInfo{80000, 100});
    ASSERT_EQ(events.size(), 1u);
    EXPECT_EQ(events[0].name, varo::ViewEventEnum::event_city_open_building);
    EXPECT_EQ(events[0].building.PrivateID, 1);  // the one at 5; the one at 9 is done
    ASSERT_TRUE(events[0].troopInfo);
    EXPECT_EQ(events[0].troopInfo->num, 100);
    fc::buildBuildingToLevel(21000, 5);  // every farm at 5 already: build another outside the wall
    EXPECT_EQ(events[1].name, varo::ViewEventEnum::event_city_move_to_empty_block);
    EXPECT_EQ(events[1].isInside, false);
    EXPECT_EQ(events[1].buildingID, 21000);
    fc::buildBuildingToLevel(20003, 1);  // no screen: the world map
    // Each of the three calls returns to the root first, and the last one then goes on to the map.
    EXPECT_EQ(steps(), (std::vector<std::string>{"popToRoot", "popToRoot", "popToRoot", "worldMap"}));
}

// The barracks exist, so their healing screen opens directly; 20018 is absent, so the call returns
// to the root and asks for a free slot inside the wall.
TEST_F(Openers, HealingScreens) {
    fc::openTreatController(20002);
    EXPECT_EQ(opened(), (std::vector<std::string>{"ArmyTreatController"}));
    fc::openTreatController(20018);  // no airport
    EXPECT_EQ(steps().back(), "popToRoot");
    ASSERT_EQ(events.size(), 1u);
    EXPECT_EQ(events[0].isInside, true);
    EXPECT_EQ(events[0].buildingID, 20018);
}

TEST_F(Openers, ModulesByIdAndTheAlliance) {
    varo::generalUtil::openModuleById(20002);
    varo::generalUtil::openModuleById(5000);  // nothing
    varo::generalUtil::openModuleById(varo::WholeDefine::moduleID::module_task);
    EXPECT_EQ(opened(), (std::vector<std::string>{"ArmyProductController", "TaskViewController"}));
    EXPECT_EQ(lastArgs()["isRoot"], true);
    varo::generalUtil::openModuleById(varo::WholeDefine::moduleID::module_error);
    EXPECT_TRUE(log.contains("未绑定模块 ID：2"));
    varo::generalUtil::openModuleById(varo::WholeDefine::moduleID::module_world);
    EXPECT_EQ(steps().back(), "enterWorldMap");
    varo::generalUtil::openModuleById(varo::WholeDefine::moduleID::module_alliance);
    EXPECT_EQ(opened().back(), "NotJoinAllianceView");
    mgr<varo::AllianceBaseMgr>().SetAllianceID(77);
    varo::generalUtil::jumpToAlliance();
    EXPECT_EQ(opened().back(), "AllianceViewController");
    varo::generalUtil::openModuleById(varo::WholeDefine::moduleID::module_recharge);  // no offers: nothing
    EXPECT_EQ(opened().back(), "AllianceViewController");
}

// The check compares the need with the amount held of item 342: with 99 held, 100 fails and 99
// passes, so the limit is inclusive. A need of 0 passes before any is added.
TEST_F(Openers, TheDiamondCheckShowsTheRechargeTip) {
    EXPECT_TRUE(fc::checkDiamondIsEnough(0));
    mgr<varo::ItemMgr>().AddItem({342, 0}, 99, varo::ItemMgr::IfMissing::Create);
    EXPECT_FALSE(fc::checkDiamondIsEnough(100));
    ASSERT_EQ(tips.tips.size(), 1u);
    EXPECT_EQ(tips.tips[0].content, varo::i18nText("tip_errdefine_101"));
    // Running the recorded callback stands for the player's answer; it pushes through the same
    // window, which is how pushed gets its entry.
    tips.tips[0].callback();
    EXPECT_EQ(tips.pushed, (std::vector<std::string>{"FirstPayLayer"}));
    EXPECT_TRUE(varo::generalUtil::checkGoldEnough(99));
}

TEST_F(Openers, TheOwnCustomAvatarIsReadAnew) {
    auto dir = std::filesystem::temp_directory_path() / ("varo-custom-avatar-" + std::to_string(::getpid()));
    std::filesystem::create_directories(dir);
    plat::FileUtils::shared().addSearchPath(dir.string(), true);
    mgr<varo::PlayerMgr>().playerid_ = 4242;
    auto image = plat::ui::ImageView::create();
    // Asked before the file exists and again after: the first miss must not be remembered.
    EXPECT_FALSE(fc::setCustomAvater(image.get()));  // no upload yet
    // The temporary stream is closed at the end of this statement, so the file is complete before
    // the next call looks for it. One byte is no image, so success rests on finding the file, not
    // on decoding it.
    std::ofstream(dir / "custom_4242.png") << "x";
    EXPECT_TRUE(fc::setCustomAvater(image.get()));
    EXPECT_EQ(image->getImage(), "custom_4242.png");
    EXPECT_FALSE(fc::setCustomAvater(nullptr));
    // The search paths are shared, so they are reset before the directory goes. The checks above
    // are EXPECTs, which do not leave the test, so a failed one still reaches the clean-up.
    plat::FileUtils::shared().resetSearchPaths();
    std::filesystem::remove_all(dir);
}

TEST_F(Openers, TroopListsSortIntoTheArmyOrder) {
    std::vector<fc::ArmyEntry> list{{80000}, {1}, {82004}, {80004}};
    fc::sortArmyList(list);
    EXPECT_EQ(list[0].key, 1);  // not in the order: first
    EXPECT_EQ(list[1].key, 82004);
    EXPECT_EQ(list[2].key, 80004);
    EXPECT_EQ(list[3].key, 80000);
    std::vector<fc::ArmyEntry> none;
    EXPECT_TRUE(fc::sortArmyList(none).empty());
    EXPECT_FALSE(fc::checkHaveVoucher());
}

// ---- go actions -------------------------------------------------------------------

class GoActions : public Openers {
protected:
    // The lambda holds its own copy of the states and hands out a fresh one each time it is asked,
    // so the list passed in may be a temporary. A later call replaces the earlier states.
    void chapters(std::vector<varo::ChapterState> states) {
        varo::PVEChapters::setChapterStates([states] { return states; });
    }
    // ASSERT_TRUE needs a void function and on failure leaves this helper alone; the calling test
    // carries on, and the task id in the message tells which goal had no action.
    void go(int64_t task) {
        auto action = varo::TaskLT::GetLimitedChallengeTask(task);
        ASSERT_TRUE(action) << task;
        (*action)();
    }
};

TEST_F(GoActions, EachGoalKindLeadsToItsPlace) {
    go(4500);  // 11=21000=1=3: a farm below level 1: none, so a free slot
    ASSERT_EQ(events.size(), 1u);
    EXPECT_EQ(events[0].buildingID, 21000);
    go(4546);  // 8=1=80000=50: the barracks, the troop with it
    ASSERT_EQ(events.size(), 2u);
    EXPECT_EQ(events[1].building.ObjectID, 20002);
    ASSERT_TRUE(events[1].troopInfo);
    EXPECT_EQ(events[1].troopInfo->troopID, 80000);
    EXPECT_EQ(events[1].troopInfo->num, 50);
    go(4527);  // 9=1=86000=60: traps at the wall
    EXPECT_EQ(events[2].buildingID, 20001);
    // Steps from the goals above would stand in the same list, so it is emptied to compare the two
    // map goals alone.
    varo::navigator().clearSteps();
    go(4521);  // 2=105=1=1
    go(4511);  // 5=357=0=3000
    EXPECT_EQ(steps(), (std::vector<std::string>{"worldMap", "worldMap"}));
    go(4516);  // 3=2=52000=2: the economy category, but no institute: a free inner slot
    EXPECT_EQ(events.back().buildingID, 20009);
    city.setBuilding(20009, 1, 1);
    mgr<varo::CityMgr>().SetCurrentCityItem(city);
    go(4516);
    EXPECT_EQ(opened().back(), "TechCommonViewController");
    EXPECT_EQ(lastArgs()["position"], 2);
    go(4547);  // the castle goal
    EXPECT_EQ(events.back().buildingID, 20000);
}

TEST_F(GoActions, GoalsWithoutAPlaceHaveNoAction) {
    EXPECT_FALSE(varo::TaskLT::GetLimitedChallengeTask(4544));  // troop 81005 is trained nowhere
    EXPECT_EQ(varo::TaskLT::arsenalOf(86000), 20001);           // a trap's training goal leads to the wall
    EXPECT_EQ(varo::TaskLT::arsenalOf(82003), 20018);
    EXPECT_FALSE(varo::TaskLT::GetLimitedChallengeTask(1));
    EXPECT_EQ(std::count(steps().begin(), steps().end(), "worldMap"), 0);  // none went to the map
}

TEST_F(GoActions, ACampaignGoalOpensThePlayableChapter) {
    // Task 4549 aims at zone 300031, in chapter 310001.
    chapters({{310000, true, true}, {310001, true, false}});
    go(4549);
    EXPECT_EQ(opened().back(), "BarrierController");
    EXPECT_EQ(lastArgs()["chapterID"], 310001);
    chapters({{310000, true, false}});  // shown: 310000, then the locked 310001
    go(4549);
    EXPECT_EQ(lastArgs()["chapterID"], 310000);  // the one before the last
    // The campaign screen is already the last one opened, so its name could not show a further
    // opening; the count can.
    size_t before = ScreenRegistry::global().openCount();
    chapters({});  // shown: the locked first chapter alone
    go(4549);
    EXPECT_EQ(ScreenRegistry::global().openCount(), before);
    EXPECT_TRUE(log.contains("has no playable chapter"));
    EXPECT_EQ(std::count(steps().begin(), steps().end(), "worldMap"), 0);
}

TEST_F(Openers, EmpireTaskGoLeadsToItsBuildingOrCategory) {
    fc::doBuildTask(61011);  // index row: farm to level 1
    ASSERT_FALSE(events.empty());
    // The city has no institute here, yet the screen opens, unlike the limited-challenge goal
    // 4516, which asks for a free slot first.
    fc::doBuildTask(60312);  // a research kind 1: the army category
    EXPECT_EQ(opened().back(), "TechCommonViewController");
    // Kind 1 opens at position 3, so the position is not simply the kind's number.
    EXPECT_EQ(lastArgs()["position"], 3);
    fc::doBuildTask(1);
    EXPECT_TRUE(log.contains("functionCommon.doBuildTask taskID = 1"));
}

}  // namespace
