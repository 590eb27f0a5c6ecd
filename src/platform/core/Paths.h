#pragma once
// Where the program reads and writes files: the writable folder (settings,
// game state, downloads) and the packaged resource folder.
#include <string>

namespace plat {

// The writable folder; created on first use, owner-only (0700; an older
// folder of ours is narrowed to it). Default: $VARO_HOME, else
// ~/.local/share/varo of $HOME or of the account's home; without any home a
// new private folder under the temporary folder, made for this run only
// (never a fixed name there, which another account could make first). A
// folder that cannot be made ours stops the program with the reason.
const std::string& writablePath();
void setWritablePath(const std::string& path);
// The folder writablePath() takes when none is set, made private now; empty,
// with the reason in `why`, when there is none.
std::string chooseWritableFolder(std::string& why);

// Why `path` cannot be a private folder of ours (made owner-only with its
// missing parents, an existing one narrowed to 0700), or empty when it is
// one now: it is in the way as something else, belongs to another account
// or cannot be made.
std::string makePrivateFolder(const std::string& path);

// The folder of the running program; empty when the system does not say.
const std::string& executableDir();

// The resources, found relative to the running program unless set: an
// installed program's ../share/varo/res, else res/ beside the program (the
// build tree, which links the packaged folders and holds the generated
// descriptor sets in res/pb).
const std::string& resourceRoot();
void setResourceRoot(const std::string& path);
// The generated resources (descriptor sets, under pb/); the resource root
// unless set.
const std::string& buildResourceRoot();
void setBuildResourceRoot(const std::string& path);

// Reads a whole file; false when it cannot be read.
bool readFile(const std::string& path, std::string& out);
// Who may read a written file: what the client writes for the player is
// owner-only; what a release tool writes for publishing is readable by all
// (as far as the umask lets it).
enum class FileAccess { OwnerOnly, Shared };
// Writes through a temporary file and a rename, so a crash never leaves a
// half-written file. The temporary file is new (never an existing file or
// link) and has its final mode from its first byte: 0600 owner-only, else
// 0644; missing folders on the way are made 0700, else 0755.
bool writeFileAtomic(const std::string& path, const std::string& contents, FileAccess access = FileAccess::OwnerOnly);
bool fileExists(const std::string& path);

}  // namespace plat
