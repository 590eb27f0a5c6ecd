#pragma once
// The secretary button of the main screen's right top column: shown while
// the player's secretary switch is on.
#include <functional>
#include <memory>

#include "app/kit/buttons/BaseTypeButton.h"

namespace varo {

class SecretaryButton : public BaseTypeButton {
public:
    static constexpr const char* kImage = "icon_help_blue_btn.png";
    static std::shared_ptr<SecretaryButton> create(std::function<void()> callBack);

protected:
    using BaseTypeButton::BaseTypeButton;
};

}  // namespace varo
