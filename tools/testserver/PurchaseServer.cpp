/*
 * Plays the store's payment server for tests: a POST with a signed receipt is checked, credited
 * once per receipt id, and passed to the game server as goods and pushes. The constructor reads
 * the key, paths and packs, and attach hooks the handler into an HTTP server. Tests arm failures
 * by count, and incoming posts use them up. The handler and the test calls share this state under
 * one mutex, which is released before the game server is called.
 */
#include "testserver/PurchaseServer.h"

#include "platform/core/Record.h"

#include <algorithm>
#include <map>
#include <mutex>
#include <set>
#include <stdexcept>

#include "platform/crypto/Ed25519.h"
#include "testserver/TestServer.h"
#include "testserver/http/HttpTestServer.h"

namespace testserver {

namespace {

// The fields of "a=b;c=d" texts.
std::map<std::string, std::string> fieldsOf(const std::string& text) {
    std::map<std::string, std::string> out;
    size_t from = 0;
    // The <= lets a text ending in ';' make one last pass with an empty part, which has no '=' and
    // is skipped. For "a=b;c=d" the parts start at 0 and 4, and from = 8 ends the loop.
    while (from <= text.size()) {
        // With no further ';' find returns npos, which min turns into the end of the text.
        const size_t end = std::min(text.find(';', from), text.size());
        const std::string part = text.substr(from, end - from);
        const size_t eq = part.find('=');
        // Splits at the first '=', so a value may hold more of them. A repeated key keeps its last
        // value.
        if (eq != std::string::npos) out[part.substr(0, eq)] = part.substr(eq + 1);
        from = end + 1;
    }
    return out;
}

// Takes digits only, no sign or spaces. At most 18 digits always fit an int64_t, so stoll cannot
// overflow; out is left alone on failure.
bool wholeNumber(const std::string& text, int64_t& out) {
    if (text.empty() || text.size() > 18) return false;
    if (!std::all_of(text.begin(), text.end(), [](char c) { return c >= '0' && c <= '9'; })) return false;
    out = std::stoll(text);
    return true;
}

constexpr int64_t kGold = 342;
constexpr int64_t kVipPoints = 355;

HttpReply answer(int status, std::string body) {
    HttpReply reply;
    reply.status = status;
    reply.body = std::move(body);
    return reply;
}

// What a pack's credit puts in the store house, as the use-or-add push
// lists it: the diamonds, as many VIP points (one a diamond bought) and the
// pack's other goods.
// What a credit hands over, (object, count): the diamonds, as many VIP
// points and the pack's other goods.
std::vector<std::pair<int64_t, int64_t>> creditedGoods(const PurchaseServer::Credit& credit) {
    // A credit of 100 gold with the extra (7, 2) gives (342, 100), (355, 100), (7, 2).
    std::vector<std::pair<int64_t, int64_t>> goods = {{kGold, credit.gold}, {kVipPoints, credit.gold}};
    goods.insert(goods.end(), credit.other.begin(), credit.other.end());
    return goods;
}

// A pack of the scenario: its diamonds alone, or {"gold": diamonds,
// "other": [{"key": object, "value": count}, ...]}.
PurchaseServer::Pack packOf(const std::string& id, const nlohmann::json& value) {
    // Builds the exception in one place, so every rejected form names the pack it came from.
    auto bad = [&id] { return std::runtime_error("testserver: purchaseServer.packages: bad entry " + id); };
    PurchaseServer::Pack pack;
    if (value.is_number_integer()) {
        pack.gold = value.get<int64_t>();
        return pack;
    }
    if (!value.is_object() || !value.contains("gold") || !value["gold"].is_number_integer()) throw bad();
    pack.gold = value["gold"].get<int64_t>();
    for (const auto& goods : value.value("other", nlohmann::json::array())) {
        // A missing key reads as null here and fails the integer test like a wrong type does. The
        // plain lookups below therefore run only on keys that exist, as a const JSON object
        // requires.
        if (!goods.is_object() || !goods.value("key", nlohmann::json()).is_number_integer() ||
            !goods.value("value", nlohmann::json()).is_number_integer())
            throw bad();
        pack.other.emplace_back(goods["key"].get<int64_t>(), goods["value"].get<int64_t>());
    }
    return pack;
}

}  // namespace

// Held by shared_ptr so the HTTP handler can keep it alive during a request. The key, paths and
// packs are set in the constructor and only read afterwards; the mutex guards the counters, the
// receipt ids and the credits. The game server is a plain reference and must outlive it.
struct PurchaseServer::Impl {
    TestServer& game;
    std::string storeKey;
    std::vector<std::string> paths;
    std::map<int64_t, Pack> packages;
    mutable std::mutex mutex;
    int downFor = 0;
    int loseFor = 0;
    int losePushesFor = 0;
    std::set<std::string> credited;
    std::vector<Credit> credits;
    Counts counts;

    explicit Impl(TestServer& g) : game(g) {}

    // Why the post is refused, or nothing when its receipt is the store's.
    std::optional<std::string> check(const HttpReceived& r, Credit& out) const {
        const std::string receipt = r.value("receipt");
        // The signature covers everything before the last ";sig=", and the + 5 below skips that
        // marker. No field is read from the payload until the signature has passed.
        const size_t at = receipt.rfind(";sig=");
        if (at == std::string::npos) return "unsigned receipt";
        const std::string payload = receipt.substr(0, at);
        if (!plat::crypto::ed25519Verify(storeKey, payload, receipt.substr(at + 5))) return "bad signature";
        auto fields = fieldsOf(payload);
        int64_t player = 0, package = 0, price = 0;
        if (!wholeNumber(r.value("player"), player) || player == 0) return "no player";
        // Looking up a field the receipt lacks gives an empty text, which wholeNumber rejects.
        if (!wholeNumber(fields["package"], package) || !wholeNumber(fields["price"], price)) return "bad receipt";
        // The form must say what the signed receipt says.
        if (fields["id"] != r.value("receiptId") || fields["product"] != r.value("product") ||
            fields["package"] != r.value("package") || fields["price"] != r.value("price"))
            return "form and receipt differ";
        auto pack = packages.find(package);
        if (pack == packages.end()) return "unknown pack";
        // The goods come from the configured pack, not from the post. The credit is filled only
        // here, so a refused post leaves it untouched.
        out = {player, package, pack->second.gold, fields["id"], pack->second.other};
        return std::nullopt;
    }

    // Returns nothing for another method or path, which leaves the request unanswered here.
    // Refusals still go out with status 200: the body starts with 0 and the reason, or with 1 for
    // a credited receipt.
    std::optional<HttpReply> handle(const HttpReceived& r) {
        if (r.method != "POST" || std::find(paths.begin(), paths.end(), r.path) == paths.end()) return std::nullopt;
        Credit credit;
        bool lose = false;
        bool losePushes = false;
        {
            std::lock_guard lock(mutex);
            // Comes before the receipt is looked at, so a post turned away with 503 records
            // nothing and the same receipt can be sent again.
            if (downFor > 0) {
                --downFor;
                ++counts.down;
                return answer(503, "down");
            }
            if (auto why = check(r, credit)) {
                ++counts.refused;
                return answer(200, "0," + *why);
            }
            // The insert both tests and records the id under the lock, so two posts of one receipt
            // at the same moment credit it once. A repeat is still answered with 1, as the player
            // already has the goods.
            if (!credited.insert(credit.receiptId).second) {
                ++counts.repeated;
                return answer(200, "1,already credited");
            }
            ++counts.credited;
            credits.push_back(credit);
            // Only a fresh credit reaches this point, so refused and repeated posts do not use up
            // the armed losses.
            if (loseFor > 0) {
                --loseFor;
                ++counts.lost;
                lose = true;
            }
            if (losePushesFor > 0) {
                --losePushesFor;
                ++counts.pushesLost;
                losePushes = true;
            }
        }
        // Kept for the store house's answers and pushed with the credit.
        const std::vector<std::pair<int64_t, int64_t>> goods = creditedGoods(credit);
        plat::Record items = plat::Record::array();
        for (const auto& [id, count] : goods)
            items.push_back({{"objectid", {{"ObjectID", id}, {"PrivateID", 0}}}, {"Count", count}});
        // Runs after the lock is released, on local copies, so the game server is never called
        // with the mutex held. One message reports the recharge, the other lists the goods.
        game.credit(credit.player, goods,
                    {{{"cmd", "CMD_GAME_MOREMONEY"},
                      {"action", "STC_MOREMONEY_RECHARGE_BACK"},
                      {"target", credit.player},
                      {"raw", plat::Record::array({{{"byte", 1}}, {{"int", credit.package}}, {{"int", credit.gold}}})}},
                     {{"cmd", "CMD_STORE_HOUSE"},
                      {"action", "STC_USE_OR_ADD_OBJECT_BACK"},
                      {"target", credit.player},
                      {"pbtype", "tutorial.StoreHouseMsg"},
                      {"record", {{"item", items}}}}},
                    losePushes);
        HttpReply reply = answer(200, "1,credited");
        // The credit is recorded by now, so a client that loses this answer and posts the receipt
        // again gets "1,already credited".
        if (lose) reply.cutAfter = 0;
        return reply;
    }
};

// Throws when the configuration cannot be used. A missing storeKey reads as empty and fails the
// length test.
PurchaseServer::PurchaseServer(const nlohmann::json& config, TestServer& game) : impl_(std::make_shared<Impl>(game)) {
    if (!config.is_object()) throw std::runtime_error("testserver: purchaseServer must be an object");
    impl_->storeKey = config.value("storeKey", std::string());
    if (impl_->storeKey.size() != 64) throw std::runtime_error("testserver: purchaseServer.storeKey: 64 hex digits");
    for (const auto& p : config.value("paths", nlohmann::json::array())) impl_->paths.push_back(p.get<std::string>());
    const nlohmann::json packages = config.value("packages", nlohmann::json::object());
    for (auto it = packages.begin(); it != packages.end(); ++it) {
        int64_t n = 0;
        // JSON object keys are always text, so the pack id "12" is turned into the number 12,
        // which check looks up.
        if (!wholeNumber(it.key(), n))
            throw std::runtime_error("testserver: purchaseServer.packages: bad entry " + it.key());
        impl_->packages[n] = packOf(it.key(), it.value());
    }
}

PurchaseServer::~PurchaseServer() = default;

void PurchaseServer::attach(HttpTestServer& http) {
    // The handler holds only a weak pointer: once this object is gone it returns nothing instead
    // of touching freed state, while a request already running keeps the state alive.
    std::weak_ptr<Impl> weak = impl_;
    http.addHandler([weak](const HttpReceived& r) -> std::optional<HttpReply> {
        auto impl = weak.lock();
        return impl ? impl->handle(r) : std::nullopt;
    });
}

void PurchaseServer::failNext(int count) {
    std::lock_guard lock(impl_->mutex);
    // Sets the count and does not add to it: 2 followed by 1 leaves one failure, and 0 disarms it.
    // The two calls below work the same way.
    impl_->downFor = count;
}

void PurchaseServer::loseNextCreditAnswers(int count) {
    std::lock_guard lock(impl_->mutex);
    impl_->loseFor = count;
}

void PurchaseServer::loseNextCreditPushes(int count) {
    std::lock_guard lock(impl_->mutex);
    impl_->losePushesFor = count;
}

std::vector<PurchaseServer::Credit> PurchaseServer::credits() const {
    std::lock_guard lock(impl_->mutex);
    // Returns a copy made under the lock, so the caller can read it while new posts arrive.
    return impl_->credits;
}

PurchaseServer::Counts PurchaseServer::counts() const {
    std::lock_guard lock(impl_->mutex);
    return impl_->counts;
}

}  // namespace testserver
