#pragma once
// The intensify screen: the player spends cores on a troop kind, ten at a
// time or as many as the next intensify level still needs, and may reset a
// kind's progress for gold. Six property buttons show the steps each
// property has taken; a tap shows a bubble with the gain per level and the
// gain so far. The server decides every outcome: the screen redraws from the
// troop data it pushes and shows a rising text on each property that grew.
#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "app/config/GeneralLogic.h"
#include "app/config/ltable/TroopIntensify.h"
#include "app/controllers/SimpleControllerBase.h"
#include "app/widgets/WidgetStore.h"
#include "platform/core/Record.h"
#include "platform/core/Subscription.h"

namespace plat {
class Label;
}
namespace plat::ui {
class ListView;
class Text;
}  // namespace plat::ui

namespace varo {

class ArmyCellNew;
class LoadingBarBase;
class LabelPopView;
class TroopItem;
class UIPushButton;

class TroopIntensiveController : public SimpleControllerBase {
public:
    static constexpr const char* kLayout = "troop_intensive_bottom.csb";
    static constexpr const char* kPadLayout = "troop_intensive_bottom_pad.csb";
    static constexpr int64_t STRENGTH_COST = 10;
    static constexpr int64_t kCoreShopItem = 120110;
    static constexpr int64_t kDiamond = 342;
    static constexpr double kBubbleSeconds = 3;
    static constexpr float kBarWidth = 360, kBarHeight = 19;

    // (property id, kind: 0 a value, 1 a rate) of one property button.
    struct Slot {
        int64_t buffID = 0;
        int64_t type = 0;
        bool operator==(const Slot&) const = default;
    };

    // `troopIDList`, or `troopID` for one kind.
    explicit TroopIntensiveController(const plat::Record& param);
    static std::shared_ptr<TroopIntensiveController> create(const plat::Record& param);

    // The slots of a kind from the gains per level of its intensify table
    // (property, kind, gain per level), in the table's order.
    static std::array<Slot, 6> slotsFor(int64_t troopID);
    static std::array<Slot, 6> slotsFromList(const std::vector<GeneralLogic::KeyValueRate>& list);
    // A gain as shown: below 1 a percentage, else the plain number.
    static std::string gainText(double value);

    void loadView() override;
    void bindWidget() override;
    void translateWidget() override;
    void viewDidLoad() override;

    int64_t troopID() const { return troopID_; }
    const std::vector<int64_t>& troopIDList() const { return troopIDList_; }
    const std::array<Slot, 6>& slots() const { return slots_; }
    const WidgetStore& widgets() const { return widgets_; }
    std::string badgeText(int slot) const;  // 1 to 6
    const std::vector<std::shared_ptr<LabelPopView>>& labelPopViewList() const { return labelPopViewList_; }
    plat::Node* propertyView() const { return propertyView_; }
    std::string titleStripText() const;
    float barPercent() const;
    std::vector<ArmyCellNew*> armyCells() const { return cells_; }

    // The army list's tap on a cell.
    void armyCellClick(ArmyCellNew& cell);
    void refreshState();
    void refreshTroopData();
    void refreshItemNum();
    void btnIntensive();
    void btnOneIntensive();
    void btnReset();
    void btnShowProperty(int slot);
    void intensiveDetail();
    void btnMoreInfo();
    void popIntensiveValue(const std::vector<IntensifyEntry>& popList);

protected:
    void onCleanup() override;

private:
    void initArmyList();
    void refreshTroopId();
    void setAdaptPad();
    void openCoreObtain();
    void sendReset();
    double coreCount() const;
    const TroopItem* troopItem() const;
    std::string propertyName(const Slot& slot) const;
    double stepOf(const Slot& slot) const;
    double gainOf(const Slot& slot) const;

    std::vector<int64_t> troopIDList_;
    int64_t troopID_ = 0;
    std::array<Slot, 6> slots_{};
    plat::Node* root_ = nullptr;
    std::vector<ArmyCellNew*> cells_;
    ArmyCellNew* selectedCell_ = nullptr;
    LoadingBarBase* bar_ = nullptr;
    plat::Label* title_ = nullptr;
    std::array<plat::ui::Text*, 6> badges_{};
    plat::Node* propertyView_ = nullptr;
    int bubbleSlot_ = 0;
    std::vector<std::shared_ptr<LabelPopView>> labelPopViewList_;
    plat::Subscription bubbleHide_;
};

}  // namespace varo
