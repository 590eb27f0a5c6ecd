#pragma once
// A record is a plain key-value value: decoded server messages, event fields,
// creation properties. It is nlohmann::json. Headers that only name the type
// include platform/core/RecordFwd.h.
#include <nlohmann/json.hpp>

#include <string>

#include "platform/core/RecordFwd.h"

namespace plat {

// A field of a record, or the fallback when the field is absent, null or of
// another type. Never throws.
template <class T>
T field(const Record& r, const char* key, T fallback) {
    if (!r.is_object()) return fallback;
    auto it = r.find(key);
    if (it == r.end() || it->is_null()) return fallback;
    try {
        return it->get<T>();
    } catch (const nlohmann::json::exception&) {
        return fallback;
    }
}

inline std::string textField(const Record& r, const char* key, std::string fallback = {}) {
    return field<std::string>(r, key, std::move(fallback));
}

}  // namespace plat
