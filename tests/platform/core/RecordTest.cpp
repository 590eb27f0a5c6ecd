// Numbers of records read as C++ numbers only within range, JSON text
// parsed without exceptions and with a bound on its nesting, and records
// built from braces of entries as the JSON library's braces build them.
#include <gtest/gtest.h>

#include <cstdint>
#include <limits>
#include <string>
#include <vector>

#include "platform/core/Record.h"
#include "platform/core/RecordBuild.h"

namespace {

using plat::numberAs;
using plat::Record;

// What one JSON text gives for each C++ type; nullopt where the value does not fit or is no
// number.
struct NumberCase {
    const char* json;
    std::optional<int64_t> asInt64;
    std::optional<int32_t> asInt32;
    std::optional<uint32_t> asUInt32;
    // Only whether a float comes out: its value may be rounded, as 2147483647 becomes 2147483648.
    bool asFloat;
};

TEST(RecordNumbers, OutOfRangeGivesNothingAndInRangeConverts) {
    // Fractions are cut toward zero before the range counts: -0.5 becomes 0, which even uint32_t
    // takes, while -12.9 becomes -12, which it refuses. The other rows sit at the edges of the
    // types or past them, such as 9223372036854775808, one above INT64_MAX. 1e30 still fits a
    // float, 1e300 does not.
    const NumberCase cases[] = {
        {"12", 12, 12, 12u, true},
        {"12.9", 12, 12, 12u, true},
        {"-12.9", -12, -12, std::nullopt, true},
        {"-0.5", 0, 0, 0u, true},
        {"2147483647", 2147483647, 2147483647, 2147483647u, true},
        {"2147483648", 2147483648, std::nullopt, 2147483648u, true},
        {"3e9", 3000000000, std::nullopt, 3000000000u, true},
        {"4294967296", 4294967296, std::nullopt, std::nullopt, true},
        {"-2147483649", -2147483649, std::nullopt, std::nullopt, true},
        {"1e10", 10000000000, std::nullopt, std::nullopt, true},
        {"9223372036854775807", INT64_MAX, std::nullopt, std::nullopt, true},
        {"9223372036854775808", std::nullopt, std::nullopt, std::nullopt, true},
        {"-9223372036854775808", INT64_MIN, std::nullopt, std::nullopt, true},
        {"9.3e18", std::nullopt, std::nullopt, std::nullopt, true},
        {"-9.3e18", std::nullopt, std::nullopt, std::nullopt, true},
        {"1e30", std::nullopt, std::nullopt, std::nullopt, true},
        {"1e300", std::nullopt, std::nullopt, std::nullopt, false},
        {"\"12\"", std::nullopt, std::nullopt, std::nullopt, false},
        {"true", std::nullopt, std::nullopt, std::nullopt, false},
    };
    for (const NumberCase& c : cases) {
        const Record v = Record::parse(c.json);
        EXPECT_EQ(numberAs<int64_t>(v), c.asInt64) << c.json;
        EXPECT_EQ(numberAs<int32_t>(v), c.asInt32) << c.json;
        EXPECT_EQ(numberAs<uint32_t>(v), c.asUInt32) << c.json;
        EXPECT_EQ(numberAs<float>(v).has_value(), c.asFloat) << c.json;
    }
    // Fields take the fallback the same way.
    const Record r = Record::parse(R"({"big": 1e30, "ok": 7.5})");
    // 1e30 fits no int, so the fallback -1 comes back; 7.5 is cut to 7, and a double holds 1e30 as
    // it is.
    EXPECT_EQ(plat::field<int>(r, "big", -1), -1);
    EXPECT_EQ(plat::field<int>(r, "ok", -1), 7);
    EXPECT_EQ(plat::field<double>(r, "big", 0), 1e30);
}

TEST(RecordParse, RefusesBadTextBigNumbersAndDeepNestingWithoutThrowing) {
    plat::RecordParseError error;
    // The object is one level and the list in it the second, so a bound of 2 still lets this
    // through.
    EXPECT_EQ(plat::parseRecord(R"({"a": [1, 2]})", 2), Record::parse(R"({"a": [1, 2]})"));

    EXPECT_FALSE(plat::parseRecord(R"({"a": [[1]]})", 2, &error));
    EXPECT_EQ(error.what, "nested deeper than 2 levels");
    // Counted from 0: the second '[', which opens the third level.
    EXPECT_EQ(error.byte, 7u);
    // Brackets inside texts are no nesting.
    EXPECT_TRUE(plat::parseRecord(R"({"a": "[[[[\"[[["})", 1));

    EXPECT_FALSE(plat::parseRecord(R"([1e999])", 4, &error));
    EXPECT_NE(error.what.find("number overflow"), std::string::npos) << error.what;
    // An overflow comes without a position. The same error object held 7 from the call before, so
    // this also shows that the old position is cleared.
    EXPECT_FALSE(error.byte);

    EXPECT_FALSE(plat::parseRecord("[1,\n 2,,]", 4, &error));
    // An ASSERT, since the next line reads through the optional.
    ASSERT_TRUE(error.byte);
    EXPECT_EQ(*error.byte, 7u);  // the second comma
    EXPECT_FALSE(plat::parseRecord("", 4, &error));
    // Empty text is refused, and so is a byte that UTF-8 never uses.
    EXPECT_FALSE(plat::parseRecord("\xff", 4, &error));
}

TEST(RecordBuild, MakesWhatTheLibrarysBracesMake) {
    const std::vector<int> list{3, 1, 2};
    const std::string text = "a text longer than a short one";
    // Keys out of order, one twice (the first stays), nested braces, an
    // empty key, an empty object, null, a list and texts of both lengths.
    const Record built = plat::makeRecord({{"state", 2},
                                           {"id", {{"PrivateID", int64_t{1} << 40}, {"ObjectID", 7}}},
                                           {"state", 9},
                                           {"", "empty key"},
                                           {"params", list},
                                           {"none", nullptr},
                                           {"nested", {}},
                                           {"real", 0.5},
                                           {"flag", true},
                                           {"text", text},
                                           {"\xC3\xA9t\xC3\xA9", "short"}});
    // The same entries, except that the empty object is spelled out here where the other side
    // writes {}.
    const Record braces = {{"state", 2},
                           {"id", {{"PrivateID", int64_t{1} << 40}, {"ObjectID", 7}}},
                           {"state", 9},
                           {"", "empty key"},
                           {"params", list},
                           {"none", nullptr},
                           {"nested", Record::object()},
                           {"real", 0.5},
                           {"flag", true},
                           {"text", text},
                           {"\xC3\xA9t\xC3\xA9", "short"}};
    EXPECT_EQ(built, braces);
    // Equality alone lets an integer equal a float of the same value; the dumped text would
    // differ, as 2 and 2.0 do.
    EXPECT_EQ(built.dump(), braces.dump());
    EXPECT_EQ(built["state"], 2);
    // Both checks are needed, because a null record is empty too.
    EXPECT_TRUE(plat::makeRecord({}).is_object());
    EXPECT_TRUE(plat::makeRecord({}).empty());
}

TEST(RecordBuild, ValuesAreMovedInNotCopied) {
    Record list = plat::makeList(3);
    const Record* firstPlace = nullptr;
    for (int i = 0; i < 3; ++i) list.push_back(plat::makeRecord({{"n", i}}));
    // Taken after the last push: a vector that grows moves its values, and an earlier pointer
    // would dangle.
    firstPlace = &list[0];
    EXPECT_GE(list.get_ref<const Record::array_t&>().capacity(), 3u);
    Record inner = plat::makeRecord({{"k", 1}});
    // The address of the entries themselves, not of the record around them. A move hands this
    // storage on to the new record, while a copy makes its own.
    const Record::object_t* innerEntries = &inner.get_ref<const Record::object_t&>();
    // From here on list and inner are moved from; the checks below use only the addresses taken
    // before.
    const Record built = plat::makeRecord({{"list", std::move(list)}, {"inner", std::move(inner)}});
    // The list's values and the object's entries are where they were.
    EXPECT_EQ(&built["list"][0], firstPlace);
    // An equal address cannot come from a copy by chance: while a copy is made, its source still
    // holds the old storage.
    EXPECT_EQ(&built["inner"].get_ref<const Record::object_t&>(), innerEntries);
    // The contents came along too: the third value was pushed with i = 2.
    EXPECT_EQ(built["list"][2]["n"], 2);
}

}  // namespace
