// The training screens against the demo account on the screen test kit:
// which kind is chosen first, the count of half the maximum, the cost of
// the chosen count, the busy state of each screen's own queue, the gold
// button held until the answer, the count a player chose kept through an
// event about another kind, a training end to end (train, queue, the
// server's finish, one more troop count), and the count row, values and
// pieces as drawn in each language.
#include "app/views/troops/ArmyProductController.h"

#include <cmath>

#include <fmt/format.h>

#include "app/Mgr.h"
#include "app/command/CmdPB.h"
#include "app/config/ltable/BuildLT.h"
#include "app/config/ltable/DescriptionLT.h"
#include "app/config/ltable/TroopLT.h"
#include "app/constant/StateDefine.h"
#include "app/constant/globalcmd.h"
#include "app/constant/objectCate.h"
#include "app/constant/whole/Guide.h"
#include "app/constant/whole/Queues.h"
#include "app/controllers/BuildingOpeners.h"
#include "app/kit/troops/ArmyCells.h"
#include "app/models/city/CityMgr.h"
#include "app/models/guide/GuideMgr.h"
#include "app/models/troops/BarracksLogic.h"
#include "app/support/OpenScreen.h"
#include "app/support/ReadingMirror.h"
#include "app/support/ShownToPlayer.h"
#include "app/support/SideBySide.h"
#include "app/troops/training/TroopFixture.h"
#include "app/util/I18n.h"
#include "app/util/functionCommon/Time.h"
#include "app/views/troops/CountSlider.h"
#include "app/widgets/UIPushButton.h"
#include "platform/engine/SpriteFrameCache.h"
#include "platform/net/CommandMessage.h"
#include "platform/testkit/ScreenKit.h"
#include "platform/ui/Find.h"
#include "platform/ui/Text.h"

namespace {

namespace gc = varo::globalcmd;
using namespace varo;
using plat::Record;

constexpr int64_t kFood = 357, kWood = 358, kStone = 359, kOre = 360, kSilver = 341;
enum class Building { Barracks, Armoured, Airport, Wall };

// The sheets the slider's bar, filled part and thumb are packed in, loaded
// for the holder's life: their pictures' own sizes, not the stand-ins', show
// how the slider draws them.
struct SliderSheets {
    static constexpr const char* kFiles[] = {"fortressTP.plist", "newCommonTp.plist", "newCommonPerfect.plist"};
    bool loaded = true;
    SliderSheets() {
        for (const char* f : kFiles) loaded = plat::SpriteFrameCache::shared().addSpriteFramesWithFile(f) && loaded;
    }
    ~SliderSheets() {
        for (const char* f : kFiles) plat::SpriteFrameCache::shared().removeSpriteFramesFromFile(f);
    }
};

class TrainingScreenTest : public troops::TroopFixture, protected testutil::ShownToPlayer {
protected:
    TrainingScreenTest() {
        // The kit starts its frame loop afresh: the connection's frame work
        // goes on the kit's loop.
        connectionWork_ = plat::sharedScheduler().scheduleUpdate([this](double) { conn->update(); });
    }
    ~TrainingScreenTest() override { kit.scene().removeAllChildren(); }

    const std::vector<std::pair<int64_t, double>> plenty = {
        {kFood, 1e9}, {kWood, 1e9}, {kStone, 1e9}, {kOre, 1e9}, {kSilver, 1e9}};

    // The demo account's troops and queues in a city of these buildings and
    // resources.
    void loadDemo(const std::vector<std::tuple<int64_t, int64_t, int64_t>>& buildings,
                  const std::vector<std::pair<int64_t, double>>& resources) {
        connectAndLoad(startofplay::demoAccount());
        enterCity(buildings, resources);
        const size_t before = noticesOf("BarracksMgr");
        barracks().Init();
        ASSERT_TRUE(stepUntil([&] { return noticesOf("BarracksMgr") > before; }));
        ASSERT_TRUE(handleRepliesSoFar());
    }

    std::shared_ptr<ArmyProductController> make(Building b, std::optional<int64_t> first = std::nullopt) {
        switch (b) {
            case Building::Barracks:
                return ArmyProductController::create(first);
            case Building::Armoured:
                return ArmorProductController::create(first);
            case Building::Airport:
                return PlaneProductController::create(first);
            case Building::Wall:
                return DefenceProductController::create(first);
        }
        return nullptr;
    }

    // Built as the screen stack builds a screen.
    std::shared_ptr<ArmyProductController> open(Building b, std::optional<int64_t> first = std::nullopt) {
        auto screen = testutil::openAsTheStackDoes(kit, make(b, first));
        kit.advance(0.2);  // the delayed list slide and tutorial hooks
        return screen;
    }
    void close(const std::shared_ptr<ArmyProductController>& screen) {
        screen->removeFromParent(true);
        kit.advance(0.1);
    }

    // A tap through the touch dispatcher; buttons click after the lift.
    void tap(const std::string& name) {
        ASSERT_TRUE(kit.tap(name)) << name;
        kit.advance(0.25);
    }
    bool enabled(const ArmyProductController& s, const char* name) {
        auto* b = s.button(name);
        return b && b->isButtonEnabled();
    }
    std::vector<Record> trainingsSent() {
        std::vector<Record> out;
        for (const auto& c : receivedFor(gc::CMD_TROOP_MODULE, gc::CTS_REQUEST_TROOP_PRODUCT)) {
            plat::CommandMessage message;
            message.setBody(c.body);
            Record body;
            if (CmdPB::decode("tutorial.TroopProductPB", message.ReadBinary(), body)) out.push_back(body);
        }
        return out;
    }
    static int64_t capacityOf(const std::vector<std::tuple<int64_t, int64_t, int64_t>>& buildings, int64_t type) {
        double sum = 0;
        for (auto [t, instance, level] : buildings)
            if (t == type) sum += BuildLT::GetMarchSize(t, level).value_or(0);
        return static_cast<int64_t>(sum);
    }

    plat::testkit::ScreenKit kit;

private:
    plat::Subscription connectionWork_;
};

// ---- the first choice ----

TEST_F(TrainingScreenTest, TheFirstChoiceIsTheNamedKindOrTheLastUnlockedNormalKind) {
    loadDemo({{20002, 1, 4}, {20017, 1, 2}, {20018, 1, 2}, {20001, 1, 5}}, plenty);
    struct Case {
        const char* name;
        Building building;
        std::optional<int64_t> named;
        int64_t chosen;
        size_t position;  // counted from 1
    } cases[] = {
        // The demo account has 80000 to 80002 unlocked, 80003 and 80004 not.
        {"barracks_last_unlocked", Building::Barracks, std::nullopt, 80002, 3},
        {"barracks_named_kind", Building::Barracks, 80004, 80004, 5},
        {"barracks_named_outside_the_list_is_the_first", Building::Barracks, 86000, 80000, 1},
        {"armoured_last_unlocked", Building::Armoured, std::nullopt, 81004, 5},
        {"airport_only_unlocked", Building::Airport, std::nullopt, 82000, 1},
        // The traps stand unlocked first: 86000 is the only unlocked one.
        {"wall_last_unlocked_trap", Building::Wall, std::nullopt, 86000, 1},
    };
    for (const auto& c : cases) {
        auto screen = open(c.building, c.named);
        EXPECT_EQ(screen->curTroopID(), c.chosen) << c.name;
        ASSERT_GE(screen->cells().size(), c.position) << c.name;
        int selected = 0;
        for (ArmyCellNew* cell : screen->cells()) selected += cell->isSelected() ? 1 : 0;
        EXPECT_EQ(selected, 1) << c.name;
        EXPECT_TRUE(screen->cells()[c.position - 1]->isSelected()) << c.name;
        EXPECT_EQ(screen->title(), i18nText("more_help_train")) << c.name;
        close(screen);
    }
    // The wall's traps are ordered unlocked first once, when it is made.
    EXPECT_EQ(DefenceProductController::wallKind().troopIDs.front(), 86000);
}

TEST_F(TrainingScreenTest, ALockedKindShowsItsConditionAndTappingTheChosenCellAgainChangesNothing) {
    loadDemo({{20002, 1, 4}}, plenty);
    auto screen = open(Building::Barracks, 80004);
    EXPECT_FALSE(kit.isShown("btn_product_army"));
    EXPECT_FALSE(kit.isShown("btn_pro_instant"));
    EXPECT_FALSE(kit.isShown("panel_resource"));
    EXPECT_TRUE(kit.isShown("panel_cond"));
    EXPECT_TRUE(kit.isShown("btn_goto_unlock"));
    EXPECT_EQ(screen->maxTrainValue(), 0);
    const auto unlock = TroopLT::isUnlockByTatter(80004, 1);
    if (unlock.byPieces) {
        EXPECT_EQ(kit.text("label_cond"), i18nText("collect_pieces_unlock"));
    } else {
        EXPECT_EQ(kit.text("label_cond"), i18nText("unlock_science"));
        EXPECT_EQ(screen->button("btn_goto_unlock")->getButtonLabel()->getString(), i18nText("str_goToUnlock"));
    }
    // The title is the name followed by the level, with no blank between.
    EXPECT_EQ(kit.text("lab_title"), i18nText("name_level", {{"name", DescriptionLT::GetName(80004)}, {"level", "1"}}));

    // Back to an unlocked kind; the count the player moves stays when the
    // chosen cell is tapped again.
    screen->cells()[0]->cellClick();
    ASSERT_EQ(screen->curTroopID(), 80000);
    EXPECT_TRUE(kit.isShown("btn_product_army"));
    const int64_t half = screen->trainValue();
    tap("btn_reduce");
    EXPECT_EQ(screen->trainValue(), half - 1);
    screen->cells()[0]->cellClick();
    EXPECT_EQ(screen->trainValue(), half - 1);
    close(screen);
}

TEST_F(TrainingScreenTest, WithNoKindUnlockedTheFirstCellIsLockedAndPlusDoesNothing) {
    loadDemo({{20002, 1, 4}}, plenty);
    barracks().Refresh();  // every kind locked
    auto screen = open(Building::Armoured);
    EXPECT_EQ(screen->curTroopID(), 81000);
    EXPECT_TRUE(kit.isShown("panel_cond"));
    EXPECT_EQ(screen->trainValue(), 0);
    EXPECT_EQ(screen->maxTrainValue(), 0);
    screen->btnSliderUpCheck();
    EXPECT_EQ(screen->trainValue(), 0);
    close(screen);
}

// ---- count and cost ----

TEST_F(TrainingScreenTest, TheCountStartsAtHalfTheMaximumRoundedUp) {
    struct Case {
        const char* name;
        std::vector<std::tuple<int64_t, int64_t, int64_t>> buildings;
    } cases[] = {
        {"no_armoured_base", {}},
        {"level_1", {{20017, 1, 1}}},
        {"level_4", {{20017, 1, 4}}},
        {"two_bases", {{20017, 1, 4}, {20017, 2, 1}}},
    };
    loadDemo({}, plenty);
    for (const auto& c : cases) {
        enterCity(c.buildings, plenty);
        auto screen = open(Building::Armoured, 81000);
        const int64_t max = capacityOf(c.buildings, 20017);
        EXPECT_EQ(screen->maxTrainValue(), max) << c.name;
        EXPECT_EQ(screen->trainValue(), (max + 1) / 2) << c.name;
        EXPECT_EQ(static_cast<int64_t>(std::llround(std::ceil(max / 2.0))), (max + 1) / 2);
        EXPECT_EQ(kit.text("lab_count"), std::to_string((max + 1) / 2)) << c.name;
        EXPECT_DOUBLE_EQ(screen->slider()->getMaximumValue(), static_cast<double>(max)) << c.name;
        if (max == 0) {
            // Nothing to train: no time, no price, both buttons off.
            EXPECT_EQ(kit.text("lab_time"), "00:00:00") << c.name;
            EXPECT_EQ(kit.text("lab_dm_count"), "0") << c.name;
            EXPECT_FALSE(enabled(*screen, "btn_product_army")) << c.name;
            EXPECT_FALSE(enabled(*screen, "btn_pro_instant")) << c.name;
        }
        close(screen);
    }
}

TEST_F(TrainingScreenTest, TheCostFollowsTheCountAndTheButtonsSettleOnRelease) {
    struct Case {
        const char* name;
        std::vector<std::pair<int64_t, double>> stock;
        int steps;  // plus (above 0) or minus taps from the first count
        bool lacking;
    } cases[] = {
        {"plenty_two_up", {{kFood, 1e9}, {kWood, 1e9}, {kStone, 1e9}, {kOre, 1e9}, {kSilver, 1e9}}, 2, false},
        {"plenty_three_down", {{kFood, 1e9}, {kWood, 1e9}, {kStone, 1e9}, {kOre, 1e9}, {kSilver, 1e9}}, -3, false},
        {"short_of_everything", {{kFood, 10}, {kWood, 10}, {kStone, 10}, {kOre, 10}, {kSilver, 10}}, 1, true},
    };
    const std::vector<std::tuple<int64_t, int64_t, int64_t>> base = {{20017, 1, 4}};
    loadDemo(base, plenty);
    for (const auto& c : cases) {
        enterCity(base, c.stock);
        auto screen = open(Building::Armoured, 81000);
        const int64_t first = screen->trainValue();
        for (int i = 0; i < std::abs(c.steps); ++i) tap(c.steps > 0 ? "btn_add" : "btn_reduce");
        const int64_t count = first + c.steps;
        ASSERT_EQ(screen->trainValue(), count) << c.name;
        EXPECT_EQ(kit.text("lab_count"), std::to_string(count)) << c.name;
        const auto check = BarracksLogic::IsCanProductTroop(81000, static_cast<double>(count));
        ASSERT_TRUE(check);
        EXPECT_EQ(screen->lackFlag(), c.lacking) << c.name;
        EXPECT_EQ(kit.text("lab_time"), functionCommon::getTimeStringBySeconds(check->RecruitTime)) << c.name;
        EXPECT_EQ(kit.text("lab_dm_count"), fmt::format("{:.14g}", check->InstantCraft.at(objectCateID::GOLD)))
            << c.name;
        ASSERT_FALSE(screen->resourceCells().empty()) << c.name;
        for (const auto& [resource, cell] : screen->resourceCells()) {
            ASSERT_TRUE(cell->needCount()) << c.name << " " << resource;
            EXPECT_DOUBLE_EQ(*cell->needCount(), check->ResourceCond.at(resource).needed) << c.name;
        }
        // Enough: both buttons; lacking: only the instant one.
        EXPECT_EQ(enabled(*screen, "btn_product_army"), !c.lacking) << c.name;
        EXPECT_TRUE(enabled(*screen, "btn_pro_instant")) << c.name;

        // During a drag the values are grey and the buttons keep their
        // state; the release settles both.
        auto* slider = screen->slider();
        const plat::Vec2 left =
            plat::testkit::ScreenKit::centreOf(*slider) - plat::Vec2{slider->getContentSize().width / 2 + 20, 0};
        ASSERT_TRUE(kit.press("slider_count"));
        kit.moveTo(left);
        EXPECT_EQ(screen->trainValue(), 0) << c.name;
        EXPECT_EQ(kit.text("lab_count"), "0") << c.name;
        auto* text = plat::ui::find<plat::ui::Text>(*screen->resourceCells().front().second, "lab_value");
        ASSERT_TRUE(text) << c.name;
        EXPECT_EQ(text->getTextColor(), (plat::Color{100, 100, 100})) << c.name;
        EXPECT_TRUE(enabled(*screen, "btn_pro_instant")) << c.name;
        kit.release(left);
        EXPECT_EQ(text->getTextColor(), (plat::Color{255, 255, 255})) << c.name;
        EXPECT_FALSE(enabled(*screen, "btn_pro_instant")) << c.name;
        EXPECT_FALSE(enabled(*screen, "btn_product_army")) << c.name;
        close(screen);
    }
}

// The count row (growing from the right in Arabic, as every slider), the
// values and the pieces as the player sees them, in each played language:
// the slider's parts were drawn at their pictures' own
// sizes (the thumb as wide as the bar, over the minus button and off the
// screen's left edge), the Arabic values, turned to end where they had
// started, ran into the troop's picture, and the pieces' icon, placed by its
// corner, stood over the value panel.
TEST_F(TrainingScreenTest, TheCountRowLiesBetweenItsButtonsTheValuesBesideThePictureAndThePiecesInTheirPanel) {
    testutil::useShippedTexts();
    loadDemo({{20018, 1, 4}}, plenty);
    const SliderSheets sheets;
    ASSERT_TRUE(sheets.loaded);
    testutil::inEachPlayedLanguage([&](const std::string& code) {
        auto screen = open(Building::Airport);
        const WidgetStore& w = screen->widgets();
        CountSlider& slider = *screen->slider();
        ASSERT_GT(slider.getMaximumValue(), 0);
        const plat::Rect track = testutil::drawnBox(slider);
        const plat::Rect minus = testutil::drawnBox(w.require("btn_reduce"));
        const plat::Rect plus = testutil::drawnBox(w.require("btn_add"));
        const plat::Rect row = testutil::drawnBox(w.require("panel_pro"));
        // The count grows from the right in Arabic: plus, the bar, minus.
        const bool fromRight = code == "ar";
        EXPECT_LT((fromRight ? plus : minus).maxX(), track.minX()) << "the start's button, then the bar";
        EXPECT_LT(track.maxX(), (fromRight ? minus : plus).minX()) << "the bar, then the end's button";
        for (const plat::Rect& part : {minus, plus, track}) EXPECT_TRUE(testutil::within(row, part));
        const plat::Rect bar = testutil::drawnBox(*slider.bar());
        EXPECT_NEAR(bar.minX(), track.minX(), 0.5f);
        EXPECT_NEAR(bar.maxX(), track.maxX(), 0.5f);
        // The thumb a square of the slider's height at the count, the filled
        // part up to it.
        for (double value : {0.0, slider.getMaximumValue() / 2, slider.getMaximumValue()}) {
            slider.setValue(value);
            const plat::Rect thumb = testutil::drawnBox(*slider.thumb());
            EXPECT_NEAR(thumb.size.width, track.size.height, 0.5f);
            EXPECT_NEAR(thumb.size.height, track.size.height, 0.5f);
            const float share = track.size.width * float(value / slider.getMaximumValue());
            const float at = fromRight ? track.maxX() - share : track.minX() + share;
            EXPECT_NEAR((thumb.minX() + thumb.maxX()) / 2, at, 0.5f) << value;
            EXPECT_TRUE(testutil::apart(thumb, minus)) << value;
            if (value > 0) {
                const plat::Rect line = testutil::drawnBox(*slider.line());
                EXPECT_NEAR(fromRight ? line.minX() : line.maxX(), at, 0.5f) << value;
                EXPECT_NEAR(fromRight ? line.maxX() : line.minX(), fromRight ? track.maxX() : track.minX(), 0.5f)
                    << value << " from the end it grows from";
            }
        }
        const plat::Rect picture = testutil::drawnBox(w.require("img_army"));
        const plat::Rect panel = testutil::drawnBox(w.require("img_value_bg"));
        for (const char* name : {"lab_sky", "lab_ground", "lab_life", "lab_range"}) {
            const plat::Rect line = testutil::drawnBox(w.require(name));
            EXPECT_GT(line.size.width, 0) << name;
            EXPECT_TRUE(testutil::apart(line, picture)) << name << " runs into the picture";
            EXPECT_TRUE(testutil::within(panel, line)) << name << " leaves its panel";
            // Read from the panel's right edge in Arabic, from its left elsewhere.
            EXPECT_LT(code == "ar" ? panel.maxX() - line.maxX() : line.minX() - panel.minX(), 40) << name;
        }
        // The pieces' icon where the layout's placeholder is, off the values.
        const plat::Rect placeholder = testutil::drawnBox(w.require("img_pieces"));
        const auto* pieces = w.require("panel_pieces").getChildByName("troop_pieces_icon");
        ASSERT_NE(pieces, nullptr);
        const plat::Rect icon = testutil::drawnBox(*pieces);
        EXPECT_NEAR(icon.minX() + icon.maxX(), placeholder.minX() + placeholder.maxX(), 1);
        EXPECT_NEAR(icon.minY() + icon.maxY(), placeholder.minY() + placeholder.maxY(), 1);
        EXPECT_TRUE(testutil::apart(icon, panel)) << "the pieces over the values";
        close(screen);
    });
}

// ---- the queue ----

// The cost strip starts where its reader does, as the hospital's: the first
// cost at the right in Arabic, each read from its icon at the right, and
// the time and gold over the buttons too.
TEST_F(TrainingScreenTest, TheCostStripReadsFromTheRightInArabic) {
    loadDemo({{20018, 1, 4}}, plenty);
    std::vector<std::string> cells;
    {
        auto screen = open(Building::Airport);
        for (const auto& cell : screen->widgets().require("panel_list_resource").getChildren())
            cells.push_back(cell->getName());
        close(screen);
    }
    ASSERT_GE(cells.size(), 2u);
    testutil::expectTurnedOverInArabic([&] { return open(Building::Airport); }, cells, "panel_list_resource");
    // So do the time and the gold over the two buttons, across each middle.
    testutil::expectTurnedOverInArabic([&] { return open(Building::Airport); }, {"img_time", "lab_time"},
                                       "btn_product_army");
    testutil::expectTurnedOverInArabic([&] { return open(Building::Airport); }, {"img_gold", "lab_dm_count"},
                                       "btn_pro_instant");
}

TEST_F(TrainingScreenTest, EachScreenIsBusyOnlyWithABatchOfItsOwnQueueType) {
    // The demo account trains 200 of 80001 (queue 7001, army) and builds
    // 50 of 86000 (queue 9201, traps).
    loadDemo({{20002, 1, 4}, {20017, 1, 2}, {20018, 1, 2}, {20001, 1, 5}}, plenty);
    struct Case {
        const char* name;
        Building building;
        bool busy;
        int64_t marked;  // the cell with the in-production mark, or 0
    } cases[] = {
        {"barracks", Building::Barracks, true, 80001},
        {"armoured_base", Building::Armoured, false, 0},
        {"airport", Building::Airport, false, 0},
        {"wall", Building::Wall, true, 86000},
    };
    for (const auto& c : cases) {
        auto screen = open(c.building);
        EXPECT_EQ(screen->isBusy(), c.busy) << c.name;
        EXPECT_EQ(kit.text("lab_product"), i18nText(c.busy ? "speed_up" : "troop_btn_train")) << c.name;
        EXPECT_EQ(kit.find("armature_busy") != nullptr && kit.isShown("armature_busy"), c.busy) << c.name;
        for (ArmyCellNew* cell : screen->cells())
            EXPECT_EQ(cell->productionMarkShown(), cell->getTroopID() == c.marked)
                << c.name << " " << cell->getTroopID();
        if (c.busy) {
            // The label copies the queue's own countdown once a second, so
            // it may stand one tick behind it.
            auto shows = [&] {
                const double left = screen->timeInfo()->remaining;
                const std::string label = kit.text("lab_time");
                return label == functionCommon::getTimeStringBySeconds(left) ||
                       label == functionCommon::getTimeStringBySeconds(left + 1);
            };
            EXPECT_TRUE(shows()) << c.name << " " << kit.text("lab_time");
            EXPECT_TRUE(enabled(*screen, "btn_product_army")) << c.name;
            const double before = screen->timeInfo()->remaining;
            kit.advance(3);
            EXPECT_LT(screen->timeInfo()->remaining, before) << c.name;
            EXPECT_TRUE(shows()) << c.name << " " << kit.text("lab_time");
        }
        close(screen);
    }

    // While busy, the train button opens the speed-up screen, even at 0.
    auto barracksScreen = open(Building::Barracks);
    while (barracksScreen->trainValue() > 0) barracksScreen->btnSliderDownCheck();
    EXPECT_TRUE(enabled(*barracksScreen, "btn_product_army"));
    navigator().clearSteps();
    tap("btn_product_army");
    EXPECT_EQ(navigator().steps(), (std::vector<std::string>{"push UseItemsController"}));
    EXPECT_TRUE(trainingsSent().empty());

    // A batch of another queue type starting changes nothing here; one of
    // its own type ending makes it idle.
    auto* running = barracks().trainingQueues().find(7001);
    ASSERT_NE(running, nullptr);
    pushAndHandle(troops::productList(Record{troops::productQueue(7001, 2, 3000, troops::amounts({{80001, 200}})),
                                             troops::productQueue(9201, 4, 1800, troops::amounts({{86000, 50}})),
                                             troops::productQueue(9121, 12, 30, troops::amounts({{82000, 5}}))}));
    EXPECT_TRUE(barracksScreen->isBusy());
    pushAndHandle(troops::productFinish(7001));
    EXPECT_FALSE(barracksScreen->isBusy());
    EXPECT_EQ(kit.text("lab_product"), i18nText("troop_btn_train"));
    EXPECT_EQ(kit.text("lab_time"), functionCommon::getTimeStringBySeconds(barracksScreen->recruitTime()));
    EXPECT_EQ(barracksScreen->trainValue(), (barracksScreen->maxTrainValue() + 1) / 2);
    for (ArmyCellNew* cell : barracksScreen->cells()) EXPECT_FALSE(cell->productionMarkShown());
    close(barracksScreen);
}

// ---- mended faults ----

TEST_F(TrainingScreenTest, TheGoldButtonIsHeldUntilTheAnswer) {
    loadDemo({{20017, 1, 4}}, plenty);
    auto screen = open(Building::Armoured, 81000);
    ASSERT_TRUE(enabled(*screen, "btn_pro_instant"));
    screen->instantAction();
    // A second tap before the answer sends nothing more.
    EXPECT_FALSE(enabled(*screen, "btn_pro_instant"));
    screen->instantAction();
    ASSERT_TRUE(stepUntil([&] { return barracks().trainingsOut() == 0; }));
    const auto sent = trainingsSent();
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_EQ(sent[0]["productionMode"], WholeDefine::ProductionMode::PM_Instant);
    EXPECT_TRUE(enabled(*screen, "btn_pro_instant"));
    close(screen);

    // Lacking resources, the gold also stands in for them.
    enterCity({{20017, 1, 4}}, {{kFood, 1}});
    screen = open(Building::Armoured, 81000);
    ASSERT_TRUE(screen->lackFlag());
    tap("btn_pro_instant");
    ASSERT_TRUE(stepUntil([&] { return trainingsSent().size() == 2; }));
    EXPECT_EQ(trainingsSent()[1]["productionMode"], WholeDefine::ProductionMode::PM_Replace);
    close(screen);
}

TEST_F(TrainingScreenTest, AnEventAboutAnotherKindKeepsTheChosenCountWithinTheNewMaximum) {
    loadDemo({{20017, 1, 4}, {20017, 2, 4}}, plenty);
    auto screen = open(Building::Armoured, 81000);
    const int64_t max = screen->maxTrainValue();
    ASSERT_GT(max, 4);
    tap("btn_add");
    tap("btn_add");
    const int64_t chosen = screen->trainValue();
    ASSERT_EQ(chosen, (max + 1) / 2 + 2);
    auto about = [&](std::optional<int64_t> id) {
        barracks().dispatchModuleEvent(varo::BarracksMgr::TroopsChanged{id.value_or(0)});
    };
    struct Step {
        const char* name;
        std::optional<int64_t> about;
        std::vector<std::tuple<int64_t, int64_t, int64_t>> buildings;  // the city after it
        bool fresh;
    } steps[] = {
        {"another_kind", 81004, {{20017, 1, 4}, {20017, 2, 4}}, false},
        {"every_count_replaced", std::nullopt, {{20017, 1, 4}, {20017, 2, 4}}, false},
        {"another_kind_with_less_room", 81004, {{20017, 1, 1}}, false},
        {"the_chosen_kind", 81000, {{20017, 1, 4}, {20017, 2, 4}}, true},
    };
    int64_t expected = chosen;
    for (const auto& s : steps) {
        CityItem* city = mgr<CityMgr>().GetCurrentCityItem();
        ASSERT_NE(city, nullptr);
        city->setBuilding(20017, 2, 0);
        for (auto [type, instance, level] : s.buildings) city->setBuilding(type, instance, level);
        about(s.about);
        const int64_t newMax = capacityOf(s.buildings, 20017);
        EXPECT_EQ(screen->maxTrainValue(), newMax) << s.name;
        expected = s.fresh ? (newMax + 1) / 2 : std::min(expected, newMax);
        EXPECT_EQ(screen->trainValue(), expected) << s.name;
        EXPECT_EQ(kit.text("lab_count"), std::to_string(expected)) << s.name;
    }
    close(screen);
}

// ---- end to end ----

TEST_F(TrainingScreenTest, TrainingEndToEnd) {
    loadDemo({{20017, 1, 4}}, plenty);
    auto screen = open(Building::Armoured, 81000);
    ASSERT_FALSE(screen->isBusy());
    const int64_t before = barracks().GetIdleTroopCount(81000);
    EXPECT_EQ(kit.text("lab_own"), i18nText("troop_lab_own", {{"value", std::to_string(before)}}));
    const int64_t count = screen->trainValue();
    ASSERT_GT(count, 0);

    // Train: the server starts a batch of the armoured base's queue.
    tap("btn_product_army");
    ASSERT_TRUE(stepUntil([&] { return screen->isBusy(); }));
    const auto sent = trainingsSent();
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_EQ(sent[0]["troop"], troops::amounts({{81000, count}}));
    EXPECT_EQ(sent[0]["productionMode"], WholeDefine::ProductionMode::PM_Resources);
    EXPECT_EQ(screen->timeInfo()->timeID, 9111);
    EXPECT_EQ(kit.text("lab_product"), i18nText("speed_up"));
    EXPECT_TRUE(screen->cells()[0]->productionMarkShown());
    kit.advance(10);
    EXPECT_LE(screen->timeInfo()->remaining, 21);
    EXPECT_NE(kit.text("lab_time"), functionCommon::getTimeStringBySeconds(30));

    // The server ends the batch and sends the new counts.
    pushAndHandle(troops::productFinish(9111));
    pushAndHandle(troops::troopCentre({{StateDefine::TroopState::Troop_Idle, {{81000, before + count}}}}));
    EXPECT_FALSE(screen->isBusy());
    EXPECT_EQ(kit.text("lab_product"), i18nText("troop_btn_train"));
    EXPECT_FALSE(screen->cells()[0]->productionMarkShown());
    EXPECT_EQ(barracks().GetIdleTroopCount(81000), before + count);
    EXPECT_EQ(kit.text("lab_own"), i18nText("troop_lab_own", {{"value", std::to_string(before + count)}}));
    close(screen);
}

}  // namespace

namespace {

// While a guide that trains troops runs, the barracks chooses its kind and
// its count; another guide, or none, leaves the usual choice.
TEST_F(TrainingScreenTest, TheRunningTrainingGuideChoosesTheKindAndTheCount) {
    loadDemo({{20002, 1, 4}, {20017, 1, 2}}, plenty);
    auto& guides = mgr<GuideMgr>();
    guides.setCurGuideID(WholeDefine::guideID::op_ProductTroop);
    auto guided = open(Building::Barracks);
    EXPECT_EQ(guided->curTroopID(), 80001);
    ASSERT_GT(guided->maxTrainValue(), 0);
    EXPECT_EQ(guided->trainValue(), std::min<int64_t>(20, guided->maxTrainValue()));
    close(guided);
    // The tank guide's kind is not the armoured base's: its usual choice.
    guides.setCurGuideID(WholeDefine::guideID::op_ProductTank);
    auto armoured = open(Building::Armoured);
    EXPECT_EQ(armoured->curTroopID(), 81004);
    close(armoured);
    guides.setCurGuideID(0);
    auto usual = open(Building::Barracks);
    EXPECT_EQ(usual->curTroopID(), 80002);
    EXPECT_EQ(usual->trainValue(), (usual->maxTrainValue() + 1) / 2);
    close(usual);
}

}  // namespace
