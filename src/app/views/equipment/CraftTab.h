#pragma once
// The smithy's craft tab: the suits of one suit type under three type tabs
// (attack, resource, defence), one row a suit level; the tab and the row of
// the suit being crafted carry the blinking forge mark. A row opens its suit
// screen.
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "app/config/TableLoader.h"
#include "app/kit/tables/TableViewDataSourceBase.h"
#include "platform/core/Subscription.h"
#include "platform/engine/Node.h"

namespace plat::ui {
class ImageView;
class TableView;
class Text;
}  // namespace plat::ui

namespace varo {

class TabBarThreeBtnLayer;
class UIPushButton;

namespace crafttab {
inline constexpr float kRowHeight = 137;
inline constexpr const char* kForgeMark = "icon_pop_forge_equip.png";
inline constexpr const char* kArrow = "disclosure_indicator_1.png";
// The icon frame of a suit level. The levels between the bands (16-19,
// 36-39, 51-54) take the frame of the band below, so no row is frameless.
std::string suitFrame(int64_t level);
// The suit type of the running craft, or nothing when none runs.
std::optional<int64_t> craftingSuitType();
}  // namespace crafttab

// One suit: icon in its level's frame, name, level, description; the arrow
// shows the forge mark while the running craft yields a piece of the suit.
class EquipinfoSuitCell : public plat::Node {
public:
    static std::shared_ptr<EquipinfoSuitCell> create(const config::Row& suit);
    void resetData(const config::Row& suit);
    void setButtonState();

    int64_t suitID() const { return suitID_; }
    bool forgeMarked() const { return marked_; }
    std::string frame() const { return frame_; }
    plat::Node* guideImage() const { return image6_; }
    UIPushButton* arrowButton() const { return arrow_; }

private:
    friend plat::NodeMaker;
    EquipinfoSuitCell() = default;
    void init(const config::Row& suit);
    void openSuit();

    std::optional<config::Row> suit_;
    int64_t suitID_ = 0;
    std::vector<int64_t> equipIDs_;
    bool marked_ = false;
    std::string frame_;
    plat::Node* image6_ = nullptr;
    plat::ui::Text* name_ = nullptr;
    plat::ui::Text* level_ = nullptr;
    plat::ui::Text* desc_ = nullptr;
    plat::ui::ImageView* frameView_ = nullptr;
    plat::ui::ImageView* icon_ = nullptr;
    plat::Node* property_ = nullptr;
    UIPushButton* arrow_ = nullptr;
    UIPushButton* picture_ = nullptr;
};

// The rows of the craft tab's table: one suit row each, 137 high, a handed
// back row re-bound to its new suit.
class EquipInfoDataSource : public TableViewDataSourceBase {
public:
    size_t numberOfCellsInTableView(plat::ui::TableView& table) override { return infoList_.size(); }
    std::pair<float, float> cellSizeForTable(plat::ui::TableView& table, size_t index) override;
    plat::ui::TableViewCell::Ptr tableCellAtIndex(plat::ui::TableView& table, size_t index) override;
    void refresh(std::vector<config::Row> infoList);

private:
    friend class TableViewDataSourceBase;
    EquipInfoDataSource(std::shared_ptr<plat::ui::TableView> table, std::vector<config::Row> infoList)
        : TableViewDataSourceBase(std::move(table)), infoList_(std::move(infoList)) {}

    std::vector<config::Row> infoList_;
};

class EquipSuitListControl : public plat::Node {
public:
    static std::shared_ptr<EquipSuitListControl> create(float remainHeight);

    // The type's suits in the table (0 attack, 1 resource, 2 defence).
    void selectTab(int64_t type);
    int64_t currentType() const { return type_; }
    TabBarThreeBtnLayer* tabBar() const { return tabBar_; }
    plat::ui::TableView* table() const { return table_.get(); }
    EquipInfoDataSource* source() const { return source_.get(); }

protected:
    void onCleanup() override;

private:
    friend plat::NodeMaker;
    EquipSuitListControl() = default;
    void init(float remainHeight);
    void markCraftingTab();

    int64_t type_ = 0;
    float height_ = 0;
    TabBarThreeBtnLayer* tabBar_ = nullptr;
    std::shared_ptr<plat::ui::TableView> table_;
    std::shared_ptr<EquipInfoDataSource> source_;
    plat::Subscription queue_;
};

}  // namespace varo
