/*
 * Builds the request URLs of the game's web services and holds the process-wide Global state with
 * two of its name tables. Each NetAddress method picks a host, fills a path pattern through
 * fillFormat, and passes both to urlOn, which joins them with httpUrl. Hosts come either from
 * NetAddress members or from netSettings, which reads the stored settings on every call.
 */
#include "app/constant/global.h"

#include <fmt/format.h>

#include <cctype>

#include "platform/core/Assert.h"
#include "platform/core/Log.h"
#include "platform/core/Url.h"
#include "platform/store/Settings.h"

namespace varo {

namespace {

std::string setting(const char* key, const char* fallback) { return plat::Settings::shared().getString(key, fallback); }

// A number is accepted under either conversion, while a text needs %s. With "id=%s", the value 7
// gives "id=7".
void appendArg(std::string& out, char conversion, const FormatArg& arg, std::string_view format) {
    if (const auto* number = std::get_if<int64_t>(&arg)) {
        out += std::to_string(*number);
        return;
    }
    plat::check(conversion == 's', "fillFormat: %d given a text in \"{}\"", format);
    out += std::get<std::string_view>(arg);
}

// The name in what serves only the log line. An empty host is logged and the URL is still built,
// so callers get a string either way.
std::string urlOn(std::string_view host, std::string_view what, std::string pathAndQuery) {
    if (host.empty()) plat::logErrorf("gNetAddress: no host configured for {}", what);
    return httpUrl(host, pathAndQuery);
}

}  // namespace

// Copies the pattern and replaces each %s or %d with the next value, left to right. Any other
// percent sign stays as it is, so "a%20b=%d" with 5 gives "a%20b=5". Inserted text is not scanned
// again, so a "%d" inside a value takes no argument.
std::string fillFormat(std::string_view format, std::initializer_list<FormatArg> args) {
    std::string out;
    auto next = args.begin();
    for (size_t i = 0; i < format.size(); ++i) {
        char ch = format[i];
        if (ch == '%' && i + 1 < format.size() && (format[i + 1] == 's' || format[i + 1] == 'd')) {
            // Must come before the dereference of next on the following line.
            plat::check(next != args.end(), "fillFormat: too few values for \"{}\"", format);
            appendArg(out, format[i + 1], *next++, format);
            // Skips the conversion letter; the loop's own increment skips the percent sign.
            ++i;
        } else {
            out += ch;
        }
    }
    plat::check(next == args.end(), "fillFormat: too many values for \"{}\"", format);
    return out;
}

std::string httpUrl(std::string_view host, std::string_view pathAndQuery) {
    std::string url = host.starts_with("http://") ? std::string(host) : "http://" + std::string(host);
    while (!url.empty() && url.back() == '/') url.pop_back();
    return url + std::string(pathAndQuery);
}

std::string NetAddress::defaultServer(int64_t appID, std::string_view openID, int64_t szID,
                                      std::string_view nss) const {
    // Values are taken by position, so their order must follow the placeholders in DEFAULTSERVER.
    // The texts go in without URL encoding.
    return urlOn(userCenter, "DEFAULTSERVER", fillFormat(DEFAULTSERVER, {appID, openID, szID, nss}));
}

std::string NetAddress::sendErrorHttp() const {
    return urlOn(netSettings::errorReportHost(), "SEND_ERROR_HTTP", std::string(SEND_ERROR_HTTP));
}

std::string NetAddress::shareRewardList(std::string_view data) const {
    // The data goes into the query exactly as passed, with no encoding here.
    return urlOn(webDomain, "REQUEST_SHARE_REWARD_LIST", fillFormat(REQUEST_SHARE_REWARD_LIST, {data}));
}

std::string NetAddress::shareGetCodeReward(std::string_view data) const {
    return urlOn(webDomain, "REQUEST_SHARE_GET_CODE_REWARD", fillFormat(REQUEST_SHARE_GET_CODE_REWARD, {data}));
}

std::string NetAddress::shareGetReward(std::string_view data) const {
    return urlOn(webDomain, "REQUEST_SHARE_GET_REWARD", fillFormat(REQUEST_SHARE_GET_REWARD, {data}));
}

std::string NetAddress::bundingEmail(std::string_view data) const {
    return urlOn(webDomain, "REQUEST_BUNDING_EMAIL", fillFormat(REQUEST_BUNDING_EMAIL, {data}));
}

std::string NetAddress::translateLink(std::string_view text, std::string_view to, std::string_view sign) const {
    // Only the text is encoded here. These named strings also keep their characters alive while
    // fillFormat reads them through string views.
    const std::string q = plat::urlEncode(text);
    const std::string appid = netSettings::translateAppId();
    const std::string salt = netSettings::translateSalt();
    std::string path =
        std::string(REQUEST_GOOGLE_TRANSLATE_LINK) + fillFormat(kTranslateQuery, {q, to, appid, salt, sign});
    return urlOn(netSettings::translateHost(), "REQUEST_GOOGLE_TRANSLATE_LINK", std::move(path));
}

namespace netSettings {
// Loopback defaults: nothing leaves the machine until a build configures
// the real services.
std::string errorReportHost() { return setting(kErrorReportHost, "127.0.0.1:8090"); }
std::string translateHost() { return setting(kTranslateHost, "127.0.0.1:8091"); }
std::string translateAppId() { return setting(kTranslateAppId, "20170101000000001"); }
std::string translateSalt() { return setting(kTranslateSalt, "1435660288"); }
// No default: a build without the setting has no key, and no translation can
// be signed (the service refuses an unsigned one).
std::string translateSecretKey() { return setting(kTranslateSecretKey, ""); }
}  // namespace netSettings

Global& global() {
    static Global state;
    return state;
}

// Assigns over the existing object, so references obtained from global() stay valid and see the
// default values.
void resetGlobal() { global() = Global{}; }

const NameTable& svStatusTable() {
    using S = Global::svStatus;
    // The key is "new" although the constant is new_, because new is a C++ keyword.
    static const NameTable table{
        {"new", S::new_},    {"full", S::full},     {"maintain", S::maintain},
        {"limit", S::limit}, {"normal", S::normal}, {"new_default", S::new_default},
    };
    return table;
}

const NameTable& gameStatusTable() {
    using G = Global::gameStatusEnum;
    // Values are taken from the enum, so renumbering it needs no change here, but a new status
    // needs its own row.
    auto v = [](G status) { return static_cast<int64_t>(status); };
    static const NameTable table{
        {"EnterLogin", v(G::EnterLogin)},
        {"Home", v(G::Home)},
        {"Waiting_data", v(G::Waiting_data)},
        {"PlayGame", v(G::PlayGame)},
        {"EnterForeground", v(G::EnterForeground)},
        {"Disconnect", v(G::Disconnect)},
        {"Reconnect", v(G::Reconnect)},
        {"Connecting", v(G::Connecting)},
    };
    return table;
}

}  // namespace varo
