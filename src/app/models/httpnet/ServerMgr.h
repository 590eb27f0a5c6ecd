#pragma once
// The server list: asked of the user centre after the platform login,
// cached in the settings ("ServerInfo") so the login screen can go on at
// once with the last list, and told which server the player entered.
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "app/Manager.h"
#include "app/constant/ViewEventEnum.h"
#include "app/models/httpnet/ServerRecord.h"
#include "platform/core/Scheduler.h"

namespace plat {
struct HttpResponse;
}

namespace varo {

// Held by the registry's shared_ptr, so that a completion held elsewhere
// (the list's HTTP reply or the alert's button) reaches it through plat::weakly.
class ServerMgr : public Manager {
public:
    static constexpr const char* kName = "ServerMgr";
    static constexpr const char* kCacheKey = "ServerInfo";
    static constexpr const char* kOpenIdKey = "global_open_id";
    // Failed list requests in a row that are retried, the first after
    // kFirstRetryDelay seconds and each further one after twice the wait
    // before it; the next failure alerts when no list is left to show.
    static constexpr int kRetries = 5;
    static constexpr double kFirstRetryDelay = 1;
    // The longest list reply taken: a longer one fails the request (and never
    // reaches the cache).
    static constexpr uint64_t kMaxListBytes = 1024 * 1024;

    // ---- named events (addEventListener) ----
    // The server list came in.
    struct ServerListSuccess {
        static constexpr std::string_view name = ViewEventEnum::event_request_serverlist_success;
    };

    explicit ServerMgr(const plat::Record& properties);

    void ReqServerList(std::optional<std::string> openid = std::nullopt);
    const std::vector<ServerRecord>& GetServerList() const { return serverlist_; }
    std::optional<ServerRecord> GetDefaultServer() const;
    std::optional<ServerRecord> GetRecommendServer() const;
    std::optional<ServerRecord> GetServerInfoByID(int64_t ID) const;
    // The id as text ("12"); none when it is no whole number.
    std::optional<ServerRecord> GetServerInfoByID(std::string_view ID) const;
    void SetCurrentServerID(int64_t ID) { currID_ = ID; }
    int64_t GetCurrentServerID() const { return currID_; }

    // A kingdom's name in the player's language. A reply to a request that
    // carries no language (the login's role list) names a kingdom in the
    // server's standard form, "Kingdom N": that form is said again in the
    // player's language with N; any other name is the server's own.
    static std::string shownKingdomName(const std::string& serverText);

    struct StatusImage {
        std::string icon;
        std::string background;
    };
    static std::optional<StatusImage> GetServerStatusImage(int64_t status);
    // The server window then labels its top entry as the recommended one.
    bool IsFirstLogin() const { return true; }

    // Reports the current server to the user centre and caches it as the
    // last login (the game top, at game start).
    void WriteDefaultServer();
    // Marks the server `ID` as the last login (every other record 0), in
    // memory and in the cache, and writes the settings out. No id: no mark.
    void WriteXMLServerList(std::optional<int64_t> ID);

    const std::optional<ServerRecord>& lastLogin() const { return lastlogin_; }
    int failedRequests() const { return failures_; }
    bool retryPending() const { return retryTimer_.active(); }
    // How many lists the user centre has answered in this run.
    int fetchedLists() const { return fetched_; }
    // Set by the platform's login and logout callbacks, read by the login screen.
    bool doLoginOut_ = false;

    void Refresh() override {}

private:
    void readCache();
    std::string serverListUrl(const std::string& openid) const;
    void onServerListReply(const plat::HttpResponse& event, const std::string& openid);
    void onServerListFailed(const std::string& openid, const std::string& why);
    void takeServerList(const plat::Record& body);
    void showRetryAlert(const std::string& openid);
    void adoptList(const std::vector<ServerRecord>& records);
    void announceList();

    std::vector<ServerRecord> serverlist_;
    std::optional<ServerRecord> lastlogin_;
    int64_t currID_ = 0;
    int failures_ = 0;
    int fetched_ = 0;
    plat::Subscription retryTimer_;
};

}  // namespace varo
