#pragma once
// The translation web service, for chat lines and mails: a GET signed with
// an MD5 digest over the application id, the text, the salt and the secret
// key. The account's values are settings; the key is never logged and never
// travels.
#include <functional>
#include <optional>
#include <string>
#include <string_view>

#include "app/ScreenName.h"

namespace varo::translate {

// Settings of the service's account.
inline constexpr const char* kAppIdSetting = "TranslateAppId";
inline constexpr const char* kSecretKeySetting = "TranslateSecretKey";
inline constexpr const char* kSaltSetting = "TranslateSalt";
// The address with three "%s": the text, the target language, the signature.
inline constexpr const char* kLinkSetting = "TranslateLink";

inline constexpr double kTimeoutSeconds = 10;
// A reply longer than this fails: a translation of a chat line or mail is short.
inline constexpr size_t kMaxReplyBytes = 256 * 1024;

struct Account {
    std::string appId, secretKey, salt, link;
};
Account account();

// The interface language's code: "en", "zh", "ara", "ru".
std::string targetLanguage();
// The lower-case hexadecimal MD5 of appId + text + salt + key.
std::string signature(const Account& account, std::string_view text);
// The template filled in one pass ("%s" three times: the percent-encoded
// text, the language, the signature); none for a template that does not
// hold exactly three.
std::optional<std::string> requestUrl(const Account& account, std::string_view text, std::string_view language);
// The translation in a reply body: `trans_result[0].dst`; none when the
// body is not JSON or the element or its text is missing.
std::optional<std::string> translationOf(std::string_view body);

// Starts the request; `done` runs on a later frame with the translation, or
// with none after a failure (a tip is then shown). Nothing retries.
using Done = std::function<void(const std::optional<std::string>& translated)>;
void request(const std::string& text, Done done);

// The tip of a failed translation (a window by name, through the feedback).
inline constexpr DeclaredScreen kFailWindow = VARO_SCREEN("SimpleTipWindow");

}  // namespace varo::translate
