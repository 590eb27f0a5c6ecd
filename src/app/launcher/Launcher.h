#pragma once
// The launcher record: the channel record of the channel the app was built
// for (L_ChannelUrl.h), with its hosts taken from the settings, extended
// with the launcher's constants, the platform kind and the screen metrics.
// Each host is a setting whose default points at the local test server, so a
// fresh build talks only to loopback until a channel is configured.
#include <cstdint>
#include <string>

namespace varo {

// The channel types of the channel records.
enum class ChannelType : int64_t {
    VANDREL_CH = 0,  // the maker's own channel
    HUAWEI_CH = 1,
    KALDERN_CH = 2,
    KOREAN_CH = 3,
    IRAN_TORVEK_CH = 4,
    DOR_VIK_CH = 5,
    HALDU_CH = 6,
};

struct Launcher {
    // Settings keys and defaults.
    static constexpr const char* kUserCenterIPKey = "UserCenterIP";
    static constexpr const char* kUserCenterIPDefault = "127.0.0.1:8088";
    static constexpr const char* kUserCenterAppIDKey = "UserCenterAppID";
    static constexpr int64_t kUserCenterAppIDDefault = 700;
    // The channel's ChannelType value, sent to the game server with the push
    // token; the setting's default is the channel record's.
    static constexpr const char* kCHIDKey = "CHID";
    // The update server: packages and the web services under "/gamephp/".
    static constexpr const char* kDefaultDomainKey = "DefaultDomain";
    static constexpr const char* kDefaultDomainDefault = "127.0.0.1:8088";
    // The payment partner's own host (the Android channel's callback).
    static constexpr const char* kOceanPayHostKey = "OceanPayHost";
    // The access key of the package-building request. A setting with the
    // channel's value as its default; it is never logged and never stored in
    // the clear (requestZipUrl masks it, withRequestKey puts it back).
    static constexpr const char* kRequestKeySetting = "UpdatePackageKey";
    static constexpr const char* kRequestKeyDefault = "pkvomtruz";
    // Filled with: host, application id, account id, channel id, language
    // code, GM flag.
    static constexpr const char* kRequestServerListUrl =
        "http://%s/ServerList?cmd=0x1001&action=0x01&appID=%d&openID=%s&plattype=%s&lan=%s&isGMAccount=%d";

    // The launcher's constants.
    static constexpr const char* fListName = "flist";
    static constexpr const char* updateFilePostfix = ".upd";
    static constexpr const char* lcherZipName_new = "launcher_new.zip";
    enum class UpdateRetType { SUCCESSED = 0, NETWORK_ERROR = 1, MD5_ERROR = 2, OTHER_ERROR = 3 };

    // --- the channel record ---
    std::string channelId;
    std::string downloadUrl;
    std::string updateUrl;  // ends in "/"
    std::string updateUrl_reserve;
    std::string versionUrl;
    std::string versionUrl_reser;
    std::string fbshareUrl;
    std::string payUrl;  // "%s": the web host of the chosen game server
    std::string requestServerListUrl = kRequestServerListUrl;
    std::string defaultlanguage = "en_us";
    std::string UserCenterIP;  // host[:port] of the user centre
    int64_t UserCenterAppID = kUserCenterAppIDDefault;
    std::string DefaultDomain;  // host[:port] of the update server
    std::string OceanPayUrl;    // empty when the channel has none
    int64_t CHID = static_cast<int64_t>(ChannelType::VANDREL_CH);
    std::string newBaseVersion = "1.0.0";
    std::string request_res_zip;  // "%s" key, "%s" data list, "%d" client version
    std::string redeem_code_url;  // "%s" code, "%d" player, "%s" language; may be empty
    std::string bgk_ver_url;      // "%d" server id
    std::string bgk_url;          // "%d" server id, "%d" package number

    // --- the platform ---
    std::string platform = "unknown";  // "windows", "mac", "android", "ios" or "unknown"
    std::string model = "unknown";     // "iphone" or "ipad" on iOS
    float width = 0, height = 0;       // the visible design size after scaling
    float cx = 0, cy = 0;              // its centre
    std::string writablePath;          // ends in "/"

    // The record of a channel id (the maker's iOS record for an unknown id),
    // its hosts from the settings.
    static Launcher forChannel(const std::string& channelId);
    // The record of the channel the platform reports, as the settings hold
    // it now.
    static Launcher fromSettings();
    // The record the launcher chose at start (fromSettings until then).
    static const Launcher& current();
    static void setCurrent(const Launcher& record);

    // The filled package-building request with its key masked: the form
    // that is stored and logged. withRequestKey gives the address to send.
    std::string requestZipUrl(const std::string& datalist, int64_t clientVersion) const;
    static std::string maskRequestKey(const std::string& url);
    static std::string withRequestKey(const std::string& url);
    std::string bgkVersionUrl(int64_t serverId) const;
    std::string bgkPackageUrl(int64_t serverId, int64_t number) const;
};

// The platform kind and model of this build ("unknown" for desktops other
// than Windows and macOS).
std::string platformKind();

}  // namespace varo
