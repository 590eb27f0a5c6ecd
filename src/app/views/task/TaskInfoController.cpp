/*
 * Shows one task in detail and lets a finished one be claimed. loadView builds the top panel and
 * the empty list, translateWidget fills the texts, and viewDidLoad sets the picture and adds the
 * reward rows and the button. The last two use widgets_ and list_, so loadView has to run first.
 * The registration at the end lets other screens open this one by name with a record of plain
 * values, from which it makes its own copy of the task.
 */
#include "app/views/task/TaskInfoController.h"

#include "app/Mgr.h"
#include "app/config/ltable/DescriptionLT.h"
#include "app/config/ltable/TaskLT.h"
#include "app/constant/whole/Tasks.h"
#include "app/controllers/ScreenRegistry.h"
#include "app/controllers/UINavigationController.h"
#include "app/models/task/TaskMgr.h"
#include "app/util/I18n.h"
#include "app/util/functionCommon/Language.h"
#include "app/widgets/UIButton.h"
#include "app/widgets/WidgetFactories.h"
#include "platform/core/WeakCallback.h"
#include "platform/engine/Director.h"
#include "platform/ui/ImageView.h"
#include "platform/ui/ListView.h"
#include "platform/ui/Text.h"

namespace varo {

// Only stores the task. No widget exists until loadView has run.
std::shared_ptr<TaskInfoController> TaskInfoController::create(const TaskItem& task) {
    std::shared_ptr<TaskInfoController> screen(new TaskInfoController());
    screen->setName(kScreenName);
    screen->task_ = task;
    return screen;
}

void TaskInfoController::loadView() {
    const plat::Size win = plat::Director::shared().getWinSize();
    setContentSize(win);
    plat::Node* parent = contentLayer() ? contentLayer() : this;
    // The y of the next free edge, moving down. In a window 1136 high it starts at 1031, and a
    // panel 400 high leaves 631 for the list.
    float top = win.height - kTopHeight;
    if (auto loaded = factory::loadLayer(kLayout, &widgets_)) {
        auto& panel = loaded->root;
        // Anchored at the middle of its top edge, so the position given next is where the panel's
        // top sits.
        panel->setAnchorPoint({0.5f, 1});
        panel->setPosition(win.width / 2, top);
        top -= panel->getContentSize().height;
        parent->addChild(panel);
    }
    // On a window too short for the panel the rest would be negative, so the list's height stops
    // at 0.
    list_ = plat::ui::ListView::create({win.width, std::max(0.f, top)});
    list_->setName("list_reward");
    list_->setGravity(plat::ui::ListView::Gravity::Center);
    list_->setItemsMargin(4);
    parent->addChild(list_);
}

void TaskInfoController::translateWidget() {
    setTitle(i18nText("task_title"));
    widgets_.require<plat::ui::Text>("lab_title").setString(DescriptionLT::GetName(task_.ObjectID_));
    if (auto* t = widgets_.get<plat::ui::Text>("lab_describe")) {
        t->setString(DescriptionLT::GetDes(task_.ObjectID_).value_or(""));
        // The shift is added to the current position, so this method should run once for each
        // loaded layout; a second run would move the text another 16 points.
        if (functionCommon::isArabLanguageVersion())
            t->setPosition(t->getPositionX() + kArabicShift, t->getPositionY());
    }
    widgets_.require<plat::ui::Text>("lab_reward").setString(i18nText("task_reward"));
}

void TaskInfoController::viewDidLoad() {
    if (auto* picture = widgets_.get<plat::ui::ImageView>("image_task_img")) {
        if (auto icon = DescriptionLT::GetIcon(task_.ObjectID_)) {
            picture->loadTexture(*icon);
            const float w = picture->getContentSize().width;
            // Only shrinks: a picture 330 wide gets scale 0.5, one of 165 or less keeps its size.
            if (w > kPictureWidth) picture->setScale(kPictureWidth / w);
        } else {
            // Hidden, so the layout's own placeholder does not show for a task without a picture.
            picture->setVisible(false);
        }
    }
    addRewards();
}

void TaskInfoController::addRewards() {
    const float width = list_->getContentSize().width;
    // value_or returns the map by value, and the loop keeps that temporary alive. Looping over a
    // reference into the returned optional would dangle before C++23. Unlike the recommended row,
    // nothing limits how many rewards are shown.
    for (const auto& [key, amount] : TaskLT::GetTaskReward(task_.ObjectID_).value_or(TaskLT::PrizeMap{})) {
        auto row = plat::ui::Layout::create();
        row->setName("reward_" + key);
        // A store for each row, since every row loads the same layout and so the same widget
        // names. It may go at the end of the pass, because the row itself holds the nodes.
        WidgetStore cells{"TaskInfoController reward"};
        if (auto loaded = factory::loadLayer(kRowLayout, &cells)) {
            loaded->root->setTouchEnabled(false);
            row->setContentSize(loaded->root->getContentSize());
            row->addChild(loaded->root);
        }
        if (auto* icon = cells.get<plat::ui::ImageView>("img_icon")) {
            const auto image = DescriptionLT::GetIcon(std::stoll(key));
            if (image) {
                icon->loadTexture(*image);
                const float w = icon->getContentSize().width;
                // Scales both ways, so all icons end up 50 wide: 25 gives scale 2, and 100 gives
                // 0.5. The test avoids dividing by a zero width.
                if (w > 0) icon->setScale(kRewardIconWidth / w);
            }
        }
        if (auto* name = cells.get<plat::ui::Text>("lab_name"))
            name->setString(std::to_string(static_cast<int64_t>(amount)));
        list_->pushBackCustomItem(row);
    }
    // The button sits in a list item as wide as the list, so it is centred and scrolls along below
    // the last reward.
    auto holder = plat::ui::Layout::create();
    holder->setName("panel_finish");
    holder->setContentSize({width, kButtonHeight});
    factory::ButtonParams params;
    params.normal = "#button_l_confirm_normal_1.png";
    params.pressed = "#button_l_confirm_normal_1.png";
    params.disabled = "#button_l_disabled_1.png";
    params.text = i18nText("task_finish");
    auto button = factory::newButton(params);
    button->setName("btn_finish");
    button->setPosition(width / 2, kButtonHeight / 2);
    // Only a done task that the model still holds can be claimed.
    const bool done = task_.state_ == WholeDefine::EmpireTaskStates::FinishQuest;
    // Tested once, as the list is built; a later change in the model does not switch the button.
    // The model is asked only when the state is done.
    button->setButtonEnabled(done && mgr<TaskMgr>().GetTaskItem(task_.ObjectID_) != nullptr);
    button->onButtonClicked(plat::weakly(this, [](TaskInfoController& self, ButtonEvent&) { self.finish(); }));
    // A bare pointer to a button owned through holder by the list, valid only as long as the list
    // keeps that item.
    finish_ = button.get();
    holder->addChild(button);
    list_->pushBackCustomItem(holder);
    list_->doLayout();
}

void TaskInfoController::finish() {
    // Sent before the pop, which may release this screen and task_ with it. Nothing after the pop
    // may touch a member. Without a navigation stack the request still goes out and the screen
    // stays.
    mgr<TaskMgr>().GetTaskReward(task_);
    if (auto stack = gNavigationController()) stack->popViewControllerAnimated();
}

namespace {
// args: {id, state} of the task (a model item or a recommended task).
std::shared_ptr<plat::Node> makeTaskInfo(const plat::Record& args) {
    // A field left out becomes 0. The recommended row passes only id and state, so its PrivateID
    // is 0 here.
    const TaskItem task(plat::field<int64_t>(args, "id", 0), plat::field<int64_t>(args, "PrivateID", 0),
                        plat::field<int64_t>(args, "state", 0));
    return TaskInfoController::create(task);
}
// Built during static initialisation, which is what makes the name known to ScreenRegistry.
// Callers open the screen by that text, so a changed kScreenName must be changed with them.
const ScreenRegistration VARO_UNIQUE_NAME(registration){TaskInfoController::kScreenName, ScreenKind::Screen,
                                                        makeTaskInfo,
                                                        ScreenOptions().delay(3).demo(R"({"id": 60124, "state": 1})")};
}  // namespace

}  // namespace varo
