#include "app/launcher/LauncherCore.h"

#include <algorithm>
#include <cstdlib>
#include <string>

#include "app/launcher/L_Tip.h"
#include "app/launcher/ScreenScaling.h"
#include "platform/bridge/PlatformBridge.h"
#include "platform/core/FrameLoop.h"
#include "platform/core/Log.h"
#include "platform/engine/Director.h"

namespace varo::launcher {

namespace {
// The current second's decimal text reversed and cut to six digits (its last
// six digits, backwards). The game seeds again at its own start.
void seedRandom() {
    std::string digits = std::to_string(static_cast<int64_t>(plat::FrameLoop::shared().wallTime()));
    std::reverse(digits.begin(), digits.end());
    std::srand(static_cast<unsigned>(std::stoul(digits.substr(0, 6))));
}
}  // namespace

const Launcher& loadLauncherCore() {
    L_Tip::init();
    const std::string channel = plat::bridge::channelId();
    Launcher record = Launcher::forChannel(channel);
    plat::logInfof("launcher: channel {}, base version {}", channel, record.newBaseVersion);
    applyLauncherScaling();
    const plat::Size visible = plat::Director::shared().getVisibleSize();
    record.width = visible.width;
    record.height = visible.height;
    record.cx = visible.width / 2;
    record.cy = visible.height / 2;
    Launcher::setCurrent(record);
    seedRandom();
    return Launcher::current();
}

}  // namespace varo::launcher
