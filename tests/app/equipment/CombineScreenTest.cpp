// The combine screen on the screen test kit over the demo account (nine
// 75000 gems that make 75100, two 75014, three green 70501 materials): the
// slots filled as far as the bag allows, the not-enough tips, a double tap
// that sends one combine, the count after the effect, and the materials'
// level by colour.
#include <gtest/gtest.h>

#include "app/Mgr.h"
#include "app/constant/globalcmd.h"
#include "app/constant/objectCate.h"
#include "app/models/general/BagMgr.h"
#include "app/support/OpenScreen.h"
#include "app/support/ScreenFixture.h"
#include "app/support/ShownToPlayer.h"
#include "app/support/SideBySide.h"
#include "app/util/I18n.h"
#include "app/views/equipment/Combine.h"
#include "app/widgets/UIPushButton.h"

namespace {

using varo::i18nText;
namespace gc = varo::globalcmd;
namespace cate = varo::objectCateID;

class CombineScreenTest : public testutil::ScreenFixture {
protected:
    void SetUp() override { loadDemoCity(); }
    std::shared_ptr<varo::ObjCombineController> open(int64_t cateid) {
        return testutil::openAsTheStackDoes(kit, varo::ObjCombineController::create(cateid));
    }
};

TEST_F(CombineScreenTest, FewerThanFourFillTheirSlotsAndLeaveCombineOff) {
    struct Case {
        int64_t cateid, item;
        int slots;
        const char* tip;
    };
    for (const Case& c :
         {Case{cate::GEM, 75014, 2, "combine_gem_not_enough_tip"},
          Case{cate::MATERIAL, 70501, 3, "combine_material_not_enough_tip"}, Case{cate::GEM, 75000, 4, nullptr}}) {
        auto screen = open(c.cateid);
        screen->btnObjCallback({c.item, 0});
        EXPECT_EQ(screen->slotsShown(), c.slots) << c.item;
        EXPECT_EQ(screen->combineEnabled(), c.tip == nullptr) << c.item;
        EXPECT_EQ(screen->tip(), c.tip ? i18nText(c.tip) : std::string()) << c.item;
    }
}

TEST_F(CombineScreenTest, ADoubleTapSendsOneCombineAndFiveRemainEnabled) {
    auto screen = open(cate::GEM);
    screen->btnObjCallback({75000, 0});
    ASSERT_EQ(screen->result(), 75100);
    screen->btnCombineCallback();
    EXPECT_FALSE(screen->combineEnabled()) << "off until the answer";
    screen->btnCombineCallback();
    ASSERT_TRUE(stepUntil([&] { return screen->waiting(); }));
    EXPECT_EQ(receivedFor(gc::CMD_EQUIP_CARD, gc::CTS_MERGE_GEM).size(), 1u);
    ASSERT_TRUE(stepUntil([&] { return varo::mgr<varo::BagMgr>().GetCountByOID(75000) == 5; }));
    kit.advance(varo::combine::kEffectSeconds + 0.1);
    EXPECT_FALSE(screen->waiting());
    EXPECT_EQ(screen->slotsShown(), 4);
    EXPECT_TRUE(screen->combineEnabled());
}

// The three buttons stand inside the screen in every language, their titles
// inside them: the Info button hung 60 points past the edge (the left one
// in Arabic).
TEST_F(CombineScreenTest, TheButtonsStandInsideTheScreenInEachLanguage) {
    testutil::useShippedTexts();
    const testutil::ConfirmSheet sheet;
    ASSERT_TRUE(sheet.loaded());
    const plat::Rect screenBox(0, 0, 640, 960);
    testutil::inEachPlayedLanguage([&](const std::string&) {
        for (const int64_t cateid : {cate::GEM, cate::MATERIAL}) {
            auto screen = open(cateid);
            for (const char* name : {"btn_info", "btn_buy", "btn_combine"}) {
                SCOPED_TRACE(name);
                const auto* button = dynamic_cast<const varo::UIPushButton*>(kit.find(name));
                ASSERT_NE(button, nullptr);
                // The info button is the small "i" picture; the others are wide.
                testutil::expectButtonWithin(screenBox, *button, std::string(name) == "btn_info" ? 50 : 100);
            }
            screen->removeFromParent();
        }
    });
}

// With a choice shown, every place of the upper part stands above the item
// list's tabs and apart from the others, the slots at both ends of their bob:
// the lower slots hung over the tabs.
TEST_F(CombineScreenTest, TheUpperPartsPlacesStandAboveTheListAndApart) {
    testutil::inEachPlayedLanguage([&](const std::string& language) {
        auto screen = open(cate::GEM);
        screen->btnObjCallback({75000, 0});
        ASSERT_EQ(screen->slotsShown(), 4);
        const float listTop = 505;
        std::vector<std::pair<std::string, plat::Rect>> boxes;
        for (const char* name : {"panel_cur_obj", "panel_combine_obj", "panel_obj_combine", "lab_cur_obj_name",
                                 "lab_combine_obj_name", "btn_info"})
            boxes.emplace_back(name, testutil::drawnBox(*kit.find(name)));
        for (int k = 1; k <= 4; ++k) {
            plat::Rect box = testutil::drawnBox(*kit.find("panel_obj_" + std::to_string(k)));
            box.origin.y -= 10;
            box.size.height += 20;
            boxes.emplace_back("panel_obj_" + std::to_string(k), box);
        }
        for (size_t i = 0; i < boxes.size(); ++i) {
            EXPECT_GE(boxes[i].second.minY(), listTop) << language << " " << boxes[i].first;
            EXPECT_LE(boxes[i].second.maxY(), 960 - 100) << language << " " << boxes[i].first;
            for (size_t j = i + 1; j < boxes.size(); ++j) {
                // Two slots bob together, a fifth of a second apart: they are
                // kept apart where they rest.
                const bool slots = i >= 6 && j >= 6;
                plat::Rect a = boxes[i].second, b = boxes[j].second;
                if (slots) {
                    a.origin.y += 10, a.size.height -= 20;
                    b.origin.y += 10, b.size.height -= 20;
                }
                EXPECT_TRUE(testutil::apart(a, b)) << language << " " << boxes[i].first << " " << boxes[j].first;
            }
        }
        screen->removeFromParent();
    });
}

TEST_F(CombineScreenTest, AMaterialsLevelIsItsColourRank) {
    struct Case {
        int64_t material, level;
    };
    for (const Case& c : {Case{70000, 1}, Case{70501, 2}, Case{71002, 3}, Case{71501, 4}})
        EXPECT_EQ(varo::combine::levelOf(cate::MATERIAL, c.material), c.level) << c.material;
    EXPECT_EQ(varo::combine::levelOf(cate::GEM, 75000), 1);
    EXPECT_EQ(varo::combine::levelOf(cate::GEM, 1), 0) << "a gem the table lacks";
}

}  // namespace
