/*
 * Prepares the launcher's shared state at start and answers questions about version and channel.
 * loadLauncherCore picks the language, builds the channel record, scales the screen, adds the
 * resulting metrics and then publishes the record through Launcher::setCurrent. The other
 * functions keep no state and ask the platform or the file list at each call.
 */
#include "app/launcher/LauncherCore.h"

#include <algorithm>
#include <string>

#include "app/launcher/FileList.h"
#include "app/launcher/L_Tip.h"
#include "app/launcher/ScreenScaling.h"
#include "app/util/functionCommon/GameRules.h"
#include "platform/bridge/LauncherBridge.h"
#include "platform/bridge/PlatformBridge.h"
#include "platform/core/FrameLoop.h"
#include "platform/core/Log.h"
#include "platform/engine/Director.h"
#include "platform/engine/FileUtils.h"

namespace varo::launcher {

const Launcher& loadLauncherCore() {
    L_Tip::init();
    const std::string channel = plat::bridge::channelId();
    Launcher record = Launcher::forChannel(channel);
    plat::logInfof("launcher: channel {}, base version {}", channel, record.newBaseVersion);
    // Must come before getVisibleSize, since the visible size depends on the design resolution set
    // here.
    applyLauncherScaling();
    const plat::Size visible = plat::Director::shared().getVisibleSize();
    record.width = visible.width;
    record.height = visible.height;
    record.cx = visible.width / 2;
    record.cy = visible.height / 2;
    Launcher::setCurrent(record);
    // The one random generator of the client is seeded once, here.
    functionCommon::setRandomSeed();
    return Launcher::current();
}

std::string getAppVersionCode() { return plat::bridge::appVersionCode().value_or("1"); }

// A missing list and one that does not parse both give "1.0.0"; the parser's reason is dropped.
std::string getAppPackageVersion() {
    std::string text, why;
    if (plat::FileUtils::shared().getContents(Launcher::fListName, text))
        if (auto list = update::parseFileList(text, why)) return list->version;
    return "1.0.0";
}

// The pattern may stand anywhere in the id: "shop_kr_1" gives "kr". An empty pattern matches every
// id and returns an empty string, which still counts as a value.
std::optional<std::string> isKoreanChannelVersion(const std::optional<std::string>& pattern) {
    const std::string wanted = pattern.value_or("kr");
    if (plat::bridge::channelId().find(wanted) == std::string::npos) return std::nullopt;
    return wanted;
}

}  // namespace varo::launcher
