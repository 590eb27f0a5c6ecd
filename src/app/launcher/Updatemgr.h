#pragma once
// The updater: at every start it asks the version service whether the
// client's files are current; when they are not it downloads the launcher
// package with the new signed file list, asks the update server for one
// package of the changed files, checks and stages every file against the
// list and only then moves them into place; at the end it hands over to the
// game. An interrupted download resumes where it stopped, in this run or
// the next. The update scene shows what it does through UpdaterView.
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "app/launcher/FileList.h"
#include "app/launcher/Launcher.h"
#include "app/launcher/UpdateFolder.h"
#include "platform/core/Scheduler.h"

namespace varo {

// The config value and the server version of the version service's reply
// (JSON, nested at most a few levels); false with `why` when either is
// missing or malformed. The update gates on it.
bool readVersionReply(const std::string& body, std::string& config, std::string& version, std::string& why);

// The five things the updater asks of the update scene.
class UpdaterView {
public:
    virtual ~UpdaterView() = default;
    virtual void updateTipLabel(const std::string& text) = 0;
    virtual void onResProgress(uint64_t done, uint64_t total) = 0;
    virtual void stopUpdateTips() = 0;
    virtual void alertUpdateErrView() = 0;
    virtual void alertForceUpdateTip() = 0;
};

class Updatemgr : public std::enable_shared_from_this<Updatemgr> {
public:
    // Settings keys.
    static constexpr const char* kDownloadResKey = "download_res";
    static constexpr const char* kDownloadResUrlKey = "download_res_url";
    static constexpr const char* kAppVersionKey = "appVersion";
    static constexpr const char* kVersionKey = "version";
    static constexpr const char* kUnzipKey = "unzip";

    struct Options {
        std::string packagedList;  // default: "flist" in the packaged resources
        std::string updateFolder;  // default: "upd/" in the writable folder
        update::PackageLimits limits;
        // The error alert comes with this consecutive failure of a request;
        // before it each failure waits, from the first delay doubling up to
        // the longest, and tries again.
        int alertOnFailure = 6;
        double firstRetryDelay = 0.5;
        double longestRetryDelay = 8;
        double versionConnectTimeout = 3;
        double versionTimeout = 10;
        double downloadConnectTimeout = 5;
        double downloadStallSeconds = 30;
        uint64_t maxDownloadBytes = 512ull << 20;
    };

    enum class State {
        Idle,
        CheckingLists,
        AskingVersion,
        ForceUpdate,
        LauncherPackage,
        NewList,
        PackageDownload,
        ErrorAlert,
        Finished
    };

    static std::shared_ptr<Updatemgr> create();
    static std::shared_ptr<Updatemgr> create(Options options);
    ~Updatemgr();
    Updatemgr(const Updatemgr&) = delete;
    Updatemgr& operator=(const Updatemgr&) = delete;

    // Keeps the view (not owned: the scene owns the updater) and the hand-over
    // to the game, and adds the animation folders to the file search path.
    void init(UpdaterView* view, std::function<void()> enterGame);
    // Starts the whole check over, with a fresh retry count.
    void checkUpdate();
    // Stops every request and timer; no callback reaches the view after it.
    void detach();

    State state() const { return state_; }
    Launcher::UpdateRetType outcome() const { return _updateRetType; }
    int curReUpdateCount() const { return curReUpdateCount_; }
    // Why the last package or list was refused, or the last request failed.
    const std::string& lastError() const { return lastError_; }
    const update::FileList& currentList() const { return _fileList; }
    const update::UpdateFolder& folder() const { return folder_; }
    // The names asked for by the last package request.
    const std::vector<std::string>& requestedNames() const { return _needDownloadFiles; }

    // The download list: the names of the new list, in its order, whose
    // files differ from the current list's and are neither staged nor in
    // place with the new digests.
    static std::vector<std::string> needDownloadFiles(const std::vector<update::FileInfo>& current,
                                                      const std::vector<update::FileInfo>& fresh,
                                                      const update::UpdateFolder& folder);

private:
    explicit Updatemgr(Options options);

    void requestGameVersion();
    void onVersionReply(bool ok, const std::string& body, const std::string& why);
    void _requestFlistFromServer();
    void _onFlistDownloadCallback();
    void _requestResFileFromServer();
    void onPackageArrived();
    void commitUpdate();
    void _endUpdate();
    void _enter_game();

    // A request failed: wait and try again, or the alert on the last failure.
    void failed(const std::string& why, void (Updatemgr::*retry)());
    // A list or package was refused: logged, and the game starts as it is.
    void refused(const std::string& why);
    void download(const std::string& url, const std::string& file, bool resume, bool progress,
                  std::function<void(bool ok, long status, const std::string& why)> done);
    std::optional<update::FileList> readSignedList(const std::string& path, std::string& why) const;
    bool keepPendingList(const std::string& text, const std::string& signature, std::string& why) const;
    void dataAnalysis(const std::string& id, const std::string& data) const;

    Options options_;
    update::UpdateFolder folder_;
    UpdaterView* view_ = nullptr;
    std::function<void()> enterGame_;
    State state_ = State::Idle;
    int curReUpdateCount_ = 0;
    update::FileList _fileList;
    std::optional<update::FileList> _fileListNew;
    std::string config_value;
    std::string gameversion;
    std::string cur_version;
    Launcher::UpdateRetType _updateRetType = Launcher::UpdateRetType::SUCCESSED;
    std::vector<std::string> _needDownloadFiles;
    std::string lastError_;
    uint64_t request_ = 0;  // the one request out
    plat::Subscription retryTimer_;
};

}  // namespace varo
