#include "app/launcher/Launcher.h"

#include "platform/store/Settings.h"

namespace varo {

Launcher Launcher::fromSettings() {
    const auto& settings = plat::Settings::shared();
    Launcher l;
    l.UserCenterIP = settings.getString(kUserCenterIPKey, kUserCenterIPDefault);
    l.UserCenterAppID = settings.getInteger(kUserCenterAppIDKey, kUserCenterAppIDDefault);
    l.CHID = settings.getInteger(kCHIDKey, kCHIDDefault);
    return l;
}

}  // namespace varo
