/*
 * Answers lookups from an index that the first call builds out of four config tables and that is
 * not built again while the program runs. The avatar lookups share one path with a fallback row,
 * while the keyword filter, the titles and the red pack limits each read their own part of the
 * index. The masking takes its keyword list as an argument and touches no table, so it works on
 * any list. The references handed out, such as the title list, stay valid because the index is a
 * function-local static.
 */
#include "app/config/ltable/PlayerLT.h"

#include <algorithm>
#include <map>
#include <set>

#include "app/config/ltable/ObjectKey.h"
#include "app/util/functionCommon/Format.h"
#include "app/util/functionCommon/Text.h"
#include "platform/core/Log.h"

namespace varo::PlayerLT {
namespace {

struct Index {
    std::map<int64_t, config::Row> avatars;  // ascending index
    std::vector<std::string> keywords;       // distinct, table order
    std::vector<config::Row> titles;         // ascending Level
    std::vector<config::Row> redPacks;
};

Index build() {
    Index i;
    for (const auto& [id, row] : ltable::rowsBy(config::loadTable("L_Avatar"), "Index")) i.avatars.emplace(id, row);
    std::set<std::string> seen;
    for (const config::Row& row : config::loadTable("L_LeachKeyWord").rows()) {
        auto key = row.text("Key");
        if (!key || key->empty()) continue;
        if (seen.insert(*key).second) i.keywords.push_back(*key);
    }
    i.titles = config::loadTable("L_ThroneWarTitle").rows();
    // The sort is stable, so titles of one level keep their table order. A row without a Level
    // counts as 0 and comes before the positive levels.
    std::stable_sort(i.titles.begin(), i.titles.end(), [](const config::Row& a, const config::Row& b) {
        return ltable::numberCell(a, "Level").value_or(0) < ltable::numberCell(b, "Level").value_or(0);
    });
    i.redPacks = config::loadTable("L_RedPackData").rows();
    return i;
}

const Index& index() {
    static const Index i = build();
    return i;
}

// The avatar row of an index, or of avatar 1 after the log line.
const config::Row* avatarOf(std::optional<int64_t> id, std::string_view shown) {
    if (id) {
        if (auto it = index().avatars.find(*id); it != index().avatars.end()) return &it->second;
    }
    plat::logInfo("the index = " + std::string(shown) + " in L_Avatar is nil");
    auto first = index().avatars.find(1);
    return first == index().avatars.end() ? nullptr : &first->second;
}

// In UTF-8 the lead bytes 228 to 233 (0xE4 to 0xE9) open the three-byte characters U+4000 to
// U+9FFF, which hold the common Chinese ideographs.
bool isChineseLead(unsigned char b) { return b >= 228 && b <= 233; }

// The position is signed so that a caller can ask for the byte before offset 0: -1 gives an empty
// string, as does the position just past the end.
std::string byteAt(std::string_view text, long long pos) {
    if (pos < 0 || pos >= static_cast<long long>(text.size())) return {};
    return std::string(1, text[static_cast<size_t>(pos)]);
}

// Rows count from 1 in table order. The lower bound also keeps position - 1 from wrapping round
// when 0 is asked for.
std::optional<double> redPack(size_t position, const char* column) {
    if (position < 1 || position > index().redPacks.size()) return std::nullopt;
    return ltable::numberCell(index().redPacks[position - 1], column);
}

}  // namespace

std::string GetIcon(int64_t id) {
    const config::Row* row = avatarOf(id, std::to_string(id));
    return row ? row->text("avararID").value_or("") : std::string();
}

// A text that yields no id takes the same fallback to avatar 1, and the log line shows the text as
// it was given.
std::string GetIcon(std::string_view id) {
    const config::Row* row = avatarOf(ObjectKey(id).id(), id);
    return row ? row->text("avararID").value_or("") : std::string();
}

// An unknown index answers with the lock of avatar 1, because the fallback row is read like a
// found one.
std::optional<int64_t> GetIconVipLVLock(int64_t id) {
    const config::Row* row = avatarOf(id, std::to_string(id));
    return row ? ltable::wholeCell(*row, "vip") : std::nullopt;
}

std::optional<int64_t> GetIconHeroLVLock(int64_t id) {
    const config::Row* row = avatarOf(id, std::to_string(id));
    return row ? ltable::wholeCell(*row, "hero") : std::nullopt;
}

std::vector<config::Row> GetAllIcon() {
    std::vector<config::Row> out;
    for (const auto& [id, row] : index().avatars) {
        // A boolean true admits an avatar; a missing cell or the number 1 leaves it out.
        const plat::Record* enabled = row.cell("enabled");
        if (enabled && enabled->is_boolean() && enabled->get<bool>()) out.push_back(row);
    }
    return out;
}

const std::vector<std::string>& keywords() { return index().keywords; }

// Keywords run in list order over text that earlier ones have already masked. With 中 listed before
// 中国, the text 中国 becomes *** followed by 国, and the longer keyword no longer matches.
Masked maskKeywords(std::string_view input, const std::vector<std::string>& keys) {
    Masked out{std::string(input), false};
    std::string& text = out.text;
    for (const std::string& key : keys) {
        if (key.empty()) continue;
        const bool chinese = isChineseLead(static_cast<unsigned char>(key[0]));
        // The search resumes behind the whole occurrence, masked or not. The offset stays right
        // because the stars take as many bytes as the keyword did: 中 turns into three.
        for (size_t b = text.find(key); b != std::string::npos; b = text.find(key, b + key.size())) {
            // Any other keyword counts only as a word of its own: a letter of
            // its script right before or after it makes it part of a longer
            // word, and that occurrence stays.
            if (!chinese) {
                std::string left = byteAt(text, static_cast<long long>(b) - 1);
                std::string right = byteAt(text, static_cast<long long>(b + key.size()));
                if (functionCommon::compareIsSameCode(left, key) || functionCommon::compareIsSameCode(right, key))
                    continue;
            }
            text.replace(b, key.size(), std::string(key.size(), '*'));
            out.changed = true;
        }
    }
    return out;
}

Masked CheckLeachKeyWord(std::string_view input) { return maskKeywords(input, keywords()); }

const std::vector<config::Row>& getThroneTitleList() { return index().titles; }

// Titles are searched by ascending level and the first match decides, even when its BuffItemID is
// empty. Rows without a TitleID match nothing.
std::optional<int64_t> getBuffIdByTitleID(int64_t titleID) {
    for (const config::Row& row : index().titles)
        if (ltable::wholeCell(row, "TitleID") == titleID) return ltable::wholeCell(row, "BuffItemID");
    return std::nullopt;
}

std::optional<double> getRedPackLimit(size_t i) { return redPack(i, "Limit"); }
std::optional<double> getRedPackMinCount(size_t i) { return redPack(i, "MinCount"); }
std::optional<double> getRedPackMaxCount(size_t i) { return redPack(i, "MaxCount"); }
std::optional<double> getRedPackVipLimit(size_t i) { return redPack(i, "VipLimit"); }

}  // namespace varo::PlayerLT
