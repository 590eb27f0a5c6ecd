/*
 * Checks that BodyWriter, driven by one call per field, yields the same protobuf bytes as
 * DescriptorRegistry::encode yields for a Record holding the same values. The tests share one
 * Types object, which ties message names and lists of field names to a single registry; a field is
 * then addressed by its index in its list. A body runs from begin through value calls, with open
 * and close around nested messages, to finish, and then bytes or error is read. A fault in a value
 * call comes to light at finish, with bytes left empty. One writer serves a whole table of cases,
 * so anything left over from one body would show in the next.
 */
#include "platform/pb/PbWriter.h"

#include "platform/core/Record.h"
#include "platform/core/RecordBuild.h"
#include "platform/pb/PbCodec.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <limits>
#include <random>
#include <string>
#include <vector>

#include "RecordLiteral.h"
#include "TreePaths.h"

using plat::Record;
using plat::pb::BodyWriter;
using plat::pb::DescriptorRegistry;
using plat::pb::WriteFields;

namespace {

// Both folders lie under VARO_BINARY_DIR, which the build has to define as a string, so the
// descriptor files must have been generated there before the tests run.
const std::string kWriterResPb = std::string(VARO_BINARY_DIR) + "/res/pb/";
const std::string kWriterTestPb = std::string(VARO_BINARY_DIR) + "/tests/pb/";

// Hands out one registry for the whole program. The second static is set by a lambda, so the three
// files are read once, on the first call, and a load error counts as a failure of whichever test
// made that call. A file that fails does not stop the next from being tried.
DescriptorRegistry& testRegistry() {
    static DescriptorRegistry registry;
    static const bool loaded = [] {
        std::string error;
        for (const std::string& path :
             {kWriterResPb + "ObjectID.pb", kWriterResPb + "TimeInfoPB.pb", kWriterTestPb + "codec_test.pb"})
            if (!registry.loadFile(path, error)) ADD_FAILURE() << error;
        // True is returned after a failed load as well, so loading is not tried again on later
        // calls.
        return true;
    }();
    (void)loaded;
    return registry;
}

// The test types' fields, by index in number order.
struct Types {
    // Must stay the first member: members are initialised in the order they are declared, and each
    // WriteFields below is built from r.
    DescriptorRegistry& r = testRegistry();
    // The enumerators count from 0 and must keep the order of the names in everything: I32 is 0
    // for "i32", Inner is 13 for "inner", PickA is 18 for "pick_a". A name added to one list alone
    // would shift the later indices onto the wrong fields.
    enum { I32, I64, U32, U64, S64, F64, D, F, Flag, Text, Blob, Op, Ops, Inner, Inners, Id, TimeInfo, Node, PickA };
    WriteFields everything{"codectest.Everything",
                           {"i32", "i64", "u32", "u64", "s64", "f64", "d", "f", "flag", "text", "blob", "op", "ops",
                            "inner", "inners", "id", "timeInfo", "node", "pick_a"},
                           r};
    // The nested types have no enumerators, so the cases use bare indices: here 0 is "a", 1 is "s"
    // and 2 is "ids"; in timeInfo below, 4 is "remaining".
    WriteFields inner{"codectest.Inner", {"a", "s", "ids"}, r};
    WriteFields node{"codectest.Node", {"value", "child"}, r};
    WriteFields objectId{"tutorial.ObjectID", {"EntityID", "ObjectID", "PrivateID"}, r};
    WriteFields timeInfo{"tutorial.TimeInfoPB", {"err", "timeID", "beginTime", "endTime", "remaining"}, r};
    // Indices into lists, under the same rule as the enumerators above. Both enums are unscoped
    // and share the scope of Types, so a name may appear in one of them only.
    enum { I32s, U32s, U64s, S32s, S64s, F32s, SF64s, Ds, Fs, Flags, Texts, Blobs };
    WriteFields lists{"codectest.Lists",
                      {"i32s", "u32s", "u64s", "s32s", "s64s", "f32s", "sf64s", "ds", "fs", "flags", "texts", "blobs"},
                      r};
    // Written by bare index as well, 0 for "s32" up to 4 for "pick_s".
    WriteFields kinds{"codectest.Kinds", {"s32", "f32", "sf32", "sf64", "pick_s"}, r};
};

// Built on first use, inside a running test, and kept until the program ends, so references to its
// WriteFields stay valid across tests.
Types& types() {
    static Types t;
    return t;
}

// One body told twice: record is what the codec encodes, and write makes the writer calls meant to
// give the same bytes. The two must be changed together.
struct SameBytesCase {
    const char* name;
    const char* type;
    Record record;
    std::function<void(BodyWriter&, Types&)> write;
    // A function rather than a reference, since the table is built without a Types at hand; the
    // test calls it later to choose the list that begin gets.
    const WriteFields& (*fields)(Types&);
};

const WriteFields& everything(Types& t) { return t.everything; }
const WriteFields& lists(Types& t) { return t.lists; }
const WriteFields& kinds(Types& t) { return t.kinds; }

// Gives the same text for the same n, so the record and the write callback can each ask for their
// own copy. Every seventh letter varies ('a', then 'h' at 7, 'o' at 14), so bytes that were
// shifted or copied from the wrong place would not compare equal as a plain run of x would.
std::string longText(size_t n) {
    std::string s(n, 'x');
    for (size_t i = 0; i < n; i += 7) s[i] = char('a' + i % 26);
    return s;
}

// Builds the table afresh on each call. Within one message the callbacks go up through the field
// indices, because the writer refuses a field that comes after one of a higher number.
std::vector<SameBytesCase> sameBytesCases() {
    using W = BodyWriter;
    using T = Types;
    std::vector<SameBytesCase> cases;
    // Protobuf widens a negative int32 to 64 bits before cutting it into groups of seven, and 64
    // bits need ten groups. The other values sit mostly at the ends of their ranges.
    cases.push_back({"every scalar kind, a negative int32 in ten bytes", "codectest.Everything",
                     R"({"i32": -5, "i64": -9223372036854775808, "u32": 4294967295, "u64": 18446744073709551615,
                         "s64": -3, "f64": 18446744073709551615, "d": -2.5, "f": 0.25, "flag": true,
                         "text": "a\u0000b", "op": "CHANGE"})"_record,
                     [](W& w, T&) {
                         w.whole(T::I32, -5);
                         w.whole(T::I64, std::numeric_limits<int64_t>::min());
                         w.unsignedWhole(T::U32, 4294967295u);
                         w.unsignedWhole(T::U64, std::numeric_limits<uint64_t>::max());
                         w.whole(T::S64, -3);
                         w.unsignedWhole(T::F64, std::numeric_limits<uint64_t>::max());
                         w.real(T::D, -2.5);
                         w.real(T::F, 0.25);
                         w.truth(T::Flag, true);
                         // The length is given because the text holds a zero byte; taken as a
                         // plain C string it would end after the "a".
                         w.text(T::Text, std::string_view("a\0b", 3));
                         w.text(T::Op, "CHANGE");
                     },
                     everything});
    // A plain field at its default value takes no bytes, and neither does an empty list, so the
    // writer has to drop these calls just as the codec drops the record's entries.
    cases.push_back({"defaults left out: an empty body", "codectest.Everything",
                     R"({"i32": 0, "u64": 0, "d": 0.0, "flag": false, "text": "", "op": "NONE", "ops": []})"_record,
                     [](W& w, T&) {
                         w.whole(T::I32, 0);
                         w.unsignedWhole(T::U64, 0);
                         w.real(T::D, 0.0);
                         w.truth(T::Flag, false);
                         w.text(T::Text, "");
                         w.text(T::Op, "NONE");
                         w.list(T::Ops, std::vector<int>{});
                     },
                     everything});
    cases.push_back({"an enum by number, a whole real, a oneof member at its default", "codectest.Everything",
                     R"({"i64": 3.0, "op": 2, "pick_a": 0})"_record,
                     [](W& w, T&) {
                         // A real is accepted for an integer field as long as it is whole; 1.5 for
                         // the same field is among the refused cases further down.
                         w.real(T::I64, 3.0);
                         w.whole(T::Op, 2);
                         // Zero is written here, unlike the zero for i32 in the case before: a
                         // oneof records which member is set, so leaving the field out would lose
                         // the choice.
                         w.whole(T::PickA, 0);
                     },
                     everything});
    cases.push_back({"nested: empty, full, repeated, and a type holding itself", "codectest.Everything",
                     R"({"inner": {}, "inners": [{"a": 1, "ids": [1, -1, 300]}, {}, {"s": "z"}],
                         "id": {"EntityID": 5, "ObjectID": 0, "PrivateID": 9},
                         "timeInfo": {"timeID": 7, "beginTime": "2026-12-31 06:00:00", "remaining": -1},
                         "node": {"value": 1, "child": {"child": {"value": 3}}}})"_record,
                     [](W& w, T& t) {
                         // Opening and closing with nothing between stands for the record's empty
                         // object, which is a message that is present but has no fields set.
                         w.open(T::Inner, t.inner);
                         w.close();
                         // Each entry of a repeated message gets its own open and close under the
                         // same index. Between them the indices belong to the list passed to open,
                         // so 0 and 2 here are "a" and "ids" of inner, not I32 and U32.
                         w.open(T::Inners, t.inner);
                         w.whole(0, 1);
                         w.list(2, std::vector<int64_t>{1, -1, 300});
                         w.close();
                         w.open(T::Inners, t.inner);
                         w.close();
                         w.open(T::Inners, t.inner);
                         w.text(1, "z");
                         w.close();
                         w.open(T::Id, t.objectId);
                         w.whole(0, 5);
                         // A zero passed on purpose, matching the "ObjectID": 0 of the record, to
                         // check that defaults are treated alike inside a nested message.
                         w.whole(1, 0);
                         w.whole(2, 9);
                         w.close();
                         w.open(T::TimeInfo, t.timeInfo);
                         w.whole(1, 7);
                         w.text(2, "2026-12-31 06:00:00");
                         w.whole(4, -1);
                         w.close();
                         w.open(T::Node, t.node);
                         w.whole(0, 1);
                         // Index 1 of node is "child", again a codectest.Node, so three messages
                         // are open at once after the next line. The three closes at the end shut
                         // them from the inside out.
                         w.open(1, t.node);
                         w.open(1, t.node);
                         w.whole(0, 3);
                         w.close();
                         w.close();
                         w.close();
                     },
                     everything});
    // A length prefix takes one byte up to 127, two up to 16383 and three above that. The texts of
    // 200 and 130 letters therefore need two bytes and the one of 20000 needs three. The length of
    // a nested message depends on what is written before its close, so its prefix cannot be
    // settled at open.
    cases.push_back({"lengths over 127 and 16383, in a nested message and at the top", "codectest.Everything",
                     plat::makeRecord({{"text", longText(200)},
                                       {"inner", plat::makeRecord({{"s", longText(20000)}})},
                                       {"inners", Record::array({plat::makeRecord({{"s", longText(130)}})})}}),
                     [](W& w, T& t) {
                         w.text(T::Text, longText(200));
                         w.open(T::Inner, t.inner);
                         w.text(1, longText(20000));
                         w.close();
                         w.open(T::Inners, t.inner);
                         w.text(1, longText(130));
                         w.close();
                     },
                     everything});
    std::vector<int64_t> many;
    // Runs through the powers of two from 1 to 2^59 and starts over at i = 60, which mixes entries
    // of different varint widths. The shift is done on an int64_t because an int could not hold
    // the larger powers.
    for (int i = 0; i < 3000; ++i) many.push_back(int64_t{1} << (i % 60));
    // The callback holds its own copy of many, since the local vector is gone by the time the test
    // runs the callback.
    cases.push_back({"a packed run over 16383 bytes", "codectest.Lists",
                     plat::makeRecord({{"s64s", many}, {"texts", Record::array({"", "b"})}}),
                     [many](W& w, T&) {
                         w.list(T::S64s, many);
                         w.list(T::Texts, std::vector<std::string>{"", "b"});
                     },
                     lists});
    // Entries of a list are kept even when they are zero, false or empty, because leaving one out
    // would change the count and the positions of the rest. A single field with the same value
    // would be dropped.
    cases.push_back({"lists of every kind, zeroes kept, texts one by one", "codectest.Lists",
                     R"({"i32s": [0, -1, 2147483647], "u32s": [0, 4294967295], "u64s": [18446744073709551615],
                         "s32s": [-1, 1, -2147483648], "s64s": [-9223372036854775808], "f32s": [0, 7],
                         "sf64s": [-1], "ds": [0.0, 1.5], "fs": [-0.5], "flags": [false, true],
                         "texts": ["", "a\u0000", "é"], "blobs": ["x", ""]})"_record,
                     [](W& w, T&) {
                         w.list(T::I32s, std::vector<int>{0, -1, 2147483647});
                         w.list(T::U32s, std::vector<uint32_t>{0, 4294967295u});
                         w.list(T::U64s, std::vector<uint64_t>{std::numeric_limits<uint64_t>::max()});
                         w.list(T::S32s, std::vector<int>{-1, 1, std::numeric_limits<int32_t>::min()});
                         w.list(T::S64s, std::vector<int64_t>{std::numeric_limits<int64_t>::min()});
                         w.list(T::F32s, std::vector<int>{0, 7});
                         w.list(T::SF64s, std::vector<int>{-1});
                         w.list(T::Ds, std::vector<double>{0.0, 1.5});
                         w.list(T::Fs, std::vector<float>{-0.5f});
                         // std::vector<bool> yields proxy objects instead of references to bool,
                         // so this also checks that list can walk such a container.
                         w.list(T::Flags, std::vector<bool>{false, true});
                         w.list(T::Texts, std::vector<std::string>{"", std::string("a\0", 2), "é"});
                         w.list(T::Blobs, std::vector<std::string>{"x", ""});
                     },
                     lists});
    // Zigzag coding folds the sign into the lowest bit: -1 becomes 1, and the least int32 becomes
    // 4294967295, the largest value 32 bits can hold. The limits show whether the fold or a fixed
    // width loses a bit.
    cases.push_back({"zigzag and fixed widths, a oneof member", "codectest.Kinds",
                     R"({"s32": -2147483648, "f32": 4294967295, "sf32": -1, "sf64": -9223372036854775808,
                         "pick_s": -1})"_record,
                     [](W& w, T&) {
                         w.whole(0, std::numeric_limits<int32_t>::min());
                         w.unsignedWhole(1, 4294967295u);
                         w.whole(2, -1);
                         w.whole(3, std::numeric_limits<int64_t>::min());
                         w.whole(4, -1);
                     },
                     kinds});
    return cases;
}

// The codec's output is the yardstick, so no bytes are spelt out here. The checks on encode,
// begin, finish and decode end the test at once, as what follows them would have nothing to
// compare, while a difference in bytes lets the decoding go on and show what it means in values.
TEST(BodyWriterTest, WritesTheBytesTheCodecWritesForTheSameValuesAndTheyDecodeBack) {
    Types& t = types();
    // Declared outside the loop on purpose: each begin has to clear what the body before left
    // behind.
    BodyWriter writer;
    for (const SameBytesCase& c : sameBytesCases()) {
        SCOPED_TRACE(c.name);
        std::string expected, error;
        ASSERT_TRUE(t.r.encode(c.type, c.record, expected, error)) << error;
        ASSERT_TRUE(writer.begin(c.fields(t)));
        c.write(writer, t);
        ASSERT_TRUE(writer.finish()) << writer.error();
        EXPECT_EQ(std::string(writer.bytes()), expected);
        Record fromWriter, fromCodec;
        ASSERT_TRUE(t.r.decode(c.type, writer.bytes(), fromWriter, error)) << error;
        ASSERT_TRUE(t.r.decode(c.type, expected, fromCodec, error)) << error;
        // Two decoded records are compared rather than one with the input, because the input may
        // spell a value in another way, such as 3.0 for an integer or a number for an enum.
        EXPECT_EQ(fromWriter, fromCodec);
    }
}

// Lists of every kind with values drawn around the edges of each width:
// the writer and the codec agree on every body.
TEST(BodyWriterTest, RandomListsOfEveryKindWriteTheCodecsBytes) {
    Types& t = types();
    // The fixed seed makes each run draw the same values, so the body number in a failure's trace
    // is enough to find the case again.
    std::mt19937_64 random(96);
    // About one draw in three is any 64-bit value and the rest come from the given edges. The
    // callers cast the result down to the width they need.
    auto pick = [&](std::initializer_list<int64_t> edges) {
        const std::vector<int64_t> e(edges);
        return random() % 3 == 0 ? static_cast<int64_t>(random()) : e[random() % e.size()];
    };
    constexpr int64_t kMin32 = std::numeric_limits<int32_t>::min(), kMax32 = std::numeric_limits<int32_t>::max();
    BodyWriter writer;
    for (int body = 0; body < 200; ++body) {
        SCOPED_TRACE(body);
        std::vector<int32_t> i32s, s32s;
        std::vector<uint32_t> u32s, f32s;
        std::vector<uint64_t> u64s;
        std::vector<int64_t> s64s, sf64s;
        std::vector<double> ds;
        std::vector<float> fs;
        std::vector<bool> flags;
        std::vector<std::string> texts;
        // One length, 0 to 39, serves all the lists of a body; at 0 each of them is empty.
        const size_t n = random() % 40;
        for (size_t i = 0; i < n; ++i) {
            // A varint grows from one byte to two between 127 and 128, and from two to three
            // between 16383 and 16384. The value is shared by several lists below, where a cast
            // keeps its low 32 bits: -1 turns into 4294967295 for u32s.
            const int64_t w = pick({0, 1, -1, 127, 128, 16383, 16384, kMin32, kMax32});
            i32s.push_back(static_cast<int32_t>(w));
            // These are the edges after zigzag: 63 becomes 126 and -64 becomes 127, both one byte,
            // while 64 becomes 128 and takes two.
            s32s.push_back(static_cast<int32_t>(pick({0, -1, 63, -64, 64, kMin32, kMax32})));
            u32s.push_back(static_cast<uint32_t>(w));
            f32s.push_back(static_cast<uint32_t>(pick({0, 1, 0xFFFFFFFF})));
            // Cast to unsigned, -1 is the largest uint64 and the least int64 is 2^63, the values
            // with the top bit set.
            u64s.push_back(static_cast<uint64_t>(pick({0, 1, -1, std::numeric_limits<int64_t>::min()})));
            s64s.push_back(pick({0, -1, std::numeric_limits<int64_t>::min(), std::numeric_limits<int64_t>::max()}));
            sf64s.push_back(pick({0, -1, 1}));
            // Negative zero equals 0.0 when compared but differs in its sign bit, so the
            // comparison of bytes shows whether both sides treat it alike. Dividing by 3 mostly
            // gives fractions that fill the mantissa.
            ds.push_back(i % 5 == 0 ? -0.0 : static_cast<double>(w) / 3);
            fs.push_back(static_cast<float>(w) / 7);
            // Compared with 0 rather than 1, because the remainder of a negative odd number is -1.
            flags.push_back(w % 2 != 0);
            // Lengths of 0 to 299 fall on both sides of the 127 limit for one length byte. Every
            // third text ends in a two-byte letter, spelt as valid UTF-8, since a text field
            // refuses anything else.
            texts.push_back(std::string(random() % 300, static_cast<char>('a' + i % 26)) + (i % 3 ? "" : "\xc3\xa9"));
        }
        // The record is filled in a different order from the field list, with s32s ahead of u32s;
        // the writer calls below have to follow the indices. Blobs are left out on both sides.
        Record record = Record::object();
        record["i32s"] = i32s;
        record["s32s"] = s32s;
        record["u32s"] = u32s;
        record["f32s"] = f32s;
        record["u64s"] = u64s;
        record["s64s"] = s64s;
        record["sf64s"] = sf64s;
        record["ds"] = ds;
        record["fs"] = fs;
        record["flags"] = flags;
        record["texts"] = texts;
        std::string expected, error;
        ASSERT_TRUE(t.r.encode("codectest.Lists", record, expected, error)) << error;
        // The result of begin is not looked at, since a begin that fails makes finish fail too.
        writer.begin(t.lists);
        writer.list(Types::I32s, i32s);
        writer.list(Types::U32s, u32s);
        writer.list(Types::U64s, u64s);
        writer.list(Types::S32s, s32s);
        writer.list(Types::S64s, s64s);
        writer.list(Types::F32s, f32s);
        writer.list(Types::SF64s, sf64s);
        writer.list(Types::Ds, ds);
        writer.list(Types::Fs, fs);
        writer.list(Types::Flags, flags);
        writer.list(Types::Texts, texts);
        ASSERT_TRUE(writer.finish()) << writer.error();
        // Ends the test at the first body that differs, instead of printing the difference for up
        // to 200 of them.
        ASSERT_EQ(std::string(writer.bytes()), expected);
    }
}

// The three octets hold a zero byte and are not valid UTF-8. A text field would refuse them, but
// the same text call must let them through unchanged when the field holds bytes.
TEST(BodyWriterTest, RawOctetsGoIntoBytesFieldsAsTheyAre) {
    Types& t = types();
    const std::string octets("\xff\x00\x80", 3);
    Record record = Record::object();
    record["blob"] = octets;
    std::string expected, error;
    ASSERT_TRUE(t.r.encode("codectest.Everything", record, expected, error)) << error;
    BodyWriter writer;
    writer.begin(t.everything);
    writer.text(Types::Blob, octets);
    ASSERT_TRUE(writer.finish()) << writer.error();
    EXPECT_EQ(std::string(writer.bytes()), expected);
}

// Needs no message type of its own, as the test encodes each record as codectest.Everything.
struct RefusedCase {
    const char* name;
    Record record;  // what the codec refuses with the same words
    std::function<void(BodyWriter&, Types&)> write;
};

// The expected words are taken from the codec at run time, so the writer has to name the same path
// and reason for each fault, and a change of wording on one side alone fails here.
TEST(BodyWriterTest, AValueThatDoesNotFitIsRefusedAsTheCodecRefusesIt) {
    using W = BodyWriter;
    using T = Types;
    // The numbers lie just or far past a limit: 1099511627776 is 2^40, too wide for an int32;
    // 9223372036854775808 is 2^63, one more than an int64 holds; 1e300 is far above the largest
    // float, about 3.4e38.
    const std::vector<RefusedCase> cases = {
        {"a text for a number", R"({"i32": "7"})"_record, [](W& w, T&) { w.text(T::I32, "7"); }},
        {"a truth for a number", R"({"i64": true})"_record, [](W& w, T&) { w.truth(T::I64, true); }},
        {"an int32 out of range", R"({"i32": 1099511627776})"_record,
         [](W& w, T&) { w.whole(T::I32, int64_t{1} << 40); }},
        {"an unsigned over int64", R"({"i64": 9223372036854775808})"_record,
         [](W& w, T&) { w.unsignedWhole(T::I64, uint64_t{1} << 63); }},
        {"a negative unsigned", R"({"u32": -1})"_record, [](W& w, T&) { w.whole(T::U32, -1); }},
        {"a real that is not whole", R"({"i64": 1.5})"_record, [](W& w, T&) { w.real(T::I64, 1.5); }},
        {"a text for a real", R"({"d": "x"})"_record, [](W& w, T&) { w.text(T::D, "x"); }},
        {"a real past a float's range", R"({"f": 1e300})"_record, [](W& w, T&) { w.real(T::F, 1e300); }},
        {"a number for a truth", R"({"flag": 1})"_record, [](W& w, T&) { w.whole(T::Flag, 1); }},
        {"an unknown enum name", R"({"op": "MAYBE"})"_record, [](W& w, T&) { w.text(T::Op, "MAYBE"); }},
        {"an unknown enum number", R"({"op": 7})"_record, [](W& w, T&) { w.whole(T::Op, 7); }},
        {"a number for a text", R"({"text": 3})"_record, [](W& w, T&) { w.whole(T::Text, 3); }},
        {"a text that is not UTF-8", plat::makeRecord({{"text", std::string("\xc3(", 2)}}),
         [](W& w, T&) { w.text(T::Text, std::string("\xc3(", 2)); }},
        {"a number for a list", R"({"ops": 1})"_record, [](W& w, T&) { w.whole(T::Ops, 1); }},
        {"a list for a number", R"({"i32": [1]})"_record, [](W& w, T&) { w.list(T::I32, std::vector<int>{1}); }},
        {"a bad entry of a packed list", R"({"ops": ["ADD", "NO"]})"_record,
         [](W& w, T&) {
             // The first name is good and the second is not, so the fault arises when the list is
             // already partly handled.
             w.list(T::Ops, std::vector<std::string>{"ADD", "NO"});
         }},
        {"a bad value deep in a repeated message", R"({"inners": [{}, {"a": "x"}]})"_record,
         [](W& w, T& t) {
             w.open(T::Inners, t.inner);
             w.close();
             // This second entry is not closed after the fault. The error must still be the one
             // about the bad value, not one about a message left open.
             w.open(T::Inners, t.inner);
             w.text(0, "x");
         }},
        {"a number for a message", R"({"inner": 1})"_record, [](W& w, T&) { w.whole(T::Inner, 1); }},
    };
    Types& t = types();
    BodyWriter writer;
    for (const RefusedCase& c : cases) {
        SCOPED_TRACE(c.name);
        std::string out, codecError;
        // Makes sure the codec does refuse the record; otherwise codecError would hold no words to
        // compare with.
        ASSERT_FALSE(t.r.encode("codectest.Everything", c.record, out, codecError));
        writer.begin(t.everything);
        c.write(writer, t);
        writer.whole(T::PickA, 1);  // ignored after the fault
        // After a fault three things hold together: finish returns false, error keeps the words of
        // the first fault, and bytes is empty, so a half-written body cannot be taken for a whole
        // one.
        EXPECT_FALSE(writer.finish());
        EXPECT_EQ(writer.error(), codecError);
        EXPECT_TRUE(writer.bytes().empty());
    }
}

// These faults lie in the order or pairing of calls, or in the field lists, which a Record has no
// way to express. The codec therefore offers no words to compare with, and the messages are spelt
// out here.
TEST(BodyWriterTest, WritesTheCodecCouldNotMakeAreRefusedAndTheWriterServesTheNextBody) {
    using W = BodyWriter;
    using T = Types;
    // The first half of each pair is both the exact error expected and the label in the trace.
    const std::vector<std::pair<const char*, std::function<void(W&, T&)>>> cases = {
        {"codectest.Everything.i32: written after a field of a higher number",
         [](W& w, T&) {
             w.whole(T::I64, 1);
             w.whole(T::I32, 1);
         }},
        {"codectest.Everything.i32: written twice",
         [](W& w, T&) {
             w.whole(T::I32, 1);
             w.whole(T::I32, 2);
         }},
        {"codectest.Everything.inner: written twice",
         [](W& w, T& t) {
             // The first message is complete, so what is refused is the second open of a field
             // that holds a single one. The repeated field Inners takes the same sequence without
             // complaint.
             w.open(T::Inner, t.inner);
             w.close();
             w.open(T::Inner, t.inner);
         }},
        {"codectest.Everything.inner: holds codectest.Inner, written as codectest.Node",
         [](W& w, T& t) { w.open(T::Inner, t.node); }},
        {"codectest.Everything.inner: left open", [](W& w, T& t) { w.open(T::Inner, t.inner); }},
        {"codectest.Everything: closed with no message open", [](W& w, T&) { w.close(); }},
        {"codectest.Everything.inners: holds messages, written one by one with open",
         [](W& w, T&) { w.list(T::Inners, std::vector<int>{1}); }},
        {"codectest.Everything: no field 40 is named for codectest.Everything", [](W& w, T&) { w.whole(40, 1); }},
    };
    Types& t = types();
    BodyWriter writer;
    for (const auto& [error, write] : cases) {
        SCOPED_TRACE(error);
        writer.begin(t.everything);
        write(writer, t);
        EXPECT_FALSE(writer.finish());
        EXPECT_EQ(writer.error(), error);
        EXPECT_TRUE(writer.bytes().empty());
    }
    // A name the type does not have is refused when written, in the codec's words.
    WriteFields misspelt("codectest.Everything", {"i33"}, t.r);
    writer.begin(misspelt);
    writer.whole(0, 1);
    EXPECT_FALSE(writer.finish());
    EXPECT_EQ(writer.error(), "codectest.Everything.i33: no such field in codectest.Everything");
    WriteFields unknown("codectest.Nothing", {"a"}, t.r);
    // An unknown message type is refused here at begin, earlier than an unknown field name, and
    // finish reports the failure again.
    EXPECT_FALSE(writer.begin(unknown));
    EXPECT_FALSE(writer.finish());
    EXPECT_EQ(writer.error(), "unknown message type codectest.Nothing");

    writer.begin(t.everything);
    // 150 is 1 * 128 + 22. The low seven bits go first with the top bit set to say more follows,
    // 22 + 128 = 0x96, and then 0x01. The 0x08 in front is the tag: field number 1 shifted left by
    // three, with wire type 0 for a varint.
    writer.whole(T::I32, 150);
    ASSERT_TRUE(writer.finish()) << writer.error();
    EXPECT_EQ(std::string(writer.bytes()), std::string("\x08\x96\x01", 3));
}

}  // namespace
