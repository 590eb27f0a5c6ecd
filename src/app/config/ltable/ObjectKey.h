#pragma once
// An object id as the text lookups take it: a number, or a text that holds a
// whole number ("100" finds the row of 100). Anything else finds no row.
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>

namespace varo {

class ObjectKey {
public:
    template <class N, class = std::enable_if_t<std::is_arithmetic_v<N> && !std::is_same_v<N, bool>>>
    ObjectKey(N id) : id_(fromNumber(static_cast<double>(id))) {}
    ObjectKey(std::string_view text) : id_(fromText(text)) {}
    ObjectKey(const char* text) : id_(fromText(text ? text : "")) {}
    ObjectKey(const std::string& text) : id_(fromText(text)) {}

    const std::optional<int64_t>& id() const { return id_; }

private:
    // A whole number within int64_t only: a server text may say "1e99".
    static std::optional<int64_t> fromNumber(double n);
    static std::optional<int64_t> fromText(std::string_view text);

    std::optional<int64_t> id_;
};

}  // namespace varo
