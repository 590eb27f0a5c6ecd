#pragma once
// The garrison of a throne or barrack block while its war runs: the
// holding alliance with its emblem, the honour the holder gained, the
// countdowns of the next honour award and of the war state, and the armies
// in the block once known (the holding alliance's members had them asked
// by the pop-up; everyone else scouts with this screen's button). The
// table shows the army answers of this screen's block only.
//
// args: {kingdom, x, y} of the block.
#include <cstdint>
#include <memory>
#include <optional>

#include "app/command/MapBlockRow.h"
#include "app/controllers/SimpleControllerBase.h"
#include "app/views/throne/ArmyInfoViews.h"
#include "app/widgets/WidgetStore.h"
#include "platform/core/Subscription.h"

namespace varo {

class UIPushButton;

class StarFieldArmyInfoController : public SimpleControllerBase {
public:
    static constexpr const char* kName = "StarFieldArmyInfoController";
    static constexpr const char* kHead = "throneArmyInfoList.json";
    static constexpr const char* kButtons = "TitleBtn.json";

    static std::shared_ptr<StarFieldArmyInfoController> create(const MapPoint& point);
    void loadView() override;
    void translateWidget() override;

    int64_t throneID() const { return throne_.throneID; }
    int64_t honourPerAward() const { return honourPoints_; }
    // The scout button, while it is shown.
    UIPushButton* scoutButton() const { return scout_.get(); }
    ArmyListDataSource* source() const { return source_.get(); }
    plat::ui::TableView* table() const { return table_.get(); }
    const WidgetStore& widgets() const { return widgets_; }

    void btnScout();
    void btnTaxes();
    void btnPermissions();
    void btnMore();

protected:
    void onCleanup() override;

private:
    StarFieldArmyInfoController() : SimpleControllerBase(kName) {}
    void readBlock();
    void drawHeader();
    void drawTimes();
    void showScout(bool shown);
    void onArmies(const WorldMapMgr::TroopListInfo& list);

    MapPoint point_;
    ThroneInfo throne_;
    int64_t honourPoints_ = 3;
    std::shared_ptr<UIPushButton> scout_;
    float headBottom_ = 0;
    std::shared_ptr<plat::ui::TableView> table_;
    std::shared_ptr<ArmyListDataSource> source_;
    plat::Subscription timer_;
    plat::Subscriptions events_;
};

}  // namespace varo
