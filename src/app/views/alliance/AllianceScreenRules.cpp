/*
 * Decides what the alliance screens show, offer and accept, through free functions that keep no
 * state between calls and so need no order. checkName and tagToAsk trim typed text before judging
 * it, while renameTagCheck judges it as typed. The rank rules build on each other: mayManage tells
 * whether a member can be managed, rankButtons which directions are offered, and rankAfter which
 * post a direction leads to. An empty optional result means there is nothing to send or adjust, so
 * callers must test for it.
 */
#include "app/views/alliance/AllianceScreenRules.h"

#include <algorithm>

#include "app/config/ltable/PlayerLT.h"
#include "app/models/alliance/AllianceLogic.h"
#include "app/util/I18n.h"
#include "app/util/functionCommon/Text.h"
#include "app/util/functionCommon/Time.h"

namespace varo::alliancescreens {

std::string taggedName(std::string_view tag, std::string_view name) {
    return "(" + std::string(tag) + ")" + std::string(name);
}

// Two lookups: the text of the key becomes the value placed inside the colon text.
std::string caption(const std::string& key) { return i18nText("colon_str", {{"value", i18nText(key)}}); }

std::string languageName(int64_t value) {
    std::string key = "alliance_language_" + AllianceLogic::getAllianceLanguageByValue(value);
    // The whole key is lowered, so ENGLISH gives alliance_language_english. The unsigned char
    // parameter matters because std::tolower is undefined for negative values.
    std::transform(key.begin(), key.end(), key.begin(), [](unsigned char c) { return char(std::tolower(c)); });
    return i18nText(key);
}

// With entries {true, false, false} and state 0 the count is 2 + 1 = 3.
int64_t welfareCount(const std::vector<bool>& collected, int64_t fullRewardState) {
    int64_t n = 0;
    for (bool got : collected) n += got ? 0 : 1;
    return n + (fullRewardState == 0 ? 1 : 0);
}

// Both ends are inclusive: page 1 gives 100 to 199.
Rows pageRows(int64_t page) { return {page * kPageRows, (page + 1) * kPageRows - 1}; }

std::optional<float> keptOffset(size_t preCount, size_t newLen, float before, float rowHeight) {
    // A first fill, or a list that did not grow, has no earlier place to keep.
    if (preCount == 0 || preCount >= newLen) return std::nullopt;
    // Growing from 100 to 150 rows of 280 moves an offset of 0 to -14000.
    return before + (float(preCount) - float(newLen)) * rowHeight;
}

// Tests ASCII white space only, so a full-width space passes.
bool hasWhiteSpace(std::string_view text) {
    for (char c : text)
        if (c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == '\v' || c == '\f') return true;
    return false;
}

size_t charCount(std::string_view text) { return functionCommon::calcCharCount(text); }

std::string firstChars(std::string_view text, size_t n) { return functionCommon::utf8sub(text, 1, n); }

// Bytes of multi-byte UTF-8 characters fall outside these ranges, so such characters vanish whole.
std::string lettersAndDigits(std::string_view text) {
    std::string out;
    for (char c : text)
        if ((c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9')) out += c;
    return out;
}

std::string digitsOnly(std::string_view text) {
    std::string out;
    for (char c : text)
        if (c >= '0' && c <= '9') out += c;
    return out;
}

NameCheck checkName(std::string_view typed) {
    // Cutting comes first, so anything past the 16th character cannot fail the checks below.
    const std::string name = firstChars(typed, kNameChars);
    if (name.empty()) return {NameCheck::Empty, name};
    if (hasWhiteSpace(name)) return {NameCheck::WhiteSpace, name};
    auto masked = PlayerLT::CheckLeachKeyWord(name);
    if (masked.changed) return {NameCheck::Banned, masked.text};
    return {NameCheck::Ask, name};
}

std::optional<std::string> tagToAsk(std::string_view typed) {
    // Filtering before cutting lets "A-B-C-D" give "ABC". What remains is ASCII, so the byte size
    // compared below equals the character count.
    const std::string tag = firstChars(lettersAndDigits(typed), kTagChars);
    if (tag.size() != kTagChars) return std::nullopt;
    return tag;
}

namespace {
int64_t wrap(int64_t id, int step, int64_t first, int64_t last) {
    // An id outside the range restarts at first, whatever the step.
    if (id < first || id > last) return first;
    const int64_t span = last - first + 1;
    // The remainder of a negative number is negative in C++, hence the added span. One step back
    // from first gives -1, then span - 1, which is last.
    return first + ((id - first + step) % span + span) % span;
}
}  // namespace

int64_t stepBadge(int64_t badge, int step) {
    return wrap(badge, step, AllianceLogic::kBadgeBegin, AllianceLogic::kBadgeEnd);
}
int64_t stepFlag(int64_t flag, int step) {
    return wrap(flag, step, AllianceLogic::kFlagBegin, AllianceLogic::kFlagEnd);
}
int64_t defaultBadge(bool korean) { return korean ? 2016 : 2015; }

bool cardJoinEnabled(bool inAlliance, bool applied, int64_t headCount, std::optional<int64_t> technologyLv) {
    return !inAlliance && !applied && headCount < AllianceLogic::GetMemberLimit(technologyLv);
}

// The order of the tests picks the text: a player who applied to a full alliance sees
// "already_apply". Only the head count is left to decide in the cardJoinEnabled call.
ApplyButton applyButton(bool inAlliance, bool applied, int64_t headCount, std::optional<int64_t> technologyLv,
                        bool autoJoin) {
    if (inAlliance) return {};
    if (applied) return {true, false, "already_apply"};
    if (!cardJoinEnabled(false, false, headCount, technologyLv)) return {true, false, "already_full"};
    return {true, true, autoJoin ? "alliance_join" : "btn_title_apply"};
}

float memberRowHeight(int cellType) {
    if (cellType == 1) return kTitleRowHeight;
    if (cellType == 2) return kMemberRowHeight;
    return kSpacerHeight;
}

int64_t loginSeconds(std::string_view loginTime) {
    return functionCommon::convertToSecondByTimeStr(loginTime).value_or(0);
}

// A null list still gives four headings, each followed by a spacer. Null entries and members whose
// post is not in kPosts get no row.
std::vector<MemberEntry> memberRows(const std::vector<std::shared_ptr<AllianceBaseCmd::PlayerRow>>* memberlist) {
    std::vector<MemberEntry> rows;
    int members = 0, spacers = 0;
    for (int place = 1; place <= 4; ++place) {
        rows.push_back({1, place, nullptr});
        std::vector<std::pair<int64_t, std::shared_ptr<AllianceBaseCmd::PlayerRow>>> group;
        if (memberlist)
            for (const auto& m : *memberlist)
                if (m && m->post == kPosts[place - 1]) group.emplace_back(loginSeconds(m->loginTime), m);
        // Seconds are parsed once per member, before sorting. The stable sort keeps list order
        // among equal times, including unreadable ones, which all count as 0.
        std::stable_sort(group.begin(), group.end(), [](const auto& a, const auto& b) { return a.first > b.first; });
        // The number runs on across ranks: after two members in the first group, the next group
        // starts at 3.
        for (auto& [seconds, m] : group) rows.push_back({2, ++members, m});
        if (group.empty()) rows.push_back({3, ++spacers, nullptr});
    }
    return rows;
}

LastLogin lastLogin(std::string_view loginTime, int64_t serverNow) {
    auto at = functionCommon::convertToSecondByTimeStr(loginTime);
    if (!at) return {};
    const double elapsed = double(serverNow - *at);
    // Exactly 86400 seconds is no longer recent; a login time ahead of the server clock gives a
    // negative elapsed and counts as recent.
    return {true, elapsed < 86400, elapsed};
}

bool mayManage(std::optional<int64_t> ownPost, int64_t memberPost) {
    if (!ownPost) return false;
    if (*ownPost == AllianceLogic::PositionNum::AORG_APOS_PRESIDENT) return true;
    return *ownPost == AllianceLogic::PositionNum::AORG_APOS_VICEPRESIDENT &&
           (memberPost == AllianceLogic::PositionNum::AORG_APOS_ELITE ||
            memberPost == AllianceLogic::PositionNum::AORG_APOS_MEMBER);
}

// Without an own post only the limits of the member's rank apply. A vice president cannot raise an
// elite to the own rank, and gets neither button for another vice president.
RankButtons rankButtons(std::optional<int64_t> ownPost, int64_t memberPost) {
    using namespace AllianceLogic::PositionNum;
    RankButtons b;
    if (memberPost == AORG_APOS_MEMBER) b.down = false;
    if (memberPost == AORG_APOS_VICEPRESIDENT) b.up = false;
    if (!ownPost) return b;
    if (*ownPost == AORG_APOS_VICEPRESIDENT) {
        if (memberPost == AORG_APOS_ELITE) b.up = false;
        if (memberPost == AORG_APOS_VICEPRESIDENT) b.down = false;
    }
    return b;
}

// Moves one step along member, elite, vice president. The president's post is neither reached nor
// left this way.
std::optional<int64_t> rankAfter(int64_t memberPost, bool up) {
    using namespace AllianceLogic::PositionNum;
    if (up) {
        if (memberPost == AORG_APOS_MEMBER) return AORG_APOS_ELITE;
        if (memberPost == AORG_APOS_ELITE) return AORG_APOS_VICEPRESIDENT;
        return std::nullopt;
    }
    if (memberPost == AORG_APOS_VICEPRESIDENT) return AORG_APOS_ELITE;
    if (memberPost == AORG_APOS_ELITE) return AORG_APOS_MEMBER;
    return std::nullopt;
}

// The order of the numbers is the order of the menu, so the president's 12 stands before 9 and 10
// on purpose of position, not value.
std::vector<int> manageEntries(int64_t post) {
    using namespace AllianceLogic::PositionNum;
    switch (post) {
        case AORG_APOS_MEMBER:
        case AORG_APOS_ELITE:
            return {3, 4, 11};
        case AORG_APOS_VICEPRESIDENT:
            return {1, 2, 3, 4, 6, 11};
        case AORG_APOS_PRESIDENT:
            return {1, 2, 3, 4, 5, 6, 7, 8, 12, 9, 10};
        default:
            return {};
    }
}

RenameTag renameTagCheck(std::string_view typed) {
    // Counts bytes, so a single three-byte character passes here and is then answered with
    // BadChars.
    if (typed.size() != 3) return RenameTag::BadLength;
    return lettersAndDigits(typed) == typed ? RenameTag::Ask : RenameTag::BadChars;
}

std::string cutBytes(std::string_view text, size_t bytes) {
    size_t end = 0;
    for (size_t i = 0; i < text.size();) {
        const auto lead = (unsigned char)text[i];
        // The lead byte gives the character's length; a stray continuation byte counts as 1, so
        // the loop moves forward on any input.
        const size_t len = lead < 0x80 ? 1 : lead >= 0xf0 ? 4 : lead >= 0xe0 ? 3 : lead >= 0xc0 ? 2 : 1;
        // After 119 ASCII bytes a three-byte character would end at 122, past 120, so the cut
        // stays at 119. A sequence broken off at the end of the text is dropped too.
        if (i + len > bytes || i + len > text.size()) break;
        i += len;
        end = i;
    }
    return std::string(text.substr(0, end));
}

// Empty text has no content.
bool hasContent(std::string_view text) {
    for (char c : text)
        if (c != ' ' && c != '\t' && c != '\n' && c != '\r' && c != '\v' && c != '\f') return true;
    return false;
}

}  // namespace varo::alliancescreens
