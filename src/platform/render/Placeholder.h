#pragma once
// How a missing image looks: a framed box in a colour that follows from its
// name (the same name always gets the same colour), with the name in it.
#include <string>
#include <string_view>

#include "platform/engine/Geometry.h"

namespace plat::render {

Color placeholderColor(std::string_view imageName);
// Lighter, for the frame and the name.
Color placeholderFrameColor(std::string_view imageName);
// The text written in the box: the name without a sprite frame's "#".
std::string placeholderTitle(std::string_view imageName);

}  // namespace plat::render
