#pragma once
// Builds a view from a layout file: the layout's top-level widgets become
// the view's own children (keeping their z-orders), and the view takes the
// layout root's name. A missing layout is logged and leaves the view empty.
#include <string>

#include "platform/engine/Node.h"

namespace varo {

// False when the layout could not be read.
bool adoptLayout(plat::Node& view, const std::string& layoutFile);

}  // namespace varo
