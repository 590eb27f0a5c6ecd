#include "app/views/alliance/AllianceScreenRules.h"

#include "app/config/ltable/PlayerLT.h"
#include "app/models/alliance/AllianceLogic.h"
#include "app/util/functionCommon/Text.h"

namespace varo::alliancescreens {

std::string taggedName(std::string_view tag, std::string_view name) {
    return "(" + std::string(tag) + ")" + std::string(name);
}

int64_t welfareCount(const std::vector<bool>& collected, int64_t fullRewardState) {
    int64_t n = 0;
    for (bool got : collected) n += got ? 0 : 1;
    return n + (fullRewardState == 0 ? 1 : 0);
}

Rows pageRows(int64_t page) { return {page * kPageRows, (page + 1) * kPageRows - 1}; }

std::optional<float> keptOffset(size_t preCount, size_t newLen, float rowHeight) {
    if (preCount == 0 || preCount >= newLen) return std::nullopt;
    return (float(preCount) - float(newLen)) * rowHeight;
}

bool hasWhiteSpace(std::string_view text) {
    for (char c : text)
        if (c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == '\v' || c == '\f') return true;
    return false;
}

size_t charCount(std::string_view text) { return functionCommon::calcCharCount(text); }

std::string firstChars(std::string_view text, size_t n) { return functionCommon::utf8sub(text, 1, n); }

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
    const std::string name = firstChars(typed, kNameChars);
    if (name.empty()) return {NameCheck::Empty, name};
    if (hasWhiteSpace(name)) return {NameCheck::WhiteSpace, name};
    auto masked = PlayerLT::CheckLeachKeyWord(name);
    if (masked.changed) return {NameCheck::Banned, masked.text};
    return {NameCheck::Ask, name};
}

std::optional<std::string> tagToAsk(std::string_view typed) {
    const std::string tag = firstChars(lettersAndDigits(typed), kTagChars);
    if (tag.size() != kTagChars) return std::nullopt;
    return tag;
}

namespace {
int64_t wrap(int64_t id, int step, int64_t first, int64_t last) {
    if (id < first || id > last) return first;
    const int64_t span = last - first + 1;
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

}  // namespace varo::alliancescreens
