/*
 * Stands in for the native account, store and analytics layers, driven by one shared
 * DesktopConfig. Constructing a DesktopPlatform hands the account controller and the store to the
 * bridge, and they go on reading that same config, so setAccount changes what a later login
 * reports. Logins, store answers and the push token are reported through the shared scheduler with
 * a delay of 0, after the call that asked for them. The store keeps its state in a JSON file:
 * purchase adds to it, finish removes from it and reportUnfinished reads it back.
 */
#include "platform/bridge/DesktopPlatform.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <chrono>
#include <fstream>

#include "platform/bridge/AnalyticsBridge.h"
#include "platform/bridge/KakaoBridge.h"
#include "platform/bridge/PlatformBridge.h"
#include "platform/bridge/RC4Encrypt.h"
#include "platform/core/FrameLoop.h"
#include "platform/core/Log.h"
#include "platform/core/Paths.h"
#include "platform/crypto/Ed25519.h"

namespace plat::bridge {
namespace {

class DesktopAccount final : public AccountController {
public:
    explicit DesktopAccount(std::shared_ptr<DesktopConfig> config) : config_(std::move(config)) {}

    void login(bool) override {
        // A platform answers later, never within the call.
        std::weak_ptr<DesktopConfig> weak = config_;
        // The account is read when the callback runs, not when login was called, so a setAccount
        // in between decides what is reported. The weak pointer lets the callback end without a
        // report once the config is gone. There is one pending_ here, so a second login replaces
        // the subscription of the first.
        pending_ = sharedScheduler().performWithDelay(
            [weak] {
                auto config = weak.lock();
                if (!config) return;
                if (config->account.openid.empty())
                    reportAccountViewClosed();
                else
                    reportAccountLogin(config->account);
            },
            0);
    }
    // Unlike login, this reports within the call.
    void logout(bool) override { reportAccountLogout(); }
    bool isGuest() const override { return config_->guest; }

private:
    std::shared_ptr<DesktopConfig> config_;
    Subscription pending_;
};

// The desktop store: charges at once, signs each receipt with its test key
// (so that a purchase server can tell its receipts from forged ones), and
// keeps every charged purchase in its own file until the game finishes it,
// reporting the unfinished ones again when asked.
class DesktopStore final : public Store {
public:
    explicit DesktopStore(std::shared_ptr<DesktopConfig> config) : config_(std::move(config)) {}

    // A store answers on a later frame, never within the call.
    void requestAllProducts() override {
        // The callback owns a copy of the products, so later changes to the config do not affect
        // it. An empty list still ends with reportPricesDone.
        later([products = config_->products] {
            for (const auto& product : products) reportProductPrice(product);
            reportPricesDone();
        });
    }
    void purchase(const std::string& productId, int64_t packageId, int64_t price) override {
        // A configured failure is reported before a receipt is made, so the held file stays as it
        // was and there is nothing to finish.
        if (!config_->failPurchasesWith.empty()) {
            later([error = config_->failPurchasesWith] { reportPurchaseFailed(error); });
            return;
        }
        const auto now =
            std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::system_clock::now().time_since_epoch())
                .count();
        // The counter separates purchases made in the same millisecond, which end in "-1" and
        // "-2". It starts again with each store object, where the time part tells the ids apart.
        // finish() looks receipts up by this id.
        const std::string id = "desktop-" + std::to_string(now) + "-" + std::to_string(++count_);
        // The braces fill StoreReceipt by position, here and in load(): product, receipt text,
        // package, price, receipt id, currency. A change to that order must reach both places.
        StoreReceipt receipt{productId, desktopReceipt(id, productId, packageId, price, config_->storeKey),
                             packageId, price,
                             id,        config_->currency};
        // The purchase is written to the file before its report is scheduled, so if the process
        // ends between the two, the next run can still report it through reportUnfinished.
        auto held = load();
        held.push_back(receipt);
        save(held);
        later([receipt] { reportPurchase(receipt); });
    }
    void finish(const std::string& receiptId) override {
        auto held = load();
        const auto before = held.size();
        // An unknown or already finished id removes nothing, and the file is then not rewritten,
        // so finishing twice does no harm.
        std::erase_if(held, [&](const StoreReceipt& r) { return r.receiptId == receiptId; });
        if (held.size() != before) save(held);
    }
    void reportUnfinished() override {
        // Reporting does not remove anything: a receipt that is not finished comes back with the
        // next call. Each callback carries its own copy of the receipt.
        for (const auto& receipt : load()) later([receipt] { reportPurchase(receipt); });
    }

private:
    // An absolute path is taken as it is; a relative one such as "held.json" becomes "held.json"
    // in the writable folder.
    std::string file() const {
        const std::string& path = config_->purchasesFile;
        if (path.empty()) return writablePath() + "/store-purchases.json";
        return path.front() == '/' ? path : writablePath() + "/" + path;
    }
    std::vector<StoreReceipt> load() const {
        std::vector<StoreReceipt> out;
        std::string text;
        // No file yet is the normal state before the first purchase, so it gives an empty list
        // without a log line.
        if (!fileExists(file()) || !readFile(file(), text)) return out;
        auto doc = parseRecord(text);
        if (!doc || !doc->is_array()) {
            logError("store: the held purchases file is damaged; nothing is read from it");
            return out;
        }
        for (const auto& r : *doc)
            out.push_back({textField(r, "productId"), textField(r, "receipt"), field<int64_t>(r, "packageId", 0),
                           field<int64_t>(r, "price", 0), textField(r, "receiptId"), textField(r, "currency")});
        return out;
    }
    // Rewrites the whole list under the keys load() reads. A failed write is only logged:
    // purchase() still reports its receipt, but that receipt is then not in the file for a later
    // reportUnfinished.
    void save(const std::vector<StoreReceipt>& held) const {
        Record doc = Record::array();
        for (const auto& r : held)
            doc.push_back({{"productId", r.productId},
                           {"receipt", r.receipt},
                           {"packageId", r.packageId},
                           {"price", r.price},
                           {"receiptId", r.receiptId},
                           {"currency", r.currency}});
        if (!writeFileAtomic(file(), doc.dump())) logError("store: cannot write the held purchases file");
    }
    // Adds to the subscriptions instead of replacing one, so several answers can wait at the same
    // time.
    void later(std::function<void()> fn) { pending_ += sharedScheduler().performWithDelay(std::move(fn), 0); }

    std::shared_ptr<DesktopConfig> config_;
    int count_ = 0;
    Subscriptions pending_;
};

class FileSink final : public AnalyticsSink {
public:
    explicit FileSink(std::string path) : path_(std::move(path)) {}
    void event(const std::string& id, const std::string& value) override {
        write({{"kind", "event"}, {"id", id}, {"value", value}});
    }
    void purchase(int64_t packageId, int64_t price, const std::string& currency) override {
        write({{"kind", "purchase"}, {"packageId", packageId}, {"price", price}, {"currency", currency}});
    }
    void loyaltyAction(const std::string& action) override { write({{"kind", "loyalty"}, {"action", action}}); }
    void adPlacement(int placement) override { write({{"kind", "placement"}, {"placement", placement}}); }

private:
    // Opens and closes the file for each report, so a file moved away or deleted between two
    // reports is created anew by the next one.
    void write(const Record& line) {
        const std::string text = line.dump() + "\n";
        const int fd = openOwnFile();
        bool done = fd >= 0;
        // One write may take only part of the line: if 30 of 50 bytes go out, the next round
        // starts at byte 30 with 20 left. A call interrupted by a signal is repeated; another
        // error, or no progress, gives the line up.
        for (size_t at = 0; done && at < text.size();) {
            const ssize_t n = ::write(fd, text.data() + at, text.size() - at);
            if (n < 0 && errno == EINTR) continue;
            if (n <= 0)
                done = false;
            else
                at += static_cast<size_t>(n);
        }
        if (fd >= 0) ::close(fd);
        // Only the first failure of this sink is logged, so an unwritable file does not add a
        // warning for every report.
        if (!done && !warned_) {
            warned_ = true;
            logWarnf("analytics: cannot write {}", path_);
        }
    }
    // The reports are the player's own, as the home is: the file is the
    // owner's alone, an older one others could read is narrowed, and a link
    // in its place is replaced, never written through. -1 when the place
    // holds no regular file that can be opened.
    int openOwnFile() const {
        // O_NOFOLLOW makes a link at the path fail with ELOOP, which the retry below relies on.
        // O_NONBLOCK keeps the open from waiting for a reader when the path is a pipe. O_APPEND
        // puts each write at the current end of the file.
        constexpr int kFlags = O_WRONLY | O_APPEND | O_CREAT | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC;
        int fd = ::open(path_.c_str(), kFlags, 0600);
        // unlink removes the link itself and leaves its target alone; the second open then creates
        // a regular file.
        if (fd < 0 && errno == ELOOP && ::unlink(path_.c_str()) == 0) fd = ::open(path_.c_str(), kFlags, 0600);
        if (fd < 0) return -1;
        struct stat st {};
        // The mode given to open applies only to a file it creates, so an older one is checked
        // here: 0644 & 077 is 044, not zero, and fchmod narrows it to 0600. The checks use the
        // descriptor, so they concern the very file that will be written.
        if (::fstat(fd, &st) != 0 || !S_ISREG(st.st_mode) || ((st.st_mode & 077) != 0 && ::fchmod(fd, 0600) != 0)) {
            ::close(fd);
            return -1;
        }
        return fd;
    }
    std::string path_;
    bool warned_ = false;
};

// The last platform installed: an older one that ends leaves it in place.
const DesktopPlatform*& installed() {
    static const DesktopPlatform* p = nullptr;
    return p;
}

}  // namespace

// These exact bytes are what gets signed, so the order, the separators and the number format are
// part of the contract with whoever verifies them. Id "a", product "p", package 7 and price 99 end
// in ";id=a;product=p;package=7;price=99".
std::string desktopReceiptPayload(const std::string& receiptId, const std::string& productId, int64_t packageId,
                                  int64_t price) {
    return "desktop-receipt;v=1;id=" + receiptId + ";product=" + productId + ";package=" + std::to_string(packageId) +
           ";price=" + std::to_string(price);
}

std::string desktopReceipt(const std::string& receiptId, const std::string& productId, int64_t packageId, int64_t price,
                           const std::string& storeKey) {
    const std::string payload = desktopReceiptPayload(receiptId, productId, packageId, price);
    auto signature = crypto::ed25519Sign(storeKey, payload);
    if (!signature) logWarn("store: no test key to sign with; the receipt goes unsigned");
    // Without a signature the text still ends in ";sig=", with nothing after it, and the purchase
    // goes on.
    return payload + ";sig=" + signature.value_or("");
}

DesktopConfig desktopConfigOf(const Record& record) {
    DesktopConfig c;
    // A missing section becomes an empty object, so the reads below fall back to their defaults
    // instead of failing.
    const Record account = record.is_object() && record.contains("account") ? record["account"] : Record::object();
    c.account.openid = textField(account, "openid");
    c.account.proof = textField(account, "proof");
    c.account.userName = textField(account, "userName");
    c.account.sdkType = "desktop";
    c.guest = field<bool>(account, "guest", false);
    c.pushToken = textField(record, "pushToken");
    const Record store = record.is_object() && record.contains("store") ? record["store"] : Record::object();
    c.currency = textField(store, "currency", "USD");
    c.failPurchasesWith = textField(store, "failWith");
    c.storeKey = textField(store, "testKey");
    c.purchasesFile = textField(store, "purchasesFile");
    if (store.is_object() && store.contains("products") && store["products"].is_array()) {
        for (const auto& p : store["products"])
            c.products.push_back({textField(p, "productID"), textField(p, "price"), textField(p, "symbol")});
    }
    c.analyticsFile = textField(record, "analyticsFile");
    c.kakaoAccountId = textField(record, "kakaoAccountId");
    c.webCipherKey = textField(record, "webCipherKey");
    if (record.is_object() && record.contains("voice") && record["voice"].is_object()) {
        const Record& voice = record["voice"];
        // Only a JSON boolean counts: the string "false" or a 0 leaves the default of true in
        // place.
        if (voice.contains("microphone") && voice["microphone"].is_boolean())
            c.voiceMicrophone = voice["microphone"].get<bool>();
    }
    return c;
}

std::optional<DesktopConfig> readDesktopConfig(const std::string& path) {
    std::string text;
    if (!readFile(path, text)) {
        logWarnf("platform: no configuration at {}", path);
        return std::nullopt;
    }
    RecordParseError error;
    auto record = parseRecord(text, kMaxRecordDepth, &error);
    if (!record || !record->is_object()) {
        // A text that parses but is, say, a top-level array is logged as "not an object";
        // otherwise the parser's own message is used.
        logErrorf("platform: {} is no configuration: {}", path, record ? "not an object" : error.what);
        return std::nullopt;
    }
    return desktopConfigOf(*record);
}

DesktopPlatform::DesktopPlatform(DesktopConfig config) : config_(std::make_shared<DesktopConfig>(std::move(config))) {
    // Set even when empty, which clears an id left by an earlier platform; the cipher key below is
    // left alone when empty.
    setKakaoAccountId(config_->kakaoAccountId);
    if (!config_->webCipherKey.empty()) RC4Encrypt::setPlatformKey(config_->webCipherKey);
    installed() = this;
    setAccountController(std::make_shared<DesktopAccount>(config_));
    setStore(std::make_shared<DesktopStore>(config_));
    if (!config_->analyticsFile.empty()) {
        std::string path = config_->analyticsFile;
        if (path.front() != '/') path = writablePath() + "/" + path;
        // The sink belongs to this object's subscription, not to the installed() mark, so it also
        // ends with a platform that has been replaced.
        analytics_ = addAnalyticsSink(std::make_shared<FileSink>(path));
    }
    if (!config_->pushToken.empty()) {
        std::weak_ptr<DesktopConfig> weak = config_;
        pushTimer_ = sharedScheduler().performWithDelay(
            [weak] {
                if (auto config = weak.lock()) setPushToken(config->pushToken);
            },
            0);
    }
}

DesktopPlatform::~DesktopPlatform() {
    // When a new platform is built before the old one is destroyed, installed() already names the
    // new one; clearing the setters here would take away its controllers.
    if (installed() != this) return;
    installed() = nullptr;
    setAccountController(nullptr);
    setStore(nullptr);
}

// Writes into the config shared with the account controller. It reports nothing by itself; the
// next login does.
void DesktopPlatform::setAccount(const AccountLogin& account, bool guest) {
    config_->account = account;
    if (config_->account.sdkType.empty()) config_->account.sdkType = "desktop";
    config_->guest = guest;
}

std::unique_ptr<DesktopPlatform> installDesktopPlatform(const std::string& path) {
    return std::make_unique<DesktopPlatform>(readDesktopConfig(path).value_or(DesktopConfig{}));
}

}  // namespace plat::bridge
