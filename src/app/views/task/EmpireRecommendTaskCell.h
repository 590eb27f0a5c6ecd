#pragma once
// The main screen's recommended-task strip: the displayed empire task's kind
// icon, description and progress on one line, tapped to claim it when it is
// finished or to go where it is done; a badge counts the rewards waiting in
// every category. With no task left to display it turns for good into a
// plain entrance button to the task screen.
#include <cstdint>
#include <memory>
#include <optional>
#include <string>

#include "app/kit/buttons/BadgeLayer.h"
#include "app/models/task/TaskItem.h"
#include "app/widgets/WidgetStore.h"
#include "platform/core/Subscription.h"
#include "platform/engine/Color.h"
#include "platform/engine/Geometry.h"
#include "platform/engine/Node.h"

namespace plat {
class Armature;
}
namespace plat::ui {
class Text;
}

namespace varo {

class UIPushButton;

class EmpireRecommendTaskCell : public plat::Node {
    friend plat::NodeMaker;

public:
    static constexpr const char* kLayout = "tui_jian_ren_wu.json";
    static constexpr const char* kEntranceImage = "icon_do_building.png";
    static constexpr const char* kArmature = "task_animation";
    static constexpr const char* kArmatureFile = "task_animation.json";
    static constexpr float kIconWidth = 32, kSlideToX = 640;
    // The line keeps this clear of the go button; a longer one takes a
    // smaller font, down to the smallest, then wraps onto two lines.
    static constexpr float kLineGap = 6, kSmallestFontSize = 13;
    static constexpr double kBlinkDelay = 16, kFlatten = 0.25, kChangeHold = 1, kSlideBack = 0.25;
    static constexpr int kBadgeZ = 11, kChangeActionTag = 0x7461, kBlinkActionTag = 0x7462;

    static std::shared_ptr<EmpireRecommendTaskCell> create();

    // The kind icon of a task kind (a kind outside 0 to 3 takes the first).
    static const char* kindIcon(std::optional<int64_t> kind);
    // The strip's line for a task: its description and the model's progress.
    static std::string lineOf(const TaskItem& task);

    // The task model's listener.
    void taskUpdate(const std::string& type, std::optional<int64_t> cateid);
    // Claims the displayed task when it is finished, else goes where it is done.
    void btnTaskCallBack();
    // The badge: the rewards waiting in every category.
    void setTaskFinishedCount();
    // Turns the strip into the entrance.
    void addTaskEnterane();

    bool isEntrance() const { return entrance_; }
    const std::optional<TaskItem>& displayed() const { return task_; }
    const WidgetStore& widgets() const { return widgets_; }
    BadgeLayer* badge() const { return badge_.badge(); }
    UIPushButton* iconButton() const { return iconButton_; }
    plat::Node* entranceButton() const { return entranceButton_; }
    bool changing() const;
    // The change animation's armature while it runs.
    plat::Armature* changeArmature() const { return armature_.lock().get(); }

protected:
    void onCleanup() override;

private:
    EmpireRecommendTaskCell() = default;
    void init();
    void draw();
    void fitLine();
    void runChange();
    void startBlink();

    std::optional<TaskItem> task_;
    bool entrance_ = false;
    WidgetStore widgets_{"EmpireRecommendTaskCell"};
    plat::Node::Ptr layout_;
    plat::Node::Ptr shield_;
    plat::ui::Text* label_ = nullptr;
    plat::Color labelColor_{255, 255, 255, 255};
    plat::Vec2 labelStart_;
    float labelFontSize_ = 0;
    float lineRoom_ = 0;  // the line's width between its start and the go button
    UIPushButton* iconButton_ = nullptr;
    plat::Node* entranceButton_ = nullptr;
    BadgeSlot badge_;
    std::weak_ptr<plat::Armature> armature_;
    plat::Subscriptions listeners_;
};

}  // namespace varo
