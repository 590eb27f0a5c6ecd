/*
 * Turns records into readable text, in two separate forms. printParam and createDumpStr share the
 * indented dump: dumpLines starts dumpValue at level 1, which appends lines and calls itself for
 * nested tables, down to a nesting limit. printTable builds a single string by its own recursion,
 * with no such limit. The alert function and the developer flag live for the whole run, and
 * together they decide whether createDumpStr shows its text or logs it.
 */
#include "app/util/functionCommon/Dump.h"

#include <algorithm>
#include <vector>

#include "app/util/functionCommon/NumberText.h"
#include "platform/core/Log.h"

namespace varo {
namespace {

std::string plainText(const plat::Record& v) {
    if (v.is_string()) return "\"" + v.get<std::string>() + "\"";
    if (v.is_number()) return functionCommon::plainNumberText(v.get<double>());
    if (v.is_boolean()) return v.get<bool>() ? "true" : "false";
    if (v.is_null()) return "nil";
    return v.dump();
}

bool isTable(const plat::Record& v) { return v.is_object() || v.is_array(); }

// The pointer leads into the dumped record, so entries must not outlive that record or a change to
// it.
struct DumpEntry {
    std::string key;
    const plat::Record* value;
};

// Entries in dump order: list positions by number, keys by text.
std::vector<DumpEntry> sortedEntries(const plat::Record& table) {
    std::vector<DumpEntry> entries;
    if (table.is_array()) {
        // Positions are added in counting order and not sorted as text, which would put "10"
        // before "2".
        for (size_t i = 0; i < table.size(); ++i) entries.push_back({std::to_string(i), &table[i]});
        return entries;
    }
    for (auto it = table.begin(); it != table.end(); ++it) entries.push_back({it.key(), &it.value()});
    std::sort(entries.begin(), entries.end(), [](const DumpEntry& a, const DumpEntry& b) { return a.key < b.key; });
    return entries;
}

// With nesting 3, tables at levels 1 to 3 are opened and one at level 4 becomes *MAX NESTING*;
// plain values print at whatever level is reached. keyWidth is the longest key among the siblings
// and lines up the "=" of their plain values.
void dumpValue(const plat::Record& value, const std::string& key, const std::string& indent, int level, int nesting,
               size_t keyWidth, std::vector<std::string>& lines) {
    std::string padding(key.size() < keyWidth ? keyWidth - key.size() : 0, ' ');
    if (!isTable(value)) {
        lines.push_back(indent + key + padding + " = " + plainText(value));
        return;
    }
    if (level > nesting) {
        lines.push_back(indent + key + " = *MAX NESTING*");
        return;
    }
    lines.push_back(indent + key + " = {");
    auto entries = sortedEntries(value);
    size_t width = 0;
    for (const auto& e : entries) width = std::max(width, e.key.size());
    for (const auto& e : entries) dumpValue(*e.value, e.key, indent + "    ", level + 1, nesting, width, lines);
    lines.push_back(indent + "}");
}

std::vector<std::string> dumpLines(const plat::Record& value, const std::string& description, int nesting) {
    std::vector<std::string> lines;
    dumpValue(value, description, "- ", 1, nesting, 0, lines);
    return lines;
}

std::string sourceLine(const std::source_location& where) {
    return std::string(where.file_name()) + ":" + std::to_string(where.line());
}

functionCommon::NativeAlert& alertShower() {
    static functionCommon::NativeAlert alert;
    return alert;
}

}  // namespace

void printParam(const std::optional<plat::Record>& param, const std::string& title, std::source_location where) {
    const std::string dashes(40, '-');
    plat::logInfo(dashes);
    if (!title.empty()) plat::logInfo(title);
    // An absent param and one that holds null both print as nil.
    if (param && !param->is_null()) {
        plat::logInfo("dump from: " + sourceLine(where));
        for (const auto& line : dumpLines(*param, "param", 3)) plat::logInfo(line);
    } else {
        plat::logInfo("the param is nil");
    }
    plat::logInfo(dashes);
}

namespace functionCommon {

// Nested tables go through the same call: {a: 1, b: [2]} gives "{a = 1,b = {", a line break, then
// "2,},}".
std::string printTable(const plat::Record& table) {
    if (!isTable(table)) return plainText(table);
    std::string out = "{";
    if (table.is_array()) {
        for (const auto& v : table) out += "\n" + printTable(v) + ",";
    } else {
        for (auto it = table.begin(); it != table.end(); ++it) out += it.key() + " = " + printTable(it.value()) + ",";
    }
    return out + "}";
}

void setNativeAlert(NativeAlert alert) { alertShower() = std::move(alert); }

namespace {
// The macro sets only the starting value; setDeveloperBuild can change it while the program runs.
bool& developerBuildFlag() {
#ifdef VARO_DEVELOPER_BUILD
    static bool on = true;
#else
    static bool on = false;
#endif
    return on;
}
}  // namespace

bool isDeveloperBuild() { return developerBuildFlag(); }
void setDeveloperBuild(bool on) { developerBuildFlag() = on; }

std::string createDumpStr(const plat::Record& value, const std::string& description, int nesting,
                          std::source_location where) {
    plat::logInfo("dump from: " + sourceLine(where));
    std::string text;
    for (const auto& line : dumpLines(value, description, nesting)) text += line + "\n";
    // Calling an empty std::function throws, so the alert also needs an installed shower.
    if (isDeveloperBuild() && alertShower())
        alertShower()("打印数据", text, "确定");
    else
        plat::logInfo(text);
    return text;
}

}  // namespace functionCommon
}  // namespace varo
