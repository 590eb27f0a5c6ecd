#pragma once
// Programming errors: an assertion with a message that names the operation.
// It throws so that the frame loop can log it and go on, and tests can see it.
#include <stdexcept>
#include <string>

namespace plat {

class AssertionFailure : public std::logic_error {
public:
    explicit AssertionFailure(const std::string& message) : std::logic_error(message) {}
};

// Logs the message and throws AssertionFailure.
[[noreturn]] void assertionFailed(const std::string& message);

inline void check(bool condition, const std::string& message) {
    if (!condition) assertionFailed(message);
}

}  // namespace plat
