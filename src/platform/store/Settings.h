#pragma once
// The local key-value settings: integers, reals, booleans and texts, kept in
// one JSON file of the writable folder. flush() writes through a temporary
// file and a rename. A file that does not parse, or nests deeper than
// kMaxStoreDepth, is logged and ignored.
#include <cstdint>
#include <string>

#include "platform/core/Record.h"

namespace plat {

// How deep the settings and the game state may nest when read: their values
// are plain, and every level of a deep file costs a line of indentation each
// time the file is written again.
inline constexpr size_t kMaxStoreDepth = 16;

class Settings {
public:
    static Settings& shared();

    // Reads the file again (or starts empty). Default file: settings.json in
    // the writable folder.
    void load(const std::string& path = {});

    // A real number gives its whole part; one beyond a whole number is logged
    // and gives the fallback.
    int64_t getInteger(const std::string& key, int64_t fallback = 0) const;
    double getFloat(const std::string& key, double fallback = 0) const;
    bool getBool(const std::string& key, bool fallback = false) const;
    std::string getString(const std::string& key, const std::string& fallback = {}) const;
    bool has(const std::string& key) const;

    void setInteger(const std::string& key, int64_t value);
    void setFloat(const std::string& key, double value);
    void setBool(const std::string& key, bool value);
    void setString(const std::string& key, const std::string& value);
    void remove(const std::string& key);

    // Writes the settings out; false when the file could not be written.
    bool flush();
    const std::string& path() const { return path_; }

private:
    Settings() = default;
    void ensureLoaded() const;

    mutable bool loaded_ = false;
    mutable std::string path_;
    mutable Record values_ = Record::object();
};

}  // namespace plat
