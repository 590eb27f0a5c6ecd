/*
 * Points the game's tip window and feedback host at a test's recorders for as long as the holder
 * lives, with the shipped texts registered and English chosen first.
 */
#include "app/support/ShownToPlayer.h"

#include <map>
#include <string>
#include "app/models/ErrHandle.h"
#include "app/util/I18n.h"
#include "app/util/Localize.h"
#include "app/util/TextCatalogue.h"
#include "app/util/functionCommon/Language.h"

namespace testutil {

void useShippedTexts() {
    // The tables are copied by value on the first call, so later changes to the shared catalogue
    // cannot reach them. Each call then registers the copies again.
    static const auto shipped = [] {
        varo::localize::registerStringTables();
        std::map<std::string, varo::StringTable> tables;
        for (const auto& locale : varo::localize::locales())
            if (const auto* table = varo::TextCatalogue::shared().table(locale)) tables.emplace(locale, *table);
        return tables;
    }();
    for (const auto& [locale, table] : shipped) varo::TextCatalogue::shared().registerLocale(locale, table);
}

ShownToPlayer::ShownToPlayer() {
    useShippedTexts();
    varo::functionCommon::setGameLanguage(varo::LanguageType::ENGLISH);
    varo::functionCommon::setMultiLanguagePostfix();
    varo::ErrHandle::setTipWindow(&tips);
    varo::Feedback::setHost(&feedback);
}

// Both hosts point at members of this object, so they are cleared before those members go.
ShownToPlayer::~ShownToPlayer() {
    varo::Feedback::setHost(nullptr);
    varo::ErrHandle::setTipWindow(nullptr);
}

}  // namespace testutil
