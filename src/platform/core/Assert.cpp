#include "platform/core/Assert.h"

#include "platform/core/Log.h"

namespace plat {

void assertionFailed(const std::string& message) {
    logError(message);
    throw AssertionFailure(message);
}

}  // namespace plat
