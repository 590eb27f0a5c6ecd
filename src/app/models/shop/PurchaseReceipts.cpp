#include "app/models/shop/PurchaseReceipts.h"

#include <algorithm>
#include <cmath>

#include "app/launcher/Launcher.h"
#include "platform/bridge/StoreBridge.h"
#include "platform/core/FrameLoop.h"
#include "platform/core/Log.h"
#include "platform/core/Paths.h"
#include "platform/core/Record.h"
#include "platform/core/WeakCallback.h"
#include "platform/http/HttpClient.h"
#include "platform/store/Settings.h"

namespace varo {
namespace {

plat::Record toRecord(const PendingReceipt& r) {
    return {
        {"playerId", r.playerId}, {"productId", r.productId}, {"receipt", r.receipt},     {"packageId", r.packageId},
        {"price", r.price},       {"currency", r.currency},   {"receiptId", r.receiptId}, {"serverId", r.serverId},
        {"host", r.host},         {"attempts", r.attempts},   {"posted", r.posted},       {"reported", r.reported},
        {"told", r.told}};
}

std::optional<PendingReceipt> fromRecord(const plat::Record& j) {
    PendingReceipt r;
    r.playerId = plat::field<int64_t>(j, "playerId", 0);
    r.productId = plat::textField(j, "productId");
    r.receipt = plat::textField(j, "receipt");
    r.packageId = plat::field<int64_t>(j, "packageId", 0);
    r.price = plat::field<int64_t>(j, "price", 0);
    r.currency = plat::textField(j, "currency");
    r.receiptId = plat::textField(j, "receiptId");
    r.serverId = plat::field<int64_t>(j, "serverId", 0);
    r.host = plat::textField(j, "host");
    r.attempts = plat::field<int>(j, "attempts", 0);
    r.posted = plat::field<bool>(j, "posted", false);
    r.reported = plat::field<bool>(j, "reported", false);
    r.told = plat::field<bool>(j, "told", false);
    if (r.playerId == 0 || r.receiptId.empty() || r.receipt.empty()) return std::nullopt;
    return r;
}

bool sameReceipt(const PendingReceipt& a, const PendingReceipt& b) {
    return a.playerId == b.playerId && a.receiptId == b.receiptId;
}

}  // namespace

ReceiptFile::ReceiptFile(std::string path)
    : path_(path.empty() ? plat::writablePath() + "/receipts.json" : std::move(path)) {}

std::vector<PendingReceipt> ReceiptFile::load() const {
    std::vector<PendingReceipt> out;
    std::string text;
    if (!plat::fileExists(path_) || !plat::readFile(path_, text)) return out;
    auto doc = plat::parseRecord(text);
    if (!doc || !doc->is_array()) {
        plat::logErrorf("purchase receipts: {} is damaged; nothing is read from it", path_);
        return out;
    }
    for (const auto& entry : *doc) {
        if (auto r = fromRecord(entry))
            out.push_back(std::move(*r));
        else
            plat::logWarn("purchase receipts: an entry without player, receipt or id is skipped");
    }
    return out;
}

bool ReceiptFile::save(const std::vector<PendingReceipt>& receipts) const {
    plat::Record doc = plat::Record::array();
    for (const auto& r : receipts) doc.push_back(toRecord(r));
    if (!plat::writeFileAtomic(path_, doc.dump())) {
        plat::logErrorf("purchase receipts: cannot write {}", path_);
        return false;
    }
    return true;
}

PurchaseReceipts::PurchaseReceipts(ReceiptFile file) : file_(std::move(file)) {}

PurchaseReceipts::~PurchaseReceipts() = default;

double PurchaseReceipts::retryDelay(int attempts) {
    const double delay = kFirstRetrySeconds * std::pow(2.0, std::max(0, attempts - 1));
    return std::min(delay, kLongestRetrySeconds);
}

std::string PurchaseReceipts::payHost() {
    std::string host = plat::Settings::shared().getString(kPayHostKey);
    return host.empty() ? Launcher::fromSettings().DefaultDomain : host;
}

std::string PurchaseReceipts::payUrlFor(const std::string& channelTemplate, const std::string& host, bool release) {
    std::string url = channelTemplate;
    if (auto at = url.find("%s"); at != std::string::npos) url.replace(at, 2, host);
    if (release) {
        // Receipts travel encrypted to a verified host or not at all.
        const auto scheme = url.find("://");
        url = "https://" + (scheme == std::string::npos ? url : url.substr(scheme + 3));
    }
    return url;
}

std::string PurchaseReceipts::payUrl() { return payUrlFor(Launcher::fromSettings().payUrl, payHost(), kReleaseBuild); }

std::vector<std::pair<std::string, std::string>> PurchaseReceipts::formOf(const PendingReceipt& r) {
    return {{"player", std::to_string(r.playerId)},
            {"server", std::to_string(r.serverId)},
            {"product", r.productId},
            {"package", std::to_string(r.packageId)},
            {"price", std::to_string(r.price)},
            {"currency", r.currency},
            {"receiptId", r.receiptId},
            {"receipt", r.receipt}};
}

void PurchaseReceipts::add(PendingReceipt receipt) {
    // Reported again (the store does at each start) after this game start
    // posted it: it is on its way, waits for its retry, or was answered (and
    // the store told) before the report came.
    if (sentThisStart_.contains({receipt.playerId, receipt.receiptId})) return;
    auto all = file_.load();
    auto known = std::find_if(all.begin(), all.end(), [&](auto& r) { return sameReceipt(r, receipt); });
    if (known != all.end()) {
        // The kept one goes.
        post(*known);
        return;
    }
    receipt.attempts = 0;
    receipt.posted = false;
    receipt.reported = false;
    receipt.told = false;
    if (receipt.host.empty()) receipt.host = payHost();
    all.push_back(receipt);
    // Not saved: the store still holds the purchase and reports it again.
    file_.save(all);
    post(receipt);
}

void PurchaseReceipts::resendFor(int64_t playerId) {
    retries_.clear();
    sentThisStart_.clear();
    for (const auto& r : file_.load())
        if (r.playerId == playerId) post(r);
}

PurchaseReceipts::Answer PurchaseReceipts::answerOf(bool completed, int status, const std::string& body) {
    if (!completed || status != 200) return Answer::none;
    const size_t comma = body.find(',');
    const std::string first = body.substr(0, comma);
    if (first == "0") return Answer::refused;
    if (first != "1") return Answer::none;
    const bool before =
        comma != std::string::npos && body.compare(comma + 1, std::string::npos, "already credited") == 0;
    return before ? Answer::creditedBefore : Answer::credited;
}

void PurchaseReceipts::post(const PendingReceipt& receipt) {
    const auto key = std::make_pair(receipt.playerId, receipt.receiptId);
    if (inFlight_[key]) return;
    inFlight_[key] = true;
    sentThisStart_.insert(key);
    postedBefore_[key] = markPosted(receipt);
    plat::HttpRequest request;
    request.url =
        payUrlFor(Launcher::fromSettings().payUrl, receipt.host.empty() ? payHost() : receipt.host, kReleaseBuild);
    for (auto& [key, value] : formOf(receipt)) request.formFields.push_back({key, value});
    request.timeoutSeconds = 30;
    plat::logInfof("purchase receipts: posting the purchase of package {}", receipt.packageId);
    plat::HttpClient::shared().send(
        std::move(request), plat::weakly(this, [receipt](PurchaseReceipts& self, const plat::HttpResponse& reply) {
            self.inFlight_.erase({receipt.playerId, receipt.receiptId});
            const Answer answer = answerOf(reply.completed(), reply.status, reply.body);
            if (answer == Answer::none)
                plat::logWarnf("purchase receipts: no answer for package {} ({}); it is kept and sent again",
                               receipt.packageId,
                               reply.completed() ? "status " + std::to_string(reply.status) : reply.error);
            self.answered(receipt, answer);
        }));
}

bool PurchaseReceipts::markPosted(const PendingReceipt& receipt) {
    auto all = file_.load();
    auto it = std::find_if(all.begin(), all.end(), [&](auto& r) { return sameReceipt(r, receipt); });
    if (it == all.end()) return false;
    if (it->posted) return true;
    // Written before the post goes: a run that ends before its answer still
    // knows that the server may have credited it.
    it->posted = true;
    file_.save(all);
    return false;
}

void PurchaseReceipts::answered(const PendingReceipt& receipt, Answer answer) {
    const auto key = std::make_pair(receipt.playerId, receipt.receiptId);
    const bool postedBefore = postedBefore_[key];
    postedBefore_.erase(key);
    auto all = file_.load();
    auto it = std::find_if(all.begin(), all.end(), [&](auto& r) { return sameReceipt(r, receipt); });
    const bool kept = it != all.end();
    if (answer == Answer::credited || answer == Answer::creditedBefore) {
        // A new credit is reported, and so is a credit before of a receipt
        // posted before whose credit was never reported: the answer of the
        // post that credited it was lost. A receipt reported and gone, or
        // one never posted before, was credited on another way.
        const bool unreported = !kept || !it->reported;
        const bool report = unreported && (answer == Answer::credited || (kept && postedBefore));
        // The player has heard of it when its push came first (also in the
        // run before, whose answer was lost).
        const bool heard = creditHeard_.contains(key) || (kept && it->told);
        plat::logInfof("purchase receipts: package {} credited{}", receipt.packageId,
                       answer == Answer::creditedBefore ? " before" : "");
        if (report && kept) {
            // Written before the report: a run ending between the report and
            // the receipt's removal never reports it twice.
            it->reported = true;
            it->told = true;
            file_.save(all);
        }
        if (report && outcome_.confirmed) outcome_.confirmed(receipt);
        // A new credit's push is on its way on the game connection.
        if (answer == Answer::credited && !creditHeard_.contains(key))
            ++pushesOwed_[{receipt.playerId, receipt.packageId}];
        creditHeard_.erase(key);
        waitIsOver(key);
        if (report && !heard && outcome_.succeeded) outcome_.succeeded(receipt);
        if (kept) {
            all.erase(it);
            file_.save(all);
        }
        // The store may forget the purchase only now: until this answer it
        // is what reports the purchase again.
        plat::bridge::store().finish(receipt.receiptId);
        return;
    }
    if (answer == Answer::refused) {
        if (kept) {
            all.erase(it);
            file_.save(all);
        }
        plat::logInfof("purchase receipts: package {} refused", receipt.packageId);
        plat::bridge::store().finish(receipt.receiptId);
        creditHeard_.erase(key);
        waitIsOver(key);
        if (outcome_.refused) outcome_.refused(receipt);
        return;
    }
    if (!kept) return;
    // A credit the game server told already is no wait to the player; the
    // receipt is posted again all the same, for its report.
    if (!creditHeard_.contains(key) && !it->told && toldWaiting_.insert(key).second) {
        stillWaiting_.insert(key);
        if (outcome_.waiting) outcome_.waiting(*it);
    }
    ++it->attempts;
    file_.save(all);
    scheduleRetry(*it);
}

bool PurchaseReceipts::creditPushed(int64_t playerId, int64_t packageId) {
    if (auto owed = pushesOwed_.find({playerId, packageId}); owed != pushesOwed_.end()) {
        if (--owed->second == 0) pushesOwed_.erase(owed);
        return false;
    }
    auto all = file_.load();
    for (auto& r : all) {
        const auto key = std::make_pair(r.playerId, r.receiptId);
        if (r.playerId != playerId || r.packageId != packageId || !r.posted || r.told || creditHeard_.contains(key))
            continue;
        creditHeard_.insert(key);
        // Kept on disk: a later run that finds the answer tells it no more.
        r.told = true;
        file_.save(all);
        waitIsOver(key);
        return true;
    }
    // A credit of no receipt kept here (a web page's, a partner's).
    return true;
}

void PurchaseReceipts::waitIsOver(const std::pair<int64_t, std::string>& key) {
    if (stillWaiting_.erase(key) && stillWaiting_.empty() && outcome_.waitingOver) outcome_.waitingOver();
}

void PurchaseReceipts::scheduleRetry(const PendingReceipt& receipt) {
    const int64_t player = receipt.playerId;
    const std::string id = receipt.receiptId;
    retries_ +=
        plat::sharedScheduler().performWithDelay(plat::weakly(this,
                                                              [player, id](PurchaseReceipts& self) {
                                                                  for (const auto& r : self.file_.load())
                                                                      if (r.playerId == player && r.receiptId == id)
                                                                          self.post(r);
                                                              }),
                                                 retryDelay(receipt.attempts));
}

}  // namespace varo
