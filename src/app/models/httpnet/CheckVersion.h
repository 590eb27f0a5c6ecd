#pragma once
// The background package check: while the player is on a server it asks
// which numbered background package is the newest for that server, fetches
// every one the client lacks, one after another, checks each against its
// own signed list and moves its files into the update folder, and then asks
// the player to restart. Numbers compare as numbers. Making a check starts
// nothing; _checkUpdate() does (nothing in the client calls it yet).
#include <cstdint>
#include <memory>
#include <string>

#include "app/launcher/UpdateFolder.h"

namespace varo {

class CheckVersion : public std::enable_shared_from_this<CheckVersion> {
public:
    // Settings keys: the package the client holds and the newest announced.
    static constexpr const char* BACKGROUND_PKG_CLI_KEY = "MORVANE_BG_VERSION";
    static constexpr const char* BACKGROUND_PKG_SER_KEY = "MORVANE_BG_SER_VERSION";
    static constexpr double kTimeoutSeconds = 10;

    // The server id is read now: the addresses keep it even if the player
    // moves to another server later.
    static std::shared_ptr<CheckVersion> create(int64_t serverId, std::string updateFolder = {});
    // For the server the player has chosen (ServerMgr).
    static std::shared_ptr<CheckVersion> forCurrentServer();
    ~CheckVersion();

    void _checkUpdate();
    // The local number: the higher of the stored one and the file list's.
    int64_t _checkLocalBGKVersion();

    int64_t serverId() const { return serverId_; }
    bool finished() const { return finished_; }
    bool busy() const { return request_ != 0; }
    const std::string& lastError() const { return lastError_; }

private:
    CheckVersion(int64_t serverId, std::string updateFolder);
    void _downloadpkg(int64_t number);
    void onPackage(int64_t number, bool ok, const std::string& why);
    bool installPackage(int64_t number, std::string& why);
    void _endUpdate();
    void fail(const std::string& why);

    int64_t serverId_;
    update::UpdateFolder folder_;
    uint64_t request_ = 0;
    bool finished_ = false;
    std::string lastError_;
};

// Reads a setting's text as a number: text that is no number counts as 0.
int64_t numberOf(const std::string& text);

}  // namespace varo
