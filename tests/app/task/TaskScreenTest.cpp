// The task screen on the screen kit: the recommended tasks, then one row per
// category; the rows follow the task model in place and the list is built
// anew when the number of recommended tasks changes.
#include "app/config/ltable/DescriptionLT.h"
#include "app/constant/globalcmd.h"
#include "app/constant/objectCate.h"
#include "app/models/task/TaskMgr.h"
#include "app/task/TaskScreens.h"
#include "app/util/I18n.h"
#include "app/util/TextCatalogue.h"
#include "app/util/functionCommon/Language.h"
#include "app/views/task/TaskCells.h"
#include "app/views/task/TaskViewController.h"
#include "app/widgets/UIButton.h"
#include "platform/ui/ImageView.h"
#include "platform/ui/ListView.h"

namespace {

using plat::Record;
using varo::RecommendTask;
using varo::TaskCell;
using varo::TaskViewController;
namespace gc = varo::globalcmd;
namespace cate = varo::objectCateID;

Record empireTaskRow(int64_t id, int64_t status) { return {{"TaskID", id}, {"status", status}}; }

class TaskScreen : public taskscreens::TaskScreens {
protected:
    static void empireList(Record tasks) {
        ASSERT_TRUE(testutil::handReply(gc::CMD_GAME_TASK, gc::STC_TASK_GET_TASK_LIST_BACK, "tutorial.GroupTaskPB",
                                        {{"taskGroup", std::move(tasks)}}));
    }
    static void empirePush(Record tasks) {
        ASSERT_TRUE(testutil::handReply(gc::CMD_GAME_TASK, gc::STC_SYN_CLIENT_TASK_PROCESS, "tutorial.GroupTaskPB",
                                        {{"taskGroup", std::move(tasks)}}));
    }
    static void questList(int64_t cateid, Record body) {
        body["err"] = 0;
        body["cate"] = cateid;
        body["questList"] = Record::array({{{"questID", {{"ObjectID", 70001}, {"PrivateID", 1}}}, {"state", 1}},
                                           {{"questID", {{"ObjectID", 70002}, {"PrivateID", 1}}}, {"state", 0}}});
        quest(gc::STC_AUTOREFREH_BACK, std::move(body));
    }
    std::shared_ptr<TaskViewController> open() { return TaskScreens::open(TaskViewController::create()); }
    static std::vector<int64_t> recommended(const TaskViewController& screen) {
        std::vector<int64_t> ids;
        for (const auto& cell : screen.recommendCells()) ids.push_back(cell->task().ObjectID_);
        return ids;
    }
};

// The recommended cell's title is the quest's goal; a long one is scaled down
// so that it ends inside the cell, in the Russian font size too.
TEST_F(TaskScreen, ALongGoalEndsInsideTheRecommendedCell) {
    for (const int language : {varo::LanguageType::ENGLISH, varo::LanguageType::RUSSIAN}) {
        SCOPED_TRACE(language);
        varo::functionCommon::setGameLanguage(language);
        varo::functionCommon::setMultiLanguagePostfix();
        varo::DescriptionLT::init();
        auto cell = kit.show(RecommendTask::create(varo::TaskItem(60474, 0, 0)));
        auto* title = cell->widgets().get("label_title");
        ASSERT_NE(title, nullptr);
        EXPECT_EQ(textOf(cell->widgets(), "label_title"), varo::DescriptionLT::GetDes(60474).value_or(""));
        const float end = title->convertToWorldSpace({title->getContentSize().width, 0}).x;
        const float cellEnd = cell->convertToWorldSpace({cell->getContentSize().width, 0}).x;
        EXPECT_LT(end, cellEnd) << "the title ends at " << end << ", the cell at " << cellEnd;
        cell->removeFromParent();
    }
    varo::functionCommon::setGameLanguage(varo::LanguageType::ENGLISH);
    varo::functionCommon::setMultiLanguagePostfix();
    varo::DescriptionLT::init();
}

// The go button is a tap area over the task's picture: the picture shows
// through it (its art, drawn over the picture, hid it).
TEST_F(TaskScreen, TheRecommendedTasksPictureShowsUnderItsTapArea) {
    auto cell = kit.show(RecommendTask::create(varo::TaskItem(60124, 0, 0)));
    auto* icon = cell->widgets().get("image_icon");
    auto* go = cell->widgets().get("button_goto");
    ASSERT_TRUE(icon && go);
    EXPECT_TRUE(icon->isVisible());
    EXPECT_GE(go->getLocalZOrder(), icon->getLocalZOrder());
    EXPECT_EQ(go->getOpacity(), 0);
    cell->removeFromParent();
}

TEST_F(TaskScreen, RecommendedTasksThenOneRowPerCategory) {
    auto& texts = varo::TextCatalogue::shared();
    varo::StringTable en = *texts.table("en_us");
    en["task_finish"] = "Done";
    en["get_reward"] = "Claim";
    texts.registerLocale("en_us", std::move(en));
    empireList(Record::array({empireTaskRow(60103, 0), empireTaskRow(60124, 1)}));
    auto screen = open();
    EXPECT_EQ(screen->title(), varo::i18nText("task_title"));
    // The main line's finished task; no task of the battle line is held.
    EXPECT_EQ(recommended(*screen), (std::vector<int64_t>{60124}));
    std::vector<int64_t> cates;
    for (const auto& cell : screen->cateCells()) cates.push_back(cell->cateid());
    EXPECT_EQ(cates, (std::vector<int64_t>{cate::EMPIRE_TASK, cate::DAILY_TASK, cate::ALLIANCE_TASK}));
    ASSERT_EQ(screen->list()->getItems().size(), 4u);
    EXPECT_EQ(screen->list()->getItems().front().get(), screen->recommendCells().front().get());

    const auto& rec = screen->recommendCells().front()->widgets();
    EXPECT_TRUE(shown(rec, "button_complete"));
    EXPECT_FALSE(shown(rec, "button_show"));
    EXPECT_EQ(textOf(rec, "label_complete"), varo::i18nText("task_finish"));
    // The button claims; it does not say "Done" again beside the line.
    EXPECT_EQ(rec.get<varo::UIButton>("button_complete")->getButtonLabel()->getString(), "Claim");
    EXPECT_EQ(textOf(rec, "label_title"), varo::DescriptionLT::GetDes(60124).value_or(""));
    // Five rewards in the table, four shown.
    EXPECT_EQ(rec.get("panel_reward")->getChildren().size(), RecommendTask::kShownRewards);

    const auto& empire = screen->cateCells()[0]->widgets();
    EXPECT_EQ(textOf(empire, "lab_name"), varo::i18nText("task_cate_2610"));
    EXPECT_EQ(textOf(empire, "lab_unfinish_num"), varo::i18nText("hadFinish_task_num", {{"value", 1}}));
    EXPECT_FALSE(shown(empire, "lab_sum_num"));
    // A daily list that has not come: the name, nothing else.
    const auto& daily = screen->cateCells()[1]->widgets();
    EXPECT_EQ(textOf(daily, "lab_name"), varo::i18nText("task_cate_2611"));
    EXPECT_EQ(textOf(daily, "lab_unfinish_num"), "");
    EXPECT_FALSE(shown(daily, "panel_time_info_bg"));
    EXPECT_FALSE(screen->cateCells()[1]->getChildByName("bar_task") &&
                 screen->cateCells()[1]->getChildByName("bar_task")->isVisible());

    // The claim goes through the model.
    click("button_complete");
    EXPECT_EQ(sink.actions, (std::vector<int>{gc::CTS_TASK_CLAIM_PRIZE}));
}

TEST_F(TaskScreen, RowsRedrawInPlaceAndTheListIsRebuiltWhenTheCountChanges) {
    empireList(Record::array({empireTaskRow(60103, 0), empireTaskRow(60124, 1)}));
    auto screen = open();
    ASSERT_EQ(screen->rebuilds(), 1u);
    const std::weak_ptr<RecommendTask> first = screen->recommendCells().front();

    struct Case {
        const char* what;
        Record push;
        std::vector<int64_t> recommended;
        size_t rebuilds;
        bool sameCell;
    };
    const Case cases[] = {
        // 60124 claimed: 60103 takes its place in the same cell.
        {"claimed", Record::array({empireTaskRow(60124, 2)}), {60103}, 1, true},
        // 60103 finishes: same task, drawn anew.
        {"finished", Record::array({empireTaskRow(60103, 1)}), {60103}, 1, true},
        // A battle-line task arrives: two recommendations, a new list.
        {"battle line", Record::array({empireTaskRow(60476, 0)}), {60103, 60476}, 2, false},
    };
    for (const auto& c : cases) {
        empirePush(c.push);
        EXPECT_EQ(recommended(*screen), c.recommended) << c.what;
        EXPECT_EQ(screen->rebuilds(), c.rebuilds) << c.what;
        EXPECT_EQ(first.lock() == screen->recommendCells().front(), c.sameCell) << c.what;
        EXPECT_EQ(screen->list()->getItems().size(), c.recommended.size() + 3) << c.what;
    }
    const auto& rec = screen->recommendCells().front()->widgets();
    EXPECT_TRUE(shown(rec, "button_complete"));
    EXPECT_FALSE(shown(screen->recommendCells()[1]->widgets(), "button_complete"));

    // The empire list runs out: no recommendation, "all done" on its row, also
    // after a later change of another category.
    empireList(Record::array());
    EXPECT_TRUE(screen->recommendCells().empty());
    EXPECT_EQ(screen->rebuilds(), 3u);
    const std::string allDone = varo::i18nText("hadFinishAllTask");
    EXPECT_EQ(textOf(screen->cateCells()[0]->widgets(), "lab_unfinish_num"), allDone);
    EXPECT_TRUE(shown(screen->cateCells()[0]->widgets(), "panel_time_info_bg"));
    EXPECT_FALSE(shown(screen->cateCells()[0]->widgets(), "img_refresh"));
    questList(cate::DAILY_TASK, Record::object());
    EXPECT_EQ(textOf(screen->cateCells()[0]->widgets(), "lab_unfinish_num"), allDone);
    EXPECT_EQ(screen->rebuilds(), 3u);
}

TEST_F(TaskScreen, ARecommendationOfAnotherKindShowsTheHelpPicture) {
    // 60312 is a technology task of the main line.
    empireList(Record::array({empireTaskRow(60312, 0)}));
    auto screen = open();
    ASSERT_EQ(recommended(*screen), (std::vector<int64_t>{60312}));
    auto* icon = screen->recommendCells().front()->widgets().get<plat::ui::ImageView>("image_icon");
    ASSERT_NE(icon, nullptr);
    EXPECT_EQ(icon->getImage(), "icon_alliance_help.png");
    EXPECT_FLOAT_EQ(icon->getContentSize().width * icon->getScale(), 144);
}

TEST_F(TaskScreen, TheDailyRowCountsItsQuestsAndItsResetDown) {
    empireList(Record::array({empireTaskRow(60103, 0)}));
    auto screen = open();
    questList(cate::DAILY_TASK, {{"refreshTime", {{"timeID", 1}, {"remaining", 3}, {"interval", 86400}}},
                                 {"timeInfo", {{"timeID", 2}, {"remaining", 100}, {"interval", 200}}}});
    std::shared_ptr<TaskCell> daily = screen->cateCells()[1];
    EXPECT_EQ(textOf(daily->widgets(), "lab_unfinish_num"), varo::i18nText("task_unfinish_num", {{"count", 2}}));
    auto* bar = plat::ui::find<plat::Node>(*daily, "bar_task");
    ASSERT_NE(bar, nullptr);
    EXPECT_TRUE(bar->isVisible());
    EXPECT_TRUE(shown(daily->widgets(), "panel_time_info_bg"));
    EXPECT_EQ(textOf(daily->widgets(), "lab_lasttime"), varo::i18nText("task_resets_time", {{"time", "00:00:03"}}));
    kit.advance(1);
    kit.stepFrames(1);
    EXPECT_EQ(textOf(daily->widgets(), "lab_lasttime"), varo::i18nText("task_resets_time", {{"time", "00:00:02"}}));
    kit.advance(3);
    kit.stepFrames(1);
    EXPECT_EQ(textOf(daily->widgets(), "lab_lasttime"), "");
    EXPECT_FALSE(shown(daily->widgets(), "panel_time_info_bg"));
}

}  // namespace
