// The healing screens over the demo account against the test server on
// loopback: the first choice that spends the stock in row order, the cost
// of a choice beyond the stock, the pay buttons held until the server's
// answer, the cost strip and the picks when the rows are rebuilt, the
// running healing, and the one-kind healing window.
#include <gtest/gtest.h>

#include "app/Mgr.h"
#include "app/constant/globalcmd.h"
#include "app/constant/objectCate.h"
#include "app/constant/whole/Queues.h"
#include "app/controllers/BuildingOpeners.h"
#include "app/hospital/HospitalFixture.h"
#include "app/kit/bars/TimeLBSpeedUpAndCancelView.h"
#include "app/kit/troops/ArmyCells.h"
#include "app/models/troops/BarracksMgr.h"
#include "app/support/ReadingMirror.h"
#include "app/util/I18n.h"
#include "app/util/functionCommon/Format.h"
#include "app/util/functionCommon/Language.h"
#include "app/util/functionCommon/Time.h"
#include "app/views/hospital/ArmyTreatController.h"
#include "app/views/hospital/CampSelectTreat.h"
#include "app/views/hospital/TreatCells.h"
#include "app/widgets/UIPushButton.h"
#include "platform/engine/Label.h"
#include "platform/ui/Find.h"
#include "platform/ui/Slider.h"
#include "platform/ui/Text.h"

namespace {

using plat::Record;
using varo::ArmyTreatCell;
using varo::ArmyTreatController;
using varo::i18nText;
namespace gc = varo::globalcmd;
namespace oc = varo::objectCateID;
using Entry = ArmyTreatController::CureEntry;

// One troop of either barracks kind heals for 60 of each of these.
constexpr int64_t kCosted[] = {oc::FOOD, oc::WOOD, oc::ORE, oc::SILVER};
constexpr double kUnitCost = 60;

std::string labelOf(varo::UIPushButton* b) {
    auto* l = b ? b->getButtonLabel() : nullptr;
    return l ? l->getString() : std::string();
}

std::string textOf(const varo::WidgetStore& widgets, const char* name) {
    auto* t = widgets.get<plat::ui::Text>(name);
    return t ? t->getString() : std::string("<missing>");
}

class HealingScreenTest : public hospitaltest::HospitalFixture {
protected:
    void SetUp() override { loadDemo(startofplay::demoAccount()); }

    void setAll(double amount) {
        std::vector<std::pair<int64_t, double>> stock;
        for (int64_t r : kCosted) stock.emplace_back(r, amount);
        setStock(stock);
    }
    std::shared_ptr<ArmyTreatController> openBarracks() { return open(ArmyTreatController::create()); }
    bool treatOn(const ArmyTreatController& s) { return s.treatButton()->isButtonEnabled(); }
    bool instantOn(const ArmyTreatController& s) { return s.instantButton()->isButtonEnabled(); }
    std::vector<Record> heals() const {
        return sentBodies(gc::CMD_TROOP_MODULE, gc::CTS_CURE_TROOP, "tutorial.CureTroopPB");
    }
};

// The barracks' wounded of the demo city: 120 of 80000 (listed first: the
// same tier as 80001, and before it in the barracks' list) and 60 of
// 80001; 20 of 80001 are being healed.
TEST_F(HealingScreenTest, TheFirstChoiceSpendsTheStockInRowOrder) {
    endHealings();
    struct Case {
        const char* what;
        std::vector<std::pair<int64_t, double>> stock;
        int64_t first, second;  // 80000, then 80001
        double foodLeft;        // what the food cell shows after the choice
    };
    const double plenty = 1e7;
    const Case cases[] = {
        {"plenty",
         {{oc::FOOD, plenty}, {oc::WOOD, plenty}, {oc::ORE, plenty}, {oc::SILVER, plenty}},
         120,
         60,
         plenty - 180 * kUnitCost},
        {"all of the first row, part of the second",
         {{oc::FOOD, 145 * kUnitCost + 59}, {oc::WOOD, plenty}, {oc::ORE, plenty}, {oc::SILVER, plenty}},
         120,
         25,
         59},
        {"one resource limits both rows",
         {{oc::FOOD, plenty}, {oc::WOOD, 10 * kUnitCost}, {oc::ORE, plenty}, {oc::SILVER, plenty}},
         10,
         0,
         plenty - 10 * kUnitCost},
        {"not one troop", {{oc::FOOD, 59}, {oc::WOOD, 59}, {oc::ORE, 59}, {oc::SILVER, 59}}, 0, 0, 59},
        {"no stock", {{oc::FOOD, 0}, {oc::WOOD, 0}, {oc::ORE, 0}, {oc::SILVER, 0}}, 0, 0, 0},
    };
    for (const Case& c : cases) {
        setStock(c.stock);
        auto screen = openBarracks();
        const std::vector<Entry> expected = {{80000, c.first, c.first}, {80001, c.second, c.second}};
        EXPECT_EQ(screen->cureList(), expected) << c.what;
        ASSERT_NE(screen->cellOf(80000), nullptr) << c.what;
        EXPECT_EQ(screen->cellOf(80000)->count(), c.first) << c.what;
        EXPECT_EQ(screen->cellOf(80001)->count(), c.second) << c.what;
        EXPECT_EQ(textOf(screen->cellOf(80001)->widgets(), "lab_count"), std::to_string(c.second) + "/60") << c.what;
        auto* food = screen->costCells().at(oc::FOOD);
        EXPECT_EQ(food->totalCount() - food->needCount().value_or(0), c.foodLeft) << c.what;
        const bool choice = c.first + c.second > 0;
        EXPECT_EQ(treatOn(*screen), choice) << c.what;
        EXPECT_EQ(instantOn(*screen), choice) << c.what;
        EXPECT_EQ(screen->figures().ReplaceGold, 0) << c.what;
        screen->cleanupTree();
        kit.scene().removeAllChildren();
    }
}

TEST_F(HealingScreenTest, RowsComeInDisplayOrderUnderTheTitleLine) {
    setAll(1e7);
    auto screen = openBarracks();
    std::vector<std::string> rows;
    for (auto* row : screen->rows()) rows.push_back(row->getName());
    // A kind with wounded and healing troops has its slider row first.
    EXPECT_EQ(rows,
              (std::vector<std::string>{"ArmyTreatCell_80000", "ArmyTreatCell_80001", "ArmyTreatCell_ing_80001"}));
    // 180 wounded and 20 healing, against the level-4 barracks' 2000 places.
    EXPECT_EQ(textOf(screen->widgets(), "lab_title"),
              i18nText("wound_troop", {{"value", varo::functionCommon::convertNumberWithUnit(200)},
                                       {"total", varo::functionCommon::convertNumberWithUnit(2000)}}));
    // The strip holds every resource the listed kinds cost.
    std::vector<int64_t> strip;
    for (const auto& [res, cell] : screen->costCells()) strip.push_back(res);
    EXPECT_EQ(strip, (std::vector<int64_t>{oc::SILVER, oc::FOOD, oc::WOOD, oc::ORE}));
}

TEST_F(HealingScreenTest, AChoiceBeyondTheStockLeavesOnlyTheHealForGold) {
    endHealings();
    setAll(145 * kUnitCost + 59);
    auto screen = openBarracks();
    ASSERT_TRUE(treatOn(*screen));

    screen->cellOf(80001)->sliderStep(50);  // 30 of 60
    EXPECT_EQ(screen->cureList()[1].chosen, 30);
    EXPECT_GT(screen->figures().ReplaceGold, 0);
    EXPECT_FALSE(treatOn(*screen));
    EXPECT_TRUE(instantOn(*screen));
    EXPECT_EQ(textOf(screen->widgets(), "lab_dm_count"),
              varo::functionCommon::convertNumberWithUnit(screen->figures().InstantCraft.at(oc::GOLD) +
                                                          screen->figures().ReplaceGold));
    // The costed values are grey while the slider is held; after, each shows
    // its price, red where the stock cannot pay it, as here.
    const plat::Color grey{100, 100, 100, 255};
    auto colour = [&](int64_t res) {
        auto* cell = screen->costCells().at(res);
        auto* value = plat::ui::find<plat::ui::Text>(*cell, "lab_value");
        return value ? value->getTextColor() : plat::Color{};
    };
    EXPECT_EQ(colour(oc::FOOD), grey);
    screen->cellOf(80001)->sliderRelease();
    ASSERT_TRUE(screen->costCells().at(oc::FOOD)->isShort());
    EXPECT_EQ(colour(oc::FOOD), varo::ResourceCell::kShortColour);

    // The max button takes the whole wounded count, beyond the stock too.
    screen->cellOf(80001)->btnMaxCallback();
    EXPECT_EQ(screen->cureList()[1].chosen, 60);
    // Nothing chosen: nothing to pay.
    screen->cellOf(80000)->sliderStep(0);
    screen->cellOf(80001)->sliderStep(0);
    EXPECT_FALSE(treatOn(*screen));
    EXPECT_FALSE(instantOn(*screen));
    EXPECT_EQ(textOf(screen->widgets(), "lab_time"), varo::functionCommon::getTimeStringBySeconds(0));
}

// A second tap before the server answers would pay a second time. The
// server refuses a heal of 59 troops of the first kind.
class HealingAnswerTest : public hospitaltest::HospitalFixture {
protected:
    std::vector<Record> heals() const {
        return sentBodies(gc::CMD_TROOP_MODULE, gc::CTS_CURE_TROOP, "tutorial.CureTroopPB");
    }
    void setAll(double amount) {
        std::vector<std::pair<int64_t, double>> stock;
        for (int64_t r : kCosted) stock.emplace_back(r, amount);
        setStock(stock);
    }
};

TEST_F(HealingAnswerTest, ThePayButtonsWaitForTheServersAnswer) {
    Record refuse = {{"cmd", "CMD_TROOP_MODULE"},
                     {"action", "CTS_CURE_TROOP"},
                     {"request", {{"pbtype", "tutorial.CureTroopPB"}}},
                     {"when", {{"record.troop.0.value", 59}}},
                     {"send", Record::array({{{"cmd", "CMD_TROOP_MODULE"},
                                              {"action", "STC_CURE_TROOP_BACK"},
                                              {"pbtype", "tutorial.CureTroopPB"},
                                              {"record", {{"err", 1604}}}}})}};
    loadDemo(startofplay::withFirstRule(startofplay::demoAccount(), refuse));
    setAll(1e7);
    struct Case {
        const char* what;
        bool instant;
        bool refused;
        int64_t mode;
    };
    const Case cases[] = {
        {"at once, refused", true, true, varo::WholeDefine::ProductionMode::PM_Replace},
        {"with resources, accepted", false, false, varo::WholeDefine::ProductionMode::PM_Resources},
        {"at once, accepted", true, false, varo::WholeDefine::ProductionMode::PM_Replace},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        endHealings();
        pushAndWait(hospitaltest::troopCentre({{1, {{80000, 1000}}}, {2, {{80000, 120}, {80001, 60}}}}));
        auto screen = open(ArmyTreatController::create());
        if (c.refused) {
            screen->cellOf(80000)->setSliderCount(59);
            screen->selectFun(80000, 59);
        }
        const size_t before = heals().size();
        const size_t tipsBefore = tips.tips.size();
        if (c.instant) {
            screen->btnInstantCallback();
            screen->btnInstantCallback();
        } else {
            screen->btnTreatCallback();
            screen->btnTreatCallback();
        }
        EXPECT_TRUE(screen->awaitingAnswer());
        EXPECT_FALSE(screen->treatButton()->isButtonEnabled());
        EXPECT_FALSE(screen->instantButton()->isButtonEnabled());
        ASSERT_TRUE(stepUntil([&] { return !screen->awaitingAnswer(); }));
        ASSERT_TRUE(handleRepliesSoFar());
        const auto sent = heals();
        ASSERT_EQ(sent.size(), before + 1);
        // One row per listed kind, in row order, zero counts included.
        const int64_t first = c.refused ? 59 : 120;
        EXPECT_EQ(sent.back()["troop"],
                  Record::array({{{"key", 80000}, {"value", first}}, {{"key", 80001}, {"value", 60}}}));
        EXPECT_EQ(sent.back()["city"]["ObjectID"], 30001);
        EXPECT_EQ(sent.back().value("productionMode", 0), c.mode);
        if (c.refused) {
            // The tip of the code; the choice stands and may be sent again.
            EXPECT_EQ(tips.tips.size(), tipsBefore + 1);
            EXPECT_EQ(screen->cureList()[0].chosen, 59);
            EXPECT_TRUE(screen->instantButton()->isButtonEnabled());
        } else if (c.instant) {
            // Every wounded troop healed at once: no slider row is left.
            EXPECT_EQ(screen->cellOf(80001), nullptr);
            EXPECT_EQ(screen->cellOf(80000), nullptr);
            EXPECT_FALSE(screen->instantButton()->isButtonEnabled());
        } else {
            // The healing runs: the heal button speeds it up.
            EXPECT_TRUE(screen->queueShown());
            EXPECT_EQ(labelOf(screen->treatButton()), i18nText("speed_up"));
            EXPECT_FALSE(screen->instantButton()->isButtonEnabled());
        }
        screen->cleanupTree();
        kit.scene().removeAllChildren();
    }
}

TEST_F(HealingAnswerTest, AnUnansweredHealFreesTheButtonsAfterTheWaitingTime) {
    // The server takes the heal and never answers.
    loadDemo(startofplay::withFirstRule(startofplay::demoAccount(), {{"cmd", "CMD_TROOP_MODULE"},
                                                                     {"action", "CTS_CURE_TROOP"},
                                                                     {"request", {{"pbtype", "tutorial.CureTroopPB"}}},
                                                                     {"send", Record::array()}}));
    endHealings();
    setAll(1e7);
    auto screen = open(ArmyTreatController::create());
    screen->btnInstantCallback();
    EXPECT_FALSE(screen->instantButton()->isButtonEnabled());
    kit.advance(ArmyTreatController::kAnswerTimeout - 1);
    EXPECT_TRUE(screen->awaitingAnswer());
    kit.advance(1.5);
    EXPECT_FALSE(screen->awaitingAnswer());
    EXPECT_TRUE(screen->instantButton()->isButtonEnabled());
}

TEST_F(HealingScreenTest, TheCostStripAndThePicksFollowTheRebuiltRows) {
    endHealings();
    setAll(1e7);
    // No wounded at opening: no rows, an empty strip, nothing to pay.
    pushAndWait(hospitaltest::troopCentre({{1, {{80000, 1000}}}}));
    auto screen = openBarracks();
    EXPECT_TRUE(screen->rows().empty());
    EXPECT_TRUE(screen->costCells().empty());
    EXPECT_FALSE(treatOn(*screen));
    EXPECT_FALSE(instantOn(*screen));

    // Wounded arrive: the strip is built with the rows.
    pushAndWait(hospitaltest::troopCentre({{1, {{80000, 1000}}}, {2, {{80000, 40}, {80001, 10}}}}));
    EXPECT_EQ(screen->costCells().size(), std::size(kCosted));
    EXPECT_EQ(screen->cureList(), (std::vector<Entry>{{80000, 40, 40}, {80001, 10, 10}}));
    EXPECT_TRUE(instantOn(*screen));

    // A moved pick does not outlive the rows: the new rows start at their
    // new maxima, within the new wounded counts.
    screen->cellOf(80000)->sliderStep(25);
    EXPECT_EQ(screen->cureList()[0].chosen, 10);
    auto oldRow = std::static_pointer_cast<ArmyTreatCell>(screen->cellOf(80001)->shared_from_this());
    pushAndWait(hospitaltest::troopCentre({{1, {{80000, 1000}}}, {2, {{80000, 30}}}}));
    EXPECT_EQ(screen->cureList(), (std::vector<Entry>{{80000, 30, 30}}));
    EXPECT_EQ(screen->cellOf(80000)->count(), 30);
    // A row of the old build names a kind that is gone: nothing changes.
    oldRow->btnMaxCallback();
    EXPECT_EQ(screen->cureList(), (std::vector<Entry>{{80000, 30, 30}}));
    // A count above the wounded count is held to it.
    screen->selectFun(80000, 500);
    EXPECT_EQ(screen->cureList()[0].chosen, 30);

    // The last wounded healed: the strip empties with the rows.
    pushAndWait(hospitaltest::troopCentre({{1, {{80000, 1030}}}}));
    EXPECT_TRUE(screen->costCells().empty());
    EXPECT_TRUE(screen->cureList().empty());
}

TEST_F(HealingScreenTest, ARunningHealingTurnsTheHealButtonIntoItsSpeedUp) {
    setAll(1e7);
    // The demo barracks heals 20 of 80001 (queue 9301, 600 s left).
    auto screen = openBarracks();
    ASSERT_TRUE(screen->queueShown());
    EXPECT_EQ(labelOf(screen->treatButton()), i18nText("speed_up"));
    EXPECT_TRUE(treatOn(*screen));
    EXPECT_FALSE(instantOn(*screen));
    ASSERT_NE(screen->queueBar(), nullptr);
    const auto record = screen->queueBar()->timeInfo();
    EXPECT_EQ(record->timeID, 9301);
    const int64_t left = record->remaining;
    EXPECT_GT(left, 590);
    EXPECT_EQ(textOf(screen->widgets(), "lab_time"), varo::functionCommon::getTimeStringBySeconds(left));
    kit.advance(3);
    EXPECT_EQ(record->remaining, left - 3);
    EXPECT_EQ(textOf(screen->widgets(), "lab_time"), varo::functionCommon::getTimeStringBySeconds(left - 3));

    varo::navigator().clearSteps();
    screen->btnTreatCallback();
    EXPECT_EQ(varo::navigator().steps(), std::vector<std::string>{"push UseItemsController"});
    EXPECT_TRUE(heals().empty());

    // Another building's healing changes nothing here.
    auto armour = open(varo::ArmorTreatController::create());
    EXPECT_FALSE(armour->queueShown());
    EXPECT_TRUE(instantOn(*armour));
    armour->btnTreatCallback();
    ASSERT_TRUE(stepUntil([&] { return armour->queueShown(); }));
    ASSERT_NE(screen->queueBar(), nullptr);
    EXPECT_EQ(screen->queueBar()->timeInfo()->timeID, 9301);

    // The healing ends: the heal button heals again.
    endHealings();
    EXPECT_FALSE(screen->queueShown());
    EXPECT_EQ(screen->queueBar(), nullptr);
    EXPECT_EQ(labelOf(screen->treatButton()), i18nText("hospital_home_btn_heal"));
    EXPECT_TRUE(instantOn(*screen));
}

// ---- the one-kind window ----

TEST_F(HealingScreenTest, TheOneKindWindowChoosesWithinTheWoundedCount) {
    setAll(1e7);
    pushAndWait(hospitaltest::troopCentre({{1, {{80000, 1000}}}, {2, {{80000, 7}}}}));
    struct Step {
        const char* what;
        std::function<void(varo::CampSelectTreat&)> act;
        int64_t chosen;
    };
    auto window = varo::CampSelectTreat::create(80000, 7);
    kit.show(window, 99);
    const Step steps[] = {
        {"opened at the wounded count", [](varo::CampSelectTreat&) {}, 7},
        {"plus at the top does nothing", [](varo::CampSelectTreat& w) { w.btnSliderUpCheck(); }, 7},
        {"the slider at 50", [](varo::CampSelectTreat& w) { w.sliderDismissEvent(50); }, 3},
        {"minus", [](varo::CampSelectTreat& w) { w.btnSliderDownCheck(); }, 2},
        {"plus", [](varo::CampSelectTreat& w) { w.btnSliderUpCheck(); }, 3},
        {"minus down to 0 and past it",
         [](varo::CampSelectTreat& w) {
             for (int i = 0; i < 5; ++i) w.btnSliderDownCheck();
         },
         0},
        {"the slider at 100", [](varo::CampSelectTreat& w) { w.sliderDismissEvent(100); }, 7},
    };
    for (const Step& s : steps) {
        s.act(*window);
        EXPECT_EQ(window->cureCount(), s.chosen) << s.what;
        EXPECT_EQ(textOf(window->widgets(), "lab_train_num"), std::to_string(s.chosen)) << s.what;
        EXPECT_EQ(window->healButton()->isButtonEnabled(), s.chosen > 0) << s.what;
        EXPECT_EQ(window->instantButton()->isButtonEnabled(), s.chosen > 0) << s.what;
    }
    // 7 troops cost 420 food; the gold is that of the time alone.
    EXPECT_EQ(textOf(window->widgets(), "lab_resource_num_4"),
              varo::functionCommon::convertNumberWithUnit(7 * kUnitCost));
    EXPECT_EQ(textOf(window->widgets(), "lab_resource_num_1"), varo::functionCommon::convertNumberWithUnit(0));

    // Fewer wounded under the window: the choice is held to them.
    pushAndWait(hospitaltest::troopCentre({{1, {{80000, 1005}}}, {2, {{80000, 2}}}}));
    EXPECT_EQ(window->maxCureCount(), 2);
    EXPECT_EQ(window->cureCount(), 2);

    window->btnInstantTrainCheck();
    window->btnInstantTrainCheck();
    ASSERT_TRUE(handleRepliesSoFar());
    const auto sent = heals();
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_EQ(sent[0]["troop"], Record::array({{{"key", 80000}, {"value", 2}}}));
    EXPECT_EQ(sent[0].value("productionMode", 0), varo::WholeDefine::ProductionMode::PM_Instant);

    // Opened with no wounded: nothing can be chosen.
    auto empty = varo::CampSelectTreat::create(80002, 0);
    EXPECT_FALSE(empty->slider()->isEnabled());
    EXPECT_FALSE(empty->healButton()->isButtonEnabled());
    EXPECT_FALSE(empty->instantButton()->isButtonEnabled());
}

void expectSlidersClearOfTheirCounts(const ArmyTreatController& screen, bool arabic) {
    for (int64_t troop : {80000, 80001}) {
        const ArmyTreatCell* cell = screen.cellOf(troop);
        ASSERT_NE(cell, nullptr) << troop;
        const plat::ui::Slider& slider = *cell->slider();
        const plat::Rect own = slider.nodeToWorldTransform().applyToRect(
            plat::Rect(0, 0, slider.getContentSize().width, slider.getContentSize().height));
        for (const auto& part : slider.getChildren())
            if (part->isVisible()) {
                EXPECT_LE(part->getBoundingBox().size.width, slider.getContentSize().width + 1)
                    << troop << " " << part->getName() << " is drawn wider than the slider";
            }
        auto* count = cell->widgets().get<plat::ui::Text>("lab_count");
        ASSERT_NE(count, nullptr);
        // The widest count the row shows: all of its wounded.
        const std::string most = std::to_string(troop == 80000 ? 120 : 60);
        for (const std::string& text : {std::string("0/") + most, most + "/" + most}) {
            count->setString(text);
            const plat::Rect box = count->getParent()->nodeToWorldTransform().applyToRect(count->getBoundingBox());
            if (arabic) {
                EXPECT_LE(box.maxX(), own.minX()) << troop << " " << text;
            } else {
                EXPECT_GE(box.minX(), own.maxX()) << troop << " " << text;
            }
        }
    }
}

// A row's slider draws its track at its own length, the count past its end
// (before it, at its left, in Arabic) clear of it: the bar's art at its own
// width ran past the slider's ends and under the count.
TEST_F(HealingScreenTest, ARowsSliderKeepsToItsLengthClearOfTheCount) {
    setAll(1e7);
    for (int64_t language : {varo::LanguageType::ENGLISH, varo::LanguageType::ARABIC}) {
        varo::functionCommon::setGameLanguage(language);
        varo::functionCommon::setMultiLanguagePostfix();
        expectSlidersClearOfTheirCounts(*openBarracks(), language == varo::LanguageType::ARABIC);
    }
    varo::functionCommon::setGameLanguage(varo::LanguageType::ENGLISH);
    varo::functionCommon::setMultiLanguagePostfix();
}

// The healing rows ship no right-to-left layout: in Arabic the picture
// stands at the right, the name and level from it leftwards, the max button
// at the left, the slider growing from the right, as the screens around them
// read.
TEST_F(HealingScreenTest, TheRowsReadFromTheRightInArabic) {
    setAll(1e7);
    testutil::expectTurnedOverInArabic(
        [&] { return openBarracks(); },
        {"img_army", "lab_name", "lab_level", "lab_count", "btn_max", "slider_count", "img_slider_fill"},
        "ArmyTreatCell_80000");
    testutil::expectTurnedOverInArabic([&] { return openBarracks(); }, {"img_army", "lab_name", "lab_count"},
                                       "ArmyTreatCell_ing_80001");
    // The cost strip starts where its reader does: the first resource at
    // the right.
    std::vector<std::string> cells;
    for (int64_t r : kCosted) cells.push_back("resource_cell_" + std::to_string(r));
    testutil::expectTurnedOverInArabic([&] { return openBarracks(); }, cells, "panel_list_resource");
    pushAndWait(hospitaltest::troopCentre({{1, {{80000, 1000}}}, {2, {{80000, 7}}}}));
    // The one-kind window: its count row from the right (the minus there,
    // the slider growing leftwards from it) and each cost from its icon.
    testutil::expectTurnedOverInArabic(
        [&] {
            auto window = kit.show(varo::CampSelectTreat::create(80000, 7), 99);
            window->sliderDismissEvent(50);
            window->slider()->showPercent(50);
            return window;
        },
        {"image_troop", "lab_type", "lab_level", "lab_speed_value", "btn_slider_down", "btn_slider_up", "lab_train_num",
         "slider_train_num", "img_slider_fill", "img_resource_1", "lab_resource_num_1", "img_resource_5",
         "lab_resource_num_5", "img_time", "lab_time", "img_gold", "lab_gold"},
        "bingzhongzhiliao");
}

}  // namespace
