#pragma once
// The two pop-ups of the alliance's rallies: the declaration (how long the
// alliance waits for armies, then the march screen that declares) and the
// opening of one more army slot of the own rallies for slot items.
#include <array>
#include <cstdint>
#include <memory>
#include <optional>

#include "app/command/MapPoint.h"
#include "app/kit/window/WindowBase.h"
#include "app/widgets/WidgetStore.h"
#include "platform/core/Subscription.h"

namespace plat::ui {
class CheckBox;
}

namespace varo {

class UIPushButton;

class AllianceDeclareWindow : public WindowBase {
    friend plat::NodeMaker;

public:
    // The waiting times offered, in seconds; the first is chosen at the start.
    static constexpr std::array<int64_t, 6> kTimes{300, 600, 900, 1800, 2700, 3600};
    static std::shared_ptr<AllianceDeclareWindow> create(const MapPoint& point, bool isThroneWar = false);

    // A box chosen: its time, and the others free again (a radio group).
    void btnCheck(size_t index);
    // The march screen for the declaration, then the window closes.
    void btnOk();

    int64_t chosenTime() const { return time_; }
    plat::ui::CheckBox* box(size_t index) const;
    const WidgetStore& widgets() const { return widgets_; }

private:
    AllianceDeclareWindow() = default;
    void init(const MapPoint& point, bool isThroneWar);

    MapPoint point_;
    bool isThroneWar_ = false;
    int64_t time_ = kTimes[0];
    WidgetStore widgets_{"AllianceDeclareWindow"};
};

class OpenHelpSlotWindow : public WindowBase {
    friend plat::NodeMaker;

public:
    static std::shared_ptr<OpenHelpSlotWindow> create(int64_t oid, int64_t need);
    // Asks for the slot and holds the button until the answer, which closes
    // the window.
    void btnOpenCheck();
    // The item screen of slot items; the window closes.
    void btnGetCheck();

    int64_t owned() const { return owned_; }
    UIPushButton* openButton() const;
    const WidgetStore& widgets() const { return widgets_; }

protected:
    void onCleanup() override;

private:
    OpenHelpSlotWindow() = default;
    void init(int64_t oid, int64_t need);

    int64_t oid_ = 0, need_ = 0, owned_ = 0;
    bool waiting_ = false;
    WidgetStore widgets_{"OpenHelpSlotWindow"};
    plat::Subscription answer_;
};

}  // namespace varo
