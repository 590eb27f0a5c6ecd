#pragma once
// Bad-word masking of texts that players write for others (chat, comments,
// alliance texts, mail, red-pack greetings, new names): every word or phrase
// of the bad-word lists (all languages together) is replaced by "**".
//
// Words are matched as plain bytes, Latin letters without regard to case;
// the replacement is made in the player's own text, which keeps its case.
#include <string>
#include <string_view>
#include <vector>

namespace varo::FilterIllegalLogic {

// The words of every language, in list order per language.
const std::vector<std::string>& illegalWordsList();
// Builds the list (done on first use).
void init();

// The masked text, or the text unchanged when it holds no listed word; a
// text of one byte is never masked.
std::string filter(std::string_view text);
// The same over a word list of the caller's.
std::string filterWith(std::string_view text, const std::vector<std::string>& words);

}  // namespace varo::FilterIllegalLogic
