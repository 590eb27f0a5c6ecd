#pragma once
// Writing zip archives (libzip): the release tool's packages, the local test
// server's change packages, and the tests' own packages (links and device
// entries included, so refusing them can be shown).
#include <optional>
#include <string>
#include <vector>

#include "platform/core/Paths.h"

namespace plat::fs {

struct ZipEntrySpec {
    enum class Kind { File, Directory, Link, Device };
    std::string name;
    std::string data;  // a file's content; a link's target
    Kind kind = Kind::File;
    bool store = false;  // stored as is rather than deflated
};

// The archive's bytes; none (with the reason) when libzip refuses an entry.
std::optional<std::string> zipToBytes(const std::vector<ZipEntrySpec>& entries, std::string* error = nullptr);
bool writeZip(const std::string& path, const std::vector<ZipEntrySpec>& entries, std::string* error = nullptr,
              FileAccess access = FileAccess::OwnerOnly);

}  // namespace plat::fs
