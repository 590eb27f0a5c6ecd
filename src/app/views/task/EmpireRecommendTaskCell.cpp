/*
 * Builds the strip in init() and keeps it in step with TaskMgr. Model events come into
 * taskUpdate(), which asks TaskLogic again for the task to display and either redraws the line in
 * place or, for a different task, plays runChange(). Taps go out through btnTaskCallBack(), which
 * leaves the line as it is until an event brings the new state. addTaskEnterane() is the way out
 * when there is no task or no layout: it sets entrance_, which the update, badge and blink methods
 * test first, and lets go of the raw pointers into the layout before the layout is removed.
 */
#include "app/views/task/EmpireRecommendTaskCell.h"

#include <algorithm>
#include <random>

#include "app/Mgr.h"
#include "app/config/ltable/DescriptionLT.h"
#include "app/config/ltable/TaskLT.h"
#include "app/constant/macros.h"
#include "app/constant/objectCate.h"
#include "app/constant/whole/Guide.h"
#include "app/constant/whole/Tasks.h"
#include "app/controllers/BuildingOpeners.h"
#include "app/controllers/ScreenRegistry.h"
#include "app/controllers/SpriteHelpers.h"
#include "app/kit/main/MainScreen.h"
#include "app/logic/TaskLogic.h"
#include "app/models/guide/GuideMgr.h"
#include "app/models/task/TaskMgr.h"
#include "app/util/I18n.h"
#include "app/util/functionCommon/GameRules.h"
#include "app/util/functionCommon/Language.h"
#include "app/widgets/UIPushButton.h"
#include "app/widgets/WidgetFactories.h"
#include "platform/core/Log.h"
#include "platform/core/WeakCallback.h"
#include "platform/engine/Action.h"
#include "platform/engine/Armature.h"
#include "platform/engine/ArmatureData.h"
#include "platform/engine/Sprite.h"
#include "platform/ui/ImageView.h"
#include "platform/ui/Layout.h"
#include "platform/ui/Text.h"

namespace varo {

namespace {

namespace Empire = WholeDefine::EmpireTaskStates;

bool arabic() { return functionCommon::getGameLanguage() == "alb"; }

// Shared by the icon button and the entrance button. It touches no cell, so their handlers capture
// nothing and need no weak guard.
void openTaskScreen() {
    if (!ScreenRegistry::global().open(VARO_SCREEN("TaskViewController")))
        plat::logInfof("EmpireRecommendTaskCell: the task screen cannot open");
}

}  // namespace

const char* EmpireRecommendTaskCell::kindIcon(std::optional<int64_t> kind) {
    static const char* const icons[] = {"icon_do_building.png", "icon_todo_academy.png", "icon_todo_expedition.png",
                                        "icon_march.png"};
    // The 3 is the last index of the table above, so the two change together. A missing kind, -1
    // or 4 gives icons[0], while 3 gives icon_march.png.
    if (!kind || *kind < 0 || *kind > 3) return icons[0];
    return icons[*kind];
}

std::string EmpireRecommendTaskCell::lineOf(const TaskItem& task) {
    std::string line = DescriptionLT::GetDes(task.ObjectID_).value_or("");
    // The counts come from the model's own item, since the one passed in may be an older copy.
    // With 2 of 5 done, "Build a farm" becomes "Build a farm(2/5)"; a task the model does not hold
    // keeps the bare description.
    if (const TaskItem* held = mgr<TaskMgr>().GetTaskItem(task.ObjectID_))
        line += "(" + std::to_string(held->finishNum_) + "/" + std::to_string(held->targetNum_) + ")";
    return line;
}

std::shared_ptr<EmpireRecommendTaskCell> EmpireRecommendTaskCell::create() {
    return plat::makeNode<EmpireRecommendTaskCell>(
        plat::beforeInit([&](EmpireRecommendTaskCell& n) { n.setName("EmpireRecommendTaskCell"); }));
}

void EmpireRecommendTaskCell::init() {
    task_ = TaskLogic::GetDisplayEmpireRecommendTask();
    // This exit and the one for a layout that does not load both return before a listener or the
    // blink is set up.
    if (!task_) {
        addTaskEnterane();
        return;
    }
    auto loaded = factory::loadLayer(kLayout, &widgets_);
    if (!loaded) {
        addTaskEnterane();
        return;
    }
    layout_ = loaded->root;
    const plat::Size size = layout_->getContentSize();
    // The strip stands at the screen's left edge; its line starts right of the
    // left side column, which stands over it.
    const float clear = mainscreen::kSideColumnX + mainscreen::kSideColumnWidth;
    layout_->setPosition(clear, 0);
    // The size takes in the part left of the strip: with clear at 80 and a layout of 480 by 60,
    // the cell is 560 by 60.
    setContentSize({clear + size.width, size.height});
    // Taps on the strip never reach the city below.
    auto shield = plat::ui::Layout::create();
    shield->setName("strip_shield");
    shield->setPosition(clear, 0);
    shield->setContentSize(size);
    shield->setTouchEnabled(true);
    shield->setSwallowTouches(true);
    shield_ = shield;
    // The shield is a sibling of the layout, ordered beneath it, so addTaskEnterane() has to
    // remove it separately.
    addChild(shield, 0);
    addChild(layout_, 1);

    // The listener holds a bare this, so its subscription must end before the cell does;
    // addTaskEnterane() and onCleanup() both clear listeners_.
    listeners_ +=
        mgr<TaskMgr>().addModuleEventListener([this](const TaskMgr::TaskChanged& e) { taskUpdate(e.type, e.CateID); });

    for (const char* name : {"btn_quest", "btn_bk"})
        widgets_.require<UIButton>(name).onButtonClicked(
            plat::weakly(this, [](EmpireRecommendTaskCell& self, ButtonEvent&) { self.btnTaskCallBack(); }));
    if (auto* icon = widgets_.get("img_icon")) {
        auto button = factory::newButton({kEntranceImage, kEntranceImage, "", std::nullopt, "", std::nullopt, {}, {}});
        button->setName("btn_icon");
        // An unseen button over the picture: a tap here opens the task screen, where the rest of
        // the strip claims or goes to the task.
        button->setOpacity(0);
        const bool rtl = arabic();
        button->setAnchorPoint({rtl ? 1.f : 0.f, 0.5f});
        const plat::Size iconSize = icon->getContentSize();
        button->setButtonSize(iconSize.width, iconSize.height);
        // The icon's position is taken as its centre. At x 40 and 32 wide, the button is anchored
        // by its left side at 24 or, mirrored, by its right side at 56, and covers 24 to 56 both
        // ways.
        const float edge = rtl ? icon->getPositionX() + iconSize.width / 2 : icon->getPositionX() - iconSize.width / 2;
        button->setPosition(edge, icon->getPositionY());
        button->onButtonClicked([](ButtonEvent&) { openTaskScreen(); });
        iconButton_ = button.get();
        icon->getParent()->addChild(button, icon->getLocalZOrder() + 1);
    }
    if (auto* label = widgets_.get<plat::ui::Text>("lab_desc")) {
        label_ = label;
        label->enableShadow();
        // Read before the first draw(), which may change the colour and the font size. Later draws
        // and the end of the slide return to these values.
        labelStart_ = label->getPosition();
        labelColor_ = label->getTextColor();
        labelFontSize_ = label->getFontSize();
        // The line runs from its start toward the go button, on the right
        // or, in the mirrored Arabic layout, on the left.
        if (auto* go = widgets_.get("btn_quest")) {
            const float half = go->getContentSize().width * go->getScaleX() / 2;
            const bool rightward = label->getAnchorPoint().x < 0.5f;
            // With the start at 50 and a go button 60 wide centred at 400, the room is 400 - 30 -
            // 50 - 6 = 314. Mirrored, a start at 590 and a button at 240 give the same 314.
            lineRoom_ =
                (rightward ? go->getPositionX() - half - labelStart_.x : labelStart_.x - go->getPositionX() - half) -
                kLineGap;
            label->setTextHorizontalAlignment(rightward ? plat::TextHAlignment::Left : plat::TextHAlignment::Right);
        }
    }
    // Drawn before the count, because the badge is placed by the size of the icon, whose picture
    // draw() loads.
    draw();
    setTaskFinishedCount();

    auto& guides = mgr<GuideMgr>();
    guides.SetGuideWidget(
        WholeDefine::guideID::op_PVE_ClaimReward, 4, this,
        plat::weakly(this, [](EmpireRecommendTaskCell& self, plat::Node&) { self.btnTaskCallBack(); }));
    guides.SetGuideWidget(WholeDefine::guideID::op_secretary_3_5, 2, widgets_.get("img_icon"));

    listeners_ += scheduleOnce([this] { startBlink(); }, kBlinkDelay);
}

void EmpireRecommendTaskCell::draw() {
    if (!task_) return;
    if (label_) {
        // The text is set before fitLine(), which measures it.
        label_->setString(lineOf(*task_));
        label_->setTextColor(task_->state_ == Empire::FinishQuest ? macros::COLOR_GREEN : labelColor_);
        fitLine();
    }
    if (auto* icon = widgets_.get<plat::ui::ImageView>("img_icon")) {
        icon->loadTexture(kindIcon(TaskLT::GetTaskType(task_->ObjectID_)));
        // The layout's slot shows the picture at its own size; a slot left
        // to its picture's size is scaled down to the icon's width.
        const float w = icon->getContentSize().width;
        // A picture 64 wide is drawn at 0.5; one 24 wide stays at 1 and is not enlarged.
        icon->setScale(w > kIconWidth ? kIconWidth / w : 1.f);
    }
}

void EmpireRecommendTaskCell::fitLine() {
    // Without a go button lineRoom_ stays 0, and the line keeps the layout's font unwrapped.
    if (!label_ || lineRoom_ <= 0 || labelFontSize_ <= 0) return;
    // Takes off the wrapping an earlier long line may have left, so the widths below are those of
    // a single line.
    label_->setTextAreaSize({0, 0});
    // Starts from the layout's size, not the current one, so a short line after a long one grows
    // back. From 16 it tries 16, 15, 14 and 13; a layout size under 13 skips the loop and goes
    // straight to wrapping.
    for (float size = labelFontSize_; size >= kSmallestFontSize; --size) {
        label_->setFontSize(size);
        if (label_->getContentSize().width <= lineRoom_) return;
    }
    // Too long for one line even at the smallest size: two lines of it.
    label_->setTextAreaSize({lineRoom_, 0});
}

void EmpireRecommendTaskCell::setTaskFinishedCount() {
    if (entrance_ || !iconButton_) return;
    auto& tasks = mgr<TaskMgr>();
    int64_t waiting = 0;
    for (int64_t cateid : TaskMgr::GetAllTaskCateID()) waiting += tasks.GetTaskFinishCount(cateid);
    badge_.setCount(
        *iconButton_, waiting,
        [this](BadgeLayer& badge, plat::Node& holder) {
            // At the icon's top right corner, whatever size the button's node
            // keeps for its unseen image.
            auto* icon = widgets_.get("img_icon");
            if (!icon) return;
            const plat::Size size = icon->getContentSize();
            // The corner is known in the icon's space and goes through world space into the
            // holder's, as the badge is positioned in the holder.
            badge.setPosition(holder.convertToNodeSpace(icon->convertToWorldSpace({size.width, size.height})));
            badge.runTipAction();
        },
        kBadgeZ);
}

void EmpireRecommendTaskCell::btnTaskCallBack() {
    widgets_.require("tip_node").setVisible(false);
    if (!task_) return;
    if (task_->state_ == Empire::FinishQuest)
        mgr<TaskMgr>().GetTaskReward(*task_);
    else
        functionCommon::doBuildTask(task_->ObjectID_);
}

void EmpireRecommendTaskCell::taskUpdate(const std::string& type, std::optional<int64_t> cateid) {
    if (entrance_) return;
    // An event without a category is not equal to EMPIRE_TASK and leaves the task alone. It still
    // reaches the count below, which covers the other categories too.
    if (type == "CHANGE" && cateid == objectCateID::EMPIRE_TASK && task_) {
        auto next = TaskLogic::GetDisplayEmpireRecommendTask();
        if (!next) {
            addTaskEnterane();
            return;
        }
        // Compared before task_ is overwritten. Progress from 2/5 to 3/5 on the same task is
        // redrawn in place; a new id plays the change.
        const bool other = next->ObjectID_ != task_->ObjectID_;
        task_ = next;
        if (other)
            runChange();
        else
            draw();
    }
    setTaskFinishedCount();
}

bool EmpireRecommendTaskCell::changing() const { return label_ && label_->getActionByTag(kChangeActionTag); }

void EmpireRecommendTaskCell::runChange() {
    if (!label_) {
        draw();
        return;
    }
    // A change that arrives during another one replaces it. The stopped sequence has not run its
    // release step, so the armature is still there and is used again below.
    label_->stopActionByTag(kChangeActionTag);
    plat::Node* parent = label_->getParent();
    // kSlideToX is measured in the cell, while MoveTo works in the label's parent, hence the
    // conversion.
    const float rightEdge = parent ? parent->convertToNodeSpace(convertToWorldSpace({kSlideToX, 0})).x : kSlideToX;
    const plat::Vec2 start = labelStart_;
    if (parent && !armature_.lock()) {
        auto armature = functionCommon::createArmature(kArmature, "Animation1");
        armature->setName("task_animation");
        armature->setAnchorPoint({1.f, 0.5f});
        armature->setPosition(start);
        parent->addChild(armature, label_->getLocalZOrder() + 1);
        armature_ = armature;
    }
    using namespace plat;
    // Runs while the label is flat, so the text is swapped unseen. It reads task_ at that moment
    // and so shows the latest task. The label then waits one drawn width left of its parent's
    // origin, ready to slide in.
    auto reset = CallFunc::create(weakly(this, [](EmpireRecommendTaskCell& self) {
        if (!self.label_) return;
        self.label_->setScaleY(1);
        self.draw();
        self.label_->setPosition(-self.label_->getContentSize().width * self.label_->getScaleX(), self.labelStart_.y);
    }));
    // Puts the label exactly at its start and draws once more, as the task may have moved on
    // during the slide.
    auto release = CallFunc::create(weakly(this, [](EmpireRecommendTaskCell& self) {
        if (auto armature = self.armature_.lock()) armature->removeFromParent();
        self.armature_.reset();
        ArmatureDataManager::shared().removeArmatureFileInfo(kArmatureFile);
        if (!self.label_) return;
        self.label_->setPosition(self.labelStart_);
        self.draw();
    }));
    // Flattening takes 0.25 s, the wait 0.75 s and the slide back 0.25 s, so the text is swapped 1
    // s after the start and the whole change lasts 1.25 s.
    auto change = Sequence::create({
        Spawn::create(
            {ScaleTo::create(kFlatten, label_->getScaleX(), 0), MoveTo::create(kFlatten, {rightEdge, start.y})}),
        DelayTime::create(kChangeHold - kFlatten),
        reset,
        MoveTo::create(kSlideBack, start),
        release,
    });
    change->setTag(kChangeActionTag);
    label_->runAction(change);
}

void EmpireRecommendTaskCell::startBlink() {
    if (entrance_) return;
    auto* frame = widgets_.get("img_frame");
    if (!frame) return;
    frame->setVisible(true);
    // Drawn once and reused by the endless repeat, so a strip keeps one rhythm: 1 s fading out, 6
    // s for three blinks and 5 to 8 s hidden, 12 to 15 s a round.
    const int pause = std::uniform_int_distribution<int>(5, 8)(functionCommon::randomGenerator());
    using namespace plat;
    auto once = Sequence::create({FadeOut::create(1),
                                  Repeat::create(Sequence::create({FadeIn::create(1), FadeOut::create(1)}), 3),
                                  DelayTime::create(pause)});
    auto blink = RepeatForever::create(once);
    blink->setTag(kBlinkActionTag);
    frame->runAction(blink);
}

void EmpireRecommendTaskCell::addTaskEnterane() {
    entrance_ = true;
    task_.reset();
    // Ends the model's events and a blink still waiting for its delay.
    listeners_.clear();
    badge_.setCount(*this, 0, {});
    if (label_) label_->stopAllActions();
    if (auto armature = armature_.lock()) armature->removeFromParent();
    armature_.reset();
    // These pointers and the widget store refer to nodes inside the layout, so they are emptied
    // before it is removed.
    iconButton_ = nullptr;
    label_ = nullptr;
    widgets_.clear();
    // Both nodes are null when init() comes here before loading the layout.
    if (layout_) {
        layout_->stopAllActions();
        layout_->removeFromParent();
        layout_.reset();
    }
    if (shield_) {
        shield_->removeFromParent();
        shield_.reset();
    }
    auto button = factory::newButton({kEntranceImage, kEntranceImage, "", std::nullopt, "", std::nullopt, {}, {}});
    button->setName("btn_task_entrance");
    button->setAnchorPoint({0, 0});
    button->onButtonClicked([](ButtonEvent&) { openTaskScreen(); });
    const plat::Size size = button->getButtonSize();
    auto caption = functionCommon::createTextWithBg("#bg_text_mainLayer.png", i18nText("task_title"));
    caption->setName("lab_task_entrance");
    caption->setPosition(size.width / 2, 0);
    button->addChild(caption, 1);
    entranceButton_ = button.get();
    addChild(button);
    // Replaces the strip's width, so the cell is now just as large as its button.
    setContentSize(size);
}

void EmpireRecommendTaskCell::onCleanup() {
    // The subscriptions' callbacks use this, so they go before the base class cleans up.
    listeners_.clear();
    plat::Node::onCleanup();
}

}  // namespace varo
