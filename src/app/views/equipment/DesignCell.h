#pragma once
// The design cell of one equipment piece on the suit screen: the piece
// (name, level, icon in its frame, properties) and one button whose meaning
// follows its design: craft it, look at the materials it lacks (the rows
// unfold under the piece), or go to the shop that sells it. A material row
// shows the material, owned against needed, and a way to get more.
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "app/logic/EquipGemLogic.h"
#include "platform/core/Subscription.h"
#include "platform/engine/Node.h"

namespace plat::ui {
class ImageView;
class Text;
}  // namespace plat::ui

namespace varo {

class UIPushButton;

namespace designcell {
inline constexpr float kMaterialRowHeight = 56;
enum class Action { Craft, Look, Exchange };
// What the button does for a piece: craft with a design whose every unit is
// covered, look at the materials of a design that falls short, exchange for
// a piece no design makes.
Action actionOf(const std::optional<EquipGemLogic::DesignState>& design, bool hasDesign);
// The shop screen and its arguments for a piece no design makes.
std::pair<std::string, plat::Record> shopFor(int64_t equipID);
}  // namespace designcell

class EquipMaterialInfoCell : public plat::Node {
public:
    static std::shared_ptr<EquipMaterialInfoCell> create(const EquipGemLogic::Unit& data);
    // The entry's figures when it is of this row's material; others ignored.
    void refreshDataView(const EquipGemLogic::Unit& data);

    int64_t material() const { return data_.key; }
    std::string count() const;
    bool covered() const { return data_.own >= data_.value; }

private:
    friend plat::NodeMaker;
    EquipMaterialInfoCell() = default;
    void init(const EquipGemLogic::Unit& data);
    void redraw();

    EquipGemLogic::Unit data_;
    plat::ui::Text* name_ = nullptr;
    plat::ui::Text* count_ = nullptr;
    plat::ui::ImageView* yes_ = nullptr;
};

class EquipInfoCell : public plat::Node {
public:
    static constexpr float kCellHeight = 190;
    static constexpr int kGuideStep = 11;

    static std::shared_ptr<EquipInfoCell> create(int64_t equipID, std::function<void()> callback);

    // The design and its record read afresh and the button set by them.
    void setButtonState();
    void btnClick();
    void addMerialCell();
    void removeMerialCell();

    int64_t equipID() const { return equipID_; }
    std::optional<int64_t> design() const { return newEquipID_; }
    designcell::Action action() const { return action_; }
    bool unfolded() const { return unfolded_; }
    const std::vector<EquipMaterialInfoCell*>& rows() const { return cellList_; }
    UIPushButton* button() const { return button_; }
    bool lessMaterialShown() const;

protected:
    void onCleanup() override;

private:
    friend plat::NodeMaker;
    EquipInfoCell() = default;
    void init(int64_t equipID, std::function<void()> callback);
    void onBagBatch();

    int64_t equipID_ = 0;
    std::function<void()> callback_;
    std::optional<int64_t> newEquipID_;
    std::optional<EquipGemLogic::DesignState> resDataList_;
    designcell::Action action_ = designcell::Action::Exchange;
    bool unfolded_ = false;
    float allCellHeight_ = 0;
    std::vector<EquipMaterialInfoCell*> cellList_;
    plat::Node* arms_ = nullptr;
    plat::Node* material_ = nullptr;
    UIPushButton* button_ = nullptr;
    plat::Node* lessMaterial_ = nullptr;
    plat::Subscription bag_;
};

}  // namespace varo
