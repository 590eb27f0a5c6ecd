#pragma once
// The voucher choice shown before a purchase when the player holds a
// usable voucher: one row per kind (its usable count, the extra diamonds,
// the soonest validity counting down), at most one chosen (a second tap
// clears it). A bag change of a voucher kind collects the rows again and
// clears the choice; a validity that runs out while the window is open
// collects them again too, keeping a choice that is still offered. The buy
// button names the choice (0 and 0 for none) before the charge, then
// closes the window.
#include <cstdint>
#include <memory>
#include <vector>

#include "app/kit/window/WindowNewStyleBase.h"
#include "app/models/shop/RechargeMgr.h"
#include "app/models/shop/VoucherChoice.h"
#include "platform/core/Subscription.h"

namespace plat::ui {
class ListView;
class ImageView;
}  // namespace plat::ui
namespace plat {
class Label;
}

namespace varo {

class RechargeVoucherLayer : public WindowNewStyleBase {
public:
    static std::shared_ptr<RechargeVoucherLayer> create(RechargeMgr::RowPtr row, std::vector<VoucherChoice> choices);
    // The selection step of a row's check mark.
    void upVoucherData(int64_t kind);
    int64_t chosenKind() const { return chosenKind_; }
    int64_t chosenInstance() const { return chosenInstance_; }
    void buy();
    size_t rows() const { return ticks_.size(); }
    const std::vector<VoucherChoice>& choices() const { return choices_; }
    // Each row's validity label, in row order.
    const std::vector<plat::Label*>& validityLabels() const { return times_; }
    // Collects the choices from the bag and rebuilds the rows; the choice
    // stays only when asked and still offered.
    void refreshChoices(bool keepChoice);

private:
    friend plat::NodeMaker;
    void init(RechargeMgr::RowPtr row, std::vector<VoucherChoice> choices);
    RechargeVoucherLayer() = default;
    void build();
    void fillRows();
    void showTimes();
    void setChoice(int64_t kind, int64_t instance, double extraDiamonds);
    RechargeMgr::RowPtr row_;
    std::vector<VoucherChoice> choices_;
    std::vector<plat::Node*> ticks_;
    std::vector<plat::Label*> times_;
    plat::ui::ListView* list_ = nullptr;
    plat::Label* extra_ = nullptr;
    plat::Subscription clock_;
    int64_t chosenKind_ = 0;
    int64_t chosenInstance_ = 0;
};

}  // namespace varo
