// The throne war's mini map over the demo account with the player crowned
// (army 5 on the throne, army 4 marching from it to barrack 30152): the
// home icon in its quarter's corner, the rows in their slots, a choice and
// what it makes tappable, the recall and the move it sends, and the march
// drawn once that removes itself when its figure arrives.
#include <gtest/gtest.h>

#include "app/constant/globalcmd.h"
#include "app/constant/macros.h"
#include "app/controllers/ScreenRegistry.h"
#include "app/kit/march/MarchOpener.h"
#include "app/models/alliance/AllianceBaseMgr.h"
#include "app/support/NamedScreens.h"
#include "app/support/OpenScreen.h"
#include "app/throne/CrownedFixture.h"
#include "app/util/I18n.h"
#include "app/util/functionCommon/Language.h"
#include "app/views/throne/StarFieldTempleMiniMap.h"
#include "app/widgets/UIButton.h"
#include "platform/engine/Label.h"
#include "platform/ui/Text.h"

namespace {

using varo::mgr;
using varo::StarFieldTempleMiniMap;
namespace gc = varo::globalcmd;

class ThroneMiniMapTest : public thronetest::CrownedFixture {
protected:
    void SetUp() override {
        CrownedFixture::SetUp();
        ASSERT_TRUE(stepUntil([] { return !mgr<varo::WorldMapMgr>().GetThroneArmyIdList().empty(); }));
    }
    std::shared_ptr<StarFieldTempleMiniMap> open() {
        return testutil::openAsTheStackDoes(kit, StarFieldTempleMiniMap::create(30150));
    }
    static std::string label(const StarFieldTempleMiniMap& m, const char* name) {
        return m.widgets().get<plat::ui::Text>(name)->getString();
    }
};

TEST_F(ThroneMiniMapTest, HomeRowsAndLabelsStandWhereTheSchematicPutsThem) {
    mgr<varo::AllianceBaseMgr>().SetAllianceID(71);
    auto map = open();
    // The city at (100, 100): d1 0, d2 -150, the corner up and left of the throne.
    auto* home = map->buildingButton(StarFieldTempleMiniMap::kHome);
    auto* throne = map->buildingButton(30150);
    ASSERT_NE(home, nullptr);
    EXPECT_EQ(home->getPositionX(), throne->getPositionX() - 300);
    EXPECT_EQ(home->getPositionY(), throne->getPositionY() + 250);
    ASSERT_EQ(map->rows().count(5), 1u);
    EXPECT_EQ(map->rows().at(5)->getPositionX(), 620);
    EXPECT_EQ(map->rows().at(5)->getPositionY(), 595);
    EXPECT_EQ(map->choices().at(10012).buildingID, 30150);
    EXPECT_EQ(label(*map, "lab_hrone"), varo::i18nText("throne_occupand"));
    EXPECT_EQ(label(*map, "lab_right"), varo::i18nText("throne_otherOccupand"));
    EXPECT_EQ(label(*map, "lab_upper"), varo::i18nText("throne_notOccupand"));
    for (int64_t id : {30150, 30151, 30152, 30153, 30154, 30000})
        EXPECT_FALSE(map->buildingButton(id)->isTouchEnabled());
}

TEST_F(ThroneMiniMapTest, AChosenArmyLeavesOnlyItsRowAndMakesTheOtherBuildingsTappable) {
    auto map = open();
    map->choose(10012);
    ASSERT_TRUE(map->chosen());
    EXPECT_EQ(map->chosen()->armyID, std::optional<int64_t>(5));
    EXPECT_FALSE(map->buildingButton(30150)->isTouchEnabled());
    for (int64_t id : {30151, 30152, 30153, 30154, 30000}) EXPECT_TRUE(map->buildingButton(id)->isTouchEnabled());
    EXPECT_FALSE(map->widgets().get("img_hrone")->isVisible());
    EXPECT_TRUE(map->widgets().get("img_upper")->isVisible());
    for (const auto& [key, row] : map->rows()) EXPECT_EQ(row->isVisible(), key == 5);
}

TEST_F(ThroneMiniMapTest, HomeRecallsTheArmyAndAnotherBuildingMovesIt) {
    auto map = open();
    map->choose(10012);
    map->act(30152);
    ASSERT_TRUE(waitForRequests(gc::CMD_WORLD_MAP_MODULE, gc::CTS_MOVE_TO_OTHER_THRONE, 1));
    const auto moved =
        sentBodies(gc::CMD_WORLD_MAP_MODULE, gc::CTS_MOVE_TO_OTHER_THRONE, "tutorial.ThroneDataPB").back();
    EXPECT_EQ(moved.value("throneID", 0), 30150);
    EXPECT_EQ(moved.value("otherThroneID", 0), 30152);
    EXPECT_EQ(moved["throneArmyData"][0].value("armyID", 0), 5);
    auto again = open();
    again->choose(10012);
    again->act(StarFieldTempleMiniMap::kHome);
    EXPECT_TRUE(waitForRequests(gc::CMD_ARMY_MODULE, gc::CTS_BACK_BATTLEQUEUE, 1));
}

// A row's button is drawn at 0.7 with a 25-point title, 18 in Russian.
TEST_F(ThroneMiniMapTest, TheRowsButtonIsDrawnSmallerWithItsTitleSizeByLanguage) {
    struct Case {
        int64_t language;
        float fontSize;
    } cases[] = {{varo::LanguageType::ENGLISH, 25}, {varo::LanguageType::RUSSIAN, 18}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.language);
        varo::functionCommon::setGameLanguage(c.language);
        varo::functionCommon::setMultiLanguagePostfix();
        auto map = open();
        ASSERT_EQ(map->rows().count(5), 1u);
        auto* button = dynamic_cast<varo::UIButton*>(map->rows().at(5)->getChildByName("btn_march"));
        ASSERT_NE(button, nullptr);
        EXPECT_FLOAT_EQ(button->getScale(), 0.7f);
        ASSERT_NE(button->getButtonLabel(), nullptr);
        EXPECT_FLOAT_EQ(button->getButtonLabel()->getSystemFontSize(), c.fontSize);
        // The button stands at the row's right end, inside it: sized by its
        // place, it keeps 10 points clear of the row's end.
        const float right = button->getPositionX() + button->drawnButtonSize().width * 0.7f / 2;
        EXPECT_LE(right, StarFieldTempleMiniMap::kRowWidth);
        EXPECT_GT(right, StarFieldTempleMiniMap::kRowWidth - 11);
    }
    varo::functionCommon::setGameLanguage(varo::LanguageType::ENGLISH);
    varo::functionCommon::setMultiLanguagePostfix();
}

// An idle hero sent to a barrack opens the march set-up on it: march type 1,
// the barrack's point and its block's kind (a barrack, 108), which the set-up
// takes as handed in.
TEST_F(ThroneMiniMapTest, AnIdleHeroOpensTheMarchSetUpWithTheBarracksPointAndBlock) {
    // Without the demo's peace shield, which keeps the player from attacking.
    pushAndWait({{"cmd", "CMD_BUFF_MODULE"},
                 {"action", "STC_REQUEST_BUFF_PROPERTY_LIST_BACK"},
                 {"pbtype", "tutorial.BuffPropertyListPB"},
                 {"record", {{"buffList", plat::Record::array()}}}});
    testutil::NamedScreens screens;
    auto map = open();
    std::optional<int64_t> idle;
    for (const auto& [hero, choice] : map->choices())
        if (choice.buildingID == StarFieldTempleMiniMap::kHome) idle = hero;
    ASSERT_TRUE(idle);
    map->choose(*idle);
    map->act(30151);
    ASSERT_EQ(screens.pushed.size(), 1u);
    const auto& pushed = screens.pushed.front();
    EXPECT_EQ(pushed.name, "MarchController");
    const auto barrack = mgr<varo::WorldMapMgr>().getThronePos(30151);
    ASSERT_TRUE(barrack);
    const varo::MarchParam param = varo::marchopener::paramOf(pushed.args);
    EXPECT_EQ(param.mType, 1);
    EXPECT_EQ(param.point, barrack);
    EXPECT_EQ(param.blockCate, std::optional<int64_t>(108));
}

TEST_F(ThroneMiniMapTest, AMarchFromTheThroneIsDrawnOnceAndGoesWhenItsFigureArrives) {
    auto map = open();
    auto* march = map->march(51);
    ASSERT_NE(march, nullptr);
    size_t figures = 0;
    march->enumerate([&](plat::Node& n) {
        figures += n.getName() == "march_figure";
        return true;
    });
    EXPECT_EQ(figures, 1u);
    kit.advance(590);
    EXPECT_NE(map->march(51), nullptr);
    kit.advance(15);
    EXPECT_EQ(map->march(51), nullptr);
}

}  // namespace
