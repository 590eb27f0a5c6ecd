// The single-class block view: its plate by block kind, its status by the
// gatherer's relation with one glow at a time, the flag through the
// clamping lookup, the release; its animations on the manual clock (the
// planes' fire and bobbing, the burning particles, the peace shield, the
// throne's figure), none stacked by a redraw, and art that is missing.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "app/Mgr.h"
#include "app/constant/whole/Throne.h"
#include "app/constant/whole/WorldMap.h"
#include "app/models/alliance/AllianceBaseMgr.h"
#include "app/models/buff/BuffMgr.h"
#include "app/models/player/other/OtherMgr.h"
#include "app/support/ShownToPlayer.h"
#include "app/support/SideBySide.h"
#include "app/views/worldmap/cities/CitiesLayer.h"
#include "app/worldmap/MapViewFixture.h"
#include "platform/core/Log.h"
#include "platform/engine/Armature.h"
#include "platform/engine/ArmatureData.h"
#include "platform/engine/FileUtils.h"
#include "platform/engine/ParticleSystem.h"
#include "platform/engine/Sprite.h"

namespace maptest {
namespace {

using plat::Record;
using varo::CitiesLayer;
namespace mc = varo::MapBlockCate;

// A city's layout with every part the view looks for.
const char* kCityLayout = R"({"layout": 1, "designSize": [300, 300], "root": {
  "type": "Layout", "name": "root", "size": [300, 300], "children": [
    {"type": "Sprite", "name": "building", "image": "#30000_1.png", "position": [150, 150], "size": [200, 150]},
    {"type": "Node", "name": "zhuangtai", "position": [0, 0], "size": [300, 300]},
    {"type": "Sprite", "name": "img_zhuangtai_back", "image": "#status_enemy_back.png", "position": [150, 60],
     "size": [120, 30]},
    {"type": "Sprite", "name": "img_zhuangtai", "image": "#status_enemy.png", "position": [150, 60], "size": [110, 24]},
    {"type": "Node", "name": "mianzhan1", "position": [150, 140], "size": [200, 200]},
    {"type": "Node", "name": "cuihui", "position": [0, 0], "size": [300, 300], "visible": false},
    {"type": "Sprite", "name": "img_flag", "image": "#1000.png", "position": [80, 170], "size": [60, 60],
     "visible": false},
    {"type": "Sprite", "name": "img_badge", "image": "#2000.png", "position": [80, 170], "size": [60, 60],
     "visible": false}]}})";

// A one-bone armature of the name looping "Animation1" (10 frames a second).
std::string armatureFile(const std::string& name) {
    // The quote just before each `)"` belongs to the JSON, so the name lands between two quotes.
    // Four frames at 10 a second make a loop of 0.4 s, so a test that advances 0.25 s from the
    // start is still inside the first loop, past frame 0.
    return R"({"armature": 1, "armatures": [{"name": ")" + name + R"(", "fps": 10,
      "bones": [{"name": "b", "displays": [{"image": "#b.png", "size": [10, 10]}]}],
      "movements": [{"name": "Animation1", "duration": 4, "loop": true}]}]})";
}

// Gives the map fixture a folder of its own for layouts and armature files, plus a block and a
// server push that describe the same city. The two must keep the same ids and point, or a push
// would no longer concern the city the view was drawn from.
class CitiesLayerTest : public MapViewFixture {
protected:
    // The folder has to exist before it is written to, as an ofstream does not create directories.
    // Once it is on the search path, the tests can name their files without a folder.
    CitiesLayerTest() {
        assets_ = kit.writableFolder() + "/cities";
        std::filesystem::create_directories(assets_);
        plat::FileUtils::shared().addSearchPath(assets_, true);
        write("cities_city.json", kCityLayout);
    }
    // The stream is a temporary, so it is flushed and closed at the end of the statement and the
    // file is complete when a view is created on the next line.
    void write(const std::string& name, const std::string& text) const {
        std::ofstream(std::filesystem::path(assets_) / name) << text;
    }
    // A city block of the player's city {1, 0}.
    static varo::BlockRow city(int64_t player) {
        // The block carries ids and a place but no shield, fire or flag; those come from the city
        // record, which a test caches under the same player id before it draws the view.
        varo::BlockRow r;
        r.cate = mc::Block_City;
        r.blockID = 30001;
        r.playerID = player;
        r.cityID = {1, 0};
        r.point = {kKingdom, 130, 130};
        return r;
    }
    // Pushes the city {1, 0} again with the fields and waits for the view.
    void pushCity(int64_t player, const Record& fields, const std::function<bool()>& done) {
        // These defaults make a complete record, and the test's fields are laid over them
        // afterwards, so a test names just what it changes. The default name is derived from the
        // id: player 7803 becomes "Town 7803".
        Record c = {{"playerID", player},
                    {"cityID", {{"ObjectID", 1}, {"PrivateID", 0}}},
                    {"cityName", "Town " + std::to_string(player)},
                    {"cityLv", 3},
                    {"point", {{"kingdom", kKingdom}, {"x", 130}, {"y", 130}}}};
        c.update(fields);
        // The wait ends on the caller's condition, which looks at the view rather than at the
        // message, so the lines after a push can check the drawn result.
        pushAndWait({{"cmd", "CMD_NOTITY_MODULE"},
                     {"action", "STC_NOTITY_CITYDATA"},
                     {"pbtype", "tutorial.NotityCityListPB"},
                     {"record", {{"listData", Record::array({c})}}}},
                    done);
    }
    // Counts the node itself and its whole subtree. A count is needed because a lookup by name
    // would find one node and say nothing of a second one stacked beside it; 0 likewise proves
    // that a part is gone and not just hidden.
    static size_t named(const plat::Node& node, const std::string& name) {
        size_t n = node.getName() == name;
        for (const auto& child : node.getChildren()) n += named(*child, name);
        return n;
    }
    // A part that the layout lacks is an allowed answer here, so check the pointer before using it
    // for a part that is not certain to be there.
    plat::Node* widget(const CitiesLayer& layer, const std::string& name) const {
        return layer.widgets().optional<plat::Node>(name, "the test asks for parts some layouts lack");
    }
    std::string assets_;
};

TEST_F(CitiesLayerTest, ThePlateFollowsTheKindTheStatusTheGathererAndNoRecordReleases) {
    connect();
    // The plate is worked out from a block alone, without a view: first the name, then the level
    // as text. The fortress has a fixed name, the throne's NPC block an empty name with level "1",
    // and the monster a name found through its blockID.
    varo::BlockRow fortress, other, monster;
    fortress.cate = mc::Block_Fortress;
    other.cate = mc::Block_Throne_NPC;
    monster.cate = mc::Block_Monster;
    monster.blockID = 30500;
    EXPECT_EQ(CitiesLayer::plateOf(fortress).first, "Fortress");
    EXPECT_EQ(CitiesLayer::plateOf(other), std::make_pair(std::string(), std::string("1")));
    EXPECT_NE(CitiesLayer::plateOf(monster).first, "");

    varo::BlockRow res;
    res.cate = mc::Block_Resources;
    res.blockID = 30300;
    res.point = {kKingdom, 103, 96};
    // The block's own playerID is left alone, so the status can come from nothing but the
    // gathering army's player.
    res.gatherData = varo::GatherData{};
    res.gatherData->armyInfo.playerID = kPlayer;
    auto layer = kit.show(CitiesLayer::create("30300.json", 30300));
    layer->refreshLayer(res);
    EXPECT_TRUE(layer->bound());
    EXPECT_EQ(layer->status(), CitiesLayer::Status::Own);
    // The expected order is the sum of the point's coordinates, 103 + 96 = 199.
    EXPECT_EQ(layer->getZOrderByData(), 199);
    // The same view is redrawn with a stranger for whom this test caches no city, so Own has to
    // give way to Enemy instead of staying from the first draw.
    res.gatherData->armyInfo.playerID = 5004;
    layer->refreshLayer(res);
    EXPECT_EQ(layer->status(), CitiesLayer::Status::Enemy);
    EXPECT_EQ(layer->cate(), mc::Block_Resources);
    // An empty block is the release: the view stays alive and shown but is no longer bound to a
    // record.
    layer->refreshLayer(std::nullopt);
    EXPECT_FALSE(layer->bound());
}

// The plate's name keeps to the room right of its level figure in every
// played language (the Arabic and Russian field names ran over the figure).
TEST_F(CitiesLayerTest, ThePlatesNameKeepsClearOfItsLevelInEveryLanguage) {
    connect();
    testutil::useShippedTexts();
    // Kept as a named local so that it lasts through the whole language loop; as a temporary it
    // would be gone at the end of this line.
    const testutil::DrawnFonts fonts;
    varo::BlockRow res;
    res.cate = mc::Block_Resources;
    res.blockID = 30300;
    res.point = {kKingdom, 103, 96};
    testutil::inEachPlayedLanguage([&](const std::string& language) {
        // A new view is made inside the loop, so its texts are laid out under the language being
        // tested and not carried over from the previous one.
        auto layer = kit.show(CitiesLayer::create("30300.json", 30300));
        layer->refreshLayer(res);
        // The checks marked ASSERT leave just this lambda when they fail, not the test body, so
        // the remaining languages are still tried.
        const plat::Node* plate = layer->getChildByName("img_cityName_bg");
        ASSERT_NE(plate, nullptr);
        const plat::Node* name = plate->getChildByName("lab_name");
        const plat::Node* level = plate->getChildByName("lab_lv");
        ASSERT_TRUE(name && level);
        const plat::Rect nameBox = testutil::drawnBox(*name), plateBox = testutil::drawnBox(*plate);
        EXPECT_TRUE(testutil::apart(nameBox, testutil::drawnBox(*level))) << language;
        // Being clear of the level is not enough: a name pushed out over the plate's edge would
        // pass that check too, so both ends are held inside the plate.
        EXPECT_GE(nameBox.minX(), plateBox.minX()) << language;
        EXPECT_LE(nameBox.maxX(), plateBox.maxX()) << language;
        layer->removeFromParent();
    });
}

TEST_F(CitiesLayerTest, AGatheringShowsOneGlowOfItsRelationAndNobodyGatheringHidesThePanel) {
    connect();
    // The gatherer's alliance is fixed at 44 and the cases vary the player's own. With 44 the two
    // match and he is an ally; with 45, or with 0 for no alliance, he is an enemy.
    cacheCity(7701, {}, {{"aid", 44}});
    struct Case {
        const char* what;
        int64_t gatherer, alliance;
        bool shown;
        CitiesLayer::Status status;
        const char* icon;
        const char* glow;
    };
    const Case cases[] = {
        {"own", kPlayer, 0, true, CitiesLayer::Status::Own, "status_own.png", "beijing_tiao_green.plist"},
        {"ally", 7701, 44, true, CitiesLayer::Status::Ally, "status_ally.png", "beijing_tiao_blue.plist"},
        {"no own alliance", 7701, 0, true, CitiesLayer::Status::Enemy, "status_enemy.png", "beijing_tiao_red.plist"},
        {"another alliance", 7701, 45, true, CitiesLayer::Status::Enemy, "status_enemy.png", "beijing_tiao_red.plist"},
        {"nobody", 0, 44, false, CitiesLayer::Status::None, nullptr, nullptr},
    };
    // One view through every case: each redraw replaces the glow.
    auto layer = kit.show(CitiesLayer::create("30300.json", 30300));
    // The order of the cases matters, since the view is shared: green, blue, red, red, then none,
    // so each glow has to replace or clear what the case before it left behind.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        varo::mgr<varo::AllianceBaseMgr>().SetAllianceID(c.alliance);
        varo::BlockRow res;
        res.cate = mc::Block_Resources;
        res.blockID = 30300;
        res.playerID = c.gatherer;
        res.gatherData.emplace();
        res.gatherData->armyInfo.playerID = c.gatherer;
        // Drawn twice with the same block, so that a redraw that adds a glow without removing the
        // old one gives a count of two below.
        layer->refreshLayer(res);
        layer->refreshLayer(res);
        auto* panel = widget(*layer, "zhuangtai");
        ASSERT_TRUE(panel);
        EXPECT_EQ(panel->isVisible(), c.shown);
        EXPECT_EQ(layer->status(), c.status);
        EXPECT_LE(named(*panel, "effect_lizi"), 1u);
        // The case with nobody gathering ends here: it has no icon or glow to compare, and its
        // null names must not reach the string comparisons.
        if (!c.icon) continue;
        EXPECT_EQ(dynamic_cast<plat::Sprite*>(widget(*layer, "img_zhuangtai"))->getSpriteFrameName(), c.icon);
        ASSERT_TRUE(layer->statusEffect());
        auto* glow = dynamic_cast<plat::ParticleSystem*>(layer->statusEffect());
        ASSERT_TRUE(glow);
        EXPECT_EQ(glow->getFile(), c.glow);
        EXPECT_EQ(glow->getParent(), panel);
        // Particles appear as time passes, so the clock has to move before the count can be above
        // zero.
        kit.advance(0.5);
        EXPECT_GT(glow->getParticleCount(), 0u) << "the glow emits on the clock";
    }
    // The alliance id lives in a manager and not in the view, so it is put back to 0 instead of
    // being left at the last case's 44.
    varo::mgr<varo::AllianceBaseMgr>().SetAllianceID(0);
}

TEST_F(CitiesLayerTest, TheFlagAndBadgeComeThroughTheClampingLookup) {
    connect();
    struct Case {
        const char* what;
        Record player;
        bool flag, badge;
        const char* flagFrame;
        const char* badgeFrame;
    };
    // An id out of range falls back to the lowest one whichever side it misses on: 77 gives flag
    // 1000, and 99999 gives badge 2000, not the highest badge. Badge 2015 hides the flag, yet the
    // flag's frame is still set to 1003. Without an alliance both stay hidden, even with valid
    // ids.
    const Case cases[] = {
        {"badge 2014 with its flag",
         {{"aid", 5}, {"AllHeraldryBottom", 1003}, {"AllHeraldryTop", 2014}},
         true,
         true,
         "1003.png",
         "2014.png"},
        {"badge 2015 without",
         {{"aid", 5}, {"AllHeraldryBottom", 1003}, {"AllHeraldryTop", 2015}},
         false,
         true,
         "1003.png",
         "2015.png"},
        {"ids out of range are clamped",
         {{"aid", 5}, {"AllHeraldryBottom", 77}, {"AllHeraldryTop", 99999}},
         true,
         true,
         "1000.png",
         "2000.png"},
        {"no alliance",
         {{"aid", 0}, {"AllHeraldryBottom", 1003}, {"AllHeraldryTop", 2001}},
         false,
         false,
         nullptr,
         nullptr},
    };
    int64_t player = 7900;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Each case takes a new player id, 7901 onwards, so no case reads the city cached for the
        // one before.
        cacheCity(++player, {}, c.player);
        auto layer = kit.show(CitiesLayer::create("cities_city.json", 30001));
        layer->refreshLayer(city(player));
        auto* flag = dynamic_cast<plat::Sprite*>(widget(*layer, "img_flag"));
        auto* badge = dynamic_cast<plat::Sprite*>(widget(*layer, "img_badge"));
        ASSERT_TRUE(flag && badge);
        EXPECT_EQ(flag->isVisible(), c.flag);
        EXPECT_EQ(badge->isVisible(), c.badge);
        if (c.flagFrame) {
            EXPECT_EQ(flag->getSpriteFrameName(), c.flagFrame);
        }
        if (c.badgeFrame) {
            EXPECT_EQ(badge->getSpriteFrameName(), c.badgeFrame);
        }
        layer->removeFromParent();
    }
}

TEST_F(CitiesLayerTest, ACityBurnsAndIsShieldedOnceUntilItsRecordSaysOtherwise) {
    connect();
    // Written before the view is created, because the shield's armature is loaded by this name
    // once a redraw finds the city protected.
    write("mianzhan.json", armatureFile("mianzhan"));
    // The two fields drive separate effects: warFree 1 brings the shield and cityState 4 the fire.
    // Both are set so that one redraw has to show them together.
    cacheCity(7801, {{"warFree", 1}, {"cityState", 4}}, {});
    auto layer = kit.show(CitiesLayer::create("cities_city.json", 30001));
    layer->refreshLayer(city(7801));
    // A second redraw of the same record stacks nothing.
    layer->refreshLayer(city(7801));
    auto* overlay = widget(*layer, "cuihui");
    ASSERT_TRUE(overlay);
    EXPECT_TRUE(overlay->isVisible());
    EXPECT_TRUE(layer->burning());
    // Three particle systems after two redraws; stacking would have left six.
    ASSERT_EQ(overlay->getChildren().size(), 3u);
    int smokeZ = -1, otherZ = 0;
    for (const auto& fx : overlay->getChildren()) {
        auto* particles = dynamic_cast<plat::ParticleSystem*>(fx.get());
        ASSERT_TRUE(particles);
        (particles->getFile() == "smoke_cuihui.plist" ? smokeZ : otherZ) = fx->getLocalZOrder();
    }
    EXPECT_LT(smokeZ, otherZ) << "the smoke is drawn below the fire";

    ASSERT_TRUE(layer->shield());
    EXPECT_EQ(named(*layer, CitiesLayer::kShieldArmature), 1u);
    EXPECT_EQ(layer->shield()->getParent(), widget(*layer, "zhuangtai"));
    // The hidden node mianzhan1 serves as a marker: the shield takes its position, while its
    // parent is the status panel.
    EXPECT_EQ(layer->shield()->getPosition(), widget(*layer, "mianzhan1")->getPosition());
    EXPECT_FLOAT_EQ(layer->shield()->getScale(), 0.9f);
    EXPECT_FALSE(widget(*layer, "mianzhan1")->isVisible());
    auto* shield = dynamic_cast<plat::Armature*>(layer->shield());
    ASSERT_TRUE(shield);
    EXPECT_FALSE(shield->isEmpty());
    // At 10 frames a second, 0.25 s is about two frames into the four of the loop, so the index is
    // above 0 and has not wrapped round yet.
    kit.advance(0.25);
    EXPECT_EQ(shield->getAnimation().getCurrentMovementID(), "Animation1");
    EXPECT_TRUE(shield->getAnimation().isPlaying());
    EXPECT_GT(shield->getAnimation().getCurrentFrameIndex(), 0);

    // The city's record changes: fire and shield go, the building shows.
    pushCity(7801, {{"warFree", 0}, {"cityState", 0}}, [&] { return !layer->shield() && !layer->burning(); });
    EXPECT_FALSE(overlay->isVisible());
    EXPECT_TRUE(overlay->getChildren().empty());
    EXPECT_TRUE(widget(*layer, "building")->isVisible());
    EXPECT_EQ(named(*layer, CitiesLayer::kShieldArmature), 0u);
    // With its last user gone the armature file is unloaded as well, so the shield that returns
    // below has to load it again.
    EXPECT_FALSE(plat::ArmatureDataManager::shared().isFileLoaded("mianzhan.json"));
    // And back: a new shield, one again.
    pushCity(7801, {{"warFree", 1}}, [&] { return layer->shield() != nullptr; });
    EXPECT_EQ(named(*layer, CitiesLayer::kShieldArmature), 1u);
    EXPECT_FALSE(layer->burning());
}

TEST_F(CitiesLayerTest, TheOwnCityIsMyBaseAndLosesItsShieldWhenTheProtectionEnds) {
    connect();
    cacheCity(kPlayer, {{"warFree", 1}, {"cityName", "Harbour"}}, {});
    auto layer = kit.show(CitiesLayer::create("cities_city.json", 30001));
    layer->refreshLayer(city(kPlayer));
    // The cached name "Harbour" is passed over: for the player's own city the plate shows the
    // fixed text.
    EXPECT_EQ(layer->plateName(), "My Base");
    ASSERT_TRUE(layer->shield());
    // The event is dispatched directly and no record is pushed, so warFree is still 1 in the cache
    // when the shield has to vanish.
    varo::mgr<varo::BuffMgr>().dispatchEvent(varo::BuffMgr::DeleteNewProtect{});
    EXPECT_FALSE(layer->shield()) << "at once, before the city's record changes";
    EXPECT_TRUE(widget(*layer, "building")->isVisible());
    // Another player's city does not hear the protection's end.
    cacheCity(7802, {{"warFree", 1}}, {});
    auto other = kit.show(CitiesLayer::create("cities_city.json", 30001));
    other->refreshLayer(city(7802));
    varo::mgr<varo::BuffMgr>().dispatchEvent(varo::BuffMgr::DeleteNewProtect{});
    EXPECT_TRUE(other->shield());
}

TEST_F(CitiesLayerTest, TheShippedShieldAndThroneFilesLoadWithoutALineAndTheViewKeepsWorking) {
    connect();
    cacheCity(7803, {{"warFree", 1}}, {});
    // Capturing starts before either view exists, so a line logged during the first load would be
    // counted too.
    plat::LogCapture log;
    auto layer = kit.show(CitiesLayer::create("cities_city.json", 30001));
    varo::BlockRow throne;
    throne.cate = mc::Block_Throne;
    auto throneView = kit.show(CitiesLayer::create("cities_city.json", 30001));
    // warFree runs 0, 1, 0, 1, so the shield is taken down and rebuilt twice and the loop ends
    // with it up, as the check after it expects. The throne is drawn four times meanwhile and must
    // still hold one figure.
    for (int i = 0; i < 4; ++i) {
        layer->refreshLayer(city(7803));
        pushCity(7803, {{"warFree", i % 2}}, [&] { return (layer->shield() != nullptr) == (i % 2 == 1); });
        throneView->refreshLayer(throne);
    }
    // The build ships both armatures: nothing is said of them, however
    // often the views come and go.
    EXPECT_EQ(log.count("mianzhan.json"), 0u);
    EXPECT_EQ(log.count("xingyushengdian.json"), 0u);
    ASSERT_TRUE(layer->shield());
    // The name comes from the pushed records, whose default is built from the player id.
    EXPECT_EQ(layer->plateName(), "Town 7803");
    ASSERT_TRUE(throneView->throneAnimation());
    EXPECT_EQ(named(*throneView, CitiesLayer::kThroneArmature), 1u);
}

TEST_F(CitiesLayerTest, TheThroneShowsItsFigureOnceAndNoPlateABarracksMovesItsArt) {
    connect();
    write("xingyushengdian.json", armatureFile("xingyushengdian"));
    varo::BlockRow throne;
    throne.cate = mc::Block_Throne;
    throne.point = {kKingdom, 175, 175};
    auto layer = kit.show(CitiesLayer::create("cities_city.json", 30001));
    // Drawn, released and drawn again: the figure must be back after the release, and there must
    // still be one of it.
    layer->refreshLayer(throne);
    layer->refreshLayer(std::nullopt);
    layer->refreshLayer(throne);
    ASSERT_TRUE(layer->throneAnimation());
    EXPECT_EQ(named(*layer, CitiesLayer::kThroneArmature), 1u);
    EXPECT_FLOAT_EQ(layer->throneAnimation()->getScale(), 1.4f);
    auto* figure = dynamic_cast<plat::Armature*>(layer->throneAnimation());
    ASSERT_TRUE(figure);
    kit.advance(0.25);
    EXPECT_TRUE(figure->getAnimation().isPlaying());
    EXPECT_EQ(named(*layer, "img_cityName_bg"), 0u);
    // Its file goes with the view.
    EXPECT_TRUE(plat::ArmatureDataManager::shared().isFileLoaded("xingyushengdian.json"));
    // Removing the view from its parent has to release the armature file; the check just before
    // shows that it was loaded until then.
    layer->removeFromParent();
    EXPECT_FALSE(plat::ArmatureDataManager::shared().isFileLoaded("xingyushengdian.json"));

    varo::BlockRow barracks;
    barracks.cate = mc::Block_ThroneBarracks;
    auto camp = kit.show(CitiesLayer::create("cities_city.json", 30001));
    camp->refreshLayer(barracks);
    ASSERT_TRUE(camp->art());
    // The barracks' offset is set by the block's kind, since this view uses the same layout as the
    // throne above.
    EXPECT_EQ(camp->art()->getPosition(), plat::Vec2(-75, 30));
    EXPECT_FALSE(camp->throneAnimation());
    EXPECT_EQ(named(*camp, "img_cityName_bg"), 0u);
}

TEST_F(CitiesLayerTest, AMonsterLayoutsPlanesFireAndItsBuildingBobsOnTheClock) {
    connect();
    auto layer = kit.show(CitiesLayer::create("30501.json", 30501));
    ASSERT_EQ(layer->planes(), 1);
    auto* plane = widget(*layer, "img_plane_animation_1");
    ASSERT_TRUE(plane);
    // The plane node is fully transparent while the flame is a child of its own, so it is the
    // flame's frames that are followed below.
    EXPECT_EQ(plane->getOpacity(), 0);
    auto* fire = dynamic_cast<plat::Sprite*>(plane->getChildByName("plane_fire"));
    ASSERT_TRUE(fire);
    auto* panel = widget(*layer, "panel_building");
    ASSERT_TRUE(panel);
    // Taken before the clock moves, so that the steps measure the rise from the resting place and
    // do not depend on the layout's coordinates.
    const plat::Vec2 rest = panel->getPosition();
    struct Step {
        double at;
        const char* frame;
        float rise;
    };
    // 0.1 s a frame over eight frames; up 5 in 0.5 s and down again.
    const Step steps[] = {{0.05, "plane_fire_0000.png", 0.5f}, {0.25, "plane_fire_0002.png", 2.5f},
                          {0.45, "plane_fire_0004.png", 4.5f}, {0.75, "plane_fire_0007.png", 2.5f},
                          {1.05, "plane_fire_0002.png", 0.5f}, {1.65, "plane_fire_0000.png", 3.5f}};
    double now = 0;
    for (const Step& s : steps) {
        SCOPED_TRACE(s.at);
        // The clock takes a span and not a time, so the difference to the last step is passed:
        // 0.05 first, then 0.20 to reach 0.25.
        kit.advance(s.at - now);
        now = s.at;
        EXPECT_EQ(fire->getSpriteFrameName(), s.frame);
        EXPECT_NEAR(panel->getPosition().y - rest.y, s.rise, 0.01);
    }
    // A layout without planes, and a monster drawn as a figure, have none.
    EXPECT_EQ(kit.show(CitiesLayer::create("30300.json", 30300))->planes(), 0);
    // This block is drawn as a figure: its art holds a shadow and a child named after the block
    // id, and it counts no planes.
    auto figure = kit.show(CitiesLayer::create("30508.json", 30508));
    EXPECT_EQ(figure->planes(), 0);
    ASSERT_TRUE(figure->art());
    EXPECT_TRUE(figure->art()->getChildByName("shadow"));
    EXPECT_TRUE(figure->art()->getChildByName("30508"));
}

}  // namespace
}  // namespace maptest
