/*
 * Looks the name up before handing it to the registry, so false means an unknown name or an open
 * the registry itself turned down.
 */
#include "app/views/player/OpenByName.h"

#include "app/controllers/ScreenRegistry.h"
#include "platform/core/Log.h"

namespace varo::playerscreens {

bool openByName(const std::string& name, const plat::Record& args) {
    if (!ScreenRegistry::global().find(name)) {
        plat::logWarnf("player screens: no screen {} in this client", name);
        return false;
    }
    return ScreenRegistry::global().open(name, args);
}

}  // namespace varo::playerscreens
