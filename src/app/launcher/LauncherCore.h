#pragma once
// The launcher core, loaded afresh at every start of the launcher: the
// launcher texts in the chosen language, the channel record of the channel
// the platform reports (the maker's iOS record for an unknown id), the
// platform kind, the launcher's screen scaling and metrics, and the seed of
// the random generator.
#include <optional>
#include <string>

#include "app/launcher/Launcher.h"

namespace varo::launcher {

const Launcher& loadLauncherCore();

// The app's version as the native layer reports it, "1" when it cannot.
std::string getAppVersionCode();
// The version of the file list found on the file search path, "1.0.0"
// when there is none that reads.
std::string getAppPackageVersion();
// Without a pattern: "kr" when the channel id holds "kr"; with one: the
// pattern when the channel id holds it; else none.
std::optional<std::string> isKoreanChannelVersion(const std::optional<std::string>& pattern = std::nullopt);

}  // namespace varo::launcher
