#pragma once
// The log line of a request: the command and action by name, the message
// type and, for each field of the record, its name and size, never a value.
// Fields that carry secrets (tokens, proofs, receipts, keys, signatures) are
// named as secret without even a size.
#include "platform/core/RecordFwd.h"

#include <cstddef>
#include <string>
#include <string_view>

namespace varo::RequestLog {

// Whether a field carries a secret, by its name (any case): it holds
// "token", "proof", "receipt", "secret", "password" or "signature", or ends
// in "key" without being the plain "key" of a key-value entry. A field
// added for a secret must be named so.
bool isSecretField(std::string_view name);

// "tokenStr: secret, cate, language: 2 B, items: [3 x {id, count}]": strings
// and bytes by their length, numbers and booleans by name only, nested
// records by their fields (ten levels at most), lists by their length and
// first entry.
std::string fieldsOf(const plat::Record& record);

// The whole line: "request CMD_X/CTS_Y tutorial.TypePB (12 B): fields"; raw
// fields only by their total size, a body written without a record by its
// type and size.
std::string line(int cmd, int action, std::string_view typeName, const plat::Record* record, size_t bodyBytes);

}  // namespace varo::RequestLog
