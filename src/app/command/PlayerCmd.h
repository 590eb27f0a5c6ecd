#pragma once
// The player command module: the property request, the device type and the
// push token.
#include <cstdint>
#include <string>

namespace varo::PlayerCmd {

// Registers the descriptor files of the key "Player".
void registerallpbfiles();

void sendPlayerProperty();
// The device type of the player: 1 Android, 2 iOS, 0 any other platform.
void sendDeviceType(int64_t playerid, int64_t deviceType);
// The push token with its push category, the device language and the
// channel id.
void sendTokenStr(const std::string& token, int64_t cate, const std::string& language, int64_t channel);

}  // namespace varo::PlayerCmd
