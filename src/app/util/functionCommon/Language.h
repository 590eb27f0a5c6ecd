#pragma once
// The language state of the client: the stored choice "DefaultLanguage", the
// catalogue's locale, the suffix gMultiLanguagePostfix that picks per-language
// tables, images and layouts, the codes sent to web services, the
// right-to-left helpers and the channel and account checks.
#include <functional>
#include <optional>
#include <string>
#include <string_view>

#include "app/constant/macros.h"
#include "platform/bridge/PlatformBridge.h"

namespace varo {

// The device's language numbering (LanguageType) is macros.h's.

// "", "_EN", "_AR" or "_RU"; set at start-up before anything reads it.
const std::string& gMultiLanguagePostfix();

namespace functionCommon {

inline constexpr const char* kDefaultLanguageKey = "DefaultLanguage";
// The setting that holds the marker of GM accounts in login names; empty by
// default, so that no account is marked.
inline constexpr const char* kGmMarkerKey = "GMAccountMarker";

// The language kind of a locale name as a desktop's environment gives it
// ("zh_CN.UTF-8", "ru", "ar_EG"): its language code before "_", "." or "@";
// English for "C", "POSIX", none or a language the numbering lacks.
int languageOfLocaleName(std::string_view name);

// What the platform tells about the device, the channel and the login. The
// launcher and the login bridge fill it in; the defaults stand for a desktop
// build of the maker's own channel.
struct PlatformInfo {
    std::function<int()> deviceLanguage = [] { return languageOfLocaleName(plat::bridge::deviceLocale()); };
    std::function<std::string()> channelId = [] { return std::string(); };
    std::function<std::string()> loginAccountName = [] { return std::string(); };
    // The platform's "device=..&osType=..&osVersion=.." text; no value when
    // the platform has no such query or it failed.
    std::function<std::optional<std::string>()> deviceVersionInfo = [] { return std::nullopt; };
    std::string defaultLocale = "en_us";  // the channel record's default language
};
void setPlatformInfo(PlatformInfo info);
const PlatformInfo& platformInfo();

// Sets the catalogue's locale from a language kind; without one, from the
// setting "DefaultLanguage" (default: the device language). Kinds that are
// not played give the channel's default locale, or English when that is
// none of the four either.
void setGameLanguage(std::optional<int> language = std::nullopt);
// Derives gMultiLanguagePostfix from the current locale; a locale that is
// none of the four gives "_EN", as its texts are the English ones.
void setMultiLanguagePostfix();

// The locale of a played language kind, or the channel's default locale.
std::string localeOfLanguage(int language);

std::string getGameLanguage();              // "cn", "en", "alb", "ru"
std::string getGoogleChatLanguageSubfix();  // "zh", "en", "ara", "ru"
bool isArabLanguageVersion();
bool isEnglishLanguageVersion();
bool isRussiaLanguageVersion();
// "logo.png" -> "logo" + postfix + ".png"; the postfix goes before the last point.
std::string getImageByLanguage(std::string_view name);
std::string getLanguageComma();  // "و" in Arabic, else ","

// A value that reads left to right whatever stands around it (a date with
// its time): in the Arabic version it is kept as one left-to-right run
// (isolated), else the bidi rules lay its numbers out from the right and
// "2027-01-01 01:29:58" reads "01:29:58 2027-01-01".
std::string keptLeftToRight(const std::string& text);

enum class TextAlign { Left, Right };
TextAlign getTextAlign();  // right in the Arabic version
// The horizontal position of a widget mirrored in its parent of width W.
double mirroredX(double parentWidth, double x);
// The horizontal anchor of an anchor-kind widget mirrored (a -> 1 - a).
double mirroredAnchorX(double anchorX);

// Channel and account checks. A channel is of an edition when its id is the
// edition's word or holds it between "_", "-" or "." ("vandrel_kr_kakao").
// The GM flag (1 or 0) is only what the server-list request tells the
// server: the marker comes from the setting kGmMarkerKey.
bool isKoreanLanguageVersion(std::optional<std::string_view> text = std::nullopt);
bool isPSLanguageVersion();
bool isDorvikChannel();
int isWhiteGMAccount();
std::string getDeviceVersionInfo();

}  // namespace functionCommon
}  // namespace varo
