#include "app/widgets/WidgetStore.h"

#include "app/widgets/UIPushButton.h"
#include "platform/core/Log.h"

namespace varo {

void WidgetStore::logAbsent(std::string_view name, std::string_view why) const {
    plat::logDebugf("{}: widget \"{}\" absent, as it may be: {}", owner_, name, why);
}

std::shared_ptr<UIButton> WidgetStandIn<UIButton>::make() { return WidgetStandIn<UIPushButton>::make(); }

std::shared_ptr<UIPushButton> WidgetStandIn<UIPushButton>::make() {
    return UIPushButton::create(UIPushButton::Images{});
}

}  // namespace varo
