#include "app/widgets/WidgetStore.h"

#include "app/widgets/UIPushButton.h"

namespace varo {

std::shared_ptr<UIButton> WidgetStandIn<UIButton>::make() { return WidgetStandIn<UIPushButton>::make(); }

std::shared_ptr<UIPushButton> WidgetStandIn<UIPushButton>::make() {
    return UIPushButton::create(UIPushButton::Images{});
}

}  // namespace varo
