/*
 * Claims a gift code over HTTP and boils every outcome down to one text key. The claim fills the
 * channel's address template, sends the GET, and passes the response through the key lookup to the
 * caller's callback. A missing template is the one case reported by the return value instead of
 * the callback.
 */
#include "app/views/player/redeem/RedeemCodeRequest.h"

#include <algorithm>
#include <cctype>

#include "app/ModuleMgr.h"
#include "app/constant/global.h"
#include "app/launcher/Launcher.h"
#include "app/models/player/PlayerMgr.h"
#include "app/util/functionCommon/Language.h"
#include "platform/core/Log.h"
#include "platform/core/Url.h"

namespace varo::redeem {

namespace {

std::string trimmed(const std::string& body) {
    const auto notSpace = [](unsigned char c) { return !std::isspace(c); };
    auto first = std::find_if(body.begin(), body.end(), notSpace);
    // base() of the reverse search points one past the last non-blank byte. In a body of blanks
    // alone, first is the end and last the beginning, so the comparison below yields an empty
    // string.
    auto last = std::find_if(body.rbegin(), body.rend(), notSpace).base();
    return first < last ? std::string(first, last) : std::string();
}

// The code becomes part of a text key, so an error page or an empty body must not get through:
// "12" passes, "" and "1a" do not.
bool isReplyCode(const std::string& text) {
    return !text.empty() && text.size() <= kMaxCodeDigits &&
           std::all_of(text.begin(), text.end(), [](unsigned char c) { return std::isdigit(c) != 0; });
}

}  // namespace

std::string claimUrl(const std::string& urlTemplate, const std::string& code, int64_t playerID,
                     const std::string& language) {
    if (urlTemplate.empty()) return {};
    const std::string encodedCode = plat::urlEncode(code);
    const std::string encodedLanguage = plat::urlEncode(language);
    // The views point into the two encoded strings, which therefore have to be named locals that
    // live until the format is filled.
    return fillFormat(urlTemplate, {std::string_view(encodedCode), playerID, std::string_view(encodedLanguage)});
}

std::string tipKeyOf(const plat::HttpResponse& response) {
    if (!response.completed()) {
        plat::logWarnf("redeem: the claim failed ({})", response.error);
        return kFailedKey;
    }
    if (response.status != 200) {
        plat::logWarnf("redeem: the claim was answered with status {}", response.status);
        return kFailedKey;
    }
    // A body of "5\n" is trimmed to "5" and gives "redeem_error_5".
    const std::string code = trimmed(response.body);
    if (!isReplyCode(code)) {
        plat::logWarnf("redeem: the claim's answer is not a reply code ({} bytes)", response.body.size());
        return kFailedKey;
    }
    return "redeem_error_" + code;
}

bool claim(const std::string& code, std::function<void(const std::string& tipKey)> done) {
    auto& registry = gModuleMgr();
    const int64_t playerID = registry.mgr<PlayerMgr>().GetPlayerid();
    const std::string url =
        claimUrl(Launcher::current().redeem_code_url, code, playerID, functionCommon::getGameLanguage());
    // Returning here leaves `done` uncalled, so the caller has to report this case itself.
    if (url.empty()) {
        plat::logWarn("redeem: this channel has no redeem address");
        return false;
    }
    plat::HttpRequest request;
    request.method = plat::HttpRequest::Method::Get;
    request.url = url;
    request.timeoutSeconds = kTimeoutSeconds;
    request.maxBodyBytes = kMaxBodyBytes;
    plat::HttpClient::shared().send(std::move(request),
                                    [done = std::move(done)](const plat::HttpResponse& r) { done(tipKeyOf(r)); });
    return true;
}

}  // namespace varo::redeem
