/*
 * Turns a file name into the path of its first match in an ordered list of folders, and reads
 * files through that look-up. Plain names in packaged folders are answered from cached directory
 * listings behind a mutex, while the rest are checked on disk. A cached listing stays until
 * forgetListings() drops it, which resetSearchPaths() also does.
 */
#include "platform/engine/FileUtils.h"

#include <algorithm>
#include <filesystem>

#include "platform/core/Paths.h"

namespace plat {

namespace {
std::string withSlash(std::string folder) {
    if (!folder.empty() && folder.back() != '/') folder += '/';
    return folder;
}
bool isRegularFile(const std::string& path) {
    std::error_code ec;
    return std::filesystem::is_regular_file(path, ec);
}
// A name whose folder part is plain ("ui/a.png", "a.png"): its folder's list
// answers for it.
bool plainName(const std::string& name) {
    // The test for "./" also catches "../". The name must not be empty, since back() is read;
    // fullPathForFilename returns early in that case.
    return name.find("./") == std::string::npos && name.find("//") == std::string::npos && name.back() != '/' &&
           name.back() != '.';
}
}  // namespace

FileUtils& FileUtils::shared() {
    static FileUtils utils;
    return utils;
}

FileUtils::FileUtils() { resetSearchPaths(); }

std::string FileUtils::updateFolder() { return withSlash(writablePath()) + "upd/"; }

void FileUtils::resetSearchPaths() {
    searchPaths_ = {updateFolder(), withSlash(resourceRoot())};
    forgetListings();
}

void FileUtils::forgetListings() {
    std::lock_guard lock(listingsMutex_);
    listings_.clear();
}

size_t FileUtils::listedFolders() const {
    std::lock_guard lock(listingsMutex_);
    return listings_.size();
}

bool FileUtils::isFileIn(const std::string& folder, const std::string& name, const std::string& root,
                         const std::string& writable) const {
    // Packaged means under the resource root but not under the writable folder, which may itself
    // lie inside the root. A root of just "/" is left out, as it would match every absolute
    // folder.
    const bool packaged = root.size() > 1 && folder.compare(0, root.size(), root) == 0 &&
                          folder.compare(0, writable.size(), writable) != 0;
    if (!packaged) return isRegularFile(folder + name);
    const size_t slash = name.rfind('/');
    // With the folder "res/", the name "ui/a.png" gives the listing key "res/ui/" and the file
    // "a.png".
    const std::string dir = folder + (slash == std::string::npos ? std::string() : name.substr(0, slash + 1));
    const std::string file = slash == std::string::npos ? name : name.substr(slash + 1);
    // Held while the folder is read, so two threads cannot both list it.
    std::lock_guard lock(listingsMutex_);
    auto it = listings_.find(dir);
    if (it == listings_.end()) {
        std::unordered_set<std::string> files;
        std::error_code ec;
        for (std::filesystem::directory_iterator entries(dir, ec), end; !ec && entries != end; entries.increment(ec)) {
            std::error_code kind;
            if (entries->is_regular_file(kind)) files.insert(entries->path().filename().string());
        }
        // A folder that cannot be read is stored too, with an empty or partial list, so files that
        // appear there later stay unseen until the lists are forgotten.
        it = listings_.emplace(dir, std::move(files)).first;
    }
    return it->second.count(file) != 0;
}

void FileUtils::setSearchPaths(std::vector<std::string> paths) {
    // The defaults go as well, so the update folder is searched only if `paths` names it.
    searchPaths_.clear();
    for (auto& p : paths) addSearchPath(p);
}

void FileUtils::addSearchPath(const std::string& folder, bool front) {
    std::string f = withSlash(folder);
    // A folder already present keeps its place, even when `front` is set.
    if (std::find(searchPaths_.begin(), searchPaths_.end(), f) != searchPaths_.end()) return;
    if (front)
        searchPaths_.insert(searchPaths_.begin(), f);
    else
        searchPaths_.push_back(f);
}

std::string FileUtils::fullPathForFilename(const std::string& name) const {
    if (name.empty()) return {};
    if (name.front() == '/') return isRegularFile(name) ? name : std::string{};
    const std::string root = withSlash(resourceRoot()), writable = withSlash(writablePath());
    const bool plain = plainName(name);
    for (auto& folder : searchPaths_)
        if (plain ? isFileIn(folder, name, root, writable) : isRegularFile(folder + name)) return folder + name;
    return {};
}

bool FileUtils::getContents(const std::string& name, std::string& out) const {
    std::string path = fullPathForFilename(name);
    return !path.empty() && readFile(path, out);
}

}  // namespace plat
