#pragma once
// Where the program reads and writes files: the writable folder (settings,
// game state, downloads) and the packaged resource folder.
#include <string>

namespace plat {

// The writable folder; created on first use. Default: $VARO_HOME, else
// ~/.local/share/varo.
const std::string& writablePath();
void setWritablePath(const std::string& path);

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
// Writes through a temporary file and a rename, so a crash never leaves a
// half-written file.
bool writeFileAtomic(const std::string& path, const std::string& contents);
bool fileExists(const std::string& path);

}  // namespace plat
