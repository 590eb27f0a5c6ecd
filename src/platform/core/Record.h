#pragma once
// A record is a plain key-value value: decoded server messages, event fields,
// creation properties. It is nlohmann's JSON value with objects kept as flat
// sorted vectors (platform/core/SortedMap.h). Headers that only name the type
// include platform/core/RecordFwd.h.
#include <nlohmann/json.hpp>

#include <cmath>
#include <cstddef>
#include <cstdint>
#include <limits>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>

#include "platform/core/RecordFwd.h"
#include "platform/core/SortedMap.h"

namespace plat {

// A double as T, or nothing when it is not finite or lies outside T's range
// (a conversion there would be undefined). A whole type drops the fraction.
template <class T>
std::optional<T> doubleAs(double d) {
    static_assert(std::is_arithmetic_v<T> && !std::is_same_v<T, bool>);
    using Limits = std::numeric_limits<T>;
    if (!std::isfinite(d)) return std::nullopt;
    if constexpr (std::is_integral_v<T>) {
        // Both bounds are powers of two (or one less), so the doubles below
        // are exact: lowest is -2^n (or 0), max + 1 is 2^n.
        const double t = std::trunc(d);
        if (t < static_cast<double>(Limits::lowest()) || t >= static_cast<double>(Limits::max()) + 1.0)
            return std::nullopt;
        return static_cast<T>(t);
    } else {
        if (d < static_cast<double>(Limits::lowest()) || d > static_cast<double>(Limits::max())) return std::nullopt;
        return static_cast<T>(d);
    }
}

// A number of the record as T, or nothing when it is no number or lies outside
// T's range (a conversion there would be undefined). A whole type takes a real
// number by dropping its fraction, as the JSON library does.
template <class T>
std::optional<T> numberAs(const Record& v) {
    static_assert(std::is_arithmetic_v<T> && !std::is_same_v<T, bool>);
    using Limits = std::numeric_limits<T>;
    // The number is read where it is held: the library's conversions are a
    // call and a switch over every kind, for every field a reader reads.
    if (const auto* unsignedNumber = v.get_ptr<const Record::number_unsigned_t*>()) {
        const uint64_t u = *unsignedNumber;
        if constexpr (std::is_integral_v<T>) {
            if (u > static_cast<uint64_t>(Limits::max())) return std::nullopt;
        }
        return static_cast<T>(u);
    }
    if (const auto* signedNumber = v.get_ptr<const Record::number_integer_t*>()) {
        const int64_t s = *signedNumber;
        if constexpr (std::is_integral_v<T>) {
            if constexpr (std::is_signed_v<T>) {
                if (s < static_cast<int64_t>(Limits::min())) return std::nullopt;
            } else {
                if (s < 0) return std::nullopt;
            }
            if (s > 0 && static_cast<uint64_t>(s) > static_cast<uint64_t>(Limits::max())) return std::nullopt;
        }
        return static_cast<T>(s);
    }
    if (const auto* realNumber = v.get_ptr<const Record::number_float_t*>()) return doubleAs<T>(*realNumber);
    return std::nullopt;
}

// The value under `key` of an object, or null when the record is no object
// or has no such key. It reads through the object's const side, so a
// decoded message that borrows its defaults is not copied by reading it.
inline const Record* entryOf(const Record& r, std::string_view key) {
    if (!r.is_object()) return nullptr;
    const auto& object = r.get_ref<const Record::object_t&>();
    auto it = object.find(key);
    return it == object.end() ? nullptr : &it->second;
}

// Frees a record without copying in what its objects borrow (a decoded
// message's defaults): freeing walks every object's entries, which would
// otherwise copy the borrowed ones first. The record is null afterwards.
void releaseRecord(Record& record);

// A field of a record, or the fallback when the field is absent, null, of
// another type, or a number outside T's range. Never throws.
template <class T>
T field(const Record& r, const char* key, T fallback) {
    const Record* v = entryOf(r, key);
    if (!v || v->is_null()) return fallback;
    if constexpr (std::is_arithmetic_v<T> && !std::is_same_v<T, bool>) {
        return numberAs<T>(*v).value_or(fallback);
    } else {
        try {
            return v->get<T>();
        } catch (const nlohmann::json::exception&) {
            return fallback;
        }
    }
}

inline std::string textField(const Record& r, const char* key, std::string fallback = {}) {
    return field<std::string>(r, key, std::move(fallback));
}

// How deep records read from files and the network may nest. Every reader
// passes its own bound where its format needs another one.
inline constexpr size_t kMaxRecordDepth = 64;

struct RecordParseError {
    std::optional<size_t> byte;  // offset of the offending byte, when known
    std::string what;            // what is wrong
};

// Parses JSON text without throwing. Nothing (with the error, when asked for)
// when the text is not JSON, holds a number beyond a double, or nests arrays
// and objects deeper than `maxDepth`: a deep file would otherwise cost memory
// and stack out of all proportion to its size wherever it is copied, compared
// or written out again.
std::optional<Record> parseRecord(std::string_view text, size_t maxDepth = kMaxRecordDepth,
                                  RecordParseError* error = nullptr);

}  // namespace plat
