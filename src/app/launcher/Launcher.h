#pragma once
// The channel record of the launcher: the fields that the server list reads.
// Each is a setting whose default points at the local test server, so a
// fresh build talks only to loopback until a channel is configured.
#include <cstdint>
#include <string>

namespace varo {

struct Launcher {
    // Settings keys and defaults.
    static constexpr const char* kUserCenterIPKey = "UserCenterIP";
    static constexpr const char* kUserCenterIPDefault = "127.0.0.1:8088";
    static constexpr const char* kUserCenterAppIDKey = "UserCenterAppID";
    static constexpr int64_t kUserCenterAppIDDefault = 700;
    // The channel's ChannelType value, sent to the game server with the push token.
    static constexpr const char* kCHIDKey = "CHID";
    static constexpr int64_t kCHIDDefault = 1;
    // Filled with: host, application id, account id, channel id, language
    // code, GM flag.
    static constexpr const char* kRequestServerListUrl =
        "http://%s/ServerList?cmd=0x1001&action=0x01&appID=%d&openID=%s&plattype=%s&lan=%s&isGMAccount=%d";

    std::string requestServerListUrl = kRequestServerListUrl;
    std::string UserCenterIP;  // host[:port] of the user centre
    int64_t UserCenterAppID = kUserCenterAppIDDefault;
    int64_t CHID = kCHIDDefault;

    // The record as the settings hold it now.
    static Launcher fromSettings();
};

}  // namespace varo
