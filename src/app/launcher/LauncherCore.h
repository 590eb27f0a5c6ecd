#pragma once
// The launcher core, loaded afresh at every start of the launcher: the
// launcher texts in the chosen language, the channel record of the channel
// the platform reports (the maker's iOS record for an unknown id), the
// platform kind, the launcher's screen scaling and metrics, and the seed of
// the random generator.
#include "app/launcher/Launcher.h"

namespace varo::launcher {

const Launcher& loadLauncherCore();

}  // namespace varo::launcher
