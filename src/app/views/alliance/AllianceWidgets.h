#pragma once
// The labels and buttons that the alliance's war and aid screens build in
// code: named, put in the screen's widget store, placed in their parent.
#include <string>

#include "app/widgets/WidgetStore.h"
#include "platform/engine/Color.h"
#include "platform/engine/Label.h"
#include "platform/engine/Node.h"

namespace varo {

class UIPushButton;

namespace alliancewidgets {

// An empty label of the size and colour at `at` with its anchor, z 2.
plat::Label* label(plat::Node& parent, WidgetStore& widgets, const std::string& name, float size, plat::Color color,
                   plat::Vec2 at, plat::Vec2 anchor);
// The confirm button with its title at `at`, z 3; in a list it lets touches
// through so that the list still scrolls.
UIPushButton* button(plat::Node& parent, WidgetStore& widgets, const std::string& name, const std::string& title,
                     plat::Vec2 at);

}  // namespace alliancewidgets
}  // namespace varo
