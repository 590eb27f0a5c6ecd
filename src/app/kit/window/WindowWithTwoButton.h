#pragma once
// A classic window with confirm and cancel buttons at the bottom of its
// content view (200 by 70, 120 points either side of the middle, 15 up), for
// windows that put content of their own above them.
#include <memory>

#include "app/kit/window/WindowBase.h"
#include "app/kit/window/WindowButtons.h"
#include "app/kit/window/WindowParts.h"

namespace varo {

class WindowWithTwoButton : public WindowBase, public WindowButtons {
public:
    static constexpr float kButtonOffset = WindowParts::kPairOffset;
    static constexpr float kButtonY = 15;

    static std::shared_ptr<WindowWithTwoButton> create(const Param& param);

protected:
    friend plat::NodeMaker;
    void init(const Param& param);
    WindowWithTwoButton() = default;
    // Builds the window and its buttons; subclasses call it first.
    void initTwoButtonWindow(const Param& param);
};

}  // namespace varo
