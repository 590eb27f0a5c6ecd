#include "app/widgets/WidgetText.h"

#include "platform/ui/Text.h"

namespace varo {

void setText(const WidgetStore& widgets, const std::string& name, const std::string& text) {
    widgets.require<plat::ui::Text>(name).setString(text);
}

void setShown(const WidgetStore& widgets, const std::string& name, bool shown) {
    widgets.require(name).setVisible(shown);
}

void shrinkToWidth(plat::Node& text, float width) {
    const float own = text.getContentSize().width;
    // A text 200 wide in a room of 150 gets 0.75; a zero width gives 1.
    text.setScale(own > width && own > 0 && width > 0 ? width / own : 1.f);
}

}  // namespace varo
