#pragma once
// The file search path: a name is looked up in each search folder in turn.
// The writable update folder ("upd/" in the writable folder) comes first, so
// that downloaded files replace packaged ones; the packaged resources follow.
#include <string>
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
    static std::string updateFolder();

private:
    FileUtils();
    std::vector<std::string> searchPaths_;
};

}  // namespace plat
