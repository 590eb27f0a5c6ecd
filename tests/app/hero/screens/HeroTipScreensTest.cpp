// The unlock tip and the level-up frame over the demo account (10003
// locked with 49 of its 50 pieces, 10000 a commander, 10001 an aedile,
// 10002 unlocked by the castle).
#include <gtest/gtest.h>

#include "app/Mgr.h"
#include "app/config/ltable/HeroLT.h"
#include "app/hero/screens/HeroScreensFixture.h"
#include "app/models/hero/HeroItem.h"
#include "app/models/hero/HeroMgr.h"
#include "app/views/hero/HeroTip.h"
#include "app/views/main/startup/HeroLevelUpInfo.h"
#include "platform/core/Record.h"

namespace {

using heroscreens::HeroScreensFixture;
using varo::mgr;
namespace tip = varo::HeroTipController;

class HeroTipScreensTest : public HeroScreensFixture {
protected:
    // The tip is closed before the base fixture tears down, so a test that ends with one still
    // showing leaves none open for the next.
    void TearDown() override {
        closeTip();
        HeroScreensFixture::TearDown();
    }
    // A hero without a piece gives 0, which the first test rejects before it adds anything.
    int64_t pieceOf(int64_t hero) { return varo::HeroLT::getPieceIDByHeroID(hero).value_or(0); }
    // Null both when nothing is called HeroTip and when the node found is of another type.
    varo::HeroTip* shownTip() { return dynamic_cast<varo::HeroTip*>(kit.find("HeroTip")); }
    void closeTip() {
        if (auto* t = shownTip()) t->tapElsewhere();
    }
};

TEST_F(HeroTipScreensTest, OnlyALockedHerosFullPiecesBringTheTip) {
    struct Case {
        const char* what;
        int64_t hero;
        bool tip;
    } cases[] = {
        {"castle hero", 10001, false},
        {"the other castle hero", 10002, false},
        {"a starred hero", 10000, false},
        {"locked with its pieces", 10003, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const int64_t piece = pieceOf(c.hero);
        ASSERT_NE(piece, 0);
        // 100 pieces cover the 50 that 10003 needs whatever was held before, so a case without a
        // tip is down to the hero's state and not to a short count.
        addCount(piece, 100);
        tip::showTip(piece);
        EXPECT_EQ(shownTip() != nullptr, c.tip);
        EXPECT_EQ(tip::isOpenView(), c.tip);
        closeTip();
    }
}

TEST_F(HeroTipScreensTest, OneTipAtATimeAndAgainOnceClosed) {
    const int64_t piece = pieceOf(10003);
    addCount(piece, 1);  // 50 of 50
    tip::showTip(piece);
    ASSERT_NE(shownTip(), nullptr);
    // With 51 pieces the count still suffices, so only the tip already showing can hold back a
    // second one.
    addCount(piece, 1);
    tip::showTip(piece);
    size_t tips = 0;
    // Counts the scene's direct children by name, each match adding 1, because a lookup by name
    // would look the same with two tips as with one.
    for (const auto& child : kit.scene().getChildren()) tips += child->getName() == "HeroTip";
    EXPECT_EQ(tips, 1u);
    shownTip()->tapElsewhere();
    EXPECT_FALSE(tip::isOpenView());
    tip::showTip(piece);
    ASSERT_NE(shownTip(), nullptr);
    // The box leads to the hero list on that hero.
    shownTip()->tapBox();
    EXPECT_EQ(shownTip(), nullptr);
    EXPECT_FALSE(tip::isOpenView());
    ASSERT_FALSE(openedNames().empty());
    EXPECT_EQ(openedNames().back(), "HeroController");
    EXPECT_EQ(plat::field<int64_t>(varo::ScreenRegistry::global().opened().back().args, "heroID", 0), 10003);
}

TEST_F(HeroTipScreensTest, ATipThatLeavesWithItsSceneDoesNotSilenceLaterOnes) {
    const int64_t piece = pieceOf(10003);
    addCount(piece, 1);
    tip::showTip(piece);
    ASSERT_TRUE(tip::isOpenView());
    // Nothing calls tapElsewhere or tapBox here, so the open state has to end with the node itself
    // and not only in the tap handlers.
    kit.scene().removeAllChildren();  // a reload of the scene, untapped
    EXPECT_FALSE(tip::isOpenView());
    tip::showTip(piece);
    EXPECT_NE(shownTip(), nullptr);
}

TEST_F(HeroTipScreensTest, TheLevelUpButtonOpensTheSkillTreeOnThePostsTab) {
    struct Case {
        int64_t hero;
    } cases[] = {{10000}, {10001}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.hero);
        // Without this the second hero's pass would find two opened names and fail the comparison
        // with a single one.
        varo::ScreenRegistry::global().clearOpened();
        const varo::HeroItem* hero = mgr<varo::HeroMgr>().GetHeroItemByID(c.hero);
        ASSERT_NE(hero, nullptr);
        auto frame = varo::HeroLevelUpInfo::create(c.hero);
        // The frame needs a parent first, or the null parent checked after openSkills would prove
        // nothing.
        kit.scene().addChild(frame, 104);
        frame->openSkills();
        EXPECT_EQ(frame->getParent(), nullptr);
        ASSERT_EQ(openedNames(), std::vector<std::string>{"HeroSkillController"});
        const auto& args = varo::ScreenRegistry::global().opened().back().args;
        EXPECT_EQ(plat::field<int64_t>(args, "oid", 0), c.hero);
        // The tab counts from 0 and the position from 1, so position 1 must arrive as pos 0. The
        // default of 9 keeps a missing pos from passing as that first tab.
        EXPECT_EQ(plat::field<int64_t>(args, "pos", 9), hero->GetPosition() - 1);
    }
}

}  // namespace
