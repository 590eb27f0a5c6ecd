#pragma once
// Programming errors: an assertion with a message that names the operation.
// It throws so that the frame loop can log it and go on, and tests can see it.
// The message is built only when the check fails: give a literal, format
// arguments, or a callable that returns the text.
#include <fmt/core.h>

#include <concepts>
#include <stdexcept>
#include <string>
#include <string_view>
#include <utility>

namespace plat {

class AssertionFailure : public std::logic_error {
public:
    explicit AssertionFailure(const std::string& message) : std::logic_error(message) {}
};

// Logs the message and throws AssertionFailure.
[[noreturn]] void assertionFailed(std::string_view message);

inline void check(bool condition, const char* message) {
    if (!condition) [[unlikely]]
        assertionFailed(message);
}

template <class Arg, class... Args>
void check(bool condition, fmt::format_string<Arg, Args...> format, Arg&& arg, Args&&... args) {
    if (!condition) [[unlikely]]
        assertionFailed(fmt::format(format, std::forward<Arg>(arg), std::forward<Args>(args)...));
}

template <std::invocable Build>
void check(bool condition, Build&& build) {
    if (!condition) [[unlikely]]
        assertionFailed(std::forward<Build>(build)());
}

}  // namespace plat
