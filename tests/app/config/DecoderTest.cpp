// The decoders of the shared cell forms, over the edge cases the table
// authors run into: absent cells, bare numbers, repeated ids, incomplete
// groups, and the goal and reward texts of the task tables.
#include "app/config/GeneralLogic.h"

#include "platform/core/Log.h"
#include "platform/core/Record.h"

#include <gtest/gtest.h>

namespace {

using plat::Record;
namespace gl = varo::GeneralLogic;

// Each decoder's result rendered as JSON, so one table can hold them all.
Record render(const std::map<int64_t, double>& m) {
    // JSON object keys are text, so the id 342 becomes "342". A map can hold an id once, which is
    // why repeated ids show here only as whichever amount the decoder kept.
    Record out = Record::object();
    for (auto& [k, v] : m) out[std::to_string(k)] = v;
    return out;
}
Record render(const std::map<std::string, double>& m) {
    Record out = Record::object();
    for (auto& [k, v] : m) out[k] = v;
    return out;
}
// The list form renders as an array, so order and repeated keys stay visible: [342, 10, 342, 20]
// must give two entries, not one.
Record render(const std::vector<gl::KeyValue>& list) {
    Record out = Record::array();
    for (auto& kv : list) out.push_back({{"key", kv.key}, {"value", kv.value}});
    return out;
}
Record render(const std::vector<gl::KeyValueRate>& list) {
    Record out = Record::array();
    for (auto& r : list) {
        // The key is written for each entry, while value and rate appear only when the decoder set
        // them. An unset field therefore differs from a zero: the second group of [46002, 5, 1,
        // 90001] must render as {"key": 90001} alone.
        Record e = {{"key", r.key}};
        if (r.value) e["value"] = *r.value;
        if (r.rate) e["rate"] = *r.rate;
        out.push_back(e);
    }
    return out;
}
Record render(const std::vector<gl::KeyNumRate>& list) {
    Record out = Record::array();
    // Num and rate are plain fields here, so an entry has all three members or is missing
    // altogether; there is no key-only form as in the overload above.
    for (auto& r : list) out.push_back({{"key", r.key}, {"num", r.num}, {"rate", r.rate}});
    return out;
}
Record render(const std::vector<std::string>& pieces) { return Record(pieces); }

// Maps the decoder name in a case to the call it tests and brings the result into one comparable
// form. The name also fixes the shape of the input: MergeCond and Split take a two-element array
// holding their two arguments, PrizeString and TargetString take a JSON string, and the others
// take the cell itself.
Record decode(const std::string& decoder, const Record& in) {
    if (decoder == "ArrToMap") return render(gl::ArrToMap(in));
    if (decoder == "ResultToTaitan") return render(gl::ResultToTaitan(in));
    if (decoder == "ResultToMapForTwo") return render(gl::ResultToMapForTwo(in));
    // The result is already a Record and needs no rendering. An absent operand is written as null
    // inside the outer array, as in [null, [357, 1]].
    if (decoder == "MergeCond") return gl::MergeCond(in[0], in[1]);
    if (decoder == "ResultToMap") return render(gl::ResultToMap(in));
    if (decoder == "Monster") return render(gl::Monster(in));
    if (decoder == "Split") return render(gl::Split(in[0].get<std::string>(), in[1].get<std::string>()));
    if (decoder == "PrizeString") return render(gl::ReadPrizeString(in.get<std::string>()));
    if (decoder == "TargetString") {
        auto t = gl::ReadTargetString(in.get<std::string>());
        // A refused goal becomes JSON null, which is what the cases with an expected text of
        // "null" compare against.
        if (!t) return nullptr;
        // Shows both views of one goal, the pieces as text and the parsed numbers in field order,
        // so "5=2=8=30" checks that 5 lands in kind, 2 in firstArg, 8 in secondArg and 30 in
        // count.
        return {{"pieces", t->pieces}, {"numbers", {t->kind, t->firstArg, t->secondArg, t->count}}};
    }
    // ADD_FAILURE records the failure and lets the function go on, so a misspelt decoder name
    // fails the test even when the case expects null.
    ADD_FAILURE() << "no decoder " << decoder;
    return nullptr;
}

// One row of the table below. The members are filled by position, so a new field or a changed
// order has to be carried through all rows.
struct DecoderCase {
    const char* name;
    const char* decoder;
    const char* input;     // JSON; null is an absent cell
    const char* expected;  // JSON
    // Checked in both directions: true demands at least one log line, false demands none.
    bool logsError;
};

// The cases are grouped by the kind of cell. Expected amounts may be written as whole numbers
// although the decoders return doubles, because the comparison goes by numeric value: 10.0 equals
// 10. In the odd-length case, [342, 10, 357] keeps the full pair and logs the id left without an
// amount.
const DecoderCase kCases[] = {
    // Id-amount lists.
    {"map_of_pairs", "ArrToMap", "[342, 10, 357, 2.5]", R"({"342": 10, "357": 2.5})", false},
    {"map_repeated_id_later_wins", "ArrToMap", "[342, 10, 342, 20]", R"({"342": 20})", false},
    {"list_repeated_id_keeps_both", "ResultToTaitan", "[342, 10, 342, 20]",
     R"([{"key": 342, "value": 10}, {"key": 342, "value": 20}])", false},
    {"map_odd_length_last_id_missing", "ArrToMap", "[342, 10, 357]", R"({"342": 10})", true},
    {"map_absent_is_format_error", "ArrToMap", "null", "{}", true},
    {"map_bare_number_is_format_error", "ArrToMap", "5", "{}", true},
    {"map_empty_list_is_quiet", "ArrToMap", "[]", "{}", false},
    {"map_list_with_text_is_format_error", "ArrToMap", R"([342, "10"])", "{}", true},
    {"list_absent_is_empty", "ResultToTaitan", "null", "[]", false},
    {"two_lists_one_after_other", "ResultToMapForTwo", "[[342, 10], [46002, 5, 342, 20]]",
     R"([{"key": 342, "value": 10}, {"key": 46002, "value": 5}, {"key": 342, "value": 20}])", false},
    {"merge_adds_by_id", "MergeCond", "[[357, 100, 358, 50], [358, 25, 359, 7]]", "[357, 100, 358, 75, 359, 7]", false},
    {"merge_keeps_fractions", "MergeCond", "[[401, 0.01], [401, 0.02]]", "[401, 0.03]", false},
    {"merge_first_absent_gives_second", "MergeCond", "[null, [357, 1]]", "[357, 1]", false},
    {"merge_second_absent_gives_first", "MergeCond", "[[357, 1], null]", "[357, 1]", false},
    // Id-count-rate lists.
    {"triplets_in_order", "ResultToMap", "[46002, 5, 1, 90001, 1, 0.5]",
     R"([{"key": 46002, "value": 5, "rate": 1}, {"key": 90001, "value": 1, "rate": 0.5}])", false},
    {"length_four_gives_key_only_second", "ResultToMap", "[46002, 5, 1, 90001]",
     R"([{"key": 46002, "value": 5, "rate": 1}, {"key": 90001}])", false},
    {"length_four_monster_drops_last", "Monster", "[46002, 5, 1, 90001]", R"([{"key": 46002, "num": 5, "rate": 1}])",
     true},
    {"two_numbers_give_key_and_value", "ResultToMap", "[1000, 1]", R"([{"key": 1000, "value": 1}])", false},
    {"result_absent_is_empty", "ResultToMap", "null", "[]", false},
    {"monster_absent_is_empty", "Monster", "null", "[]", false},
    {"monster_bare_number_gives_nothing", "Monster", "3", "[]", true},
    {"monster_troop_list", "Monster", "[80000, 1, 200, 80001, 2, 50]",
     R"([{"key": 80000, "num": 1, "rate": 200}, {"key": 80001, "num": 2, "rate": 50}])", false},
    // Texts cut by readers.
    {"split_keeps_empty_pieces", "Split", R"(["a==b=", "="])", R"(["a", "", "b", ""])", false},
    {"split_without_separator_gives_whole", "Split", R"(["5000", ","])", R"(["5000"])", false},
    {"split_empty_text_gives_one_empty_piece", "Split", R"(["", "="])", R"([""])", false},
    // Task goals.
    {"goal_pieces_as_text", "TargetString", R"("5=2=8=30")",
     R"({"pieces": ["5", "2", "8", "30"], "numbers": [5, 2, 8, 30]})", false},
    {"goal_campaign_zone", "TargetString", R"("30=0=300031=1")",
     R"({"pieces": ["30", "0", "300031", "1"], "numbers": [30, 0, 300031, 1]})", false},
    {"goal_three_fields_is_data_error", "TargetString", R"("5=0=300000")", "null", true},
    {"goal_not_a_number_is_data_error", "TargetString", R"("5=x=0=1")", "null", true},
    // Task rewards.
    {"prize_by_id_text", "PrizeString", R"("90001=0=2,342=0=10")", R"({"90001": 2, "342": 10})", false},
    {"prize_repeated_id_later_wins", "PrizeString", R"("342=0=10,342=0=30")", R"({"342": 30})", false},
    {"prize_amount_zero_is_kept", "PrizeString", R"("500=0=0")", R"({"500": 0})", false},
    {"prize_without_gold_has_no_342", "PrizeString", R"("372=0=20")", R"({"372": 20})", false},
    {"prize_empty_text_is_empty", "PrizeString", R"("")", "{}", false},
    {"prize_short_entry_is_skipped", "PrizeString", R"("342=10,500=0=3")", R"({"500": 3})", true},
    // Ids beyond 64 bits are refused with their group, never converted.
    {"map_id_beyond_whole_number_is_refused", "ArrToMap", "[1e30, 5, 342, 10]", R"({"342": 10})", true},
    {"map_id_beyond_int64_is_refused", "ArrToMap", "[9223372036854775808, 5]", "{}", true},
    {"list_id_beyond_whole_number_is_refused", "ResultToTaitan", "[-1e19, 5]", "[]", true},
    {"triplet_id_beyond_whole_number_is_refused", "ResultToMap", "[1e30, 5, 1, 46002, 5, 1]",
     R"([{"key": 46002, "value": 5, "rate": 1}])", true},
    {"monster_id_beyond_whole_number_is_refused", "Monster", "[1e30, 5, 1]", "[]", true},
    {"merge_id_beyond_whole_number_is_refused", "MergeCond", "[[1e30, 1], [357, 1]]", "[357, 1]", true},
    {"merge_sum_beyond_int64_adds_as_reals", "MergeCond", "[[357, 9223372036854775807], [357, 1]]",
     "[357, 9223372036854775808.0]", true},
};

class DecoderEdgeCases : public ::testing::TestWithParam<DecoderCase> {};

// Runs once for each row of kCases. The checks are EXPECT ones, so a wrong result and a wrong
// logging behaviour of the same case are both reported.
TEST_P(DecoderEdgeCases, DecodesAndLogsDataErrors) {
    const DecoderCase& c = GetParam();
    // Has to exist before decode runs, or the lines logged by the decoder would not be captured.
    plat::LogCapture log;
    Record got = decode(c.decoder, Record::parse(c.input));
    EXPECT_EQ(got, Record::parse(c.expected)) << c.decoder << " of " << c.input << " gave " << got.dump();
    EXPECT_EQ(!log.lines().empty(), c.logsError) << "log lines: " << log.lines().size();
    // The EXPECT above does not stop the test, so the emptiness is tested again before front() is
    // called. The first line must contain "GeneralLogic", which ties the error to the decoders.
    if (c.logsError && !log.lines().empty()) {
        EXPECT_NE(log.lines().front().find("GeneralLogic"), std::string::npos) << log.lines().front();
    }
}

// The lambda makes the case name part of the test name, as in
// CellForms/DecoderEdgeCases.DecodesAndLogsDataErrors/map_of_pairs. GoogleTest needs these names
// to be unique and made of letters, digits and underscores.
INSTANTIATE_TEST_SUITE_P(CellForms, DecoderEdgeCases, ::testing::ValuesIn(kCases),
                         [](const ::testing::TestParamInfo<DecoderCase>& info) {
                             return std::string(info.param.name);
                         });

}  // namespace
