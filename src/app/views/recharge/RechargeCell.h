#pragma once
// The panel that offers one timed gift pack over the current screen: its
// event title and art, the diamonds, the value percentage, the price, the
// items that come with it, the purchase event's time left and a buy button.
// The buy button is off while a purchase is out and for a pack that may not
// be bought (past its time, unlisted or bought up). A tap beside the panel,
// its close button or the back key closes it.
#include <cstdint>
#include <memory>

#include "app/models/shop/RechargeMgr.h"
#include "app/widgets/WidgetStore.h"
#include "platform/core/Record.h"
#include "platform/core/Subscription.h"
#include "platform/ui/Layout.h"

namespace varo {

class UIButton;

class RechargeCell : public plat::ui::Layout {
public:
    static constexpr const char* kLayout = "timed_pack_view.json";

    // The pack of the recharge id given, else the featured timed pack.
    static std::shared_ptr<RechargeCell> create(RechargeMgr::RowPtr row);
    // {id}: a recharge id; none: the featured timed pack.
    static RechargeMgr::RowPtr rowOf(const plat::Record& args);

    const RechargeMgr::RowPtr& row() const { return row_; }
    void buy();
    void close();
    // The buy button follows the purchase guard and the pack's state.
    void refreshBuyButton();

private:
    friend plat::NodeMaker;
    RechargeCell() = default;
    void init(RechargeMgr::RowPtr row);
    void fill();
    void tick();
    void onCleanup() override;

    RechargeMgr::RowPtr row_;
    bool ownArt_ = false;
    bool closed_ = false;
    plat::Subscription timer_;
    WidgetStore widgets_{"RechargeCell"};
};

}  // namespace varo
