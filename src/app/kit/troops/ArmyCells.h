#pragma once
// The cells of the training screen's lists: one troop kind (its picture,
// grey while locked, a selection frame and red marks for an upgrade within
// reach and a batch in training), one skill of the chosen kind (grey until
// the kind reaches the skill's level), and one resource of the cost (what
// the player keeps after paying). Each listens only to what it shows, until
// its cleanup.
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>

#include "app/widgets/WidgetStore.h"
#include "platform/core/Subscription.h"
#include "platform/engine/Color.h"
#include "platform/ui/Layout.h"

namespace varo {

class ArmyCellNew : public plat::ui::Layout {
public:
    static constexpr const char* kLayout = "army_cell_new.csb";
    static constexpr int64_t kFirstEliteID = 89000;
    static constexpr float kPictureSize = 120;
    static constexpr float kMarkInset = 10;
    static constexpr int kSelectedZ = 100;

    struct Param {
        int64_t troopID = 0;
        std::function<void(ArmyCellNew&)> callback;
    };
    static std::shared_ptr<ArmyCellNew> create(Param param);

    int64_t getTroopID() const { return param_.troopID; }
    // The owner's callback, then the selection frame.
    void cellClick();
    void selected();
    void unselected();
    void startProductAnimation();
    void stopProductAnimation();

    bool isSelected() const;
    bool upgradeMarkShown() const;
    bool productionMarkShown() const;
    bool pictureIsGrey() const { return grey_; }

protected:
    void onCleanup() override;

private:
    friend plat::NodeMaker;
    ArmyCellNew() = default;
    void init(Param param);
    void redraw();
    void showMark(plat::Node*& mark, bool shown, const char* name);

    Param param_;
    WidgetStore widgets_{"ArmyCellNew"};
    plat::Node* picture_ = nullptr;
    plat::Node* greyFrame_ = nullptr;
    plat::Node* selected_ = nullptr;
    plat::Node* upgradeMark_ = nullptr;
    plat::Node* productionMark_ = nullptr;
    bool grey_ = false;
    plat::Subscriptions listening_;
};

class ArmySkillCell : public plat::ui::Layout {
public:
    static constexpr const char* kLayout = "army_skill_cell.csb";
    // `key` and `level` of the kind's skill list entry.
    static std::shared_ptr<ArmySkillCell> create(int64_t key, int64_t level, int64_t troopID);
    bool isGrey() const { return grey_; }

private:
    friend plat::NodeMaker;
    ArmySkillCell() = default;
    void init(int64_t key, int64_t level, int64_t troopID);
    WidgetStore widgets_{"ArmySkillCell"};
    bool grey_ = false;
};

class ResourceCell : public plat::ui::Layout {
public:
    static constexpr const char* kLayout = "resource_cell.csb";
    static constexpr plat::Color kNormalColour{255, 255, 255};
    static constexpr plat::Color kShortColour{255, 60, 60};
    static std::shared_ptr<ResourceCell> create(int64_t resourceID);

    void setNeed(double amount);
    void setValueColor(plat::Color colour);
    double totalCount() const { return totalCount_; }
    std::optional<double> needCount() const { return needCount_; }
    // The stock cannot pay the cost shown.
    bool isShort() const;

protected:
    void onCleanup() override;

private:
    friend plat::NodeMaker;
    ResourceCell() = default;
    void init(int64_t resourceID);
    void refresh();

    int64_t resourceID_ = 0;
    double totalCount_ = 0;
    std::optional<double> needCount_;
    plat::Color colour_ = kNormalColour;
    WidgetStore widgets_{"ResourceCell"};
    plat::Subscription stock_;
};

// A troop tier's stars: `count` "star.png" images 40 points apart, centred in
// `panel` (nothing for no panel or no stars).
void addTroopStars(plat::Node* panel, int64_t count);

}  // namespace varo
