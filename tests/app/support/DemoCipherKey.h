#pragma once
// The web services' cipher key of the desktop configuration, installed as
// the platform's: what the game holds when it runs on the desktop, and what
// the demo account's web answers are matched under.
#include "platform/bridge/DesktopPlatform.h"
#include "platform/bridge/RC4Encrypt.h"
#include "platform/core/Paths.h"

namespace testutil {

inline void useDemoCipherKey() {
    auto config = plat::bridge::readDesktopConfig(plat::resourceRoot() + "/platform/desktop.json");
    plat::RC4Encrypt::setPlatformKey(config ? config->webCipherKey : std::string());
}

}  // namespace testutil
