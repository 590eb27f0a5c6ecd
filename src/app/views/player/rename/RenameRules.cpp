#include "app/views/player/rename/RenameRules.h"

#include "app/config/ltable/PlayerLT.h"
#include "app/logic/FilterIllegalLogic.h"

namespace varo::rename {

namespace {

bool isBlank(char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == '\f' || c == '\v'; }

// Trims `c`-like bytes from both ends.
template <class Pred>
std::string trim(const std::string& text, Pred pred) {
    size_t b = 0, e = text.size();
    while (b < e && pred(text[b])) ++b;
    while (e > b && pred(text[e - 1])) --e;
    return text.substr(b, e - b);
}

}  // namespace

std::string maskReserved(std::string_view text) {
    std::string out(text);
    for (std::string_view word : kReservedWords) {
        size_t pos = 0;
        while ((pos = out.find(word, pos)) != std::string::npos) {
            out.replace(pos, word.size(), "**");
            pos += 2;
        }
    }
    return out;
}

namespace {

// A name that held a bad word goes out in lower case (Latin letters), the
// words masked; any other name keeps its case.
std::string filterName(std::string_view typed) {
    std::string filtered = FilterIllegalLogic::filter(typed);
    if (filtered == typed) return filtered;
    for (char& c : filtered)
        if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
    return filtered;
}

}  // namespace

Verdict check(std::string_view typed) {
    const std::string filtered = filterName(typed);

    // A leading blank fails at once and keeps the text as it was.
    std::string blankChecked = filtered;
    bool blankOk = false;
    if (filtered.empty() || !isBlank(filtered.front())) {
        blankChecked = trim(filtered, isBlank);
        blankOk = !blankChecked.empty();
    }

    bool percentOk = false;
    std::string percentChecked = blankChecked;
    if (blankChecked.empty() || blankChecked.front() != '%') {
        percentChecked = trim(blankChecked, [](char c) { return c == '%'; });
        percentOk = !percentChecked.empty();
    }

    const PlayerLT::Masked leach = PlayerLT::CheckLeachKeyWord(percentChecked);
    if (blankOk && percentOk && !leach.changed) return {true, leach.text, {}};
    if (leach.changed) return {false, {}, "reenter_because_of_shielded"};
    if (!blankOk && blankChecked.empty()) return {false, {}, "content_nil"};
    if (!blankOk && blankChecked.size() > kMaxBytes) return {false, {}, "content_too_long"};
    return {false, {}, "content_wrong_style"};
}

}  // namespace varo::rename
