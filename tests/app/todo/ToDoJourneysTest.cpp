// The to-do list as the demo player finds it, over loopback: the to-do
// button over the city, the list of what may be done now, a row's jump to
// its screen and what is done there, back on the list and the city; and the
// prompt the bottom bar raises after a minute on the city, whose go button
// leads to its screen.
#include <gtest/gtest.h>

#include <algorithm>

#include "app/Mgr.h"
#include "app/constant/globalcmd.h"
#include "app/constant/whole/Events.h"
#include "app/constant/whole/Tasks.h"
#include "app/models/player/PlayerMgr.h"
#include "app/models/todo/ToDoMgr.h"
#include "app/support/MainSceneJourney.h"
#include "app/util/I18n.h"
#include "app/views/chests/BonusController.h"
#include "app/views/todo/ToDoController.h"
#include "app/views/todo/ToDoDialogueLayer.h"
#include "app/widgets/UIPushButton.h"
#include "platform/engine/Director.h"

namespace {

using varo::mgr;
using varo::ToDoMgr;
namespace journeyCate = varo::todoCate;
namespace gc = varo::globalcmd;

class ToDoJourneys : public testutil::MainSceneJourney {
protected:
    void SetUp() override {
        enterMainScene();
        closeTips();
    }
    std::vector<int64_t> listShown() const {
        auto* list = top<varo::ToDoController>();
        return list ? list->shown() : std::vector<int64_t>{};
    }
    bool listShows(int64_t category) const {
        const auto shown = listShown();
        return std::find(shown.begin(), shown.end(), category) != shown.end();
    }
};

TEST_F(ToDoJourneys, TheListLeadsToTheLoginBonusWhoseClaimTakesItsRowAway) {
    const int64_t bonusCate = varo::WholeDefine::DailyLoginCate::DailyLogin_Bonus;
    // what, tap, screen on top, texts shown, window, until, missing
    walk({
        {"the to-do button",
         widget("btn_todo"),
         "ToDoController",
         {"To-do", "Your to-do list", "Rewards", "Events"},
         "",
         [&] { return listShows(journeyCate::reward); },
         ""},
        {"the rewards row", widgetShowing("menu_item", "Rewards"), "BonusController", {}, "", {}, ""},
        {"today's bonus",
         [&]() -> plat::Node* {
             auto* bonus = top<varo::BonusController>();
             // On the row's title: its reward icons show their details.
             return bonus && !bonus->rows().empty() ? testutil::namedIn(bonus->rows()[0], "lab_title") : nullptr;
         },
         "BonusController",
         {},
         "",
         [] { return !mgr<varo::PlayerMgr>().CheckCanCheckIn(varo::WholeDefine::DailyLoginCate::DailyLogin_Bonus); },
         ""},
        {"back", titleBar("btn_return"), "ToDoController", {"Your to-do list", "Events"}, "", {}, ""},
    });
    EXPECT_EQ(sentBodies(gc::CMD_GAME_INIT, gc::CTS_DAILY_LOGIN_CHECK_IN, "tutorial.DailyLoginInfoPB").size(), 1u);
    EXPECT_EQ(mgr<ToDoMgr>().getToDoStatus(journeyCate::reward), false);
    EXPECT_FALSE(listShows(journeyCate::reward)) << "the claimed bonus is no longer to do";
    EXPECT_TRUE(listShows(journeyCate::activity));
    EXPECT_FALSE(mgr<varo::PlayerMgr>().CheckCanCheckIn(bonusCate));
    walk({{"back", titleBar("btn_return"), "", {}, "", {}, ""}});
}

TEST_F(ToDoJourneys, AMinuteOnTheCityBringsThePromptWhoseGoLeadsToItsScreen) {
    ToDoMgr& todo = mgr<ToDoMgr>();
    // The draw: never the alliance offer; the monster finder of the list.
    todo.setDraw([&todo](int64_t n) -> int64_t {
        if (n == 10) return 1;
        const auto can = todo.getCanDoList();
        const auto at = std::find(can.begin(), can.end(), journeyCate::eliminate);
        return at == can.end() ? 1 : int64_t(at - can.begin()) + 1;
    });
    auto prompt = [] { return testutil::firstOf<varo::ToDoDialogueLayer>(plat::Director::shared().getRunningScene()); };
    settle(30);
    EXPECT_EQ(prompt(), nullptr) << "not before its minute";
    ASSERT_TRUE(settleUntil([&] { return prompt() != nullptr; }, 40));
    // The back key closes it and goes nowhere; the next minute brings
    // another.
    back();
    EXPECT_EQ(prompt(), nullptr);
    EXPECT_FALSE(todo.promptOpen());
    EXPECT_EQ(topScreen(), "");
    ASSERT_TRUE(settleUntil([&] { return prompt() != nullptr; }, 65));
    EXPECT_EQ(todo.promptCategory(), journeyCate::eliminate);
    const auto texts = testutil::textsShownIn(*prompt());
    EXPECT_NE(std::find(texts.begin(), texts.end(),
                        varo::i18nText("todo_pop_layer_describe",
                                       {{"title", todo.getToDoTitle(journeyCate::eliminate).value_or("?")}})),
              texts.end());
    walk({
        {"the prompt's go button",
         [&]() -> plat::Node* { return prompt() ? prompt()->goButton() : nullptr; },
         "CreepsAndResFindLayer",
         {},
         "",
         [&] { return prompt() == nullptr; },
         ""},
        {"back", titleBar("btn_return"), "", {}, "", {}, ""},
    });
    EXPECT_FALSE(todo.promptOpen());
}

}  // namespace
