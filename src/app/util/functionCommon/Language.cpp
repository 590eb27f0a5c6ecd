#include "app/util/functionCommon/Language.h"
#include "app/ModuleCatalogue.h"

#include <vector>

#include "app/config/multiLanguage/I18n.h"
#include "platform/core/Log.h"
#include "platform/store/Settings.h"

namespace varo {
namespace {

std::string& postfix() {
    static std::string p;
    return p;
}

functionCommon::PlatformInfo& info() {
    static functionCommon::PlatformInfo i;
    return i;
}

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

bool channelContains(std::string_view part) { return info().channelId().find(part) != std::string::npos; }

}  // namespace

const std::string& gMultiLanguagePostfix() { return postfix(); }

namespace functionCommon {

void setPlatformInfo(PlatformInfo i) { info() = std::move(i); }
const PlatformInfo& platformInfo() { return info(); }

std::string localeOfLanguage(int language) {
    for (const auto& l : playedLanguages())
        if (l.kind == language) return l.locale;
    return info().defaultLocale;
}

void setGameLanguage(std::optional<int> language) {
    int kind =
        language ? *language : int(plat::Settings::shared().getInteger(kDefaultLanguageKey, info().deviceLanguage()));
    TextCatalogue::shared().setLocale(localeOfLanguage(kind));
}

void setMultiLanguagePostfix() {
    // Chinese, and every locale that is not one of the other three, has none.
    const PlayedLanguage* l = byLocale(TextCatalogue::shared().locale());
    postfix() = l ? l->postfix : "";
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
    // Only the first two pieces between points count.
    size_t dot = name.find('.');
    if (dot == std::string_view::npos) {
        plat::logErrorf("functionCommon.getImageByLanguage: no extension in {}", name);
        return std::string(name);
    }
    std::string_view base = name.substr(0, dot);
    std::string_view ext = name.substr(dot + 1);
    ext = ext.substr(0, ext.find('.'));
    return std::string(base) + postfix() + "." + std::string(ext);
}

std::string getLanguageComma() { return isArabLanguageVersion() ? "\xD9\x88" : ","; }

TextAlign getTextAlign() { return isArabLanguageVersion() ? TextAlign::Right : TextAlign::Left; }
double mirroredX(double parentWidth, double x) { return parentWidth - x; }
double mirroredAnchorX(double anchorX) { return 1.0 - anchorX; }

bool isKoreanLanguageVersion(std::optional<std::string_view> text) {
    return channelContains(text ? *text : std::string_view("kr"));
}

bool isPSLanguageVersion() { return channelContains("ps"); }

bool isDorvikChannel() { return info().channelId() == "vandrel_dorvik_ios"; }

int isWhiteGMAccount() {
    const std::string& marker = info().gmMarker;
    if (marker.empty()) return 0;
    return info().loginAccountName().find(marker) != std::string::npos ? 1 : 0;
}

std::string getDeviceVersionInfo() {
    if (auto text = info().deviceVersionInfo()) return *text;
    return "device=unknown&osType=unknown&osVersion=unknown";
}

}  // namespace functionCommon

namespace {
const LanguageHookRegistration registration{[](int language) {
    functionCommon::setGameLanguage(language);
    functionCommon::setMultiLanguagePostfix();
}};
}  // namespace

}  // namespace varo
