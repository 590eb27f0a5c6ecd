/*
 * Takes a downloaded archive through three steps into the folder's live files: unpack() judges it
 * and writes to a scratch area, stage() compares digests with the list and moves each file beside
 * its destination, and commit() renames the staged copies over the live ones. The calls come in
 * that order, because each works on what the one before left on disk. The object itself holds just
 * the root path. Progress is read back from disk by digest, so a new object can pick up an
 * interrupted update. removeDropped() belongs after a successful commit().
 */
#include "app/launcher/UpdateFolder.h"

#include <algorithm>
#include <map>
#include <set>

#include "platform/core/Log.h"
#include "platform/core/Paths.h"
#include "platform/engine/FileUtils.h"
#include "platform/fs/FileSystem.h"
#include "platform/fs/ZipArchive.h"

namespace varo::update {

namespace fs = plat::fs;

namespace {
// Updatemgr::download() spells this name out when it creates the folder, so the two must change
// together.
constexpr const char* kScratch = ".staging";
constexpr const char* kUnpack = "unpack";

// Returns the reason to refuse an entry, worded to follow its name in a message, or an empty
// string to accept it. Directories leave before the size tests, since they carry no data to write.
std::string entryProblem(const fs::ZipArchive::Entry& e, const PackageLimits& limits) {
    using Kind = fs::ZipArchive::EntryKind;
    if (e.kind == Kind::Link) return "is a link";
    if (e.kind == Kind::Special) return "is a device or another special file";
    if (e.encrypted) return "is encrypted";
    if (!e.knownMethod) return "uses an unknown compression method";
    std::string name = e.name;
    if (e.kind == Kind::Directory && !name.empty() && name.back() == '/') name.pop_back();
    if (auto why = packageNameProblem(name)) return "has " + *why;
    if (e.kind == Kind::Directory) return {};
    if (e.size > limits.maxFileBytes) return "is larger than " + std::to_string(limits.maxFileBytes) + " bytes";
    // Multiplying avoids a division by a zero compressed size, and max() counts such an entry as
    // one byte. With a ratio of 200, 1000 bytes packed into 5 just pass (5 * 200 = 1000), while
    // packed into 4 they are refused.
    if (e.size > limits.maxRatio * std::max<uint64_t>(e.compressedSize, 1))
        return "inflates more than " + std::to_string(limits.maxRatio) + " times (a zip bomb)";
    return {};
}
}  // namespace

UpdateFolder::UpdateFolder(std::string root) : root_(std::move(root)) {
    while (root_.size() > 1 && root_.back() == '/') root_.pop_back();
}

std::string UpdateFolder::pathOf(std::string_view relative) const { return fs::join(root_, relative); }

std::string UpdateFolder::scratchPath(std::string_view relative) const { return fs::join(pathOf(kScratch), relative); }

bool UpdateFolder::ensure() const {
    // Downloads of the player's build are nobody else's to read.
    if (std::string why = plat::makePrivateFolder(root_); !why.empty()) {
        plat::logErrorf("UpdateFolder: {}", why);
        return false;
    }
    return true;
}

void UpdateFolder::clearScratch(std::string_view keep) const {
    const std::string scratch = pathOf(kScratch);
    // Whatever else stands at the scratch path, a link or a plain file, is removed as it is, so
    // the listing below runs on a real directory.
    if (fs::kindOf(scratch) != fs::Kind::Directory) {
        fs::removePath(scratch);
        return;
    }
    // `keep` is compared with bare file names, not paths; the empty default matches none, so every
    // listed file goes.
    for (const auto& name : fs::listFiles(scratch))
        if (name != keep) fs::removeFile(fs::join(scratch, name));
    fs::removePath(scratchPath(kUnpack));
}

// The root goes too, so ensure() has to run again before anything is written here.
bool UpdateFolder::removeAll() const { return fs::removePath(root_); }

std::optional<std::vector<UnpackedFile>> UpdateFolder::unpack(const std::string& archivePath,
                                                              const PackageLimits& limits, std::string& error) const {
    auto archive = fs::ZipArchive::open(archivePath, error);
    if (!archive) return std::nullopt;
    const auto& entries = archive->entries();
    if (entries.size() > limits.maxEntries) {
        error = "the package holds more than " + std::to_string(limits.maxEntries) + " entries";
        return std::nullopt;
    }
    // Every entry is judged before the first byte is written.
    uint64_t total = 0;
    // Names already seen. A second entry of the same name would overwrite the first on disk, and
    // the list could then vouch for just one of them.
    std::set<std::string> names;
    for (const auto& e : entries) {
        if (std::string why = entryProblem(e, limits); !why.empty()) {
            error = "entry \"" + printable(e.name) + "\" " + why;
            return std::nullopt;
        }
        if (e.kind != fs::ZipArchive::EntryKind::File) continue;
        // The sum cannot wrap under the default limits: each size has passed the per-file limit,
        // and the total is tested after every addition, so it never exceeds 512 MiB plus one file
        // of 64 MiB.
        total += e.size;
        if (total > limits.maxTotalBytes) {
            error = "the package unpacks to more than " + std::to_string(limits.maxTotalBytes) + " bytes";
            return std::nullopt;
        }
        if (!names.insert(e.name).second) {
            error = "entry \"" + printable(e.name) + "\" appears twice";
            return std::nullopt;
        }
    }
    const std::string unpackRoot = scratchPath(kUnpack);
    if (!ensure() || !fs::makeDirs(root_, kScratch, &error)) return std::nullopt;
    // Clears what an interrupted unpack left behind, so that the folder holds files of this
    // archive alone.
    fs::removePath(unpackRoot);
    if (!fs::makeDirs(pathOf(kScratch), kUnpack, &error)) return std::nullopt;

    std::vector<UnpackedFile> out;
    // From here on files may have been written, so each failure goes through this helper, which
    // deletes the partial result before returning none.
    auto refuse = [&](std::string why) -> std::optional<std::vector<UnpackedFile>> {
        error = std::move(why);
        fs::removePath(unpackRoot);
        return std::nullopt;
    };
    for (size_t i = 0; i < entries.size(); ++i) {
        const auto& e = entries[i];
        if (e.kind != fs::ZipArchive::EntryKind::File) continue;
        std::string why;
        // Folders are made from the files' own paths, which is why directory entries can be
        // skipped: the archive need not list them, and an empty one leaves no trace.
        if (!fs::makeDirs(unpackRoot, fs::parentOf(e.name), &why)) return refuse(why);
        if (!fs::pathStaysInside(unpackRoot, e.name)) return refuse("entry \"" + e.name + "\" would leave the folder");
        const std::string target = fs::join(unpackRoot, e.name);
        if (!archive->extractTo(i, target, std::min(e.size, limits.maxFileBytes), why)) return refuse(why);
        // The digests come from the file as written to disk, not from the archive's own records;
        // stage() relies on them instead of reading the file again.
        auto info = digestFile(target, e.name);
        if (!info) return refuse("cannot read back " + e.name);
        out.push_back({std::move(*info), target});
    }
    return out;
}

bool UpdateFolder::stage(const std::vector<UnpackedFile>& files, const std::vector<FileInfo>& expected,
                         std::string& error) const {
    // Points into `expected`, which must stay unchanged during the call. If a name is listed
    // twice, the last entry counts.
    std::map<std::string, const FileInfo*> byName;
    for (const auto& e : expected) byName[e.name] = &e;
    // All files are compared before any is moved. A listed file that the package lacks is no error
    // here; commit() finds that out.
    for (const auto& f : files) {
        auto it = byName.find(f.info.name);
        if (it == byName.end()) {
            error = "the package holds " + f.info.name + ", which the list does not name";
            return false;
        }
        if (f.info.sha256 != it->second->sha256 || f.info.code != it->second->code || f.info.size != it->second->size) {
            error = f.info.name + " does not match its digest in the list";
            return false;
        }
    }
    // A failure in this loop leaves the files before it staged. They have matched their entries,
    // so a later needDownloadFiles() for the same list passes over them.
    for (const auto& f : files) {
        std::string why;
        const std::string staged = std::string(f.info.name) + kStagedSuffix;
        if (!fs::makeDirs(root_, fs::parentOf(f.info.name), &why) || !fs::pathStaysInside(root_, staged)) {
            error = why.empty() ? f.info.name + " would leave the update folder" : why;
            return false;
        }
        fs::removeFile(pathOf(staged));
        if (!fs::replaceFile(f.path, pathOf(staged))) {
            error = "cannot stage " + f.info.name;
            return false;
        }
    }
    return true;
}

// Reads and hashes the whole file on each call, so it is worth asking only about files that
// changed. A missing or unreadable copy is simply not staged.
bool UpdateFolder::isStaged(const FileInfo& entry) const {
    if (!fs::pathStaysInside(root_, entry.name + kStagedSuffix)) return false;
    auto info = digestFile(stagedPathOf(entry.name));
    return info && info->sha256 == entry.sha256 && info->code == entry.code && info->size == entry.size;
}

bool UpdateFolder::isInPlace(const FileInfo& entry) const {
    if (!fs::pathStaysInside(root_, entry.name)) return false;
    auto info = digestFile(pathOf(entry.name));
    return info && info->sha256 == entry.sha256 && info->code == entry.code && info->size == entry.size;
}

bool UpdateFolder::commit(const std::vector<FileInfo>& entries, std::string& error) const {
    // Collected first and moved later, so one missing file leaves the live files untouched.
    // Finding a file already in place is accepted, which lets an interrupted commit be repeated:
    // if one of three files had moved, the next call finds that one in place and moves the other
    // two.
    std::vector<const FileInfo*> moves;
    for (const auto& e : entries) {
        if (isStaged(e)) {
            moves.push_back(&e);
        } else if (!isInPlace(e)) {
            error = "the update lacks " + e.name;
            return false;
        }
    }
    for (const FileInfo* e : moves) {
        // A link at the file's own place is replaced by the rename, never followed.
        if (!fs::pathStaysInside(root_, fs::parentOf(e->name)) || fs::kindOf(pathOf(e->name)) == fs::Kind::Directory ||
            !fs::replaceFile(stagedPathOf(e->name), pathOf(e->name))) {
            error = "cannot move " + e->name + " into place";
            // Some files may have moved before the failure, so the look-ups are told even though
            // the commit fails.
            plat::FileUtils::shared().writableChanged();
            return false;
        }
    }
    // Look-ups find the new files at once, in folders they had found missing.
    if (!moves.empty()) plat::FileUtils::shared().writableChanged();
    return true;
}

void UpdateFolder::removeDropped(const std::vector<FileInfo>& oldList, const std::vector<FileInfo>& newList) const {
    std::set<std::string> kept;
    for (const auto& e : newList) kept.insert(e.name);
    for (const auto& e : oldList) {
        if (kept.count(e.name) || listNameProblem(e.name)) continue;
        // Only what lies under real folders of ours; a link is removed itself.
        if (!fs::pathStaysInside(root_, fs::parentOf(e.name))) continue;
        fs::removeFile(pathOf(e.name));
        // A staged copy of a dropped file would otherwise stay behind, as no later list names it.
        fs::removeFile(stagedPathOf(e.name));
    }
}

std::string UpdateFolder::printable(std::string_view name) {
    static const char* digits = "0123456789abcdef";
    std::string out;
    // The unsigned type matters: as a signed char, bytes from 0x80 up would be negative and count
    // as control bytes. They pass unchanged, so UTF-8 names stay readable, while a line feed
    // becomes \x0a.
    for (unsigned char c : name) {
        if (c < 0x20 || c == 0x7F) {
            out += "\\x";
            out += digits[c >> 4];
            out += digits[c & 0xF];
        } else {
            out += static_cast<char>(c);
        }
    }
    return out;
}

}  // namespace varo::update
