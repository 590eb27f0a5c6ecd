#pragma once
// The screens' side of the error path: opens the one-button and two-button
// windows on the running scene at the asked z-order.
#include <memory>
#include <string>
#include <vector>

#include "app/models/TipWindow.h"

namespace plat {
class Scene;
}

namespace varo {

class WindowBase;

class ScreenTipWindow : public TipWindow {
public:
    void showSimpleTip(const SimpleTipParam& param, int zOrder) override;
    void showSureTip(const SureTipParam& param, int zOrder) override;
    void closeLastTip() override;
    void closeTipsOf(const std::string& textKey) override;

    // The main scene's screen stack, the record of its open screens, and a
    // registered screen pushed under its name as its key.
    bool hasScreenStack() const override;
    bool isLayerOpen(const std::string& key) const override;
    void pushLayer(const std::string& key) override;

    // A tip opened just before a scene change (a failed login reloading the
    // login scene) would leave with the old scene unseen: tips still open
    // move onto the scene entered.
    void carryOpenTipsTo(plat::Scene& scene);
    // The tips still open, oldest first.
    std::vector<std::shared_ptr<WindowBase>> openTips() const;

private:
    void opened(const std::shared_ptr<WindowBase>& window, int zOrder, std::string textKey);
    void forgetClosed();

    struct OpenTip {
        std::weak_ptr<WindowBase> window;
        std::string textKey;
    };
    std::vector<OpenTip> open_;
    std::weak_ptr<WindowBase> last_;
};

// The one instance that the scene builders bind to the error path.
ScreenTipWindow& screenTipWindow();

}  // namespace varo
