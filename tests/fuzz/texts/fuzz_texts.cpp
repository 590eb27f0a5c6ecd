// The interface-text tables as the client reads them from its resources, and
// every text looked up with placeholder values: the input is a table, then
// a zero byte, then a record of values by name (texts and numbers).
#include <algorithm>
#include <string>

#include "FuzzSupport.h"
#include "app/util/I18n.h"
#include "app/util/Localize.h"
#include "app/util/TextCatalogue.h"

namespace {

varo::I18nVars valuesOf(std::string_view text, size_t& longest) {
    varo::I18nVars vars;
    longest = 3;  // "nil" stands for a missing value
    std::optional<plat::Record> r = plat::parseRecord(text);
    if (!r || !r->is_object()) return vars;
    for (const auto& [name, value] : r->items()) {
        if (value.is_string())
            vars.emplace(name, value.get<std::string>());
        else if (value.is_number())
            vars.emplace(name, value.get<double>());
        else
            continue;
        longest = std::max(longest, vars.at(name).text().size());
    }
    return vars;
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    fuzz::quietLog();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::string_view all(reinterpret_cast<const char*>(data), size);
    const size_t cut = std::min(all.find('\0'), all.size());
    const std::string_view table = all.substr(0, cut);
    size_t longest = 0;
    const varo::I18nVars vars = valuesOf(cut < all.size() ? all.substr(cut + 1) : std::string_view(), longest);

    auto& catalogue = varo::TextCatalogue::shared();
    catalogue.reset();
    fuzz::writeBytes(fuzz::scratch() / "en_us.json", table);
    const int registered = varo::localize::registerStringTables(fuzz::scratch().string());
    FUZZ_CHECK(registered == (catalogue.hasLocale("en_us") ? 1 : 0));
    if (!registered) return 0;
    // A locale without a table falls back to the English one.
    catalogue.setLocale(size % 2 ? "zh_cn" : "en_us");
    for (const auto& [key, text] : *catalogue.table("en_us")) {
        std::optional<std::string> filled = catalogue.lookup(key, &vars);
        FUZZ_CHECK(filled.has_value());
        // A placeholder takes at least four bytes ("%{a}") and gives at most
        // its value; "%%" gives one byte.
        const size_t percents = static_cast<size_t>(std::count(text.begin(), text.end(), '%'));
        FUZZ_CHECK(filled->size() <= text.size() + percents * longest);
        FUZZ_CHECK(catalogue.lookup(key).has_value());
    }
    catalogue.reset();
    return 0;
}
