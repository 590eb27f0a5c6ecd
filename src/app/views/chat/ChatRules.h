#pragma once
// What the chat screen and its parts decide without a widget: which lines a
// list shows first and which a pull adds, whose bubble a line gets, the
// content form of a bubble, what the input bar takes and refuses, the order
// the expression pages are built in, where the expand menu's column stands,
// the horn window's state, the phrase rows and the voice file names taken
// from other players. The tests read these tables directly.
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "app/models/chat/ChatRecord.h"

namespace varo::chatrules {

// ---- the lists ----

// Lines a list starts with, and adds at each pull past its top.
inline constexpr int kOnceLoadItem = 6;
// Scrolled back further than this, a new line does not move the view.
inline constexpr float kKeepReadingOffset = -560;
// After a pull the lines shown before stand this much lower.
inline constexpr float kPullReveal = 280.0f / 3.0f;
inline constexpr double kPullSeconds = 0.5;

// A channel's run of lines, counted from 1 in its snapshot.
struct Run {
    int first = 1, last = 0;
    bool operator==(const Run&) const = default;
};
// The first fill of a list over n lines: the last six (all when fewer).
Run firstFill(int lines);
// The older lines a pull adds when `startPos` lines lie before the oldest
// shown; none when every line is shown.
std::optional<Run> olderPage(int startPos);
// A new line keeps the view (true) or jumps to the bottom.
bool keepsView(float scrollOffset);

enum class Bubble { None, Own, Other };
// Own: a player's line of the player himself. Other: a line of another
// player of an open channel or of the own alliance, and every system line.
// None: a blacklisted sender's player line, another alliance's line.
Bubble bubbleOf(const ChatRecord& line, int64_t ownPlayerID, int64_t ownAllianceID, bool senderBlacklisted);

// The list a line of that chat type goes to: 0 kingdom (and system), 1
// alliance, 2 personal.
int listOf(int64_t chatType);

// ---- the bubbles ----

enum class Form { Text, Expression, Voice, RedPack, SystemRedPack };
struct Content {
    Form form = Form::Text;
    std::string text;          // the text shown (a red pack's greeting)
    int64_t expression = 0;    // 1..48
    std::string voiceFile;     // the file a voice line names
    int64_t voiceSeconds = 0;  // rounded up
    std::string redPackID;
    bool operator==(const Content&) const = default;
};
// The first form that matches: an expression, a voice line (130), a
// player's red pack, a system red pack (others' bubbles only), text. Only
// a voice line is split at "_time_".
Content contentOf(const std::string& content, int64_t messageId, bool own);

// The name line's text of another player's bubble.
std::string otherName(const ChatRecord& line);
// The own bubble's: the player's name, or "you say to" on a personal line.
std::string ownName(const ChatRecord& line, const std::string& ownPlayerName);
// The rank picture of an alliance post (2509 to 2512: "roma_1.png" to
// "roma_4.png"); empty for anything else.
std::string rankImage(int64_t post);
// A system line: a system chat type or a line the conversion marked.
bool isSystemLine(const ChatRecord& line);

// ---- the input bar ----

inline constexpr size_t kInputBytes = 180;
inline constexpr int64_t kSendPauseSeconds = 5;
// The longest start of the text of whole UTF-8 characters within `bytes`.
std::string cutToBytes(std::string_view text, size_t bytes = kInputBytes);

// A typed change: the text the box keeps (the old one when the new input
// would pass the limit).
struct Typing {
    std::string oldText;
    size_t oldLen = 0;
};
// The box's text after a "changed" event of the box holding `boxText`.
std::string typed(Typing& state, const std::string& boxText);

enum class Refusal { None, NoAlliance, Empty, Cooling, LeadingSpace };
struct SendCheck {
    Refusal refusal = Refusal::None;
    std::string text;  // what goes out: trailing blanks gone, words masked
};
// The send's checks in their order; `now` and `sendTime` in whole seconds.
SendCheck checkSend(bool allianceChannel, bool inAlliance, const std::string& text, int64_t now, int64_t sendTime);
// The tip's title and text keys of a refusal (the alliance's is an error text).
std::pair<std::string, std::string> refusalTexts(Refusal r);

// ---- the expression picker ----

inline constexpr int kExpressionsPerPage = 12;
inline constexpr float kPickerHeight = 258;
// Pages for that many expressions (4 for 48).
int pageCount(int expressions);
// The order pages are built in: from the front and the back in turn.
std::vector<int> pageLoadOrder(int pages);
// An expression's cell on its page, counted from 1: row from the top,
// column from the left.
std::pair<int, int> cellOf(int indexOnPage);

// ---- the expand menu ----

// The column's offset, in slots, when it opens.
int openOffset(bool redBagEnabled, bool hornEnabled);

// ---- the horn window ----

enum class HornState { NoAlliance = 0, Use = 1, Buy = 2 };
HornState hornState(int64_t allianceID, double owned);

// ---- the ready-made phrases ----

struct PhraseRow {
    int number = 0;
    std::string phrase;
    bool operator==(const PhraseRow&) const = default;
};
// The rows under an opened group, top first: the last phrase numbered 1.
std::vector<PhraseRow> phraseRows(const std::vector<std::string>& phrases);

// ---- voice ----

inline constexpr size_t kVoiceNameMax = 64;
// A voice file name from another player's line: letters, digits, "_" and
// "-", then one known extension, at most 64 characters.
bool safeVoiceName(std::string_view name);
// The upload service took the file: status 200 and the answer {"ret": 0}.
bool uploadTaken(long status, std::string_view body);

}  // namespace varo::chatrules
