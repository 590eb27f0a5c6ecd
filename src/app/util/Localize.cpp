/*
 * Fills the shared text catalogue from one JSON file per locale. Each table is read whole before
 * it is handed over, and a file that fails is passed over, so the other languages still load.
 */
#include "app/util/Localize.h"

#include <nlohmann/json.hpp>

#include "app/util/I18n.h"
#include "app/util/TextCatalogue.h"
#include "platform/core/Log.h"
#include "platform/core/Paths.h"

namespace varo::localize {
namespace {

bool readTable(const std::string& path, StringTable& out) {
    std::string body;
    if (!plat::readFile(path, body)) {
        plat::logErrorf("localize: cannot read {}", path);
        return false;
    }
    // With exceptions switched off, malformed input gives a discarded value instead of a throw,
    // and the test below turns that into a log line and a false result.
    nlohmann::json doc = nlohmann::json::parse(body, nullptr, false);
    if (doc.is_discarded() || !doc.is_object()) {
        plat::logErrorf("localize: {} is not a JSON object of texts", path);
        return false;
    }
    for (auto it = doc.begin(); it != doc.end(); ++it) {
        if (!it.value().is_string()) {
            plat::logErrorf("localize: {}: the text of {} is not a string", path, it.key());
            continue;
        }
        out.emplace(it.key(), it.value().get<std::string>());
    }
    return true;
}

}  // namespace

const std::vector<std::string>& locales() {
    static const std::vector<std::string> names{"zh_cn", "en_us", "arab", "russia"};
    return names;
}

int registerStringTables(const std::string& dir) {
    const std::string folder = dir.empty() ? plat::resourceRoot() + "/i18n" : dir;
    int registered = 0;
    for (const auto& locale : locales()) {
        // Made afresh for each locale, so rows of one language cannot end up in the table of the
        // next.
        StringTable texts;
        if (!readTable(folder + "/" + locale + ".json", texts)) continue;
        TextCatalogue::shared().registerLocale(locale, std::move(texts));
        ++registered;
    }
    return registered;
}

}  // namespace varo::localize
