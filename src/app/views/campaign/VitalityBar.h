#pragma once
// The campaign screens' bottom bars: each shows the player's vitality and
// sells it on a tap, its counter running while the bar is on screen.
#include "app/views/campaign/PVERules.h"
#include "app/widgets/WidgetStore.h"
#include "platform/ui/Layout.h"

namespace varo::pve {

class VitalityBar : public plat::ui::Layout {
public:
    const WidgetStore& widgets() const { return widgets_; }
    const VitalityPurchase& purchase() const { return vitality_.purchase(); }

protected:
    // `name` is the bar's (its widget store's), `label` the vitality value's.
    VitalityBar(const char* name, const char* label) : widgets_(name), vitality_(widgets_, label) {}

    void onEnter() override {
        Layout::onEnter();
        vitality_.start();
    }
    void onExit() override {
        vitality_.stop();
        Layout::onExit();
    }
    void onCleanup() override {
        vitality_.end();
        Layout::onCleanup();
    }

    WidgetStore widgets_;
    VitalityCounter vitality_;
};

}  // namespace varo::pve
