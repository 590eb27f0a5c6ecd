#pragma once
// The name of a screen as an opener asks for it. A name written in the code
// is asked through VARO_SCREEN("Name"), which also declares the ask, with
// the file and line that ask, when the program loads: the registry then
// knows every name the code can ask for without running a screen, and
// `client --list-screens --missing` lists those that nothing registers. A
// name the code takes from elsewhere (a record, a data table) converts
// from its text and is known when it is asked. A bare literal converts to
// neither: it would ask without declaring.
#include <algorithm>
#include <cstddef>
#include <string>
#include <type_traits>
#include <vector>

namespace varo {

namespace screenask {

// A text as a template argument.
template <std::size_t N>
struct Text {
    char chars[N]{};
    consteval Text(const char (&text)[N]) { std::copy_n(text, N, chars); }
};

// Files an ask as the program loads.
bool declare(const char* name, const char* file, int line);

// A name the code asks for, and the place that asks ("src/...cpp:LINE").
struct Ask {
    std::string name;
    std::string site;
};
// Every declared ask, in the order the program's files loaded.
const std::vector<Ask>& declaredAsks();

// One object a place that asks: made when the program loads.
template <Text Name, Text File, int Line>
inline const bool declared = declare(Name.chars, File.chars, Line);

template <std::size_t>
inline constexpr bool kWrittenOut = false;

}  // namespace screenask

// A name written in the code, and where; none ("") in a table's row that
// opens nothing.
struct DeclaredScreen {
    const char* name = "";
    const char* file = "";
    int line = 0;
    operator std::string() const { return name; }
    constexpr explicit operator bool() const { return *name != 0; }
};

// A constant too, for tables: the ask is declared all the same, as the
// declaring object is made with the function's instance.
template <screenask::Text Name, screenask::Text File, int Line>
constexpr DeclaredScreen declaredScreen() {
    if (!std::is_constant_evaluated()) (void)screenask::declared<Name, File, Line>;
    return {Name.chars, File.chars, Line};
}

class ScreenName {
public:
    ScreenName(DeclaredScreen declared) : name_(declared.name), file_(declared.file), line_(declared.line) {}
    ScreenName(std::string name) : name_(std::move(name)) {}
    template <std::size_t N>
    ScreenName(const char (&)[N]) {
        static_assert(screenask::kWrittenOut<N>, "a screen name written in the code is asked as VARO_SCREEN(\"Name\")");
    }

    const std::string& str() const { return name_; }
    // "file:line" of the code that wrote the name (from src/ or tests/ on),
    // or "" for a name taken from elsewhere.
    std::string site() const;

private:
    std::string name_;
    const char* file_ = nullptr;
    int line_ = 0;
};

// "src/app/..." of a compiler's file name, which may be absolute or relative
// to the build folder.
std::string sourceSite(const char* file, int line);

}  // namespace varo

#define VARO_SCREEN(name) (::varo::declaredScreen<name, __FILE__, __LINE__>())
