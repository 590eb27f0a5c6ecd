#pragma once
// The content forms of a chat line: what a player writes (expressions,
// voice, red packs) and the comma and position forms the server writes.
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace varo::chatcontent {

inline constexpr int64_t kExpressionCount = 48;
inline constexpr int64_t kVoiceMessageId = 130;

// "#" and digits only, 1 to 48 ("#07" is 7): the expression's number.
std::optional<int64_t> expressionNumber(std::string_view content);
// "icon_gif<n>.png", the still picture of an expression.
std::string expressionStill(int64_t number);
// "gif<n>.gif", the animated one.
std::string expressionAnimated(int64_t number);

struct Voice {
    std::string file;
    std::optional<int64_t> seconds;  // the length rounded up; none when missing
};
// "<file>_time_<seconds>".
Voice voiceOf(std::string_view content);

struct RedPack {
    std::string id;
    std::string message;
};
// "<id>,<message>": a line without a comma keeps its whole content as the id.
RedPack redPackOf(std::string_view content);

// The content split at every comma.
std::vector<std::string> splitAll(std::string_view content, char separator = ',');
// The first `count` fields cut at commas and the rest as one more field;
// none when the content holds fewer than `count` commas.
std::optional<std::vector<std::string>> splitHead(std::string_view content, size_t count);

// "F012034xABC Legion": characters 2-4 x, 5-7 y (three digits each),
// character 9 on a name. None for a shorter content or x, y not digits.
struct Position {
    int64_t x = 0, y = 0;
    std::string name;
};
std::optional<Position> positionOf(std::string_view content);

// A shared report: sharer, mail id, result, enemy id, enemy name (which may
// hold commas). None for fewer than five fields or a field 1 to 4 that is
// not a whole number.
struct SharedReport {
    int64_t sharer = 0;
    std::string mailId;
    int64_t result = 0;
    int64_t enemyId = 0;
    std::string enemyName;
};
std::optional<SharedReport> sharedReportOf(std::string_view content);

// The first `count` code points of a text and the rest (an alliance tag).
std::pair<std::string, std::string> splitCodePoints(std::string_view text, size_t count);

// A whole decimal number (an optional minus, digits only), else none.
std::optional<int64_t> strictNumber(std::string_view text);

}  // namespace varo::chatcontent
