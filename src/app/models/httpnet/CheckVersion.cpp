#include "app/models/httpnet/CheckVersion.h"

#include "app/Mgr.h"
#include "app/launcher/FileList.h"
#include "app/launcher/Launcher.h"
#include "app/launcher/ReleaseKey.h"
#include "app/models/ErrHandle.h"
#include "app/models/httpnet/ServerMgr.h"
#include "app/util/I18n.h"
#include "platform/bridge/PlatformBridge.h"
#include "platform/core/Log.h"
#include "platform/core/Paths.h"
#include "platform/core/WeakCallback.h"
#include "platform/engine/FileUtils.h"
#include "platform/fs/FileSystem.h"
#include "platform/http/HttpClient.h"
#include "platform/store/Settings.h"

namespace varo {

namespace {
namespace fs = plat::fs;
constexpr const char* kPackageFile = "background.zip";

plat::Settings& settings() { return plat::Settings::shared(); }

int64_t storedNumber(const char* key) { return numberOf(settings().getString(key, "1")); }
}  // namespace

int64_t numberOf(const std::string& text) {
    size_t at = 0;
    while (at < text.size() && (text[at] == ' ' || text[at] == '\n' || text[at] == '\r' || text[at] == '\t')) ++at;
    int64_t value = 0;
    size_t digits = 0;
    for (; at < text.size() && text[at] >= '0' && text[at] <= '9' && digits < 12; ++at, ++digits)
        value = value * 10 + (text[at] - '0');
    while (at < text.size() && (text[at] == ' ' || text[at] == '\n' || text[at] == '\r' || text[at] == '\t')) ++at;
    return digits > 0 && at == text.size() ? value : 0;
}

std::shared_ptr<CheckVersion> CheckVersion::create(int64_t serverId, std::string updateFolder) {
    return std::shared_ptr<CheckVersion>(new CheckVersion(serverId, std::move(updateFolder)));
}

std::shared_ptr<CheckVersion> CheckVersion::forCurrentServer() { return create(mgr<ServerMgr>().GetCurrentServerID()); }

CheckVersion::CheckVersion(int64_t serverId, std::string updateFolder)
    : serverId_(serverId), folder_(updateFolder.empty() ? plat::FileUtils::updateFolder() : std::move(updateFolder)) {
    folder_.ensure();
}

CheckVersion::~CheckVersion() {
    if (request_) plat::HttpClient::shared().cancel(request_);
}

int64_t CheckVersion::_checkLocalBGKVersion() {
    int64_t listed = 0;
    std::string text, signature, why;
    const std::string downloaded = folder_.pathOf("launcher/flist");
    std::optional<update::FileList> list;
    if (plat::readFile(downloaded, text) && plat::readFile(downloaded + update::kSignatureSuffix, signature) &&
        update::fileListSignatureValid(text, signature, update::trustedReleaseKey()))
        list = update::parseFileList(text, why);
    if (!list && plat::readFile(fs::join(plat::resourceRoot(), "flist"), text)) list = update::parseFileList(text, why);
    if (list)
        listed = list->bgkVersion;
    else
        plat::logWarnf("CheckVersion: {} is missing {}", Launcher::fListName, why);
    const int64_t stored = storedNumber(BACKGROUND_PKG_CLI_KEY);
    if (listed > stored) {
        settings().setString(BACKGROUND_PKG_CLI_KEY, std::to_string(listed));
        settings().flush();
        return listed;
    }
    return stored;
}

void CheckVersion::_checkUpdate() {
    if (request_) return;  // one check at a time
    const int64_t local = _checkLocalBGKVersion();
    plat::HttpRequest req;
    req.method = plat::HttpRequest::Method::Get;
    req.url = Launcher::current().bgkVersionUrl(serverId_);
    req.connectTimeoutSeconds = kTimeoutSeconds;
    req.timeoutSeconds = kTimeoutSeconds;
    request_ = plat::HttpClient::shared().send(
        std::move(req), plat::weakly(this, [local](CheckVersion& self, const plat::HttpResponse& r) {
            self.request_ = 0;
            if (!r.completed() || r.status != 200)
                return self.fail("the background version request failed: " +
                                 (r.completed() ? "HTTP status " + std::to_string(r.status) : r.error));
            const int64_t newest = numberOf(r.body);
            plat::logInfof("CheckVersion: server {} announces package {}, the client holds {}", self.serverId_, newest,
                           local);
            if (newest <= local) return;
            settings().setString(BACKGROUND_PKG_SER_KEY, std::to_string(newest));
            settings().flush();
            self._downloadpkg(local + 1);
        }));
}

void CheckVersion::_downloadpkg(int64_t number) {
    std::string why;
    if (!folder_.ensure() || !fs::makeDirs(folder_.root(), ".staging", &why)) return fail(why);
    const std::string file = folder_.scratchPath(kPackageFile);
    fs::removeFile(file);
    plat::HttpRequest req;
    req.method = plat::HttpRequest::Method::Get;
    req.url = Launcher::current().bgkPackageUrl(serverId_, number);
    req.downloadTo = file;
    req.connectTimeoutSeconds = kTimeoutSeconds;
    req.timeoutSeconds = 0;
    req.stallSeconds = kTimeoutSeconds;
    req.maxBodyBytes = update::PackageLimits{}.maxTotalBytes;
    req.onProgress = [number](uint64_t done, uint64_t total) {
        plat::logDebug("CheckVersion: package " + std::to_string(number) + ": " + std::to_string(done) + "/" +
                       std::to_string(total));
    };
    request_ = plat::HttpClient::shared().send(
        std::move(req), plat::weakly(this, [number](CheckVersion& self, const plat::HttpResponse& r) {
            self.request_ = 0;
            if (!r.completed()) return self.onPackage(number, false, r.error);
            if (r.status != 200) return self.onPackage(number, false, "HTTP status " + std::to_string(r.status));
            self.onPackage(number, true, {});
        }));
}

void CheckVersion::onPackage(int64_t number, bool ok, const std::string& failure) {
    std::string why = failure;
    if (!ok || !installPackage(number, why)) {
        folder_.clearScratch();
        return fail("background package " + std::to_string(number) + " is refused: " + why);
    }
    folder_.clearScratch();
    // The package just in is the one after the stored number.
    const int64_t arrived = storedNumber(BACKGROUND_PKG_CLI_KEY) + 1;
    settings().setString(BACKGROUND_PKG_CLI_KEY, std::to_string(arrived));
    settings().flush();
    if (storedNumber(BACKGROUND_PKG_SER_KEY) > arrived) return _downloadpkg(arrived + 1);
    _endUpdate();
}

// The package's own signed list names its server, its number and its files;
// only then does anything move into place.
bool CheckVersion::installPackage(int64_t number, std::string& why) {
    auto files = folder_.unpack(folder_.scratchPath(kPackageFile), update::PackageLimits{}, why);
    if (!files) return false;
    std::string text, signature;
    std::vector<update::UnpackedFile> content;
    for (auto& f : *files) {
        if (f.info.name == update::kBackgroundListName)
            plat::readFile(f.path, text);
        else if (f.info.name == std::string(update::kBackgroundListName) + update::kSignatureSuffix)
            plat::readFile(f.path, signature);
        else
            content.push_back(std::move(f));
    }
    if (text.empty()) {
        why = "it holds no list";
        return false;
    }
    if (!update::backgroundListSignatureValid(text, signature, update::trustedReleaseKey())) {
        why = "its list's signature is not valid";
        return false;
    }
    auto list = update::parseBackgroundList(text, why);
    if (!list) return false;
    if (list->server != serverId_ || list->number != number) {
        why = "it is package " + std::to_string(list->number) + " of server " + std::to_string(list->server);
        return false;
    }
    return folder_.stage(content, list->fileInfoList, why) && folder_.commit(list->fileInfoList, why);
}

void CheckVersion::_endUpdate() {
    finished_ = true;
    ErrHandle::PopupParam tip;
    tip.title = i18nText("warming");
    tip.content = i18nText("tip_new_bg_download");
    tip.textKey = "tip_new_bg_download";
    tip.hideCloseBtn = true;
    tip.callback = [] { plat::bridge::exitProcess(); };
    ErrHandle::PopupTip(tip);
}

void CheckVersion::fail(const std::string& why) {
    lastError_ = why;
    plat::logWarnf("CheckVersion: {}; the check ends", why);
}

}  // namespace varo
