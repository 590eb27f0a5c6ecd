/*
 * Moves server records between three forms: the JSON of a reply, the struct in memory and the text
 * of the cache. Both ways in end in the same check, so a record read from either has well-formed
 * hosts and a port from 1 to 65535; a failed read gives no record and leaves the reason in `why`.
 * In the cache text, texts are escaped before the fields are joined and unescaped only after the
 * split. The status table both filters the list and orders it.
 */
#include "app/models/httpnet/ServerRecord.h"

#include <algorithm>
#include <array>
#include <charconv>

#include "app/constant/global.h"
#include "platform/core/Record.h"

namespace varo {

namespace {

// Both separators are made of characters that escapeField replaces. A separator with a new
// character needs a matching code in escapeField and unescapeField.
constexpr std::string_view kRecordSeparator = "@@";
constexpr std::string_view kFieldSeparator = "***";
// Goes together with the field order in encodeServerCache and the indexes in decodeRecord; a cache
// text with another count is refused.
constexpr size_t kFieldCount = 8;

bool isLabelChar(char c) {
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '-';
}

bool isHostLabel(std::string_view label) {
    // 63 is the DNS limit for one label. Refusing an empty label also refuses "a..b" and a point
    // at either end.
    if (label.empty() || label.size() > 63) return false;
    if (label.front() == '-' || label.back() == '-') return false;
    for (char c : label)
        if (!isLabelChar(c)) return false;
    return true;
}

// The checks that both the reply and the cache apply to a record.
bool checkRecord(const ServerRecord& r, std::string& why) {
    if (!isHostName(r.IP)) {
        why = "server " + std::to_string(r.ID) + ": IP is not a host name";
        return false;
    }
    if (!isHostName(r.DN)) {
        why = "server " + std::to_string(r.ID) + ": DN is not a host name";
        return false;
    }
    if (r.Port < 1 || r.Port > 65535) {
        why = "server " + std::to_string(r.ID) + ": Port " + std::to_string(r.Port) + " is out of range";
        return false;
    }
    return true;
}

std::optional<int64_t> wholeNumberField(const plat::Record& entry, const char* key) {
    auto it = entry.find(key);
    if (it == entry.end()) return std::nullopt;
    if (it->is_number_integer()) return it->get<int64_t>();
    if (it->is_string()) return parseWholeNumber(it->get_ref<const std::string&>());
    // Any other kind, such as a boolean or a number with a fraction, counts as missing.
    return std::nullopt;
}

// An absent text apart from an empty one (plat::textField gives its fallback
// for both).
std::optional<std::string> stringField(const plat::Record& entry, const char* key) {
    auto it = entry.find(key);
    if (it == entry.end() || !it->is_string()) return std::nullopt;
    return it->get<std::string>();
}

// "a*b%" becomes "a%2Ab%25". The percent sign needs its own code, or a name that holds the
// characters "%2A" would come back as "*".
std::string escapeField(std::string_view text) {
    std::string out;
    for (char c : text) {
        if (c == '%')
            out += "%25";
        else if (c == '*')
            out += "%2A";
        else if (c == '@')
            out += "%40";
        else
            out += c;
    }
    return out;
}

std::optional<std::string> unescapeField(std::string_view text) {
    std::string out;
    for (size_t i = 0; i < text.size(); ++i) {
        if (text[i] != '%') {
            out += text[i];
            continue;
        }
        // Near the end of the text this piece is shorter than two characters, matches no code and
        // so refuses the field. The start is at most text.size(), which substr still accepts.
        const std::string_view code = text.substr(i + 1, 2);
        if (code == "25")
            out += '%';
        else if (code == "2A")
            out += '*';
        else if (code == "40")
            out += '@';
        else
            return std::nullopt;
        // Skips the two code characters; the loop's own step passes the "%".
        i += 2;
    }
    return out;
}

// Keeps empty parts, so there is one part more than separators and an empty text gives one empty
// part. The parts are views into `text`, which has to outlive them.
std::vector<std::string_view> split(std::string_view text, std::string_view separator) {
    std::vector<std::string_view> parts;
    size_t start = 0;
    while (true) {
        const size_t at = text.find(separator, start);
        if (at == std::string_view::npos) {
            parts.push_back(text.substr(start));
            return parts;
        }
        parts.push_back(text.substr(start, at - start));
        start = at + separator.size();
    }
}

std::optional<ServerRecord> decodeRecord(std::string_view text, std::string& why) {
    const auto fields = split(text, kFieldSeparator);
    if (fields.size() != kFieldCount) {
        why = "a record has " + std::to_string(fields.size()) + " fields instead of 8";
        return std::nullopt;
    }
    std::array<std::string, kFieldCount> f;
    for (size_t i = 0; i < kFieldCount; ++i) {
        auto value = unescapeField(fields[i]);
        if (!value) {
            why = "a field holds a bad escape";
            return std::nullopt;
        }
        f[i] = std::move(*value);
    }
    const auto id = parseWholeNumber(f[1]), history = parseWholeNumber(f[3]);
    const auto port = parseWholeNumber(f[5]), status = parseWholeNumber(f[6]);
    if (!id || !history || !port || !status) {
        why = "a number field is not a whole number";
        return std::nullopt;
    }
    // The values follow the order of the struct's members, while the indexes follow the cache
    // order, hence the jumps. Moving a member in ServerRecord means reordering this line.
    ServerRecord r{f[0], *id, f[2], *port, f[7], *status, *history, f[4]};
    if (!checkRecord(r, why)) return std::nullopt;
    return r;
}

}  // namespace

bool isHostName(std::string_view text) {
    // 253 is the DNS limit for a whole name in text form.
    if (text.empty() || text.size() > 253) return false;
    for (std::string_view label : split(text, "."))
        if (!isHostLabel(label)) return false;
    return true;
}

std::optional<int64_t> parseWholeNumber(std::string_view text) {
    int64_t value = 0;
    const char* end = text.data() + text.size();
    auto [ptr, ec] = std::from_chars(text.data(), end, value);
    // The last test refuses trailing characters, as in "12a". A minus sign is read, while a plus
    // sign, a leading space or a value beyond 64 bits gives none.
    if (text.empty() || ec != std::errc() || ptr != end) return std::nullopt;
    return value;
}

std::optional<ServerRecord> serverRecordFromJson(const plat::Record& entry, std::string& why) {
    if (!entry.is_object()) {
        why = "an entry is not an object";
        return std::nullopt;
    }
    ServerRecord r;
    const auto name = stringField(entry, "Name"), ip = stringField(entry, "IP"), dn = stringField(entry, "DN");
    const auto id = wholeNumberField(entry, "ID"), port = wholeNumberField(entry, "Port");
    const auto status = wholeNumberField(entry, "Status");
    // Picks the first missing field in this order, so the reason names one field even when several
    // are absent.
    const char* missing = !name     ? "Name"
                          : !id     ? "ID"
                          : !ip     ? "IP"
                          : !port   ? "Port"
                          : !dn     ? "DN"
                          : !status ? "Status"
                                    : nullptr;
    if (missing) {
        why = std::string("an entry lacks a usable \"") + missing + "\"";
        return std::nullopt;
    }
    r.Name = *name;
    r.ID = *id;
    r.IP = *ip;
    r.Port = *port;
    r.DN = *dn;
    r.Status = *status;
    // The two login fields are optional: without them the entry is simply not the last login.
    r.LoginHistory = wholeNumberField(entry, "LoginHistory").value_or(0);
    r.LoginTime = stringField(entry, "LoginTime").value_or(std::string());
    if (!checkRecord(r, why)) return std::nullopt;
    return r;
}

std::optional<int> statusRank(int64_t status) {
    using S = Global::svStatus;
    // The position is the rank, from 0 for new_default to 5 for maintain, so reordering this array
    // reorders the shown list.
    static constexpr std::array<int64_t, 6> order{S::new_default, S::new_, S::normal, S::limit, S::full, S::maintain};
    for (size_t i = 0; i < order.size(); ++i)
        if (order[i] == status) return static_cast<int>(i);
    return std::nullopt;
}

std::vector<ServerRecord> sortServerList(const std::vector<ServerRecord>& records) {
    std::vector<ServerRecord> sorted;
    for (const auto& r : records)
        if (statusRank(r.Status)) sorted.push_back(r);
    // Stable: servers of one status keep the order the user centre sent.
    std::stable_sort(sorted.begin(), sorted.end(), [](const ServerRecord& a, const ServerRecord& b) {
        // Dereferencing is sound because the loop above kept only records that have a rank.
        return *statusRank(a.Status) < *statusRank(b.Status);
    });
    return sorted;
}

std::string encodeServerCache(const std::vector<ServerRecord>& records) {
    std::string out;
    for (const auto& r : records) {
        // Even a record with empty texts writes its field separators, so `out` is empty only
        // before the first record.
        if (!out.empty()) out += kRecordSeparator;
        // The numbers go in unescaped, as digits and a minus sign cannot clash with a separator.
        const std::array<std::string, kFieldCount> fields{
            escapeField(r.Name),      std::to_string(r.ID),   escapeField(r.IP),        std::to_string(r.LoginHistory),
            escapeField(r.LoginTime), std::to_string(r.Port), std::to_string(r.Status), escapeField(r.DN)};
        for (size_t i = 0; i < kFieldCount; ++i) {
            if (i) out += kFieldSeparator;
            out += fields[i];
        }
    }
    return out;
}

std::optional<std::vector<ServerRecord>> decodeServerCache(std::string_view text, std::string& why) {
    std::vector<ServerRecord> records;
    // An empty list is encoded as an empty text. Without this line split would give one empty
    // part, which decodeRecord refuses for its field count.
    if (text.empty()) return records;
    for (std::string_view part : split(text, kRecordSeparator)) {
        auto r = decodeRecord(part, why);
        // One bad record discards those already read; decodeRecord has set the reason.
        if (!r) return std::nullopt;
        records.push_back(std::move(*r));
    }
    return records;
}

}  // namespace varo
