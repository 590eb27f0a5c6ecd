/*
 * Takes a file's stamp through stat; an empty path, a failed call or anything but a regular file
 * gives none.
 */
#include "platform/engine/ParsedFiles.h"

#include <sys/stat.h>

namespace plat {

std::optional<FileStamp> stampOf(const std::string& path) {
    struct stat st {};
    if (path.empty() || ::stat(path.c_str(), &st) != 0 || !S_ISREG(st.st_mode)) return std::nullopt;
    FileStamp stamp;
    stamp.size = static_cast<uint64_t>(st.st_size);
    // 2 s and 5 ns become 2000000005.
    stamp.modifiedNs = static_cast<int64_t>(st.st_mtim.tv_sec) * 1000000000 + st.st_mtim.tv_nsec;
    stamp.device = static_cast<uint64_t>(st.st_dev);
    stamp.inode = static_cast<uint64_t>(st.st_ino);
    return stamp;
}

}  // namespace plat
