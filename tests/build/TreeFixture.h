#pragma once

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

// What the tests over small trees on disk share.
namespace buildtest {

// Lines as one text, each ending in a newline: how a failure lists them.
inline std::string joined(const std::vector<std::string>& lines) {
    std::string out;
    for (const auto& l : lines) out += l + "\n";
    return out;
}

// Writes a file of a planted tree, making its folders.
inline void write(const std::filesystem::path& p, const std::string& text) {
    std::filesystem::create_directories(p.parent_path());
    std::ofstream(p) << text;
}

}  // namespace buildtest
