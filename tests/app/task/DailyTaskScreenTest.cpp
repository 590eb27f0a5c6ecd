// The daily and alliance task screen on the screen kit: the row of each
// state, the running bar that takes 60 px from the list, one expanded row,
// rows kept in step with the list by position and id, and a refused request
// that frees the row's button.
#include "app/constant/globalcmd.h"
#include "app/constant/objectCate.h"
#include "app/constant/whole/Player.h"
#include "app/constant/whole/Tasks.h"
#include "app/kit/bars/TimeLoadingBarWithSpeed.h"
#include "app/task/TaskScreens.h"
#include "app/util/I18n.h"
#include "app/util/functionCommon/Language.h"
#include "app/views/task/DailyTaskCell.h"
#include "app/views/task/TaskListLayer.h"
#include "app/widgets/UIButton.h"
#include "platform/ui/ImageView.h"
#include "platform/ui/ListView.h"

namespace {

using plat::Record;
using varo::DailyTaskCell;
using varo::TaskListLayer;
namespace gc = varo::globalcmd;
namespace cate = varo::objectCateID;
namespace States = varo::WholeDefine::TaskStates;

struct Quest {
    int64_t id;
    int64_t state;
};

Record dailyList(const std::vector<Quest>& quests, int64_t running = 0) {
    Record list = Record::array();
    for (const auto& q : quests)
        list.push_back({{"questID", {{"ObjectID", q.id}, {"PrivateID", 1}}}, {"state", q.state}, {"startTime", ""}});
    Record body = {{"err", 0}, {"cate", cate::DAILY_TASK}, {"questList", list}};
    if (running > 0) body["timeInfo"] = {{"timeID", 77}, {"remaining", running}, {"interval", 180}};
    return body;
}

class DailyTaskScreen : public taskscreens::TaskScreens {
protected:
    std::shared_ptr<TaskListLayer> openDaily() {
        auto layer = TaskListLayer::create(cate::DAILY_TASK);
        return kit.show(layer);
    }
    static std::vector<int64_t> ids(const TaskListLayer& layer) {
        std::vector<int64_t> out;
        for (auto* row : layer.rows()) out.push_back(row->task().ObjectID_);
        return out;
    }
    static varo::UIButton* check(DailyTaskCell& row) { return row.widgets().get<varo::UIButton>("btn_check"); }
};

TEST_F(DailyTaskScreen, EachStateShowsItsButtonAndMarks) {
    quest(gc::STC_AUTOREFREH_BACK, dailyList({{65001, 0}, {65012, 1}, {65017, 2}, {65031, 3}}, 100));
    auto layer = openDaily();
    struct Case {
        int64_t id, state;
        bool button, enabled;
        const char* title;
        bool duration, inProgress;
    };
    const Case cases[] = {
        {65001, States::Waitting, true, false, "task_begin", true, false},
        {65012, States::CanStart, true, true, "task_begin", true, false},
        {65017, States::Starting, false, false, nullptr, false, true},
        {65031, States::Collect, true, true, "task_finish", false, false},
    };
    for (const auto& c : cases) {
        DailyTaskCell* row = nullptr;
        for (auto* r : layer->rows())
            if (r->task().ObjectID_ == c.id) row = r;
        ASSERT_NE(row, nullptr) << c.id;
        ASSERT_EQ(row->task().state_, c.state) << c.id;
        auto* b = check(*row);
        ASSERT_NE(b, nullptr);
        EXPECT_EQ(b->isVisible(), c.button) << c.id;
        if (c.button) {
            EXPECT_EQ(b->isButtonEnabled(), c.enabled) << c.id;
            EXPECT_EQ(b->getButtonLabel()->getString(), varo::i18nText(c.title)) << c.id;
        }
        EXPECT_EQ(shown(row->widgets(), "lab_need_time"), c.duration) << c.id;
        EXPECT_EQ(shown(row->widgets(), "img_need_time"), c.duration) << c.id;
        EXPECT_EQ(shown(row->widgets(), "img_acce"), c.inProgress) << c.id;
        // A mark that shows has a picture: the duration's clock, the running quest's mark.
        for (const char* mark : {"img_need_time", "img_acce"}) {
            if (shown(row->widgets(), mark)) {
                EXPECT_NE(row->widgets().get<plat::ui::ImageView>(mark)->getImage(), "") << c.id << " " << mark;
            }
        }
        EXPECT_EQ(textOf(row->widgets(), "lab_name"),
                  varo::i18nText("task_color_" + std::to_string(row->task().color_)));
    }
    // Running and collectable quests first.
    EXPECT_EQ(ids(*layer), (std::vector<int64_t>{65031, 65017, 65001, 65012}));
}

TEST_F(DailyTaskScreen, TheRunningBarTakesSixtyPixelsFromTheList) {
    quest(gc::STC_AUTOREFREH_BACK, dailyList({{65001, 1}, {65012, 1}}));
    auto layer = openDaily();
    const float full = layer->list()->getContentSize().height;
    EXPECT_EQ(layer->bar(), nullptr);
    // A quest starts: the bar comes, the list is 60 px shorter.
    quest(gc::STC_AUTOREFREH_BACK, dailyList({{65001, 2}, {65012, 1}}, 120));
    ASSERT_NE(layer->bar(), nullptr);
    EXPECT_FLOAT_EQ(layer->list()->getContentSize().height, full - TaskListLayer::kBarHeight);
    // Another change while it runs keeps one bar.
    quest(gc::STC_AUTOREFREH_BACK, dailyList({{65001, 2}, {65012, 1}}, 110));
    EXPECT_FLOAT_EQ(layer->list()->getContentSize().height, full - TaskListLayer::kBarHeight);
    // It ends: the bar goes, the list has its height back.
    quest(gc::STC_AUTOREFREH_BACK, dailyList({{65001, 3}, {65012, 1}}));
    EXPECT_EQ(layer->bar(), nullptr);
    EXPECT_FLOAT_EQ(layer->list()->getContentSize().height, full);
}

TEST_F(DailyTaskScreen, OneRowAtATimeShowsItsRewards) {
    quest(gc::STC_AUTOREFREH_BACK, dailyList({{65001, 1}, {65012, 1}}));
    auto layer = openDaily();
    auto rows = layer->rows();
    ASSERT_EQ(rows.size(), 2u);
    auto first = std::static_pointer_cast<DailyTaskCell>(rows[0]->shared_from_this());
    auto second = std::static_pointer_cast<DailyTaskCell>(rows[1]->shared_from_this());
    const float collapsed = first->getContentSize().height;
    first->btnDetailCheck();
    EXPECT_TRUE(first->expanded());
    EXPECT_TRUE(shown(first->widgets(), "panel_detail"));
    EXPECT_GT(first->getContentSize().height,
              collapsed + DailyTaskCell::kRewardRowHeight * static_cast<float>(first->rewardRows()) - 1);
    EXPECT_FLOAT_EQ(first->widgets().get("btn_detail")->getRotation(), 90);
    second->btnDetailCheck();
    EXPECT_FALSE(first->expanded());
    EXPECT_FLOAT_EQ(first->getContentSize().height, collapsed);
    EXPECT_TRUE(second->expanded());
    // Any change of the list collapses it.
    quest(gc::STC_AUTOREFREH_BACK, dailyList({{65001, 1}, {65012, 1}}));
    EXPECT_FALSE(second->expanded());
}

TEST_F(DailyTaskScreen, RowsReadRightToLeftInArabic) {
    struct Case {
        int language;
        bool nameOnTheRight;
    };
    for (const auto& c : {Case{varo::LanguageType::ENGLISH, false}, Case{varo::LanguageType::ARABIC, true}}) {
        varo::functionCommon::setGameLanguage(c.language);
        varo::functionCommon::setMultiLanguagePostfix();
        quest(gc::STC_AUTOREFREH_BACK, dailyList({{65012, 1}}));
        auto layer = openDaily();
        ASSERT_EQ(layer->rows().size(), 1u);
        auto& row = *layer->rows().front();
        auto* name = row.widgets().get("lab_name");
        auto* check = row.widgets().get("btn_check");
        ASSERT_NE(name, nullptr);
        ASSERT_NE(check, nullptr);
        // The name starts at the reading side; the button sits at the other.
        EXPECT_EQ(name->getPositionX() > check->getPositionX(), c.nameOnTheRight) << c.language;
        EXPECT_EQ(name->getAnchorPoint().x, c.nameOnTheRight ? 1 : 0) << c.language;
        // The expanded reward rows too.
        row.btnDetailCheck();
        ASSERT_GT(row.rewardRows(), 0u);
        layer->removeFromParent();
    }
    varo::functionCommon::setGameLanguage(varo::LanguageType::ENGLISH);
    varo::functionCommon::setMultiLanguagePostfix();
}

TEST_F(DailyTaskScreen, RowsFollowTheListByPositionAndId) {
    // The same quest id twice keeps a row for each.
    quest(gc::STC_AUTOREFREH_BACK, dailyList({{65001, 1}, {65001, 1}, {65012, 1}}));
    auto layer = openDaily();
    EXPECT_EQ(ids(*layer), (std::vector<int64_t>{65001, 65001, 65012}));
    std::weak_ptr<plat::Node> kept = layer->rows()[2]->shared_from_this();  // 65012
    // One of the twins is gone and a new quest is dealt: the rows below the
    // removed one move up, the new one comes last, the kept row is the same
    // row with its new item (the list's running quest comes first, the rows
    // keep their places).
    quest(gc::STC_AUTOREFREH_BACK, dailyList({{65001, 0}, {65012, 2}, {65017, 1}}));
    EXPECT_EQ(ids(*layer), (std::vector<int64_t>{65001, 65012, 65017}));
    ASSERT_FALSE(kept.expired());
    EXPECT_EQ(kept.lock().get(), layer->rows()[1]);
    EXPECT_EQ(layer->rows()[1]->task().state_, States::Starting);
    EXPECT_EQ(layer->rows()[0]->task().state_, States::Waitting);
    EXPECT_EQ(layer->list()->getItems().size(), 3u);
}

TEST_F(DailyTaskScreen, ATapSendsOnceAndARefusalFreesTheButton) {
    quest(gc::STC_AUTOREFREH_BACK, dailyList({{65031, 3}, {65012, 1}}));
    auto layer = openDaily();
    struct Case {
        size_t row;
        int action;
        int refusal;
    };
    const Case cases[] = {{0, gc::CTS_GET_DAILY_REWARD, gc::STC_GET_DAILY_REWARD_BACK},
                          {1, gc::CTS_START_DAILY_QUEST, gc::STC_START_DAILY_QUEST_BACK}};
    for (const auto& c : cases) {
        sink.actions.clear();
        DailyTaskCell* row = layer->rows()[c.row];
        row->btnCheck();
        row->btnCheck();
        EXPECT_EQ(sink.actions, (std::vector<int>{c.action})) << c.action;
        EXPECT_FALSE(check(*row)->isButtonEnabled());
        quest(c.refusal, {{"err", 5}, {"cate", cate::DAILY_TASK}});
        EXPECT_TRUE(check(*layer->rows()[c.row])->isButtonEnabled()) << c.action;
    }
    EXPECT_EQ(ids(*layer), (std::vector<int64_t>{65031, 65012}));
}

}  // namespace
