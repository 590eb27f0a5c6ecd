#pragma once
// Where the program reads and writes files: the writable folder (settings,
// game state, downloads) and the packaged resource folder.
#include <string>

namespace plat {

// The writable folder; created on first use. Default: $VARO_HOME, else
// ~/.local/share/varo.
const std::string& writablePath();
void setWritablePath(const std::string& path);

// The packaged resources (res/ of the source tree unless set).
const std::string& resourceRoot();
void setResourceRoot(const std::string& path);
// The build's generated resources (descriptor sets).
const std::string& buildResourceRoot();
void setBuildResourceRoot(const std::string& path);

// Reads a whole file; false when it cannot be read.
bool readFile(const std::string& path, std::string& out);
// Writes through a temporary file and a rename, so a crash never leaves a
// half-written file.
bool writeFileAtomic(const std::string& path, const std::string& contents);
bool fileExists(const std::string& path);

}  // namespace plat
