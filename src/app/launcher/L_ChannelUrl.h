#pragma once
// The channel table: one record of service addresses per distribution
// channel, keyed by the channel id that the platform reports. The table
// gives paths and queries; the hosts are settings (Launcher.h), so a fresh
// build talks only to the local test server.
#include <cstdint>
#include <map>
#include <string>

namespace varo {

struct ChannelEntry {
    std::string downloadUrl;         // the app's store page (a whole address)
    std::string updatePath;          // folder of the update packages, ending in "/"
    std::string versionPath;         // version service, path and query
    std::string fbshareUrl;          // the edition's Facebook page
    std::string payPath;             // receipt check on the chosen server's web host
    std::string requestZipPath;      // package-building request, without its query
    std::string redeemCodeTemplate;  // empty: the channel has none
    std::string bgkVersionTemplate;  // "%d": the server id
    std::string bgkTemplate;         // "%d", "%d": the server id, the package number
    std::string oceanPayPath;        // empty: the channel has none
    std::string defaultlanguage = "en_us";
    int64_t UserCenterAppID = 700;
    std::string newBaseVersion = "1.0.0";
    int64_t CHID = 0;  // the channel's ChannelType: VANDREL_CH, the maker's own
};

// The maker's own channel on iOS and on Android.
inline constexpr const char* kDeveloperIosChannel = "vandrel_developer_ios";
inline constexpr const char* kDeveloperAndroidChannel = "vandrel_developer_android";

const std::map<std::string, ChannelEntry>& L_ChannelUrl();

}  // namespace varo
