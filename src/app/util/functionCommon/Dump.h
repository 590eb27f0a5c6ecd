#pragma once
// Dumps of values for the developers: a framed log dump, the text form of a
// table and a nested dump shown in a native alert.
#include <functional>
#include <optional>
#include <source_location>
#include <string>

#include "platform/core/Record.h"

namespace varo {

// 40 dashes, the title, the dump of param as "param" (or "the param is nil"),
// 40 dashes.
void printParam(const std::optional<plat::Record>& param, const std::string& title = {},
                std::source_location where = std::source_location::current());

namespace functionCommon {

// "{", then key = value, for text keys and a line break, value, for list
// entries, then "}"; texts in double quotes.
std::string printTable(const plat::Record& table);

// The shower of the native alert (title, text, one button); without one the
// log line alone serves.
using NativeAlert = std::function<void(const std::string& title, const std::string& text, const std::string& button)>;
void setNativeAlert(NativeAlert alert);

// A developer build shows dumps in native alerts; a player's build only logs
// them. On when the build defines VARO_DEVELOPER_BUILD.
bool isDeveloperBuild();
void setDeveloperBuild(bool on);

// The multi-line dump of value (nesting default 3); logs the caller's line,
// shows the dump in the native alert titled "打印数据" (a developer build)
// or logs it, and returns it.
std::string createDumpStr(const plat::Record& value, const std::string& description = "<var>", int nesting = 3,
                          std::source_location where = std::source_location::current());

}  // namespace functionCommon
}  // namespace varo
