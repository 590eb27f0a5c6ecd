#pragma once
// One game server of the server list, as the user centre sends it and as the
// cache keeps it, with the checks, the sort and the cache text form.
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/core/RecordFwd.h"

namespace varo {

struct ServerRecord {
    std::string Name;
    int64_t ID = 0;
    std::string IP;  // numeric address of the game server
    int64_t Port = 0;
    std::string DN;  // domain name; also the web host of uploads
    int64_t Status = 0;
    int64_t LoginHistory = 0;  // 2 marks the server of the account's last login
    std::string LoginTime;     // kept and written back unchanged

    static constexpr int64_t kLastLoginMark = 2;
    bool isLastLogin() const { return LoginHistory == kLastLoginMark; }
    bool operator==(const ServerRecord&) const = default;
};

// True for a host name or a dotted numeric address: labels of letters,
// digits and inner hyphens, joined by points.
bool isHostName(std::string_view text);

// The record of one entry of the user centre's reply; none (with the reason)
// when a field is missing or of the wrong kind, or an address is no host.
// Numbers may come as numbers or as decimal texts.
std::optional<ServerRecord> serverRecordFromJson(const plat::Record& entry, std::string& why);

// The rank of a status in the list (new_default first ... maintain last);
// none for a status that is not one of the six.
std::optional<int> statusRank(int64_t status);
// Groups by status in rank order, keeping the given order within a group;
// records of other statuses are left out.
std::vector<ServerRecord> sortServerList(const std::vector<ServerRecord>& records);

// The cache text: records joined by "@@", each its fields joined by "***" in
// the order Name, ID, IP, LoginHistory, LoginTime, Port, Status, DN. Texts
// holding "%", "*" or "@" have those characters written as %25, %2A and %40,
// so that no field can break the separators.
std::string encodeServerCache(const std::vector<ServerRecord>& records);
// The records of a cache text; none (with the reason) when any record does
// not parse, so that a damaged cache is dropped whole.
std::optional<std::vector<ServerRecord>> decodeServerCache(std::string_view text, std::string& why);

// A decimal whole number that fills the whole text.
std::optional<int64_t> parseWholeNumber(std::string_view text);

}  // namespace varo
