#pragma once
// What a member of the holding alliance enters from the fortress pop-up:
// the fortress's level, the population stationed against its capacity, the
// player's fortress coins, and one row per stationed army with its owner,
// rank and soldiers. From here the member donates, reads the fortress's
// facts, sends more troops and recalls the own army.
//
// args: {fortressID}.
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <vector>

#include "app/command/MapBlockRow.h"
#include "app/command/player/OtherCmd.h"
#include "app/controllers/SimpleControllerBase.h"
#include "app/widgets/WidgetStore.h"
#include "platform/core/Subscription.h"

namespace varo {

class UIListView;

class FortressControllerCell : public plat::Node {
public:
    friend plat::NodeMaker;
    static constexpr const char* kLayout = "fortress_cell.csb";
    // `owner` is null while the player cache does not hold the owner yet;
    // `armies` tells how many armies the screen's garrison list holds now.
    static std::shared_ptr<FortressControllerCell> create(const ThroneArmyRow& army,
                                                          std::shared_ptr<OtherCmd::PlayerData> owner,
                                                          std::function<size_t()> armies);
    bool ownArmy() const { return own_; }
    int64_t armyID() const { return army_.armyID; }
    const WidgetStore& widgets() const { return widgets_; }
    void btnLook();
    void btnBack();

private:
    FortressControllerCell() = default;
    void init(const ThroneArmyRow& army, std::shared_ptr<OtherCmd::PlayerData> owner);
    std::function<size_t()> armies_;

    WidgetStore widgets_{"FortressControllerCell"};
    ThroneArmyRow army_;
    std::shared_ptr<OtherCmd::PlayerData> owner_;
    bool own_ = false;
};

class FortressController : public SimpleControllerBase {
public:
    static constexpr const char* kName = "FortressController";
    static constexpr const char* kHead = "fortress_upgrade.json";
    static constexpr const char* kButtons = "TitleBtn.json";

    static std::shared_ptr<FortressController> create(int64_t fortressID);
    void loadView() override;
    void translateWidget() override;

    int64_t level() const { return lv_; }
    double garrison() const { return population_; }
    const std::vector<std::shared_ptr<FortressControllerCell>>& cells() const { return cells_; }
    const WidgetStore& widgets() const { return widgets_; }
    // Armies in the last garrison list.
    size_t armies() const { return armies_.size(); }

    void btnUpgrade();
    void btnInfo();
    void btnTaxes();
    void btnPermissions();

protected:
    void onCleanup() override;

private:
    FortressController() : SimpleControllerBase(kName) {}
    void readRecord();
    void drawInfoBar();
    void onGarrison(const std::vector<ThroneArmyRow>& armies);

    int64_t fortressID_ = 0;
    int64_t viewerAID_ = 0;
    int64_t lv_ = 1;
    int64_t occupant_ = 0;
    std::optional<MapPoint> point_;
    std::optional<FortressRecord> record_;
    double population_ = 0;
    std::vector<ThroneArmyRow> armies_;
    std::shared_ptr<UIListView> list_;
    std::vector<std::shared_ptr<FortressControllerCell>> cells_;
    plat::Subscriptions events_;
};

}  // namespace varo
