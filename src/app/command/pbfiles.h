#pragma once
// The descriptor files that each feature's messages need, by module key.
#include "app/command/cmdbase.h"

#include <functional>
#include <map>
#include <string>
#include <string_view>

namespace varo::pbfiles {

// Every key with its files, in registration order.
const std::map<std::string, PbFiles, std::less<>>& all();
// The files of one key, or nullptr for a key that is not in the table.
const PbFiles* find(std::string_view key);

}  // namespace varo::pbfiles
