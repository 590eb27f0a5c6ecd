#pragma once
// Per-language data tables: which language's table the current postfix picks,
// and the ready-made chat phrases of the phrase screen.
#include "app/config/TableLoader.h"
#include "platform/core/RecordFwd.h"

namespace varo::MultiLanguageLogic {

// The table language of gMultiLanguagePostfix: "_EN", "_AR", "_RU", and
// Chinese for the empty postfix (or any other).
config::TableLanguage currentTableLanguage();

// The chat phrases of the current language, chosen at each call: a list of
// sections {title, content: [phrase, ...]}. An empty list when the table
// cannot be read.
const plat::Record& getGameHelpText();

}  // namespace varo::MultiLanguageLogic
