#pragma once
// The altar's home screen: under the building head, the four troop bonuses
// of the execution buff at the altar's level, whether an execution buff
// runs in the city and for how long, the way to the prison where heroes are
// executed, and the level table.
#include <cstdint>
#include <memory>
#include <string>

#include "app/kit/building/BuildingBaseController.h"
#include "app/widgets/WidgetStore.h"
#include "platform/core/Subscription.h"

namespace varo {

class UIListView;

class BuildingHieronController : public BuildingBaseController {
public:
    static constexpr const char* kLayout = "shen_miao.json";
    static constexpr float kDescriptionWidth = 580;
    // The rows' properties, in order: attack, defence, health, march speed.
    static const int64_t kRows[4];

    static std::shared_ptr<BuildingHieronController> create();

    void loadView() override;
    void bindWidget() override;
    void translateWidget() override;
    void viewDidLoad() override;
    void refreshView(const CityMgr::BuildingChanged* event = nullptr) override;

    // The running buff's time and the active or inactive state.
    void setState();
    void btnJumpToCallback();

    bool active() const { return active_; }
    bool ticking() const { return tick_.active(); }
    std::string text(const std::string& name) const;
    const WidgetStore& content() const { return content_; }

protected:
    void onCleanup() override;

private:
    friend plat::NodeMaker;
    BuildingHieronController() = default;
    void tick();
    void showActive(bool on);

    WidgetStore content_{"BuildingHieronController"};
    std::shared_ptr<UIListView> list_;
    bool active_ = false;
    plat::Subscription tick_, executeTime_;
};

}  // namespace varo
