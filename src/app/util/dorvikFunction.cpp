#include "app/util/dorvikFunction.h"

#include "platform/core/Log.h"

namespace varo::dorvikFunction {

void pushLoginData() {
    // This client ships no partner channel, so there is no endpoint to
    // report to; the call is kept where the start of play makes it.
    plat::logDebug("dorvikFunction.pushLoginData: not the partner's channel");
}

}  // namespace varo::dorvikFunction
