#pragma once
// The smithy's home screen: under the building head, the menu of the
// smithy's six functions (craft, the two combines, the three bag lists) and,
// while a craft runs in the smithy's queue, its countdown bar on top of the
// menu. It keeps no equipment of its own: the queue rules give the craft.
#include <cstdint>
#include <memory>
#include <string>

#include "app/kit/building/BuildingBaseController.h"
#include "platform/core/Subscription.h"

namespace varo {

class MenuScrollView;
class TimeLBSpeedUpAndCancelView;

class ForgeController : public BuildingBaseController {
public:
    // The title bar, the building head and the list's foot margin: the menu
    // starts under the head, whose art is opaque to its lower edge (a
    // craft's bar at the menu's top lay over it).
    static constexpr float kMenuMargin = kTopHeight + kHeadHeight + 10;
    static constexpr float kMenuBottom = 10;

    static std::shared_ptr<ForgeController> create();

    void loadView() override;
    void bindWidget() override;
    void translateWidget() override;
    void viewDidLoad() override;

    // The craft bar on top of the menu when a craft has time left and no bar
    // is shown yet.
    void showCraftBar();
    void removeCraftBar();

    MenuScrollView* menu() const { return menuScroll_.get(); }
    TimeLBSpeedUpAndCancelView* craftBar() const { return timeLoadingBar_.get(); }
    int64_t lastTimeID() const { return timeID_; }

protected:
    void onCleanup() override;

private:
    friend plat::NodeMaker;
    ForgeController() = default;
    void init();
    void onQueue(const std::string& op, int64_t queueType, int64_t timeID);

    std::shared_ptr<MenuScrollView> menuScroll_;
    std::shared_ptr<TimeLBSpeedUpAndCancelView> timeLoadingBar_;
    plat::Subscription queueHandle_;
    int64_t timeID_ = 0;
};

}  // namespace varo
