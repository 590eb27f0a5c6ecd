#pragma once
// The program-wide run state that many modules read and assign directly: the
// server states of the server list, the game status, the account and server
// of the current login, two interface flags and the web-service addresses.
#include <cstdint>
#include <initializer_list>
#include <optional>
#include <string>
#include <string_view>
#include <variant>

#include "app/constant/NameTable.h"

namespace varo {

// The web-service addresses: formats whose %s and %d are filled in order.
// Every address is plain HTTP. The user-centre address and the web domain
// come from the launcher's channel record; the error-report and translation
// hosts, and the translation service's app id, salt and key, are settings.
struct NetAddress {
    static constexpr std::string_view DEFAULTSERVER =
        "/ServerList?cmd=0x1001&action=0x03&appID=%d&openID=%s&szID=%d&nss=%s";
    static constexpr std::string_view SEND_ERROR_HTTP = "/osticket/upload/getbug.php";
    static constexpr std::string_view REQUEST_SHARE_REWARD_LIST = "/gamephp/getcode.php?data=%s";
    static constexpr std::string_view REQUEST_SHARE_GET_CODE_REWARD = "/gamephp/getcode.php?data=%s";
    static constexpr std::string_view REQUEST_SHARE_GET_REWARD = "/gamephp/getcode.php?data=%s";
    static constexpr std::string_view REQUEST_BUNDING_EMAIL = "/gamephp/getbind.php?data=%s";
    static constexpr std::string_view REQUEST_GOOGLE_TRANSLATE_LINK = "/api/trans/vip/translate";
    static constexpr std::string_view kTranslateQuery = "?q=%s&from=auto&to=%s&appid=%s&salt=%s&sign=%s";
    static constexpr int64_t kTranslateTimeoutSeconds = 10;

    std::string userCenter;  // the channel's user-centre address
    std::string webDomain;   // the channel's default web domain

    // appID and szID as decimal numbers; nss is the encrypted signature.
    std::string defaultServer(int64_t appID, std::string_view openID, int64_t szID, std::string_view nss) const;
    std::string sendErrorHttp() const;
    // data: the encrypted request text.
    std::string shareRewardList(std::string_view data) const;
    std::string shareGetCodeReward(std::string_view data) const;
    std::string shareGetReward(std::string_view data) const;
    std::string bundingEmail(std::string_view data) const;
    // The GET address of a translation: the text is URL-encoded here; to is
    // the target language, sign the request signature.
    std::string translateLink(std::string_view text, std::string_view to, std::string_view sign) const;
};

// Settings of the build behind the addresses, with their defaults.
namespace netSettings {
inline constexpr const char* kErrorReportHost = "ErrorReportHost";
inline constexpr const char* kTranslateHost = "TranslateHost";
inline constexpr const char* kTranslateAppId = "TranslateAppId";
inline constexpr const char* kTranslateSalt = "TranslateSalt";
// The translation service's secret key is a setting with no default, not a
// constant in the code, so a build or a player's installation sets it
// without a new binary and it never sits in the sources (empty until set).
// It goes only into the request signature: never into a log line, an
// address or a screen.
inline constexpr const char* kTranslateSecretKey = "TranslateSecretKey";

std::string errorReportHost();
std::string translateHost();
std::string translateAppId();  // 17 decimal digits
std::string translateSalt();   // 10 decimal digits
std::string translateSecretKey();
}  // namespace netSettings

// One value for a %s or %d of an address format.
using FormatArg = std::variant<int64_t, std::string_view>;
// Fills %s and %d in order; %d takes a number (decimal), %s a text or a
// number. A count or kind mismatch fails a check: the formats are ours.
std::string fillFormat(std::string_view format, std::initializer_list<FormatArg> args);
// "http://" + host + path, unless the host already names the scheme.
std::string httpUrl(std::string_view host, std::string_view pathAndQuery);

struct Global {
    // States of a game server in the server list (`new` is spelt new_).
    struct svStatus {
        static constexpr int64_t new_ = 1;
        static constexpr int64_t full = 2;
        static constexpr int64_t maintain = 3;
        static constexpr int64_t limit = 4;
        static constexpr int64_t normal = 5;
        static constexpr int64_t new_default = 6;
    };

    enum class gameStatusEnum : int64_t {
        EnterLogin = 0,
        Home = 1,
        Waiting_data = 2,  // never set
        PlayGame = 3,      // never set
        EnterForeground = 4,
        Disconnect = 5,
        Reconnect = 6,
        Connecting = 7,
    };

    // The player id an error report carries while none is set.
    static constexpr int64_t kUnsetPlayerId = 9999999;

    gameStatusEnum gameStatus = gameStatusEnum::EnterLogin;
    bool btnStatus = true;  // widget taps are handled
    std::optional<std::string> openid;
    std::optional<std::string> DN;
    std::optional<std::string> IP;
    std::optional<int64_t> Port;
    std::optional<int64_t> playerid;
    bool inMainCity = true;  // the main screen shows the city, not the map
    int64_t selectServerID = 1;
    NetAddress gNetAddress;

    int64_t playeridOrUnset() const { return playerid.value_or(kUnsetPlayerId); }
};

Global& global();
// Back to the start values (tests, and a fresh run).
void resetGlobal();

const NameTable& svStatusTable();
const NameTable& gameStatusTable();

}  // namespace varo
