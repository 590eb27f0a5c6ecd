#pragma once
// The local checks of a new name, apart from the window: the reserved words
// masked while typing, and the verdict on a confirmed text (send it, or the
// text key of the refusal).
#include <array>
#include <string>
#include <string_view>

namespace varo::rename {

// The word for "system" in Chinese, Arabic, English, Korean, Russian and
// Persian; matched exactly, case included.
inline constexpr std::array<std::string_view, 6> kReservedWords = {"系统",   "النظام",  "System",
                                                                   "시스템", "Система", "سیستم"};
inline constexpr size_t kMaxBytes = 24;
inline constexpr size_t kMaxChars = 24;

// Every occurrence of a reserved word becomes "**".
std::string maskReserved(std::string_view text);

struct Verdict {
    bool send = false;
    std::string name;     // what is sent, when send
    std::string refusal;  // the text key shown, when not
};
// Bad words masked, blanks and "%" checked and trimmed, filter words looked
// for, first refusal wins.
Verdict check(std::string_view typed);

}  // namespace varo::rename
