#pragma once
// The client's entry: installs the error report, starts a fresh run of the
// launcher (its core, then the update scene as the running scene) and keeps
// the hand-over to the game. While the launcher runs, a return from the
// background starts it over; from the hand-over on the game's own
// background and foreground handling takes over.
#include <functional>

namespace varo::launcher {

// `enterGame` creates and runs the game once the update is done; the game's
// screen scaling and error reporting are in force when it runs.
void runGameMain(std::function<void()> enterGame);
// The hand-over of the running launcher (what a scene made by name uses).
std::function<void()> enterGameHandler();
bool inLauncherPhase();
// Ends the launcher phase's foreground hook.
void stopLauncherHooks();
// At the program's end (or a test's): the hook goes, and the update scene
// still running lets its requests and timers go while the HTTP client and
// the scheduler exist.
void shutDownLauncher();

}  // namespace varo::launcher
