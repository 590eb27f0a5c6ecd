#pragma once
// The interface texts by key: one flat table per locale, the current locale
// with "en_us" as the fallback, and named placeholders "%{name}".
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>
#include <unordered_map>
#include <variant>

namespace varo {

// A placeholder value: a text or a number (numbers show as printf "%.14g").
class I18nValue {
public:
    I18nValue(std::string text) : value_(std::move(text)) {}
    I18nValue(std::string_view text) : value_(std::string(text)) {}
    I18nValue(const char* text) : value_(std::string(text ? text : "")) {}
    template <class N, class = std::enable_if_t<std::is_arithmetic_v<N> && !std::is_same_v<N, bool>>>
    I18nValue(N number) : value_(static_cast<double>(number)) {}

    // The text that stands in place of the placeholder.
    std::string text() const;

private:
    std::variant<std::string, double> value_;
};

using I18nVars = std::map<std::string, I18nValue, std::less<>>;

// Hashes keys by their bytes, so a lookup by string_view needs no std::string
// (the catalogue is asked on every label).
struct TextKeyHash {
    using is_transparent = void;
    size_t operator()(std::string_view key) const noexcept { return std::hash<std::string_view>{}(key); }
};
using StringTable = std::unordered_map<std::string, std::string, TextKeyHash, std::equal_to<>>;

class TextCatalogue {
public:
    static constexpr const char* kFallbackLocale = "en_us";

    static TextCatalogue& shared();

    // Registers (or replaces) the table of one locale.
    void registerLocale(const std::string& locale, StringTable texts);
    bool hasLocale(std::string_view locale) const;
    const StringTable* table(std::string_view locale) const;

    void setLocale(std::string locale) { locale_ = std::move(locale); }
    const std::string& locale() const { return locale_; }

    // The text of the key in the current locale, else in "en_us", with its
    // placeholders filled; no value when neither locale has the key.
    std::optional<std::string> lookup(std::string_view key, const I18nVars* vars = nullptr) const;

    // Back to the launcher's state: locale "en_us", no texts (tests).
    void reset();

private:
    const std::string* rawText(std::string_view locale, std::string_view key) const;

    std::string locale_ = kFallbackLocale;
    std::map<std::string, StringTable, std::less<>> tables_;
};

// Fills "%{name}" from vars (a missing name shows "nil") and turns "%%" into
// "%", in one scan of the text: a looked-up text is never a printf format.
std::string fillPlaceholders(std::string_view text, const I18nVars* vars);

// The global lookup of the shared catalogue.
std::optional<std::string> i18n(std::string_view key);
std::optional<std::string> i18n(std::string_view key, const I18nVars& vars);
// The text, or the empty text for a key without one (for labels).
std::string i18nText(std::string_view key, const I18nVars& vars = {});

}  // namespace varo
