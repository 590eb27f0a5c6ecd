#pragma once
// The descriptor files that each feature's messages need, by module key.
#include "app/command/cmdbase.h"

#include <map>
#include <string>

namespace varo::pbfiles {

// Every key with its files, in registration order.
const std::map<std::string, PbFiles>& all();
// The files of one key, or nullptr for a key that is not in the table.
const PbFiles* find(const std::string& key);

}  // namespace varo::pbfiles
