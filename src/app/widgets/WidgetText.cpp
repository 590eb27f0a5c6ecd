#include "app/widgets/WidgetText.h"

#include "platform/ui/Text.h"

namespace varo {

void setText(const WidgetStore& widgets, const std::string& name, const std::string& text) {
    if (auto* t = widgets.get<plat::ui::Text>(name)) t->setString(text);
}

void setShown(const WidgetStore& widgets, const std::string& name, bool shown) {
    if (auto* n = widgets.get(name)) n->setVisible(shown);
}

}  // namespace varo
