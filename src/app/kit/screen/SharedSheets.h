#pragma once
// Sprite sheets that several views use at once (every building view holds
// the buildings' sheet): each user acquires a sheet and releases it at its
// cleanup; the sheet is loaded for its first user and unloaded only when
// its last one goes, so a view leaving the city takes no frame from the
// views that stay.
#include <functional>
#include <string>

namespace varo::sharedSheets {

// Loads the sheet when it has no user yet; false when it could not be
// loaded (the user is counted all the same, and releases it as usual).
bool acquire(const std::string& sheet);
// One user less; the sheet is unloaded with its last user. A release
// without an acquire is logged and changes nothing.
void release(const std::string& sheet);
int users(const std::string& sheet);
// Told each sheet acquired while set (empty to stop).
void setWatcher(std::function<void(const std::string& sheet)> told);

}  // namespace varo::sharedSheets
