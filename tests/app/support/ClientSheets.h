#pragma once
// The sheets the client holds once its main scene shows, for a test that
// enters the main scene by another road than the login screen's loading:
// the login screen's atlas sets, kept for the whole run, and the main
// scene's texture groups. With them a screen's pictures have the sizes the
// player sees, and a picture that lies over a button takes the tap there.
#include <functional>

namespace testutil {

// Starts loading them; `loaded` runs once every one is in (over the
// frames that follow, as the client loads them).
void loadTheClientsSheets(std::function<void()> loaded);

}  // namespace testutil
