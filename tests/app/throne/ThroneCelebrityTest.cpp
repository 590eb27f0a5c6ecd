// The throne war's podium over the demo account's kill rankings: the steps
// that wrap at the entries, the tabs, the empty state of a ranking not
// handed over, and the figure that stands in until the top player's entry is
// shown again after the heroes came.
#include <gtest/gtest.h>

#include "app/Mgr.h"
#include "app/constant/whole/Rankings.h"
#include "app/controllers/ScreenRegistry.h"
#include "app/models/hero/HeroMgr.h"
#include "app/models/player/RankingMgr.h"
#include "app/support/OpenScreen.h"
#include "app/support/ScreenFixture.h"
#include "app/util/I18n.h"
#include "app/views/throne/StarFieldTempleCelebrity.h"
#include "app/widgets/UIButton.h"
#include "platform/engine/ParticleSystem.h"
#include "platform/ui/Text.h"

namespace {

using varo::mgr;
using varo::StarFieldTempleCelebrity;
namespace rl = varo::WholeDefine::RankingListType;

class ThroneCelebrityTest : public testutil::ScreenFixture {
protected:
    void SetUp() override {
        loadDemoCity();
        mgr<varo::HeroMgr>();
        auto& rank = mgr<varo::RankingMgr>();
        rank.ReqRankingList(rl::RL_THRONE_WAR_KILLS_PID);
        rank.ReqRankingList(rl::RL_THRONE_WAR_KILLS_PID_HISTORY);
        ASSERT_TRUE(stepUntil([&] {
            return rank.GetRankList(rl::RL_THRONE_WAR_KILLS_PID) &&
                   rank.GetRankList(rl::RL_THRONE_WAR_KILLS_PID_HISTORY);
        }));
    }
    void TearDown() override { varo::ScreenRegistry::global().clearOpened(); }
    static std::string text(const StarFieldTempleCelebrity& s, const char* name) {
        return s.widgets().get<plat::ui::Text>(name)->getString();
    }
};

TEST_F(ThroneCelebrityTest, TheStepsWrapAtTheThirdPlaceEitherWay) {
    auto screen = testutil::openAsTheStackDoes(kit, StarFieldTempleCelebrity::create(28, 29));
    ASSERT_EQ(screen->entries(), 3u);
    EXPECT_EQ(screen->position(), 1u);
    EXPECT_EQ(text(*screen, "lab_name"), varo::i18nText("Celebrity_name", {{"name", std::string("Brannoc")}}));
    EXPECT_TRUE(screen->widgets().get("btn_nex")->isVisible());
    screen->btnPrevious();
    kit.advance(0.7);
    EXPECT_EQ(screen->position(), 3u);
    screen->btnNext();
    kit.advance(0.7);
    EXPECT_EQ(screen->position(), 1u);
    screen->btnNext();
    kit.advance(0.7);
    EXPECT_EQ(screen->position(), 2u);
    // Every part ends where it started.
    EXPECT_NEAR(screen->widgets().get("img_1")->getScale(), 1.3f, 1e-4);
    // The past wars' tab starts at its first place, with its own score text.
    screen->selectTab(2);
    EXPECT_EQ(screen->position(), 1u);
    EXPECT_EQ(text(*screen, "lab_integra"), varo::i18nText("Celebrity_honor", {{"honor", 912000}}));
    screen->btnMore();
    ASSERT_EQ(varo::ScreenRegistry::global().opened().size(), 1u);
    EXPECT_EQ(varo::ScreenRegistry::global().opened()[0].args.value("rType", 0), rl::RL_THRONE_WAR_KILLS_PID_HISTORY);
}

// The shown badge's three emitters: the two wings behind the badges, 25 to
// either side and 20 below the badge's place, the glint in front at 1.3, 20
// below; each place shown makes them anew, the empty state has none.
TEST_F(ThroneCelebrityTest, TheShownBadgeHasItsThreeEmittersAndTheEmptyStateNone) {
    auto screen = testutil::openAsTheStackDoes(kit, StarFieldTempleCelebrity::create(28, std::nullopt));
    auto* badge = screen->widgets().get("img_1");
    ASSERT_NE(badge, nullptr);
    const plat::Vec2 anchor = badge->getPosition();
    struct Expected {
        const char* file;
        float dx, dy, scale;
        bool behind;
    } expected[] = {{"chibanleft03.plist", -25, -20, 1, true},
                    {"chibanright03.plist", 25, -20, 1, true},
                    {"lizi_yishan.plist", 0, -20, 1.3f, false}};
    const auto check = [&] {
        const auto& emitters = screen->particles();
        ASSERT_EQ(emitters.size(), 3u);
        for (size_t i = 0; i < 3; ++i) {
            const Expected& e = expected[i];
            SCOPED_TRACE(e.file);
            const auto& emitter = emitters[i];
            EXPECT_EQ(emitter->getParent(), badge->getParent());
            EXPECT_TRUE(emitter->isActive());  // the file was read
            EXPECT_FLOAT_EQ(emitter->getPositionX(), anchor.x + e.dx);
            EXPECT_FLOAT_EQ(emitter->getPositionY(), anchor.y + e.dy);
            EXPECT_FLOAT_EQ(emitter->getScale(), e.scale);
            for (const char* name : {"img_1", "img_2", "img_3"})
                EXPECT_EQ(emitter->getLocalZOrder() < screen->widgets().get(name)->getLocalZOrder(), e.behind);
        }
    };
    check();
    const auto first = screen->particles().front();
    screen->btnNext();
    kit.advance(0.7);
    ASSERT_EQ(screen->position(), 2u);
    check();
    EXPECT_NE(screen->particles().front(), first);
    EXPECT_EQ(first->getParent(), nullptr);
    // One set only: the badges' panel holds no emitter of an earlier place.
    size_t emitters = 0;
    for (const auto& child : badge->getParent()->getChildren())
        emitters += dynamic_cast<plat::ParticleSystem*>(child.get()) ? 1 : 0;
    EXPECT_EQ(emitters, 3u);
    screen->selectTab(2);
    EXPECT_TRUE(screen->particles().empty());
    for (const auto& child : badge->getParent()->getChildren())
        EXPECT_EQ(dynamic_cast<plat::ParticleSystem*>(child.get()), nullptr);
}

TEST_F(ThroneCelebrityTest, ARankingNotHandedOverShowsTheEmptyState) {
    auto screen = testutil::openAsTheStackDoes(kit, StarFieldTempleCelebrity::create(28, std::nullopt));
    screen->selectTab(2);
    EXPECT_EQ(screen->position(), 0u);
    EXPECT_FALSE(screen->widgets().get("btn_nex")->isVisible());
    EXPECT_FALSE(screen->widgets().get("img_1")->isVisible());
    EXPECT_FALSE(screen->widgets().get<varo::UIButton>("btn_more")->isButtonEnabled());
    EXPECT_FALSE(screen->figureHero());
    screen->btnMore();
    EXPECT_TRUE(varo::ScreenRegistry::global().opened().empty());
}

TEST_F(ThroneCelebrityTest, TheStandInFigureStaysUntilTheEntryIsShownAgainAfterTheHeroesCame) {
    auto screen = testutil::openAsTheStackDoes(kit, StarFieldTempleCelebrity::create(28, 29));
    ASSERT_EQ(screen->figureHero(), std::optional<int64_t>(10000));
    mgr<varo::HeroMgr>().ReqOtherHeroList(5002);
    ASSERT_TRUE(stepUntil([] { return mgr<varo::HeroMgr>().GetOtherPlayerHeroList(5002).has_value(); }));
    kit.stepFrames(3);
    EXPECT_EQ(screen->figureHero(), std::optional<int64_t>(10000)) << "the heroes' coming redraws nothing";
    // The tabs start again at the first place, which now picks its hero.
    screen->selectTab(2);
    screen->selectTab(1);
    EXPECT_EQ(screen->figureHero(), std::optional<int64_t>(10005));
}

}  // namespace
