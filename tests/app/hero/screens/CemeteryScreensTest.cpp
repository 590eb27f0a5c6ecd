/*
 * Checks a dead hero's revival screen, the cemetery's list and its small clock against the demo
 * account's data. The altar's level in the current city sets the share of experience a revival
 * keeps and whether a revival can start at all, so tests set that level before they open the
 * screen. A revival goes from the screen through the item window to the server, and HeroMgr counts
 * it as out until the answer comes.
 */
#include <gtest/gtest.h>

#include "app/Mgr.h"
#include "app/constant/Build_Cate.h"
#include "app/constant/StateDefine.h"
#include "app/constant/globalcmd.h"
#include "app/hero/screens/HeroScreensFixture.h"
#include "app/kit/items/PropWindow.h"
#include "app/models/city/CityItem.h"
#include "app/models/city/CityMgr.h"
#include "app/models/hero/HeroMgr.h"
#include "app/views/hero/CemeteryViews.h"
#include "app/widgets/UIPushButton.h"
#include "platform/ui/Text.h"

namespace {

using heroscreens::HeroScreensFixture;
using varo::mgr;
namespace gc = varo::globalcmd;
namespace cem = varo::cemetery;

constexpr int64_t kDead = 10002;  // the demo's dead hero

class CemeteryScreensTest : public HeroScreensFixture {
protected:
    // Level 0 counts as having no altar, so the same call also takes the altar away.
    void altarAt(int64_t level) {
        mgr<varo::CityMgr>().GetCurrentCityItem()->setBuilding(varo::Build_Cate::Build_HeroExpAltar, 1, level);
    }
    std::shared_ptr<varo::DeadHeroInfoController> revivalScreen() {
        return open(varo::DeadHeroInfoController::create({kDead, 1}));
    }
};

TEST_F(CemeteryScreensTest, KeptExperienceFollowsTheAltarsLevel) {
    EXPECT_DOUBLE_EQ(cem::keptFraction(), 0.52) << "the demo city's altar is at level 1";
    altarAt(0);
    EXPECT_EQ(cem::keptFraction(), 0) << "no altar";
    altarAt(6);
    EXPECT_DOUBLE_EQ(cem::keptFraction(), 0.62);
    struct Case {
        double toLevel;
        int64_t exp;
        double fraction;
        int64_t kept;
    } cases[] = {{1000, 200, 0.52, 624}, {0, 0, 0.52, 0}, {1000, 200, 0, 0}, {30000, 999, 0.62, 19219}};
    // The kept experience is (toLevel + exp) * fraction as a whole number: (1000 + 200) * 0.52 =
    // 624, and (30000 + 999) * 0.62 = 19219.38 is expected as 19219.
    for (const auto& c : cases) EXPECT_EQ(cem::keptExp(c.toLevel, c.exp, c.fraction), c.kept) << c.toLevel;
}

TEST_F(CemeteryScreensTest, WithoutAnAltarReviveShowsTheTipAndSendsNothing) {
    altarAt(0);
    auto screen = revivalScreen();
    screen->revive();
    EXPECT_NE(kit.find("SimpleTipWindow"), nullptr);
    EXPECT_EQ(kit.find("PropWindow"), nullptr);
    // Pending replies are handled before the check for an empty list, so that it does not pass
    // merely by looking too early.
    EXPECT_TRUE(handleRepliesSoFar());
    EXPECT_TRUE(receivedFor(gc::CMD_HERO_MODULE, gc::CTS_REVIVE_HERO).empty());
}

TEST_F(CemeteryScreensTest, ARevivalWithTheItemHoldsTheButtonTillTheAnswer) {
    altarAt(1);
    addCount(cem::kReviveItem, 1);
    auto screen = revivalScreen();
    auto* relive = screen->widgets().get<varo::UIPushButton>("btn_relive");
    EXPECT_EQ(screen->widgets().get<plat::ui::Text>("lab_keep_exp")->getString(), "Keeps 52% of EXP");
    screen->revive();
    auto* window = dynamic_cast<varo::PropWindow*>(kit.find("PropWindow"));
    ASSERT_NE(window, nullptr);
    window->act(nullptr);
    EXPECT_FALSE(relive->isButtonEnabled());
    // The first revival is still unanswered here, so this call must neither open a window nor add
    // to the single request counted below.
    screen->revive();
    EXPECT_EQ(kit.find("PropWindow"), nullptr) << "no second item window while the first revival waits";
    ASSERT_TRUE(stepUntil([&] { return mgr<varo::HeroMgr>().revivesOut() == 0; }));
    EXPECT_EQ(receivedFor(gc::CMD_HERO_MODULE, gc::CTS_REVIVE_HERO).size(), 1u);
    EXPECT_TRUE(relive->isButtonEnabled()) << "the answer frees the button";
}

TEST_F(CemeteryScreensTest, TheListHoldsTheDeadAndIsRebuiltOnAnyRevival) {
    auto screen = open(varo::CemeteryController::create());
    ASSERT_EQ(screen->rows().size(), 1u);
    EXPECT_EQ(screen->items(), 2u) << "the dead hero and the more-information row";
    auto revival = revivalScreen();
    // The hero turns Idle before the event goes out, and the event names 10001, not him. His row
    // can therefore go only if the list reads the heroes' states again.
    setHero(kDead, 3, varo::StateDefine::HeroState::Idle);
    // The success of another hero: the list is rebuilt, the revival screen stays.
    varo::mgr<varo::HeroMgr>().dispatchEvent(varo::HeroMgr::ReliveHeroSuccess{{10001, 1}});
    EXPECT_TRUE(screen->rows().empty());
    EXPECT_EQ(screen->items(), 1u);
    EXPECT_NE(revival->getParent(), nullptr);
}

TEST_F(CemeteryScreensTest, TheClockShowsZeroAndStopsAfterItsFirstUpdate) {
    auto clock = varo::MiniClockView::create([] { return int64_t{0}; });
    kit.show(clock);
    EXPECT_EQ(clock->shown(), "00:00:00");
    EXPECT_TRUE(clock->running());
    // Just over a second lets one update run; with zero left the clock still starts, and that
    // update stops it.
    kit.advance(1.1);
    EXPECT_FALSE(clock->running());
    int64_t left = 90061;
    auto ticking = varo::MiniClockView::create([&] { return left; });
    kit.show(ticking);
    kit.advance(1.1);
    // 90061 seconds are 86400 + 3600 + 60 + 1: one day, one hour, one minute and one second.
    EXPECT_EQ(ticking->shown(), "1d 01:01:01");
    EXPECT_TRUE(ticking->running());
}

}  // namespace
