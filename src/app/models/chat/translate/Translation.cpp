#include "app/models/chat/translate/Translation.h"

#include <nlohmann/json.hpp>

#include "app/models/ScreenFeedback.h"
#include "app/util/I18n.h"
#include "app/util/functionCommon/Language.h"
#include "platform/core/FrameLoop.h"
#include "platform/core/Log.h"
#include "platform/core/Url.h"
#include "platform/crypto/Digest.h"
#include "platform/http/HttpClient.h"
#include "platform/store/Settings.h"

namespace varo::translate {

namespace {

void showFailure() {
    Feedback::openWindow(
        kFailWindow,
        {{"title", i18nText("chat_translate_fail_title")}, {"content", i18nText("chat_translate_fail_content")}}, 99);
}

}  // namespace

Account account() {
    auto& s = plat::Settings::shared();
    return {s.getString(kAppIdSetting), s.getString(kSecretKeySetting), s.getString(kSaltSetting),
            s.getString(kLinkSetting)};
}

std::string targetLanguage() { return functionCommon::getGoogleChatLanguageSubfix(); }

std::string signature(const Account& a, std::string_view text) {
    std::string input;
    input.reserve(a.appId.size() + text.size() + a.salt.size() + a.secretKey.size());
    input.append(a.appId).append(text).append(a.salt).append(a.secretKey);
    return plat::crypto::md5Hex(input);
}

std::optional<std::string> requestUrl(const Account& a, std::string_view text, std::string_view language) {
    const std::string values[] = {plat::urlEncode(text), std::string(language), signature(a, text)};
    std::string out;
    size_t used = 0, start = 0;
    while (true) {
        const auto at = a.link.find("%s", start);
        if (at == std::string::npos) break;
        if (used == 3) return std::nullopt;
        out.append(a.link, start, at - start).append(values[used++]);
        start = at + 2;
    }
    if (used != 3) return std::nullopt;
    out.append(a.link, start);
    return out;
}

std::optional<std::string> translationOf(std::string_view body) {
    auto json = nlohmann::json::parse(body, nullptr, false);
    if (json.is_discarded() || !json.is_object()) return std::nullopt;
    auto it = json.find("trans_result");
    if (it == json.end() || !it->is_array() || it->empty()) return std::nullopt;
    const auto& first = (*it)[0];
    if (!first.is_object()) return std::nullopt;
    auto dst = first.find("dst");
    if (dst == first.end() || !dst->is_string()) return std::nullopt;
    return dst->get<std::string>();
}

void request(const std::string& text, Done done) {
    const Account a = account();
    std::optional<std::string> url;
    if (!a.appId.empty() && !a.secretKey.empty()) url = requestUrl(a, text, targetLanguage());
    if (!url) {
        // Never the key itself: only that the account is incomplete.
        plat::logErrorf("translate: the service's account or address is not set up (\"{}\", \"{}\", \"{}\")",
                        kAppIdSetting, kSecretKeySetting, kLinkSetting);
        showFailure();
        // Answered on a later frame, as a request would be; a one-shot that
        // ends by itself.
        plat::sharedScheduler().performWithDelay([done = std::move(done)] { done(std::nullopt); }, 0).detach();
        return;
    }
    plat::HttpRequest req;
    req.method = plat::HttpRequest::Method::Get;
    req.url = std::move(*url);
    req.timeoutSeconds = kTimeoutSeconds;
    req.maxBodyBytes = kMaxReplyBytes;
    plat::HttpClient::shared().send(std::move(req), [done = std::move(done)](const plat::HttpResponse& response) {
        std::optional<std::string> translated;
        if (response.completed() && response.status == 200) translated = translationOf(response.body);
        if (!translated) {
            // The address carries the signature: it is not logged.
            plat::logWarnf("translate: no translation (status {}, {})", response.status,
                           response.completed() ? "bad reply" : response.error);
            showFailure();
        }
        done(translated);
    });
}

}  // namespace varo::translate
