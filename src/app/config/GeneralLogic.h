#pragma once
// Decoders of the shared cell forms of the data tables. A cell is the raw
// JSON value of a row (null or a missing pointer means absent). Malformed
// data is logged and decoded as far as it goes; nothing throws.
#include "platform/core/RecordFwd.h"

#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace varo::GeneralLogic {

struct KeyValue {
    int64_t key = 0;
    double value = 0;
    bool operator==(const KeyValue&) const = default;
};

// One group of an id-count-rate list; an incomplete last group leaves the
// missing numbers empty.
struct KeyValueRate {
    int64_t key = 0;
    std::optional<double> value;
    std::optional<double> rate;
    bool operator==(const KeyValueRate&) const = default;
};

struct KeyNumRate {
    int64_t key = 0;
    double num = 0;
    double rate = 0;
    bool operator==(const KeyNumRate&) const = default;
};

// Id-amount pairs as a map; a repeated id keeps the later amount. Absent or a
// bare number: format error logged, empty map. Odd length: data error logged,
// the last id maps to nothing.
std::map<int64_t, double> ArrToMap(const plat::Record& cell);
// Id-amount pairs in order, duplicates kept.
std::vector<KeyValue> ResultToTaitan(const plat::Record& cell);
// A list of id-amount lists, one after the other.
std::vector<KeyValue> ResultToMapForTwo(const plat::Record& lists);
// Adds two id-amount lists id by id (ids in order of first appearance);
// either absent gives the other.
plat::Record MergeCond(const plat::Record& a, const plat::Record& b);

// Id-count-rate triplets in order, without a length check: an incomplete
// last group gives a record whose missing numbers are absent. Absent gives
// nothing.
std::vector<KeyValueRate> ResultToMap(const plat::Record& cell);
// The same as key/num/rate. Absent is an empty list; a bare number gives
// nothing; a length that is not a multiple of three is logged and the
// incomplete last group dropped.
std::vector<KeyNumRate> Monster(const plat::Record& cell);

// Cuts at every separator from the left, keeping empty pieces.
std::vector<std::string> Split(std::string_view text, std::string_view separator);

// The goal of a task: "kind=arg1=arg2=count".
struct TaskTarget {
    std::vector<std::string> pieces;  // as cut, compared as text by some readers
    int64_t kind = 0;
    int64_t firstArg = 0;
    int64_t secondArg = 0;
    int64_t count = 0;
};
// Empty optional (and a logged data error) unless there are four whole numbers.
std::optional<TaskTarget> ReadTargetString(std::string_view text);

// The reward of a task: "id=0=amount,id=0=amount" -> amount by the id's
// decimal text; a repeated id keeps the later amount; empty text, empty map.
// A malformed entry is logged and skipped.
std::map<std::string, double> ReadPrizeString(std::string_view text);

// Seconds that one speed-up item takes off a countdown, by item id; filled
// by the item lookup, read by the gold price of time.
std::map<int64_t, double>& IDTime();

}  // namespace varo::GeneralLogic
