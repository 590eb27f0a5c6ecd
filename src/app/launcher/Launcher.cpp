/*
 * Turns a channel's paths into full addresses by joining them with hosts from the settings, and
 * keeps the one record that the client shares. A record is built by forChannel and published with
 * setCurrent; current() builds one itself if nothing was set before. The package-building address
 * is kept with its key masked, and the real key goes in only through withRequestKey just before
 * sending.
 */
#include "app/launcher/Launcher.h"

#include <optional>

#include "app/constant/global.h"
#include "app/launcher/L_ChannelUrl.h"
#include "platform/bridge/PlatformBridge.h"
#include "platform/core/Paths.h"
#include "platform/core/Url.h"
#include "platform/store/Settings.h"

namespace varo {

namespace {
constexpr const char* kMaskedKey = "********";
constexpr std::string_view kKeyParam = "key=";

// Empty until the first setCurrent or current(). Later calls assign into the same object, so a
// reference from current() then shows the new values.
std::optional<Launcher>& currentRecord() {
    static std::optional<Launcher> record;
    return record;
}

std::string withoutScheme(const std::string& host) {
    const auto at = host.find("://");
    return at == std::string::npos ? host : host.substr(at + 3);
}

// Replaces the value of the query key "key" (the first one).
std::string replaceKeyValue(const std::string& url, const std::string& value) {
    const auto query = url.find('?');
    if (query == std::string::npos) return url;
    size_t at = query + 1;
    // Steps from parameter to parameter, so "key=" matches only at the start of one and "monkey=1"
    // is passed over. With the value "K", "/a?key=********&datalist=x" becomes
    // "/a?key=K&datalist=x".
    while (at < url.size()) {
        // The last parameter has no "&" after it; the clamp makes its end the end of the text, and
        // the next step then leaves the loop.
        const size_t end = std::min(url.find('&', at), url.size());
        if (url.compare(at, kKeyParam.size(), kKeyParam) == 0) {
            const size_t from = at + kKeyParam.size();
            return url.substr(0, from) + value + url.substr(end);
        }
        at = end + 1;
    }
    return url;
}
}  // namespace

std::string platformKind() {
#if defined(__ANDROID__)
    return "android";
#elif defined(_WIN32)
    return "windows";
#elif defined(__APPLE__)
    return "mac";
#else
    return "unknown";
#endif
}

Launcher Launcher::forChannel(const std::string& channelId) {
    const auto& table = L_ChannelUrl();
    auto it = table.find(channelId);
    if (it == table.end()) it = table.find(kDeveloperIosChannel);
    const ChannelEntry& e = it->second;
    const auto& settings = plat::Settings::shared();

    Launcher l;
    // Holds the id that was asked for, even when the addresses come from the iOS fallback record.
    l.channelId = channelId;
    l.UserCenterIP = settings.getString(kUserCenterIPKey, kUserCenterIPDefault);
    l.UserCenterAppID = settings.getInteger(kUserCenterAppIDKey, e.UserCenterAppID);
    l.CHID = settings.getInteger(kCHIDKey, e.CHID);
    l.DefaultDomain = withoutScheme(settings.getString(kDefaultDomainKey, kDefaultDomainDefault));
    const std::string& host = l.DefaultDomain;
    l.downloadUrl = e.downloadUrl;
    l.updateUrl = httpUrl(host, e.updatePath);
    l.updateUrl_reserve = l.updateUrl;
    l.versionUrl = httpUrl(host, e.versionPath);
    l.versionUrl_reser = l.versionUrl;
    l.fbshareUrl = e.fbshareUrl;
    // The "%s" stays open here, because the host is that of the game server chosen later.
    l.payUrl = "http://%s" + e.payPath;
    l.defaultlanguage = e.defaultlanguage;
    // The payment partner has a host setting of its own, apart from DefaultDomain. Without a path
    // the address stays empty, which marks the channel as having none.
    if (!e.oceanPayPath.empty())
        l.OceanPayUrl =
            httpUrl(withoutScheme(settings.getString(kOceanPayHostKey, kDefaultDomainDefault)), e.oceanPayPath);
    l.newBaseVersion = e.newBaseVersion;
    l.request_res_zip = httpUrl(host, e.requestZipPath) + "?key=%s&datalist=%s&clientVersion=%d";
    if (!e.redeemCodeTemplate.empty()) l.redeem_code_url = httpUrl(host, e.redeemCodeTemplate);
    l.bgk_ver_url = httpUrl(host, e.bgkVersionTemplate);
    l.bgk_url = httpUrl(host, e.bgkTemplate);
    l.platform = platformKind();
    l.writablePath = plat::writablePath();
    // Guarantees the closing "/", so a file name can be appended directly; an empty path is left
    // empty.
    if (!l.writablePath.empty() && l.writablePath.back() != '/') l.writablePath += '/';
    return l;
}

Launcher Launcher::fromSettings() { return forChannel(plat::bridge::channelId()); }

const Launcher& Launcher::current() {
    if (!currentRecord()) currentRecord() = fromSettings();
    return *currentRecord();
}

void Launcher::setCurrent(const Launcher& record) { currentRecord() = record; }

// The data list is encoded so that its own characters cannot be taken for query syntax. The key
// place gets the mask, never the real key.
std::string Launcher::requestZipUrl(const std::string& datalist, int64_t clientVersion) const {
    return fillFormat(request_res_zip,
                      {std::string_view(kMaskedKey), std::string_view(plat::urlEncode(datalist)), clientVersion});
}

std::string Launcher::maskRequestKey(const std::string& url) { return replaceKeyValue(url, kMaskedKey); }

// Reads the setting at each call, so a changed key applies to addresses stored earlier. The key is
// encoded first because replaceKeyValue inserts its value unchanged.
std::string Launcher::withRequestKey(const std::string& url) {
    const std::string key = plat::Settings::shared().getString(kRequestKeySetting, kRequestKeyDefault);
    return replaceKeyValue(url, plat::urlEncode(key));
}

std::string Launcher::bgkVersionUrl(int64_t serverId) const { return fillFormat(bgk_ver_url, {serverId}); }

std::string Launcher::bgkPackageUrl(int64_t serverId, int64_t number) const {
    return fillFormat(bgk_url, {serverId, number});
}

}  // namespace varo
