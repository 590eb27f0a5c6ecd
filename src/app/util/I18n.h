#pragma once
// The interface texts by key, with named placeholders "%{name}": the lookup
// that labels and messages use. The tables themselves, one flat table per
// locale with "en_us" as the fallback, are app/util/TextCatalogue.h.
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>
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

// Fills "%{name}" from vars (a missing name shows "nil") and turns "%%" into
// "%", in one scan of the text: a looked-up text is never a printf format.
std::string fillPlaceholders(std::string_view text, const I18nVars* vars);

// The global lookup of the shared catalogue.
std::optional<std::string> i18n(std::string_view key);
std::optional<std::string> i18n(std::string_view key, const I18nVars& vars);
// The text, or the empty text for a key without one (for labels).
std::string i18nText(std::string_view key, const I18nVars& vars = {});

}  // namespace varo
