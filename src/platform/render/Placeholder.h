#pragma once
// How a missing image looks. For developers (a debug build) a framed box in
// a colour that follows from its name (the same name always gets the same
// colour), with the name in it; for players (a release build: NDEBUG) one
// neutral dark panel with a lighter frame and no name, so that no screen
// ever shows a file name.
#include <string>
#include <string_view>

#include "platform/engine/Geometry.h"

namespace plat::render {

// Whether stand-ins show the name: true in a debug build. Tests set either
// form; a test that sets one puts the build's own back when it ends.
bool placeholderNamesShown();
void setPlaceholderNamesShown(bool shown);
bool placeholderNamesShownByDefault();

// The box's fill: the name's colour, or the neutral panel's.
Color placeholderColor(std::string_view imageName);
// Lighter, for the frame and the name.
Color placeholderFrameColor(std::string_view imageName);
// The text written in the box: the name without a sprite frame's "#".
std::string placeholderTitle(std::string_view imageName);

}  // namespace plat::render
