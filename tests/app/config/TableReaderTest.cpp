// The tables' own JSON reader against the JSON library on the inputs where
// readers most often part ways, and the row store that it fills: rows that
// name their columns in another order, leave some out or name one twice read
// back as the library reads them.
#include "app/config/TableReader.h"

#include "app/config/TableLoader.h"

#include <gtest/gtest.h>

#include <cmath>

namespace {

using namespace varo::config;

// Equal values of equal types all the way down.
bool same(const plat::Record& a, const plat::Record& b) {
    if (a.type() != b.type()) return false;
    if (a.is_array() || a.is_object()) {
        if (a.size() != b.size()) return false;
        for (auto it = a.begin(), jt = b.begin(); it != a.end(); ++it, ++jt) {
            if (a.is_object() && it.key() != jt.key()) return false;
            if (!same(*it, *jt)) return false;
        }
        return true;
    }
    if (a.is_number_float())
        return a.get<double>() == b.get<double>() && std::signbit(a.get<double>()) == std::signbit(b.get<double>());
    return a == b;
}

TEST(TableReader, TakesWhatTheJsonLibraryTakesWithTheSameValues) {
    const std::string cases[] = {
        // numbers and their types
        "0", "-0", "-0.0", "7", "-7", "18446744073709551615", "18446744073709551616", "-9223372036854775808",
        "-9223372036854775809", "123456789012345678901234567890", "1.5e3", "1E+2", "2e-2", "1e-400", "-1e-400",
        "4.9e-324", "1.7976931348623157e308", "1e999", "-1e999", "01", "-", "-a", "1.", ".5", "+1", "1e", "1e+", "0x10",
        "1.0e", "NaN", "Infinity",
        // literals and structure
        "true", "false", "null", "nul", "truex", "[]", "{}", "[1,]", "[,1]", "{\"a\":1,}", "{\"a\" 1}", "{1:2}",
        "[1 2]", "[1] [2]", "[1]x", " \t\r\n[1] \n", "", "   ", "[", "{\"a\":", "[[[]]]",
        // keys: the later of two equal keys counts
        R"({"a":1,"a":2})", R"({"b":1,"a":2})",
        // texts: escapes, surrogates, control characters, UTF-8
        R"("a\"b\\c\/d\b\f\n\r\t")", R"("\u0041\u00e9\u4e2d")", R"("\ud83d\ude00")", R"("\ud83d")", R"("\ud83dx")",
        R"("\ude00")", R"("\ud83d\u0041")", R"("\x41")", R"("\u12")", R"("\u12G4")", "\"\\u0000\"", "\"a\tb\"",
        "\"a\x01\"", "\"a\x7f\"", "\"unterminated", "\"\xC3\xA9\"", "\"\xE4\xB8\xAD\"", "\"\xF0\x9F\x98\x80\"",
        "\"\xC0\xAF\"", "\"\xC1\xBF\"", "\"\xE0\x80\xAF\"", "\"\xED\xA0\x80\"", "\"\xF4\x90\x80\x80\"",
        "\"\xF5\x80\x80\x80\"", "\"\xFF\"", "\"\x80\"", "\"\xC3\"", "\"\xE4\xB8\"",
        // a byte order mark, whole or cut short
        "\xEF\xBB\xBF[1]", "\xEF\xBB[1]", "\xEF[1]",
        // nesting up to the bound and one past it
        std::string(64, '[') + std::string(64, ']'), std::string(65, '[') + std::string(65, ']'), std::string(1, '\0')};
    for (const std::string& text : cases) {
        auto library = plat::parseRecord(text);
        ReadError error;
        auto mine = readRecord(text, &error);
        ASSERT_EQ(mine.has_value(), library.has_value()) << "\"" << text << "\": " << error.what;
        if (library) {
            EXPECT_TRUE(same(*mine, *library)) << text << ": " << mine->dump() << " vs " << library->dump();
        }
    }
}

TEST(TableReader, ErrorsSayWhereAndWhat) {
    struct Case {
        std::string text;
        size_t line, column;
        std::string what;
    };
    const Case cases[] = {
        {"[\n  {\"Index\": 1},\n  {\"Index\": 2,,}\n]", 3, 15, "expected a key in quotes"},
        // the JSON library would stop at the NUL byte and take the text before it
        {std::string("[1]\0[2]", 7), 1, 4, "more text after the value"},
        {"[1, 2e999]", 1, 5, "a number beyond a double"},
        {"[\"abc", 1, 2, "a text without its closing quote"},
        {"[\"a\x01\"]", 1, 4, "a control character inside a text"},
        {"[\"\xC0\xAF\"]", 1, 3, "a text that is not well-formed UTF-8"},
        {"[\"\\ud83d\"]", 1, 3, "a high surrogate without its low surrogate"},
        {"[1] 2", 1, 5, "more text after the value"},
        {"", 1, 1, "the text ends where a value should be"},
        {"[" + std::string(64, '[') + std::string(65, ']'), 1, 65, "nested deeper than 64 levels"},
    };
    for (const Case& c : cases) {
        ReadError error;
        ASSERT_FALSE(readRecord(c.text, &error)) << c.text;
        EXPECT_EQ(lineAndColumn(c.text, error.byte), std::make_pair(c.line, c.column)) << c.text;
        EXPECT_EQ(error.what, c.what) << c.text;
    }
}

TEST(TableReader, RowsInAnyColumnOrderReadBackAsTheLibraryReadsThem) {
    const std::string text = R"([
        {"ID": 1, "Name": "a", "Cost": [1, 2]},
        {"Name": "b", "ID": 2},
        {"ID": 3, "Extra": {"x": [1.5, null]}, "Cost": null},
        {},
        {"ID": 5, "Name": "first", "Name": "second"},
        {"I\u0044": 6, "Name\"": "quoted"}
    ])";
    const Table t = parseTable("L_Mixed", "L_Mixed.json", text);
    ASSERT_TRUE(t.ok()) << t.error();
    ASSERT_EQ(t.size(), 6u);
    EXPECT_EQ(t.columns(), (std::vector<std::string>{"ID", "Name", "Cost", "Extra", "Name\""}));
    EXPECT_EQ(t.row(1).integer("ID"), 2);
    EXPECT_EQ(t.row(1).text("Name"), "b");
    EXPECT_FALSE(t.row(1).has("Cost"));
    EXPECT_FALSE(t.row(2).has("Cost"));  // written as nothing
    EXPECT_EQ(t.row(2).cell("Extra")->at("x").at(0), 1.5);
    EXPECT_FALSE(t.row(3).has("ID"));
    EXPECT_EQ(t.row(4).text("Name"), "second");
    EXPECT_EQ(t.row(5).integer("ID"), 6);
    EXPECT_EQ(t.row(5).text("Name\""), "quoted");
    EXPECT_EQ(t.find("ID", 5)->index(), 4u);
    // The record form is the library's reading of the same text.
    EXPECT_TRUE(same(t.data(), plat::Record::parse(text)));
    EXPECT_TRUE(same(t.row(2).record(), plat::Record::parse(text)[2]));
}

// The whole text is read before a row's shape is judged, so a syntax error
// further on is the one reported.
TEST(TableReader, ASyntaxErrorOutranksARowThatIsNoRecord) {
    EXPECT_EQ(parseTable("L_T", "L_T.json", "[{\"ID\": 1}, 5, {\"ID\": 3}]").error(),
              "L_T.json row 2: a row must be a record, found a whole number");
    EXPECT_EQ(parseTable("L_T", "L_T.json", "[{\"ID\": 1}, 5, {\"ID\" 3}]").error(),
              "L_T.json line 1 column 22: the table does not parse (expected ':' after a column name)");
    EXPECT_EQ(parseTable("L_T", "L_T.json", "\"text\"").error(),
              "L_T.json: a table must be a list of rows or a record, found a text");
}

}  // namespace
