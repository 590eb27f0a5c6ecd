#pragma once
// Opens a screen of another feature by its registered name. A feature that
// this client does not hold yet leaves a warning rather than the registry's
// error, since a tap on its entry is no fault of the game.
#include <string>

#include "app/ScreenName.h"
#include "platform/core/Record.h"

namespace varo::playerscreens {

bool openByName(const ScreenName& name, const plat::Record& args = plat::Record::object());

// The recharge screen ("FirstPayLayer") pushed over what is open, once: a
// tap while it is open does nothing. The main screen's header and the
// growth and investment plans lead there.
void openRecharge();

}  // namespace varo::playerscreens
