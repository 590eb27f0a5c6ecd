/*
 * Writes the shown-text log line, with a placeholder when the key is empty.
 */
#include "app/models/TipWindow.h"

#include "platform/core/Log.h"

namespace varo {

void logShownText(std::string_view kind, std::string_view textKey) {
    plat::logInfof("{} shown: {}", kind, textKey.empty() ? std::string_view("(a text without a key)") : textKey);
}

}  // namespace varo
