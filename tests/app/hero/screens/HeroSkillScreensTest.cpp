// The skill tree screen and its study pop-up over the demo account (10000,
// a commander at level 12 with points to spend): the tree of each post, the
// reset with and without the reset item, the study buttons and the red
// condition line, the unlock panel.
#include <gtest/gtest.h>

#include "app/Mgr.h"
#include "app/config/ltable/DescriptionLT.h"
#include "app/config/ltable/HeroLT.h"
#include "app/constant/NamedItems.h"
#include "app/constant/globalcmd.h"
#include "app/constant/objectCate.h"
#include "app/constant/whole/Heroes.h"
#include "app/hero/screens/HeroScreensFixture.h"
#include "app/kit/items/PropWindow.h"
#include "app/kit/techtree/TechContentView.h"
#include "app/models/hero/HeroItem.h"
#include "app/models/hero/HeroLogic.h"
#include "app/models/hero/HeroMgr.h"
#include "app/util/I18n.h"
#include "app/views/hero/HeroSkillController.h"
#include "app/views/hero/HeroSkillRules.h"
#include "app/widgets/UIButton.h"
#include "platform/ui/Text.h"

namespace {

using heroscreens::HeroScreensFixture;
using varo::mgr;
namespace gc = varo::globalcmd;
namespace hs = varo::heroskill;
namespace Post = varo::WholeDefine::City_Position;

// A null lookup reads as an empty string, so a comparison with real text fails with both values
// printed instead of crashing the run.
std::string skillText(const varo::WidgetStore& w, const char* name) {
    auto* t = w.get<plat::ui::Text>(name);
    return t ? t->getString() : std::string();
}
// False for a hidden widget and for a null lookup alike, so an EXPECT_FALSE on it also passes when
// the store has no such name.
bool skillShown(const varo::WidgetStore& w, const char* name) {
    auto* n = w.get(name);
    return n && n->isVisible();
}
// Walks the tree depth first, a node's own text before those of its children. Visibility is not
// asked, so hidden texts are collected as well.
std::vector<std::string> textsUnder(const plat::Node& node) {
    std::vector<std::string> out;
    if (auto* t = dynamic_cast<const plat::ui::Text*>(&node)) out.push_back(t->getString());
    for (const auto& child : node.getChildren()) {
        const auto below = textsUnder(*child);
        out.insert(out.end(), below.begin(), below.end());
    }
    return out;
}
// As with skillShown, a null lookup counts as not enabled.
bool enabled(const varo::WidgetStore& w, const char* name) {
    auto* b = w.get<varo::UIButton>(name);
    return b && b->isButtonEnabled();
}

class HeroSkillScreensTest : public HeroScreensFixture {
protected:
    // The live record of the manager, by reference: what a test writes here is what the rules and
    // a pop-up built afterwards read. The result is not checked for null, so the demo account must
    // hold hero 10000.
    varo::HeroItem& hero() { return *mgr<varo::HeroMgr>().GetHeroItemByID(10000); }
    std::shared_ptr<varo::HeroSkillController> screen(int64_t pos = 0) {
        return open(varo::HeroSkillController::create({10000, 1}, pos));
    }
    // Adds the pop-up to the scene and leaves it there; a test that opens several removes the one
    // before. Hero levels, points and skills are set before this call, since the tests read the
    // widgets straight after it.
    std::shared_ptr<varo::HeroTechPopLayer> pop(int64_t skill, bool isUnlock) {
        auto window = varo::HeroTechPopLayer::create({10000, 1}, skill, isUnlock);
        kit.scene().addChild(window, 100);
        return window;
    }
    // Sets one skill's level on the live record, as a hero update would.
    void setSkill(int64_t skill, int64_t level) {
        // The row may be new to this hero, so its id and top level are filled in along with the
        // level.
        auto& record = hero().skillList_[skill];
        record.ObjectID_ = skill;
        record.lv_ = level;
        // Level 0 stands for a skill not learned yet; the condition and unlock tests use it for
        // 53001.
        record.UnLock_ = level > 0;
        record.MaxLv_ = varo::HeroLT::GetHeroSkillMaxLv(skill);
    }
};

TEST(HeroSkillRules, TheTabIsThePostLessOneAndACivilianOpensTheFirst) {
    struct Case {
        int64_t pos;
        int tab;
    } cases[] = {{-1, 0}, {0, 0}, {1, 1}, {2, 2}, {3, 0}, {7, 0}};
    // Posts 1 and 2 open the tab of their own number. The other values tried, below the range
    // (-1), zero and above it (3, 7), fall back to tab 0.
    for (const Case& c : cases) EXPECT_EQ(hs::tabOf(c.pos), c.tab) << c.pos;
}

TEST(HeroSkillRules, LevelsFortyNineAndSixtyNineBringTwoPoints) {
    struct Case {
        int64_t level;
        double points;
    } cases[] = {{1, 1}, {48, 1}, {49, 2}, {50, 1}, {68, 1}, {69, 2}};
    // Both neighbours of 49 and the level just below 69 are tried too, so reward rows shifted by
    // one level would show.
    for (const Case& c : cases) {
        const auto reward = varo::HeroLT::GetHeroReward(c.level);
        ASSERT_TRUE(reward) << c.level;
        EXPECT_EQ(reward->at(varo::objectCateID::SKILL_POINT), c.points) << c.level;
    }
}

TEST_F(HeroSkillScreensTest, EachPostOpensItsTreeWhoseSlotsHoldItsSkills) {
    struct Case {
        int64_t pos;
        int tab;
        int64_t firstSkill;
        size_t skills;
        int64_t post;  // whose holder the tree's skills serve
    } cases[] = {{-1, 0, 53023, 11, Post::Commander},
                 {0, 0, 53023, 11, Post::Commander},
                 {1, 1, 53000, 17, Post::Aediles},
                 {2, 2, 53028, 12, Post::Vindicator}};
    // Positions -1 and 0 give the same tree, the commander's, so a hero without one of the other
    // two posts still sees 11 skills.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.pos);
        auto s = screen(c.pos);
        EXPECT_EQ(s->tab(), c.tab);
        ASSERT_NE(s->content(), nullptr);
        EXPECT_EQ(s->content()->param().techIDs.size(), c.skills);
        // Slots count from 1, so cellAt(c.skills) below is the last one: slot 17 in the tree of
        // position 1.
        ASSERT_NE(s->content()->cellAt(1), nullptr);
        EXPECT_EQ(s->content()->cellAt(1)->record().ObjectID_, c.firstSkill);
        EXPECT_NE(s->content()->cellAt(c.skills), nullptr);
        // Every slot names a skill of the table with its levels: an id the
        // table lacks shows "unKnown (0/0)".
        for (size_t slot = 1; slot <= c.skills; ++slot) {
            auto* cell = s->content()->cellAt(slot);
            ASSERT_NE(cell, nullptr) << slot;
            const int64_t skill = cell->record().ObjectID_;
            EXPECT_EQ(cell->record().MaxLv_, 5) << skill;
            for (const std::string& text : textsUnder(*cell)) {
                EXPECT_EQ(text.find("unKnown"), std::string::npos) << skill << ": " << text;
            }
            // A skill of the tree serves the tree's post at every level and
            // raises what that post counts: one of another post's would be
            // learned here and never add to anything.
            for (int64_t level = 0; level <= cell->record().MaxLv_; ++level) {
                EXPECT_EQ(varo::HeroLT::GetHeroSkillCate(skill, level), c.post) << skill << " Lv." << level;
                const auto result = varo::HeroLT::GetHeroSkillResult(skill, level);
                // Stops before the dereference below, and refuses an empty result, over which the
                // property loop would pass without checking anything.
                ASSERT_TRUE(result && !result->empty()) << skill << " Lv." << level;
                for (const auto& [property, value] : *result) {
                    EXPECT_TRUE(varo::HeroLogic::inPropertyList(c.post, property)) << skill << " raises " << property;
                }
            }
        }
        EXPECT_EQ(s->content()->param().hero.ObjectID, 10000);
        // Clears this case's screen away, so the next one is opened on an empty scene.
        kit.scene().removeAllChildren();
    }
}

TEST_F(HeroSkillScreensTest, ATabKeepsOneTreeViewAndTheResetButton) {
    auto s = screen(-1);
    // Kept as a raw pointer to compare by address: selecting a tab must refill this view, not
    // replace it. 53028 below is the first skill of tab 2, which shows that the content did
    // change.
    auto* view = s->content();
    s->selectTab(2);
    EXPECT_EQ(s->content(), view);
    EXPECT_EQ(s->content()->param().techIDs.front(), 53028);
    ASSERT_NE(view->moreButton(), nullptr);
    EXPECT_EQ(s->pointsText(), varo::i18nText("skill_point_num", {{"value", std::to_string(hero().skillPoint_)}}));
}

TEST_F(HeroSkillScreensTest, WithTheResetItemTheResetIsSentAtOnce) {
    // The item has to be in stock before resetSkills is called, as its presence decides between
    // sending the plain reset and opening the purchase window.
    addCount(varo::SpecialItem::REGRET_PORTIAL, 1);
    auto s = screen();
    s->resetSkills();
    EXPECT_EQ(kit.find("PropWindow"), nullptr);
    ASSERT_TRUE(stepUntil([&] { return !receivedFor(gc::CMD_HERO_MODULE, gc::CTS_RESET_SKILL_POINT).empty(); }));
    // Read once the plain request has come in; checked earlier, it could pass merely because
    // nothing had arrived yet.
    EXPECT_TRUE(receivedFor(gc::CMD_HERO_MODULE, gc::CTS_BUYUSE_RESET_SKILL_POINT).empty());
}

TEST_F(HeroSkillScreensTest, WithoutTheItemTheBoughtResetHoldsItsButtonUntilTheAnswer) {
    // Nothing is added to the stock here, so the test relies on the demo account starting without
    // the reset item.
    auto s = screen();
    s->resetSkills();
    // The cast gives null both when no node is found and when the node is of another type, and the
    // assert below catches either.
    auto* window = dynamic_cast<varo::PropWindow*>(kit.find("PropWindow"));
    ASSERT_NE(window, nullptr);
    EXPECT_TRUE(receivedFor(gc::CMD_HERO_MODULE, gc::CTS_RESET_SKILL_POINT).empty());
    // Confirms the purchase. The manager then counts one reset as out, and the button stays
    // disabled until the answer brings that count back to 0.
    window->act(nullptr);
    EXPECT_EQ(mgr<varo::HeroMgr>().resetBuysOut(), 1);
    EXPECT_FALSE(s->content()->moreButton()->isButtonEnabled());
    s->resetSkills();  // a second tap while the first is out opens nothing
    EXPECT_EQ(kit.find("PropWindow"), nullptr);
    ASSERT_TRUE(stepUntil([&] { return mgr<varo::HeroMgr>().resetBuysOut() == 0; }));
    // Exactly one request: the second resetSkills call, made while the first was unanswered, must
    // not have sent another.
    EXPECT_EQ(receivedFor(gc::CMD_HERO_MODULE, gc::CTS_BUYUSE_RESET_SKILL_POINT).size(), 1u);
    EXPECT_TRUE(s->content()->moreButton()->isButtonEnabled());
}

TEST_F(HeroSkillScreensTest, TheStudyButtonsFollowTheRuleAndThePoints) {
    // Taken from the table, so the top level case follows the data. With a top of 5 the level
    // label reads "1/5" for the first two cases and "5/5" for the last.
    const int64_t top = varo::HeroLT::GetHeroSkillMaxLv(53000);
    struct Case {
        const char* what;
        int64_t level, points;
        bool buttons, maxShown;
    } cases[] = {
        {"learned with points", 1, 3, true, false},
        {"no points", 1, 0, false, false},
        {"top level", top, 3, false, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        setSkill(53000, c.level);
        hero().skillPoint_ = c.points;
        auto window = pop(53000, true);
        const auto& w = window->widgets();
        EXPECT_EQ(enabled(w, "btn_study"), c.buttons);
        EXPECT_EQ(enabled(w, "btn_study_full"), c.buttons);
        EXPECT_EQ(skillShown(w, "lab_max_level"), c.maxShown);
        // The next level's line and the top level's label exclude each other: exactly one of them
        // shows in each case.
        EXPECT_EQ(skillShown(w, "lab_next"), !c.maxShown);
        EXPECT_EQ(skillText(w, "lab_level"), std::to_string(c.level) + "/" + std::to_string(top));
        window->removeFromParent();
    }
}

TEST_F(HeroSkillScreensTest, TheConditionLineNamesTheLastUnmetCondition) {
    // 53001 is learned at hero level 20 with 53000 at level 5.
    struct Case {
        const char* what;
        int64_t heroLv, prerequisite;
        std::string line;
    } cases[] = {
        {"hero level", 1, 5, varo::i18nText("skill_hero_cond", {{"lv", "20"}})},
        {"both: the skill holds", 1, 1,
         varo::i18nText("skill_lv_cond", {{"name", varo::DescriptionLT::GetName(53000)}})},
        {"prerequisite", 30, 1, varo::i18nText("skill_lv_cond", {{"name", varo::DescriptionLT::GetName(53000)}})},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        hero().lv_ = c.heroLv;
        // Points are in hand, so the disabled study button below is due to the unmet condition and
        // not to a lack of points.
        hero().skillPoint_ = 3;
        setSkill(53000, c.prerequisite);
        setSkill(53001, 0);
        auto window = pop(53001, false);
        EXPECT_TRUE(skillShown(window->widgets(), "lab_cond"));
        // In the second case hero level 1 is below 20 and 53000 at level 1 is below 5. Both
        // conditions fail, yet the one line shows the skill's text, not the hero level's.
        EXPECT_EQ(skillText(window->widgets(), "lab_cond"), c.line);
        EXPECT_FALSE(enabled(window->widgets(), "btn_study"));
        window->removeFromParent();
    }
    // Met conditions hide the line.
    hero().lv_ = 30;
    // Hero level 30 and 53000 at level 5 meet both conditions, so the rule, asked directly without
    // a window, returns no line.
    setSkill(53000, 5);
    EXPECT_EQ(hs::conditionLine(hero(), 53001), std::nullopt);
}

TEST_F(HeroSkillScreensTest, TheUnlockPanelFollowsTheOpeningAndMarksUnmetLines) {
    // Level 12 is short of the 20 that 53001 needs, while 53000 at level 5 is enough: one unmet
    // line and one met line.
    hero().lv_ = 12;
    setSkill(53000, 5);
    setSkill(53001, 0);
    auto window = pop(53001, false);
    ASSERT_TRUE(skillShown(window->widgets(), "panel_unlock"));
    const auto lines = hs::unlockLines(hero(), 53001);
    ASSERT_EQ(lines.size(), 2u);
    EXPECT_EQ(window->unlockLines().size(), 2u);
    // rfind with position 0 tests whether the text begins with the name of the hero level. That
    // line is expected unmet, and the other, about the skill, met.
    for (const auto& line : lines)
        EXPECT_EQ(line.met, line.text.rfind(varo::DescriptionLT::GetName(varo::objectCateID::HERO_LV), 0) != 0)
            << line.text;
    // Learned since: the panel stays until the pop-up is opened again.
    setSkill(53001, 1);
    // setSkill changes the record without telling anyone, so the update event is sent by hand to
    // give the open pop-up its chance to react.
    mgr<varo::HeroMgr>().dispatchObjectIDEvent(varo::HeroMgr::HeroUpdated{{10000, 1}});
    EXPECT_TRUE(skillShown(window->widgets(), "panel_unlock"));
    window->removeFromParent();
    auto again = pop(53001, true);
    EXPECT_FALSE(skillShown(again->widgets(), "panel_unlock"));
}

TEST_F(HeroSkillScreensTest, TheBonusesAreTheLevelsResultsInPercent) {
    setSkill(53001, 1);
    auto window = pop(53001, true);
    // At level 1 the caption carries the value 2. Level 0, asked of the rule below, gives 0.
    EXPECT_EQ(skillText(window->widgets(), "lab_curr"), varo::i18nText("tech_hero_curr", {{"value", "2"}}));
    EXPECT_EQ(hs::bonusPercent(53001, 0), 0);
}

}  // namespace
