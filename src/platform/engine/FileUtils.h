#pragma once
// The file search path: a name is looked up in each search folder in turn.
// The writable update folder ("upd/" in the writable folder) comes first, so
// that downloaded files replace packaged ones; the packaged resources follow.
//
// A name that no folder holds is remembered as missing until the search path
// changes or `purgeCachedEntries` is called: a screen asks for dozens of
// names its art lacks, or that its loader tries in several forms, and each
// miss looked in some thirty folders. Whoever puts new files into a search
// folder while the program runs calls it (the update folder does when it
// moves an update into place). A name that is found is looked up afresh each
// time, so a file written into an earlier folder takes over at once.
#include <mutex>
#include <string>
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
    // absolute path stands for itself.
    std::string fullPathForFilename(const std::string& name) const;
    bool isFileExist(const std::string& name) const { return !fullPathForFilename(name).empty(); }
    // False when the file is missing or unreadable.
    bool getContents(const std::string& name, std::string& out) const;
    // Forgets the names remembered as missing: the search folders changed.
    void purgeCachedEntries();
    static std::string updateFolder();

private:
    FileUtils();
    std::string searchFolders(const std::string& name) const;

    std::vector<std::string> searchPaths_;
    mutable std::unordered_set<std::string> missing_;
    mutable std::mutex missingMutex_;
};

}  // namespace plat
