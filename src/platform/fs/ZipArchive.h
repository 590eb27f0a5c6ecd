#pragma once
// Reading zip archives (libzip). The entry list says what each entry is
// (file, folder, link, device or other special file) from its attributes and
// gives its name exactly as stored, so that a caller can refuse names and
// kinds before anything is written. Extraction counts the bytes it writes
// and stops at a bound, whatever the entry's header claims.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace plat::fs {

class ZipArchive {
public:
    enum class EntryKind { File, Directory, Link, Special };
    struct Entry {
        std::string name;  // the stored bytes (a NUL byte stays in)
        EntryKind kind = EntryKind::File;
        uint64_t size = 0;            // uncompressed, as the header says
        uint64_t compressedSize = 0;  // as the header says
        bool encrypted = false;
        bool knownMethod = true;  // stored or deflated
    };

    // Opens and checks the archive's structure; null, with the reason, for a
    // missing, truncated or malformed archive, or one in the 64-bit format.
    static std::unique_ptr<ZipArchive> open(const std::string& path, std::string& error);
    ~ZipArchive();
    ZipArchive(const ZipArchive&) = delete;
    ZipArchive& operator=(const ZipArchive&) = delete;

    const std::vector<Entry>& entries() const { return entries_; }
    // The index of the entry of that exact name, or -1.
    int64_t find(const std::string& name) const;

    // Writes the entry's content to a new file (never through a link at the
    // path). Fails, removing the file, when the content is longer than
    // `maxBytes` or than its header says, or does not match its checksum.
    bool extractTo(size_t index, const std::string& path, uint64_t maxBytes, std::string& error) const;
    bool read(size_t index, uint64_t maxBytes, std::string& out, std::string& error) const;

private:
    ZipArchive() = default;
    template <class Sink>
    bool stream(size_t index, uint64_t maxBytes, Sink&& sink, std::string& error) const;

    struct Handle;
    std::unique_ptr<Handle> handle_;
    std::vector<Entry> entries_;
};

}  // namespace plat::fs
