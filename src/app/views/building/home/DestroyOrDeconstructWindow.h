#pragma once
// The window in which the player chooses how to remove a building: at once
// with a demolition item (bought for gold first when none is owned), or over
// time for free. Either request goes through the city manager and the player
// is sent back to the city; the building's new state comes by push.
#include <cstdint>
#include <memory>

#include "app/kit/window/WindowBase.h"
#include "app/widgets/WidgetStore.h"
#include "platform/core/Subscription.h"

namespace varo {

class DestroyOrDeconstructWindow : public WindowBase {
public:
    static constexpr const char* kLayout = "chai_chu_tan_chuang.json";
    static constexpr int64_t kDemolitionItem = 102021;
    static constexpr int64_t kShopGoods = 120033;  // the item in the item shop
    static constexpr float kBottomRaise = 5;

    struct Param {
        int64_t oid = 0;
        int64_t pid = 0;
        int64_t lv = 0;
    };
    static std::shared_ptr<DestroyOrDeconstructWindow> create(const Param& param);

    void UpdateInfo();
    void btnDestroyCallBack();
    void btnDeconstructCallBack();

    const WidgetStore& widgets() const { return widgets_; }
    // The gold price of one demolition item; nothing without a shop row.
    std::optional<int64_t> price() const;
    // The shown deconstruction time, seconds.
    int64_t deconstructSeconds() const { return deconstructSeconds_; }
    // A purchase is on its way: the destroy button waits for its answer.
    bool buying() const { return buying_; }

protected:
    void onCleanup() override;

private:
    friend plat::NodeMaker;
    DestroyOrDeconstructWindow() = default;
    void init(const Param& param);
    void bindWidget();
    void setLayerData();
    // Both ways remove a standing building only: a building under work or
    // fired is not demolished.
    bool mayDemolish() const;
    void finishBuying();

    Param param_;
    WidgetStore widgets_{"DestroyOrDeconstructWindow"};
    int64_t deconstructSeconds_ = 0;
    bool buying_ = false;
    plat::Subscriptions listeners_;
};

}  // namespace varo
