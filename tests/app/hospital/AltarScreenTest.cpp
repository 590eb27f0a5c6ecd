// The altar's home screen over the demo city (altar 20013/1 at level 3):
// the execution buff's rows by the altar's level, the running buff's
// countdown that ends in the inactive state, and the way to the prison.
#include <gtest/gtest.h>

#include "app/Mgr.h"
#include "app/config/ltable/DescriptionLT.h"
#include "app/constant/PropertyAdditionID.h"
#include "app/constant/ViewEventEnum.h"
#include "app/controllers/BuildingOpeners.h"
#include "app/hospital/HospitalFixture.h"
#include "app/models/city/CityMgr.h"
#include "app/models/gViewEvent.h"
#include "app/support/CityMessages.h"
#include "app/util/I18n.h"
#include "app/util/functionCommon/Time.h"
#include "app/views/altar/BuildingHieronController.h"
#include "platform/core/Event.h"

namespace {

using plat::Record;
using testutil::buildingEntry;
using testutil::buildingPush;
using varo::BuildingHieronController;
using varo::i18nText;
namespace pa = varo::PropertyAdditionID;

class AltarScreenTest : public hospitaltest::HospitalFixture {
protected:
    void SetUp() override { loadDemo(startofplay::demoAccount()); }
    std::shared_ptr<BuildingHieronController> openAltar() { return open(BuildingHieronController::create(), 20013, 1); }
    varo::CityItem& city() { return *varo::mgr<varo::CityMgr>().GetCurrentCityItem(); }
    // A prison record whose execution buff has `seconds` left.
    void executionBuff(int64_t seconds) {
        varo::CityCmd::PrisonData prison;
        prison.timeInfo.timeID = 8600;
        prison.timeInfo.remaining = seconds;
        prison.timeInfo.interval = 7200;
        city().SetPrisonData(prison);
    }
};

TEST_F(AltarScreenTest, TheRowsShowTheExecutionBuffOfTheAltarsLevel) {
    struct Case {
        int64_t level;
        const char* attack;
        const char* defence;
        const char* health;
        const char* speed;
    };
    const Case cases[] = {
        {1, "1%", "0%", "0%", "1%"},
        {2, "1%", "1%", "0%", "2%"},
        {3, "1%", "1%", "1%", "3%"},
    };
    auto screen = openAltar();
    EXPECT_EQ(screen->text("lab_name_1"), varo::DescriptionLT::GetName(pa::TroopAttack));
    EXPECT_EQ(screen->text("lab_name_2"), varo::DescriptionLT::GetName(pa::TroopAndTrapDefense));
    EXPECT_EQ(screen->text("lab_name_3"), varo::DescriptionLT::GetName(pa::TroopAndTrapHealth));
    EXPECT_EQ(screen->text("lab_name_4"), varo::DescriptionLT::GetName(pa::MarchSpeed));
    for (const Case& c : cases) {
        // Each building push redraws the screen.
        pushAndWait(buildingPush(Record::array({buildingEntry("CHANGE", 20013, 1, c.level, 1013)})));
        EXPECT_EQ(screen->text("lab_value_1"), c.attack) << c.level;
        EXPECT_EQ(screen->text("lab_value_2"), c.defence) << c.level;
        EXPECT_EQ(screen->text("lab_value_3"), c.health) << c.level;
        EXPECT_EQ(screen->text("lab_value_4"), c.speed) << c.level;
    }
    EXPECT_EQ(screen->text("lab_state_true"), i18nText("hieron_state_true"));
    EXPECT_EQ(screen->text("lab_state_false"), i18nText("hieron_state_false"));
}

// The buff's time runs out on the client: the screen turns inactive at 0
// by itself and its timer stops.
TEST_F(AltarScreenTest, TheBuffsCountdownStopsAtZeroAndTheScreenTurnsInactive) {
    // The demo city's execution bonus runs: start from a prison without one.
    city().SetPrisonData(varo::CityCmd::PrisonData{});
    auto screen = openAltar();
    EXPECT_FALSE(screen->active());
    EXPECT_FALSE(screen->ticking());
    EXPECT_EQ(screen->text("lab_time"), "00:00:00");

    // A new prison record after an execution starts the countdown.
    executionBuff(3);
    EXPECT_TRUE(screen->active());
    EXPECT_TRUE(screen->ticking());
    EXPECT_EQ(screen->text("lab_time"), "00:00:03");
    kit.advance(1);
    EXPECT_EQ(screen->text("lab_time"), "00:00:02");
    kit.advance(2.5);
    EXPECT_EQ(screen->text("lab_time"), "00:00:00");
    EXPECT_FALSE(screen->active());
    EXPECT_FALSE(screen->ticking());

    // Redraws and records while the screen stands keep one timer, and the
    // screen's cleanup ends it.
    executionBuff(100);
    for (int i = 0; i < 3; ++i) pushAndWait(buildingPush(Record::array({buildingEntry("CHANGE", 20013, 1, 3, 1013)})));
    EXPECT_TRUE(screen->ticking());
    kit.advance(2);
    EXPECT_EQ(screen->text("lab_time"),
              varo::functionCommon::getTimeStringBySeconds(static_cast<double>(city().GetExecutionBuffTime())));
    EXPECT_LT(city().GetExecutionBuffTime(), 100);
    screen->cleanupTree();
    EXPECT_FALSE(screen->ticking());
    EXPECT_FALSE(screen->active());
    // The listener went with the screen: a record after it changes nothing.
    executionBuff(50);
    EXPECT_FALSE(screen->ticking());
}

TEST_F(AltarScreenTest, ThePrisonButtonOpensThePrisonOrSaysItIsMissing) {
    auto screen = openAltar();
    varo::navigator().clearSteps();
    screen->btnJumpToCallback();
    EXPECT_EQ(varo::navigator().steps(), std::vector<std::string>{"push PrisonViewController"});

    pushAndWait(buildingPush(Record::array({buildingEntry("REMOVE", 20005, 1, 3, 1005)})));
    varo::navigator().clearSteps();
    const size_t before = tips.tips.size();
    screen->btnJumpToCallback();
    EXPECT_TRUE(varo::navigator().steps().empty());
    ASSERT_EQ(tips.tips.size(), before + 1);
    EXPECT_EQ(tips.tips.back().textKey, "no_building_content");
}

}  // namespace
