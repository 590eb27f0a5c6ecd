#pragma once
// A record written as JSON text in a test's table of cases:
// R"({"start": 40, "cate": 10})"_record. The text is read when the case is
// made, so a long table is data that the test walks, not initializers that
// the compiler expands and optimises case by case.
#include <cstddef>
#include <string_view>

#include "platform/core/Assert.h"
#include "platform/core/Record.h"

inline plat::Record operator""_record(const char* text, std::size_t size) {
    const std::string_view json(text, size);
    plat::RecordParseError error;
    std::optional<plat::Record> record = plat::parseRecord(json, plat::kMaxRecordDepth, &error);
    plat::check(record.has_value(), "a test's record is not JSON ({}): {}", error.what, json);
    return std::move(*record);
}
