#include "platform/core/Paths.h"

#include <atomic>
#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <vector>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include "platform/core/Log.h"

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

// Makes the missing parts of the path, from the top down, with `mode`;
// existing folders stay as they are.
std::string makeMissingFolders(const std::string& path, mode_t mode = 0700) {
    std::vector<fs::path> missing;
    for (fs::path at(path); !at.empty(); at = at.parent_path()) {
        struct stat st {};
        if (::stat(at.c_str(), &st) == 0) break;
        missing.push_back(at);
        if (at == at.parent_path()) break;
    }
    for (auto it = missing.rbegin(); it != missing.rend(); ++it)
        if (::mkdir(it->c_str(), mode) != 0 && errno != EEXIST)
            return "cannot create the folder " + it->string() + ": " + std::strerror(errno);
    return {};
}

}  // namespace

std::string makePrivateFolder(const std::string& path) {
    if (path.empty()) return "no folder was named";
    if (std::string why = makeMissingFolders(path); !why.empty()) return why;
    struct stat st {};
    if (::stat(path.c_str(), &st) != 0) return "cannot create the folder " + path + ": " + std::strerror(errno);
    if (!S_ISDIR(st.st_mode)) return path + " is in the way (not a folder)";
    if (st.st_uid != ::geteuid()) return "the folder " + path + " belongs to another account";
    // A folder of an older run may be open to others.
    if ((st.st_mode & 077) != 0 && ::chmod(path.c_str(), 0700) != 0)
        return "cannot make the folder " + path + " owner-only: " + std::strerror(errno);
    return {};
}

std::string chooseWritableFolder(std::string& why) {
    why.clear();
    std::string path;
    if (const char* home = std::getenv("VARO_HOME"); home && *home)
        path = home;
    else if (const char* h = std::getenv("HOME"); h && *h)
        path = std::string(h) + "/.local/share/varo";
    else {
        // No home: a fresh folder that only this account can have made; a
        // fixed name there could be another account's.
        std::error_code ec;
        std::string pattern = (fs::temp_directory_path(ec) / "varo-XXXXXX").string();
        if (ec) pattern = "/tmp/varo-XXXXXX";
        if (!::mkdtemp(pattern.data())) {
            why =
                "no home folder (set VARO_HOME or HOME), and no private folder can be made under the temporary "
                "folder: " +
                std::string(std::strerror(errno));
            return {};
        }
        logWarnf(
            "Paths: no home folder (VARO_HOME, HOME); this run keeps its files in {}, which a later run does "
            "not find again",
            pattern);
        return pattern;
    }
    why = makePrivateFolder(path);
    return why.empty() ? path : std::string();
}

const std::string& writablePath() {
    auto& p = writable();
    if (p.empty()) {
        std::string why;
        p = chooseWritableFolder(why);
        if (p.empty()) {
            // Nothing of the player's may be written where others can read it.
            logErrorf("Paths: no private writable folder: {}; the program stops", why);
            std::exit(1);
        }
    }
    return p;
}

void setWritablePath(const std::string& path) {
    writable() = path;
    if (std::string why = makePrivateFolder(path); !why.empty()) logErrorf("Paths: {}", why);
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

namespace {

bool writeAll(int fd, const std::string& contents) {
    size_t done = 0;
    while (done < contents.size()) {
        const ssize_t n = ::write(fd, contents.data() + done, contents.size() - done);
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) return false;
        done += static_cast<size_t>(n);
    }
    return true;
}

// A new temporary file beside `path`, with `mode` from its creation; -1 when
// none can be made.
int createTemporary(const std::string& path, mode_t mode, std::string& tmp) {
    static std::atomic<unsigned> counter{0};
    for (int attempt = 0; attempt < 16; ++attempt) {
        tmp = path + ".tmp" + std::to_string(::getpid()) + "-" + std::to_string(counter++);
        const int fd = ::open(tmp.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, mode);
        if (fd >= 0 || errno != EEXIST) return fd;
    }
    return -1;
}

}  // namespace

bool writeFileAtomic(const std::string& path, const std::string& contents, FileAccess access) {
    const bool shared = access == FileAccess::Shared;
    fs::path target(path);
    if (target.has_parent_path()) {
        if (std::string why = makeMissingFolders(target.parent_path().string(), shared ? 0755 : 0700); !why.empty()) {
            logErrorf("Paths: {}; {} is not written", why, path);
            return false;
        }
    }
    std::string tmp;
    const int fd = createTemporary(path, shared ? 0644 : 0600, tmp);
    if (fd < 0) return false;
    const bool written = writeAll(fd, contents);
    if (::close(fd) != 0 || !written || ::rename(tmp.c_str(), path.c_str()) != 0) {
        ::unlink(tmp.c_str());
        return false;
    }
    return true;
}

bool fileExists(const std::string& path) {
    std::error_code ec;
    return fs::exists(path, ec);
}

}  // namespace plat
