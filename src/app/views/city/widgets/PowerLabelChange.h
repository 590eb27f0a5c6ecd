#pragma once
// A label that shows a change of the player's power for two seconds (one at
// full opacity, one fading out) on the layout "power_lab.json"; the layout's
// images stay until the owner removes the widget.
#include <cstdint>
#include <memory>
#include <string>

#include "platform/engine/Label.h"
#include "platform/ui/Layout.h"

namespace varo {

class PowerLabelChange : public plat::ui::Layout {
    friend plat::NodeMaker;

public:
    using Ptr = std::shared_ptr<PowerLabelChange>;
    static constexpr const char* kLayout = "power_lab.json";
    static constexpr const char* kLabelName = "power_change_label";
    static constexpr double kHold = 1, kFade = 1;

    static Ptr create(int64_t power);
    PowerLabelChange() = default;

    // The text lab_font measures: "power:", "Power:+5", "Power:-5".
    static std::string fontText(int64_t power);
    // The step i (0..10) whose width the measured width matches, or -1.
    static int widthStep(float width);

    // The label added, until it removes itself.
    plat::Label* label() const;

private:
    void init(int64_t power);
};

}  // namespace varo
