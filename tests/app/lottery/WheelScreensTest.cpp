// The hub and the wheel screens over the demo account, for what their
// journey does not reach: the more-info window opens once; fewer than
// three wheels build no reel and leave the spin off; a refused draw clears
// the turning flag and gives the draw back; take-all asks first only above
// the draws of what is left; the reel panel under the header at several
// screen heights; the spin button's caption and the bulbs during a spin, and
// both buttons kept off after a refused spin until the next wheel list; the
// circle's icons at 0.8 on their places.
#include <gtest/gtest.h>

#include <cmath>
#include <map>
#include <string>
#include <utility>
#include <vector>

#include "app/Mgr.h"
#include "app/config/ltable/DescriptionLT.h"
#include "app/constant/globalcmd.h"
#include "app/constant/objectCate.h"
#include "app/kit/window/WindowParts.h"
#include "app/models/ScreenFeedback.h"
#include "app/models/activity/RouletteMgr.h"
#include "app/models/general/ItemMgr.h"
#include "app/models/player/PlayerMgr.h"
#include "app/support/MainSceneJourney.h"
#include "app/support/OpenScreen.h"
#include "app/support/ScreenFixture.h"
#include "app/support/SideBySide.h"
#include "app/util/I18n.h"
#include "app/views/lottery/CircelRouletteController.h"
#include "app/views/lottery/GoblinShopController.h"
#include "app/views/lottery/LotteryParts.h"
#include "app/views/lottery/LotteryRules.h"
#include "app/views/lottery/SlotMachineController.h"
#include "app/widgets/UIPushButton.h"
#include "platform/engine/Director.h"
#include "platform/engine/Label.h"

namespace {

using plat::Record;
using varo::RouletteMgr;
namespace gc = varo::globalcmd;

Record wheelRecord(int64_t index, int64_t cost, int64_t allCost) {
    Record list = Record::array();
    for (int i = 0; i < 10; ++i) list.push_back({{"reward", {{"key", 20000}, {"value", 1}}}, {"rewardFlag", i < 5}});
    return {{"index", index},
            {"cost", {{"key", 342}, {"value", cost}}},
            {"allCost", {{"key", 342}, {"value", allCost}}},
            {"wheelRewardList", list}};
}

Record fiveWheels() {
    Record list = Record::array();
    for (int64_t i = 1; i <= 5; ++i) list.push_back(wheelRecord(i, 10 * i, 100));
    return list;
}

class WheelScreens : public testutil::ScreenFixture {
protected:
    void SetUp() override {
        testutil::useShippedTexts();
        loadDemoCity();
    }
    void TearDown() override {
        kit.scene().removeAllChildren();
        varo::CircelRouletteController::isCircleRuning = false;
    }
    RouletteMgr& roulette() { return varo::mgr<RouletteMgr>(); }
};

TEST_F(WheelScreens, TheMoreInfoWindowOpensOnce) {
    auto hub = testutil::openAsTheStackDoes(kit, varo::GoblinShopController::create());
    hub->tapMoreInfo();
    hub->tapMoreInfo();
    size_t windows = 0;
    for (const auto& child : plat::Director::shared().getRunningScene()->getChildren())
        if (child->getTag() == varo::GoblinShopController::kMoreInfoTag) ++windows;
    EXPECT_EQ(windows, 1u);
    const auto rows = hub->rowNames();
    EXPECT_EQ(rows.front(), "blank");
    EXPECT_EQ(rows.back(), "panel_more_info");
    // The head across the screen and the goblin's bubble are stretched to
    // their boxes.
    for (const char* name : {"img_head", "img_bubble"}) {
        auto* part = hub->getChildByName(name);
        ASSERT_TRUE(part) << name;
        testutil::expectNineSlicedAt(*part, part->getContentSize());
    }
    EXPECT_FLOAT_EQ(hub->getChildByName("img_head")->getContentSize().width,
                    plat::Director::shared().getWinSize().width);
}

// Each panel of the goblin list names the screen it opens before saying
// what it offers: the login bonus, the roulette, the goblin's exchange.
TEST_F(WheelScreens, TheGoblinListsPanelsNameTheScreensTheyOpen) {
    // The exchange's title is its shop's name (object 2550) in each language.
    const std::map<std::string, std::string> exchange = {
        {"en", "Goblin Exchange"}, {"zh", "地精兑换"}, {"ar", "تبادل العفريت"}, {"ru", "Обмен у гоблина"}};
    testutil::inEachPlayedLanguage([&](const std::string& code) {
        auto hub = testutil::openAsTheStackDoes(kit, varo::GoblinShopController::create());
        for (const auto& [label, screen] :
             std::vector<std::pair<std::string, std::string>>{{"lab_daily_dec", varo::i18nText("bonus_title")},
                                                              {"lab_bet_dec", varo::i18nText("roulette_title")},
                                                              {"lab_shop_dec", exchange.at(code)}}) {
            auto* text = dynamic_cast<plat::Label*>(testutil::namedIn(hub.get(), label));
            ASSERT_NE(text, nullptr) << label;
            EXPECT_EQ(text->getString().rfind(screen, 0), 0u) << code << " " << label << ": " << text->getString();
        }
        kit.scene().removeAllChildren();
    });
}

TEST_F(WheelScreens, TwoWheelsBuildNoReelAndLeaveTheSpinOff) {
    roulette().SlotMachineDataBack(
        {{"err", 0}, {"wheelList", Record::array({wheelRecord(1, 20, 100), wheelRecord(2, 30, 100)})}});
    auto slot = testutil::openAsTheStackDoes(kit, varo::SlotMachineController::create());
    EXPECT_FALSE(slot->reelBuilt());
    EXPECT_FALSE(slot->widgets().get<varo::UIPushButton>("btn_start")->isButtonEnabled());
    slot->tapSpin();
    ASSERT_TRUE(handleRepliesSoFar());
    EXPECT_TRUE(receivedFor(gc::CMD_ROULETTE_MODULE, gc::CTS_GET_SINGLE_WHEEL).empty());
    EXPECT_EQ(log.count("2 wheels build no reel"), 1u);
}

TEST_F(WheelScreens, ARefusedDrawClearsTheFlagAndTakeAllAsksOnlyAboveTheDraws) {
    // Five rewards left at 30 a draw: 150 takes all at once, 151 asks first.
    struct Case {
        int64_t allCost;
        bool asks;
    } cases[] = {{150, false}, {151, true}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.allCost);
        roulette().SlotMachineDataBack(
            {{"err", 0}, {"ID", 1}, {"wheelList", Record::array({wheelRecord(1, 30, c.allCost)})}});
        kit.scene().removeAllChildren();
        varo::CircelRouletteController::isCircleRuning = false;
        auto circle = testutil::openAsTheStackDoes(kit, varo::CircelRouletteController::create());
        ASSERT_EQ(circle->shownPlaces().size(), 5u);
        const size_t before = receivedFor(gc::CMD_ROULETTE_MODULE, gc::CTS_GET_WHEEL_ALL_REWARD).size();
        circle->getAllRewardCallBack();
        EXPECT_EQ(kit.find("SimpleWindow") != nullptr, c.asks);
        if (!c.asks) {
            EXPECT_TRUE(varo::CircelRouletteController::isCircleRuning);
            EXPECT_TRUE(waitForRequests(gc::CMD_ROULETTE_MODULE, gc::CTS_GET_WHEEL_ALL_REWARD, before + 1));
            continue;
        }
        // A draw the server refuses: the flag clears and the draw comes back.
        circle->startCircling();
        EXPECT_TRUE(varo::CircelRouletteController::isCircleRuning);
        EXPECT_FALSE(circle->widgets().get<varo::UIPushButton>("btn_start")->isButtonEnabled());
        roulette().StartLottoBack({{"err", 1701}});
        EXPECT_FALSE(varo::CircelRouletteController::isCircleRuning);
        EXPECT_TRUE(circle->widgets().get<varo::UIPushButton>("btn_start")->isButtonEnabled());
        EXPECT_EQ(receivedFor(gc::CMD_ROULETTE_MODULE, gc::CTS_GET_WHEEL_ALL_REWARD).size(), before)
            << "nothing sent before the confirmation";
    }
}

// The draw's button says what it does and each price says it is one: "OK"
// over a bare "30" left the player to guess.
TEST_F(WheelScreens, TheCirclesButtonsSayWhatTheyDoAndThePricesWhatTheyCost) {
    roulette().SlotMachineDataBack({{"err", 0}, {"ID", 1}, {"wheelList", Record::array({wheelRecord(1, 30, 120)})}});
    auto circle = testutil::openAsTheStackDoes(kit, varo::CircelRouletteController::create());
    auto* start = circle->widgets().get<varo::UIPushButton>("btn_start");
    ASSERT_NE(start, nullptr);
    EXPECT_EQ(start->getButtonLabel()->getString(), varo::i18nText("lottery_one_time"));
    struct Case {
        const char* label;
        int64_t cost;
    } cases[] = {{"lab_price", 30}, {"lab_all_price", 120}};
    for (const Case& c : cases) {
        auto* price = circle->widgets().get<plat::Label>(c.label);
        ASSERT_NE(price, nullptr) << c.label;
        EXPECT_EQ(price->getString(), varo::i18nText("roulette_price", {{"count", c.cost}})) << c.label;
    }
}

TEST_F(WheelScreens, TheCirclesIconsStandAt08CentredOnTheirPlaces) {
    roulette().SlotMachineDataBack({{"err", 0}, {"ID", 1}, {"wheelList", Record::array({wheelRecord(1, 30, 100)})}});
    auto circle = testutil::openAsTheStackDoes(kit, varo::CircelRouletteController::create());
    const auto shown = circle->shownPlaces();
    ASSERT_EQ(shown.size(), 5u);
    for (int64_t place : shown) {
        SCOPED_TRACE(place);
        plat::Node* icon = circle->placeIcon(place);
        ASSERT_NE(icon, nullptr);
        EXPECT_FLOAT_EQ(icon->getScale(), 0.8f);
        // Its centre on the ring, at the place's angle clockwise from the top.
        const plat::Size size = icon->getContentSize();
        const float x = icon->getPositionX() + size.width * 0.4f, y = icon->getPositionY() + size.height * 0.4f;
        const double angle = double(place - 1) * 36 * M_PI / 180;
        EXPECT_NEAR(x, 235 * std::sin(angle), 0.01);
        EXPECT_NEAR(y, 235 * std::cos(angle), 0.01);
    }
}

TEST_F(WheelScreens, TheRewardListShowsTheDearestWheelFirst) {
    roulette().SlotMachineDataBack(
        {{"err", 0},
         {"wheelList", Record::array({wheelRecord(1, 20, 100), wheelRecord(2, 40, 100), wheelRecord(3, 30, 100)})}});
    auto list = kit.show(varo::SlotMachineRewardLayer::create());
    EXPECT_EQ(list->order(), (std::vector<int64_t>{2, 3, 1}));
}

TEST_F(WheelScreens, TheDescriptionTakesTheLargestFontThatFitsItsBox) {
    auto heightAt = [](const std::string& text, float size) {
        return varo::WindowParts::label(text, size, plat::colors::White, plat::TextHAlignment::Center, {350, 0})
            ->getContentSize()
            .height;
    };
    const std::string word = "Spin the wheel to win prizes. ";
    std::string medium, huge;
    for (int i = 0; i < 4; ++i) medium += word;
    for (int i = 0; i < 40; ++i) huge += word;
    ASSERT_GT(heightAt(medium, 24), 100) << "the medium text must not fit at 24";
    ASSERT_LE(heightAt(medium, 16), 100) << "but at 16";
    EXPECT_EQ(varo::lottery::fittingFontSize("Spin", 350, 100), 24);
    const float size = varo::lottery::fittingFontSize(medium, 350, 100);
    EXPECT_LT(size, 24);
    EXPECT_LE(heightAt(medium, size), 100);
    EXPECT_GT(heightAt(medium, size + 2), 100) << "the largest that fits";
    EXPECT_EQ(varo::lottery::fittingFontSize(huge, 350, 100), 24) << "none fits: 24";
}

TEST_F(WheelScreens, TheTopThreeRowsShowTheirIconsASecondLater) {
    roulette().SlotMachineDataBack(
        {{"err", 0}, {"wheelCost", {{"key", 342}, {"value", 100}}}, {"wheelList", fiveWheels()}});
    auto slot = testutil::openAsTheStackDoes(kit, varo::SlotMachineController::create());
    // No wheel selected: reel positions 1 to 5 show wheels 4, 5, 1, 2 and 3.
    auto children = [&](int64_t wheel) {
        return kit.get("SlotMachineItem_" + std::to_string(wheel)).getChildren().size();
    };
    const size_t bare = 2;  // the background and the price
    for (int64_t wheel : {4, 5, 1}) EXPECT_EQ(children(wheel), bare) << wheel;
    for (int64_t wheel : {2, 3}) EXPECT_EQ(children(wheel), bare + 4) << wheel;
    kit.advance(1.1);
    for (int64_t wheel = 1; wheel <= 5; ++wheel) EXPECT_EQ(children(wheel), bare + 4) << wheel;
}

TEST_F(WheelScreens, TheReelPanelHangsFromTheHeaderOnEveryScreenHeight) {
    auto& director = plat::Director::shared();
    const plat::Size before = director.getWinSize(), frame = director.getFrameSize();
    auto worldBox = [](plat::Node& n) { return n.getParent()->nodeToWorldTransform().applyToRect(n.getBoundingBox()); };
    roulette().SlotMachineDataBack(
        {{"err", 0}, {"wheelCost", {{"key", 342}, {"value", 100}}}, {"wheelList", fiveWheels()}});
    struct Case {
        float height, scale, raise;
    } cases[] = {{800, 429.f / 606, 77 * 429.f / 606},
                 {960, 589.f / 606, 77 * 589.f / 606},
                 {1000, 629.f / 683, 0},
                 {1136, 1, 0}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.height);
        director.setFrameSize({640, c.height});
        director.setDesignResolutionSize(640, c.height, director.getResolutionPolicy());
        auto slot = testutil::openAsTheStackDoes(kit, varo::SlotMachineController::create());
        auto& panel = slot->widgets().require<plat::Node>("panel_reel");
        EXPECT_FLOAT_EQ(panel.getScale(), c.scale);
        const plat::Rect box = worldBox(panel);
        EXPECT_NEAR(box.maxY(), c.height - 371 + c.raise, 0.01) << "the top edge on the header's line";
        // The buttons and the reel's window stay between the screen's bottom and the header.
        for (const char* name : {"btn_start", "btn_enter", "panel_window"}) {
            const plat::Rect part = worldBox(slot->widgets().require<plat::Node>(name));
            EXPECT_GE(part.minY(), 0) << name;
            EXPECT_LE(part.maxY(), c.height - 371 + 0.01f) << name;
        }
        kit.scene().removeAllChildren();
    }
    director.setFrameSize(frame);
    director.setDesignResolutionSize(before.width, before.height, director.getResolutionPolicy());
}

TEST_F(WheelScreens, TheSpinButtonAndTheBulbsFollowTheReel) {
    roulette().SlotMachineDataBack(
        {{"err", 0}, {"wheelCost", {{"key", 342}, {"value", 100}}}, {"wheelList", fiveWheels()}});
    auto slot = testutil::openAsTheStackDoes(kit, varo::SlotMachineController::create());
    auto& start = slot->widgets().require<varo::UIPushButton>("btn_start");
    auto& left = slot->widgets().require<plat::Node>("img_bulb_left");
    auto& right = slot->widgets().require<plat::Node>("img_bulb_right");
    EXPECT_EQ(start.getButtonLabel()->getString(), "100") << "idle, the price of a spin";
    EXPECT_EQ(left.getOpacity(), 0);
    // a = 6 onto wheel 3 at reel position 5, landing 3: 6 + 2 + 3 + 7 = 18 steps.
    varo::lottery::setDrawSource([](int64_t low, int64_t) { return low; });
    roulette().StartSlotMachineBack({{"err", 0}, {"index", 3}});
    varo::lottery::setDrawSource({});
    ASSERT_TRUE(slot->running());
    ASSERT_EQ(slot->stepsOfLastSpin(), 18u);
    // Frame by frame: lit on every other row (8 at 200), fully on the last.
    int blinks = 0;
    bool dark = true;
    for (int frame = 0; frame < 60 * 10 && slot->running(); ++frame) {
        EXPECT_EQ(start.getButtonLabel()->getString(), varo::i18nText("switch_operating"));
        EXPECT_EQ(left.getOpacity(), right.getOpacity());
        if (dark && left.getOpacity() >= 150) ++blinks, dark = false;
        if (left.getOpacity() <= 50) dark = true;
        kit.advance(1.0 / 60);
    }
    ASSERT_FALSE(slot->running());
    EXPECT_EQ(blinks, 9);
    EXPECT_EQ(slot->landedWheel(), 3);
    EXPECT_EQ(start.getButtonLabel()->getString(), "100") << "the price is back";
    EXPECT_TRUE(start.isButtonEnabled());
    // Fully lit at the stop, for a second, then a two-second fade.
    EXPECT_EQ(left.getOpacity(), 255);
    kit.advance(0.9);
    EXPECT_EQ(left.getOpacity(), 255);
    kit.advance(1.1);
    EXPECT_GT(left.getOpacity(), 0);
    EXPECT_LT(left.getOpacity(), 255);
    kit.advance(1.1);
    EXPECT_EQ(left.getOpacity(), 0);
    EXPECT_EQ(right.getOpacity(), 0);
    // The caption turns from the tap. A refused spin keeps both buttons off
    // until the next wheel list.
    auto& enter = slot->widgets().require<varo::UIPushButton>("btn_enter");
    slot->tapSpin();
    EXPECT_EQ(start.getButtonLabel()->getString(), varo::i18nText("switch_operating"));
    // The refusal stands in for the server's answer, so no frame is stepped
    // while the spin is out: the scenario's own answer (a wheel selected)
    // would start the reel in one.
    roulette().StartSlotMachineBack({{"err", 1701}});
    EXPECT_FALSE(start.isButtonEnabled());
    EXPECT_FALSE(enter.isButtonEnabled());
    EXPECT_EQ(start.getButtonLabel()->getString(), varo::i18nText("switch_operating"));
    roulette().dispatchEvent(RouletteMgr::WheelListChanged{});
    EXPECT_EQ(start.getButtonLabel()->getString(), "100");
    EXPECT_TRUE(start.isButtonEnabled());
    EXPECT_EQ(enter.isButtonEnabled(), roulette().getSelectWheelData() != nullptr);
}

}  // namespace
