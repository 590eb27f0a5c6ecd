#pragma once
// The pop-up of a recharge voucher that has just come into the bag: its
// icon, name, description, the count that came, the time it stays valid,
// and a button to the recharge screen. The store house opens it (one at a
// time); closing it lets the next voucher show one.
#include <cstdint>
#include <memory>

#include "app/command/ObjectIdPair.h"
#include "app/command/TimeInfo.h"
#include "app/kit/window/WindowBase.h"
#include "app/widgets/WidgetStore.h"
#include "platform/core/Record.h"
#include "platform/core/Subscription.h"

namespace varo {

class RechargeVoucherWindow : public WindowBase {
public:
    static constexpr const char* kLayout = "prop_window.json";

    struct Param {
        ObjectIdPair voucher;
        int64_t count = 0;
    };
    // {ObjectID: {ObjectID, PrivateID}, Count}.
    static Param paramOf(const plat::Record& args);
    static std::shared_ptr<RechargeVoucherWindow> create(const Param& param);

    void closeWindow() override;
    // The go-recharge button: the recharge screen, then closing.
    void goRecharge();

private:
    friend plat::NodeMaker;
    RechargeVoucherWindow() = default;
    void init(const Param& param);
    void showTimeLeft();
    void onCleanup() override;

    Param param_;
    std::shared_ptr<const TimeInfo> time_;
    plat::Subscription timer_;
    WidgetStore widgets_{"RechargeVoucherWindow"};
};

}  // namespace varo
