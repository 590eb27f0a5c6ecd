/*
 * Checks that reading wire bytes in place through WireBody and WireMessage agrees with decoding
 * the same bytes into a Record through the registry. Most of the checking is table-driven: a row's
 * bytes go to the codec first, whose answer is the expectation, and then to the view, which must
 * give the same values or the same refusal. The fixture loads the test types into the shared
 * registry before a test body runs, and both the codec and the resolved MessageFields depend on
 * that. Parsed bytes have to outlive the reads made from them, since texts are views into them.
 */
#include "platform/pb/PbView.h"

#include "platform/core/Record.h"
#include "platform/pb/PbCodec.h"
#include "platform/pb/PbFields.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <limits>
#include <string>

#include "PbTestBodies.h"
#include "TreePaths.h"
#include "fuzz/codec/ViewReads.h"

using plat::Record;
using plat::pb::DescriptorRegistry;
using plat::pb::WireBody;
using plat::pb::WireMessage;

namespace {

const std::string kEverything = "codectest.Everything";

// The tests' types in the shared registry, which the readers' fields
// resolve from.
class PbViewTest : public ::testing::Test {
protected:
    // Runs before each test on a fresh fixture while the registry is shared, so under one process
    // the same files are loaded repeatedly and loading has to succeed again. A failed ASSERT here
    // keeps the test body from running at all, so no test reads types that did not load.
    void SetUp() override { ASSERT_TRUE(pbtest::loadTestTypes(registry(), error)) << error; }
    static DescriptorRegistry& registry() { return DescriptorRegistry::shared(); }

    // Encodes through the codec for rows whose bytes need no unusual form. The check is EXPECT
    // because ASSERT returns without a value and would not compile in a function returning a
    // string; after a failure the caller still gets whatever bytes were written.
    std::string encoded(const Record& r, const std::string& type = kEverything) {
        std::string bytes;
        EXPECT_TRUE(registry().encode(type, r, bytes, error)) << error;
        return bytes;
    }

    // Filled by whichever call ran last, the encoder included, so it is meaningful only straight
    // after the call it belongs to.
    std::string error;
};

// One table row: the label printed on failure, the message type to read as, and the body. Bytes
// written by hand carry an explicit length, because a plain literal would end at its first zero
// byte.
struct ViewCase {
    const char* what;
    std::string type;
    std::string bytes;
};

// Every read of every field, at every level, gives through the view what
// it gives through the codec's record of the same bytes.
TEST_F(PbViewTest, ReadsWhatTheRecordOfTheSameBytesReads) {
    const std::string kLists = "codectest.Lists", kNode = "codectest.Node", kKinds = "codectest.Kinds";
    // Rows made by the encoder cover ordinary values; the handmade ones cover orders and repeats,
    // such as a scalar sent twice: 08 01 08 02 is field 1 as 1 and then as 2, and reads as 2. In a
    // literal, a hex escape runs on through following hex digits, so the text after one has to
    // begin with a letter such as z, x or h, or the literal has to be split.
    const ViewCase cases[] = {
        {"nothing sent: every field its default", kEverything, ""},
        {"a value of every kind", kEverything,
         encoded({{"i32", -5},
                  {"i64", std::numeric_limits<int64_t>::min()},
                  {"u32", std::numeric_limits<uint32_t>::max()},
                  {"u64", std::numeric_limits<uint64_t>::max()},
                  {"s64", int64_t{-9007199254740993}},
                  {"f64", uint64_t{18446744073709551557u}},
                  {"d", -2.5},
                  {"f", 1.5},
                  {"flag", true},
                  {"text", "héllo"},
                  {"blob", std::string("\x00\xff", 2)},
                  {"op", "REMOVE"}})},
        {"64-bit extremes the other way", kEverything,
         encoded({{"i64", std::numeric_limits<int64_t>::max()},
                  {"u64", uint64_t{1} << 63},
                  {"s64", std::numeric_limits<int64_t>::min()},
                  {"d", 1e300}})},
        {"reals that are no finite number: a NaN float and a negative infinity", kEverything,
         std::string("\x45\x00\x00\xc0\x7f\x39\x00\x00\x00\x00\x00\x00\xf0\xff", 14)},
        {"a negative int32 in ten bytes", kEverything, encoded({{"i32", -1}})},
        {"an enum number newer than the descriptor", kEverything, std::string("\x60\x07", 2)},
        {"a list of enums, one unknown", kEverything, std::string("\x6a\x03\x01\x09\x00", 5)},
        {"nested messages and their lists", kEverything,
         encoded({{"inner", {{"a", 7}, {"s", "x"}, {"ids", {1, 300, -2}}}},
                  {"inners", {{{"a", 1}}, {{"a", 2}, {"ids", {9}}}, Record::object()}},
                  {"id", {{"EntityID", 1001}, {"ObjectID", 30300}, {"PrivateID", 77}}},
                  {"timeInfo", {{"timeID", 12}, {"beginTime", "2026-12-31 06:00:00"}, {"remaining", 30}}}})},
        {"nested messages absent", kEverything, encoded({{"i32", 1}})},
        {"a oneof's text member", kEverything, encoded({{"pick_b", "b"}})},
        {"a oneof's later member replaces the first", kEverything, std::string("\xa8\x01\x04\xb2\x01\x01z", 7)},
        {"a oneof's first member sent again", kEverything, std::string("\xb2\x01\x01z\xa8\x01\x04\xb2\x01\x01y", 11)},
        {"oneof members among other fields", kEverything,
         std::string("\xa8\x01\x04\x52\x01t\xb2\x01\x01z\x20\x07\x52\x01u", 15)},
        {"a oneof's message member, another, the first again: read anew", "codectest.Kinds",
         std::string("\xe2\x02\x02\x08\x01\xd0\x02\x02\xe2\x02\x02\x10\x02", 13)},
        {"a scalar twice: the last counts", kEverything, std::string("\x08\x01\x08\x02", 4)},
        {"a message twice: merged", kEverything, std::string("\x72\x02\x08\x05\x72\x04\x12\x02hi", 10)},
        {"a message twice with lists: both lists", kEverything,
         std::string("\x72\x03\x1a\x01\x01\x72\x04\x18\x02\x08\x03", 11)},
        {"packed and one by one in one list", kEverything, std::string("\x6a\x02\x01\x02\x68\x03", 6)},
        {"fields the type does not know", kEverything, std::string("\x98\x06\x01\x08\x05\x9b\x06\x08\x01\x9c\x06", 11)},
        {"a map of each kind of value", kEverything,
         encoded({{"counts", {{"gold", 3}}}, {"byId", {{"7", {{"a", 70}}}}}, {"i32", 2}})},
        {"a type holding itself, three deep", kNode, std::string("\x08\x01\x12\x04\x12\x02\x08\x05", 8)},
        {"a child merged into its empty self", kNode, std::string("\x12\x00\x12\x04\x12\x02\x08\x05", 8)},
        {"lists of every kind", kLists, encoded(pbtest::listsOfEveryKind(), kLists)},
        {"a field of every kind with children", kKinds,
         encoded({{"s32", -3},
                  {"sf32", -4},
                  {"f32", 5},
                  {"op", "CHANGE"},
                  {"child", {{"i32", 1}, {"child", {{"text", "deep"}}}}},
                  {"children", {{{"u64", 2}}, {{"ops", {"ADD"}}}}},
                  {"s32s", {-1, 1}},
                  {"f64s", {3u}},
                  {"pick_k", {{"i64", 9}}}},
                 kKinds)},
    };
    // Sharing it across the rows means anything left over from an earlier parse would show up as a
    // difference in a later row.
    WireBody body;  // one body parsed again and again
    for (const ViewCase& c : cases) {
        // Fresh for each row, so the expected record holds nothing from the row before.
        Record decoded;
        ASSERT_TRUE(registry().decode(c.type, c.bytes, decoded, error)) << c.what << ": " << error;
        // The row keeps its bytes alive in the table while the view is compared below. ASSERT
        // stops at the first refused row, as there would be no message to compare.
        ASSERT_TRUE(body.parse(c.type, c.bytes, error)) << c.what << ": " << error;
        // An empty string means no difference was found; otherwise the text returned is printed
        // with the row's label, and the remaining rows still run.
        EXPECT_EQ(viewreads::firstDifference(decoded, body.root()), "") << c.what;
    }
}

// A reader's fields named once read a view as they read a record: a text
// is a view into the bytes, a nested message, a list, a repeated number
// and a oneof member are read by the numbers resolved once.
TEST_F(PbViewTest, AReadersFieldsReadTheViewByTheirNumbers) {
    // Held in a named string because the body's texts point into it; the bounds checks below
    // compare against this very buffer.
    const std::string bytes = encoded({{"i32", -7},
                                       {"text", "a text in place"},
                                       {"op", "CHANGE"},
                                       {"inner", {{"a", 3}, {"ids", {4, 5, 6}}}},
                                       {"inners", {{{"a", 1}}, {{"a", 2}}}},
                                       {"pick_b", "b"}});
    WireBody body;
    ASSERT_TRUE(body.parse(kEverything, bytes, error)) << error;
    const WireMessage m = body.root();
    // Fields are addressed by their position in this list: 0 is i32, 3 is inner, 7 is nosuch.
    // Inserting a name anywhere but at the end shifts the numbers used below. Being static, the
    // object is built once, on first reaching this line, which is after SetUp has loaded the
    // types.
    static const plat::pb::MessageFields f(kEverything,
                                           {"i32", "text", "op", "inner", "inners", "pick_a", "pick_b", "nosuch"});
    static const plat::pb::MessageFields inner("codectest.Inner", {"a", "ids"});
    EXPECT_EQ(f.whole(m, 0), -7);
    EXPECT_EQ(f.text(m, 1), "a text in place");
    const std::string_view inPlace = m.text(m.field("text"));
    // Both ends of the text must lie within the buffer, which a copied text would not satisfy. The
    // end may equal the buffer's end, since it is one past the last character.
    EXPECT_GE(inPlace.data(), bytes.data());
    EXPECT_LE(inPlace.data() + inPlace.size(), bytes.data() + bytes.size());
    EXPECT_EQ(f.text(m, 2), "CHANGE");
    EXPECT_EQ(f.whole(m, 2), 0);  // a known enum value is a name, no number
    EXPECT_EQ(inner.whole(f.record(m, 3), 0), 3);
    std::vector<int64_t> ids;
    // The numbers are gathered into a vector so that their order and count are compared along with
    // their values.
    for (int64_t id : inner.wholes(f.record(m, 3), 1)) ids.push_back(id);
    EXPECT_EQ(ids, (std::vector<int64_t>{4, 5, 6}));
    std::vector<int64_t> as;
    for (const WireMessage& e : f.list(m, 4)) as.push_back(inner.whole(e, 0));
    EXPECT_EQ(as, (std::vector<int64_t>{1, 2}));
    // pick_a and pick_b belong to one oneof and pick_b was sent, so pick_a has to read as absent.
    EXPECT_FALSE(f.has(m, 5));
    EXPECT_TRUE(f.has(m, 6));
    // A name the type does not have reads as zero and as absent, without failing.
    EXPECT_EQ(f.whole(m, 7), 0);
    EXPECT_FALSE(f.has(m, 7));
    // A message of another field's type, read by these fields, reads by name.
    EXPECT_EQ(f.whole(f.record(m, 3), 0), 0);
    // Both i32 and a are field 1 of their types, as the refusal messages in a later test spell
    // out. Going by the resolved number alone would therefore give -7 here and 3 in the check
    // above; zero shows that the message's type is looked at first.
    EXPECT_EQ(inner.whole(m, 0), 0);

    // A body of a registry of its own: its types are not the resolved
    // ones, and the same names are found in them.
    DescriptorRegistry own;
    ASSERT_TRUE(pbtest::loadTestTypes(own, error)) << error;
    // Built over the registry after its types are loaded, and declared before the body that parses
    // with it, so it is destroyed after that body.
    plat::pb::WireTypes ownTypes(own);
    WireBody other;
    ASSERT_TRUE(other.parse(ownTypes, kEverything, bytes, error)) << error;
    // The checks below mean something only if the two registries yield distinct types for the same
    // name, hence ASSERT.
    ASSERT_NE(other.root().type(), m.type());
    EXPECT_EQ(f.whole(other.root(), 0), -7);
    EXPECT_EQ(inner.whole(f.record(other.root(), 3), 0), 3);
    EXPECT_EQ(f.list(other.root(), 4).size(), 2u);
}

// node{child{child{...}}}: `levels` messages below the body.
std::string nested(int levels) {
    // Starts from an empty innermost message and wraps outward: the loop adds levels - 1 wrappers
    // and the return adds the outermost one under its two-byte tag. nested(3) goes from nothing to
    // 12 00, to 12 02 12 00, to a2 01 04 12 02 12 00. nested(1) is a2 01 00, and smaller arguments
    // give the same.
    std::string deep;
    for (int i = 1; i < levels; ++i) deep = pbtest::withLength("\x12", deep);
    return pbtest::withLength("\xa2\x01", deep);
}

// What the codec refuses the view refuses, for the same reason, and the
// body then reads as no message.
TEST_F(PbViewTest, BodiesTheCodecRefusesAreRefused) {
    std::string other;
    // OtherShape declares i32 as a text, so its bytes put a length-delimited value where
    // Everything expects a varint.
    ASSERT_TRUE(registry().encode("codectest.OtherShape", {{"i32", "text"}}, other, error)) << error;
    const ViewCase cases[] = {
        {"a truncated varint", kEverything, std::string("\x08\xff\xff", 3)},
        {"a varint of eleven bytes", kEverything, std::string("\x08\xff\xff\xff\xff\xff\xff\xff\xff\xff\xff\x01", 12)},
        {"a length past the end", kEverything, std::string("\x52\x10zz", 4)},
        {"a nested length past its message's end", kEverything, std::string("\x72\x02\x12\x05zz", 6)},
        {"a body nested two hundred deep", kEverything, nested(200)},
        {"a known field with another wire type", kEverything, other},
        {"a nested field with another wire type", kEverything, std::string("\x72\x03\x0a\x01x", 5)},
        {"a text that is not UTF-8", kEverything, std::string("\x52\x02\xff\xfe", 4)},
        {"a packed run cut inside a value", kEverything, std::string("\x6a\x02\x01\x82", 4)},
        {"a packed fixed run of a value and a half", "codectest.Lists",
         std::string("\x32\x06\x01\x00\x00\x00\x02\x00", 8)},
        {"an unknown group never closed", kEverything, std::string("\x9b\x06\x08\x01", 4)},
        {"a tag of field 0", kEverything, std::string("\x00\x01", 2)},
        {"a length padded to six bytes", kEverything, std::string("\x52\x80\x80\x80\x80\x80\x00", 7)},
    };
    WireBody body;
    for (const ViewCase& c : cases) {
        std::string codecError, viewError;
        Record decoded;
        // The codec's refusal is the premise of the row, so a row it accepts ends the test instead
        // of being held against the view.
        ASSERT_FALSE(registry().decode(c.type, c.bytes, decoded, codecError)) << c.what;
        EXPECT_FALSE(body.parse(c.type, c.bytes, viewError)) << c.what;
        // The expected reason is derived from the codec's own message: wrong wire type maps to the
        // view's wording for that, and any other refusal must be reported as a body that does not
        // parse.
        const char* reason =
            codecError.find("wrong wire type") != std::string::npos ? "has the wrong wire type" : "does not parse";
        EXPECT_NE(viewError.find(reason), std::string::npos) << c.what << ": " << viewError;
        EXPECT_EQ(body.root().type(), nullptr) << c.what;
    }
    // Padded to five bytes a length is still one, as the peers read it.
    const std::string padded("\x52\x80\x80\x80\x80\x00", 6);
    // The five length bytes 80 80 80 80 00 each add seven zero bits, giving a length of 0 and an
    // empty text. One more padding byte is the last refused row above.
    Record decoded;
    EXPECT_TRUE(registry().decode(kEverything, padded, decoded, error)) << error;
    EXPECT_TRUE(body.parse(kEverything, padded, error)) << error;
    // Empty bytes parse for a known type, as the first row of the reading test shows, so the
    // refusal here comes from the type's name alone.
    EXPECT_FALSE(body.parse("codectest.Nothing", "", error));
    EXPECT_NE(error.find("unknown message type codectest.Nothing"), std::string::npos) << error;
    EXPECT_FALSE(body.parse(kEverything, other, error));
    EXPECT_EQ(error, "codectest.Everything: field i32 (1) has the wrong wire type");
    EXPECT_FALSE(body.parse(kEverything, std::string("\x72\x03\x0a\x01x", 5), error));
    // For a nested field the message names the path down from the body's type, then the field and
    // its number within the nested type.
    EXPECT_EQ(error, "codectest.Everything.inner: field a (1) has the wrong wire type");
}

// A map's entry whose key comes with another wire type is taken by the view
// where the codec takes it, inside its map and as a body of its own, and
// reads as the codec's record.
TEST_F(PbViewTest, AMapEntryOfAnotherWireTypeIsTakenAsTheCodecTakesIt) {
    // Field 1, the key, comes as the one-byte text x, and field 2, the value, as the varint 7.
    const std::string entry("\x0a\x01x\x10\x07", 5);
    // The 05 ending the map row's prefix is the entry's size, so it has to change whenever the
    // entry's length does. In an ordinary nested message a mismatch like this key's is refused, as
    // the previous test checks.
    const ViewCase cases[] = {
        {"inside its map", "codectest.Kinds", "\xf2\x01\x05" + entry},
        {"as a body of its own", "codectest.Kinds.ByI32Entry", entry},
    };
    WireBody body;
    for (const ViewCase& c : cases) {
        Record decoded;
        ASSERT_TRUE(registry().decode(c.type, c.bytes, decoded, error)) << c.what << ": " << error;
        ASSERT_TRUE(body.parse(c.type, c.bytes, error)) << c.what << ": " << error;
        EXPECT_EQ(viewreads::firstDifference(decoded, body.root()), "") << c.what;
    }
}

// The depth bound is the codec's to the level: each depth around it is
// taken or refused by both.
TEST_F(PbViewTest, TheDepthBoundIsTheCodecs) {
    WireBody body;
    // The limit itself is not written here: the codec's answer at each depth is the expectation.
    // The range has to keep depths on both sides of the limit for an off-by-one difference to
    // show.
    for (int levels = 96; levels <= 101; ++levels) {
        Record decoded;
        const bool codec = registry().decode(kEverything, nested(levels), decoded, error);
        // The bytes are a temporary that is gone after this statement, so only the result of parse
        // is used and the body is not read.
        EXPECT_EQ(body.parse(kEverything, nested(levels), error), codec) << levels << " levels";
    }
}

}  // namespace
