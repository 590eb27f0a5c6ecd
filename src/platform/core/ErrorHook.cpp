/*
 * Logs a reported error first, then passes it to the one hook if set; an empty function turns the
 * hook off.
 */
#include "platform/core/ErrorHook.h"

#include "platform/core/Log.h"

namespace plat {
namespace {
std::function<void(const std::string&)>& hook() {
    static std::function<void(const std::string&)> h;
    return h;
}
}  // namespace

void setErrorHook(std::function<void(const std::string& message)> h) { hook() = std::move(h); }

void reportError(const std::string& message) {
    logErrorf("error: {}", message);
    if (hook()) hook()(message);
}

}  // namespace plat
