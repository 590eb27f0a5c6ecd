#include "platform/core/Record.h"

#include <fmt/format.h>

#include <vector>

namespace plat {

namespace {

// Deeper parts are freed by the library's own walk: a record from outside
// may nest deeper than the stack should go.
constexpr size_t kMaxReleaseDepth = 200;

// The offset where the nesting first goes past the bound, or npos. Brackets
// inside strings do not count; a text that is not JSON is left to the parser.
size_t tooDeepAt(std::string_view text, size_t maxDepth) {
    size_t depth = 0;
    bool inString = false;
    for (size_t i = 0; i < text.size(); ++i) {
        const char c = text[i];
        if (inString) {
            if (c == '\\')
                ++i;
            else if (c == '"')
                inString = false;
        } else if (c == '"') {
            inString = true;
        } else if (c == '[' || c == '{') {
            if (++depth > maxDepth) return i;
        } else if ((c == ']' || c == '}') && depth > 0) {
            --depth;
        }
    }
    return std::string_view::npos;
}

}  // namespace

namespace {
// Children first, then the container's own entries: the library's freeing
// would move every node of the record into a list of its own first. Only
// lists and objects are visited: most entries are plain values. Flattened:
// the record's destruction is otherwise a call for every entry.
[[gnu::flatten]] void releaseParts(Record& r, size_t depth) {
    if (r.is_array()) {
        auto& array = r.get_ref<Record::array_t&>();
        if (depth < kMaxReleaseDepth)
            for (Record& v : array)
                if (v.is_structured()) releaseParts(v, depth + 1);
        array.clear();
    } else if (r.is_object()) {
        auto& object = r.get_ref<Record::object_t&>();
        if (object.borrowing()) {
            object.dropBorrowed();
            return;
        }
        if (depth < kMaxReleaseDepth)
            for (auto& entry : object)
                if (entry.second.is_structured()) releaseParts(entry.second, depth + 1);
        object.clear();
    }
}
}  // namespace

void releaseRecord(Record& record) {
    releaseParts(record, 0);
    record = nullptr;
}

std::optional<Record> parseRecord(std::string_view text, size_t maxDepth, RecordParseError* error) {
    auto refuse = [&](std::optional<size_t> byte, std::string what) -> std::optional<Record> {
        if (error) *error = {byte, std::move(what)};
        return std::nullopt;
    };
    if (size_t at = tooDeepAt(text, maxDepth); at != std::string_view::npos)
        return refuse(at, fmt::format("nested deeper than {} levels", maxDepth));
    try {
        return Record::parse(text.begin(), text.end());
    } catch (const Record::parse_error& e) {
        return refuse(e.byte == 0 ? 0 : e.byte - 1, e.what());
    } catch (const Record::exception& e) {
        // A number beyond a double ("1e999") is an out_of_range error, not a
        // parse_error, and it does not say where.
        return refuse(std::nullopt, e.what());
    }
}

}  // namespace plat
