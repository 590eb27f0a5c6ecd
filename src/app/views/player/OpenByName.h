#pragma once
// Opens a screen of another feature by its registered name. A feature that
// this client does not hold yet leaves a warning rather than the registry's
// error, since a tap on its entry is no fault of the game.
#include <string>

#include "platform/core/Record.h"

namespace varo::playerscreens {

bool openByName(const std::string& name, const plat::Record& args = plat::Record::object());

}  // namespace varo::playerscreens
