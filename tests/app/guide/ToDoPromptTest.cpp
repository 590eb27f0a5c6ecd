// The to-do prompt: when it shows, what it proposes and where its go button
// leads, and the list's priority and can-do entries.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "app/Mgr.h"
#include "app/constant/whole/Guide.h"
#include "app/constant/whole/Tasks.h"
#include "app/controllers/ScreenRegistry.h"
#include "app/guide/GuideFixture.h"
#include "app/models/todo/ToDoMgr.h"
#include "app/support/ScreenFixture.h"
#include "app/util/I18n.h"
#include "app/views/todo/ToDoDialogueLayer.h"
#include "app/widgets/UIPushButton.h"

namespace {

using guidetest::GuideFixture;
using varo::ToDoDialogueLayer;
using varo::ToDoMgr;
namespace todoPromptCate = varo::todoCate;

// The fixture replaces the random draw with a fixed one and finds the open prompt in the scene, so
// the tests can say exactly which category is proposed.
class ToDoPrompt : public GuideFixture {
protected:
    ToDoMgr& todo() { return varo::mgr<ToDoMgr>(); }
    // This gives null when no prompt is in the scene, so the tests also use it to check that one
    // has closed.
    ToDoDialogueLayer* prompt() const { return dynamic_cast<ToDoDialogueLayer*>(overlay("ToDoDialogueLayer")); }
    void drawing(int64_t value) {
        // The draw is capped at the upper bound it is asked for, so a test may fix 6 even where
        // fewer choices exist. The value is captured by copy because the manager calls the
        // function after this helper has returned.
        todo().setDraw([value](int64_t n) { return std::min(value, n); });
    }
};

TEST_F(ToDoPrompt, ItShowsOnceAtATimeNeverDuringAGuideAndOnlyWithAChoiceOrAText) {
    struct Case {
        const char* what;
        int64_t draw;
        std::vector<int64_t> doable;
        std::optional<int64_t> proposed;  // none: no prompt
    };
    // Without an alliance a draw of 6 proposes joining one, while a draw of 5 goes to the doable
    // list and finds nothing there. The draw of 2 in the last row picks the second of the two
    // doable entries, march, so draws count from 1.
    const Case cases[] = {
        {"no alliance, a draw above 5", 6, {}, todoPromptCate::joinAlliance},
        {"no alliance, a draw of 5, nothing doable", 5, {}, std::nullopt},
        {"no alliance, a draw of 5, two doable",
         2,
         {todoPromptCate::tech, todoPromptCate::march},
         todoPromptCate::march},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // The manager outlives each case, so every status is cleared before this row's own are set
        // and the list is rebuilt from them.
        for (int64_t cat : ToDoMgr::priority()) todo().setToDoStatus(cat, false);
        for (int64_t cat : c.doable) todo().setToDoStatus(cat, true);
        todo().refreshToDoList();
        drawing(c.draw);
        EXPECT_EQ(todo().popTodoLayer(), c.proposed.has_value());
        EXPECT_EQ(prompt() != nullptr, c.proposed.has_value());
        if (c.proposed) {
            EXPECT_EQ(todo().promptCategory(), c.proposed);
            // Only one prompt may be open, so this one is closed before the next row asks for its
            // own.
            prompt()->close();
        }
        EXPECT_FALSE(todo().promptOpen());
    }
    drawing(6);
    ASSERT_TRUE(todo().popTodoLayer());
    EXPECT_FALSE(todo().popTodoLayer()) << "one prompt at a time";
    EXPECT_TRUE(todo().popTodoLayer("", {}, true)) << "forced: the open one goes first";
    // The forced prompt replaced the open one. A second child in the scene would mean that both
    // are there.
    EXPECT_EQ(kit.scene().getChildrenCount(), 1u);
    // A guide running: not even a forced prompt, and the old one stays closed.
    guides().setCurGuideID(varo::WholeDefine::guideID::op_Mail);
    // The refused call still closes the prompt that was open, which is why the next line expects
    // none.
    EXPECT_FALSE(todo().popTodoLayer("", {}, true));
    EXPECT_EQ(prompt(), nullptr);
    // The running guide is cleared so that it does not go on blocking prompts after this test.
    guides().setCurGuideID(0);
}

TEST_F(ToDoPrompt, ACustomTextGoesToItsActionOrElseToTheLimitChallenge) {
    drawing(1);  // nothing doable: only the text makes the prompt
    int called = 0;
    ASSERT_TRUE(todo().popTodoLayer("Rename yourself", [&] { ++called; }));
    ASSERT_NE(prompt(), nullptr);
    prompt()->goTap();
    EXPECT_EQ(called, 1);
    EXPECT_FALSE(todo().promptOpen());
    // The text comes without an action here, so the prompt falls back to a category of its own.
    ASSERT_TRUE(todo().popTodoLayer(varo::i18nText("limit_challenge_recommend")));
    EXPECT_EQ(todo().promptCategory(), todoPromptCate::limitChallenge);
    // A tap beside the box closes it without going, unless every tap goes.
    prompt()->outsideTap();
    EXPECT_EQ(prompt(), nullptr);
    ASSERT_TRUE(todo().popTodoLayer("Go", [&] { ++called; }));
    // This is called once the prompt is open. From then on a tap outside does what the go button
    // does, so the count rises from 1 to 2.
    todo().setCloseCallBack();
    prompt()->outsideTap();
    EXPECT_EQ(called, 2);
}

// The statuses are set with exploitation before reward, yet the can-do list gives reward first: it
// follows the priority and not the order of the calls.
TEST_F(ToDoPrompt, TheListKeepsThePriorityAndTheCanDoEntriesInIt) {
    todo().setToDoStatus(todoPromptCate::exploitation, true);
    todo().setToDoStatus(todoPromptCate::reward, true);
    todo().setToDoStatus(todoPromptCate::joinAlliance, true);  // has no status
    const auto& list = todo().refreshToDoList();
    ASSERT_EQ(list.size(), 12u);
    EXPECT_EQ(list.front().todo, todoPromptCate::activity);
    EXPECT_EQ(list.back().todo, todoPromptCate::exploitation);
    EXPECT_EQ(todo().getCanDoList(), (std::vector<int64_t>{todoPromptCate::reward, todoPromptCate::exploitation}));
    EXPECT_EQ(todo().getFirstTodo(), todoPromptCate::reward);
    EXPECT_EQ(todo().getToDoStatus(), true);
    // Setting joinAlliance above left no trace: asking for it gives no value at all, not false,
    // and the can-do list leaves it out.
    EXPECT_EQ(todo().getToDoStatus(todoPromptCate::joinAlliance), std::nullopt);
    EXPECT_EQ(ToDoMgr::getToDoIcon(todoPromptCate::hospital), "status_heal.png");
    EXPECT_EQ(ToDoMgr::getToDoIcon(todoPromptCate::joinAlliance), std::nullopt);
    EXPECT_EQ(todo().getToDoTitle(todoPromptCate::eliminate), varo::i18nText("secretary_btn_3_2"));
}

TEST_F(ToDoPrompt, ItRecommendsItsCategoryByNameAndLookedAtAloneWhatCanBeDoneNow) {
    std::vector<int64_t> categories = ToDoMgr::priority();
    // joinAlliance is not in the priority list but can still be proposed, so it is added by hand
    // to have its text checked too.
    categories.push_back(todoPromptCate::joinAlliance);
    for (int64_t category : categories) {
        SCOPED_TRACE(category);
        // A missing title becomes an empty string, which the assertion below turns into a failure
        // for that category.
        const std::string title = todo().getToDoTitle(category).value_or("");
        const std::string text = todo().promptText(category);
        ASSERT_FALSE(title.empty());
        EXPECT_NE(text.find(title), std::string::npos);
        EXPECT_GT(text.size(), title.size() + 10) << "a sentence, not the bare title";
    }
    varo::ToDoFacts researchOnly;
    researchOnly.researchIdle = true;
    // This copies the idle research and adds the event, so both are doable and only the priority
    // can decide between them.
    varo::ToDoFacts eventAndResearch = researchOnly;
    eventAndResearch.eventRunning = true;
    struct Case {
        const char* what;
        varo::ToDoFacts facts;
        int64_t proposed;
    };
    const Case cases[] = {
        {"the research queue idle", researchOnly, todoPromptCate::tech},
        {"an event running too: the first in priority", eventAndResearch, todoPromptCate::activity},
        {"no queue idle: the monsters, always doable", varo::ToDoFacts{}, todoPromptCate::eliminate},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // The facts are copied into the function, so the manager can ask for them whenever the
        // prompt is opened.
        todo().setFacts([facts = c.facts] { return facts; });
        // The prompt is opened by its screen name and not through popTodoLayer, so no category is
        // handed to it and it has to choose one from the facts.
        ASSERT_TRUE(varo::ScreenRegistry::global().open(VARO_SCREEN("ToDoDialogueLayer")));
        auto* shown = overlay("ToDoDialogueLayer");
        ASSERT_NE(shown, nullptr);
        const auto texts = testutil::textsShownIn(*shown);
        EXPECT_NE(std::find(texts.begin(), texts.end(), todo().promptText(c.proposed)), texts.end());
        dynamic_cast<ToDoDialogueLayer&>(*shown).close();
    }
    // The manager gets its usual source of facts back, so the fixed ones end with this test.
    todo().setFacts(&varo::ToDoFacts::now);
}

}  // namespace
