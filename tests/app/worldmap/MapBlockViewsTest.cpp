// The block views in their states (city look, fire, shield, invader, flags
// and badges, camp and gathering colours, monster kinds, the name plate),
// a view reused for another block, the march skins and the army sprite, and
// the introduction window's once-per-player rule.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "app/Mgr.h"
#include "app/config/ltable/LookupSupport.h"
#include "app/config/ltable/PlayerLT.h"
#include "app/constant/macros.h"
#include "app/constant/whole/Throne.h"
#include "app/constant/whole/WorldMap.h"
#include "app/controllers/ScreenRegistry.h"
#include "app/models/alliance/AllianceBaseMgr.h"
#include "app/models/guide/GuideMgr.h"
#include "app/models/player/PlayerMgr.h"
#include "app/models/player/other/OtherMgr.h"
#include "app/models/worldmap/WorldMapMgr.h"
#include "app/support/SideBySide.h"
#include "app/util/I18n.h"
#include "app/views/worldmap/MapBlocks.h"
#include "app/views/worldmap/MapFortressBlocks.h"
#include "app/views/worldmap/MapThroneBlocks.h"
#include "app/views/worldmap/MarchViews.h"
#include "app/views/worldmap/WorldIntroducedWindow.h"
#include "app/worldmap/MapViewFixture.h"
#include "platform/engine/SpriteFrameCache.h"
#include "platform/store/Settings.h"
#include "platform/ui/ListView.h"

namespace maptest {
namespace {

using plat::Record;
namespace mc = varo::MapBlockCate;

// Connects before each test and builds the block records and views the tests share.
class MapBlockViewsTest : public MapViewFixture {
protected:
    MapBlockViewsTest() { connect(); }
    // Every row stands on the same tile and city id. The optional callback runs last, so it can
    // add the throne, fortress or turret part or override a default before the data is made.
    std::shared_ptr<varo::BlockData> row(int64_t cate, int64_t blockID, int64_t player,
                                         std::function<void(varo::BlockRow&)> more = {}) {
        varo::BlockRow r;
        r.cate = cate;
        r.blockID = blockID;
        r.point = {kKingdom, 120, 120};
        r.playerID = player;
        r.cityID = {1, 0};
        if (more) more(r);
        return std::make_shared<varo::BlockData>(r, countdown);
    }
    // Takes the path a block takes on the map: the factory picks the class from the category, the
    // view joins the scene, and resetView then fills it. The cast checks that the factory chose
    // the expected class.
    template <class View>
    std::shared_ptr<View> shown(const std::shared_ptr<varo::BlockData>& data) {
        auto view =
            std::dynamic_pointer_cast<View>(varo::BlockFactory::createBlock(data->GetBlockCate(), data, nullptr));
        EXPECT_TRUE(view);
        kit.show(view);
        view->resetView(data);
        return view;
    }
    // A missing node counts as hidden, so a view may either leave an optional part uncreated or
    // create it and switch it off.
    static bool visible(plat::Node* n) { return n && n->isVisible(); }
    // One group for the records a test builds with row. It is a member, so it lasts as long as the
    // test does.
    varo::CountdownGroup countdown;
};

// Each case overrides a few fields of a default city, whose level is 3 as the plain case shows.
// Foreign kingdom, shield, fire, alliance emblem and throne title are switched on one at a time,
// so a wrong flag points at its own field.
TEST_F(MapBlockViewsTest, ACityShowsItsLookFireShieldInvaderAndFlagsAsItsRecordsSay) {
    varo::mgr<varo::AllianceBaseMgr>().SetAllianceID(0);
    const auto titles = varo::PlayerLT::getThroneTitleList();
    // The title comes from the table's first row rather than a fixed number. With an empty table
    // it is 0, and the titled case below then expects no title.
    const int64_t title = titles.empty() ? 0 : varo::ltable::wholeCell(titles.front(), "TitleID").value_or(0);
    struct Case {
        const char* what;
        Record city, player;
        bool burning, shielded, invader, flag, badge, titled;
        std::string level;
    };
    // The pairs mark the borders: state 4 burns and state 3 does not; emblem 2014 brings its flag
    // and 2015 keeps the badge alone; alliance 0 shows neither, even with valid emblem ids.
    const Case cases[] = {
        {"plain", {}, {}, false, false, false, false, false, false, "3"},
        {"level 0 draws level 1 and shows 0", {{"cityLv", 0}}, {}, false, false, false, false, false, false, "0"},
        {"burning", {{"cityState", 4}}, {}, true, false, false, false, false, false, "3"},
        {"another state", {{"cityState", 3}}, {}, false, false, false, false, false, false, "3"},
        {"shielded", {{"warFree", 1}}, {}, false, true, false, false, false, false, "3"},
        {"invader", {}, {{"kingdom", 9}}, false, false, true, false, false, false, "3"},
        {"emblem 2014 with its flag",
         {},
         {{"aid", 5}, {"AllHeraldryBottom", 1001}, {"AllHeraldryTop", 2014}},
         false,
         false,
         false,
         true,
         true,
         false,
         "3"},
        {"emblem 2015 without",
         {},
         {{"aid", 5}, {"AllHeraldryBottom", 1001}, {"AllHeraldryTop", 2015}},
         false,
         false,
         false,
         false,
         true,
         false,
         "3"},
        {"no alliance",
         {},
         {{"aid", 0}, {"AllHeraldryBottom", 1001}, {"AllHeraldryTop", 2001}},
         false,
         false,
         false,
         false,
         false,
         false,
         "3"},
        {"ids outside the tables are hidden",
         {},
         {{"aid", 5}, {"AllHeraldryBottom", 77}, {"AllHeraldryTop", 99999}},
         false,
         false,
         false,
         false,
         false,
         false,
         "3"},
        {"titled", {}, {{"throneTitleID", title}}, false, false, false, false, false, title != 0, "3"},
        {"an unknown title", {}, {{"throneTitleID", 987654}}, false, false, false, false, false, false, "3"},
    };
    // A new player for each case, from 7301 on, keeps the records cached for one case out of the
    // next.
    int64_t player = 7300;
    for (const Case& c : cases) {
        ++player;
        // Cached before the view is made, so the view finds its city at once. The test after this
        // one covers the record that comes late.
        cacheCity(player, c.city, c.player);
        auto view = shown<varo::CityBlock>(row(mc::Block_City, 30001, player));
        SCOPED_TRACE(c.what);
        ASSERT_TRUE(view->cityInfo());
        ASSERT_TRUE(view->blockLayer());
        EXPECT_TRUE(view->blockLayer()->findDescendantByName("building"));
        EXPECT_EQ(view->burning(), c.burning);
        EXPECT_EQ(view->shielded(), c.shielded);
        EXPECT_EQ(visible(view->intruder()), c.invader);
        // The name turns red for a city whose player is of another kingdom, and is white
        // otherwise.
        EXPECT_EQ(view->nameLabel()->getTextColor(),
                  c.invader ? plat::Color(255, 0, 0, 255) : plat::Color(255, 255, 255, 255));
        EXPECT_EQ(visible(view->blockLayer()->findDescendantByName("img_flag")), c.flag);
        EXPECT_EQ(visible(view->blockLayer()->findDescendantByName("img_badge")), c.badge);
        EXPECT_EQ(visible(view->titleLayer()), c.titled);
        EXPECT_EQ(view->lvLabel()->getString(), c.level);
        EXPECT_EQ(view->nameLabel()->getString(), "Town " + std::to_string(player));
        view->removeFromParent();
    }
}

// The own city's plate ignores the name in its record, which would read "Town" and the player's id
// as it does for the others.
TEST_F(MapBlockViewsTest, TheOwnCityIsMyBaseAndACityWithoutItsRecordWaitsForIt) {
    cacheCity(kPlayer, {}, {});
    auto own = shown<varo::CityBlock>(row(mc::Block_City, 30001, kPlayer));
    EXPECT_EQ(own->nameLabel()->getString(), "My Base");
    // A city nobody has cached: no picture, an empty plate, until it comes.
    auto later = shown<varo::CityBlock>(row(mc::Block_City, 30001, 7400));
    EXPECT_FALSE(later->cityInfo());
    EXPECT_EQ(later->nameLabel()->getString(), "");
    // The view is not reset here. Caching the record is enough, because the shown view listens for
    // its city and fills itself in.
    cacheCity(7400, {{"warFree", 1}}, {});
    EXPECT_TRUE(later->cityInfo());
    EXPECT_TRUE(later->shielded());
    EXPECT_EQ(later->nameLabel()->getString(), "Town 7400");
}

// The first city has a shield, a fire and a foreign kingdom, the second none of them, so whatever
// the clearing leaves behind shows up on the second.
TEST_F(MapBlockViewsTest, AReusedViewShowsOnlyItsNewBlockAndAClearedOneHearsNothing) {
    cacheCity(7501, {{"warFree", 1}, {"cityState", 4}}, {{"kingdom", 9}});
    cacheCity(7502, {}, {});
    auto view = shown<varo::CityBlock>(row(mc::Block_City, 30001, 7501));
    EXPECT_TRUE(view->shielded());
    // Refreshing with null is how a view is withdrawn. It must also stop listening, or news of the
    // old city would still reach a view that waits for reuse.
    view->refreshLayer(nullptr);
    EXPECT_FALSE(view->listening());
    view->resetView(row(mc::Block_City, 30001, 7502));
    EXPECT_FALSE(view->shielded());
    EXPECT_FALSE(view->burning());
    EXPECT_FALSE(visible(view->intruder()));
    EXPECT_EQ(view->nameLabel()->getString(), "Town 7502");
    size_t plates = 0;
    // Adds 1 for each child that is a name plate. Two would mean that the reset built a new plate
    // beside the old one.
    for (const auto& child : view->getChildren()) plates += child->getName() == "nameBkSpr";
    EXPECT_EQ(plates, 1u);
    EXPECT_TRUE(view->listening());
}

// The status compares the block's player with the own player first and the alliances second. The
// alliance column is the own player's; player 7601 is cached in alliance 44 and player 7602 in
// none.
TEST_F(MapBlockViewsTest, CampsAndGatheringsAreGreenOwnBlueAlliedRedOtherwise) {
    cacheCity(7601, {}, {{"aid", 44}});
    cacheCity(7602, {}, {{"aid", 0}});
    struct Case {
        int64_t cate, player, armyPlayer, alliance;
        varo::BlockStatus status;
    };
    // Alliance 0 means none and never matches: 7602 and the own player both have 0 in the fourth
    // row, and the camp is still hostile. The same camp of 7601 changes from ally to enemy when
    // the own alliance goes from 44 to 0.
    const Case cases[] = {
        {mc::Block_BeStationed, kPlayer, kPlayer, 0, varo::BlockStatus::Own},  // own even without an alliance
        {mc::Block_BeStationed, 7601, 7601, 44, varo::BlockStatus::Ally},
        {mc::Block_BeStationed, 7601, 7601, 0, varo::BlockStatus::Enemy},  // allied needs an own alliance
        {mc::Block_BeStationed, 7602, 7602, 0, varo::BlockStatus::Enemy},
        {mc::Block_BeStationed, 7999, 7999, 44, varo::BlockStatus::Enemy},  // no record: hostile
        {mc::Block_Resources, kPlayer, kPlayer, 0, varo::BlockStatus::Own},
        {mc::Block_Resources, 7601, 7601, 44, varo::BlockStatus::Ally},
        {mc::Block_Resources, 0, 0, 44, varo::BlockStatus::None},  // nobody gathers
    };
    for (const Case& c : cases) {
        // Set before the view is made, since the view works out its status from it when it is
        // reset.
        varo::mgr<varo::AllianceBaseMgr>().SetAllianceID(c.alliance);
        auto data = row(c.cate, 30300, c.player, [&](varo::BlockRow& r) {
            r.armyInfo.playerID = c.armyPlayer;
            // A camp names its army in armyInfo, a resource tile in gatherData. The latter is
            // optional and is created for resource tiles alone.
            if (c.cate == mc::Block_Resources) {
                r.gatherData.emplace();
                r.gatherData->armyInfo.playerID = c.armyPlayer;
            }
        });
        // Cast to the base that camps and resource tiles share, so that one loop can read the
        // status of both.
        auto view =
            std::dynamic_pointer_cast<varo::StatusBlock>(varo::BlockFactory::createBlock(c.cate, data, nullptr));
        ASSERT_TRUE(view);
        kit.show(view);
        view->resetView(data);
        // A second refresh with the same data must leave the status as it was.
        view->refreshLayer(data);
        EXPECT_EQ(view->status(), c.status) << c.cate << " " << c.player << " " << c.alliance;
        view->removeFromParent();
    }
    // The camp of a player without a cached record still gets a plate, with a fixed name and level
    // 1.
    auto camp = shown<varo::BeStationedBlock>(row(mc::Block_BeStationed, 30100, 7999));
    EXPECT_EQ(camp->nameLabel()->getString(), "Camp");
    EXPECT_EQ(camp->lvLabel()->getString(), "1");
}

// The block id decides between frame animation and armature, and sets the scale. In these cases
// the armature monsters are the ones with a shadow.
TEST_F(MapBlockViewsTest, MonstersAreDrawnByTheirKind) {
    struct Case {
        int64_t id;
        varo::MonsterBlock::Kind kind;
        float scale;
        bool shadow;
    };
    const Case cases[] = {
        {30900, varo::MonsterBlock::Kind::Frames, 2.5f, false},
        {30514, varo::MonsterBlock::Kind::Frames, 1.5f, false},
        {30511, varo::MonsterBlock::Kind::Armature, 1.3f, true},
        {30508, varo::MonsterBlock::Kind::Armature, 1.f, true},
    };
    for (const Case& c : cases) {
        auto view = shown<varo::MonsterBlock>(row(mc::Block_Monster, c.id, 0));
        EXPECT_EQ(view->kind(), c.kind) << c.id;
        auto* monster = view->blockLayer()->findDescendantByName("monster");
        // Some kinds have no node called "monster"; for those the scale is set on the block layer
        // itself.
        if (!monster) monster = view->blockLayer();
        EXPECT_FLOAT_EQ(monster->getScale(), c.scale) << c.id;
        EXPECT_EQ(view->blockLayer()->findDescendantByName("shadow") != nullptr, c.shadow) << c.id;
        view->removeFromParent();
    }
    // A view that showed an armature monster and then an ordinary one has no shadow.
    auto view = shown<varo::MonsterBlock>(row(mc::Block_Monster, 30508, 0));
    // The clearing has to take the shadow away, since the next monster is drawn into the same
    // view.
    view->refreshLayer(nullptr);
    view->resetView(row(mc::Block_Monster, 30600, 0));
    EXPECT_EQ(view->findDescendantByName("shadow"), nullptr);
}

// The short name first shows that a fitting text is left alone. The long one must lose its end and
// keep its beginning.
TEST_F(MapBlockViewsTest, ANameWiderThanThePlateIsCutWithAnEllipsis) {
    auto view = shown<varo::BeStationedBlock>(row(mc::Block_BeStationed, 30100, 7999));
    view->setNameAndLevel("Short", "2");
    EXPECT_EQ(view->nameLabel()->getString(), "Short");
    EXPECT_EQ(view->lvLabel()->getString(), "2");
    const std::string longName = "The Very Long Name Of A Camp Far Away";
    view->setNameAndLevel(longName, "2");
    const std::string cut = view->nameLabel()->getString();
    // The cut text counts its four characters of ellipsis, so to be shorter than the 37 of the
    // full name it keeps at most 32 of them.
    EXPECT_LT(cut.size(), longName.size());
    EXPECT_EQ(cut.substr(cut.size() - 4), " ...");
    // Finding the text at position 0 makes this a prefix test: the part before the ellipsis is the
    // untouched start of the name.
    EXPECT_EQ(longName.rfind(cut.substr(0, cut.size() - 4), 0), 0u);
}

// Drawn with the game's sheet, whose plate picture is a small square, the
// plate keeps its size and the level stands apart from the name ("M[6]y
// Base" where the level lay on it).
TEST_F(MapBlockViewsTest, ThePlatesLevelStandsApartFromTheName) {
    // Loaded before the view is made, so that the plate finds its picture in the sheet when it is
    // built.
    ASSERT_TRUE(plat::SpriteFrameCache::shared().addSpriteFramesWithFile("newCommonTp.plist"));
    cacheCity(kPlayer, {}, {});
    auto own = shown<varo::CityBlock>(row(mc::Block_City, 30001, kPlayer));
    // A level of two digits takes more room than the usual single one, which makes an overlap with
    // the name more likely to show.
    own->setNameAndLevel("My Base", "16");
    const plat::Rect name = testutil::drawnBox(*own->nameLabel()), level = testutil::drawnBox(*own->lvLabel());
    EXPECT_TRUE(testutil::apart(name, level)) << "the level beside the name";
    // The plate's width must not shrink to that of the small picture.
    EXPECT_GE(own->nameBkSpr()->getContentSize().width, 200);
}

// ---- skins and the army sprite ----

TEST(MarchSkins, TheHeadingPicksTheWalkAndTheMirror) {
    // These checks use no map fixture, so the screen kit is set up here, before the first skin is
    // made.
    plat::testkit::ScreenKit kit;
    // A march whose two ends coincide has no heading and can yield a cosine and sine that are not
    // numbers. The skin must still choose a walk.
    const float nan = std::numeric_limits<float>::quiet_NaN();
    struct Case {
        float c, s;
        varo::MarchDirection direction;
        bool mirror;
    };
    // The fourth and fifth rows lie on either side of a border: about 6 degrees off straight left
    // is still the Left walk, about 11 degrees off is UpperLeft.
    const Case cases[] = {
        {1, 0, varo::MarchDirection::Left, true},
        {0, 1, varo::MarchDirection::Upper, true},
        {-0.05f, -0.99875f, varo::MarchDirection::Bottom, false},
        {-0.995f, 0.0998f, varo::MarchDirection::Left, false},
        {-0.98f, 0.199f, varo::MarchDirection::UpperLeft, false},
        {-0.6f, -0.8f, varo::MarchDirection::BottomLeft, false},
        {nan, nan, varo::MarchDirection::BottomLeft, false},
    };
    for (const Case& c : cases) {
        auto skin = varo::AppearanceFactory::createAppearance(8001, c.c, c.s);
        EXPECT_EQ(skin->direction(), c.direction) << c.c << "," << c.s;
        EXPECT_EQ(skin->isflipx(), c.mirror) << c.c << "," << c.s;
        // Fatal, because the next line reads the first figure.
        ASSERT_EQ(skin->spriteTable().size(), 1u);
        EXPECT_FLOAT_EQ(skin->spriteTable()[0]->getScaleX(), c.mirror ? -1.f : 1.f);
    }
    struct Id {
        int64_t id;
        size_t figures;
    };
    // Id 0 and the unknown 9999 get the same six figures as 8000, so an unknown skin falls back to
    // a troop and not to nothing.
    for (const Id& i : {Id{0, 6}, Id{9999, 6}, Id{8000, 6}, Id{8001, 1}, Id{8002, 1}, Id{8003, 1}, Id{8004, 1}})
        EXPECT_EQ(varo::AppearanceFactory::createAppearance(i.id, 1, 0)->spriteTable().size(), i.figures) << i.id;
}

// What the sprite shows depends on what is cached about the army's player: own, known or unknown.
// Player 7999 is never cached and stands for the unknown one.
TEST_F(MapBlockViewsTest, AnArmyShowsItsSkinAndNameAndOneHitEffectAtATime) {
    cacheCity(7701, {}, {});
    // Every sprite gets the same march path and differs in its player and in the last flag, which
    // makes it ignore taps.
    const auto sprite = [&](int64_t player, bool throne) {
        varo::MarchEntry m;
        m.queueID = 3;
        m.armyInfo.playerID = player;
        auto s = varo::MapArmyAnimationLayer::create({m, {0, 0}, {300, -150}, throne});
        kit.show(s);
        return s;
    };
    auto own = sprite(kPlayer, false);
    EXPECT_EQ(own->appearanceID(), 8000);
    EXPECT_FLOAT_EQ(own->getAnimationNode()->getScale(), 1);
    auto other = sprite(7701, false);
    ASSERT_TRUE(other->labName());
    EXPECT_EQ(other->labName()->getString(), "Player 7701");
    EXPECT_EQ(other->labName()->getTextColor(), varo::macros::COLOR_LIGHT_RED);
    // Without a player record there is no name to show. The sprite falls back to skin 0 at a
    // smaller scale.
    auto stranger = sprite(7999, false);
    EXPECT_EQ(stranger->appearanceID(), 0);
    EXPECT_FLOAT_EQ(stranger->getAnimationNode()->getScale(), 0.6f);
    EXPECT_FALSE(stranger->labName());
    // Two hits in a row: the second must not add another effect while the first is still a child
    // of the sprite.
    stranger->addAnimation();
    stranger->addAnimation();
    size_t effects = 0;
    for (const auto& child : stranger->getChildren()) effects += child->getName() == "TANKshouji";
    EXPECT_EQ(effects, 1u);
    // A tap opens the march pop-up unless the sprite must not react.
    own->removeFromParent();
    stranger->removeFromParent();
    // Reading the list also empties it. This call drops what earlier steps opened, and the last
    // check of this test relies on the same effect.
    opened();
    kit.tapAt(plat::testkit::ScreenKit::centreOf(*other));
    EXPECT_EQ(opened(), (std::vector<std::string>{"DispatchLayer"}));
    other->removeFromParent();
    auto throne = sprite(7701, true);
    kit.tapAt(plat::testkit::ScreenKit::centreOf(*throne));
    EXPECT_TRUE(opened().empty());
}

// The march pop-up is opened with the march's record (its points, where
// the pop-up finds it again, and its time), so that it lasts its time.
TEST_F(MapBlockViewsTest, AnArmysTapOpensThePopUpWithItsMarchsRecord) {
    varo::MarchEntry m;
    m.queueID = 3;
    m.cate = 1;
    m.armyInfo.armyID = 4;
    m.armyInfo.playerID = 7701;
    m.out = {2, 100, 100};
    m.target = {2, 102, 103};
    // The time record is reached through a pointer that a new march entry already holds, so it can
    // be filled without being created.
    m.timeInfo->remaining = 120;
    m.timeInfo->interval = 300;
    auto army = varo::MapArmyAnimationLayer::create({m, {0, 0}, {300, -150}, false});
    kit.show(army);
    auto& registry = varo::ScreenRegistry::global();
    // The registry is global and may still hold screens opened earlier; the size check below
    // counts this tap's alone.
    registry.clearOpened();
    kit.tapAt(plat::testkit::ScreenKit::centreOf(*army));
    ASSERT_EQ(registry.opened().size(), 1u);
    const plat::Record& args = registry.opened().back().args;
    EXPECT_EQ(args["queueID"], 3);
    EXPECT_EQ(args["armyID"], 4);
    EXPECT_EQ(args["playerID"], 7701);
    EXPECT_EQ(args["out"], (plat::Record{{"kingdom", 2}, {"x", 100}, {"y", 100}}));
    EXPECT_EQ(args["target"], (plat::Record{{"kingdom", 2}, {"x", 102}, {"y", 103}}));
    EXPECT_EQ(args["remaining"], 120);
    EXPECT_EQ(args["interval"], 300);
    army->removeFromParent();
}

// ---- the throne war's blocks ----

TEST_F(MapBlockViewsTest, TheThroneShowsItsKingsFlagAndHisNameOnlyOnceTheWarIsOver) {
    struct Case {
        const char* what;
        Record king;  // {} for a block without a king
        int64_t status;
        bool flag, emblem, name;
        const char *flagFrame, *emblemFrame;
    };
    // The flag goes with emblems up to 2014: 2004 shows both parts and 2015 the emblem alone. Ids
    // outside the tables, 55 and 99999, fall back to the first flag and emblem, 1000 and 2000,
    // where a city hides them.
    const Case cases[] = {
        {"war over",
         {{"AllHeraldryBottom", 1003}, {"AllHeraldryTop", 2004}},
         0,
         true,
         true,
         true,
         "1003.png",
         "2004.png"},
        {"war running",
         {{"AllHeraldryBottom", 1003}, {"AllHeraldryTop", 2004}},
         1,
         true,
         true,
         false,
         "1003.png",
         "2004.png"},
        {"emblem above 2014",
         {{"AllHeraldryBottom", 1003}, {"AllHeraldryTop", 2015}},
         0,
         false,
         true,
         true,
         "",
         "2015.png"},
        // Ids outside the tables are clamped by the alliance's one lookup.
        {"ids out of range",
         {{"AllHeraldryBottom", 55}, {"AllHeraldryTop", 99999}},
         0,
         true,
         true,
         true,
         "1000.png",
         "2000.png"},
        {"no badge leaves the flag as it was",
         {{"AllHeraldryBottom", 0}, {"AllHeraldryTop", 0}},
         0,
         false,
         false,
         false,
         "",
         ""},
        {"no king", nullptr, 0, false, false, false, "", ""},
    };
    int64_t king = 8100;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        ++king;
        // A null record marks the case without a king. Nothing is cached for it and its
        // occupantKingID stays 0, although the row still carries a player id.
        const bool hasKing = !c.king.is_null();
        // The king's record has to be cached before the view is reset, since flag, emblem and name
        // are expected right after it.
        if (hasKing) cacheCity(king, {}, c.king);
        auto view = shown<varo::ThroneBlock>(
            row(mc::Block_Throne, varo::WholeDefine::Thorne::Throne, king, [&](varo::BlockRow& r) {
                r.throneData = varo::ThroneInfo{};
                r.throneData->status = c.status;
                r.throneData->occupantKingID = hasKing ? king : 0;
            }));
        // The lookup returns plain nodes; the cast to sprites is needed to read the name of the
        // frame drawn.
        auto* down = dynamic_cast<plat::Sprite*>(view->blockLayer()->findDescendantByName("img_down"));
        auto* up = dynamic_cast<plat::Sprite*>(view->blockLayer()->findDescendantByName("img_up"));
        ASSERT_TRUE(down && up);
        EXPECT_EQ(down->isVisible(), c.flag);
        EXPECT_EQ(up->isVisible(), c.emblem);
        // The picture matters only while the flag is shown. For a hidden one the case leaves the
        // frame name empty.
        if (c.flag) {
            EXPECT_EQ(down->getSpriteFrameName(), c.flagFrame);
        }
        if (c.emblem) {
            EXPECT_EQ(up->getSpriteFrameName(), c.emblemFrame);
        }
        EXPECT_EQ(visible(view->strName()), c.name);
        if (c.name) {
            EXPECT_EQ(view->strName()->getString(), "Player " + std::to_string(king));
        }
        EXPECT_TRUE(view->throneAni());
        // The throne writes its king's name in a label of its own, so the common name plate stays
        // hidden.
        EXPECT_FALSE(visible(view->nameBkSpr()));
        view->removeFromParent();
    }
}

// The barracks carry no owner: no city listener keyed by player 0 (which the
// city events refuse).
TEST_F(MapBlockViewsTest, EachBarracksIsTitledByItsSide) {
    namespace t = varo::WholeDefine::Thorne;
    const std::pair<int64_t, const char*> cases[] = {{t::EastBarrack, "throne_barrack_east_title"},
                                                     {t::WestBarrack, "throne_barrack_west_title"},
                                                     {t::SouthBarrack, "throne_barrack_south_title"},
                                                     {t::NorthBarrack, "throne_barrack_north_title"},
                                                     {12345, ""}};
    for (const auto& [throneID, key] : cases) {
        SCOPED_TRACE(key);
        auto view = shown<varo::BarrackBlock>(row(mc::Block_ThroneBarracks, throneID, 0, [&](varo::BlockRow& r) {
            r.throneData = varo::ThroneInfo{};
            r.throneData->throneID = throneID;
        }));
        // An empty key stands for no title and is not looked up, so the expected text is plainly
        // empty.
        EXPECT_EQ(view->NpcBlockName(), *key ? varo::i18nText(key) : "");
        EXPECT_EQ(view->nameLabel()->getString(), view->NpcBlockName());
        EXPECT_EQ(view->lvLabel()->getString(), "1");
        EXPECT_FLOAT_EQ(view->nameBkSpr()->getScale(), 0.9f);
        view->removeFromParent();
    }
}

// One view goes through idle, refreshing and idle again by events alone, without being reset. An
// update is taken when its block id is the view's own.
TEST_F(MapBlockViewsTest, TheGuardianGoesGreyAndCountsDownWhileItRefreshesAndOnlyItsOwnUpdateCounts) {
    auto guardian = [&](int64_t blockID, int64_t status, int64_t remaining) {
        return row(mc::Block_Throne_NPC, blockID, 0, [&](varo::BlockRow& r) {
            r.throneData = varo::ThroneInfo{};
            r.throneData->status = status;
            // Without remaining time the record gets no time info at all, which is how the idle
            // guardian is described.
            if (remaining > 0) {
                r.throneData->warTimeInfo = std::make_shared<varo::TimeInfo>();
                r.throneData->warTimeInfo->remaining = remaining;
                r.throneData->warTimeInfo->interval = remaining;
            }
        });
    };
    namespace t = varo::WholeDefine::Thorne;
    auto view = shown<varo::NpcBlock>(guardian(t::EastGuardian, 0, 0));
    ASSERT_TRUE(view->imgBarrack());
    EXPECT_TRUE(view->imgBarrack()->getFilters().empty());
    EXPECT_FALSE(view->isTouchEnabled());
    // The time label does not exist until the first countdown. After one it may stay as a hidden
    // node, so the later check asks for visibility instead.
    EXPECT_FALSE(view->labTime());
    EXPECT_TRUE(view->ticking());
    EXPECT_EQ(view->nameLabel()->getString(), varo::i18nText("str_NpcName"));

    // Another guardian's update leaves this one as it is.
    varo::mgr<varo::WorldMapMgr>().dispatchEvent(
        varo::WorldMapMgr::ThroneBlockUpdate{guardian(t::WestGuardian, 1, 3700)});
    EXPECT_TRUE(view->imgBarrack()->getFilters().empty());

    varo::mgr<varo::WorldMapMgr>().dispatchEvent(
        varo::WorldMapMgr::ThroneBlockUpdate{guardian(t::EastGuardian, 1, 3700)});
    EXPECT_EQ(view->imgBarrack()->getFilters(), plat::FilterChain{plat::FilterKind::Gray});
    EXPECT_TRUE(view->isTouchEnabled());
    ASSERT_TRUE(visible(view->labTime()));
    // 3700 seconds are 1 hour (3600), 1 minute (60) and 40 seconds.
    EXPECT_EQ(view->labTime()->getString(), "01:01:40");
    // Each second shows less than the one before (the record and the label
    // each rewrite once a second, in either order).
    kit.advance(1);
    std::string last = view->labTime()->getString();
    for (int second = 0; second < 3; ++second) {
        kit.advance(1);
        // The texts can be compared as strings because hours, minutes and seconds have two digits
        // each, so a smaller time also sorts lower.
        EXPECT_LT(view->labTime()->getString(), last);
        last = view->labTime()->getString();
    }

    // Status 0 undoes all that status 1 switched on: the grey filter, the countdown and the touch.
    varo::mgr<varo::WorldMapMgr>().dispatchEvent(varo::WorldMapMgr::ThroneBlockUpdate{guardian(t::EastGuardian, 0, 0)});
    EXPECT_TRUE(view->imgBarrack()->getFilters().empty());
    EXPECT_FALSE(visible(view->labTime()));
    EXPECT_FALSE(view->isTouchEnabled());

    // Withdrawn into the cache, it no longer ticks.
    view->refreshLayer(nullptr);
    EXPECT_FALSE(view->ticking());
    EXPECT_FALSE(view->listening());
}

// ---- fortresses and turrets ----

TEST_F(MapBlockViewsTest, AFortressOutlinesItsAreaGreenForTheOwnAllianceRedForOthersAndNotWhenFree) {
    auto& alliance = varo::mgr<varo::AllianceBaseMgr>();
    alliance.SetAllianceID(61);
    struct Case {
        const char* what;
        int64_t occupant;
        bool outlined;
        plat::Color colour;
    };
    const Case cases[] = {{"own", 61, true, {0, 255, 0}}, {"other", 62, true, {255, 0, 0}}, {"free", 0, false, {}}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // A holder of its own for each case, so the outlines found in it can only come from this
        // view.
        auto holder = kit.show(plat::Node::create());
        auto data = row(mc::Block_Fortress, 30700, 0, [&](varo::BlockRow& r) {
            // The fortress id, 9, is separate from the block id, 30700. The events below are
            // matched by the fortress id.
            r.fortressData = varo::FortressRecord{};
            r.fortressData->fortressID = 9;
            r.fortressData->occupant = c.occupant;
            r.fortressData->lv = 3;
        });
        // Built by hand instead of with shown, because position and parent must be set before the
        // reset: the outline is placed from the one and added to the other.
        auto view = std::dynamic_pointer_cast<varo::FortressBlock>(
            varo::BlockFactory::createBlock(mc::Block_Fortress, data, nullptr));
        ASSERT_TRUE(view);
        view->setPosition(1000, 500);
        holder->addChild(view);
        view->resetView(data);
        EXPECT_EQ(view->fortressID(), 9);
        EXPECT_EQ(view->lvLabel()->getString(), "3");
        // No alliance record is cached: the plain name, no badge.
        EXPECT_EQ(view->nameLabel()->getString(), varo::i18nText("fortress"));
        EXPECT_FALSE(view->badge());
        ASSERT_EQ(view->region() != nullptr, c.outlined);
        // A free fortress has no outline, so the checks of place, colour and loss do not apply.
        if (!c.outlined) continue;
        EXPECT_EQ(view->region()->getParent(), holder.get());
        EXPECT_EQ(view->region()->getLocalZOrder(), 1);
        EXPECT_EQ(view->region()->color(), c.colour);
        // Its middle is that of the 2 x 2 footprint; its corners 10 tiles apart.
        EXPECT_EQ(view->region()->getPosition(), (plat::Vec2{1150, 500}));
        const auto corners = varo::fortressRegion::corners(4, false);
        // A tile is 300 wide and 150 high, so 10 tiles give a diamond reaching 10 x 150 = 1500
        // sideways and 10 x 75 = 750 up and down from its middle.
        EXPECT_EQ(corners, (std::vector<plat::Vec2>{{-1500, 0}, {0, 750}, {1500, 0}, {0, -750}}));

        // A refresh that changes nothing keeps the outline of the own alliance.
        const int drawn = view->regionsDrawn();
        view->refreshLayer(data);
        // The count stays the same for the own alliance 61 and grows by 1 for alliance 62, whose
        // outline is drawn anew at each refresh.
        EXPECT_EQ(view->regionsDrawn(), drawn + (c.occupant == 61 ? 0 : 1));
        // Another fortress's news leaves this one alone; its loss ends the outline.
        varo::BlockRow otherRow;
        otherRow.fortressData = varo::FortressRecord{};
        otherRow.fortressData->fortressID = 10;
        otherRow.fortressData->occupant = 0;
        // Fortress 10 is reported free. Without the id check this view would take over occupant 0
        // and drop its outline.
        varo::mgr<varo::WorldMapMgr>().dispatchEvent(varo::WorldMapMgr::MapFortress{otherRow});
        EXPECT_EQ(view->occupantAllianceID(), c.occupant);
        varo::mgr<varo::WorldMapMgr>().dispatchEvent(varo::WorldMapMgr::LoseFortress{10, false});
        EXPECT_TRUE(view->region());
        // With its own id the loss clears the occupant, the outline and the badge, and the plate
        // goes back to the plain name.
        varo::mgr<varo::WorldMapMgr>().dispatchEvent(varo::WorldMapMgr::LoseFortress{9, false});
        EXPECT_FALSE(view->region());
        EXPECT_EQ(view->occupantAllianceID(), 0);
        EXPECT_EQ(view->nameLabel()->getString(), varo::i18nText("fortress"));
        EXPECT_FALSE(view->badge());
        // Cleared and reused for another fortress: only the new outline.
        view->refreshLayer(nullptr);
        view->resetView(row(mc::Block_Fortress, 30700, 0, [&](varo::BlockRow& r) {
            r.fortressData = varo::FortressRecord{};
            r.fortressData->fortressID = 11;
            r.fortressData->occupant = 62;
        }));
        // Counted in the holder, where an outline left over from fortress 9 would still hang
        // beside the new one.
        size_t outlines = 0;
        for (const auto& child : holder->getChildren()) outlines += child->getName() == "fortressRegion";
        EXPECT_EQ(outlines, 1u);
        EXPECT_EQ(view->region()->color(), plat::Color(255, 0, 0));
    }
    // The alliance manager is shared through mgr, so the id is put back to none at the end.
    alliance.SetAllianceID(0);
}

// These are pure functions, checked by number: reach by level, the square of tiles covered, the
// kinds of march left alone, and the turn and stretch of the beam.
TEST_F(MapBlockViewsTest, TheTurretsRulesOfRangeSparedMarchesAndTheBeam) {
    using varo::TurretRules::inRange;
    // Levels 1 to 6 reach 2 tiles, 7 to 10 reach 3, a level without a row 1.
    const std::pair<int64_t, int64_t> ranges[] = {{1, 2}, {6, 2}, {7, 3}, {10, 3}, {0, 1}, {99, 1}};
    for (const auto& [level, range] : ranges) EXPECT_EQ(varo::TurretRules::range(level), range) << level;
    const varo::MapPoint turret{kKingdom, 100, 100};
    struct Spot {
        int64_t x, y;
        bool in;
    };
    // Range is counted per axis, so with reach 3 the corner (103, 103) is inside although it is
    // the farthest tile. One step further on a single axis, as in (103, 104), is outside.
    const Spot spots[] = {{103, 103, true}, {97, 97, true}, {104, 100, false}, {100, 96, false}, {103, 104, false}};
    for (const Spot& s : spots) EXPECT_EQ(inRange(turret, 3, {kKingdom, s.x, s.y}), s.in) << s.x << "," << s.y;
    namespace bq = varo::BattleQueue_Cate;
    EXPECT_TRUE(varo::TurretRules::sparedCate(varo::WholeDefine::queueBackCate));
    EXPECT_TRUE(varo::TurretRules::sparedCate(bq::BattleQueue_Help));
    EXPECT_TRUE(varo::TurretRules::sparedCate(bq::BattleQueue_Business));
    EXPECT_FALSE(varo::TurretRules::sparedCate(bq::BattleQueue_Battle));
    // The aiming point is 60 above the turret's place (h 210 less a tile's 150).
    const plat::Vec2 P{1000, 1000};
    // The aiming point is (1000, 1060), so a target at (1000, 700) is 360 away straight down: a
    // half turn and a stretch of 5.7 x 360 / 300 = 6.84.
    const auto below = varo::TurretRules::beamTo(P, 210, {1000, 700});
    EXPECT_FLOAT_EQ(below.rotation, 180);
    EXPECT_FLOAT_EQ(below.scaleY, float(5.7 * 360 / 300));
    const auto above = varo::TurretRules::beamTo(P, 210, {1000, 1300});
    EXPECT_FLOAT_EQ(above.rotation, 0);
    // Up and to the right: an eighth of a turn clockwise.
    EXPECT_NEAR(varo::TurretRules::beamTo(P, 210, {1300, 1360}).rotation, 45, 1e-3);
}

// The colour depends on the owner and the size on the level: level 7 reaches 3 tiles, levels 1 and
// 3 reach 2. A turret with owner 0 is outlined in green.
TEST_F(MapBlockViewsTest, ATurretsOutlineIsItsRangeSquareAndBlueOnlyOnceTheOwnAllianceIsLoaded) {
    varo::mgr<varo::AllianceBaseMgr>().SetAllianceID(61);
    struct Case {
        int64_t owner, level;
        plat::Color colour;
        int64_t rang;
    };
    // The own alliance's record is not loaded here: its turret counts as another's.
    const Case cases[] = {{61, 7, {255, 0, 0}, 3}, {62, 1, {255, 0, 0}, 2}, {0, 3, {0, 255, 0}, 2}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.owner);
        auto holder = kit.show(plat::Node::create());
        auto data = row(mc::block_turret, 30800, 0, [&](varo::BlockRow& r) {
            r.turretData = varo::TurretInfo{c.owner, c.level, 600};
        });
        // Constructed directly and not through the factory, then put under a holder before the
        // reset, which is when the outline appears.
        auto view = std::make_shared<varo::FortBlock>(data, nullptr);
        holder->addChild(view);
        view->resetView(data);
        ASSERT_TRUE(view->region());
        EXPECT_EQ(view->region()->color(), c.colour);
        EXPECT_EQ(view->region()->rang(), c.rang);
        EXPECT_TRUE(view->region()->isTurret());
        // A turret covers its own tile and its range on both sides, 2 x range + 1 tiles. Range 3
        // gives 7 tiles and a half width of 1050, range 2 gives 5 and 750.
        const float half = 150.f * float(2 * c.rang + 1);
        EXPECT_EQ(varo::fortressRegion::corners(c.rang, true).front(), (plat::Vec2{-half, 0}));
        EXPECT_EQ(view->lvLabel()->getString(), std::to_string(c.level));
        EXPECT_EQ(view->nameLabel()->getString(), varo::i18nText("alliance_turret"));
        // Clearing the view must take the outline away with it, as for a fortress.
        view->refreshLayer(nullptr);
        EXPECT_FALSE(view->region());
    }
    varo::mgr<varo::AllianceBaseMgr>().SetAllianceID(0);
}

// The window is held back by two things, a running tutorial and a saved flag per player. The flag
// is written when the window opens, so an attempt blocked by the tutorial does not use up the one
// showing.
TEST_F(MapBlockViewsTest, TheIntroductionComesOncePerPlayerAndNotDuringATutorial) {
    auto& settings = kit.settings();
    // Starts from "not seen yet", whatever the settings held before.
    settings.setBool(varo::WorldIntroducedWindow::settingsKey(kPlayer), false);
    varo::mgr<varo::GuideMgr>().setCurGuideID(3);
    open();
    EXPECT_TRUE(opened().empty());
    // Still false: the player gets the introduction at the next opening after the tutorial.
    EXPECT_FALSE(settings.getBool(varo::WorldIntroducedWindow::settingsKey(kPlayer), false));
    varo::mgr<varo::GuideMgr>().setCurGuideID(0);
    open();
    EXPECT_EQ(opened(), (std::vector<std::string>{"WorldIntroducedWindow"}));
    // The key is written out here, prefix and player id 5001, so a change of its form fails the
    // test. Saved flags would no longer be found under a new form, and players would see the
    // window again.
    EXPECT_TRUE(settings.getBool("Show_Worldintroduced5001", false));
    open();
    EXPECT_TRUE(opened().empty());
    // Another player on the same device sees it once.
    varo::mgr<varo::PlayerMgr>().SetPayerid(5002);
    open();
    EXPECT_EQ(opened(), (std::vector<std::string>{"WorldIntroducedWindow"}));
    auto window = varo::WorldIntroducedWindow::create(varo::WorldIntroducedWindow::kTitle);
    ASSERT_TRUE(window->list());
    EXPECT_EQ(window->list()->getItems().size(), 5u);
}

}  // namespace
}  // namespace maptest
