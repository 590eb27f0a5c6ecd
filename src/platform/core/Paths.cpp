#include "platform/core/Paths.h"

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>

#include <fcntl.h>
#include <sys/stat.h>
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
    // One read into a buffer of the file's size: the tables and layouts of
    // the start-up are read here, and a stream copy cost as much as parsing.
    const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0) return false;
    struct stat st {};
    if (::fstat(fd, &st) != 0 || S_ISDIR(st.st_mode)) {
        ::close(fd);
        return false;
    }
    // The size is what fstat says; a file that grows meanwhile, or one whose
    // size is not known ahead (a pipe, /proc), is read on to its end.
    std::string data(size_t(st.st_size > 0 ? st.st_size : 0), '\0');
    size_t got = 0;
    char more[4096];
    while (true) {
        char* into = got < data.size() ? data.data() + got : more;
        const size_t room = got < data.size() ? data.size() - got : sizeof more;
        const ssize_t n = ::read(fd, into, room);
        if (n < 0 && errno == EINTR) continue;
        if (n < 0) {
            ::close(fd);
            return false;
        }
        if (n == 0) break;
        if (into == more) data.append(more, size_t(n));
        got += size_t(n);
    }
    ::close(fd);
    data.resize(got);
    out = std::move(data);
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
