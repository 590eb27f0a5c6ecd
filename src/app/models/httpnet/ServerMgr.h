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

#include "app/models/Manager.h"
#include "app/models/httpnet/ServerRecord.h"

namespace plat {
struct HttpResponse;
}

namespace varo {

class ServerMgr : public Manager {
public:
    static constexpr const char* kName = "ServerMgr";
    static constexpr const char* kCacheKey = "ServerInfo";
    static constexpr const char* kOpenIdKey = "global_open_id";
    // Failed list requests that are retried at once; the next one alerts.
    static constexpr int kImmediateRetries = 5;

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
    // How many lists the user centre has answered in this run.
    int fetchedLists() const { return fetched_; }
    // Set by the platform's login and logout callbacks, read by the login screen.
    bool doLoginOut_ = false;

    void Refresh() override {}

private:
    void readCache();
    std::string serverListUrl(const std::string& openid) const;
    void onServerListReply(const plat::HttpResponse& event, const std::string& openid);
    void onServerListFailed(const std::string& openid);
    void takeServerList(const plat::Record& body);
    void showRetryAlert(const std::string& openid);
    void adoptList(const std::vector<ServerRecord>& records);
    static void announceList();

    std::vector<ServerRecord> serverlist_;
    std::optional<ServerRecord> lastlogin_;
    int64_t currID_ = 0;
    int failures_ = 0;
    int fetched_ = 0;
    // Replies that arrive after this manager is gone are dropped.
    std::shared_ptr<int> life_ = std::make_shared<int>(0);
};

}  // namespace varo
