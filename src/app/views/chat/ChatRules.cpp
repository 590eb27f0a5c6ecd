/*
 * Works out the chat screen's decisions from plain values, so that the widgets only carry them
 * out. Line ranges count from 1 and include both ends, and firstFill and olderPage cut them to the
 * same page size. For a single line, bubbleOf settles the side, contentOf the form and otherName
 * or ownName the heading. On the way out, typed limits the input box, checkSend accepts or refuses
 * the text, and refusalTexts turns a refusal into keys for the tip. Nothing is remembered between
 * calls here; the typing state belongs to the caller.
 */
#include "app/views/chat/ChatRules.h"

#include <algorithm>
#include <array>

#include "app/config/ltable/PlayerLT.h"
#include "app/constant/whole/Chat.h"
#include "app/logic/FilterIllegalLogic.h"
#include "app/models/chat/ChatContent.h"
#include "app/util/I18n.h"
#include "app/util/functionCommon/Text.h"
#include "platform/core/Record.h"

namespace varo::chatrules {

namespace {
namespace ChatT = WholeDefine::ChatType;
namespace ChatCates = WholeDefine::ChatCate;

// Compares against a fixed set instead of calling isspace, whose result depends on the locale and
// which is undefined for negative char values, such as UTF-8 bytes where char is signed.
bool chatBlank(char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\v' || c == '\f' || c == '\r'; }
}  // namespace

// 20 lines give 15 to 20, 4 lines give 1 to 4. No lines give 1 to 0, an empty run because last
// lies before first.
Run firstFill(int lines) {
    if (lines <= 0) return {1, 0};
    return {lines <= kOnceLoadItem ? 1 : lines - kOnceLoadItem + 1, lines};
}

// The run ends at startPos itself. From 14 a pull adds 9 to 14, the next one, from 8, adds 3 to 8,
// and the last, from 2, adds 1 to 2.
std::optional<Run> olderPage(int startPos) {
    if (startPos <= 0) return std::nullopt;
    return Run{startPos <= kOnceLoadItem ? 1 : startPos - kOnceLoadItem + 1, startPos};
}

// Offsets grow more negative further back: -600 keeps the view, while exactly -560 still jumps.
bool keepsView(float scrollOffset) { return scrollOffset < kKeepReadingOffset; }

bool isSystemLine(const ChatRecord& line) { return line.isSys || line.chatType == ChatT::SYSTEM_MESSAGE_CHAT; }

// Own is tested first, so a player's alliance line stays his own even when it carries another
// alliance's id. The alliance test matters only for alliance lines, and the blacklist is consulted
// only after it.
Bubble bubbleOf(const ChatRecord& line, int64_t ownPlayerID, int64_t ownAllianceID, bool senderBlacklisted) {
    if (!line.isSys && line.playerID == ownPlayerID && line.chatType != ChatT::SYSTEM_MESSAGE_CHAT) return Bubble::Own;
    if (line.chatType != ChatT::UNION_CHAT || line.allianceID == ownAllianceID) {
        if (senderBlacklisted && line.chatType != ChatT::SYSTEM_MESSAGE_CHAT) return Bubble::None;
        return Bubble::Other;
    }
    return Bubble::None;
}

int listOf(int64_t chatType) {
    if (chatType == ChatT::UNION_CHAT) return 1;
    if (chatType == ChatT::PERSONAL_CHAT) return 2;
    return 0;
}

// The order of the tests matters: expression is recognised from the content alone and therefore
// wins over any message id.
Content contentOf(const std::string& content, int64_t messageId, bool own) {
    Content c;
    if (auto n = chatcontent::expressionNumber(content)) {
        c.form = Form::Expression;
        c.expression = *n;
        return c;
    }
    if (messageId == chatcontent::kVoiceMessageId) {
        c.form = Form::Voice;
        const auto voice = chatcontent::voiceOf(content);
        c.voiceFile = voice.file;
        // A voice line without a readable length shows 0 seconds instead of being dropped.
        c.voiceSeconds = voice.seconds.value_or(0);
        return c;
    }
    if (messageId == ChatCates::Chat_RedPack) {
        c.form = Form::RedPack;
        const auto pack = chatcontent::redPackOf(content);
        c.redPackID = pack.id;
        c.text = pack.message;
        return c;
    }
    // In the own bubble this id falls through to plain text with the whole content. Otherwise the
    // first field is the text and the second the pack's id, which stays empty when there is only
    // one field.
    if (!own && messageId == ChatCates::Chat_system_RedPack) {
        c.form = Form::SystemRedPack;
        const auto fields = chatcontent::splitAll(content);
        c.text = fields.empty() ? std::string() : fields[0];
        if (fields.size() > 1) c.redPackID = fields[1];
        return c;
    }
    c.text = content;
    return c;
}

std::string rankImage(int64_t post) {
    const int64_t n = post - 2508;
    if (n < 1 || n > 4) return {};
    return "roma_" + std::to_string(n) + ".png";
}

// The system test precedes the chat types, so a marked line in an alliance or personal channel
// still gets the system name; only a notice keeps its own.
std::string otherName(const ChatRecord& line) {
    if (isSystemLine(line)) return line.messageId == ChatCates::Chat_Notice ? line.name : i18nText("chat_system");
    if (line.chatType == ChatT::UNION_CHAT) return line.name;
    if (line.chatType == ChatT::PERSONAL_CHAT) return i18nText("other_say_to_you", {{"playerName", line.name}});
    if (line.allianceID > 0) return i18nText("chat_name", {{"aname", line.allianceName}, {"pname", line.name}});
    return line.name;
}

// Uses the name passed in, not the one stored in the line. A personal line names the receiver
// instead.
std::string ownName(const ChatRecord& line, const std::string& ownPlayerName) {
    if (line.chatType == ChatT::PERSONAL_CHAT) return i18nText("you_say_to_other", {{"playerName", line.receiverName}});
    if (line.chatType == ChatT::UNION_CHAT) return ownPlayerName;
    if (line.allianceID > 0) return i18nText("chat_name", {{"aname", line.allianceName}, {"pname", ownPlayerName}});
    return ownPlayerName;
}

// UTF-8 continuation bytes have the form 10xxxxxx. If the first byte left out is one, the cut
// would split a character, so it moves back. With three-byte characters, a limit of 181 steps back
// to 180 and keeps 60 of them. text[end] is in range because the text is longer than the limit.
std::string cutToBytes(std::string_view text, size_t bytes) {
    if (text.size() <= bytes) return std::string(text);
    size_t end = bytes;
    // Back to the start of the character the limit falls in.
    while (end > 0 && (static_cast<unsigned char>(text[end]) & 0xC0) == 0x80) --end;
    return std::string(text.substr(0, end));
}

// Only lengths are compared, so replacing text by as many bytes counts as no input. From 170
// bytes, a box of 179 adds 9 and is kept; a box of 182 adds 12, passes 180 and returns the old
// text with nothing taken over. Deleting lowers oldLen first, which frees room for later input.
std::string typed(Typing& state, const std::string& boxText) {
    if (boxText.size() < state.oldLen) state.oldLen = boxText.size();
    const size_t kept = std::min(state.oldText.size(), boxText.size());
    const size_t input = boxText.size() - kept;
    if (state.oldLen + input > kInputBytes) return state.oldText;
    state.oldText = boxText;
    state.oldLen += input;
    return boxText;
}

// The first check that fails decides the tip, so reordering them changes what the player is told.
// sendTime is the first second at which sending is allowed: with 105, a send at 104 is refused and
// one at 105 goes on.
SendCheck checkSend(bool allianceChannel, bool inAlliance, const std::string& text, int64_t now, int64_t sendTime) {
    SendCheck out;
    if (allianceChannel && !inAlliance) {
        out.refusal = Refusal::NoAlliance;
        return out;
    }
    if (text.empty()) {
        out.refusal = Refusal::Empty;
        return out;
    }
    if (now < sendTime) {
        out.refusal = Refusal::Cooling;
        return out;
    }
    // front() needs a non-empty text, which the earlier check guarantees.
    if (chatBlank(text.front())) {
        out.refusal = Refusal::LeadingSpace;
        return out;
    }
    const auto trimmed = functionCommon::trimStr(text);
    if (trimmed.text.empty()) {
        out.refusal = Refusal::Empty;
        return out;
    }
    // The keyword check runs first and its result is what the second filter sees.
    out.text = FilterIllegalLogic::filter(PlayerLT::CheckLeachKeyWord(trimmed.text).text);
    return out;
}

std::pair<std::string, std::string> refusalTexts(Refusal r) {
    switch (r) {
        case Refusal::NoAlliance:
            return {"tip_error_title", "had_exit_alliance"};
        case Refusal::Empty:
            return {"tip_error_title", "content_nil"};
        case Refusal::Cooling:
            return {"chat_cooling_title", "chat_cooling_content"};
        case Refusal::LeadingSpace:
            return {"tip_error_title", "content_wrong_style"};
        case Refusal::None:
            break;
    }
    return {};
}

// Adding one less than a page rounds up: 48 gives 59 / 12 = 4, and 49 gives 60 / 12 = 5.
int pageCount(int expressions) {
    return expressions <= 0 ? 0 : (expressions + kExpressionsPerPage - 1) / kExpressionsPerPage;
}

// Five pages give 1, 5, 2, 4, 3. Each step uses up one end, so every page appears once; zero pages
// give an empty order.
std::vector<int> pageLoadOrder(int pages) {
    std::vector<int> order;
    int front = 1, back = pages;
    for (int i = 1; i <= pages; ++i) order.push_back(i % 2 == 1 ? front++ : back--);
    return order;
}

// Six cells to a row: index 6 gives row 1, column 6, and index 7 gives row 2, column 1. The index
// must start at 1.
std::pair<int, int> cellOf(int indexOnPage) { return {(indexOnPage + 5) / 6, (indexOnPage - 1) % 6 + 1}; }

int openOffset(bool redBagEnabled, bool hornEnabled) { return redBagEnabled && hornEnabled ? 0 : -1; }

HornState hornState(int64_t allianceID, double owned) {
    if (allianceID <= 0) return HornState::NoAlliance;
    return owned > 0 ? HornState::Use : HornState::Buy;
}

// "a", "b", "c" become 1 "c", 2 "b", 3 "a". The subtraction cannot wrap, as the loop does not run
// for an empty group.
std::vector<PhraseRow> phraseRows(const std::vector<std::string>& phrases) {
    std::vector<PhraseRow> rows;
    rows.reserve(phrases.size());
    for (size_t i = 0; i < phrases.size(); ++i) rows.push_back({int(i + 1), phrases[phrases.size() - 1 - i]});
    return rows;
}

// The split is at the first dot, so "a.b.amr" has the extension ".b.amr" and is refused, as is
// ".AMR", since case counts. Slashes are not among the allowed characters, so a name cannot lead
// into another directory.
bool safeVoiceName(std::string_view name) {
    static constexpr std::array<std::string_view, 2> kExtensions{".amr", ".wav"};
    if (name.empty() || name.size() > kVoiceNameMax) return false;
    const size_t dot = name.find('.');
    if (dot == std::string_view::npos || dot == 0) return false;
    const std::string_view stem = name.substr(0, dot), ext = name.substr(dot);
    if (std::find(kExtensions.begin(), kExtensions.end(), ext) == kExtensions.end()) return false;
    for (char c : stem) {
        const bool ok =
            (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '_' || c == '-';
        if (!ok) return false;
    }
    return true;
}

bool uploadTaken(long status, std::string_view body) {
    if (status != 200) return false;
    // Parsing without exceptions turns a malformed body into a value that is no object, so it
    // counts as not taken. ret must be an integer: the string "0" is refused.
    const plat::Record reply = plat::Record::parse(body, nullptr, false);
    if (!reply.is_object()) return false;
    auto ret = reply.find("ret");
    return ret != reply.end() && ret->is_number_integer() && ret->get<int64_t>() == 0;
}

}  // namespace varo::chatrules
