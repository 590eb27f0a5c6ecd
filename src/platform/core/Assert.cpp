/*
 * Logs a failed check's message, then throws it as AssertionFailure.
 */
#include "platform/core/Assert.h"

#include "platform/core/Log.h"

namespace plat {

void assertionFailed(std::string_view message) {
    logError(message);
    throw AssertionFailure(std::string(message));
}

}  // namespace plat
