/*
 * Tests the content checks at two levels. Three table tests hand plain strings to numberMadeName,
 * unknownName and overLimit, and look only at whether a value comes back. The fixture's tests
 * plant labels and a wheel under a node on the kit's scene, then run the tree-wide checks, flatten
 * each finding to its kind and detail, and compare that text. In the planted table, every fault
 * must give exactly one finding and every mended form none, so a check that reports too much fails
 * as surely as one that misses.
 */
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "app/allscreens/ContentChecks.h"
#include "app/allscreens/ScreenChecks.h"
#include "app/controllers/ScreenRegistry.h"
#include "app/kit/ViewsFixture.h"
#include "platform/engine/Label.h"
#include "platform/engine/Node.h"

namespace {

TEST(ContentChecksText, TellsANameMadeOfANumberFromOneThatKeepsIt) {
    struct Case {
        const char* text;
        bool numbered;
    };
    // The shape "word, then number" does not decide: "Power 48210" and "Setting 2" have it and
    // must pass, while "Legion Research 11" must not. " Achievement 201 " must be found despite
    // the spaces round it.
    for (const Case& c : {Case{"Legion Quest 7", true},
                          Case{"Material 9", true},
                          Case{"White Material 15", true},
                          Case{"Purple Material 2", true},
                          Case{"军团任务1", true},
                          Case{"白色材料9", true},
                          Case{"مهمة الفيلق 5", true},
                          Case{"Задание легиона 14", true},
                          Case{"Legion Research 11", true},
                          Case{"خوذة زرقاء 1", true},
                          Case{"البحث العسكري 2", true},
                          Case{"تسريع 5", true},
                          Case{"المتمردون مستوى 3", false},
                          Case{"سلاح أزرق: صحة القوات والفخاخ، مستوى 5", false},
                          Case{"Defeat Rebels Lv.0", true},
                          Case{" Achievement 201 ", true},
                          Case{"Rebels Lv.12", false},
                          Case{"Infantry T3", false},
                          Case{"Expedition Chapter 1", false},
                          Case{"Invasion Wave 4", false},
                          Case{"Campaign 2-7", false},
                          Case{"Green Set: March Speed, Lv.1", false},
                          Case{"Blue Legion Quest: Ore ×2500, 10:00", false},
                          Case{"Iron Ore ×9", false},
                          Case{"Castle Lv.20", false},
                          Case{"第3章", false},
                          Case{"Мятежники ур. 5", false},
                          Case{"Power 48210", false},
                          Case{"Setting 2", false}}) {
        // The returned name itself is not compared. The text is streamed into the message because
        // nothing else tells which row of the table failed.
        EXPECT_EQ(contentchecks::numberMadeName(c.text).has_value(), c.numbered) << c.text;
    }
}

TEST(ContentChecksText, FindsQuestionMarksForANameButNotAHelpMark) {
    struct Case {
        const char* text;
        bool found;
    };
    // A single mark counts after a label and colon ("Officer: ?") but not at the end of a sentence
    // ("Why not?"). The full-width marks and colon of Chinese text must be recognised too.
    for (const Case& c :
         {Case{"??", true}, Case{"????? / ?????", true}, Case{"Officer: ?", true}, Case{"名字：??", true},
          Case{"?", false}, Case{"Why not?", false}, Case{"Join the Legion?", false},
          Case{"Как помогать союзникам?", false}, Case{"名字：？？", true}, Case{"Officer Bear", false}}) {
        EXPECT_EQ(contentchecks::unknownName(c.text).has_value(), c.found) << c.text;
    }
}

TEST(ContentChecksText, FindsACountOverTheLimitTheScreenNames) {
    struct Case {
        const char* text;
        bool over;
    };
    // Numbers are compared by value: "1,200/1,000" is 1200 over 1000, "200/2k" is 200 under 2000,
    // and "2.5k/2k" is 2500 over 2000. A count equal to its limit passes, and "Page 5/3" passes
    // because a page is no limit.
    for (const Case& c : {Case{"Wounded: 30/0", true}, Case{"Capacity 1,200/1,000", true}, Case{"伤兵：31/30", true},
                          Case{"Раненые: 5/2", true}, Case{"Wounded: 20/30", false},
                          Case{"Capacity 1,000/1,000", false}, Case{"Collect 1000 Gold 1,020/1,600", false},
                          Case{"Page 5/3", false}, Case{"Wounded: 200/2k", false}, Case{"Wounded: 2.5k/2k", true}}) {
        EXPECT_EQ(contentchecks::overLimit(c.text).has_value(), c.over) << c.text;
    }
}

// The planted faults on the kit's stage, as the all-screens run meets them:
// the labels' content and the lists the screen's registration says the demo
// fills (the slot machine's wheel among them).
class ContentChecksPlanted : public views_test::ViewsTest {
public:
    std::shared_ptr<plat::Node> root = plat::Node::create();
    ContentChecksPlanted() {
        // This name begins the path in each label finding, so the expected texts "planted/quest"
        // and the like depend on it.
        root->setName("planted");
        kit.scene().addChild(root);
    }
    // Runs before the base fixture is torn down, while the scene that holds the node still stands.
    ~ContentChecksPlanted() override { root->removeFromParent(); }
    void label(const std::string& name, const std::string& text, float y) {
        auto l = plat::Label::createWithSystemFont(text, "", 20);
        l->setName(name);
        l->setAnchorPoint({0, 0});
        l->setPosition({20, y});
        root->addChild(l);
    }
    // The slot machine's wheel as its screen builds it: a holder of no size
    // at the middle, its prizes round it (none when `prizes` is 0).
    void wheel(int prizes) {
        auto screen = plat::Node::create();
        // found() uses this same spelling both to find the node and to look up the registration; a
        // change in one place only would leave the wheel unchecked.
        screen->setName("CircelRouletteController");
        auto circle = plat::Node::create();
        circle->setName("panel_circle");
        // No content size is set, on purpose: listFindings then treats the node as a holder and
        // counts any shown child that has a size, without cutting it to a view.
        circle->setPosition({320, 540});
        for (int i = 0; i < prizes; ++i) {
            auto prize = plat::Node::create();
            // A prize without a size would not count as a row, and the filled wheel would be
            // reported as empty.
            prize->setContentSize({96, 96});
            // Integer division puts the prizes in pairs: 0 and 1 at y -48 with x -246 and 150, 2
            // and 3 at y 72, and so on up to 8 and 9 at y 432.
            prize->setPosition({float(i % 2 ? 150 : -246), float(i / 2 * 120 - 48)});
            circle->addChild(prize);
        }
        screen->addChild(circle);
        root->addChild(screen);
    }
    std::vector<std::string> found() const {
        std::vector<std::string> out;
        for (const auto& f : contentchecks::contentFindings(*root)) out.push_back(f.kind + " " + f.detail);
        // The lists of the slot machine's registration, on its screen.
        plat::Node* screen = root->getChildByName("CircelRouletteController");
        const varo::ScreenEntry* slots = varo::ScreenRegistry::global().find("CircelRouletteController");
        // Without a planted wheel the list check is skipped, as it would otherwise report the
        // wheel missing in every label case. The screen is passed as the root, so these paths
        // begin at its name and not at "planted".
        if (screen && slots)
            for (const auto& f : screenchecks::listFindings(*screen, slots->options.filledLists))
                out.push_back(f.kind + " " + f.detail);
        return out;
    }
};

TEST_F(ContentChecksPlanted, FindsEachPlantedFaultAndPassesTheMendedForms) {
    struct Case {
        const char* what;
        // Takes the fixture as an argument, so the table's lambdas capture nothing and work on
        // whichever test object runs them.
        std::function<void(ContentChecksPlanted&)> plant;
        const char* finding;  // empty: the mended form passes
    };
    const Case cases[] = {
        {"a legion quest named by its number", [](auto& t) { t.label("quest", "Legion Quest 7", 40); },
         "number-name planted/quest"},
        {"a material named by its number", [](auto& t) { t.label("material", "Material 9", 80); },
         "number-name planted/material"},
        {"a count over its limit", [](auto& t) { t.label("wounded", "Wounded: 30/0", 120); },
         "over-limit planted/wounded"},
        {"question marks for a name", [](auto& t) { t.label("officer", "??", 160); }, "unknown-name planted/officer"},
        {"an empty slot machine", [](auto& t) { t.wheel(0); },
         "empty-list CircelRouletteController/panel_circle shows no row, though the demo fills it"},
        {"a legion quest by what it asks",
         [](auto& t) { t.label("mended", "Blue Legion Quest: Ore ×2500, 10:00", 200); }, ""},
        {"a material by its stuff", [](auto& t) { t.label("mendedMaterial", "White Iron Ore", 240); }, ""},
        {"a count within its limit", [](auto& t) { t.label("rows", "Wounded: 20/30", 280); }, ""},
        {"a slot machine with its prizes", [](auto& t) { t.wheel(10); }, ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Clears the case before. Its fault would otherwise be found again, and the wheel looked
        // up by name could be the earlier, empty one.
        root->removeAllChildren();
        c.plant(*this);
        const auto f = found();
        if (*c.finding == '\0') {
            EXPECT_TRUE(f.empty()) << ::testing::PrintToString(f);
            continue;
        }
        // Guards f[0] below. A failure here ends the whole test, so the later cases do not run,
        // whereas a failed mended form lets the loop go on.
        ASSERT_EQ(f.size(), 1u) << ::testing::PrintToString(f);
        // A substring is enough: the detail may go on after the path, for instance with the shown
        // text.
        EXPECT_NE(f[0].find(c.finding), std::string::npos) << f[0];
    }
}

// A name taken from the English table, shown in Chinese, is found; its
// Chinese form and a player's own name pass.
TEST_F(ContentChecksPlanted, FindsATextLeftInEnglish) {
    // "Reward" is shown by no label and must yield nothing. "Brannoc" is in Latin letters but not
    // in this set, so the script of a text alone must not make it a finding.
    const std::set<std::string> english = {"Vanguard Titan", "Reward"};
    label("titan", "Vanguard Titan", 40);
    label("mended", "先锋泰坦", 80);
    label("player", "Brannoc", 120);
    std::vector<std::string> out;
    for (const auto& f : contentchecks::englishFindings(*root, english)) out.push_back(f.kind + " " + f.detail);
    ASSERT_EQ(out.size(), 1u) << ::testing::PrintToString(out);
    EXPECT_NE(out[0].find("left-english planted/titan"), std::string::npos) << out[0];
}

}  // namespace
