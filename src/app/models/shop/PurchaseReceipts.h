#pragma once
// Store receipts on their way to the purchase server. A charged purchase is
// written to an app-private file (one structured record per receipt, owner
// read and write only, with the game server and the purchase server's host
// it belongs to) before its post starts, and stays there until the purchase
// server gives a final answer: "1" (credited) or "0" (refused) as the first
// field of a 200 reply ("1,already credited" for one credited before). Only
// then is the store's purchase finished. The file also records whether a
// receipt was posted and whether its credit was reported, so that a credit
// is reported once, also when the answer that credited it was lost. Any other outcome is retried with a
// growing delay, and at each game start of the same player (once a game
// start: the store's own report of the purchase posts nothing more); a
// receipt is only ever sent for the player it was bought by. Each value is a
// form field of its own; receipts, forms and addresses never reach the log.
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "platform/core/Subscription.h"

namespace varo {

struct PendingReceipt {
    int64_t playerId = 0;
    std::string productId;
    std::string receipt;
    int64_t packageId = 0;
    int64_t price = 0;
    std::string currency;
    std::string receiptId;
    int64_t serverId = 0;   // the game server the player bought on
    std::string host;       // the purchase server's host (and port) at the purchase
    int attempts = 0;       // posts that ended without a final answer
    bool posted = false;    // a post of it went out (in this run or an earlier one)
    bool reported = false;  // its credit was reported (analytics, the first purchase)
    bool told = false;      // the player was told of its credit (the game server's push came)
    bool operator==(const PendingReceipt&) const = default;
};

// The file of pending receipts.
class ReceiptFile {
public:
    // Default: "receipts.json" in the writable folder.
    explicit ReceiptFile(std::string path = {});
    const std::string& path() const { return path_; }
    // Unreadable or damaged files read as empty (and are logged).
    std::vector<PendingReceipt> load() const;
    bool save(const std::vector<PendingReceipt>& receipts) const;

private:
    std::string path_;
};

// Held by a shared_ptr: an answer or a retry that comes after it ended finds
// it gone.
class PurchaseReceipts : public std::enable_shared_from_this<PurchaseReceipts> {
public:
    // The setting of the purchase server's host (with its port); each
    // channel's build sets it. Empty: the update server's host.
    static constexpr const char* kPayHostKey = "PayHost";
    static constexpr double kFirstRetrySeconds = 30;
    static constexpr double kLongestRetrySeconds = 3600;

    // What the purchase server's reply says of a receipt.
    enum class Answer {
        credited,        // "1": credited now
        creditedBefore,  // "1,already credited": a receipt it had credited
        refused,         // "0"
        none,            // anything else: down, silent, cut short
    };
    static Answer answerOf(bool completed, int status, const std::string& body);

    // `confirmed` runs once a receipt, on whichever credit answer comes
    // first: "1", or "1,already credited" for a kept receipt that was
    // posted before and whose credit was never reported (the answer of the
    // post that credited it was lost). A receipt the store reports again
    // after its credit was reported is new to the file and never posted:
    // its "already credited" reports nothing. `waiting` runs at the first post of each run that had no final
    // answer: a player who starts again while the purchase server is down
    // hears of the charge taken; not for a receipt whose credit the game
    // server has told already (its push came before the post's answer was
    // found lost). `waitingOver` runs once no receipt told as waiting waits
    // any more (each credited, by an answer or the game server's push, or
    // refused): the player is told one outcome at a time. `succeeded` runs
    // at the credit answer that reports a receipt unless the game server's
    // push of that credit came first (in this run or the one before): the
    // player hears of each credit once, whichever of the two comes first,
    // also when the push is lost.
    struct Outcome {
        std::function<void(const PendingReceipt&)> confirmed;
        std::function<void(const PendingReceipt&)> refused;
        std::function<void(const PendingReceipt&)> waiting;
        std::function<void()> waitingOver;
        std::function<void(const PendingReceipt&)> succeeded;
    };

    explicit PurchaseReceipts(ReceiptFile file = ReceiptFile());
    ~PurchaseReceipts();
    PurchaseReceipts(const PurchaseReceipts&) = delete;
    PurchaseReceipts& operator=(const PurchaseReceipts&) = delete;

    void setOutcome(Outcome outcome) { outcome_ = std::move(outcome); }
    // The form fields of a receipt's post, in the order sent.
    static std::vector<std::pair<std::string, std::string>> formOf(const PendingReceipt& receipt);
    // Stores the receipt (once per player and receipt id) and posts it;
    // nothing when it went out since the last game start.
    void add(PendingReceipt receipt);
    // A game start: posts every stored receipt of the player that is not on
    // its way; their waiting retries give way to these posts.
    void resendFor(int64_t playerId);
    std::vector<PendingReceipt> pending() const { return file_.load(); }
    // The game server's credit push of `packageId` for the player: it
    // answers a credit the purchase server answered "1" for in this run, or
    // else a kept receipt of that package posted and still waiting for its
    // answer (one whose answer is lost). That receipt stays kept, as its
    // credit is still to be reported, but the player is no longer told it
    // waits. False when the push answers a credit the player was told of
    // at its "1": the push's own success tip would tell it twice.
    bool creditPushed(int64_t playerId, int64_t packageId);
    // The wait before the next post after `attempts` posts without an answer.
    static double retryDelay(int attempts);
    // The purchase server's host now: the setting, else the update server's.
    static std::string payHost();
    // The purchase server's address: the channel's path on the setting's host.
    static std::string payUrl();
    // The channel's address template on that host; a release build speaks
    // https only, whatever scheme the template names.
    static std::string payUrlFor(const std::string& channelTemplate, const std::string& host, bool release);
    static constexpr bool kReleaseBuild =
#ifdef VARO_RELEASE_BUILD
        true;
#else
        false;
#endif

private:
    void post(const PendingReceipt& receipt);
    // Marks the kept receipt as posted; whether it was before.
    bool markPosted(const PendingReceipt& receipt);
    void answered(const PendingReceipt& receipt, Answer answer);
    void scheduleRetry(const PendingReceipt& receipt);
    // The receipt waits no more: told so once no other told one waits.
    void waitIsOver(const std::pair<int64_t, std::string>& key);

    ReceiptFile file_;
    Outcome outcome_;
    std::map<std::pair<int64_t, std::string>, bool> inFlight_;
    // Whether a post had gone out before the one on its way.
    std::map<std::pair<int64_t, std::string>, bool> postedBefore_;
    // Posted since the last game start (a retry posts again).
    std::set<std::pair<int64_t, std::string>> sentThisStart_;
    // Told to the player as waiting in this run.
    std::set<std::pair<int64_t, std::string>> toldWaiting_;
    // Told as waiting and not credited or refused since.
    std::set<std::pair<int64_t, std::string>> stillWaiting_;
    // Credited as the game server's push told (this run).
    std::set<std::pair<int64_t, std::string>> creditHeard_;
    // Credits answered "1" in this run whose push has not come, by player
    // and package.
    std::map<std::pair<int64_t, int64_t>, int> pushesOwed_;
    plat::Subscriptions retries_;
};

}  // namespace varo
