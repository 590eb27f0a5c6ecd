#include "platform/core/Paths.h"

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>

#include <unistd.h>

namespace plat {
namespace fs = std::filesystem;
namespace {

std::string& writable() {
    static std::string p;
    return p;
}
std::string findResources() {
    const fs::path exe(executableDir());
    const fs::path installed = exe / VARO_RESOURCES_FROM_BIN;
    std::error_code ec;
    if (fs::is_directory(installed, ec)) return installed.lexically_normal().string();
    return (exe / "res").string();
}

std::string& resources() {
    static std::string p = findResources();
    return p;
}
std::string& buildResources() {
    static std::string p;
    return p;
}

}  // namespace

const std::string& writablePath() {
    auto& p = writable();
    if (p.empty()) {
        if (const char* home = std::getenv("VARO_HOME"); home && *home)
            p = home;
        else if (const char* h = std::getenv("HOME"); h && *h)
            p = std::string(h) + "/.local/share/varo";
        else
            p = (fs::temp_directory_path() / "varo").string();
        std::error_code ec;
        fs::create_directories(p, ec);
    }
    return p;
}

void setWritablePath(const std::string& path) {
    writable() = path;
    std::error_code ec;
    fs::create_directories(path, ec);
}

const std::string& executableDir() {
    static const std::string dir = [] {
        std::error_code ec;
        fs::path exe = fs::read_symlink("/proc/self/exe", ec);
        return ec ? std::string() : exe.parent_path().string();
    }();
    return dir;
}

const std::string& resourceRoot() { return resources(); }
void setResourceRoot(const std::string& path) { resources() = path; }
const std::string& buildResourceRoot() {
    const std::string& set = buildResources();
    return set.empty() ? resourceRoot() : set;
}
void setBuildResourceRoot(const std::string& path) { buildResources() = path; }

bool readFile(const std::string& path, std::string& out) {
    std::ifstream in(path, std::ios::binary);
    if (!in) return false;
    std::ostringstream ss;
    ss << in.rdbuf();
    out = ss.str();
    return true;
}

bool writeFileAtomic(const std::string& path, const std::string& contents) {
    std::error_code ec;
    fs::path target(path);
    if (target.has_parent_path()) fs::create_directories(target.parent_path(), ec);
    const std::string tmp = path + ".tmp" + std::to_string(::getpid());
    {
        std::ofstream out(tmp, std::ios::binary | std::ios::trunc);
        if (!out) return false;
        out.write(contents.data(), static_cast<std::streamsize>(contents.size()));
        out.flush();
        if (!out) {
            out.close();
            fs::remove(tmp, ec);
            return false;
        }
    }
    fs::rename(tmp, target, ec);
    if (ec) {
        fs::remove(tmp, ec);
        return false;
    }
    return true;
}

bool fileExists(const std::string& path) {
    std::error_code ec;
    return fs::exists(path, ec);
}

}  // namespace plat
