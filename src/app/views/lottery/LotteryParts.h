#pragma once
// What the lottery screens build alike.
#include <string>

#include "platform/engine/Label.h"

namespace varo {
class WidgetStore;
}

namespace varo::lottery {

// A centred label added to `parent` at `at` (a width wraps it), kept in
// `store` under its name when one is given.
plat::Label* putLabel(plat::Node& parent, WidgetStore* store, const std::string& name, const std::string& text,
                      float size, plat::Color color, plat::Vec2 at, float width = 0);
// The first of 24, 22, 20, 18 and 16 at which `text`, wrapped at `width`,
// is at most `height` high; 24 when none is.
float fittingFontSize(const std::string& text, float width, float height);

}  // namespace varo::lottery
