#pragma once
// Registers the four string tables with the text catalogue, once, when the
// application module loads: res/i18n/<locale>.json, one flat object of
// key -> text per locale.
#include <string>
#include <vector>

namespace varo::localize {

// The locales in their table order: "zh_cn", "en_us", "arab", "russia".
const std::vector<std::string>& locales();

// Reads every table from dir (default: res/i18n of the resource root) and
// registers it. A file that is missing or does not parse is logged and left
// out; a row whose text is not a string is logged and skipped. Returns the
// number of tables registered.
int registerStringTables(const std::string& dir = {});

}  // namespace varo::localize
