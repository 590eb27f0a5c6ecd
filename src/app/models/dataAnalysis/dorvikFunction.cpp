/*
 * Builds the channel partner's usage records as flat JSON arrays and sends them by HTTP GET. Each
 * record starts with the same three entries from head, followed by fields the reader tells apart
 * by position alone, so their order and the empty placeholders must stay. Each push function
 * builds its record first; sendHttp then decides whether it goes out, encodes it and puts it in
 * the URL. No state is kept here: player, server and device facts are read anew for each record.
 */
#include "app/models/dataAnalysis/dorvikFunction.h"

#include <ctime>

#include "app/Mgr.h"
#include "app/constant/global.h"
#include "app/launcher/LauncherCore.h"
#include "app/models/httpnet/ServerMgr.h"
#include "app/models/player/PlayerMgr.h"
#include "app/util/functionCommon/Language.h"
#include "platform/core/Log.h"
#include "platform/core/Url.h"
#include "platform/http/HttpClient.h"
#include "platform/store/Settings.h"

namespace varo::dorvikFunction {

namespace {

// Gives the device's local time, not UTC. localtime_r fills the caller's struct, so no static
// buffer is shared between threads. The text, such as "2024-01-02 03:04:05", takes 19 characters
// and a terminator, well within the 32 bytes.
std::string localTime() {
    const std::time_t now = std::time(nullptr);
    std::tm tm{};
    localtime_r(&now, &tm);
    char text[32];
    std::strftime(text, sizeof text, "%Y-%m-%d %H:%M:%S", &tm);
    return text;
}

plat::Record head(const char* kind) { return plat::Record::array({kind, localTime(), kChannelNumber}); }

struct PlayerFacts {
    std::string playerId;
    std::string name;
    int64_t kingdomLevel = 1;
    int64_t serverId = 0;
    std::string serverName;
};

PlayerFacts playerFacts() {
    PlayerFacts f;
    auto& player = mgr<PlayerMgr>();
    f.playerId = std::to_string(player.GetPlayerid());
    f.name = player.GetName();
    f.kingdomLevel = player.GetKingdomLevel();
    auto& servers = mgr<ServerMgr>();
    f.serverId = servers.GetCurrentServerID();
    // A server id without an entry leaves the name empty, and the record is still built.
    if (auto entry = servers.GetServerInfoByID(f.serverId)) f.serverName = entry->Name;
    return f;
}

}  // namespace

// Six entries: the three of the head, then device id, an empty text and the package version.
plat::Record installRecord() {
    plat::Record r = head("install");
    r.push_back(plat::Settings::shared().getString(kDeviceIdKey));
    r.push_back("");
    r.push_back(launcher::getAppPackageVersion());
    return r;
}

// Fourteen entries: the three of the head and eleven more. The level in PlayerFacts is not among
// them.
plat::Record registerRecord() {
    const PlayerFacts f = playerFacts();
    plat::Record r = head("register");
    for (plat::Record v :
         {plat::Record("APPStroe"), plat::Record(plat::Settings::shared().getString(kDeviceIdKey)), plat::Record(""),
          plat::Record(f.playerId), plat::Record(f.serverId), plat::Record(f.serverName), plat::Record(0),
          plat::Record(f.name), plat::Record(""), plat::Record(0), plat::Record(0)})
        r.push_back(std::move(v));
    return r;
}

plat::Record loginRecord() {
    const PlayerFacts f = playerFacts();
    plat::Record r = head("login");
    for (plat::Record v : {plat::Record(f.playerId), plat::Record(f.serverId), plat::Record(0), plat::Record(""),
                           plat::Record(f.kingdomLevel), plat::Record(0)})
        r.push_back(std::move(v));
    return r;
}

// Extends the login record, so a change to loginRecord shifts the pay fields too: nine login
// entries with the kind at index 0 replaced, then six for the payment, fifteen in all.
plat::Record payRecord(const std::string& orderId, double amount, int64_t buyId) {
    plat::Record r = loginRecord();
    r[0] = "pay";
    for (plat::Record v : {plat::Record(orderId), plat::Record(amount), plat::Record("CNY"), plat::Record(""),
                           plat::Record(buyId), plat::Record("")})
        r.push_back(std::move(v));
    return r;
}

std::optional<std::string> encode(const plat::Record& value) {
    try {
        return value.dump();
    } catch (const std::exception& e) {
        plat::logWarnf("dorvikFunction: a record that cannot be encoded is not sent ({})", e.what());
        return std::nullopt;
    }
}

bool sendHttp(const plat::Record& record) {
    if (!functionCommon::isDorvikChannel()) return false;
    const std::string host = plat::Settings::shared().getString(kHostKey);
    if (host.empty()) {
        plat::logWarnf("dorvikFunction: the partner channel has no data endpoint (setting {}); the record is dropped",
                       kHostKey);
        return false;
    }
    // Encoding comes after the channel and host checks, so a record that would not be sent anyway
    // costs no encoding and logs no warning about it.
    const auto text = encode(record);
    if (!text) return false;
    plat::HttpRequest request;
    request.method = plat::HttpRequest::Method::Get;
    // The JSON holds quotes, brackets and possibly "&" from a name, so it is URL-encoded to stay
    // one query value. The arguments fill the format in order: appid, then data.
    request.url = httpUrl(host, fillFormat(kPathFormat, {std::string_view(kAppId), plat::urlEncode(*text)}));
    plat::HttpClient::shared().send(std::move(request), [](const plat::HttpResponse&) {});
    // True means the request was handed to the client; the outcome of the transfer is not known
    // here.
    return true;
}

void pushInstallData() { sendHttp(installRecord()); }
void pushRegisterData() { sendHttp(registerRecord()); }
void pushLoginData() { sendHttp(loginRecord()); }
void pushPayData(const std::string& orderId, double amount, int64_t buyId) {
    sendHttp(payRecord(orderId, amount, buyId));
}

}  // namespace varo::dorvikFunction
