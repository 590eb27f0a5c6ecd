#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "app/allscreens/ContentChecks.h"
#include "app/kit/ViewsFixture.h"
#include "platform/engine/Label.h"
#include "platform/engine/Node.h"

namespace {

TEST(ContentChecksText, TellsANameMadeOfANumberFromOneThatKeepsIt) {
    struct Case {
        const char* text;
        bool numbered;
    };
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
        EXPECT_EQ(contentchecks::numberMadeName(c.text).has_value(), c.numbered) << c.text;
    }
}

TEST(ContentChecksText, FindsQuestionMarksForANameButNotAHelpMark) {
    struct Case {
        const char* text;
        bool found;
    };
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
    for (const Case& c : {Case{"Wounded: 30/0", true}, Case{"Capacity 1,200/1,000", true}, Case{"伤兵：31/30", true},
                          Case{"Раненые: 5/2", true}, Case{"Wounded: 20/30", false},
                          Case{"Capacity 1,000/1,000", false}, Case{"Collect 1000 Gold 1,020/1,600", false},
                          Case{"Page 5/3", false}, Case{"Wounded: 200/2k", false}, Case{"Wounded: 2.5k/2k", true}}) {
        EXPECT_EQ(contentchecks::overLimit(c.text).has_value(), c.over) << c.text;
    }
}

// The planted faults on the kit's stage, as the all-screens run meets them.
class ContentChecksPlanted : public views_test::ViewsTest {
public:
    std::shared_ptr<plat::Node> root = plat::Node::create();
    ContentChecksPlanted() {
        root->setName("planted");
        kit.scene().addChild(root);
    }
    ~ContentChecksPlanted() override { root->removeFromParent(); }
    void label(const std::string& name, const std::string& text, float y) {
        auto l = plat::Label::createWithSystemFont(text, "", 20);
        l->setName(name);
        l->setAnchorPoint({0, 0});
        l->setPosition({20, y});
        root->addChild(l);
    }
};

TEST_F(ContentChecksPlanted, FindsEachPlantedFaultAndPassesTheMendedNames) {
    label("quest", "Legion Quest 7", 40);
    label("material", "Material 9", 80);
    label("wounded", "Wounded: 30/0", 120);
    label("officer", "??", 160);
    label("mended", "Blue Legion Quest: Ore ×2500, 10:00", 200);
    label("mendedMaterial", "White Iron Ore", 240);
    label("rows", "Wounded: 20/30", 280);
    std::vector<std::string> found;
    for (const auto& f : contentchecks::contentFindings(*root)) found.push_back(f.kind + " " + f.detail);
    ASSERT_EQ(found.size(), 4u) << ::testing::PrintToString(found);
    EXPECT_NE(found[0].find("number-name planted/quest"), std::string::npos) << found[0];
    EXPECT_NE(found[1].find("number-name planted/material"), std::string::npos) << found[1];
    EXPECT_NE(found[2].find("over-limit planted/wounded"), std::string::npos) << found[2];
    EXPECT_NE(found[3].find("unknown-name planted/officer"), std::string::npos) << found[3];
}

}  // namespace
