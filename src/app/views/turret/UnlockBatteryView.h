#pragma once
// The unlock window of a locked turret: what the turret is at level 1 (hit
// points, air and ground attack, range, power, self-repair, the troops it
// is strong against) and the gold price of unlocking it, with the unlock
// request. A tap on a locked turret in the city opens it, through a
// full-screen holder that the city adds over the running scene.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "app/controllers/SimpleControllerBase.h"
#include "app/kit/window/WindowNewStyleBase.h"
#include "app/widgets/WidgetStore.h"
#include "platform/core/Subscription.h"

namespace varo {

class UnlockBatteryView : public WindowNewStyleBase {
public:
    static constexpr const char* kLayout = "unlock_fort_view.csb";
    static constexpr int64_t kLevel = 1;

    static std::shared_ptr<UnlockBatteryView> create(int64_t type, int64_t instance);

    // The texts of the troop types a turret is strong against (traps get an
    // empty text here; types without a text are left out).
    static std::vector<std::string> advantaged(const std::vector<int64_t>& troopTypes);
    // Checks the gold and sends the unlock, the button disabled until the
    // answer; without enough gold the not-enough tip shows and the window
    // closes.
    void actionCallBack();

    int64_t price() const { return price_; }
    const WidgetStore& widgets() const { return widgets_; }
    // Closing the window also takes away the holder the city added it in,
    // which would otherwise cover the city.
    void closeWindow() override;

protected:
    void onCleanup() override;

private:
    friend plat::NodeMaker;
    UnlockBatteryView() = default;
    void init(int64_t type, int64_t instance);
    void initWidget();
    void initView();
    void refreshStateView();

    int64_t type_ = 0, instance_ = 0;
    int64_t price_ = 0;
    WidgetStore widgets_{"UnlockBatteryView"};
    plat::Subscription unlocked_;
    plat::Subscription answered_;
};

class UnlockBuildingViewController : public SimpleControllerBase {
public:
    static constexpr const char* kSheet = "armytp.plist";
    // Where the city puts it over the running scene.
    static constexpr int kZOrder = 10;

    static std::shared_ptr<UnlockBuildingViewController> create(int64_t type, int64_t instance);
    // The window while it is open; null once it has closed.
    UnlockBatteryView* window() const { return window_.lock().get(); }

protected:
    void onCleanup() override;

private:
    friend plat::NodeMaker;
    UnlockBuildingViewController(int64_t type, int64_t instance) : type_(type), instance_(instance) {}
    void init();
    void loadView() override;
    void refreshStateView();

    int64_t type_, instance_;
    std::weak_ptr<UnlockBatteryView> window_;
    bool sheetLoaded_ = false;
};

}  // namespace varo
