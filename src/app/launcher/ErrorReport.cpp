/*
 * Logs errors and posts the first one of a run. onError logs the masked text in every case, then
 * asks the shared State whether the game is loaded and the run's report is still unused. A posted
 * message is masked and cut by reportText, encrypted, and sent as a form whose answer is ignored.
 * install, beginRun and setGameLoaded steer this by changing that State.
 */
#include "app/launcher/ErrorReport.h"

#include <regex>
#include <vector>

#include "app/constant/global.h"
#include "app/launcher/Launcher.h"
#include "app/launcher/LauncherCore.h"
#include "platform/bridge/PlatformBridge.h"
#include "platform/bridge/RC4Encrypt.h"
#include "platform/core/ErrorHook.h"
#include "platform/core/Log.h"
#include "platform/http/HttpClient.h"
#include "platform/store/Settings.h"

namespace varo::ErrorReport {

namespace {

const std::string kRule(40, '-');
constexpr const char* kMasked = "***";

struct State {
    bool installed = false;
    bool sent = false;  // the run's one report is used up
    bool gameLoaded = false;
};

State& state() {
    static State s;
    return s;
}

// The settings whose values are secrets, with their defaults.
std::vector<std::string> secretValues() {
    // Read anew on each call, so a key that changes while the program runs is masked at its
    // present value.
    const auto& s = plat::Settings::shared();
    std::vector<std::string> values = {
        s.getString(Launcher::kRequestKeySetting, Launcher::kRequestKeyDefault),
        s.getString(plat::RC4Encrypt::kKeySetting),
        netSettings::translateSecretKey(),
    };
    return values;
}

void replaceAll(std::string& text, const std::string& what, const std::string& with) {
    // This also keeps out an empty value, which find would match at every position, so that the
    // loop would never end.
    if (what.size() < 4) return;  // too short to tell from ordinary text
    for (size_t at = text.find(what); at != std::string::npos; at = text.find(what, at + with.size()))
        text.replace(at, what.size(), with);
}

}  // namespace

void install() {
    if (state().installed) return;
    state().installed = true;
    plat::setErrorHook(onError);
}

// Clears the sent mark alone; gameLoaded keeps its value until setGameLoaded changes it.
void beginRun() { state().sent = false; }
void setGameLoaded(bool loaded) { state().gameLoaded = loaded; }
bool reportSent() { return state().sent; }

std::string withoutSecrets(std::string text) {
    for (const auto& secret : secretValues()) replaceAll(text, secret, kMasked);
    // A value ends at &, white space or a quote, so "token=abc&v=2" becomes "token=***&v=2". The
    // word boundary leaves "monkey=1" alone.
    static const std::regex keyed(R"(\b(key|proof|sign|token|validatekey|password|secret|receipt)=[^&\s"']*)",
                                  std::regex::icase);
    return std::regex_replace(text, keyed, std::string("$1=") + kMasked);
}

std::string reportText(const std::string& message) {
    const std::string version = launcher::getAppVersionCode();
    std::string head = kRule + "\n****CLIENT_VERSION**** " + version + " platform" + platformKind() +
                       plat::bridge::channelId() + "LUA ERROR: ";
    const std::string tail = "\n\n" + kRule;
    // Masking comes before the cut: a secret cut in half would no longer match its stored value.
    std::string body = withoutSecrets(message);
    // If head and tail take 150 bytes, room is 3850; a longer body is cut to 3841 and the 9-byte
    // mark fills the rest. The min keeps the unsigned subtraction from wrapping round.
    const size_t room = kMaxReportBytes - std::min(kMaxReportBytes, head.size() + tail.size());
    if (body.size() > room) {
        const std::string cut = " ...(cut)";
        body.resize(room > cut.size() ? room - cut.size() : 0);
        // Never end inside a UTF-8 character.
        while (!body.empty() && (static_cast<unsigned char>(body.back()) & 0xC0) == 0x80) body.pop_back();
        // The loop took off the trailing continuation bytes; the lead byte they belonged to must
        // go too.
        if (!body.empty() && static_cast<unsigned char>(body.back()) >= 0xC0) body.pop_back();
        body += cut;
    }
    return head + body + tail;
}

bool sendErrReport(const std::string& message) {
    const std::string url = global().gNetAddress.sendErrorHttp();
    // Returning false here lets onError keep the run's one report for a later error.
    if (url.empty()) return false;
    plat::HttpRequest req;
    req.method = plat::HttpRequest::Method::Post;
    req.url = url;
    req.formFields = {{"v", kVersionField},
                      {"p", std::to_string(global().playeridOrUnset())},
                      {"m", plat::RC4Encrypt::shared().Encrypt(reportText(message))}};
    // The answer is of no interest, success and failure alike.
    plat::HttpClient::shared().send(std::move(req), [](const plat::HttpResponse&) {});
    return true;
}

void onError(const std::string& message) {
    plat::logError(kRule);
    plat::logError("LUA ERROR: " + withoutSecrets(message));
    plat::logError(kRule);
    if (state().sent || !state().gameLoaded) return;
    if (sendErrReport(message)) state().sent = true;
}

}  // namespace varo::ErrorReport
