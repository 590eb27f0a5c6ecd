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
}  // namespace

FileUtils& FileUtils::shared() {
    static FileUtils utils;
    return utils;
}

FileUtils::FileUtils() { resetSearchPaths(); }

std::string FileUtils::updateFolder() { return withSlash(writablePath()) + "upd/"; }

void FileUtils::resetSearchPaths() { searchPaths_ = {updateFolder(), withSlash(resourceRoot())}; }

void FileUtils::setSearchPaths(std::vector<std::string> paths) {
    searchPaths_.clear();
    for (auto& p : paths) addSearchPath(p);
}

void FileUtils::addSearchPath(const std::string& folder, bool front) {
    std::string f = withSlash(folder);
    if (std::find(searchPaths_.begin(), searchPaths_.end(), f) != searchPaths_.end()) return;
    if (front)
        searchPaths_.insert(searchPaths_.begin(), f);
    else
        searchPaths_.push_back(f);
}

std::string FileUtils::fullPathForFilename(const std::string& name) const {
    if (name.empty()) return {};
    if (name.front() == '/') return isRegularFile(name) ? name : std::string{};
    for (auto& folder : searchPaths_) {
        std::string path = folder + name;
        if (isRegularFile(path)) return path;
    }
    return {};
}

bool FileUtils::getContents(const std::string& name, std::string& out) const {
    std::string path = fullPathForFilename(name);
    return !path.empty() && readFile(path, out);
}

}  // namespace plat
