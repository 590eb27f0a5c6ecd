/*
 * Reads an archive's directory twice, once with a parser of its own for the raw names and once
 * through libzip for the rest, and open joins the two by index. Everything after that works with
 * those indexes: find returns one, and extractTo and read hand it to stream, which pulls the
 * content through libzip in chunks and passes each to a sink. An archive object is returned only
 * when both readings succeed and agree on the number of entries. Names and kinds are reported but
 * not judged here, so a caller has to check them before building a path for extractTo.
 */
#include "platform/fs/ZipArchive.h"

#include <sys/stat.h>
#include <unistd.h>
#include <zip.h>

#include <cstring>
#include <fstream>

#include "platform/fs/FileSystem.h"

namespace plat::fs {

namespace {

constexpr uint32_t kEndOfDirectory = 0x06054b50;
constexpr uint32_t kDirectoryEntry = 0x02014b50;
constexpr uint32_t kZip64Locator = 0x07064b50;
constexpr size_t kEndRecordSize = 22;
// Bounds the memory that a size field in the file can make storedNames allocate.
constexpr uint64_t kMaxDirectoryBytes = 64ull << 20;

// Reads four bytes, lowest first: 50 4b 05 06 gives 0x06054b50. The casts to unsigned char keep a
// byte of 0x80 or more from being sign-extended over the others. There is no bounds check, so the
// caller must know that at + 4 lies within s.
uint32_t le32(const std::string& s, size_t at) {
    return static_cast<uint32_t>(static_cast<unsigned char>(s[at])) |
           static_cast<uint32_t>(static_cast<unsigned char>(s[at + 1])) << 8 |
           static_cast<uint32_t>(static_cast<unsigned char>(s[at + 2])) << 16 |
           static_cast<uint32_t>(static_cast<unsigned char>(s[at + 3])) << 24;
}
uint16_t le16(const std::string& s, size_t at) {
    return static_cast<uint16_t>(static_cast<unsigned char>(s[at]) | static_cast<unsigned char>(s[at + 1]) << 8);
}

// True only when all count bytes were there; a count of 0 succeeds with an empty out.
bool readAt(std::ifstream& in, uint64_t offset, size_t count, std::string& out) {
    out.assign(count, '\0');
    // An earlier short read leaves the stream in a failed state, in which seekg would do nothing.
    in.clear();
    in.seekg(static_cast<std::streamoff>(offset));
    in.read(out.data(), static_cast<std::streamsize>(count));
    return static_cast<size_t>(in.gcount()) == count;
}

// The entry names exactly as the central directory stores them. libzip
// hands names out as C strings, which would hide a NUL byte inside one.
bool storedNames(const std::string& path, std::vector<std::string>& names, std::string& error) {
    std::ifstream in(path, std::ios::binary);
    if (!in) {
        error = "cannot open the archive";
        return false;
    }
    in.seekg(0, std::ios::end);
    const uint64_t size = static_cast<uint64_t>(in.tellg());
    if (size < kEndRecordSize) {
        error = "the archive is truncated";
        return false;
    }
    // The end record is 22 bytes plus a comment whose length is a 16-bit field, so it must start
    // within the last 22 + 65535 bytes.
    const size_t tailSize = static_cast<size_t>(std::min<uint64_t>(size, kEndRecordSize + 0xFFFF));
    std::string tail;
    if (!readAt(in, size - tailSize, tailSize, tail)) {
        error = "cannot read the archive";
        return false;
    }
    // The last end record whose comment reaches exactly to the end.
    size_t end = std::string::npos;
    // Starts at the last place where a whole record fits and goes down to 0 inclusive. In a
    // 100-byte file without a comment the first try is at 78, and 78 + 22 + 0 = 100 matches. The
    // length test passes over signature bytes that merely occur inside a comment.
    for (size_t at = tailSize - kEndRecordSize + 1; at-- > 0;) {
        if (le32(tail, at) == kEndOfDirectory && at + kEndRecordSize + le16(tail, at + 20) == tailSize) {
            end = at;
            break;
        }
    }
    if (end == std::string::npos) {
        error = "the archive is truncated (no end of its directory)";
        return false;
    }
    // The 64-bit format puts a 20-byte locator directly before the end record.
    if (end >= 20 && le32(tail, end - 20) == kZip64Locator) {
        error = "the archive uses the 64-bit format";
        return false;
    }
    const uint16_t count = le16(tail, end + 10);
    const uint32_t dirSize = le32(tail, end + 12);
    const uint32_t dirOffset = le32(tail, end + 16);
    // A field filled with ones says that the real value is in the 64-bit records, so a count of
    // 65534 is the largest accepted.
    if (count == 0xFFFF || dirSize == 0xFFFFFFFF || dirOffset == 0xFFFFFFFF) {
        error = "the archive uses the 64-bit format";
        return false;
    }
    // The sum is taken in 64 bits: in 32 bits an offset of 0xFFFFFFF0 plus a size of 0x20 would
    // wrap to 0x10 and pass.
    if (dirSize > kMaxDirectoryBytes || uint64_t{dirOffset} + dirSize > size) {
        error = "the archive's directory lies outside the file";
        return false;
    }
    std::string dir;
    if (!readAt(in, dirOffset, dirSize, dir)) {
        error = "cannot read the archive's directory";
        return false;
    }
    size_t at = 0;
    for (uint16_t i = 0; i < count; ++i) {
        // The fixed 46 bytes must be there before any length is read from them; the second check
        // below then covers the variable parts.
        if (at + 46 > dir.size() || le32(dir, at) != kDirectoryEntry) {
            error = "the archive's directory is damaged";
            return false;
        }
        const size_t nameLength = le16(dir, at + 28);
        // The name, the extra field and the comment follow the fixed part in this order. A 7-byte
        // name with neither of the others puts the next record 53 bytes further on.
        const size_t rest = nameLength + le16(dir, at + 30) + le16(dir, at + 32);
        if (at + 46 + rest > dir.size()) {
            error = "the archive's directory is damaged";
            return false;
        }
        names.push_back(dir.substr(at + 46, nameLength));
        at += 46 + rest;
    }
    return true;
}

// The text belongs to the error object, so it is copied before zip_error_fini releases it.
std::string zipErrorText(int code) {
    zip_error_t e;
    zip_error_init_with_code(&e, code);
    std::string text = zip_error_strerror(&e);
    zip_error_fini(&e);
    return text;
}

// Decides the kind from the Unix mode when the entry carries one, and otherwise from a trailing
// slash or the folder bit.
ZipArchive::EntryKind kindFrom(zip_t* za, zip_uint64_t index, const std::string& name) {
    const bool slash = !name.empty() && name.back() == '/';
    zip_uint8_t opsys = 0;
    zip_uint32_t attributes = 0;
    if (zip_file_get_external_attributes(za, index, 0, &opsys, &attributes) != 0 || opsys != ZIP_OPSYS_UNIX) {
        // Other systems keep only a folder bit (0x10) in the low byte.
        return slash || (attributes & 0x10) ? ZipArchive::EntryKind::Directory : ZipArchive::EntryKind::File;
    }
    // The mode sits in the upper 16 bits: 0xA1FF0000 gives 0xA1FF, which is octal 120777, a link.
    const mode_t type = static_cast<mode_t>(attributes >> 16) & S_IFMT;
    if (type == 0) return slash ? ZipArchive::EntryKind::Directory : ZipArchive::EntryKind::File;
    if (type == S_IFLNK) return ZipArchive::EntryKind::Link;
    if (type == S_IFDIR) return ZipArchive::EntryKind::Directory;
    if (type == S_IFREG && !slash) return ZipArchive::EntryKind::File;
    // Devices, pipes and sockets end here, and so does a regular file whose name ends in a slash,
    // since its mode and name contradict each other.
    return ZipArchive::EntryKind::Special;
}

}  // namespace

// Owns the libzip handle. zip_discard closes it without writing anything back.
struct ZipArchive::Handle {
    zip_t* za = nullptr;
    ~Handle() {
        if (za) zip_discard(za);
    }
};

std::unique_ptr<ZipArchive> ZipArchive::open(const std::string& path, std::string& error) {
    std::vector<std::string> names;
    if (!storedNames(path, names, error)) return nullptr;
    int code = 0;
    zip_t* za = zip_open(path.c_str(), ZIP_RDONLY | ZIP_CHECKCONS, &code);
    if (!za) {
        error = "the archive cannot be read: " + zipErrorText(code);
        return nullptr;
    }
    // From here the archive owns the handle, so the early returns below close it too.
    std::unique_ptr<ZipArchive> archive(new ZipArchive());
    archive->handle_ = std::make_unique<Handle>();
    archive->handle_->za = za;
    const zip_int64_t count = zip_get_num_entries(za, 0);
    // Names are matched to libzip's entries by index alone, so a differing count would attach
    // names to the wrong entries.
    if (count < 0 || static_cast<size_t>(count) != names.size()) {
        error = "the archive's directory does not read consistently";
        return nullptr;
    }
    for (zip_int64_t i = 0; i < count; ++i) {
        zip_stat_t st;
        zip_stat_init(&st);
        if (zip_stat_index(za, static_cast<zip_uint64_t>(i), ZIP_FL_ENC_RAW, &st) != 0) {
            error = "an entry of the archive cannot be read";
            return nullptr;
        }
        Entry e;
        e.name = names[static_cast<size_t>(i)];
        e.kind = kindFrom(za, static_cast<zip_uint64_t>(i), e.name);
        e.size = st.size;
        e.compressedSize = st.comp_size;
        e.encrypted = (st.valid & ZIP_STAT_ENCRYPTION_METHOD) && st.encryption_method != ZIP_EM_NONE;
        e.knownMethod = st.comp_method == ZIP_CM_STORE || st.comp_method == ZIP_CM_DEFLATE;
        archive->entries_.push_back(std::move(e));
    }
    return archive;
}

// Defined here because destroying the unique_ptr needs the complete Handle type, which the header
// only declares.
ZipArchive::~ZipArchive() = default;

// Compares byte for byte and returns the first match when a name occurs twice.
int64_t ZipArchive::find(const std::string& name) const {
    for (size_t i = 0; i < entries_.size(); ++i)
        if (entries_[i].name == name) return static_cast<int64_t>(i);
    return -1;
}

// Hands the content to sink in chunks of at most 64 KiB; a sink that returns false stops it.
template <class Sink>
bool ZipArchive::stream(size_t index, uint64_t maxBytes, Sink&& sink, std::string& error) const {
    if (index >= entries_.size()) {
        error = "no such entry";
        return false;
    }
    const Entry& entry = entries_[index];
    zip_file_t* file = zip_fopen_index(handle_->za, index, 0);
    if (!file) {
        error = entry.name + ": " + zip_strerror(handle_->za);
        return false;
    }
    char buffer[64 * 1024];
    uint64_t total = 0;
    bool ok = true;
    while (true) {
        const zip_int64_t n = zip_fread(file, buffer, sizeof buffer);
        if (n < 0) {
            error = entry.name + ": " + zip_file_strerror(file);
            ok = false;
            break;
        }
        // Reading continues until libzip reports the end, because a checksum mismatch shows up
        // only once all the data has been read.
        if (n == 0) break;
        total += static_cast<uint64_t>(n);
        // Checked before the chunk reaches the sink. With a bound of 100000, a first chunk of
        // 65536 passes, and a second that brings the total to 131072 is refused whole.
        if (total > maxBytes || total > entry.size) {
            error = entry.name + ": more content than allowed (" + std::to_string(std::min(maxBytes, entry.size)) +
                    " bytes)";
            ok = false;
            break;
        }
        if (!sink(buffer, static_cast<size_t>(n))) {
            error = entry.name + ": cannot write the content";
            ok = false;
            break;
        }
    }
    zip_fclose(file);
    if (ok && total != entry.size) {
        error = entry.name + ": the content is shorter than its header says";
        ok = false;
    }
    return ok;
}

bool ZipArchive::extractTo(size_t index, const std::string& path, uint64_t maxBytes, std::string& error) const {
    const int fd = createFileNoFollow(path);
    if (fd < 0) {
        error = "cannot create " + path + ": " + std::strerror(errno);
        return false;
    }
    bool ok = stream(
        index, maxBytes,
        [fd](const char* data, size_t size) {
            while (size > 0) {
                const ssize_t n = ::write(fd, data, size);
                if (n < 0 && errno == EINTR) continue;
                // A write of 0 bytes counts as a failure too; otherwise the loop could spin
                // forever.
                if (n <= 0) return false;
                data += n;
                size -= static_cast<size_t>(n);
            }
            return true;
        },
        error);
    if (ok && fsync(fd) != 0) {
        error = "cannot flush " + path;
        ok = false;
    }
    // The descriptor is closed in every case, but a close error is reported only when nothing
    // failed earlier, so the first reason survives.
    if (close(fd) != 0 && ok) {
        error = "cannot close " + path;
        ok = false;
    }
    if (!ok) removeFile(path);
    return ok;
}

// After a failure out may hold the chunks read before it, so the result decides whether it can be
// used.
bool ZipArchive::read(size_t index, uint64_t maxBytes, std::string& out, std::string& error) const {
    out.clear();
    return stream(
        index, maxBytes,
        [&out](const char* data, size_t size) {
            out.append(data, size);
            return true;
        },
        error);
}

}  // namespace plat::fs
