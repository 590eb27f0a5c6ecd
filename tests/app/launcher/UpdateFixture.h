/*
 * SetUp points the shared services at a temporary folder and starts a server; a test then
 * describes the installed app with packaged() and the offered one with release(), and lets
 * runCheck() or stepUntil() drive the updater. The outcome is read from view_, entered_, events_
 * and the request paths the server received. Settings, paths, the trusted key and the HTTP client
 * are shared by the whole process, so a derived fixture has to call both SetUp and TearDown of
 * this one, its own set-up after and its own clean-up before.
 */
#pragma once
// The update path against the real local test server: a writable folder of
// its own, a packaged file list, a test key pair (its public half trusted
// for the test), the HTTP test server with its update side serving release
// folders that the release tool builds, and a view that records what the
// updater shows. Time runs on the manual clock.
#include <gtest/gtest.h>

#include "platform/core/Record.h"

#include <chrono>
#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "app/launcher/FileList.h"
#include "app/launcher/Launcher.h"
#include "app/launcher/ReleaseKey.h"
#include "app/launcher/Updatemgr.h"
#include "pkgtool/ReleaseBuilder.h"
#include "platform/bridge/LauncherBridge.h"
#include "platform/core/FrameLoop.h"
#include "platform/core/Paths.h"
#include "platform/crypto/Ed25519.h"
#include "platform/engine/FileUtils.h"
#include "platform/fs/FileSystem.h"
#include "platform/fs/FsTestDir.h"
#include "platform/http/HttpClient.h"
#include "platform/store/Settings.h"
#include "testserver/http/HttpTestServer.h"
#include "testserver/http/UpdateServer.h"

namespace update_test {

using Files = std::map<std::string, std::string>;

// The alerts are only counted and no button is ever pressed, so an alert is where a check ends for
// the test.
struct RecordingView : varo::UpdaterView {
    std::vector<std::string> tips;
    std::vector<std::pair<uint64_t, uint64_t>> progress;
    int stops = 0, errorAlerts = 0, forceAlerts = 0;
    void updateTipLabel(const std::string& text) override { tips.push_back(text); }
    void onResProgress(uint64_t done, uint64_t total) override { progress.emplace_back(done, total); }
    void stopUpdateTips() override { ++stops; }
    void alertUpdateErrView() override { ++errorAlerts; }
    void alertForceUpdateTip() override { ++forceAlerts; }
};

class UpdateFixture : public ::testing::Test {
protected:
    void SetUp() override {
        plat::FrameLoop::shared().reset();
        // Kept before it is overwritten, so that TearDown can put it back.
        previousWritable_ = plat::writablePath();
        std::filesystem::create_directories(home());
        plat::setWritablePath(home());
        // Loaded before startServer(), which writes the server's address into these settings.
        plat::Settings::shared().load(home() + "/settings.json");
        plat::FileUtils::shared().resetSearchPaths();
        privateKey_ = *plat::crypto::ed25519NewPrivateKey();
        // The key pair is new for each test. release() builds with the same privateKey_, so its
        // releases match the public half trusted here.
        varo::update::setTrustedReleaseKey(*plat::crypto::ed25519PublicKey(privateKey_));
        startServer(nlohmann::json::object());
        plat::bridge::setEventTracker([this](const std::string& id, const std::string&) { events_.push_back(id); });
        // A starting point with no files; a test calls packaged() again to describe another
        // installed app.
        packaged("1.0.0", 1, {});
    }

    void TearDown() override {
        // The updater holds a pointer to view_ and a callback into this fixture, so it is let go
        // first. Open requests are cancelled next, before the server they talk to stops.
        updater_.reset();
        plat::HttpClient::shared().cancelAll();
        server_->stop();
        varo::update::setTrustedReleaseKey("");
        plat::bridge::setEventTracker({});
        plat::setWritablePath(previousWritable_);
        plat::FileUtils::shared().resetSearchPaths();
    }

    void startServer(const nlohmann::json& config) {
        // A test may call this again for another configuration. The old server is stopped before
        // update_ is replaced, because it was attached to that object.
        if (server_) server_->stop();
        update_ = std::make_unique<testserver::UpdateServer>(config);
        server_ = std::make_unique<testserver::HttpTestServer>(nlohmann::json::parse(R"({"routes": []})"));
        update_->attach(*server_);
        server_->start();
        plat::Settings::shared().setString(varo::Launcher::kDefaultDomainKey, server_->hostAndPort());
        // Made anew from the settings, so that the current launcher takes up the address written
        // just above.
        varo::Launcher::setCurrent(varo::Launcher::fromSettings());
    }

    std::string home() const { return dir_ / "home"; }
    std::string upd() const { return dir_ / "home/upd"; }
    std::string updFile(const std::string& name) const { return upd() + "/" + name; }

    static void writeFiles(const std::string& folder, const Files& files) {
        for (const auto& [name, content] : files) {
            // Names may contain folders: for "a/b.txt" the folder a has to exist before the file
            // is written.
            std::filesystem::create_directories(std::filesystem::path(folder + "/" + name).parent_path());
            ASSERT_TRUE(plat::writeFileAtomic(folder + "/" + name, content));
        }
    }
    // The app's own list of the files it ships with.
    void packaged(const std::string& version, int64_t bgk, const Files& files) {
        const std::string folder = dir_ / ("app_files_" + version);
        // Cleared first, so that a second call with the same version does not list files left by
        // the first.
        std::filesystem::remove_all(folder);
        std::filesystem::create_directories(folder);
        writeFiles(folder, files);
        std::string error;
        auto entries = pkgtool::describeFolder(folder, error);
        ASSERT_TRUE(entries) << error;
        // The updater is given this list alone; the files it describes stay in their own folder. A
        // second call overwrites the list, whatever its version.
        ASSERT_TRUE(plat::writeFileAtomic(packagedList(), varo::update::serializeFileList({version, bgk, *entries})));
    }
    std::string packagedList() const { return dir_ / "app/flist"; }
    // A release folder the update side serves from now on.
    std::string release(const std::string& version, int64_t bgk, const Files& files) {
        const std::string folder = dir_ / ("files_" + version);
        std::filesystem::remove_all(folder);
        std::filesystem::create_directories(folder);
        writeFiles(folder, files);
        const std::string out = dir_ / ("release_" + version);
        std::filesystem::remove_all(out);
        std::string error;
        // EXPECT and not ASSERT, since ASSERT returns without a value and this method returns a
        // string. After a failed build the test goes on and the folder is still set as the
        // release.
        EXPECT_TRUE(pkgtool::buildRelease({folder, version, bgk, privateKey_, out}, error)) << error;
        update_->setRelease(out);
        return out;
    }

    std::shared_ptr<varo::Updatemgr> makeUpdater() {
        varo::Updatemgr::Options options;
        options.packagedList = packagedList();
        updater_ = varo::Updatemgr::create(options);
        // Assigned in place, so the address handed to init() stays the same for each updater while
        // the counts start at zero.
        view_ = RecordingView{};
        entered_ = 0;
        updater_->init(&view_, [this] { ++entered_; });
        return updater_;
    }
    // Runs a check until the game is entered or an alert shows.
    ::testing::AssertionResult runCheck() {
        // An updater that already exists is used again with its counts kept. If an earlier check
        // ended in an alert or in the game, the condition below holds at once, so call
        // makeUpdater() before a check that has to be waited for.
        if (!updater_) makeUpdater();
        updater_->checkUpdate();
        return stepUntil([&] { return entered_ > 0 || view_.errorAlerts > 0 || view_.forceAlerts > 0; });
    }
    // Frames while a request is out; whole tenths of a second while waiting
    // on a timer. Bounded by two simulated minutes and twenty real seconds.
    ::testing::AssertionResult stepUntil(const std::function<bool()>& done) {
        const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(20);
        const double limit = clock_.now() + 120;
        auto& http = plat::HttpClient::shared();
        // The condition is tested before the limits, so a result that arrives in the last step
        // still counts as success.
        while (!done()) {
            if (std::chrono::steady_clock::now() > deadline || clock_.now() > limit)
                return ::testing::AssertionFailure()
                       << "not there after " << (clock_.now() > limit ? "two simulated minutes" : "20 real seconds")
                       << "; the updater entered the game " << entered_ << " times, showed " << view_.errorAlerts
                       << " error and " << view_.forceAlerts << " forced-update alerts, with " << http.pending()
                       << " HTTP requests out";
            if (http.pending() > 0) {
                // The server answers in real time, so this waits for it up to 20 ms and then moves
                // the clock by a single frame. Steps of 0.1 s here could run simulated timeouts
                // out while an answer is on its way.
                http.waitForFinished(std::chrono::milliseconds(20));
                clock_.stepFrames(1);
            } else {
                clock_.advance(0.1);
            }
        }
        return ::testing::AssertionSuccess();
    }

    std::vector<std::string> paths() const {
        std::vector<std::string> out;
        for (const auto& r : server_->received()) out.push_back(r.path);
        return out;
    }
    // Compares the end of each path, so "checkVersion.php" is found whatever folder precedes it.
    // The length test comes first because the unsigned subtraction would wrap for a path shorter
    // than the suffix.
    size_t countOf(const std::string& pathSuffix) const {
        size_t n = 0;
        for (const auto& p : paths())
            n += p.size() >= pathSuffix.size() &&
                 p.compare(p.size() - pathSuffix.size(), pathSuffix.size(), pathSuffix) == 0;
        return n;
    }
    // The marker keeps a file that cannot be read apart from an empty one and shows up in the
    // message of a failed comparison.
    std::string read(const std::string& path) const {
        std::string s;
        return plat::readFile(path, s) ? s : std::string("<missing>");
    }
    // Every file under the test folder except the update folder's.
    std::vector<std::string> filesOutsideUpd() const {
        std::vector<std::string> out;
        for (const auto& f : plat::fs::listFiles(dir_.str()))
            if (f.rfind("home/upd/", 0) != 0 && f != "home/settings.json") out.push_back(f);
        return out;
    }

    // Declared first and so destroyed last, after the servers and the updater that use files in
    // it.
    testutil::TempDir dir_{"varo_update"};
    std::string previousWritable_;
    std::string privateKey_;
    plat::ManualClock clock_;
    std::unique_ptr<testserver::UpdateServer> update_;
    // Declared after update_, so it is destroyed before the object attached to it.
    std::unique_ptr<testserver::HttpTestServer> server_;
    std::shared_ptr<varo::Updatemgr> updater_;
    RecordingView view_;
    int entered_ = 0;
    std::vector<std::string> events_;
};

}  // namespace update_test
