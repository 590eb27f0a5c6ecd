/*
 * Keeps the list of screen names that code declares while the program loads, and shortens compiler
 * file names to the "path:line" form that asks and ScreenName share.
 */
#include "app/ScreenName.h"

namespace varo {

namespace screenask {

namespace {
// A function-local static, so another file's load-time declare() finds the list built, whatever
// the initialization order.
std::vector<Ask>& asks() {
    static std::vector<Ask> list;
    return list;
}
}  // namespace

bool declare(const char* name, const char* file, int line) {
    asks().push_back({name, sourceSite(file, line)});
    return true;
}

const std::vector<Ask>& declaredAsks() { return asks(); }

}  // namespace screenask

std::string sourceSite(const char* file, int line) {
    const std::string path = file ? file : "";
    size_t from = std::string::npos;
    // The earliest root that starts a path component wins: "/w/mysrc/src/a.cpp" is cut at the
    // second "src/", since the first follows a 'y'.
    for (const char* root : {"src/", "tests/", "tools/"}) {
        for (size_t at = path.find(root); at != std::string::npos; at = path.find(root, at + 1)) {
            if (at != 0 && path[at - 1] != '/') continue;
            from = std::min(from, at);
            break;
        }
    }
    return (from == std::string::npos ? path : path.substr(from)) + ":" + std::to_string(line);
}

std::string ScreenName::site() const { return file_ ? sourceSite(file_, line_) : std::string(); }

}  // namespace varo
