#pragma once
// The update folder ("upd/" in the writable folder) and how packages enter
// it. A downloaded package is checked entry by entry and unpacked into the
// scratch folder ".staging/"; each file is then checked against the signed
// list that names it and moved to its staged copy "<name>.upd"; only when
// every file of an update is staged do the copies move into place. Nothing
// is ever written outside the folder, and nothing passes through a link.
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "app/launcher/FileList.h"

namespace varo::update {

struct PackageLimits {
    size_t maxEntries = 10000;
    uint64_t maxFileBytes = 64ull << 20;
    uint64_t maxTotalBytes = 512ull << 20;
    // An entry that inflates more than this many times is taken for a bomb.
    uint64_t maxRatio = 200;
};

// A file unpacked into the scratch folder, with its digests.
struct UnpackedFile {
    FileInfo info;     // name, code, sha256 and size of what was unpacked
    std::string path;  // where it lies now
};

class UpdateFolder {
public:
    static constexpr const char* kStagedSuffix = ".upd";

    // `root`: the folder itself (created by ensure()).
    explicit UpdateFolder(std::string root);
    const std::string& root() const { return root_; }
    std::string pathOf(std::string_view relative) const;
    std::string stagedPathOf(std::string_view name) const { return pathOf(name) + kStagedSuffix; }
    std::string scratchPath(std::string_view relative = {}) const;

    bool ensure() const;
    // Empties the scratch folder (a download in it is kept when named).
    void clearScratch(std::string_view keep = {}) const;
    // Deletes the whole folder.
    bool removeAll() const;

    // Checks every entry of the archive (names, kinds, counts, sizes, the
    // compression ratio) and unpacks it into the scratch folder's "unpack/".
    // The first entry refused refuses the package: none, with a message
    // naming the entry, and the unpacked part is deleted.
    std::optional<std::vector<UnpackedFile>> unpack(const std::string& archive, const PackageLimits& limits,
                                                    std::string& error) const;
    // Moves unpacked files to their staged copies, each checked against the
    // entry of the list that names it. A file that no entry names, or whose
    // digests differ, refuses them all: nothing moves.
    bool stage(const std::vector<UnpackedFile>& files, const std::vector<FileInfo>& expected, std::string& error) const;
    // Whether the staged copy, or the file in place, holds exactly the entry.
    bool isStaged(const FileInfo& entry) const;
    bool isInPlace(const FileInfo& entry) const;
    // Moves the staged copies of these entries into place. Every entry must be
    // staged or already in place, else nothing moves.
    bool commit(const std::vector<FileInfo>& entries, std::string& error) const;
    // Deletes, from this folder only, the files of the old list that the new
    // one no longer names; a link is removed itself, never followed.
    void removeDropped(const std::vector<FileInfo>& oldList, const std::vector<FileInfo>& newList) const;

    // A name as a log line may show it (control bytes escaped).
    static std::string printable(std::string_view name);

private:
    std::string root_;
};

}  // namespace varo::update
