#pragma once
// The file search path: a name is looked up in each search folder in turn.
// The writable update folder ("upd/" in the writable folder) comes first, so
// that downloaded files replace packaged ones; the packaged resources follow.
#include <mutex>
#include <string>
#include <unordered_map>
#include <unordered_set>
#include <vector>

namespace plat {

class FileUtils {
public:
    static FileUtils& shared();

    // Back to the defaults: the update folder, then the packaged resources.
    void resetSearchPaths();
    const std::vector<std::string>& getSearchPaths() const { return searchPaths_; }
    void setSearchPaths(std::vector<std::string> paths);
    // Adds a folder (once); at the front or the back.
    void addSearchPath(const std::string& folder, bool front = false);
    // The full path of the first match, or empty when nothing matches. An
    // absolute path stands for itself. The packaged resources do not change
    // while the program runs: each of their folders is listed once, when a
    // name is first looked up in it, and later look-ups there read the list.
    // The update folder and the other writable folders, which the updater
    // and the downloads write, are looked at every time. Any thread.
    std::string fullPathForFilename(const std::string& name) const;
    // Forgets the packaged folders' lists (tests that write there).
    void forgetListings();
    // Folders listed so far (tests).
    size_t listedFolders() const;
    bool isFileExist(const std::string& name) const { return !fullPathForFilename(name).empty(); }
    // False when the file is missing or unreadable.
    bool getContents(const std::string& name, std::string& out) const;
    static std::string updateFolder();

private:
    FileUtils();
    bool isFileIn(const std::string& folder, const std::string& name, const std::string& root,
                  const std::string& writable) const;
    std::vector<std::string> searchPaths_;
    mutable std::mutex listingsMutex_;
    // Regular files (links followed) by packaged folder.
    mutable std::unordered_map<std::string, std::unordered_set<std::string>> listings_;
};

}  // namespace plat
