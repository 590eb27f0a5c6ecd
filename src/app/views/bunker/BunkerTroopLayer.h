#pragma once
// The troop choice of a bunker protection: one row per idle troop kind (in
// the troop table's sort order) whose picks share the troop model's march
// ledger, limited to the bunker's capacity; a fill button that takes the
// kinds in order until the capacity is reached; and the confirm that sends
// the protection (with the payment of a resource option) and closes the
// screen. The new state comes back to the bunker screen from the server.
#include <cstdint>
#include <map>
#include <memory>

#include "app/command/city/CityCmd.h"
#include "app/controllers/SimpleControllerBase.h"
#include "app/views/bunker/BunkerOrder.h"
#include "app/widgets/WidgetStore.h"
#include "platform/core/Subscription.h"

namespace plat::ui {
class ListView;
}

namespace varo {

class MarchTroopCell;
class UIPushButton;

class BunkerTroopLayer : public SimpleControllerBase {
public:
    static constexpr const char* kLayout = "chu_zheng_ye_mian.json";
    static constexpr int kLayoutZ = 99;
    static constexpr float kTitleBarHeight = 101;
    static constexpr float kListWidth = 640;
    static constexpr float kBlankRowHeight = 40;
    static constexpr float kCaptionGap = 8;

    // Pushes a new troop choice screen for the order.
    static void Show(const bunkerorder::OrderValues& order, bool popToRoot = false);
    static std::shared_ptr<BunkerTroopLayer> create(const bunkerorder::OrderValues& order);

    void translateWidget() override;

    // The chosen population, the cap and the buttons from the picks; with
    // `newLedger` the march ledger is opened anew first.
    void initView(bool newLedger);
    // The rows anew, one per idle kind, then a blank row.
    void initItem();
    // A row's count changed.
    void pick(int64_t troopID, int64_t count);
    void btnAllQueueCallback();
    void btnMarchCallback();

    const bunkerorder::OrderValues& order() const { return order_; }
    const CityCmd::AmountList& idleTroops() const { return idle_; }
    const std::map<int64_t, int64_t>& picks() const { return picks_; }
    const std::map<int64_t, MarchTroopCell*>& rows() const { return rows_; }
    double cap() const { return cap_; }
    double chosenPopulation() const;
    bool sent() const { return sent_; }
    UIPushButton* confirmButton() const;
    UIPushButton* fillButton() const;
    const WidgetStore& widgets() const { return widgets_; }

protected:
    void onCleanup() override;

private:
    friend plat::NodeMaker;
    BunkerTroopLayer() : SimpleControllerBase("BunkerTroopLayer") {}
    void init(const bunkerorder::OrderValues& order);
    void readIdleTroops();
    void placeCounts();
    // The troop model changed: rows anew on a new ledger, the picks carried
    // over within the new counts and the capacity.
    void troopsChanged();

    bunkerorder::OrderValues order_;
    CityCmd::AmountList idle_;
    std::map<int64_t, int64_t> picks_;
    std::map<int64_t, MarchTroopCell*> rows_;
    double cap_ = 0;
    bool sent_ = false;
    plat::ui::ListView* list_ = nullptr;
    plat::Subscription troops_;
};

}  // namespace varo
