#pragma once
// File-system helpers for the writable folder: the rules a relative name
// from outside (a package entry, a file list) must follow before it becomes
// a path, folder creation and removal that never pass through a symbolic
// link, and writes that never follow one.
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace plat::fs {

// Why a relative name from outside cannot name a file under a folder of
// ours, or none when it can: it must be non-empty, at most 1024 bytes, with
// no NUL, control character or backslash, not absolute, no drive letter, and
// made of non-empty parts of at most 255 bytes, none of them "." or "..".
std::optional<std::string> relativePathProblem(std::string_view name);

// "a/b/c.png" -> "a/b"; "c.png" -> "".
std::string parentOf(std::string_view relative);
// root joined with a relative name by one "/".
std::string join(std::string_view root, std::string_view relative);

enum class Kind { Missing, File, Directory, Link, Other };
// The kind of the path itself; a link is reported as a link, not followed.
Kind kindOf(const std::string& path);

// Creates the folders of `relativeDir` under `root` (which must exist). False,
// with the reason, when a part exists as anything but a real folder (a link
// to a folder counts as a link).
bool makeDirs(const std::string& root, std::string_view relativeDir, std::string* why = nullptr);
// True when every existing part of `relative` under `root` is a real folder
// (the last part may also be missing or a regular file): nothing on the way
// is a link, so a write there stays under root. An empty `relative` names
// root itself.
bool pathStaysInside(const std::string& root, std::string_view relative);

// Removes a file, a link (the link itself) or a folder with everything in
// it, depth first, never descending through a link. True when nothing is
// left at the path (also when there was nothing).
bool removePath(const std::string& path);
// Removes a regular file or a link; a folder is left alone. True when
// nothing is left at the path.
bool removeFile(const std::string& path);

// Opens a new file for writing without following a link at its last part
// (an existing link or file there is replaced); the descriptor, or -1.
int createFileNoFollow(const std::string& path);
// Writes the whole content that way, then flushes it to the disk.
bool writeFileNoFollow(const std::string& path, std::string_view content);
// Moves a file over another (same file system); the link or file at `to`
// is replaced, never followed.
bool replaceFile(const std::string& from, const std::string& to);

std::optional<uint64_t> fileSize(const std::string& path);
// Every regular file under root, as sorted relative names with "/"; links
// and other kinds are skipped.
std::vector<std::string> listFiles(const std::string& root);

}  // namespace plat::fs
