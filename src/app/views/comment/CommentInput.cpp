/*
 * Turns raw input into either a text fit to post or the tip keys of a refusal, testing for
 * emptiness, then the cool-down, then a leading blank.
 */
#include "app/views/comment/CommentInput.h"

#include "app/logic/FilterIllegalLogic.h"
#include "app/util/functionCommon/Text.h"

namespace varo::comment {

std::string cutToBytes(const std::string& text, size_t maxBytes) {
    if (text.size() <= maxBytes) return text;
    // text[end] is the first byte dropped. With two three-byte characters and a limit of 4, it is
    // a continuation byte, so end backs off to 3 and one whole character remains.
    size_t end = maxBytes;
    // Back off continuation bytes so that no character is split.
    while (end > 0 && (static_cast<unsigned char>(text[end]) & 0xC0) == 0x80) --end;
    return text.substr(0, end);
}

InputResult checkInput(const std::string& raw, double now, std::optional<double> lastSend) {
    const std::string text = functionCommon::filterEmoji(raw);
    if (text.empty()) return {std::nullopt, "tip_error_title", "content_nil"};
    if (lastSend && now - *lastSend < kCooldownSeconds)
        return {std::nullopt, "chat_cooling_title", "chat_cooling_content"};
    const unsigned char first = static_cast<unsigned char>(text.front());
    if (first == ' ' || first == '\t' || first == '\n' || first == '\r')
        return {std::nullopt, "tip_error_title", "content_wrong_style"};
    return {cutToBytes(FilterIllegalLogic::filter(text), kMaxBytes), {}, {}};
}

}  // namespace varo::comment
