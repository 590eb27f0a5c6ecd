/*
 * Masks listed words in player texts with "**". The lists of all languages are flattened into one
 * vector on first use, and filter runs filterWith over it. Words are applied one after another to
 * the already masked text, so their order can change the result.
 */
#include "app/logic/FilterIllegalLogic.h"

#include "app/config/TableLoader.h"
#include "platform/core/Log.h"

namespace varo::FilterIllegalLogic {
namespace {

std::string lowerLatin(std::string_view text) {
    std::string out(text);
    // Bytes outside A to Z stay untouched, so multi-byte characters survive.
    for (char& c : out)
        if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
    return out;
}

std::vector<std::string> build() {
    std::vector<std::string> words;
    const plat::Record& data = config::loadTable("L_IllegalWords").data();
    if (!data.is_object()) {
        plat::logError("L_IllegalWords: the bad-word lists are missing; texts go out unmasked");
        return words;
    }
    for (const auto& [language, list] : data.items()) {
        if (!list.is_array()) {
            plat::logErrorf("L_IllegalWords: the list of {} is not a list; skipped", language);
            continue;
        }
        for (const auto& word : list)
            if (word.is_string() && !word.get_ref<const std::string&>().empty())
                words.push_back(word.get<std::string>());
    }
    return words;
}

}  // namespace

const std::vector<std::string>& illegalWordsList() {
    // Built once and kept for the run, even if the load failed and left it empty.
    static const std::vector<std::string> words = build();
    return words;
}

void init() { (void)illegalWordsList(); }

std::string filterWith(std::string_view text, const std::vector<std::string>& words) {
    if (text.size() <= 1) return std::string(text);
    // The lower-cased copy is searched; the same byte ranges are replaced in
    // both copies (lower-casing Latin letters keeps every length), so the
    // player's text keeps its case and later words see earlier masks.
    std::string original(text);
    std::string working = lowerLatin(text);
    static const std::string kMask = "**";
    for (const std::string& raw : words) {
        std::string word = lowerLatin(raw);
        // An empty word would match at every position and the loop would never end.
        if (word.empty()) continue;
        // The search resumes behind the mask; otherwise the word "*" would match its own mask
        // forever. With "bad" listed before "badword", "Badword" becomes "**word" and the longer
        // word no longer matches.
        for (size_t at = working.find(word); at != std::string::npos; at = working.find(word, at + kMask.size())) {
            working.replace(at, word.size(), kMask);
            original.replace(at, word.size(), kMask);
        }
    }
    return original;
}

std::string filter(std::string_view text) { return filterWith(text, illegalWordsList()); }

}  // namespace varo::FilterIllegalLogic
