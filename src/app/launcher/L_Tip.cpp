/*
 * Looks up launcher texts and random tips by language from one JSON table, which is read on first
 * use and then kept. The chosen language is a single shared string that init sets from the
 * settings and that the lookups read; until init runs it is English. Lookups fall back to the
 * English table, so a language without a table of its own still gives readable text.
 */
#include "app/launcher/L_Tip.h"

#include <nlohmann/json.hpp>

#include <map>
#include <random>
#include <vector>

#include "app/util/functionCommon/GameRules.h"
#include "app/util/functionCommon/Language.h"
#include "platform/core/Log.h"
#include "platform/engine/FileUtils.h"
#include "platform/store/Settings.h"

namespace varo::L_Tip {

namespace {

// The transparent comparator lets text() search with a string_view key without building a string
// first.
struct Table {
    std::map<std::string, std::string, std::less<>> texts;
    std::vector<std::string> tips;
};

// Read once, strictly: a table that is missing or malformed leaves that
// language empty, and a line in the log says why.
const std::map<std::string, Table>& tables() {
    // The result is kept whatever happens, so a file missing at the first lookup is not looked for
    // again in this run.
    static const std::map<std::string, Table> all = [] {
        std::map<std::string, Table> out;
        std::string content;
        if (!plat::FileUtils::shared().getContents(kFile, content)) {
            plat::logErrorf("L_Tip: {} is missing", kFile);
            return out;
        }
        // With exceptions turned off, a syntax error gives a discarded value, which is not an
        // object and so ends in the branch below.
        auto j = nlohmann::json::parse(content, nullptr, false);
        if (!j.is_object()) {
            plat::logErrorf("L_Tip: {} is not a JSON object", kFile);
            return out;
        }
        for (const auto& [loc, table] : j.items()) {
            Table t;
            // An entry of the wrong type is skipped by itself; the rest of its language still
            // loads.
            if (table.is_object() && table.contains("texts") && table["texts"].is_object())
                for (const auto& [key, value] : table["texts"].items())
                    if (value.is_string()) t.texts.emplace(key, value.get<std::string>());
            if (table.is_object() && table.contains("tips") && table["tips"].is_array())
                for (const auto& tip : table["tips"])
                    if (tip.is_object() && tip.contains("Tip") && tip["Tip"].is_string())
                        t.tips.push_back(tip["Tip"].get<std::string>());
            out.emplace(loc, std::move(t));
        }
        return out;
    }();
    return all;
}

std::string& chosen() {
    static std::string loc = "en_us";
    return loc;
}

const Table* tableOf(const std::string& loc) {
    auto it = tables().find(loc);
    return it == tables().end() ? nullptr : &it->second;
}

}  // namespace

void init() {
    const int64_t language = plat::Settings::shared().getInteger(functionCommon::kDefaultLanguageKey,
                                                                 functionCommon::platformInfo().deviceLanguage());
    switch (language) {
        case LanguageType::CHINESE:
            chosen() = "zh_cn";
            break;
        case LanguageType::ARABIC:
            chosen() = "arab";
            break;
        case LanguageType::RUSSIAN:
            chosen() = "russia";
            break;
        default:
            chosen() = "en_us";
    }
}

const std::string& locale() { return chosen(); }

std::string text(std::string_view key) {
    // The chosen language is tried first, then English. A key that neither table holds comes back
    // as it is, so a missing text shows its key.
    for (const std::string& loc : {chosen(), std::string("en_us")}) {
        if (const Table* t = tableOf(loc)) {
            auto it = t->texts.find(key);
            if (it != t->texts.end()) return it->second;
        }
    }
    return std::string(key);
}

std::string getTip() {
    init();
    const Table* t = tableOf(chosen());
    if (!t || t->tips.empty()) t = tableOf("en_us");
    // The distribution below needs at least one tip, since size() - 1 would wrap around on an
    // empty list.
    if (!t || t->tips.empty()) return {};
    std::uniform_int_distribution<size_t> pick(0, t->tips.size() - 1);
    return t->tips[pick(functionCommon::randomGenerator())];
}

// Counts the chosen language's own tips, without the English fallback of getTip, and does not make
// the language choice again.
size_t tipCount() {
    const Table* t = tableOf(chosen());
    return t ? t->tips.size() : 0;
}

}  // namespace varo::L_Tip
