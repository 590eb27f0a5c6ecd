/*
 * Decodes configuration cells, either flat lists of numbers or separated strings, into pairs,
 * triples, maps and goals. The list decoders first pass a cell through numberList, which refuses
 * anything but numbers, and then read each id through groupId, so a bad id costs only its own
 * group. Bad data is logged under the decoder's name and the caller gets what could still be read,
 * or an empty result. The decoders keep no state; IDTime alone hands out a table that lives as
 * long as the process.
 */
#include "app/config/GeneralLogic.h"

#include "platform/core/Log.h"
#include "platform/core/Record.h"

#include <algorithm>
#include <charconv>

namespace varo::GeneralLogic {

namespace {

// An empty list passes, because all_of holds for no elements, and decodes to an empty result.
bool isNumberList(const plat::Record& cell) {
    return cell.is_array() &&
           std::all_of(cell.begin(), cell.end(), [](const plat::Record& v) { return v.is_number(); });
}

// The cell as a list of numbers, or nothing. Absent is reported only where
// the caller asks for it; anything else that is not a number list is a
// format error.
const plat::Record* numberList(const plat::Record& cell, const char* decoder, bool absentIsError) {
    if (cell.is_null()) {
        if (absentIsError) plat::logErrorf("GeneralLogic.{}: format error, the cell is absent", decoder);
        return nullptr;
    }
    if (!isNumberList(cell)) {
        plat::logErrorf("GeneralLogic.{}: format error, expected a list of numbers, got {}", decoder, cell.dump());
        return nullptr;
    }
    // Points at the caller's own cell, so it must not outlive that cell.
    return &cell;
}

void reportIncomplete(const char* decoder, const plat::Record& list, size_t groupSize) {
    plat::logErrorf("GeneralLogic.{}: data error, a list of {} numbers is not made of groups of {}: {}", decoder,
                    list.size(), groupSize, list.dump());
}

// An id of a group as a whole number; one beyond 64 bits is a data error
// (logged) and its group is left out.
std::optional<int64_t> groupId(const plat::Record& value, const char* decoder) {
    std::optional<int64_t> id = plat::numberAs<int64_t>(value);
    if (!id)
        plat::logErrorf("GeneralLogic.{}: data error, the id {} is beyond a whole number; its group is left out",
                        decoder, value.dump());
    return id;
}

// Keeps list order and repeated ids. An odd number left at the end is reported and dropped: [1, 5,
// 2] gives only the pair 1, 5.
std::vector<KeyValue> pairsOf(const plat::Record& list, const char* decoder) {
    std::vector<KeyValue> out;
    if (list.size() % 2 != 0) reportIncomplete(decoder, list, 2);
    for (size_t i = 0; i + 1 < list.size(); i += 2) {
        if (std::optional<int64_t> id = groupId(list[i], decoder)) out.push_back({*id, list[i + 1].get<double>()});
    }
    return out;
}

}  // namespace

std::map<int64_t, double> ArrToMap(const plat::Record& cell) {
    std::map<int64_t, double> out;
    const plat::Record* list = numberList(cell, "ArrToMap", true);
    if (!list) return out;
    // The last pair of a repeated id wins: [7, 1, 7, 4] gives 7 the value 4.
    for (const KeyValue& kv : pairsOf(*list, "ArrToMap")) out[kv.key] = kv.value;
    return out;
}

// Unlike ArrToMap, this keeps repeated ids as separate pairs and takes an absent cell as empty
// without logging it.
std::vector<KeyValue> ResultToTaitan(const plat::Record& cell) {
    const plat::Record* list = numberList(cell, "ResultToTaitan", false);
    if (!list) return {};
    return pairsOf(*list, "ResultToTaitan");
}

// Joins the inner lists in order and does not add up ids they share. A malformed inner list is
// logged by ResultToTaitan and adds nothing, while the others still count.
std::vector<KeyValue> ResultToMapForTwo(const plat::Record& lists) {
    std::vector<KeyValue> out;
    if (lists.is_null()) return out;
    if (!lists.is_array()) {
        plat::logErrorf("GeneralLogic.ResultToMapForTwo: format error, expected a list of lists, got {}", lists.dump());
        return out;
    }
    for (const plat::Record& one : lists) {
        std::vector<KeyValue> part = ResultToTaitan(one);
        out.insert(out.end(), part.begin(), part.end());
    }
    return out;
}

// Adds the amounts of equal ids, across both lists and within one: [1, 5, 2, 3] and [2, 4, 3, 1]
// give [1, 5, 2, 7, 3, 1].
plat::Record MergeCond(const plat::Record& a, const plat::Record& b) {
    // With one side absent the other is returned as it stands, neither checked nor summed; with
    // both absent the result is null.
    if (a.is_null()) return b;
    if (b.is_null()) return a;
    // The map sorts by id, so the order of first appearance is kept here for the output.
    std::vector<int64_t> order;
    std::map<int64_t, plat::Record> sums;
    for (const plat::Record* side : {&a, &b}) {
        const plat::Record* list = numberList(*side, "MergeCond", false);
        if (!list) continue;
        if (list->size() % 2 != 0) reportIncomplete("MergeCond", *list, 2);
        for (size_t i = 0; i + 1 < list->size(); i += 2) {
            std::optional<int64_t> id = groupId((*list)[i], "MergeCond");
            if (!id) continue;
            const plat::Record& amount = (*list)[i + 1];
            auto it = sums.find(*id);
            if (it == sums.end()) {
                order.push_back(*id);
                // Stored as the record itself, so a whole amount stays whole in the output unless
                // a later sum turns it real.
                sums.emplace(*id, amount);
                continue;
            }
            // Two whole amounts are added as integers, which keeps large sums exact where a double
            // would round. If either is real or does not fit 64 bits, or the sum overflows, the
            // addition below uses doubles.
            std::optional<int64_t> had =
                it->second.is_number_integer() ? plat::numberAs<int64_t>(it->second) : std::nullopt;
            std::optional<int64_t> add = amount.is_number_integer() ? plat::numberAs<int64_t>(amount) : std::nullopt;
            int64_t sum = 0;
            if (had && add && !__builtin_add_overflow(*had, *add, &sum)) {
                it->second = sum;
                continue;
            }
            if (had && add)
                plat::logErrorf(
                    "GeneralLogic.MergeCond: data error, the amounts of id {} add up beyond a whole "
                    "number; they are added as real numbers",
                    *id);
            it->second = it->second.get<double>() + amount.get<double>();
        }
    }
    plat::Record out = plat::Record::array();
    for (int64_t id : order) {
        out.push_back(id);
        out.push_back(sums[id]);
    }
    return out;
}

// Keeps an incomplete last group without reporting it: [1, 5, 100, 2] gives a second entry with
// key 2, whose value and rate stay as KeyValueRate sets them.
std::vector<KeyValueRate> ResultToMap(const plat::Record& cell) {
    std::vector<KeyValueRate> out;
    const plat::Record* list = numberList(cell, "ResultToMap", false);
    if (!list) return out;
    for (size_t i = 0; i < list->size(); i += 3) {
        std::optional<int64_t> id = groupId((*list)[i], "ResultToMap");
        if (!id) continue;
        KeyValueRate r;
        r.key = *id;
        if (i + 1 < list->size()) r.value = (*list)[i + 1].get<double>();
        if (i + 2 < list->size()) r.rate = (*list)[i + 2].get<double>();
        out.push_back(r);
    }
    return out;
}

// Takes full groups of three only, so [1, 5, 100, 2] is reported and gives one entry, where
// ResultToMap gives two.
std::vector<KeyNumRate> Monster(const plat::Record& cell) {
    std::vector<KeyNumRate> out;
    const plat::Record* list = numberList(cell, "Monster", false);
    if (!list) return out;
    if (list->size() % 3 != 0) reportIncomplete("Monster", *list, 3);
    for (size_t i = 0; i + 2 < list->size(); i += 3) {
        if (std::optional<int64_t> id = groupId((*list)[i], "Monster"))
            out.push_back({*id, (*list)[i + 1].get<double>(), (*list)[i + 2].get<double>()});
    }
    return out;
}

// Empty pieces are kept, so there is one more piece than separators: "a,,b" gives "a", "" and "b",
// and an empty text gives one empty piece.
std::vector<std::string> Split(std::string_view text, std::string_view separator) {
    std::vector<std::string> pieces;
    // An empty separator would be found at start each time without moving it on, and the loop
    // below would not end.
    if (separator.empty()) {
        pieces.emplace_back(text);
        return pieces;
    }
    size_t start = 0;
    while (true) {
        size_t at = text.find(separator, start);
        if (at == std::string_view::npos) {
            pieces.emplace_back(text.substr(start));
            return pieces;
        }
        pieces.emplace_back(text.substr(start, at - start));
        start = at + separator.size();
    }
}

namespace {

// The number must fill the whole text: "-12" is read, while "12a", " 12", "+12" and a value beyond
// 64 bits give nothing.
std::optional<int64_t> wholeNumber(std::string_view text) {
    int64_t value = 0;
    auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (ec != std::errc() || end != text.data() + text.size() || text.empty()) return std::nullopt;
    return value;
}

std::optional<double> anyNumber(std::string_view text) {
    double value = 0;
    auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (ec != std::errc() || end != text.data() + text.size() || text.empty()) return std::nullopt;
    return value;
}

}  // namespace

// All or nothing: "3=10=0=5" gives kind 3, firstArg 10, secondArg 0 and count 5, and pieces keeps
// the four texts.
std::optional<TaskTarget> ReadTargetString(std::string_view text) {
    TaskTarget target;
    target.pieces = Split(text, "=");
    std::vector<int64_t> numbers;
    for (const std::string& piece : target.pieces) {
        auto n = wholeNumber(piece);
        // Stopping here leaves numbers short, and the size check below then refuses the goal:
        // "1=2=x=4" ends with two numbers.
        if (!n) break;
        numbers.push_back(*n);
    }
    if (target.pieces.size() != 4 || numbers.size() != 4) {
        plat::logErrorf(
            "GeneralLogic.ReadTargetString: data error, a goal needs four whole numbers joined by \"=\": \"{}\"", text);
        return std::nullopt;
    }
    target.kind = numbers[0];
    target.firstArg = numbers[1];
    target.secondArg = numbers[2];
    target.count = numbers[3];
    return target;
}

// "12=0=5,13=0=2.5" gives "12" the amount 5 and "13" the amount 2.5. A bad entry is logged and
// skipped, and a repeated id takes its last amount.
std::map<std::string, double> ReadPrizeString(std::string_view text) {
    std::map<std::string, double> out;
    // Split would return one empty piece for an empty text, and that would be logged as a bad
    // entry.
    if (text.empty()) return out;
    for (const std::string& entry : Split(text, ",")) {
        std::vector<std::string> fields = Split(entry, "=");
        std::optional<double> amount = fields.size() == 3 ? anyNumber(fields[2]) : std::nullopt;
        if (!amount || !wholeNumber(fields[0])) {
            plat::logErrorf(
                "GeneralLogic.ReadPrizeString: data error, a reward entry needs \"id=0=amount\": \"{}\" in \"{}\"",
                entry, text);
            continue;
        }
        // The key is the id's text, not its number, so "012" and "12" are two entries.
        out[fields[0]] = *amount;
    }
    return out;
}

// Returned by reference, so what one caller writes is seen by every later caller.
std::map<int64_t, double>& IDTime() {
    static std::map<int64_t, double> seconds;
    return seconds;
}

}  // namespace varo::GeneralLogic
