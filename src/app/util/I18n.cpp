/*
 * Finds interface texts by key in tables per locale and fills in their placeholders. A lookup
 * tries the current locale, then the fallback, and sends the raw text through fillPlaceholders.
 * i18n() reports an unknown key as an empty optional, while i18nText() turns it into an empty
 * string and tells an observer about blank results. The catalogue and the observer are single
 * shared objects made on first use.
 */
#include "app/util/I18n.h"
#include "app/util/TextCatalogue.h"

#include <cctype>

#include "app/ModuleCatalogue.h"
#include "app/constant/whole/Heroes.h"
#include "app/util/functionCommon/NumberText.h"

namespace varo {
namespace {

// A value's percent signs, single or doubled, show as one.
std::string collapsePercents(const std::string& text) {
    std::string out;
    out.reserve(text.size());
    for (size_t i = 0; i < text.size(); ++i) {
        out += text[i];
        // Pairs are taken from the left: "50%%" becomes "50%", and "%%%" becomes "%%".
        if (text[i] == '%' && i + 1 < text.size() && text[i + 1] == '%') ++i;
    }
    return out;
}

// The cast is needed because isalnum is undefined for negative values other than EOF, which a byte
// of UTF-8 text can be where char is signed.
bool isNameChar(char c) { return std::isalnum(static_cast<unsigned char>(c)) || c == '_'; }

bool isBlank(char c) { return c == ' ' || c == '\t'; }

// Parses "%{ name }" at pos (text[pos] == '%'); on success sets name and the
// position after the closing brace.
bool parsePlaceholder(std::string_view text, size_t pos, std::string_view& name, size_t& end) {
    size_t i = pos + 1;
    if (i >= text.size() || text[i] != '{') return false;
    ++i;
    while (i < text.size() && isBlank(text[i])) ++i;
    size_t nameStart = i;
    while (i < text.size() && isNameChar(text[i])) ++i;
    // At least one name character is required, so "%{}" and "%{ }" are not placeholders.
    if (i == nameStart) return false;
    // A view into text, not a copy, so it holds only as long as the text does. It may be set even
    // when the parse fails later, as with "%{a b}", so it counts only after a true result.
    name = text.substr(nameStart, i - nameStart);
    while (i < text.size() && isBlank(text[i])) ++i;
    if (i >= text.size() || text[i] != '}') return false;
    end = i + 1;
    return true;
}

}  // namespace

std::string I18nValue::text() const {
    if (const auto* s = std::get_if<std::string>(&value_)) return collapsePercents(*s);
    return functionCommon::plainNumberText(std::get<double>(value_));
}

std::string fillPlaceholders(std::string_view text, const I18nVars* vars) {
    std::string out;
    out.reserve(text.size());
    size_t i = 0;
    while (i < text.size()) {
        char c = text[i];
        if (c != '%') {
            out += c;
            ++i;
            continue;
        }
        // Tested ahead of the placeholder, so that "%%{name}" comes out as the literal "%{name}".
        if (i + 1 < text.size() && text[i + 1] == '%') {
            out += '%';
            i += 2;
            continue;
        }
        std::string_view name;
        size_t end = 0;
        if (parsePlaceholder(text, i, name, end)) {
            auto it = vars ? vars->find(name) : I18nVars::const_iterator{};
            if (vars && it != vars->end())
                out += it->second.text();
            else
                out += "nil";
            // The scan goes on after the brace and never returns to the inserted value, so a
            // placeholder inside a value is not expanded.
            i = end;
            continue;
        }
        // A percent sign that starts neither form is kept, as in "50% off"; an unfinished
        // placeholder is copied in the same way, character by character.
        out += c;
        ++i;
    }
    return out;
}

TextCatalogue& TextCatalogue::shared() {
    static TextCatalogue catalogue;
    return catalogue;
}

// Registering a locale again replaces its whole table rather than merging rows, and pointers got
// from rawText() for the old rows must not be used afterwards.
void TextCatalogue::registerLocale(const std::string& locale, StringTable texts) { tables_[locale] = std::move(texts); }

bool TextCatalogue::hasLocale(std::string_view locale) const { return tables_.find(locale) != tables_.end(); }

const StringTable* TextCatalogue::table(std::string_view locale) const {
    auto it = tables_.find(locale);
    return it == tables_.end() ? nullptr : &it->second;
}

const std::string* TextCatalogue::rawText(std::string_view locale, std::string_view key) const {
    const StringTable* t = table(locale);
    if (!t) return nullptr;
    auto it = t->find(key);
    return it == t->end() ? nullptr : &it->second;
}

std::optional<std::string> TextCatalogue::lookup(std::string_view key, const I18nVars* vars) const {
    const std::string* raw = rawText(locale_, key);
    // The fallback works key by key, so a partly translated locale mixes both languages. A key
    // that is present with an empty text counts as found and does not fall back.
    if (!raw && locale_ != kFallbackLocale) raw = rawText(kFallbackLocale, key);
    if (!raw) return std::nullopt;
    return fillPlaceholders(*raw, vars);
}

void TextCatalogue::reset() {
    locale_ = kFallbackLocale;
    tables_.clear();
}

std::optional<std::string> i18n(std::string_view key) { return TextCatalogue::shared().lookup(key); }

std::optional<std::string> i18n(std::string_view key, const I18nVars& vars) {
    return TextCatalogue::shared().lookup(key, &vars);
}

namespace {
BlankTextObserver& blankTextObserver() {
    static BlankTextObserver observer;
    return observer;
}
}  // namespace

void observeBlankTexts(BlankTextObserver observer) { blankTextObserver() = std::move(observer); }

std::string i18nText(std::string_view key, const I18nVars& vars) {
    std::optional<std::string> text = i18n(key, vars);
    // The missing case is tested first, so an absent text is never dereferenced. The observer's
    // second argument is true for a key without a text and false for a text that is empty or holds
    // just blanks, tabs and line breaks.
    if (auto& observer = blankTextObserver();
        observer && (!text || text->find_first_not_of(" \t\n") == std::string::npos))
        observer(key, !text);
    return text.value_or(std::string());
}

namespace {
// The constant table's post names in the language of now: the registry
// loads this with the constant tables and again after a language change.
const ModuleRegistration VARO_UNIQUE_NAME(cityPositionNames){
    "app.util.CityPositionNames",
    [] { WholeDefine::rebuildCityPositionName([](const std::string& key) { return i18n(key); }); }};
}  // namespace

}  // namespace varo
