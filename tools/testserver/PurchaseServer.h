#pragma once
// The purchase server of the local test server, on its HTTP side: it checks
// a desktop store's receipt (signed with the store's test key), credits
// each receipt id once and pushes the credit, the diamonds, as many VIP points
// and the pack's other goods to the game connection (kept by the game server, whose store-house
// answers state them from then on). It answers "1,..." for a credit (also for a receipt credited
// before, with no second credit) and "0,..." for a refusal (a forged or
// mismatched receipt, an unknown pack). Scenario key:
//
//   "purchaseServer": {"storeKey": "<public key hex>",
//                      "paths": ["/gamephp/GetGameMoneyDispatchfromGooglePlay.php"],
//                      "packages": {"123102": 60,
//                                   "123001": {"gold": 600, "other": [{"key": 100006, "value": 1}]}}}
//
// `packages` gives the diamonds of each recharge id, and the goods a pack
// gives besides them (its `other` in the recharge list). Every member is
// thread-safe.
#include <nlohmann/json_fwd.hpp>

#include <cstdint>
#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace testserver {

class HttpTestServer;
class TestServer;

class PurchaseServer {
public:
    // Throws std::runtime_error naming the fault when the record is bad.
    PurchaseServer(const nlohmann::json& config, TestServer& game);
    ~PurchaseServer();
    PurchaseServer(const PurchaseServer&) = delete;
    PurchaseServer& operator=(const PurchaseServer&) = delete;

    void attach(HttpTestServer& http);
    // The next `count` posts are answered 503: the server is down.
    void failNext(int count);
    // The answers of the next `count` new credits are lost: the receipt is
    // credited and pushed, and the answer's body is cut off.
    void loseNextCreditAnswers(int count);
    // The pushes of the next `count` new credits are lost in flight: booked
    // as sent, they never leave (the answer goes as usual); the drop that
    // loses them is the test's to make. The store house's later answers
    // state the credit all the same.
    void loseNextCreditPushes(int count);

    // A pack's goods: its diamonds and the other goods, (object, count).
    struct Pack {
        int64_t gold = 0;
        std::vector<std::pair<int64_t, int64_t>> other;
    };
    struct Credit {
        int64_t player = 0;
        int64_t package = 0;
        int64_t gold = 0;
        std::string receiptId;
        std::vector<std::pair<int64_t, int64_t>> other;
    };
    std::vector<Credit> credits() const;
    // Posts answered so far: credited, answered again, refused, down; and
    // the credits whose answer was lost.
    struct Counts {
        int credited = 0;
        int repeated = 0;
        int refused = 0;
        int down = 0;
        int lost = 0;        // credits whose answer was cut
        int pushesLost = 0;  // credits whose pushes a drop lost
    };
    Counts counts() const;

private:
    struct Impl;
    std::shared_ptr<Impl> impl_;
};

}  // namespace testserver
