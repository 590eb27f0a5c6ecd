/*
 * Builds the text that describes a request, naming its fields but not writing their values. line
 * picks one of three forms, and fieldsOf walks the record: describeFields and describe call each
 * other, one writing the names in a record, the other the size or shape of a value. isSecretField
 * is asked before a value is looked at, so nothing beneath a secret field is described either.
 */
#include "app/command/RequestLog.h"

#include <algorithm>
#include <cctype>

#include <fmt/format.h>

#include "app/constant/globalcmd.h"
#include "platform/core/Record.h"

namespace varo::RequestLog {
namespace {

// Bounds the mutual recursion; a value at depth 10 is written as "...".
constexpr int kMaxDepth = 10;

std::string lowered(std::string_view name) {
    std::string out(name);
    // std::tolower needs a value in unsigned char range; a negative char would be undefined
    // behaviour.
    std::transform(out.begin(), out.end(), out.begin(), [](unsigned char c) { return std::tolower(c); });
    return out;
}

void describe(const plat::Record& value, int depth, std::string& out);

void describeFields(const plat::Record& record, int depth, std::string& out) {
    bool first = true;
    for (auto it = record.begin(); it != record.end(); ++it) {
        if (!first) out += ", ";
        first = false;
        out += it.key();
        if (isSecretField(it.key())) {
            out += ": secret";
            continue;
        }
        const plat::Record& v = it.value();
        // Numbers, booleans and nulls get no suffix, only their name.
        if (v.is_string() || v.is_structured()) {
            out += ": ";
            describe(v, depth + 1, out);
        }
    }
}

void describe(const plat::Record& value, int depth, std::string& out) {
    if (depth >= kMaxDepth) {
        out += "...";
        return;
    }
    if (value.is_string()) {
        out += fmt::format("{} B", value.get_ref<const std::string&>().size());
    } else if (value.is_object()) {
        out += "{";
        describeFields(value, depth, out);
        out += "}";
    } else if (value.is_array()) {
        out += fmt::format("[{}", value.size());
        // Only the first entry is described, standing for the rest: three records give [3 x {id,
        // count}], three numbers just [3].
        if (!value.empty() && value.front().is_structured()) {
            out += " x ";
            describe(value.front(), depth + 1, out);
        }
        out += "]";
    } else {
        out += "value";
    }
}

std::string commandText(int cmd, int action) {
    const char* group = globalcmd::commandName(cmd);
    const char* name = globalcmd::actionName(cmd, action);
    // An empty name falls back to the number in hex, so an unnamed command 31 appears as 1f.
    const std::string g = *group ? std::string(group) : fmt::format("{:x}", cmd);
    const std::string a = *name ? std::string(name) : fmt::format("{:x}", action);
    return g + "/" + a;
}

}  // namespace

bool isSecretField(std::string_view name) {
    const std::string n = lowered(name);
    for (std::string_view word : {"token", "proof", "receipt", "secret", "password", "signature"})
        if (n.find(word) != std::string::npos) return true;
    // The length test excludes the plain name: "apiKey" is secret, "key" is not.
    return n.size() > 3 && n.compare(n.size() - 3, 3, "key") == 0;
}

std::string fieldsOf(const plat::Record& record) {
    std::string out;
    if (record.is_object())
        describeFields(record, 0, out);
    else
        describe(record, 0, out);
    return out;
}

std::string line(int cmd, int action, std::string_view typeName, const plat::Record* record, size_t bodyBytes) {
    if (!record && typeName.empty())
        return fmt::format("request {} raw fields ({} B)", commandText(cmd, action), bodyBytes);
    // A body written without a record: its type and size.
    if (!record) return fmt::format("request {} {} ({} B)", commandText(cmd, action), typeName, bodyBytes);
    return fmt::format("request {} {} ({} B): {}", commandText(cmd, action), typeName, bodyBytes, fieldsOf(*record));
}

}  // namespace varo::RequestLog
