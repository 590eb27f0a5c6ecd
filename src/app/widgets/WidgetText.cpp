#include "app/widgets/WidgetText.h"

#include "platform/ui/Text.h"

namespace varo {

void setText(const WidgetStore& widgets, const std::string& name, const std::string& text) {
    widgets.require<plat::ui::Text>(name).setString(text);
}

void setShown(const WidgetStore& widgets, const std::string& name, bool shown) {
    widgets.require(name).setVisible(shown);
}

}  // namespace varo
