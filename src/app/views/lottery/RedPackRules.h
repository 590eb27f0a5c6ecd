#pragma once
// The red-pack sending form's rules, as pure functions: the grant checks
// in their order, the message as it is sent and the chat line that
// announces a created pack.
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "app/util/I18n.h"

namespace varo::redpack {

// The limits of the red-pack table's one row.
struct Limits {
    int64_t limit = 10000;  // most diamonds in a diamond pack
    int64_t minCount = 3;   // fewest receivers
    int64_t maxCount = 50;  // most receivers, and the fewest diamonds of a diamond pack
    int64_t vipLimit = 5;   // lowest VIP level that sends a diamond pack
};
// Read from the table; the defaults where a value is missing.
Limits limits();

// Most characters (UTF-8 characters, not bytes) of a pack's message.
inline constexpr size_t kMessageChars = 30;

struct Form {
    bool cash = false;  // a voucher pack
    int64_t amount = 0;
    int64_t receivers = 0;
    int64_t channel = 0;  // 0 for none chosen
    int64_t diamonds = 0;
    int64_t vip = 0;
};
// The tip of the first check that fails; nothing when the pack may go.
struct Refusal {
    std::string key;
    I18nVars vars;
};
std::optional<Refusal> grantCheck(const Form& form, const Limits& limits);

// A whole number typed into a numeric row; nothing for an empty text, a
// sign, a fraction or anything else.
std::optional<int64_t> wholeNumber(std::string_view text);
// The message as the pack carries it: masked, the default greeting when
// that leaves nothing, then cut to its first 30 characters.
std::string preparedMessage(std::string_view typed);
// The chat line of a created pack: its id, a comma and its message (the
// comma also before an empty one: the bubble reads the id up to it).
std::string chatLine(int64_t redPackID, std::string_view content);

}  // namespace varo::redpack
