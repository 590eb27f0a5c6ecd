// The tile pop-ups over blocks pushed by the test server: which buttons
// each relation gets, the king's rights, the idle tile's move gate and
// build variant, the monster's reward slots, the timed monster's icons and
// countdown, and the resource tile's gathering states with the live bar.
#include <gtest/gtest.h>

#include "app/Mgr.h"
#include "app/config/ltable/DescriptionLT.h"
#include "app/constant/NamedItems.h"
#include "app/constant/globalcmd.h"
#include "app/constant/objectCate.h"
#include "app/constant/whole/Alliance.h"
#include "app/constant/whole/Throne.h"
#include "app/constant/whole/WorldMap.h"
#include "app/controllers/BuildingOpeners.h"
#include "app/controllers/ScreenRegistry.h"
#include "app/kit/bars/LoadingBarResCollect.h"
#include "app/models/alliance/AllianceBaseMgr.h"
#include "app/models/buff/BuffMgr.h"
#include "app/models/city/CityMgr.h"
#include "app/models/general/ItemMgr.h"
#include "app/models/player/PlayerMgr.h"
#include "app/models/player/other/OtherMgr.h"
#include "app/models/worldmap/WorldMapMgr.h"
#include "app/support/ReadingMirror.h"
#include "app/support/ShownToPlayer.h"
#include "app/support/SideBySide.h"
#include "app/views/worldmap/popups/CampsLayer.h"
#include "app/views/worldmap/popups/ClearingInfoLayer.h"
#include "app/views/worldmap/popups/MonsterInfoLayer.h"
#include "app/views/worldmap/popups/MonsterInfoWindow.h"
#include "app/views/worldmap/popups/OtherCityInfoLayer.h"
#include "app/views/worldmap/popups/OwnCityInfoLayer.h"
#include "app/views/worldmap/popups/ResBlockInfoLayer.h"
#include "app/views/worldmap/popups/TilePopupRules.h"
#include "app/views/worldmap/popups/TimedMonsterLayer.h"
#include "app/views/worldmap/windows/TransmitWindow.h"
#include "app/widgets/UIButton.h"
#include "app/widgets/UIPushButton.h"
#include "app/worldmap/MapViewFixture.h"
#include "platform/ui/ImageView.h"
#include "platform/ui/Text.h"

namespace maptest {
namespace {

using plat::Record;
using varo::mgr;
namespace tp = varo::tilepopup;
namespace mc = varo::MapBlockCate;

// The player's own alliance throughout. A holder given 77 counts as a member, 78 stands for
// another alliance and 0 for none, so the relation a pop-up works out depends on which of these
// the holder is pushed with.
constexpr int64_t kAlliance = 77;

// The tests act as the server: they push player records and blocks, wait until the managers'
// caches hold them, then build a pop-up from the cached tile and read its widgets by layout name.
// The alliance ID and the registry of opened screens are reached through globals, not through the
// fixture, which is why both ends of the fixture reset state.
class TilePopupsTest : public MapViewFixture {
protected:
    // The registry is global, so names recorded before this test would otherwise turn up in the
    // first openedNames().
    TilePopupsTest() {
        connect();
        varo::ScreenRegistry::global().clearOpened();
    }
    // Tests that expect a button to be off without an alliance, such as the monster's rally, never
    // set the ID to 0 themselves. They rely on it being put back here.
    ~TilePopupsTest() override {
        mgr<varo::AllianceBaseMgr>().SetAllianceID(0);
        varo::ScreenRegistry::global().clearOpened();
    }
    // A player of the cache with the fields the pop-ups show.
    void holder(int64_t playerID, int64_t aid, int64_t kingdom = kKingdom, const std::string& tag = "") {
        // Taken outside the wait's lambda, which captures it by reference and asks it again until
        // the pushed record has arrived.
        auto& other = mgr<varo::OtherMgr>();
        pushAndWait({{"cmd", "CMD_NOTITY_MODULE"},
                     {"action", "STC_NOTITY_PLAYERDATA"},
                     {"pbtype", "tutorial.NotityPlayerListPB"},
                     {"record",
                      {{"listData",
                        {{{"playerID", playerID},
                          {"aid", aid},
                          {"kingdom", kingdom},
                          {"power", 1234},
                          {"kills", 56},
                          {"allianceName", aid ? "Iron Wolves" : ""},
                          {"allianceTay", tag},
                          {"playerName", "Player " + std::to_string(playerID)}}}}}}},
                    [&] {
                        // Presence alone would not do: the city test pushes player 5002 again for
                        // each case, so the cache may still hold the previous case's record.
                        // Waiting for aid and kingdom together makes sure the new relation is in
                        // place. The tag, power and names are not compared.
                        auto p = other.GetPlayerDataNotRequest(playerID);
                        return p && p->aid == aid && p->kingdom == kingdom;
                    });
    }
    // Makes the player king by pushing a buff whose title property carries the king's title ID,
    // then waits until BuffMgr says so. There is no counterpart that takes the title away, so
    // within a test whatever needs a plain player has to come first.
    void makeKing() {
        namespace throne = varo::WholeDefine::throneDefine;
        pushAndWait({{"cmd", "CMD_BUFF_MODULE"},
                     {"action", "STC_REQUEST_BUFF_PROPERTY_LIST_BACK"},
                     {"pbtype", "tutorial.BuffPropertyListPB"},
                     {"record",
                      {{"buffList",
                        {{{"timeInfo", {{"timeID", 3}, {"remaining", 600}, {"interval", 86400}}},
                          {"addProperty", {{{"addPropertyID", throne::title}, {"value", throne::kingTitleId}}}},
                          {"buffType", varo::WholeDefine::buffType::persion}}}}}}},
                    [] { return mgr<varo::BuffMgr>().isKing(); });
    }
    // A timed monster at (112, 112) with two rewards: 101001 has no row in
    // the description tables, 102004 has its icon.
    void timedMonsterWithTwoRewards() {
        // The order of the reward list decides the slots: 101001 comes first and is read from
        // img_reward_1, 102004 from img_reward_2.
        pushBlocks({block(mc::Block_Monster_Time, 112, 112,
                          {{"blockID", 30900},
                           {"progress", 0.5},
                           {"timeInfo", {{"remaining", 60}}},
                           {"reward", {{{"key", 101001}, {"value", 1}}, {{"key", 102004}, {"value", 1}}}}})});
    }
    // The three fields rowAt is given to find a cached tile. The kingdom is fixed, so this helper
    // only reaches tiles of the player's map kingdom.
    static Record at(int64_t x, int64_t y) { return {{"kingdom", kKingdom}, {"x", x}, {"y", y}}; }
    // False for a hidden button and also for one the layout does not have, so one table column can
    // cover variants that leave the button out. It does not tell whether the button can be
    // pressed; enabled() answers that.
    template <class T>
    static bool shown(const T& popup, const char* name) {
        // The word template is needed because the type of popup depends on T; without it the
        // compiler would read the < after get as a comparison.
        auto* b = popup.widgets().template get<varo::UIButton>(name);
        return b && b->isVisible();
    }
    // Looks at the enabled state alone. A button that is hidden but enabled still gives true, so a
    // test that cares about both asks shown() as well.
    template <class T>
    static bool enabled(const T& popup, const char* name) {
        auto* b = popup.widgets().template get<varo::UIButton>(name);
        return b && b->isButtonEnabled();
    }
    // A missing label gives an empty string instead of a crash, so comparing with a non-empty text
    // also proves that the label exists.
    template <class T>
    static std::string text(const T& popup, const char* name) {
        auto* t = popup.widgets().template get<plat::ui::Text>(name);
        return t ? t->getString() : std::string();
    }
    // Taps the middle of the button through the screen kit, so the touch has to reach it as a
    // player's would; the handler is not called directly. The ASSERT macros leave only this helper
    // when they fail, not the calling test, and they need its void return type.
    template <class T>
    void tap(const T& popup, const char* name) {
        auto* b = popup.widgets().template get<varo::UIButton>(name);
        ASSERT_NE(b, nullptr);
        ASSERT_TRUE(kit.tapAt(plat::testkit::ScreenKit::centreOf(*b)));
        // Time passes only when it is advanced, so what the tap sets off gets its 0.3 seconds
        // before the caller looks at closed pop-ups or opened names.
        kit.advance(0.3);
    }
    // Reads and empties the registry in one go, so each call tells what was opened since the call
    // before. Asking twice for the same tap gives an empty list the second time.
    std::vector<std::string> openedNames() {
        std::vector<std::string> names;
        for (const auto& o : varo::ScreenRegistry::global().opened()) names.push_back(o.name);
        varo::ScreenRegistry::global().clearOpened();
        return names;
    }
};

// One block is pushed once, and each case changes only the relation: the player's alliance, the
// holder's record and the king's title. The pop-up is built anew for every case, after those are
// in place. The king's rows stand at the end because makeKing() cannot be undone; a row without
// the title placed after them would still run as king.
TEST_F(TilePopupsTest, AnotherCitysVariantAndButtonsFollowTheAllianceAndTheKingsRights) {
    struct Case {
        const char* name;
        // The first is the player's alliance, the other two belong to the holder of the city. The
        // last row gives the holder kingdom 9, where the title brings no rights, so appoint and
        // tax are both expected off.
        int64_t ownAlliance, holderAid, holderKingdom;
        bool king;
        // Only compared with "friend"; any other text means the enemy variant.
        const char* layout;
        // Rally and invite are checked as enabled, appoint and tax as visible. In rows with the
        // friend variant only appoint is read, since the other three are checked inside the enemy
        // branch; their false there is a filler.
        bool rally, invite, appoint, tax;
    } cases[] = {
        {"no alliance: enemy, rally and invite off", 0, 0, kKingdom, false, "enemy", false, false, false, false},
        {"holder without alliance: invite on", kAlliance, 0, kKingdom, false, "enemy", true, true, false, false},
        {"holder of another alliance", kAlliance, 78, kKingdom, false, "enemy", true, false, false, false},
        {"member: friend variant", kAlliance, kAlliance, kKingdom, false, "friend", false, false, false, false},
        {"the king over his kingdom's enemy", 0, 0, kKingdom, true, "enemy", false, false, true, true},
        {"the king over his kingdom's friend", kAlliance, kAlliance, kKingdom, true, "friend", false, false, true,
         false},
        {"the king over another kingdom's holder", 0, 0, 9, true, "enemy", false, false, false, false},
    };
    pushBlocks({block(mc::Block_City, 104, 97, {{"playerID", 5002}, {"cityID", {{"ObjectID", 1}, {"PrivateID", 0}}}})});
    bool kingMade = false;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The title stays once pushed, so the second and third king's rows reuse the first one's
        // push.
        if (c.king && !kingMade) {
            makeKing();
            kingMade = true;
        }
        mgr<varo::AllianceBaseMgr>().SetAllianceID(c.ownAlliance);
        holder(5002, c.holderAid, c.holderKingdom);
        auto popup = kit.show(varo::OtherCityInfoLayer::create(varo::TilePopup::rowAt(at(104, 97))));
        EXPECT_EQ(popup->friendVariant(), std::string(c.layout) == "friend");
        EXPECT_EQ(shown(*popup, "btn_appoint"), c.appoint);
        EXPECT_TRUE(shown(*popup, "btn_data"));
        EXPECT_TRUE(shown(*popup, "btn_collect"));
        if (!popup->friendVariant()) {
            // For a player of alliance 77, a holder without alliance turns on both rally and
            // invite, while a holder of 78 turns on rally alone, since he already has an alliance.
            // Without an alliance of his own the player gets neither.
            EXPECT_EQ(enabled(*popup, "btn_assembly"), c.rally);
            EXPECT_EQ(enabled(*popup, "btn_invite"), c.invite);
            EXPECT_EQ(shown(*popup, "btn_tax"), c.tax);
            EXPECT_TRUE(shown(*popup, "btn_attack"));
            EXPECT_TRUE(shown(*popup, "btn_detect"));
        }
        EXPECT_EQ(text(*popup, "lab_owner"), "Owner: Player 5002");
        // The pop-up is closed and given a moment to go before the next case shows its own on the
        // same screen.
        popup->closeWindow();
        kit.advance(0.1);
    }
}

TEST_F(TilePopupsTest, TheOwnCityNamesThePlayersLegionEvenWhenTheCachedOwnRecordLacksIt) {
    // The player cache's own record says no alliance; the alliance manager
    // knows the player is in one, whose record comes after the pop-up opened.
    holder(kPlayer, 0);
    // From here the two sources disagree: the cached player record says aid 0, the manager says
    // 77. The pop-up has to go by the manager.
    mgr<varo::AllianceBaseMgr>().SetAllianceID(kAlliance);
    pushBlocks({block(mc::Block_City, 100, 100, {{"playerID", kPlayer}})});
    auto popup = kit.show(varo::OwnCityInfoLayer::create(varo::TilePopup::rowAt(at(100, 100))));
    // The caption is there without a name while the alliance's record is still unknown.
    EXPECT_EQ(text(*popup, "lab_alliance"), "Legion: ");
    // Waits for the request before answering it. This shows that the name is asked for from the
    // server, and keeps the answer from arriving ahead of the question.
    ASSERT_TRUE(stepUntil([&] {
        return !receivedFor(varo::globalcmd::CMD_GAME_ALLIANCE, varo::globalcmd::CTS_ALLIANCE_GET_ALLIANCEINFO_BY_PID)
                    .empty();
    }));
    // Waiting for the cached alliance means the label is read only after the manager has taken the
    // answer in.
    pushAndWait({{"cmd", "CMD_GAME_ALLIANCE"},
                 {"action", "STC_ALLIANCE_GET_ALLIANCEINFO_BY_PID_BACK"},
                 {"pbtype", "tutorial.AllianceBasePB"},
                 {"record", {{"allianceInfo", {{"aid", kAlliance}, {"name", "Iron Wolves"}}}, {"result", 0}}}},
                [] { return mgr<varo::AllianceBaseMgr>().cachedAlliance(kAlliance) != nullptr; });
    // The same pop-up is read again, not a new one, so it must have refreshed its line when the
    // record arrived.
    EXPECT_EQ(text(*popup, "lab_alliance"), "Legion: Iron Wolves");
    popup->closeWindow();
    kit.advance(0.1);
}

// Each case pushes a new holder onto the same tile, so a camp replaces the one before it, and the
// pop-up works out the relation from that holder. The player is in alliance 77 throughout.
TEST_F(TilePopupsTest, ACampOffersRecallToItsOwnerInformationToFriendsAndAttackToEnemies) {
    struct Case {
        const char* name;
        int64_t holderID, holderAid;
        tp::Relation relation;
        // These are visible buttons. The attack button is expected on the player's own camp too,
        // because there it recalls the army, as the last branch checks by tapping it.
        bool data, detect, attack;
    } cases[] = {
        {"own", kPlayer, kAlliance, tp::Relation::Own, false, false, true},
        {"friend", 5003, kAlliance, tp::Relation::Friend, true, false, false},
        {"enemy", 5004, 0, tp::Relation::Enemy, true, true, true},
    };
    mgr<varo::AllianceBaseMgr>().SetAllianceID(kAlliance);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        holder(c.holderID, c.holderAid);
        pushBlocks({block(mc::Block_BeStationed, 97, 97,
                          {{"playerID", c.holderID}, {"armyInfo", {{"armyID", 2}, {"playerID", c.holderID}}}})});
        auto popup = kit.show(varo::CampsLayer::create(varo::TilePopup::rowAt(at(97, 97))));
        EXPECT_EQ(popup->relation(), c.relation);
        EXPECT_EQ(shown(*popup, "btn_data"), c.data);
        EXPECT_EQ(shown(*popup, "btn_detect"), c.detect);
        EXPECT_EQ(shown(*popup, "btn_attack"), c.attack);
        EXPECT_TRUE(shown(*popup, "btn_collect"));
        if (c.detect) {
            // Scouting leaves the camp open under the scouting window.
            tap(*popup, "btn_detect");
            // Exactly one name is expected, so the tap must open the cost window and nothing
            // besides.
            EXPECT_EQ(openedNames(), std::vector<std::string>{"DetectCostWindow"});
            EXPECT_FALSE(popup->isClosed());
        }
        // Recalling has to send one request to the server and close the pop-up, unlike scouting
        // above.
        if (c.relation == tp::Relation::Own) {
            tap(*popup, "btn_attack");
            EXPECT_TRUE(stepUntil([&] {
                return receivedFor(varo::globalcmd::CMD_ARMY_MODULE, varo::globalcmd::CTS_BACK_BATTLEQUEUE).size() == 1;
            }));
            EXPECT_TRUE(popup->isClosed());
        }
        // For the own camp this is a second close, as the recall has already closed the pop-up.
        popup->closeWindow();
        kit.advance(0.1);
    }
}

// The pop-up is created from a point, not from a cached row, so it can stand over a tile that has
// changed or was never cached. The check therefore belongs to the moment the move button is
// tapped: it closes the pop-up in each case, then opens the move window or shows a tip.
TEST_F(TilePopupsTest, TheMoveButtonOfAnIdleTileOpensTheMoveWindowOnlyWhileTheCacheHoldsItIdle) {
    // Gives the cases their three states: 101 is idle, 102 holds a monster, and 140 is left out so
    // that the cache knows nothing of it.
    pushBlocks({block(mc::Block_Ldle, 101, 99), block(mc::Block_Monster, 102, 99)});
    struct Case {
        const char* name;
        int64_t x;
        bool opens;
    } cases[] = {{"idle in the cache", 101, true}, {"taken since", 102, false}, {"not cached", 140, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The refused cases expect exactly one tip, so those of earlier cases must not be counted.
        tips.tips.clear();
        auto popup = kit.show(varo::ClearingInfoLayer::create({kKingdom, c.x, 99}, false));
        EXPECT_FALSE(popup->buildVariant());
        // The variant without building has no such button at all, which is more than being hidden;
        // hence a lookup meant for widgets that may be absent, not shown().
        EXPECT_EQ(popup->widgets().optional<varo::UIButton>("btn_build", "the test asks whether it is there"), nullptr);
        EXPECT_EQ(text(*popup, "lab_position"), "K:2 X:" + std::to_string(c.x) + " Y:99");
        tap(*popup, "btn_deliver");
        EXPECT_TRUE(popup->isClosed());
        if (c.opens) {
            EXPECT_EQ(openedNames(), std::vector<std::string>{"TransmitWindow"});
            EXPECT_TRUE(tips.tips.empty());
        } else {
            EXPECT_TRUE(openedNames().empty());
            // A refusal must be told to the player once, not pass in silence.
            ASSERT_EQ(tips.tips.size(), 1u);
        }
    }
    // The bookmark of a tile the cache does not hold does nothing.
    auto bare = kit.show(varo::ClearingInfoLayer::create({kKingdom, 140, 99}, false));
    // Unlike the move button, which closes the pop-up even when it refuses, the bookmark leaves it
    // open here.
    tap(*bare, "btn_collect");
    EXPECT_TRUE(openedNames().empty());
    EXPECT_FALSE(bare->isClosed());
    auto build = kit.show(varo::ClearingInfoLayer::create({kKingdom, 101, 99}, true));
    EXPECT_TRUE(build->buildVariant());
    EXPECT_TRUE(shown(*build, "btn_build"));
    // The tile to scroll to depends on the device: from (10, 20) an iPad goes one further in y, to
    // (10, 21), and an iPhone one in x and two in y, to (11, 22).
    EXPECT_EQ(tp::buildScrollTile(10, 20, "ipad"), std::make_pair(int64_t(10), int64_t(21)));
    EXPECT_EQ(tp::buildScrollTile(10, 20, "iphone"), std::make_pair(int64_t(11), int64_t(22)));
}

TEST_F(TilePopupsTest, MonsterRewardsStandInTheSlotsOfFourAndTheRallyNeedsAnAlliance) {
    // Strip 480 wide: gap (480 - 400 - 10) / 5 = 14.
    EXPECT_FLOAT_EQ(tp::rewardX(0, 480, 1), 19);
    // Each slot lies one icon and one gap on from the last: 100 + 14 = 114, so 19, 133, 247 and
    // 361. The first stands at 5 + 14 = 19, and after the fourth, 361 + 100 + 14 + 5 comes back to
    // 480.
    EXPECT_FLOAT_EQ(tp::rewardX(0, 480, 2), 133);
    EXPECT_FLOAT_EQ(tp::rewardX(0, 480, 4), 361);
    pushBlocks({block(mc::Block_Monster, 102, 103, {{"blockID", 30500}})});
    auto popup = kit.show(varo::MonsterInfoLayer::create(varo::TilePopup::rowAt(at(102, 103))));
    const auto& icons = popup->rewardIcons();
    // Without this an empty list would pass the loop below with nothing checked.
    ASSERT_FALSE(icons.empty());
    // rewardX lays out four slots; a fifth icon would fall beyond the strip.
    EXPECT_LE(icons.size(), 4u);
    for (size_t i = 0; i < icons.size(); ++i)
        EXPECT_FLOAT_EQ(icons[i]->getPositionX(), tp::rewardX(0, 480, int(i) + 1));
    // No alliance has been set yet, so this relies on the 0 the fixture leaves behind.
    EXPECT_FALSE(enabled(*popup, "btn_declare"));
    mgr<varo::AllianceBaseMgr>().SetAllianceID(kAlliance);
    // A second pop-up is built after the alliance is set; the first is not expected to follow the
    // change.
    auto member = kit.show(varo::MonsterInfoLayer::create(varo::TilePopup::rowAt(at(102, 103))));
    EXPECT_TRUE(enabled(*member, "btn_declare"));
    tap(*member, "btn_attack");
    EXPECT_TRUE(member->isClosed());
}

TEST_F(TilePopupsTest, TheTimedMonsterOpensItsOwnPopUpShowsTheRewardsItHasAndCountsDown) {
    using namespace varo::objectCateID;
    // Rewards are drawn at a scale chosen by their category. Gems stand for a category without a
    // scale of its own here, expected at full size.
    EXPECT_FLOAT_EQ(tp::rewardScale(EQUIPMENT), 0.65f);
    EXPECT_FLOAT_EQ(tp::rewardScale(MATERIAL), 0.6f);
    EXPECT_FLOAT_EQ(tp::rewardScale(SEEP_UP_ITEM), 0.7f);
    EXPECT_FLOAT_EQ(tp::rewardScale(ALLIANCE_FUND), 0.9f);
    EXPECT_FLOAT_EQ(tp::rewardScale(CASINO_TOKEN_PACKAGE), 0.7f);
    EXPECT_FLOAT_EQ(tp::rewardScale(GEM), 1);
    // The countdown shows whole seconds. Starting in the middle of one keeps the time spent on the
    // push and on building the pop-up from tipping 01:01:01 over to 01:01:00 before it is read.
    alignToMidSecond();
    // 3661 seconds are 3600 + 60 + 1, so hours, minutes and seconds each show a 1 and a mistake in
    // any of the three is seen. A progress of 0.8 is read as 80%.
    pushBlocks({block(mc::Block_Monster_Time, 112, 112,
                      {{"blockID", 30900},
                       {"progress", 0.8},
                       {"timeInfo", {{"remaining", 3661}}},
                       {"reward", {{{"key", 101001}, {"value", 1}}}}})});
    auto popup = kit.show(varo::TimedMonsterLayer::create(varo::TilePopup::rowAt(at(112, 112))));
    EXPECT_EQ(text(*popup, "lab_blood"), "80%");
    // The monster's own time, nothing of the player's VIP.
    EXPECT_EQ(text(*popup, "lab_time_left"), "Time left");
    EXPECT_EQ(text(*popup, "lab_disappear_time"), "01:01:01");
    // One reward id: the second icon is hidden, not drawn from nothing.
    EXPECT_TRUE(popup->widgets().get<plat::ui::Widget>("img_reward_1")->isVisible());
    EXPECT_FALSE(popup->widgets().get<plat::ui::Widget>("img_reward_2")->isVisible());
    // Two seconds on, 3661 - 2 = 3659, which takes the minutes across to 00 and the seconds to 59.
    kit.advance(2);
    EXPECT_EQ(popup->secondsLeft(), 3659);
    EXPECT_EQ(text(*popup, "lab_disappear_time"), "01:00:59");
    popup->closeWindow();
    kit.advance(0.1);
    // The countdown must stop with the window, or it would go on updating labels of a closed
    // pop-up.
    EXPECT_FALSE(popup->ticking());

    // The map opens it for a tapped timed monster.
    auto& mapView = open(varo::MapPoint{kKingdom, 112, 112});
    (void)mapView;
    // The map runs for a while before onScreen is asked where the tile lies, so the tap goes to
    // its place on the opened map.
    ticks(60);
    tapAt(onScreen({kKingdom, 112, 112}));
    kit.advance(1);
    EXPECT_EQ(objects().lastPopup(), "TimedMonsterLayer");
}

// 101001 has no row in the description tables: its icon is the unknown
// object's picture, never a frame of no name; 102004 keeps its own.
TEST_F(TilePopupsTest, ATimedMonstersRewardWithoutADescribedIconShowsTheUnknownObject) {
    timedMonsterWithTwoRewards();
    auto popup = kit.show(varo::TimedMonsterLayer::create(varo::TilePopup::rowAt(at(112, 112))));
    const auto picture = [&](const char* name) {
        return popup->widgets().require<plat::ui::ImageView>(name).getImage();
    };
    EXPECT_EQ(picture("img_reward_1"), "#icon_unknown.png");
    // The expected name is read from the same description table, so a new icon there does not
    // break this test. What is checked is that a described reward does not fall back to the
    // unknown picture.
    EXPECT_EQ(picture("img_reward_2"), "#" + varo::DescriptionLT::GetIcon(102004).value());
    popup->closeWindow();
}

// The monsters' pop-ups and the description window read from the right in
// Arabic, as the other tile pop-ups: the picture at the right with the lines
// beside it, the rewards and the buttons in the reading order; the monster
// pop-up's drops heading ends at the mirrored place, inside the window.
TEST_F(TilePopupsTest, TheMonstersPopUpsReadFromTheRightInArabic) {
    // The tile has to be pushed before the helper runs, since rowAt is called inside the lambda
    // each time the helper builds a pop-up.
    timedMonsterWithTwoRewards();
    // The helper takes a function that builds the pop-up instead of a finished one, so the
    // language can be set before the layout is made. The names are the widgets compared, and the
    // last argument is the panel they are mirrored in.
    testutil::expectTurnedOverInArabic(
        [&] { return kit.show(varo::TimedMonsterLayer::create(varo::TilePopup::rowAt(at(112, 112)))); },
        {"img_icon", "lab_pos", "lab_blood", "loadingbar", "lab_time_left", "lab_disappear_time", "lab_reward_tip",
         "img_reward_1", "img_reward_2", "btn_declare", "btn_attack", "btn_more_info"},
        "panel_content");
    pushBlocks({block(mc::Block_Monster, 102, 103, {{"blockID", 30500}})});
    testutil::expectTurnedOverInArabic(
        [&] { return kit.show(varo::MonsterInfoLayer::create(varo::TilePopup::rowAt(at(102, 103)))); },
        {"img_icon", "lab_pos", "lab_obtain", "reward_1", "reward_2", "btn_declare", "btn_attack", "btn_collect"},
        "panel_window");
    // This window needs no tile: its texts are handed to it directly.
    testutil::expectTurnedOverInArabic(
        [&] {
            return kit.show(varo::MonsterInfoWindow::create(
                {"Rebel Warlord", "", "Rebel Warlord roams the kingdom and leaves when its time is up.", "Defeat"}));
        },
        {"img_monster", "lab_desc", "lab_tip"}, "panel_content");
}

// The resource tile's, the cities' and an idle tile's pop-ups read from the
// right in Arabic throughout, as their resource rows, bars and other lines
// do: every line from the right (the kills and kingdom lines too), a city's
// picture at the right beside its lines, the resource tile's owner caption
// at the right with the name from it and its info button at the left, the
// buttons turned over and the attack button's icon (of "Back to Base" too)
// right of its caption.
TEST_F(TilePopupsTest, TheTilePopUpsLinesAndButtonsReadFromTheRightInArabic) {
    // The holders must be cached before the pop-ups are built, as names, power and alliance lines
    // come from their records. Between them they cover a stranger on the resource tile, another
    // player's city and the player's own.
    holder(5004, 78);
    holder(5002, 0, kKingdom);
    holder(kPlayer, 0);
    pushBlocks({block(mc::Block_Resources, 103, 96,
                      Record{{"playerID", 5004},
                             {"lastResource", {{"key", 357}, {"value", 20000}}},
                             {"gatherData",
                              {{"armyInfo", {{"armyID", 1}, {"playerID", 5004}}},
                               {"timeInfo", {{"timeID", 9101}, {"remaining", 1800}, {"interval", 3600}}}}}}),
                block(mc::Block_City, 104, 97, {{"playerID", 5002}, {"cityID", {{"ObjectID", 1}, {"PrivateID", 0}}}}),
                block(mc::Block_City, 100, 100, {{"playerID", kPlayer}})});
    testutil::expectTurnedOverInArabic(
        [&] { return kit.show(varo::ResBlockInfoLayer::create(varo::TilePopup::rowAt(at(103, 96)))); },
        {"lab_desc_up", "lab_desc_down", "lab_res_name", "lab_owner", "lab_owner_name", "btn_res_info", "btn_attack",
         "btn_scout", "btn_player_info", "btn_collect"},
        "panel_window");
    // The own gathering's "Back to Base": its icon right of its caption.
    pushBlocks({block(mc::Block_Resources, 105, 96,
                      Record{{"playerID", kPlayer},
                             {"lastResource", {{"key", 357}, {"value", 20000}}},
                             {"gatherData",
                              {{"armyInfo", {{"armyID", 1}, {"playerID", kPlayer}}},
                               {"timeInfo", {{"timeID", 9102}, {"remaining", 1800}, {"interval", 3600}}}}}})});
    // The button itself is the frame here, so its icon and caption are compared within it and not
    // within the whole window.
    testutil::expectTurnedOverInArabic(
        [&] { return kit.show(varo::ResBlockInfoLayer::create(varo::TilePopup::rowAt(at(105, 96)))); },
        {"img_attack", "lab_attack"}, "btn_attack");
    testutil::expectTurnedOverInArabic(
        [&] { return kit.show(varo::OtherCityInfoLayer::create(varo::TilePopup::rowAt(at(104, 97)))); },
        {"img_icon", "lab_owner", "lab_power", "lab_record", "lab_alliance", "lab_kingdom", "lab_position"});
    testutil::expectTurnedOverInArabic(
        [&] { return kit.show(varo::OwnCityInfoLayer::create(varo::TilePopup::rowAt(at(100, 100)))); },
        {"img_icon", "lab_owner", "lab_power", "lab_record", "lab_alliance", "lab_kingdom", "lab_position"});
    // Nothing is pushed for (140, 99); this pop-up is built from the point alone.
    testutil::expectTurnedOverInArabic(
        [&] {
            return kit.show(varo::ClearingInfoLayer::create({kKingdom, 140, 99}, false));
        },
        {"lab_kingdom", "lab_position", "btn_occupied", "btn_deliver", "btn_collect"});
}

// The timed monster's buttons' captions fit inside them in every language,
// as the other tile pop-ups' do ("More Info" in Arabic spilled past its
// button).
TEST_F(TilePopupsTest, TheTimedMonstersCaptionsFitTheirButtons) {
    timedMonsterWithTwoRewards();
    // The captions' real lengths are what is being measured, so the shipped texts must be in use
    // before the languages are gone through.
    testutil::useShippedTexts();
    testutil::inEachPlayedLanguage([&](const std::string&) {
        auto popup = kit.show(varo::TimedMonsterLayer::create(varo::TilePopup::rowAt(at(112, 112))));
        for (const char* name : {"btn_declare", "btn_attack", "btn_more_info"}) {
            // The cast gives null for a missing widget as well as for one of another kind, and the
            // name in the message tells which button it was.
            const auto* button = dynamic_cast<const varo::UIPushButton*>(kit.find(name));
            ASSERT_NE(button, nullptr) << name;
            ASSERT_NE(button->getButtonLabel(), nullptr) << name;
            EXPECT_TRUE(
                testutil::within(testutil::drawnPicture(*button), testutil::drawnBox(*button->getButtonLabel())))
                << name << ": " << button->getButtonLabel()->getString();
        }
        // The next language looks the buttons up by the same names. Closing and letting a second
        // pass keeps it from finding those of the pop-up before.
        popup->closeWindow();
        kit.advance(1);
    });
}

// The same tile is pushed over for each case with another gatherer or none, and the relation
// decides the buttons, the owner's line and the bar. Only the player's own gathering runs live, so
// that case goes on to check the count each second and the change when the gathering ends.
TEST_F(TilePopupsTest, AResourceTileShowsEachGatheringStateAndFollowsOwnGatheringEachSecond) {
    mgr<varo::AllianceBaseMgr>().SetAllianceID(kAlliance);
    // The tag goes before the name in brackets, as in "(IW)Player 5003"; 5004 has none and is
    // shown without brackets.
    holder(5003, kAlliance, kKingdom, "IW");
    holder(5004, 78);
    holder(kPlayer, kAlliance);
    // A half-finished gathering: 1800 seconds left of 3600 and 2000 gathered of at most 4000, on a
    // tile last known to hold 20000. Only the player differs between the cases.
    const auto gathering = [](int64_t playerID) {
        return Record{{"playerID", playerID},
                      {"lastResource", {{"key", 357}, {"value", 20000}}},
                      {"gatherData",
                       {{"armyInfo", {{"armyID", 1}, {"playerID", playerID}}},
                        {"timeInfo", {{"timeID", 9101}, {"remaining", 1800}, {"interval", 3600}}},
                        {"resource", 2000},
                        {"maxGather", 4000}}}};
    };
    struct Case {
        const char* name;
        Record extra;
        tp::Gathering state;
        // The visible buttons and the live bar. An ally's tile can be neither attacked nor
        // scouted, a stranger's can be both, and the player's own keeps the attack button as its
        // way back to base.
        bool attack, scout, info, bar;
        const char* owner;
    } cases[] = {
        {"nobody",
         {{"lastResource", {{"key", 357}, {"value", 20000}}}},
         tp::Gathering::Nobody,
         true,
         false,
         false,
         false,
         "No owner"},
        {"an ally", gathering(5003), tp::Gathering::Ally, false, false, true, false, "(IW)Player 5003"},
        {"a stranger", gathering(5004), tp::Gathering::Other, true, true, true, false, "Player 5004"},
        {"own", gathering(kPlayer), tp::Gathering::Own, true, false, false, true, "Player 5001"},
    };
    for (Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Done for each case, because each push starts its own time left and the own case compares
        // values a second apart.
        alignToMidSecond();
        pushBlocks({block(mc::Block_Resources, 103, 96, c.extra)});
        auto popup = kit.show(varo::ResBlockInfoLayer::create(varo::TilePopup::rowAt(at(103, 96))));
        EXPECT_EQ(popup->state(), c.state);
        EXPECT_EQ(shown(*popup, "btn_attack"), c.attack);
        EXPECT_EQ(shown(*popup, "btn_scout"), c.scout);
        EXPECT_EQ(shown(*popup, "btn_player_info"), c.info);
        EXPECT_EQ(popup->barShown(), c.bar);
        EXPECT_EQ(text(*popup, "lab_owner_name"), c.owner);
        // The attack caption keeps clear of its icon.
        EXPECT_TRUE(testutil::apart(testutil::drawnBox(*popup->widgets().get("img_attack")),
                                    testutil::drawnBox(*popup->widgets().get("lab_attack"))));
        if (c.state == tp::Gathering::Own) {
            const std::string before = text(*popup, "lab_res_num");
            const int64_t left = std::stoll(before);
            // The tile shows what is left after the load gathered so far, so with a gathering
            // under way it is already below the 20000 pushed.
            EXPECT_LT(left, 20000);
            kit.advance(1);
            // The number shown is whole, so it must fall by at least one within the second. The
            // pushed figures allow for that: 4000 over 3600 seconds is about 1.1 a second. A
            // slower gathering could leave the text unchanged for a second.
            EXPECT_LT(std::stoll(text(*popup, "lab_res_num")), left);
            // What has left the tile is what the army carries, so the bar's load can be worked out
            // from the label: 20000 less the number shown. No time is advanced between these
            // reads, so the two must match exactly.
            const int64_t gathered = 20000 - std::stoll(text(*popup, "lab_res_num"));
            EXPECT_EQ(popup->barText(), "Load: " + std::to_string(gathered) + "/4000");
            // The bar's end and the line under it tell the same time left.
            const std::string closes = text(*popup, "lab_remain_title");
            ASSERT_NE(popup->bar()->remainTimeLabel(), nullptr);
            const std::string barTime = popup->bar()->remainTimeLabel()->getString();
            EXPECT_EQ(closes, "Closes in " + barTime);
            // Two clocks both standing at zero would agree as well, so this makes sure that the
            // time is really running.
            EXPECT_NE(barTime, "00:00:00");
            // The bar lies within the window, over the holder the layout gives it.
            const auto* window = popup->widgets().get("img_bg");
            ASSERT_NE(window, nullptr);
            EXPECT_TRUE(testutil::within(testutil::drawnBox(*window), testutil::drawnBox(*popup->bar())));
            // The extra brackets round the size keep the macro from taking the comma inside the
            // braces as the start of another argument.
            EXPECT_EQ(popup->bar()->getContentSize(), (plat::Size{400, 36}));
            // The gathering ends: the push of a free tile turns the pop-up over.
            pushBlocks({block(mc::Block_Resources, 103, 96, {{"lastResource", {{"key", 357}, {"value", 18000}}}})});
            // The pop-up is not built again: it must notice the push for its tile by itself, drop
            // the bar and stop its ticking.
            EXPECT_EQ(popup->state(), tp::Gathering::Nobody);
            EXPECT_FALSE(popup->barShown());
            EXPECT_FALSE(popup->ticking());
            // With nobody gathering the label shows the pushed amount itself, with nothing taken
            // off for a load.
            EXPECT_EQ(text(*popup, "lab_res_num"), "18000");
        }
        popup->closeWindow();
        kit.advance(0.1);
    }
}

// The road of an attack: the map's tap opens the monster's pop-up by name,
// its attack hands the tile to the march screen and the pop-up closes.
TEST_F(TilePopupsTest, ATappedMonstersPopUpSendsItsAttackToTheMarchScreen) {
    // Stands in for the navigator and notes each push without passing it on, so no march screen is
    // opened. The step goes into the base class's list and the arguments are kept beside it.
    struct Recording : varo::Navigator {
        void pushViewController(const varo::ScreenName& screen, const Record& args, bool) override {
            steps_.push_back("push " + screen.str());
            last = args;
        }
        // The arguments of the latest push only; a second push would replace them.
        Record last;
    };
    // The plain pointer is taken before the object is moved away. From then on setNavigator's side
    // owns it, and the pointer holds good only until another navigator is set.
    auto recording = std::make_unique<Recording>();
    auto* navigator = recording.get();
    varo::setNavigator(std::move(recording));
    setIdleTroops({{10001, 100}});
    pushBlocks({block(mc::Block_Monster, 102, 103, {{"blockID", 30500}})});
    open(varo::MapPoint{kKingdom, 102, 103});
    ticks(60);
    tapAt(onScreen({kKingdom, 102, 103}));
    kit.advance(1);
    ASSERT_EQ(objects().lastPopup(), "MonsterInfoLayer");
    const auto& opened = varo::ScreenRegistry::global().opened();
    ASSERT_FALSE(opened.empty());
    // Built from the arguments the map itself handed over on opening, not from at(102, 103), so
    // the tile is followed from the tap to the march screen without a break.
    auto popup = kit.show(varo::MonsterInfoLayer::create(varo::TilePopup::rowAt(opened.back().args)));
    tap(*popup, "btn_attack");
    EXPECT_TRUE(popup->isClosed());
    ASSERT_FALSE(navigator->steps().empty());
    EXPECT_EQ(navigator->steps().back(), "push MarchController");
    // The attack must pass on the very tile that was tapped.
    EXPECT_EQ(navigator->last["point"]["x"], 102);
    EXPECT_EQ(navigator->last["point"]["y"], 103);
    EXPECT_EQ(navigator->last["mType"], 1);
    EXPECT_EQ(navigator->last["isEnenmy"], true);
    // The navigator is global, so a plain one is put back for the tests that follow. This lets go
    // of the recording one, and the navigator pointer must not be used after it.
    varo::setNavigator(std::make_unique<varo::Navigator>());
}

}  // namespace
}  // namespace maptest

namespace maptest {
namespace {

namespace mcat = varo::MapBlockCate;

// Over loopback with the demo account: an idle tile tapped on the map, its
// pop-up's move, the move window's teleport, the server's answer and the
// city standing on the tile.
class CityMoveTest : public MapViewFixture {
protected:
    // Unlike the fixture above, which answers with its own pushes, this one connects with the demo
    // account and lets the server supply the map and reply to the move.
    CityMoveTest() {
        connectTo(startofplay::demoAccount());
        varo::ScreenRegistry::global().clearOpened();
    }
    ~CityMoveTest() override { varo::ScreenRegistry::global().clearOpened(); }
};

TEST_F(CityMoveTest, AnIdleTileTappedOnTheMapTakesTheCityThroughItsPopUpAndTheMoveWindow) {
    auto& world = mgr<varo::WorldMapMgr>();
    world.Init();
    // The map's blocks arrive after Init() returns. Scanning before the manager's notice would
    // find no idle tile.
    ASSERT_TRUE(stepUntil([&] { return noticesOf("WorldMapMgr") == 1; }));
    std::optional<varo::MapPoint> idle;
    // Searches the 13 by 13 tiles from 94 to 106 on both axes. Both loops stop at the first hit,
    // and y runs inside x, so the tile with the lowest x wins and then the lowest y.
    for (int64_t x = 94; x <= 106 && !idle; ++x)
        for (int64_t y = 94; y <= 106 && !idle; ++y) {
            // A tile the cache does not hold gives nothing, so it is passed over and not taken for
            // idle.
            auto b = world.GetPointData({kKingdom, x, y});
            if (b && b->GetBlockCate() == mcat::Block_Ldle) idle = varo::MapPoint{kKingdom, x, y};
        }
    ASSERT_TRUE(idle) << "the demo has an idle tile near the city";
    // The item is put into the cache before the move window is built. IfMissing::Create covers an
    // account that has no entry for it yet.
    mgr<varo::ItemMgr>().AddItem({varo::SpecialItem::SENIOR_PORTIAL, 0}, 1, varo::ItemMgr::IfMissing::Create);

    open(*idle);
    ticks(60);
    tapAt(onScreen(*idle));
    kit.advance(1);
    ASSERT_EQ(objects().lastPopup(), "ClearingInfoLayer");
    // Forgets the pop-up the map has just opened, so that the last name further down comes from
    // the move button.
    varo::ScreenRegistry::global().clearOpened();
    // The map's tap is checked by the name it opened; the pop-up itself is then shown through the
    // kit so that its button can be tapped.
    auto popup = kit.show(varo::ClearingInfoLayer::create(*idle, false));
    auto* deliver = popup->widgets().get<varo::UIButton>("btn_deliver");
    ASSERT_NE(deliver, nullptr);
    ASSERT_TRUE(kit.tapAt(plat::testkit::ScreenKit::centreOf(*deliver)));
    kit.advance(0.3);
    const auto& opened = varo::ScreenRegistry::global().opened();
    ASSERT_FALSE(opened.empty());
    EXPECT_EQ(opened.back().name, "TransmitWindow");
    auto window = kit.show(varo::TransmitWindow::create(*idle), varo::TransmitWindow::kZOrder);
    EXPECT_EQ(window->state(), varo::TransmitWindow::State::Ordinary);
    // The window's handler is called directly here, while the step before it went through a real
    // tap.
    window->btnTransmit();
    // The city manager's position and the map's block are two separate pieces of state, so each
    // gets its own wait: first the city has to report the new place, then the tile has to turn
    // from idle into a city. The point in idle is a copy, so it still names the target after the
    // tile has changed.
    ASSERT_TRUE(stepUntil([&] {
        const auto pos = mgr<varo::CityMgr>().GetCurrentCityPos();
        return pos && pos->x == idle->x && pos->y == idle->y;
    }));
    ASSERT_TRUE(stepUntil([&] {
        auto b = world.GetPointData({kKingdom, idle->x, idle->y});
        return b && b->GetBlockCate() == mcat::Block_City;
    }));
}

}  // namespace
}  // namespace maptest
