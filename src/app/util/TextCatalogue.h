#pragma once
// The interface texts' tables: one flat table per locale, the current locale
// with "en_us" as the fallback (the lookup is app/util/I18n.h). Apart from the
// lookup, so that a change here recompiles the few files that load or swap
// tables, not every file that shows a text.
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>

#include "app/util/I18n.h"

namespace varo {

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

// Told of each key that i18nText shows as nothing: one without a text in
// any locale (`missing`, a misspelt key) or with a blank one. What reads
// the shown screens installs it; none by default.
using BlankTextObserver = std::function<void(std::string_view key, bool missing)>;
void observeBlankTexts(BlankTextObserver observer);

}  // namespace varo
