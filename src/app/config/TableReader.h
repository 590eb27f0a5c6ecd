#pragma once
// The strict JSON reader of the data tables. It takes exactly the JSON that
// the record library takes (RFC 8259, well-formed UTF-8, an optional byte
// order mark, numbers typed as the record library types them) and refuses a
// number beyond a double and nesting deeper than plat::kMaxRecordDepth.
//
// Tables are read straight into their row store (see parseTable in
// TableLoader.h); readRecord gives the same reader's plain record, for the
// non-row modules and to measure the reader by.
#include "platform/core/Record.h"

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

namespace varo::config {

struct ReadError {
    size_t byte = 0;   // offset of the offending byte
    std::string what;  // what is wrong there
};

// The whole text as one record, or nothing with the error.
std::optional<plat::Record> readRecord(std::string_view text, ReadError* error = nullptr);

// The kind of a value, for error texts ("a whole number", "a list", ...).
std::string_view recordTypeName(const plat::Record& v);

// Line and column (both from 1, the column in bytes) of a byte offset.
std::pair<size_t, size_t> lineAndColumn(std::string_view text, size_t offset);

}  // namespace varo::config
