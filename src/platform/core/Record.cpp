#include "platform/core/Record.h"

#include <fmt/format.h>

#include <vector>

namespace plat {

namespace {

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

void releaseRecord(Record& record) {
    std::vector<Record*> pending{&record};
    while (!pending.empty()) {
        Record* r = pending.back();
        pending.pop_back();
        if (r->is_array()) {
            for (Record& v : r->get_ref<Record::array_t&>()) pending.push_back(&v);
        } else if (r->is_object()) {
            auto& object = r->get_ref<Record::object_t&>();
            if (object.borrowing())
                object.dropBorrowed();
            else
                for (auto& entry : object) pending.push_back(&entry.second);
        }
    }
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
