#pragma once
// The honour wall: the own player's achievements (level, progress, claim)
// and the achievement medals in a grid of three (an unlocked one can be
// worn). Each tab's list is built once, on its first showing, one cell per
// 0.03 s; later changes of the task model redraw the cells in place.
#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

#include "app/command/task/TaskCmd.h"
#include "app/controllers/SimpleControllerBase.h"
#include "platform/core/Subscription.h"

namespace plat::ui {
class ListView;
class Layout;
}  // namespace plat::ui

namespace varo {

class TabBarTwoBtnLayer;
class WallAchievementCell;
class WallMedalCell;

class WallController : public SimpleControllerBase {
public:
    static constexpr const char* kScreenName = "WallController";
    static constexpr float kTopHeight = 105, kTabHeight = 80, kListWidth = 640;
    static constexpr double kCellInterval = 0.03;
    static constexpr int kColumns = 3;
    static constexpr float kRowHeight = 250, kCellSpacing = 200, kPromptWidth = 580, kPromptLeast = 60;
    // An achievement of this level or above rebuilds the list when it changes.
    static constexpr int64_t kRebuildLevel = 10;

    // `wType`: a member of WallListType; the achievement tab for
    // Wl_personage_achievement, the medal tab for any other.
    static std::shared_ptr<WallController> create(int64_t wType);

    void loadView() override;
    void translateWidget() override;
    void viewDidLoad() override;
    // 1: achievements, 2: medals.
    void showTab(int tab);

    int shownTab() const { return tab_; }
    bool achievementsBuilt() const { return achievementsBuilt_; }
    bool medalsBuilt() const { return medalsBuilt_; }
    const std::vector<std::shared_ptr<WallAchievementCell>>& achievementCells() const { return achiCells_; }
    const std::vector<std::shared_ptr<WallMedalCell>>& medalCells() const { return medalCells_; }
    std::optional<int64_t> wornMedal() const { return worn_; }
    plat::ui::ListView* achievementList() const { return achiList_.get(); }
    plat::ui::ListView* medalList() const { return medalList_.get(); }
    plat::ui::Layout* medalGrid() const { return grid_.get(); }
    size_t medalRows() const;
    // How many cells were redrawn from the model since the wall opened.
    size_t redraws() const { return redraws_; }

protected:
    void onCleanup() override;

private:
    WallController() = default;
    void buildAchievements();
    void addAchievementCell();
    void buildMedals();
    void addMedalCell();
    void onAchievementChanged(const std::vector<TaskCmd::GameTask>& changed);
    void onMedalChanged(int64_t medalID);
    void onMedalWorn(int64_t medalID);
    void redrawMedal(int64_t medalID);

    int64_t wType_ = 0;
    int tab_ = 0;
    TabBarTwoBtnLayer* bar_ = nullptr;
    std::shared_ptr<plat::ui::ListView> achiList_, medalList_;
    std::shared_ptr<plat::ui::Layout> grid_;
    std::vector<TaskCmd::GameTask> achievements_;
    std::vector<TaskCmd::Medal> medals_;
    std::vector<std::shared_ptr<WallAchievementCell>> achiCells_;
    std::vector<std::shared_ptr<WallMedalCell>> medalCells_;
    std::optional<int64_t> worn_;
    bool achievementsBuilt_ = false, medalsBuilt_ = false;
    size_t redraws_ = 0;
    plat::Subscription achiTimer_, medalTimer_;
    plat::Subscriptions listeners_;
};

}  // namespace varo
