/*
 * Fetches the list of game servers over HTTP, keeps it sorted in memory and cached as text in the
 * settings, and answers look-ups on it. A request first puts up the cached list, then asks the
 * user centre; a good reply replaces the list and rewrites the cache, while a failure counts up
 * and sets a timer that runs the same request again. The failure count steers this path: the cache
 * is read only while it is zero, and a good reply sets it back. SetCurrentServerID has to come
 * before WriteDefaultServer, which publishes that server's address and reports the choice.
 */
#include "app/models/httpnet/ServerMgr.h"
#include "app/ModuleCatalogue.h"

#include <memory>

#include "app/Mgr.h"
#include "app/constant/ViewEventEnum.h"
#include "app/constant/global.h"
#include "app/launcher/Launcher.h"
#include "app/models/httpnet/FileUploadMgr.h"
#include "app/models/httpnet/HttpCmd.h"
#include "app/util/I18n.h"
#include "app/util/functionCommon/Language.h"
#include "platform/bridge/PlatformBridge.h"
#include "platform/bridge/RC4Encrypt.h"
#include "platform/core/FrameLoop.h"
#include "platform/core/Log.h"
#include "platform/core/WeakCallback.h"
#include "platform/store/Settings.h"

namespace varo {

namespace {

// The usage reporter of the login milestones; until it exists the events
// go to the log.
void reportUsage(std::string_view event) { plat::logInfof("DataAnalysis onEvent: {}", event); }

// A key without a translation is shown as the key itself, so the alert never lacks a text.
std::string textOf(const char* key) { return i18n(key).value_or(key); }

std::string withoutScheme(std::string host) {
    constexpr std::string_view scheme = "http://";
    if (std::string_view(host).starts_with(scheme)) host.erase(0, scheme.size());
    while (!host.empty() && host.back() == '/') host.pop_back();
    return host;
}

// An empty id counts as no id: both fall back to the stored one, and the result is empty when
// nothing is stored.
std::string accountId(std::optional<std::string> given) {
    if (given && !given->empty()) return *given;
    return plat::Settings::shared().getString(ServerMgr::kOpenIdKey, "");
}

}  // namespace

ServerMgr::ServerMgr(const plat::Record& properties) : Manager(properties) {}

void ServerMgr::ReqServerList(std::optional<std::string> openid) {
    // Comes before the request, so listeners have a list to show while the reply is under way.
    readCache();
    const std::string account = accountId(std::move(openid));
    const std::string url = serverListUrl(account);
    reportUsage("req serverlist");
    // Without this, a call made while a retry is waiting would be followed by a second request
    // from the timer.
    retryTimer_.cancel();
    // The account is captured by value because the reply comes on a later frame; it travels on to
    // the failure path, so that a retry asks for the same account.
    HttpCmd::request(
        url,
        plat::weakly(this, [account](ServerMgr& self,
                                     const plat::HttpResponse& event) { self.onServerListReply(event, account); }),
        kMaxListBytes);
}

void ServerMgr::readCache() {
    // During a run of failures the cache has had its turn already; reading it again would announce
    // the same list at every retry.
    if (failures_ != 0) return;
    auto& settings = plat::Settings::shared();
    const std::string text = settings.getString(kCacheKey, "");
    if (text.empty()) return;
    std::string why;
    auto records = decodeServerCache(text, why);
    if (!records) {
        plat::logErrorf("ServerMgr: dropping the server list cache \"{}\": {}", kCacheKey, why);
        // Removing the damaged text also matters later: takeServerList then finds the cache empty
        // and announces the fresh list.
        settings.remove(kCacheKey);
        if (!settings.flush()) plat::logError("ServerMgr: the settings could not be written");
        return;
    }
    for (const auto& r : *records) {
        // The first marked record wins; with no mark, lastlogin_ keeps its value.
        if (r.isLastLogin()) {
            lastlogin_ = r;
            break;
        }
    }
    adoptList(*records);
    announceList();
}

std::string ServerMgr::serverListUrl(const std::string& openid) const {
    const Launcher launcher = Launcher::fromSettings();
    const std::string host = withoutScheme(launcher.UserCenterIP);
    const std::string account = plat::urlEncode(openid);
    const std::string channel = plat::urlEncode(plat::bridge::channelId());
    const std::string lan = plat::urlEncode(functionCommon::getGameLanguage());
    // The views point into the local strings above, which therefore have to live until the address
    // is filled in.
    return fillFormat(launcher.requestServerListUrl,
                      {std::string_view(host), launcher.UserCenterAppID, std::string_view(account),
                       std::string_view(channel), std::string_view(lan), int64_t{functionCommon::isWhiteGMAccount()}});
}

void ServerMgr::onServerListReply(const plat::HttpResponse& event, const std::string& openid) {
    // A failed exchange is told apart first, because only then does event.error hold the reason;
    // the checks below need a completed one.
    if (HttpCmd::requestStatus(event) != HttpCmd::kCompleted) {
        onServerListFailed(openid, "the request failed (" + event.error + ")");
        return;
    }
    const HttpCmd::Response reply = HttpCmd::response(event);
    if (reply.status != 200) {
        onServerListFailed(openid, "HTTP status " + std::to_string(reply.status));
        return;
    }
    // A 200 reply whose body does not parse has no json and ends here, as does a JSON object. Both
    // are retried like a lost connection.
    if (!reply.json || !reply.json->is_array()) {
        plat::logError("ServerMgr: the server list reply is not a JSON array; the list stays as it was");
        onServerListFailed(openid, "the reply is not a list");
        return;
    }
    // An empty array counts as success too: what matters here is that the reply is a list.
    failures_ = 0;
    reportUsage("req serverlist success");
    takeServerList(*reply.json);
}

void ServerMgr::onServerListFailed(const std::string& openid, const std::string& why) {
    ++failures_;
    plat::logWarnf("ServerMgr: the server list request {} of a row failed: {}", failures_, why);
    if (failures_ <= kRetries) {
        reportUsage("req serverlist failed");
        // The wait doubles: failures 1 to 5 give 1, 2, 4, 8 and 16 seconds. The count is at least
        // 1 here and at most kRetries, which keeps the shift in range.
        const double delay = kFirstRetryDelay * static_cast<double>(1 << (failures_ - 1));
        plat::logInfof("ServerMgr: the server list is asked again in {} s", delay);
        // The timer is the manager's own: it ends with it.
        retryTimer_ = plat::sharedScheduler().performWithDelay([this, openid] { ReqServerList(openid); }, delay, this);
        return;
    }
    reportUsage("try req serverlist 5 times failed");
    if (!serverlist_.empty()) {
        // The cached list still leads somewhere: no alert over it.
        plat::logWarnf("ServerMgr: no fresh server list; the {} servers of the cache stay", serverlist_.size());
        return;
    }
    showRetryAlert(openid);
}

void ServerMgr::showRetryAlert(const std::string& openid) {
    plat::bridge::AlertParam alert;
    alert.title = textOf("update_err_title");
    alert.message = textOf("tip_error_login_server_fail");
    alert.firstButton = textOf("str_exit");
    alert.secondButton = textOf("update_err_OK");
    alert.textKey = "tip_error_login_server_fail";
    alert.onFirst = [] { plat::bridge::exitProcess(); };
    // The failure count is left as it is, so a further failure after this button skips the timed
    // retries and goes straight to the last-resort branch.
    alert.onSecond = plat::weakly(this, [openid](ServerMgr& self) { self.ReqServerList(openid); });
    plat::bridge::showAlert(alert);
}

// A bad entry costs only itself here, whereas one bad record drops a whole cache.
void ServerMgr::takeServerList(const plat::Record& body) {
    std::vector<ServerRecord> records;
    std::optional<ServerRecord> freshLastLogin;
    for (const auto& entry : body) {
        std::string why;
        auto record = serverRecordFromJson(entry, why);
        if (!record) {
            plat::logWarnf("ServerMgr: skipping a server list entry: {}", why);
            continue;
        }
        // The first marked entry wins. The copy has to be taken before the next line moves the
        // record away.
        if (record->isLastLogin() && !freshLastLogin) freshLastLogin = *record;
        records.push_back(std::move(*record));
    }
    // A reply without a mark leaves the last login known from the cache or an earlier reply.
    if (freshLastLogin) lastlogin_ = freshLastLogin;
    ++fetched_;
    // Has to be read before WriteXMLServerList fills the cache below. A cache with text was
    // already announced by readCache, so only a list that had no such forerunner is announced
    // here.
    const bool cacheWasEmpty = plat::Settings::shared().getString(kCacheKey, "").empty();
    adoptList(records);
    if (cacheWasEmpty) announceList();
    // The cache keeps the last-login mark, so the next run still knows the
    // account's last server.
    WriteXMLServerList(lastlogin_ ? std::optional<int64_t>(lastlogin_->ID) : std::nullopt);
}

void ServerMgr::adoptList(const std::vector<ServerRecord>& records) {
    serverlist_ = sortServerList(records);
    // The sort only leaves records out, so the difference cannot wrap below zero.
    const size_t dropped = records.size() - serverlist_.size();
    if (dropped) plat::logInfof("ServerMgr: {} server(s) of an unknown status left out of the list", dropped);
}

void ServerMgr::announceList() { dispatchEvent(ServerListSuccess{}); }

std::optional<ServerRecord> ServerMgr::GetDefaultServer() const {
    if (lastlogin_) {
        // The list the user centre sent last may have moved that server.
        if (auto current = GetServerInfoByID(lastlogin_->ID)) return current;
        // The server is no longer listed; its last known record is given instead.
        return lastlogin_;
    }
    return GetRecommendServer();
}

std::optional<ServerRecord> ServerMgr::GetRecommendServer() const {
    // The sort puts new_default first, so a match sits at the front. Without one, the best-ranked
    // server is returned, and none only for an empty list.
    for (const auto& r : serverlist_)
        if (r.Status == Global::svStatus::new_default) return r;
    if (serverlist_.empty()) return std::nullopt;
    return serverlist_.front();
}

std::string ServerMgr::shownKingdomName(const std::string& serverText) {
    constexpr std::string_view standard = "Kingdom ";
    if (serverText.rfind(standard, 0) != 0) return serverText;
    // "Kingdom 12" gives 12 and is translated; "Kingdom 12a" and "Kingdom -3" come back unchanged.
    const auto number = parseWholeNumber(std::string_view(serverText).substr(standard.size()));
    if (!number || *number < 0) return serverText;
    return i18nText("cross_server_kingdom", {{"id", *number}});
}

std::optional<ServerRecord> ServerMgr::GetServerInfoByID(int64_t ID) const {
    for (const auto& r : serverlist_)
        if (r.ID == ID) return r;
    return std::nullopt;
}

std::optional<ServerRecord> ServerMgr::GetServerInfoByID(std::string_view ID) const {
    // "12a" finds nothing rather than server 12, since the number has to fill the text.
    const auto number = parseWholeNumber(ID);
    if (!number) return std::nullopt;
    return GetServerInfoByID(*number);
}

std::optional<ServerMgr::StatusImage> ServerMgr::GetServerStatusImage(int64_t status) {
    using S = Global::svStatus;
    constexpr const char* normalRow = "#select_server_item_normal.png";
    switch (status) {
        case S::new_default:
        case S::new_:
            return StatusImage{"icon_normal.png", normalRow};
        case S::normal:
        case S::limit:
        case S::full:
            return StatusImage{"icon_crowd.png", normalRow};
        case S::maintain:
            return StatusImage{"icon_repair.png", "#select_server_item_disabled.png"};
        // sortServerList leaves out the same unknown statuses, so a server taken from the list has
        // an image.
        default:
            return std::nullopt;
    }
}

void ServerMgr::WriteDefaultServer() {
    // Checked first, so that an unlisted ID changes neither the global address nor the cached
    // mark.
    const auto server = GetServerInfoByID(currID_);
    if (!server) {
        plat::logWarnf("ServerMgr: server {} is not in the list; nothing reported", currID_);
        return;
    }
    Global& g = global();
    g.DN = server->DN;
    g.IP = server->IP;
    g.Port = server->Port;

    const Launcher launcher = Launcher::fromSettings();
    const std::string account = accountId(g.openid);
    const auto now = static_cast<int64_t>(plat::FrameLoop::shared().wallTime());
    // The plain text is the application id, account, server id and time, joined in this order
    // without separators: 7, "ab", 12 and 1000 give "7ab121000".
    const std::string proof = plat::RC4Encrypt::shared().Encrypt(std::to_string(launcher.UserCenterAppID) + account +
                                                                 std::to_string(currID_) + std::to_string(now));

    // Works on a copy, so the fallback host below does not reach the global address.
    NetAddress address = g.gNetAddress;
    if (address.userCenter.empty()) address.userCenter = withoutScheme(launcher.UserCenterIP);
    const std::string url =
        address.defaultServer(launcher.UserCenterAppID, plat::urlEncode(account), currID_, plat::urlEncode(proof));
    plat::logInfof("ServerMgr: reporting server {} to the user centre", currID_);
    // The callback captures nothing and only logs a failure; the report is not sent again.
    HttpCmd::request(url, [](const plat::HttpResponse& event) {
        if (!event.completed()) plat::logWarnf("ServerMgr: the chosen-server report failed ({})", event.error);
    });
    // Does not wait for the report: the mark is cached even when the user centre is not reached.
    WriteXMLServerList(currID_);
}

void ServerMgr::WriteXMLServerList(std::optional<int64_t> ID) {
    for (auto& r : serverlist_) r.LoginHistory = (ID && r.ID == *ID) ? ServerRecord::kLastLoginMark : 0;
    auto& settings = plat::Settings::shared();
    settings.setString(kCacheKey, encodeServerCache(serverlist_));
    if (!settings.flush()) plat::logError("ServerMgr: the settings could not be written");
}

namespace {
// A constant at namespace scope, so the registration runs during static initialisation without a
// call from elsewhere.
const ManagerRegistration<ServerMgr> VARO_UNIQUE_NAME(registration){ServerMgr::kName};
}  // namespace

}  // namespace varo
