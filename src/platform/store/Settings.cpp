/*
 * Holds the settings as one JSON object in memory, read from the file on first use. Getters and
 * setters work on that object alone, and changes reach the disk only through flush(). A getter
 * gives its fallback when the key is missing or holds another type.
 */
#include "platform/store/Settings.h"

#include "platform/core/Log.h"
#include "platform/core/Paths.h"

namespace plat {

Settings& Settings::shared() {
    static Settings s;
    return s;
}

void Settings::load(const std::string& path) {
    path_ = path.empty() ? writablePath() + "/settings.json" : path;
    // Set before reading, so a missing or unparsable file is not tried again on every access; the
    // settings then start empty, and a flush() writes to this same path.
    loaded_ = true;
    values_ = Record::object();
    std::string text;
    if (!readFile(path_, text)) return;
    RecordParseError error;
    std::optional<Record> parsed = parseRecord(text, kMaxStoreDepth, &error);
    if (!parsed || !parsed->is_object()) {
        logErrorf("settings: {} does not parse ({}); starting with empty settings", path_,
                  parsed ? "not an object" : error.what);
        return;
    }
    values_ = std::move(*parsed);
}

void Settings::ensureLoaded() const {
    // Reads the default file, so a caller wanting another path must call load(path) before any
    // getter or setter.
    if (!loaded_) const_cast<Settings*>(this)->load();
}

int64_t Settings::getInteger(const std::string& key, int64_t fallback) const {
    ensureLoaded();
    auto it = values_.find(key);
    if (it == values_.end()) return fallback;
    // No conversion from other types: the text "5" or the value true gives the fallback, without a
    // log line.
    if (!it->is_number()) return fallback;
    if (std::optional<int64_t> n = numberAs<int64_t>(*it)) return *n;
    logErrorf("settings: {} holds {}, beyond a whole number; {} stands in", key, it->dump(), fallback);
    return fallback;
}

double Settings::getFloat(const std::string& key, double fallback) const {
    ensureLoaded();
    auto it = values_.find(key);
    // Whole numbers count too: a stored 2 is returned as 2.0.
    return it != values_.end() && it->is_number() ? it->get<double>() : fallback;
}

bool Settings::getBool(const std::string& key, bool fallback) const {
    ensureLoaded();
    auto it = values_.find(key);
    return it != values_.end() && it->is_boolean() ? it->get<bool>() : fallback;
}

std::string Settings::getString(const std::string& key, const std::string& fallback) const {
    ensureLoaded();
    auto it = values_.find(key);
    return it != values_.end() && it->is_string() ? it->get<std::string>() : fallback;
}

bool Settings::has(const std::string& key) const {
    ensureLoaded();
    return values_.contains(key);
}

void Settings::setInteger(const std::string& key, int64_t value) {
    // Loading comes first even for a write; otherwise the first getter would load later and
    // replace the object, losing the new value. The same holds for the other setters and remove().
    ensureLoaded();
    values_[key] = value;
}
void Settings::setFloat(const std::string& key, double value) {
    ensureLoaded();
    values_[key] = value;
}
void Settings::setBool(const std::string& key, bool value) {
    ensureLoaded();
    values_[key] = value;
}
void Settings::setString(const std::string& key, const std::string& value) {
    ensureLoaded();
    values_[key] = value;
}
void Settings::remove(const std::string& key) {
    ensureLoaded();
    values_.erase(key);
}

bool Settings::flush() {
    // Also fixes path_, which is empty until something has been loaded.
    ensureLoaded();
    if (!writeFileAtomic(path_, values_.dump(2))) {
        logErrorf("settings: cannot write {}", path_);
        return false;
    }
    return true;
}

}  // namespace plat
