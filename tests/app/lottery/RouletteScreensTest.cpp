// The roulette screen over the demo account: a chip spin runs fast until
// the answer, slows down through 27 steps onto the server's cell and opens
// the prize window with the collect request; a refused spin halts where it
// is and gives the buttons back; a result left waiting shows its window at
// once; the buttons follow the chips and diamonds held. The diamond spin's
// cards: the won prize taken out of the list once, the others filled in
// card order, a card the list cannot fill stays turned down.
#include <gtest/gtest.h>

#include <fstream>
#include <functional>
#include <nlohmann/json.hpp>

#include "TreePaths.h"
#include "app/Mgr.h"
#include "app/config/ltable/DescriptionLT.h"
#include "app/config/ltable/ItemLibClassify.h"
#include "app/constant/globalcmd.h"
#include "app/constant/objectCate.h"
#include "app/models/activity/RouletteMgr.h"
#include "app/models/general/ItemMgr.h"
#include "app/models/player/PlayerMgr.h"
#include "app/support/MainSceneJourney.h"
#include "app/support/OpenScreen.h"
#include "app/support/ScreenFixture.h"
#include "app/views/lottery/RouletteController.h"
#include "app/widgets/UIPushButton.h"
#include "platform/engine/Director.h"

namespace {

using varo::RouletteMgr;
namespace gc = varo::globalcmd;
using testutil::firstOf;

class RouletteScreen : public testutil::ScreenFixture {
protected:
    void SetUp() override {
        testutil::useShippedTexts();
        loadDemoCity();
    }
    void TearDown() override { kit.scene().removeAllChildren(); }
    RouletteMgr& roulette() { return varo::mgr<RouletteMgr>(); }
    varo::UIPushButton* button(varo::RouletteController& s, const char* name) {
        return s.widgets().get<varo::UIPushButton>(name);
    }
    std::shared_ptr<varo::RouletteController> open() {
        auto screen = testutil::openAsTheStackDoes(kit, varo::RouletteController::create());
        EXPECT_TRUE(stepUntil([&] { return roulette().getRouletteData().held; }));
        kit.advance(0.1);
        return screen;
    }
    size_t collects() const { return receivedFor(gc::CMD_ROULETTE_MODULE, gc::CTS_GET_ROULETTE_REWARD).size(); }
};

TEST_F(RouletteScreen, AChipSpinSlowsOntoTheServersCellAndOpensThePrize) {
    auto screen = open();
    ASSERT_EQ(screen->cells(), 16u);
    EXPECT_EQ(screen->highlighted(), 1);
    ASSERT_TRUE(button(*screen, "btn_lucky")->isButtonEnabled()) << "25 chips pay 10";
    ASSERT_TRUE(button(*screen, "btn_gold")->isButtonEnabled());
    screen->tapSpin(RouletteMgr::RouletteBase);
    EXPECT_EQ(screen->phase(), 1);
    EXPECT_FALSE(button(*screen, "btn_lucky")->isButtonEnabled());
    ASSERT_TRUE(stepUntil([&] { return roulette().getRouletteData().rewardFlag; }));
    EXPECT_EQ(screen->stopPosition(), 10) << "16 cells, index 5";
    kit.advance(1.2);  // the fast phase's 54 steps and its way to the stop
    ASSERT_GE(screen->phase(), 2);
    kit.advance(6.6);
    EXPECT_FALSE(screen->spinning());
    EXPECT_EQ(screen->highlighted(), 5);
    auto* prize = firstOf<varo::RouletteBaseRewardWin>(plat::Director::shared().getRunningScene());
    ASSERT_NE(prize, nullptr);
    ASSERT_TRUE(stepUntil([&] { return collects() == 1 && !roulette().getRouletteData().rewardFlag; }));
    kit.advance(0.1);
    EXPECT_TRUE(button(*screen, "btn_lucky")->isButtonEnabled()) << "the collect reply brings the screen back";
    prize->close();
}

TEST_F(RouletteScreen, ARefusedSpinHaltsAndGivesTheButtonsBack) {
    auto screen = open();
    screen->tapSpin(RouletteMgr::RouletteEx);
    kit.advance(0.5);
    ASSERT_TRUE(screen->spinning());
    ASSERT_TRUE(stepUntil([&] { return roulette().getRouletteData().rewardFlag; }));
    // The server's answer is replaced by a refusal before the screen heard it.
    roulette().RouletteListBack({{"err", 1701}});
    EXPECT_FALSE(screen->spinning());
    // The record held still says a result waits: both stay off.
    EXPECT_FALSE(button(*screen, "btn_gold")->isButtonEnabled());
    roulette().RouletteListBack({{"err", 0},
                                 {"index", 3},
                                 {"baseCost", {{"key", 366}, {"value", 10}}},
                                 {"exCost", {{"key", 342}, {"value", 5000}}}});
    EXPECT_EQ(screen->highlighted(), 3);
    EXPECT_TRUE(button(*screen, "btn_lucky")->isButtonEnabled());
    EXPECT_FALSE(button(*screen, "btn_gold")->isButtonEnabled()) << "1280 diamonds do not pay 5000";
}

TEST_F(RouletteScreen, AResultLeftWaitingShowsItsWindowAtOnce) {
    roulette().RequestStartRoulette(RouletteMgr::RouletteBase);
    ASSERT_TRUE(stepUntil([&] { return roulette().getRouletteData().rewardFlag; }));
    // The screen's own list request is answered as the record the server
    // keeps: the result still waits.
    auto screen = testutil::openAsTheStackDoes(kit, varo::RouletteController::create());
    roulette().RouletteListBack(
        {{"err", 0},
         {"index", 5},
         {"rewardFlag", true},
         {"rewardType", 0},
         {"rouletteList", plat::Record::array({{{"index", 5}, {"reward", {{"key", 42002}, {"value", 2}}}}})},
         {"baseCost", {{"key", 366}, {"value", 10}}},
         {"exCost", {{"key", 342}, {"value", 50}}}});
    EXPECT_FALSE(screen->spinning());
    EXPECT_EQ(screen->highlighted(), 5);
    EXPECT_NE(firstOf<varo::RouletteBaseRewardWin>(plat::Director::shared().getRunningScene()), nullptr);
    ASSERT_TRUE(stepUntil([&] { return collects() == 1; })) << "the collect request goes with it";
}

TEST_F(RouletteScreen, TheDiamondCardsShowTheWonPrizeAndTheRestInCardOrder) {
    using Pair = RouletteMgr::Pair;
    struct Case {
        const char* what;
        std::vector<Pair> list;
        size_t pick;
        std::vector<int64_t> shown;  // per card its key, 0 for one still turned down
    } cases[] = {
        {"the won prize twice: its first taken out", {{7, 1}, {8, 2}, {7, 1}, {9, 3}}, 2, {8, 7, 7, 9}},
        {"a list that runs out", {{7, 1}, {8, 2}}, 1, {7, 8, 0, 0}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        auto window = varo::RouletteExRewardWin::create({7, 1}, c.list, 2);
        kit.show(window);
        window->tapBackdrop();
        EXPECT_FALSE(window->closed()) << "no card picked yet";
        window->pickCard(c.pick);
        window->pickCard(c.pick == 1 ? 2 : 1);  // the cards take no more taps
        ASSERT_TRUE(window->faces()[c.pick - 1].selected);
        kit.advance(varo::RouletteExRewardWin::kTurnDelay + 0.05);
        for (size_t i = 0; i < 4; ++i) {
            const auto& f = window->faces()[i];
            EXPECT_EQ(f.turned ? 0 : f.key, c.shown[i]) << "card " << i + 1;
        }
        window->tapBackdrop();
        EXPECT_TRUE(window->closed());
    }
    ASSERT_TRUE(stepUntil([&] { return collects() == 2; })) << "each pick collects";
}

// Every prize and price of the demo's lottery (roulette cells, wheel
// rewards, lucky draw prizes and their results, exchanges) is a named object
// a player can be given: the castle's id there showed as an empty cell.
TEST_F(RouletteScreen, EveryPrizeOfTheDemosLotteryIsANamedObjectAndNoBuilding) {
    std::ifstream in(std::string(VARO_SOURCE_DIR) + "/res/scenarios/demo/lottery.json");
    ASSERT_TRUE(in) << "the demo's lottery";
    const auto demo = nlohmann::json::parse(in);
    size_t prizes = 0;
    std::function<void(const nlohmann::json&, const std::string&)> walk = [&](const nlohmann::json& j,
                                                                              const std::string& path) {
        if (j.is_object()) {
            if (j.contains("key") && j["key"].is_number_integer() && j.contains("value")) {
                ++prizes;
                const int64_t id = j["key"].get<int64_t>();
                EXPECT_NE(varo::ItemLibClassify::GetCateTypeOID(id).value_or(""), "BUILDING") << path << ": " << id;
                EXPECT_NE(varo::DescriptionLT::GetName(id), "unKnown") << path << ": " << id;
            }
            for (const auto& [k, v] : j.items()) walk(v, path + "/" + k);
        } else if (j.is_array()) {
            for (size_t i = 0; i < j.size(); ++i) walk(j[i], path + "[" + std::to_string(i) + "]");
        }
    };
    walk(demo, "");
    EXPECT_GT(prizes, 50u);
}

}  // namespace
