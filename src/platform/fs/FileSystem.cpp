/*
 * File operations below a root folder, built on POSIX calls that tell a symbolic link from what it
 * points to. A relative name is checked first as text and then against the disk; after that,
 * folders can be made, a file written and renamed into place. Most steps branch on kindOf(), so
 * they share one view of what a path is. Failures come back as return values, in some cases with a
 * reason in words.
 */
#include "platform/fs/FileSystem.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <dirent.h>
#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstring>

namespace plat::fs {

namespace {
constexpr size_t kMaxName = 1024;
constexpr size_t kMaxPart = 255;

// Empty parts are kept so that the name check can refuse them: "a//b" gives "a", "", "b", and "a/"
// gives "a", "". The views point into the argument, which must outlive them.
std::vector<std::string_view> partsOf(std::string_view relative) {
    std::vector<std::string_view> parts;
    size_t start = 0;
    while (start <= relative.size()) {
        const size_t slash = relative.find('/', start);
        const size_t end = slash == std::string_view::npos ? relative.size() : slash;
        parts.push_back(relative.substr(start, end - start));
        if (slash == std::string_view::npos) break;
        start = slash + 1;
    }
    return parts;
}

bool isAsciiLetter(char c) { return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z'); }

void collect(const std::string& root, const std::string& prefix, std::vector<std::string>& out) {
    DIR* dir = opendir(join(root, prefix).c_str());
    if (!dir) return;
    while (dirent* e = readdir(dir)) {
        const std::string name = e->d_name;
        if (name == "." || name == "..") continue;
        const std::string relative = prefix.empty() ? name : prefix + "/" + name;
        // Links and special files are left out, so a link back to a parent folder cannot make the
        // recursion endless. A folder that cannot be opened adds nothing.
        switch (kindOf(join(root, relative))) {
            case Kind::File:
                out.push_back(relative);
                break;
            case Kind::Directory:
                collect(root, relative, out);
                break;
            default:
                break;
        }
    }
    closedir(dir);
}
}  // namespace

// Looks at the text only, not at the disk. The result is the reason for refusal, or nullopt when
// the name passes.
std::optional<std::string> relativePathProblem(std::string_view name) {
    if (name.empty()) return "an empty name";
    if (name.size() > kMaxName) return "a name longer than 1024 bytes";
    for (unsigned char c : name) {
        // The system calls take C strings, which would end at a NUL and so name a different file
        // from the one checked.
        if (c == 0) return "a NUL byte in the name";
        if (c == '\\') return "a backslash in the name";
        if (c < 0x20 || c == 0x7F) return "a control character in the name";
    }
    if (name.front() == '/') return "an absolute path";
    // "c:x" is refused, while "ab:c" passes.
    if (name.size() >= 2 && isAsciiLetter(name[0]) && name[1] == ':') return "a drive letter";
    for (std::string_view part : partsOf(name)) {
        if (part.empty()) return "an empty part in the path";
        if (part == "." || part == "..") return "a \"" + std::string(part) + "\" part in the path";
        if (part.size() > kMaxPart) return "a path part longer than 255 bytes";
    }
    return std::nullopt;
}

std::string parentOf(std::string_view relative) {
    const size_t slash = relative.rfind('/');
    // "a/b/c" gives "a/b"; "c" gives an empty string, for which makeDirs() has nothing to do.
    return slash == std::string_view::npos ? std::string() : std::string(relative.substr(0, slash));
}

std::string join(std::string_view root, std::string_view relative) {
    std::string out(root);
    if (relative.empty()) return out;
    // "/r" and "/r/" both give "/r/a" for "a". An empty root gets no slash, as that would make the
    // path absolute.
    if (!out.empty() && out.back() != '/') out += '/';
    out += relative;
    return out;
}

Kind kindOf(const std::string& path) {
    struct stat st {};
    // lstat looks at the link itself, so even a link whose target is gone is reported as Link.
    if (lstat(path.c_str(), &st) != 0) return Kind::Missing;
    if (S_ISLNK(st.st_mode)) return Kind::Link;
    if (S_ISREG(st.st_mode)) return Kind::File;
    if (S_ISDIR(st.st_mode)) return Kind::Directory;
    return Kind::Other;
}

bool makeDirs(const std::string& root, std::string_view relativeDir, std::string* why) {
    if (relativeDir.empty()) return true;
    std::string path = root;
    for (std::string_view part : partsOf(relativeDir)) {
        path = join(path, part);
        switch (kindOf(path)) {
            case Kind::Directory:
                continue;
            case Kind::Missing:
                // The second look accepts a folder that someone else made between the check and
                // mkdir.
                if (mkdir(path.c_str(), 0700) == 0 || kindOf(path) == Kind::Directory) continue;
                if (why) *why = "cannot create the folder " + path + ": " + std::strerror(errno);
                return false;
            // A link lands here too, even one to a folder, so nothing is created through it.
            default:
                if (why) *why = path + " is in the way (not a folder)";
                return false;
        }
    }
    return true;
}

// Only kinds are compared, and ".." counts as a directory, so the name must have passed
// relativePathProblem() first.
bool pathStaysInside(const std::string& root, std::string_view relative) {
    // The root is ours and may itself sit behind a link; only what lies
    // under it is checked.
    struct stat st {};
    if (stat(root.c_str(), &st) != 0 || !S_ISDIR(st.st_mode)) return false;
    const auto parts = partsOf(relative);
    std::string path = root;
    for (size_t i = 0; i < parts.size(); ++i) {
        path = join(path, parts[i]);
        const Kind kind = kindOf(path);
        // Below a missing part there is no link left to find, so a path yet to be created passes.
        if (kind == Kind::Missing) return true;
        const bool last = i + 1 == parts.size();
        if (kind == Kind::Directory) continue;
        // A regular file may only be the last part; a link or special file is refused anywhere.
        return kind == Kind::File && last;
    }
    return true;
}

bool removePath(const std::string& path) {
    const Kind kind = kindOf(path);
    if (kind == Kind::Missing) return true;
    // A link is removed itself and its target left alone. If unlink fails because the path has
    // gone meanwhile, that still counts as removed.
    if (kind != Kind::Directory) return unlink(path.c_str()) == 0 || kindOf(path) == Kind::Missing;
    if (DIR* dir = opendir(path.c_str())) {
        // Names are gathered and the folder closed before anything is deleted, so the listing does
        // not change while it is read and no descriptor stays open during the recursion.
        std::vector<std::string> names;
        while (dirent* e = readdir(dir)) {
            const std::string name = e->d_name;
            if (name != "." && name != "..") names.push_back(name);
        }
        closedir(dir);
        // A child that cannot be removed is not reported here; it makes the rmdir below fail.
        for (const auto& name : names) removePath(join(path, name));
    }
    return rmdir(path.c_str()) == 0 || kindOf(path) == Kind::Missing;
}

bool removeFile(const std::string& path) {
    const Kind kind = kindOf(path);
    if (kind == Kind::Missing) return true;
    if (kind == Kind::Directory) return false;
    return unlink(path.c_str()) == 0;
}

int createFileNoFollow(const std::string& path) {
    // A link at the last part is removed first: O_NOFOLLOW would refuse it,
    // and the new file must replace it rather than write through it.
    if (kindOf(path) == Kind::Link) unlink(path.c_str());
    // Only the owner can read or write a newly created file. The caller must close the descriptor;
    // -1 means failure.
    return open(path.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_NOFOLLOW | O_CLOEXEC, 0600);
}

bool writeFileNoFollow(const std::string& path, std::string_view content) {
    const int fd = createFileNoFollow(path);
    if (fd < 0) return false;
    size_t done = 0;
    while (done < content.size()) {
        // write may take only part of the content, so done advances by what was taken. An
        // interrupted call is repeated; other failures leave a partial file behind.
        const ssize_t n = write(fd, content.data() + done, content.size() - done);
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) {
            close(fd);
            return false;
        }
        done += static_cast<size_t>(n);
    }
    const bool synced = fsync(fd) == 0;
    // close() stands first so that the descriptor is released even when the sync failed.
    return close(fd) == 0 && synced;
}

// rename replaces an existing target in one step, so readers see the old file or the new one. Both
// paths must be on the same file system.
bool replaceFile(const std::string& from, const std::string& to) { return std::rename(from.c_str(), to.c_str()) == 0; }

std::optional<uint64_t> fileSize(const std::string& path) {
    struct stat st {};
    if (lstat(path.c_str(), &st) != 0 || !S_ISREG(st.st_mode)) return std::nullopt;
    return static_cast<uint64_t>(st.st_size);
}

std::vector<std::string> listFiles(const std::string& root) {
    std::vector<std::string> out;
    if (kindOf(root) != Kind::Directory) return out;
    collect(root, "", out);
    // readdir promises no order; sorting makes the list the same for the same files.
    std::sort(out.begin(), out.end());
    return out;
}

}  // namespace plat::fs
