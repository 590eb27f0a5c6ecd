#pragma once
// The honour wall's cells: one achievement (level stars, progress over all
// levels for the cumulative kinds, gold reward, claim button) and one medal
// (icon greyed while locked, level, worn mark; a tap explains or wears it).
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>

#include "app/command/task/TaskCmd.h"
#include "app/widgets/WidgetStore.h"
#include "platform/ui/Layout.h"

namespace plat::ui {
class ImageView;
class Text;
}  // namespace plat::ui

namespace varo {

class WallAchievementCell : public plat::ui::Layout {
public:
    static constexpr const char* kLayout = "wall_achievement_cell.json";
    static constexpr int kStars = 5;
    static constexpr float kDesWidth = 500, kDesTallest = 40, kDesSmallFont = 18;
    // The name's room between the icon and the gold reward.
    static constexpr float kNameWidth = 360;

    struct Progress {
        int64_t finish = 0, goal = 0;
        bool operator==(const Progress&) const = default;
    };
    // The progress shown: for the kinds counted over all levels the goals of
    // the levels below are added to both numbers. `goalOf` gives a level's goal.
    static Progress progressOf(int64_t achiID, int64_t finish, int64_t goal,
                               const std::function<std::optional<int64_t>(int64_t id)>& goalOf);
    // The goal of an achievement's reached condition (its fourth field).
    static std::optional<int64_t> tableGoal(int64_t achiID);
    static bool cumulative(int64_t achievementType);

    // `record` null: every number 0.
    static std::shared_ptr<WallAchievementCell> create(const TaskCmd::GameTask* record);
    void refresh(const TaskCmd::GameTask* record);

    int64_t taskID() const { return TaskID_; }
    int64_t status() const { return status_; }
    const WidgetStore& widgets() const { return widgets_; }
    void claim() const;

private:
    WallAchievementCell() = default;
    void draw();

    int64_t TaskID_ = 0, status_ = 0, Star_ = 0;
    int64_t targetClass_ = 0, targetFinishNum_ = 0, targetID_ = 0, targetNum_ = 0;
    float desY_ = -1;  // the description's place in the layout
    WidgetStore widgets_{"WallAchievementCell"};
};

class WallMedalCell : public plat::ui::Layout {
public:
    static constexpr const char* kLayout = "wall_medal_cell.json";
    static constexpr float kIconScale = 0.8f, kIconSize = 150, kShrinkAbove = 210, kShrinkWhileAbove = 200;

    static std::shared_ptr<WallMedalCell> create(const TaskCmd::Medal& record);
    void refresh(const TaskCmd::Medal& record);

    float getWallMedalNameLabelWidth() const;
    // A name wider than 210 tries 22, 20 and 18, each while still wider than 200.
    void setNameLabelAdjustFontSize();

    int64_t medalID() const { return MedalID_; }
    bool isLocked() const { return isLocked_; }
    bool isSelected() const { return isSelected_; }
    const WidgetStore& widgets() const { return widgets_; }
    plat::ui::ImageView* icon() const { return icon_; }
    // The tap: the medal's window (wear or how to get it).
    void open() const;
    // The window's text for an unlocked medal.
    std::string unlockedText() const;

private:
    WallMedalCell() = default;
    void draw();

    int64_t MedalID_ = 0, MedalLv_ = 0;
    bool isLocked_ = false, isSelected_ = false;
    plat::ui::ImageView* icon_ = nullptr;
    WidgetStore widgets_{"WallMedalCell"};
};

}  // namespace varo
