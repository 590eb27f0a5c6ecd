/*
 * Brings the game's files up to the server's version before the game starts. checkUpdate() picks
 * the current file list, a version request decides whether it is out of date, a launcher package
 * brings the new signed list, and a change package brings the files that differ. Each step starts
 * the next from its reply, sharing the two lists, the state, the result type and one request
 * handle, so one request runs at a time. Transfer errors go to failed(), which retries the step;
 * bad content goes to refused(), which starts the game with the files it has. init() comes before
 * checkUpdate().
 */
#include "app/launcher/Updatemgr.h"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <cmath>

#include "app/launcher/L_Tip.h"
#include "app/launcher/ReleaseKey.h"
#include "app/launcher/VersionNumber.h"
#include "platform/bridge/LauncherBridge.h"
#include "platform/core/FrameLoop.h"
#include "platform/core/Log.h"
#include "platform/core/Paths.h"
#include "platform/core/Record.h"
#include "platform/core/WeakCallback.h"
#include "platform/engine/FileUtils.h"
#include "platform/fs/FileSystem.h"
#include "platform/http/HttpClient.h"
#include "platform/store/Settings.h"

namespace varo {

namespace {

namespace fs = plat::fs;
using update::FileInfo;
using update::FileList;
using RetType = Launcher::UpdateRetType;

// Both paths are relative to the update folder, and each list has its signature beside it. The
// pending list replaces the downloaded one only at the end of commitUpdate(), so until then a
// restart still sees the old list as current.
constexpr const char* kDownloadedList = "launcher/flist";
constexpr const char* kPendingList = "launcher/flist.new";
constexpr const char* kLauncherPackage = "launcher_new.zip";
constexpr const char* kChangePackage = "change.zip";
// The list inside the launcher package.
constexpr const char* kPackagedListEntry = "launcher/flist";

// The version reply is one flat object.
constexpr size_t kVersionReplyDepth = 8;

// Serves paths on disk and entry names inside the package alike, as both use the same suffix.
std::string sig(const std::string& path) { return path + update::kSignatureSuffix; }

plat::Settings& settings() { return plat::Settings::shared(); }

}  // namespace

// Fills `config` and `version` from the reply, the config value as decimal text whether it came as
// a number or as a string of digits. `config` may already be set when the version is then refused,
// so the results count only if this returns true.
bool readVersionReply(const std::string& body, std::string& config, std::string& version, std::string& why) {
    const std::optional<plat::Record> parsed = plat::parseRecord(body, kVersionReplyDepth);
    if (!parsed || !parsed->is_object() || !parsed->contains("config_value") || !parsed->contains("version")) {
        why = "the version reply lacks config_value or version";
        return false;
    }
    const plat::Record& j = *parsed;
    const auto& c = j["config_value"];
    // Tested ahead of the signed case so that a value beyond the signed 64-bit range keeps its
    // digits.
    if (c.is_number_unsigned()) {
        config = std::to_string(c.get<uint64_t>());
    } else if (c.is_number_integer()) {
        config = std::to_string(c.get<int64_t>());
    } else if (c.is_string() && !c.get_ref<const std::string&>().empty() &&
               c.get_ref<const std::string&>().find_first_not_of("0123456789") == std::string::npos) {
        config = c.get<std::string>();
    } else {
        why = "the version reply's config_value is not a whole number";
        return false;
    }
    if (!j["version"].is_string() || !update::parseVersion(j["version"].get_ref<const std::string&>())) {
        why = "the version reply's version is not dotted whole numbers";
        return false;
    }
    version = j["version"].get<std::string>();
    return true;
}

namespace {

std::string packagedListPath() { return fs::join(plat::resourceRoot(), Launcher::fListName); }

// Writes beside the target and then replaces it, so a write that fails or is cut short leaves the
// previous file at `path` whole.
bool writeTextFile(const std::string& path, const std::string& text) {
    return fs::writeFileNoFollow(path + ".tmp", text) && fs::replaceFile(path + ".tmp", path);
}

}  // namespace

std::shared_ptr<Updatemgr> Updatemgr::create() { return create(Options{}); }

std::shared_ptr<Updatemgr> Updatemgr::create(Options options) {
    return std::shared_ptr<Updatemgr>(new Updatemgr(std::move(options)));
}

// An empty option selects the default. The folder's initializer reads options_, so options_ must
// stay declared ahead of folder_ in the class.
Updatemgr::Updatemgr(Options options)
    : options_(std::move(options)),
      folder_(options_.updateFolder.empty() ? plat::FileUtils::updateFolder() : options_.updateFolder) {
    if (options_.packagedList.empty()) options_.packagedList = packagedListPath();
}

Updatemgr::~Updatemgr() { detach(); }

// Stops pending work and forgets the view; the steps test view_ before each use, so they can go on
// without one. It may be called repeatedly, and the destructor calls it too.
void Updatemgr::detach() {
    if (request_) plat::HttpClient::shared().cancel(request_);
    request_ = 0;
    retryTimer_.cancel();
    view_ = nullptr;
}

void Updatemgr::init(UpdaterView* view, std::function<void()> enterGame) {
    // Kept as a bare pointer, so detach() has to be called before the view is destroyed.
    view_ = view;
    enterGame_ = std::move(enterGame);
    curReUpdateCount_ = 0;
    auto& files = plat::FileUtils::shared();
    files.addSearchPath(folder_.pathOf("animations/"));
    files.addSearchPath(plat::resourceRoot());
    files.addSearchPath(fs::join(plat::resourceRoot(), "animations/"));
}

// A. Start: the current list is the downloaded one when it verifies and is
// not older than the packaged one, else the packaged one.
void Updatemgr::checkUpdate() {
    // A check may start while an earlier one is still waiting for a reply or a retry. Both are
    // dropped first, or two chains of steps would work on the same lists and files.
    if (request_) plat::HttpClient::shared().cancel(request_);
    request_ = 0;
    retryTimer_.cancel();
    state_ = State::CheckingLists;
    curReUpdateCount_ = 0;
    _fileListNew.reset();
    lastError_.clear();
    if (!folder_.ensure()) plat::logErrorf("updater: cannot create the update folder {}", folder_.root());

    std::string why;
    std::string text;
    std::optional<FileList> packaged;
    if (plat::readFile(options_.packagedList, text)) packaged = update::parseFileList(text, why);
    if (!packaged) {
        plat::logErrorf("updater: the packaged list {} is unusable ({}); every file counts as changed",
                        options_.packagedList, why.empty() ? "missing" : why);
        // Version "0" with no entries keeps the update going without a packaged list: a higher
        // server version counts as newer, and every file of the new list as added.
        packaged = FileList{"0", 0, {}};
    }
    _fileList = *packaged;
    const std::string downloaded = folder_.pathOf(kDownloadedList);
    // A folder without a downloaded list is the normal first start, so it is told apart from a
    // list that is refused and logs no error.
    if (fs::kindOf(downloaded) != fs::Kind::Missing) {
        if (auto list = readSignedList(downloaded, why)) {
            // Downloaded files can be older after the app itself was updated: a list at 1.2.0
            // under an app packaged at 1.3.0 is removed with all its files, which would otherwise
            // stand in for newer ones. Equal versions, and versions that cannot be compared, keep
            // the downloaded list.
            if (update::compareVersions(list->version, packaged->version).value_or(0) < 0) {
                plat::logInfof("updater: the downloaded files ({}) are older than the app's ({}); removing them",
                               list->version, packaged->version);
                folder_.removeAll();
                folder_.ensure();
            } else {
                _fileList = std::move(*list);
            }
        } else {
            plat::logErrorf("updater: the downloaded list is refused ({}); the app's list stands", why);
        }
    }
    dataAnalysis("Request Version 1", "NO1");
    requestGameVersion();
}

// B. The version request.
void Updatemgr::requestGameVersion() {
    state_ = State::AskingVersion;
    plat::HttpRequest req;
    req.method = plat::HttpRequest::Method::Get;
    req.url = Launcher::current().versionUrl;
    req.connectTimeoutSeconds = options_.versionConnectTimeout;
    req.timeoutSeconds = options_.versionTimeout;
    request_ = plat::HttpClient::shared().send(
        std::move(req), plat::weakly(this, [](Updatemgr& self, const plat::HttpResponse& r) {
            // Cleared before the reply is handled, because handling it may send the next request.
            // Clearing afterwards would wipe that request's handle, and detach() could no longer
            // cancel it.
            self.request_ = 0;
            if (!r.completed()) return self.onVersionReply(false, {}, r.error);
            if (r.status != 200) return self.onVersionReply(false, {}, "HTTP status " + std::to_string(r.status));
            self.onVersionReply(true, r.body, {});
        }));
}

// A transport error, a status other than 200 and an unusable body all end in the same retry of the
// version request.
void Updatemgr::onVersionReply(bool ok, const std::string& body, const std::string& failure) {
    std::string why = failure;
    std::string config, version;
    if (ok && !readVersionReply(body, config, version, why)) ok = false;
    if (!ok) {
        dataAnalysis("Request Version Net failed 1", "NO1");
        return failed("the version request failed: " + why, &Updatemgr::requestGameVersion);
    }
    // Held until _endUpdate(), which saves them to the settings only if the run succeeds.
    config_value = config;
    gameversion = version;
    cur_version = _fileList.version;
    // The launcher package step gets its own full number of attempts, whatever the version request
    // used up.
    curReUpdateCount_ = 0;
    dataAnalysis("Request Version Success 1", "NO1");
    // Assumed from here on, so that a run with nothing to fetch ends as a success; a later failure
    // overwrites it.
    _updateRetType = RetType::SUCCESSED;
    plat::logInfof("updater: files {}, server {} (config {})", cur_version, gameversion, config_value);

    // With files at 1.4.2 and the server at 1.5.0 the result is negative and the update begins.
    // Versions that cannot be compared count as equal, so they start none.
    if (update::compareVersions(cur_version, gameversion).value_or(0) < 0) {
        // A config value of 0 (in any number of digits): the app itself is too old.
        if (config_value.find_first_not_of('0') == std::string::npos) {
            // The chain ends here without calling enterGame_: the player gets the alert and the
            // game does not start.
            state_ = State::ForceUpdate;
            if (view_) view_->alertForceUpdateTip();
            folder_.removeAll();
            return;
        }
        dataAnalysis("update launcher 2", "NO2");
        _requestFlistFromServer();
        if (view_) view_->updateTipLabel(L_Tip::text("STR_LCHER_UPD_LAUNCHER_TEXT"));
        return;
    }
    // No newer version: a package download begun earlier and never finished
    // is fetched again.
    if (!settings().getBool(kDownloadResKey, true) && !settings().getString(kDownloadResUrlKey).empty())
        return _requestResFileFromServer();
    _endUpdate();
}

// C. The launcher package, which brings the new list.
void Updatemgr::_requestFlistFromServer() {
    state_ = State::LauncherPackage;
    const std::string file = folder_.scratchPath(kLauncherPackage);
    // Fetched whole on every attempt, without resuming or reporting progress. The callback may
    // capture `this` because download() calls it either before returning or from a reply handler
    // that is given the manager.
    download(Launcher::current().updateUrl + Launcher::lcherZipName_new, file, false, false,
             [this, file](bool ok, long status, const std::string& why) {
                 if (!ok)
                     return failed("the launcher package did not arrive: " + why, &Updatemgr::_requestFlistFromServer);
                 std::string error;
                 auto files = folder_.unpack(file, options_.limits, error);
                 // Deleted whether it was accepted or not, so a refused archive is never found
                 // again by a later step.
                 fs::removeFile(file);
                 if (!files) return refused("the launcher package is refused: " + error);
                 std::string text, signature;
                 // Only the list and its signature are used from this package. They have to be
                 // read before clearScratch() below, which deletes the unpacked files. If the list
                 // is absent, `text` stays empty and keepPendingList() refuses it.
                 for (const auto& f : *files) {
                     if (f.info.name == kPackagedListEntry) plat::readFile(f.path, text);
                     if (f.info.name == sig(kPackagedListEntry)) plat::readFile(f.path, signature);
                 }
                 // Spares a partly downloaded change package, which _requestResFileFromServer()
                 // may still be able to resume.
                 folder_.clearScratch(kChangePackage);
                 if (!keepPendingList(text, signature, error)) return refused("the new file list is refused: " + error);
                 _onFlistDownloadCallback();
             });
}

bool Updatemgr::keepPendingList(const std::string& text, const std::string& signature, std::string& why) const {
    if (text.empty()) {
        why = "the launcher package holds no list";
        return false;
    }
    // The signature covers the raw text, so it is checked before the parser sees any of it.
    if (!update::fileListSignatureValid(text, signature, update::trustedReleaseKey())) {
        why = "its signature is not valid";
        return false;
    }
    if (!update::parseFileList(text, why)) return false;
    const std::string pending = folder_.pathOf(kPendingList);
    if (!fs::makeDirs(folder_.root(), "launcher", &why)) return false;
    // The signature is written first. A stop between the two writes leaves an older list beside a
    // newer signature, which readSignedList() refuses, rather than a new list that has no
    // signature yet.
    if (!writeTextFile(sig(pending), signature) || !writeTextFile(pending, text)) {
        why = "it cannot be written";
        return false;
    }
    return true;
}

// D. The new list.
void Updatemgr::_onFlistDownloadCallback() {
    state_ = State::NewList;
    dataAnalysis("update flist 3", "NO3");
    std::string why;
    // Read back from disk and verified again, so what the update works from is what a restart
    // would find.
    _fileListNew = readSignedList(folder_.pathOf(kPendingList), why);
    if (!_fileListNew) {
        _updateRetType = RetType::OTHER_ERROR;
        lastError_ = "the new file list cannot be read: " + why;
        plat::logError("updater: " + lastError_);
        return _endUpdate();
    }
    // Versions that cannot be compared count as different here, so the update goes on; just a
    // proven match drops the pending list.
    if (update::compareVersions(_fileListNew->version, _fileList.version).value_or(1) == 0) {
        fs::removeFile(folder_.pathOf(kPendingList));
        fs::removeFile(sig(folder_.pathOf(kPendingList)));
        _fileListNew.reset();
        _updateRetType = RetType::SUCCESSED;
        return _endUpdate();
    }
    _needDownloadFiles = needDownloadFiles(_fileList.fileInfoList, _fileListNew->fileInfoList, folder_);
    // Happens when an earlier run staged or placed the files but stopped before the new list
    // became current; only the commit is left to do.
    if (_needDownloadFiles.empty()) {
        plat::logInfo("updater: every changed file is here already; nothing to request");
        return commitUpdate();
    }
    // A JSON array of names in one string, such as ["a.png","b.png"].
    const std::string datalist = nlohmann::json(_needDownloadFiles).dump();
    const std::string url = Launcher::current().requestZipUrl(datalist, _fileList.bgkVersion);
    // A partial file is worth resuming only for the same request. With another URL its bytes
    // belong to a different package, and continuing it would join two archives into one broken
    // file.
    if (url != settings().getString(kDownloadResUrlKey)) fs::removeFile(folder_.scratchPath(kChangePackage));
    // Saved before the download starts, so that onVersionReply() can find the request again after
    // a restart.
    settings().setString(kDownloadResUrlKey, url);
    settings().flush();
    plat::logInfof("updater: asking for {} changed files", _needDownloadFiles.size());
    _requestResFileFromServer();
}

// Names the fresh entries that are new or have another code and are not on disk yet. With a (code
// 1) and b (code 2) current, and a (1), b (3) and c (4) fresh, it returns b and c, less those
// already staged or in place. The codes are compared first, so unchanged files are never hashed.
std::vector<std::string> Updatemgr::needDownloadFiles(const std::vector<FileInfo>& current,
                                                      const std::vector<FileInfo>& fresh,
                                                      const update::UpdateFolder& folder) {
    std::vector<const FileInfo*> unmatched;
    for (const auto& e : current) unmatched.push_back(&e);
    std::vector<std::string> names;
    for (const auto& e : fresh) {
        auto it =
            std::find_if(unmatched.begin(), unmatched.end(), [&](const FileInfo* c) { return c->name == e.name; });
        if (it != unmatched.end()) {
            const bool same = (*it)->code == e.code;
            // Each current entry is matched once; a name repeated in the fresh list finds no
            // partner the second time and counts as new.
            unmatched.erase(it);
            if (same) continue;
        }
        if (folder.isStaged(e) || folder.isInPlace(e)) continue;
        names.push_back(e.name);
    }
    return names;
}

// E. The change package (also a resumed one).
void Updatemgr::_requestResFileFromServer() {
    state_ = State::PackageDownload;
    if (view_) view_->updateTipLabel(L_Tip::text("STR_LCHER_UPDATING_TEXT"));
    // False marks a package as begun but not finished. It is flushed before the transfer, so it
    // survives the app being killed, and commitUpdate() alone sets it back to true.
    settings().setBool(kDownloadResKey, false);
    settings().flush();
    const std::string stored = settings().getString(kDownloadResUrlKey);
    // The stored URL goes through withRequestKey() for each attempt, while the settings keep the
    // plain form that _onFlistDownloadCallback() compares.
    download(Launcher::withRequestKey(stored), folder_.scratchPath(kChangePackage), true, true,
             [this](bool ok, long status, const std::string& why) {
                 if (ok) return onPackageArrived();
                 // 416 means the server cannot serve the range asked for, so the partial file does
                 // not fit its package. Without deleting it, every retry would ask for the same
                 // range and fail again.
                 if (status == 416) fs::removeFile(folder_.scratchPath(kChangePackage));
                 failed("the package did not arrive: " + why, &Updatemgr::_requestResFileFromServer);
             });
}

void Updatemgr::onPackageArrived() {
    std::string why;
    // A resumed download belongs to the pending list, when one newer than
    // the current list waits; otherwise to the current list.
    if (!_fileListNew) {
        _fileListNew = readSignedList(folder_.pathOf(kPendingList), why);
        if (_fileListNew && update::compareVersions(_fileListNew->version, _fileList.version).value_or(0) <= 0)
            _fileListNew.reset();
    }
    const FileList& target = _fileListNew ? *_fileListNew : _fileList;
    const std::string file = folder_.scratchPath(kChangePackage);
    auto files = folder_.unpack(file, options_.limits, why);
    // Removed even when refused, so a later attempt starts from the first byte instead of resuming
    // a bad archive.
    fs::removeFile(file);
    if (!files) return refused("the package is refused: " + why);
    if (!folder_.stage(*files, target.fileInfoList, why)) {
        folder_.clearScratch();
        return refused("the package is refused: " + why);
    }
    // The staged copies lie beside their destinations, outside the scratch folder, so clearing it
    // does not touch them.
    folder_.clearScratch();
    commitUpdate();
}

// Every file staged: into place, the dropped files out, the new list current.
void Updatemgr::commitUpdate() {
    if (!_fileListNew) {
        settings().setBool(kDownloadResKey, true);
        settings().flush();
        _updateRetType = RetType::SUCCESSED;
        return _endUpdate();
    }
    // Wider than _needDownloadFiles, which leaves out files that were staged earlier; those still
    // have to be moved into place.
    std::vector<FileInfo> changed;
    for (const auto& e : _fileListNew->fileInfoList) {
        auto it = std::find_if(_fileList.fileInfoList.begin(), _fileList.fileInfoList.end(),
                               [&](const FileInfo& c) { return c.name == e.name; });
        if (it == _fileList.fileInfoList.end() || it->code != e.code) changed.push_back(e);
    }
    std::string why;
    if (!folder_.commit(changed, why)) return refused("the update is incomplete: " + why);
    // Runs after the commit, so a refused update has deleted nothing, and before _fileList is
    // replaced, since the old list tells what to delete.
    folder_.removeDropped(_fileList.fileInfoList, _fileListNew->fileInfoList);
    const std::string pending = folder_.pathOf(kPendingList), current = folder_.pathOf(kDownloadedList);
    // The signature moves first. If the list does not follow, the old list lies beside the new
    // signature, readSignedList() refuses it, and the next check falls back to the packaged list.
    if (!fs::replaceFile(sig(pending), sig(current)) || !fs::replaceFile(pending, current)) {
        _updateRetType = RetType::OTHER_ERROR;
        lastError_ = "the new list cannot be put in place";
        plat::logError("updater: " + lastError_);
        return _endUpdate();
    }
    plat::logInfof("updater: {} files updated to {}", changed.size(), _fileListNew->version);
    _fileList = std::move(*_fileListNew);
    // Moving from the optional leaves it engaged, so it is reset explicitly: other steps take a
    // set _fileListNew as an update under way.
    _fileListNew.reset();
    settings().setBool(kDownloadResKey, true);
    settings().flush();
    _updateRetType = RetType::SUCCESSED;
    _endUpdate();
}

// F. Finish.
void Updatemgr::_endUpdate() {
    // A network error shows the alert and holds the game back. Every other result enters the game,
    // but only a success saves the version; after a refusal the saved one stays as it was.
    if (view_) view_->stopUpdateTips();
    if (_updateRetType == RetType::NETWORK_ERROR) {
        state_ = State::ErrorAlert;
        if (view_) view_->alertUpdateErrView();
        return;
    }
    if (_updateRetType == RetType::SUCCESSED) {
        settings().setString(kAppVersionKey, config_value);
        settings().setString(kVersionKey, gameversion);
    }
    _enter_game();
}

// G. Hand-over. Downloaded packages hold data only: nothing of them is run.
void Updatemgr::_enter_game() {
    dataAnalysis("finish game update 5", "NO5");
    // The flush below also writes out the version values that _endUpdate() has just set.
    settings().setBool(kUnzipKey, true);
    settings().flush();
    state_ = State::Finished;
    if (enterGame_) enterGame_();
}

// Counts a failure of one step and either runs that step again later or gives up with the alert.
// With alertOnFailure at 3, say, the first two failures are retried and the third alerts. The
// count then returns to zero, so another try gets the full number again.
void Updatemgr::failed(const std::string& why, void (Updatemgr::*retry)()) {
    lastError_ = why;
    ++curReUpdateCount_;
    plat::logWarnf("updater: {} (failure {} of {})", why, curReUpdateCount_, options_.alertOnFailure);
    if (curReUpdateCount_ >= options_.alertOnFailure) {
        curReUpdateCount_ = 0;
        _updateRetType = RetType::NETWORK_ERROR;
        state_ = State::ErrorAlert;
        if (view_) view_->alertUpdateErrView();
        return;
    }
    // The wait doubles with each failure up to the longest delay: a first delay of 1 second and a
    // longest of 5 would give 1, 2, 4, 5, 5. The count is at least 1 here, so the exponent starts
    // at 0.
    const double delay =
        std::min(options_.longestRetryDelay, options_.firstRetryDelay * std::pow(2.0, curReUpdateCount_ - 1));
    retryTimer_ = plat::sharedScheduler().performWithDelay(plat::weakly(this,
                                                                        [retry](Updatemgr& self) {
                                                                            // Done before the step runs, as the step can fail at
                                                                            // once and set a new timer through failed();
                                                                            // cancelling afterwards would stop that one.
                                                                            self.retryTimer_.cancel();
                                                                            (self.*retry)();
                                                                        }),
                                                           delay);
}

// For content that arrived but cannot be accepted. It is not retried within this run; the chain
// goes straight to its end.
void Updatemgr::refused(const std::string& why) {
    _updateRetType = RetType::MD5_ERROR;
    lastError_ = why;
    plat::logErrorf("updater: {}; the game starts with the files it has", why);
    _endUpdate();
}

// Fetches `url` into `file` and reports through `done`, with status 0 when no HTTP answer came. If
// the scratch folder cannot be made, `done` runs before this returns, so callers must set their
// state first.
void Updatemgr::download(const std::string& url, const std::string& file, bool resume, bool progress,
                         std::function<void(bool ok, long status, const std::string& why)> done) {
    std::string why;
    if (!folder_.ensure() || !fs::makeDirs(folder_.root(), ".staging", &why)) {
        return done(false, 0, why.empty() ? "the scratch folder is unusable" : why);
    }
    plat::HttpRequest req;
    req.method = plat::HttpRequest::Method::Get;
    req.url = url;
    req.downloadTo = file;
    req.resume = resume;
    req.timeoutSeconds = 0;
    req.connectTimeoutSeconds = options_.downloadConnectTimeout;
    req.stallSeconds = options_.downloadStallSeconds;
    req.maxBodyBytes = options_.maxDownloadBytes;
    if (progress) {
        req.onProgress = plat::weakly(this, [](Updatemgr& self, uint64_t doneBytes, uint64_t total) {
            if (self.view_) self.view_->onResProgress(doneBytes, total);
        });
    }
    request_ = plat::HttpClient::shared().send(
        std::move(req), plat::weakly(this, [done](Updatemgr& self, const plat::HttpResponse& r) {
            // Cleared first for the same reason as in requestGameVersion(): `done` may start the
            // next download.
            self.request_ = 0;
            if (!r.completed()) return done(false, 0, r.error);
            // 206 answers a resumed download with the remaining part; 200 brings the whole file.
            if (r.status != 200 && r.status != 206)
                return done(false, r.status, "HTTP status " + std::to_string(r.status));
            done(true, r.status, {});
        }));
}

// The one way a list on disk is accepted: read, verified against its signature, then parsed. A
// missing signature file counts as an invalid signature, and `why` tells the caller which check
// failed.
std::optional<FileList> Updatemgr::readSignedList(const std::string& path, std::string& why) const {
    std::string text, signature;
    if (!plat::readFile(path, text)) {
        why = "missing";
        return std::nullopt;
    }
    if (!plat::readFile(sig(path), signature) ||
        !update::fileListSignatureValid(text, signature, update::trustedReleaseKey())) {
        why = "its signature is not valid";
        return std::nullopt;
    }
    return update::parseFileList(text, why);
}

void Updatemgr::dataAnalysis(const std::string& id, const std::string& data) const {
    plat::bridge::trackEvent(id, data);
}

}  // namespace varo
