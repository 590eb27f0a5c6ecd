/*
 * Keeps the played language in step across texts, image names and layout. setGameLanguage picks
 * the locale of the text catalogue, and setMultiLanguagePostfix then derives the postfix from that
 * locale, so the two must run in this order. Version checks, image names and text direction read
 * the postfix, while getGameLanguage reads the locale. The platform info supplies the channel id
 * and the defaults, so it has to be set before a language is chosen from them.
 */
#include "app/util/functionCommon/Language.h"
#include "app/ModuleCatalogue.h"

#include <utility>
#include <vector>

#include "app/util/I18n.h"
#include "app/util/TextCatalogue.h"
#include "platform/core/Log.h"
#include "platform/store/Settings.h"

namespace varo {
namespace {

// Starts empty, which is also the Chinese postfix: until setMultiLanguagePostfix runs, image names
// stay unchanged and the translation target is "zh".
std::string& postfix() {
    static std::string p;
    return p;
}

functionCommon::PlatformInfo& info() {
    static functionCommon::PlatformInfo i;
    return i;
}

// One row ties together the codes of a language: locale names the text table, postfix marks images
// and versions, webCode is what getGameLanguage returns and translationTarget what
// getGoogleChatLanguageSubfix returns.
struct PlayedLanguage {
    int kind;
    const char* locale;
    const char* postfix;
    const char* webCode;
    const char* translationTarget;
};

// The four played languages and their codes.
const std::vector<PlayedLanguage>& playedLanguages() {
    static const std::vector<PlayedLanguage> table{
        {LanguageType::CHINESE, "zh_cn", "", "cn", "zh"},
        {LanguageType::ENGLISH, "en_us", "_EN", "en", "en"},
        {LanguageType::ARABIC, "arab", "_AR", "alb", "ara"},
        {LanguageType::RUSSIAN, "russia", "_RU", "ru", "ru"},
    };
    return table;
}

const PlayedLanguage* byLocale(std::string_view locale) {
    for (const auto& l : playedLanguages())
        if (locale == l.locale) return &l;
    return nullptr;
}

const PlayedLanguage* byPostfix(std::string_view p) {
    for (const auto& l : playedLanguages())
        if (p == l.postfix) return &l;
    return nullptr;
}

// A channel id names its edition by words joined with "_", "-" or ".":
// "vandrel_kr_kakao" is Korean, "ukraine" is not.
bool channelNames(std::string_view word) {
    // An empty word would otherwise match an empty channel id or the gap between two separators.
    if (word.empty()) return false;
    const std::string id = info().channelId();
    // The whole id is compared first, so a word that itself contains separators can still match.
    if (id == word) return true;
    size_t start = 0;
    while (start <= id.size()) {
        size_t end = id.find_first_of("_-.", start);
        if (end == std::string::npos) end = id.size();
        if (std::string_view(id).substr(start, end - start) == word) return true;
        // After the last word start is one past the length, which ends the loop; a trailing
        // separator gives one more, empty word that matches nothing.
        start = end + 1;
    }
    return false;
}

}  // namespace

const std::string& gMultiLanguagePostfix() { return postfix(); }

namespace functionCommon {

void setPlatformInfo(PlatformInfo i) { info() = std::move(i); }
const PlatformInfo& platformInfo() { return info(); }

// A kind outside the table takes the channel's default locale if that one is played: French on a
// channel with default "arab" gives "arab", with default "fr" it gives "en_us".
std::string localeOfLanguage(int language) {
    for (const auto& l : playedLanguages())
        if (l.kind == language) return l.locale;
    // A channel default that is none of the four plays English, texts and
    // tables together.
    if (byLocale(info().defaultLocale)) return info().defaultLocale;
    plat::logInfof("functionCommon.setGameLanguage: the channel's locale {} is not played; English stands in",
                   info().defaultLocale);
    return "en_us";
}

int languageOfLocaleName(std::string_view name) {
    // Only the part before the first "_", "." or "@" counts: "pt_BR.UTF-8" gives "pt". Without a
    // separator the whole name is the code, and an unknown or empty code ends as English.
    const std::string_view code = name.substr(0, name.find_first_of("_.@"));
    static const std::pair<std::string_view, int64_t> kinds[] = {
        {"en", LanguageType::ENGLISH},  {"zh", LanguageType::CHINESE},   {"fr", LanguageType::FRENCH},
        {"it", LanguageType::ITALIAN},  {"de", LanguageType::GERMAN},    {"es", LanguageType::SPANISH},
        {"nl", LanguageType::DUTCH},    {"ru", LanguageType::RUSSIAN},   {"ko", LanguageType::KOREAN},
        {"ja", LanguageType::JAPANESE}, {"hu", LanguageType::HUNGARIAN}, {"pt", LanguageType::PORTUGUESE},
        {"ar", LanguageType::ARABIC},   {"nb", LanguageType::NORWEGIAN}, {"no", LanguageType::NORWEGIAN},
        {"pl", LanguageType::POLISH},   {"tr", LanguageType::TURKEY},    {"vi", LanguageType::VIETNAM},
        {"th", LanguageType::THAILAND}, {"fa", LanguageType::PERSIAN}};
    for (const auto& [known, kind] : kinds)
        if (code == known) return int(kind);
    return int(LanguageType::ENGLISH);
}

// An explicit language wins, then the saved setting, then the device's language. The choice is not
// saved here, and the postfix keeps its old value until setMultiLanguagePostfix is called.
void setGameLanguage(std::optional<int> language) {
    int kind =
        language ? *language : int(plat::Settings::shared().getInteger(kDefaultLanguageKey, info().deviceLanguage()));
    TextCatalogue::shared().setLocale(localeOfLanguage(kind));
}

void setMultiLanguagePostfix() {
    // A locale that is none of the four reads the English texts (the
    // catalogue's fallback), so its tables are the English ones too.
    const PlayedLanguage* l = byLocale(TextCatalogue::shared().locale());
    postfix() = l ? l->postfix : "_EN";
}

std::string getGameLanguage() {
    const PlayedLanguage* l = byLocale(TextCatalogue::shared().locale());
    return l ? l->webCode : "en";
}

std::string getGoogleChatLanguageSubfix() {
    const PlayedLanguage* l = byPostfix(postfix());
    return l ? l->translationTarget : "en";
}

bool isArabLanguageVersion() { return postfix() == "_AR"; }
bool isEnglishLanguageVersion() { return postfix() == "_EN"; }
bool isRussiaLanguageVersion() { return postfix() == "_RU"; }

std::string getImageByLanguage(std::string_view name) {
    // The postfix goes before the extension, after the last point:
    // "a.b.png" -> "a.b_AR.png".
    size_t dot = name.rfind('.');
    if (dot == std::string_view::npos) {
        plat::logErrorf("functionCommon.getImageByLanguage: no extension in {}", name);
        return std::string(name);
    }
    // With the empty Chinese postfix the name comes back as it was.
    return std::string(name.substr(0, dot)) + postfix() + std::string(name.substr(dot));
}

std::string getLanguageComma() { return isArabLanguageVersion() ? "\xD9\x88" : ","; }

// In a right-to-left line the isolate keeps the inner order of the text, such as a number with its
// sign. The result is two characters longer than the input, so it is for display and not for
// comparing; an empty text stays empty.
std::string keptLeftToRight(const std::string& text) {
    // LEFT-TO-RIGHT ISOLATE ... POP DIRECTIONAL ISOLATE, drawn as nothing.
    return isArabLanguageVersion() && !text.empty() ? "\u2066" + text + "\u2069" : text;
}

TextAlign getTextAlign() { return isArabLanguageVersion() ? TextAlign::Right : TextAlign::Left; }
// Mirrors without asking for the language, so the caller decides when: in a parent 100 wide, 30
// becomes 70, and a second call gives 30 again. The anchor has to be mirrored along with it, or
// the node is shifted by part of its own width.
double mirroredX(double parentWidth, double x) { return parentWidth - x; }
double mirroredAnchorX(double anchorX) { return 1.0 - anchorX; }

// Goes by the channel id, not by the language in play; a given text replaces "kr" as the word to
// look for.
bool isKoreanLanguageVersion(std::optional<std::string_view> text) {
    return channelNames(text ? *text : std::string_view("kr"));
}

bool isPSLanguageVersion() { return channelNames("ps"); }

bool isDorvikChannel() { return info().channelId() == "vandrel_dorvik_ios"; }

int isWhiteGMAccount() {
    // No marker is built in: the setting is empty unless an operator sets
    // it, and the flag only asks the server, which decides.
    const std::string marker = plat::Settings::shared().getString(kGmMarkerKey);
    // find reports an empty marker at position 0 of any name, so without this line every account
    // would get 1.
    if (marker.empty()) return 0;
    return info().loginAccountName().find(marker) != std::string::npos ? 1 : 0;
}

std::string getDeviceVersionInfo() {
    if (auto text = info().deviceVersionInfo()) return *text;
    return "device=unknown&osType=unknown&osVersion=unknown";
}

}  // namespace functionCommon

namespace {
// Registered while the program's static objects are built. The hook sets the locale first, because
// the postfix is read from it; the other way round the postfix would belong to the previous
// language.
const LanguageHookRegistration VARO_UNIQUE_NAME(registration){[](int language) {
    functionCommon::setGameLanguage(language);
    functionCommon::setMultiLanguagePostfix();
}};
}  // namespace

}  // namespace varo
