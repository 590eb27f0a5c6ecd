#pragma once
// The name tables of the shared game enumerations: every member's constants
// with their values, looked up by member name (the data readers, log lines).
#include <string_view>
#include <vector>

#include "app/constant/NameTable.h"

namespace varo {
// The name table of one member ("QueueType"), or nullptr; the text-valued
// members (OperateType, Sound) are in wholeDefineTextTable.
const NameTable* wholeDefineTable(std::string_view member);
const TextTable* wholeDefineTextTable(std::string_view member);
// The names of the members that have a name table.
const std::vector<std::string_view>& wholeDefineTableNames();
}  // namespace varo
