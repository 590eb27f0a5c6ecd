#pragma once
// Files read and parsed once for all their readers: a list's rows and the
// effects of a screen read the same layout and particle files again and
// again. An entry holds while the file at its path keeps its stamp (size,
// modification time, device and inode, links followed). The updater moves
// a new file into place by renaming its staged copy over the old one, which
// gives the path another inode and time; a file that comes to lie earlier
// on the search path, or one deleted, resolves to another path. The stamp
// is taken before the file is read, so a file replaced between the two is
// read again next time. Game thread only.
#include <cstddef>
#include <cstdint>
#include <functional>
#include <list>
#include <memory>
#include <optional>
#include <string>
#include <unordered_map>

#include "platform/core/Paths.h"

namespace plat {

struct FileStamp {
    uint64_t size = 0;
    int64_t modifiedNs = 0;
    uint64_t device = 0;
    uint64_t inode = 0;
    bool operator==(const FileStamp&) const = default;
};
// None when the file cannot be looked at.
std::optional<FileStamp> stampOf(const std::string& path);

template <class T>
class ParsedFiles {
public:
    // The parsed value, or none with `error` set.
    using Parse = std::function<std::optional<T>(const std::string& text, std::string& error)>;
    struct Got {
        std::shared_ptr<const T> value;  // null when unreadable or not valid
        bool readable = false;
        std::string error;  // why the text did not parse
    };

    // Keeps files of at most `maxTextBytes` of text in all, the least
    // recently asked for going first.
    explicit ParsedFiles(size_t maxTextBytes) : maxTextBytes_(maxTextBytes) {}

    // The file at the full path `path`, parsed. A file that cannot be read
    // or parsed is not kept.
    Got get(const std::string& path, const Parse& parse);
    void clear();
    size_t files() const { return entries_.size(); }
    size_t textBytes() const { return textBytes_; }
    // Reads and parses done (tests).
    size_t parses() const { return parses_; }

private:
    struct Entry {
        FileStamp stamp;
        std::shared_ptr<const T> value;
        size_t bytes = 0;
        typename std::list<std::string>::iterator use;
    };
    void forget(typename std::unordered_map<std::string, Entry>::iterator it);

    size_t maxTextBytes_;
    size_t textBytes_ = 0;
    size_t parses_ = 0;
    std::unordered_map<std::string, Entry> entries_;
    std::list<std::string> uses_;  // most recent first
};

template <class T>
typename ParsedFiles<T>::Got ParsedFiles<T>::get(const std::string& path, const Parse& parse) {
    Got got;
    const std::optional<FileStamp> stamp = stampOf(path);
    auto it = entries_.find(path);
    if (it != entries_.end()) {
        if (stamp && it->second.stamp == *stamp) {
            uses_.splice(uses_.begin(), uses_, it->second.use);
            got.value = it->second.value;
            got.readable = true;
            return got;
        }
        forget(it);
    }
    std::string text;
    if (!stamp || !readFile(path, text)) return got;
    got.readable = true;
    ++parses_;
    std::optional<T> parsed = parse(text, got.error);
    if (!parsed) return got;
    got.value = std::make_shared<const T>(std::move(*parsed));
    // A file larger than the whole room is parsed for its caller alone.
    if (text.size() > maxTextBytes_) return got;
    while (textBytes_ + text.size() > maxTextBytes_ && !uses_.empty()) forget(entries_.find(uses_.back()));
    uses_.push_front(path);
    entries_[path] = Entry{*stamp, got.value, text.size(), uses_.begin()};
    textBytes_ += text.size();
    return got;
}

template <class T>
void ParsedFiles<T>::forget(typename std::unordered_map<std::string, Entry>::iterator it) {
    textBytes_ -= it->second.bytes;
    uses_.erase(it->second.use);
    entries_.erase(it);
}

template <class T>
void ParsedFiles<T>::clear() {
    entries_.clear();
    uses_.clear();
    textBytes_ = 0;
}

}  // namespace plat
