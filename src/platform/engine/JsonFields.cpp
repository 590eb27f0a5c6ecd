/*
 * Parses a document and reads one object's fields with checks, reporting through a single error
 * string that the caller owns. That string doubles as the state: once it is non-empty, find
 * returns null and the reads fail, so the first fault survives. find also notes each key asked
 * for, and finish compares the object's keys with those notes, so it belongs after the last read.
 * The object and the error string are held by reference and must outlive the reader.
 */
#include "platform/engine/JsonFields.h"

#include <fmt/format.h>
#include <algorithm>

namespace plat {

std::optional<Record> parseJsonDocument(const std::string& text, std::string& error) {
    error.clear();
    // The last argument turns exceptions off, so a syntax error comes back as a discarded value.
    Record doc = Record::parse(text, nullptr, false);
    if (doc.is_discarded()) {
        error = "not JSON";
        return std::nullopt;
    }
    return doc;
}

// Readers of nested objects can share one error string; a fault already in it is kept.
JsonFields::JsonFields(const Record& object, std::string path, std::string& error)
    : object_(object), path_(std::move(path)), error_(error) {
    if (error_.empty() && !object_.is_object()) error_ = (path_.empty() ? "the file" : path_) + ": expected an object";
}

// Returns false in every case, so a caller can record the fault and leave in one statement.
bool JsonFields::fail(const std::string& what) {
    if (error_.empty()) error_ = (path_.empty() ? "" : path_ + ": ") + what;
    return false;
}

bool JsonFields::wrong(const char* key, const std::string& expected) {
    if (error_.empty()) error_ = pathOf(key) + ": expected " + expected;
    return false;
}

// Null has three causes: an earlier fault, a missing required key (recorded here), or a missing
// optional key. Callers tell them apart with `ok() && !required`, which is true only for the last.
const Record* JsonFields::find(const char* key, bool required) {
    if (!ok() || !object_.is_object()) return nullptr;
    // Noted before the lookup and the type check, so finish asks only whether a key was read, not
    // whether its value was good.
    seen_.emplace_back(key);
    auto it = object_.find(key);
    if (it == object_.end()) {
        if (required) wrong(key, "a value (it is required)");
        return nullptr;
    }
    return &*it;
}

bool JsonFields::number(const char* key, double& out, double lo, double hi, bool required) {
    const Record* v = find(key, required);
    if (!v) return ok() && !required;
    // Both bounds are inclusive.
    if (!v->is_number() || v->get<double>() < lo || v->get<double>() > hi)
        return wrong(key, fmt::format("a number from {} to {}", lo, hi));
    out = v->get<double>();
    return true;
}

bool JsonFields::number(const char* key, float& out, double lo, double hi, bool required) {
    // Starts from the current value, so an absent optional key writes the same number back.
    double d = out;
    if (!number(key, d, lo, hi, required)) return false;
    out = float(d);
    return true;
}

bool JsonFields::integer(const char* key, int& out, int lo, int hi, bool required) {
    const Record* v = find(key, required);
    if (!v) return ok() && !required;
    // Compared as 64-bit before narrowing, so 5000000000 is refused instead of wrapping into an
    // int. A value written 3.0 is refused as well, being stored as a float.
    if (!v->is_number_integer() || v->get<int64_t>() < lo || v->get<int64_t>() > hi)
        return wrong(key, fmt::format("a whole number from {} to {}", lo, hi));
    out = int(v->get<int64_t>());
    return true;
}

bool JsonFields::boolean(const char* key, bool& out, bool required) {
    const Record* v = find(key, required);
    if (!v) return ok() && !required;
    if (!v->is_boolean()) return wrong(key, "true or false");
    out = v->get<bool>();
    return true;
}

bool JsonFields::text(const char* key, std::string& out, bool required) {
    const Record* v = find(key, required);
    if (!v) return ok() && !required;
    if (!v->is_string()) return wrong(key, "a text");
    out = v->get<std::string>();
    return true;
}

bool JsonFields::vec2(const char* key, Vec2& out, bool required) {
    const Record* v = find(key, required);
    if (!v) return ok() && !required;
    // Only the shape is checked; the two numbers have no range limit.
    if (!v->is_array() || v->size() != 2 || !(*v)[0].is_number() || !(*v)[1].is_number())
        return wrong(key, "a pair of numbers [x, y]");
    out = Vec2((*v)[0].get<float>(), (*v)[1].get<float>());
    return true;
}

bool JsonFields::color(const char* key, Color& out, bool required) {
    const Record* v = find(key, required);
    if (!v) return ok() && !required;
    const auto channel = [](const Record& c) {
        return c.is_number_integer() && c.get<int64_t>() >= 0 && c.get<int64_t>() <= 255;
    };
    if (!v->is_array() || (v->size() != 3 && v->size() != 4) || !std::all_of(v->begin(), v->end(), channel))
        return wrong(key, "a colour [r, g, b] or [r, g, b, a] of whole numbers 0 to 255");
    // Alpha starts opaque for the three-number form: [10, 20, 30] gives 10, 20, 30, 255.
    uint8_t c[4] = {255, 255, 255, 255};
    for (size_t i = 0; i < v->size(); ++i) c[i] = uint8_t((*v)[i].get<int>());
    out = {c[0], c[1], c[2], c[3]};
    return true;
}

// Null can mean absent or faulty, so check ok() to tell which. The elements are left for the
// caller to check.
const Record* JsonFields::array(const char* key, bool required) {
    const Record* v = find(key, required);
    if (v && !v->is_array()) {
        wrong(key, "an array");
        return nullptr;
    }
    return v;
}

const Record* JsonFields::object(const char* key, bool required) {
    const Record* v = find(key, required);
    if (v && !v->is_object()) {
        wrong(key, "an object");
        return nullptr;
    }
    return v;
}

// A key read only under some condition is refused whenever that condition did not hold, so such
// reads must be made or the key reported on purpose.
bool JsonFields::finish() {
    if (!ok() || !object_.is_object()) return false;
    for (auto it = object_.begin(); it != object_.end(); ++it)
        if (std::find(seen_.begin(), seen_.end(), it.key()) == seen_.end())
            return fail("unknown key \"" + it.key() + "\"");
    return true;
}

}  // namespace plat
