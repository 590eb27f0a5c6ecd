// The hero slot screen and its comparison on the screen test kit over the
// demo account (hero 10001, an aedile at level 25, wears the helmet
// 1120000_3 in slot 1; the weapons 1000001_1 and 1030000_2 fit slot 4): the short-display adjustment, the
// default selection and the equip button's two meanings, the level in red
// above the hero's, the wear request, and the comparison's signed rows and
// suit tiers.
#include <gtest/gtest.h>

#include <map>
#include <vector>

#include "app/Mgr.h"
#include "app/constant/globalcmd.h"
#include "app/constant/macros.h"
#include "app/models/hero/HeroItem.h"
#include "app/models/hero/HeroMgr.h"
#include "app/support/OpenScreen.h"
#include "app/support/ScreenFixture.h"
#include "app/views/equipment/CompareLayer.h"
#include "app/views/equipment/SlotScreen.h"

namespace {

using varo::mgr;
using varo::ObjectIdPair;
namespace gc = varo::globalcmd;
namespace cmp = varo::equipcompare;

class SlotScreenTest : public testutil::ScreenFixture {
protected:
    void SetUp() override { loadDemoCity(); }
    std::shared_ptr<varo::EquipInfoViewController> openSlot(int64_t slot, std::optional<ObjectIdPair> worn) {
        varo::EquipInfoViewController::Params p;
        p.heroid = {10001, 1};
        p.slot = slot;
        p.equipid = worn;
        return testutil::openAsTheStackDoes(kit, varo::EquipInfoViewController::create(p));
    }
};

TEST_F(SlotScreenTest, ShortDisplaysMoveThePlacesBy146) {
    for (const auto& [height, adjust] :
         std::vector<std::pair<float, float>>{{800, 146}, {959, 146}, {960, 0}, {1136, 0}})
        EXPECT_FLOAT_EQ(varo::slotscreen::adjustHeight(height), adjust) << height;
}

TEST_F(SlotScreenTest, TheWornPieceIsChosenFirstAndAnotherOneIsWornInItsPlace) {
    auto screen = openSlot(1, ObjectIdPair{1120000, 3});
    ASSERT_TRUE(screen->selection());
    EXPECT_EQ(*screen->selection(), (ObjectIdPair{1120000, 3}));
    EXPECT_TRUE(screen->isEquiped());
    EXPECT_EQ(screen->text("lab_level"), "Lv.1");
    EXPECT_EQ(screen->levelColour(), varo::macros::COLOR_GREEN);

    // A free slot: the first fitting piece, to be worn.
    auto free = openSlot(4, std::nullopt);
    ASSERT_TRUE(free->selection());
    EXPECT_FALSE(free->isEquiped());
    // Above the hero's level the level turns red; the request still goes.
    mgr<varo::HeroMgr>().GetHeroItemByID(ObjectIdPair{10001, 1})->lv_ = 0;
    free->loadEquipInfoLayer(free->selection());
    EXPECT_EQ(free->levelColour(), varo::macros::COLOR_RED);
    const ObjectIdPair chosen = *free->selection();
    free->equipButtonCallBack();
    ASSERT_TRUE(waitForRequests(gc::CMD_EQUIP_CARD, gc::CTS_REQUEST_EQUIP_CARD, 1));
    const auto sent = sentBodies(gc::CMD_EQUIP_CARD, gc::CTS_REQUEST_EQUIP_CARD, "tutorial.EquipCard");
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_EQ(sent[0]["roleCardID"]["ObjectID"], 10001);
    EXPECT_EQ(sent[0]["equipID"]["ObjectID"], chosen.ObjectID);
    EXPECT_EQ(sent[0]["equipID"]["PrivateID"], chosen.PrivateID);
}

TEST_F(SlotScreenTest, ComparisonRowsAreSignedDifferencesOfThePostsProperties) {
    const std::vector<int64_t> post{402, 403};
    const std::map<int64_t, double> shown{{402, 0.05}, {404, 0.02}};
    const std::map<int64_t, double> worn{{402, 0.05}, {403, 0.03}, {405, 0.01}};
    struct Case {
        const char* what;
        const std::map<int64_t, double>* worn;
        std::vector<cmp::Row> rows;
    };
    for (const Case& c : {Case{"the worn piece itself", nullptr, {{402, 0.05, true}, {404, 0.02, false}}},
                          Case{"another piece", &worn, {{402, 0.0, true}, {404, 0.02, false}, {403, -0.03, true}}}})
        EXPECT_EQ(cmp::propertyRows(shown, c.worn, post), c.rows) << c.what;

    struct Text {
        double value;
        bool havebase;
        const char* shown;
    };
    for (const Text& t : {Text{0, true, "+0%"}, Text{0.05, true, "+5%"}, Text{-0.03, true, "-3%"},
                          Text{0.0025, false, "0.25%"}, Text{0.05, false, "5%"}})
        EXPECT_EQ(cmp::valueText(t.value, t.havebase), t.shown) << t.value;
    auto zero = kit.show(varo::EquipCompareCellLayer::create({402, 0, true, false, false, std::nullopt, true}));
    EXPECT_EQ(zero->valueColour(), varo::macros::COLOR_GREEN);
    auto below = kit.show(varo::EquipCompareCellLayer::create({403, -0.03, true, false, false, std::nullopt, true}));
    EXPECT_EQ(below->valueColour(), varo::macros::COLOR_RED);
}

TEST_F(SlotScreenTest, ThreePiecesOfASuitReachOnlyItsTwoPieceTier) {
    // Suit 351000: 2 pieces march speed (421); 4 infantry attack (402); 6
    // vehicle (404) and ranged attack (403).
    const auto rows = cmp::suitRows(351000, 3);
    ASSERT_EQ(rows.size(), 4u);
    EXPECT_EQ(rows[0], (cmp::SuitRow{421, 0.01, 2, true}));
    EXPECT_FALSE(rows[1].reached);
    EXPECT_FALSE(rows[2].reached);
    EXPECT_FALSE(rows[3].reached);
    for (const auto& row : cmp::suitRows(351000, 0)) EXPECT_FALSE(row.reached) << row.key;
    for (const auto& row : cmp::suitRows(351000, 6)) EXPECT_TRUE(row.reached) << row.key;
}

}  // namespace
