#pragma once
// The claim of a gift code at the game's web service: a GET on the
// channel's redeem address with the code, the player id and the language,
// every value percent-encoded; the answer is a plain-text reply code whose
// text stands under "redeem_error_" followed by the code.
#include <cstdint>
#include <functional>
#include <string>

#include "platform/http/HttpClient.h"

namespace varo::redeem {

inline constexpr double kTimeoutSeconds = 60;
// The answer of the service is a short code; a longer body is cut off.
inline constexpr uint64_t kMaxBodyBytes = 64;
// A reply code is at most this many digits.
inline constexpr size_t kMaxCodeDigits = 6;
// The text key of a failed claim (no answer, a bad answer, a status other
// than 200): the same text as the service's code 2.
inline constexpr const char* kFailedKey = "redeem_error_2";

// The request address from the channel's template ("%s" code, "%d" player,
// "%s" language); empty when the channel has no template.
std::string claimUrl(const std::string& urlTemplate, const std::string& code, int64_t playerID,
                     const std::string& language);
// The text key of an exchange's result.
std::string tipKeyOf(const plat::HttpResponse& response);
// Sends the claim of the own player in the game language; `done` receives
// the text key of the result on a later frame. False (and nothing sent) when
// the channel has no redeem address.
bool claim(const std::string& code, std::function<void(const std::string& tipKey)> done);

}  // namespace varo::redeem
