#pragma once
// The window that heals one wounded troop kind: its picture and values, a
// slider in percent of the wounded count with minus and plus, what the
// choice costs in the five resources, time and gold, and the heal paid with
// resources or at once with gold. It closes once it has sent a request.
#include <cstdint>
#include <memory>

#include "app/kit/window/WindowBase.h"
#include "app/logic/HospitalLogic.h"
#include "app/widgets/WidgetStore.h"
#include "platform/core/Subscription.h"

namespace varo {

class TreatSlider;
class UIPushButton;

class CampSelectTreat : public WindowBase {
public:
    static constexpr const char* kLayout = "bingzhongzhiliao.json";

    static std::shared_ptr<CampSelectTreat> create(int64_t troopID, int64_t maxCount);

    int64_t troopID() const { return troopID_; }
    int64_t maxCureCount() const { return maxCureCount_; }
    int64_t cureCount() const { return cureCount_; }
    const HospitalLogic::CureInfo& figures() const { return figures_; }
    TreatSlider* slider() const { return slider_; }
    UIPushButton* healButton() const;
    UIPushButton* instantButton() const;
    const WidgetStore& widgets() const { return widgets_; }

    // The slider moved to `percent` of the wounded count.
    void sliderDismissEvent(int percent);
    void btnSliderDownCheck();
    void btnSliderUpCheck();
    void btnTrainCheck();
    void btnInstantTrainCheck();
    // The figures, labels and buttons of the chosen count.
    void refreshData();
    // The wounded count from the model; the choice kept, within it.
    void followModel();

protected:
    void onCleanup() override;

private:
    friend plat::NodeMaker;
    CampSelectTreat() = default;
    void init(int64_t troopID, int64_t maxCount);
    void initData();
    void setSlider();
    void send(int64_t proMode);

    int64_t troopID_ = 0;
    int64_t maxCureCount_ = 0;
    int64_t cureCount_ = 0;
    bool sent_ = false;
    HospitalLogic::CureInfo figures_;
    WidgetStore widgets_{"CampSelectTreat"};
    TreatSlider* slider_ = nullptr;
    plat::Subscription troops_;
};

}  // namespace varo
