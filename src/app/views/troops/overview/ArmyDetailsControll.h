#pragma once
// The overview of the player's own army in the current city: the idle
// troops, the marches against the heroes in the commander post, the upkeep,
// the traps against the wall's capacity and the wounded against the healing
// capacity, and one row per troop kind with idle troops (infantry, armour
// and aircraft, each in descending id, then the traps). Filled once when it
// is built; it only reads the models.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "app/controllers/SimpleControllerBase.h"
#include "app/widgets/WidgetStore.h"

namespace plat::ui {
class ListView;
}

namespace varo {

// One troop kind: its name and level, idle count, the upkeep of that many
// at level 1 and its small picture. Touches go on to the list.
class ArmyInfoCell : public plat::ui::Layout {
public:
    static constexpr const char* kLayout = "army_info_cell.json";
    static constexpr float kLevelFontSize = 30;
    struct Row {
        int64_t troopID = 0;
        int64_t count = 0;
    };
    static std::shared_ptr<ArmyInfoCell> create(const Row& row);
    const Row& row() const { return row_; }
    const WidgetStore& widgets() const { return widgets_; }

private:
    friend plat::NodeMaker;
    ArmyInfoCell() = default;
    void init(const Row& row);
    Row row_;
    WidgetStore widgets_{"ArmyInfoCell"};
};

class ArmyDetailsControll : public SimpleControllerBase {
public:
    static constexpr const char* kLayout = "army_details.json";
    static constexpr float kTitleBarHeight = 101;
    static constexpr float kLeft = 10;
    static constexpr float kListWidth = 640;
    static constexpr float kListBottom = 10;
    static constexpr float kAboveList = 517;

    static std::shared_ptr<ArmyDetailsControll> create();

    void loadView() override;
    void translateWidget() override;
    void viewDidLoad() override;

    // The header's six lines as shown.
    std::string text(const std::string& label) const;
    const std::vector<ArmyInfoCell*>& cells() const { return cells_; }
    plat::ui::ListView* list() const { return list_; }

private:
    ArmyDetailsControll() : SimpleControllerBase("ArmyDetailsControll") {}
    void fillHeader();
    // One row a troop kind the city holds, made anew.
    void fillRows();

    plat::ui::ListView* list_ = nullptr;
    std::vector<ArmyInfoCell*> cells_;
    bool loaded_ = false;
};

}  // namespace varo
