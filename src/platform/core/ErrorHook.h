#pragma once
// Errors thrown out of callbacks of the frame loop are logged and handed to
// one hook (the start-up code posts the first one of a run as an error report);
// the loop goes on.
#include <functional>
#include <string>

namespace plat {

void setErrorHook(std::function<void(const std::string& message)> hook);
// Logs "error: <message>" and calls the hook.
void reportError(const std::string& message);

}  // namespace plat
