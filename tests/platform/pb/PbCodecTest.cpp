#include "platform/pb/PbCodec.h"
#include "platform/pb/PbFields.h"

#include "platform/core/Paths.h"
#include "platform/core/Record.h"

#include <google/protobuf/descriptor.h>
#include <google/protobuf/dynamic_message.h>
#include <google/protobuf/message.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <limits>
#include <memory>
#include <string>

#include "PbTestBodies.h"
#include "TreePaths.h"

using plat::Record;
using plat::pb::DescriptorRegistry;

namespace {

const std::string kResPb = std::string(VARO_BINARY_DIR) + "/res/pb/";
const std::string kTestPb = std::string(VARO_BINARY_DIR) + "/tests/pb/";
const std::string kType = "codectest.Everything";

class PbCodecTest : public ::testing::Test {
protected:
    void SetUp() override { ASSERT_TRUE(pbtest::loadTestTypes(registry, error)) << error; }

    Record roundTrip(const Record& in) {
        std::string bytes;
        EXPECT_TRUE(registry.encode(kType, in, bytes, error)) << error;
        Record out;
        EXPECT_TRUE(registry.decode(kType, bytes, out, error)) << error;
        return out;
    }

    DescriptorRegistry registry;
    std::string error;
};

TEST(DescriptorRegistryTest, FileWhoseImportIsMissingIsRefusedNamingTheImport) {
    DescriptorRegistry registry;
    std::string error;
    EXPECT_FALSE(registry.loadFile(kTestPb + "codec_test.pb", error));
    EXPECT_NE(error.find("ObjectID.proto"), std::string::npos) << error;
    EXPECT_EQ(registry.findMessage(kType), nullptr);
}

TEST(DescriptorRegistryTest, ImportsOfADescriptorSetNameWhatMustComeFirst) {
    std::string bytes;
    ASSERT_TRUE(plat::readFile(kTestPb + "codec_test.pb", bytes));
    auto imports = DescriptorRegistry::importsOf(bytes);
    EXPECT_NE(std::find(imports.begin(), imports.end(), "ObjectID.proto"), imports.end());
    EXPECT_TRUE(DescriptorRegistry::importsOf("not a descriptor set").empty());
}

TEST(DescriptorRegistryTest, LoadingAFileTwiceKeepsTheFirst) {
    DescriptorRegistry registry;
    std::string error;
    ASSERT_TRUE(registry.loadFile(kResPb + "LoginPB.pb", error)) << error;
    EXPECT_TRUE(registry.loadFile(kResPb + "LoginPB.pb", error)) << error;
    EXPECT_TRUE(registry.hasFile("LoginPB.proto"));
    EXPECT_NE(registry.findMessage("NCLogin.LoginPB"), nullptr);
}

TEST(DescriptorRegistryTest, BadInputIsAnErrorNotACrash) {
    DescriptorRegistry registry;
    std::string error;
    EXPECT_FALSE(registry.loadFile(kResPb + "NoSuchFile.pb", error));
    EXPECT_NE(error.find("cannot read"), std::string::npos);
    EXPECT_FALSE(registry.addDescriptorSet("\xff\xff\xff", error));
    std::string out;
    EXPECT_FALSE(registry.encode("tutorial.Nothing", Record::object(), out, error));
    EXPECT_NE(error.find("unknown message type tutorial.Nothing"), std::string::npos);
    Record rec;
    EXPECT_FALSE(registry.decode("tutorial.Nothing", "", rec, error));
}

TEST_F(PbCodecTest, NestedRepeatedAndMapFieldsRoundTrip) {
    Record in = {
        {"i32", -5},
        {"text", "héllo"},
        {"flag", true},
        {"d", 2.5},
        {"inner", {{"a", 7}, {"s", "x"}, {"ids", {1, 2, 3}}}},
        {"inners", {{{"a", 1}}, {{"a", 2}, {"ids", {9}}}}},
        {"id", {{"EntityID", 1001}, {"ObjectID", 30300}, {"PrivateID", 77}}},
        {"timeInfo", {{"timeID", 12}, {"beginTime", "2026-12-31 06:00:00"}, {"remaining", 30}, {"interval", 60}}},
        {"counts", {{"gold", 3}, {"wood", 0}}},
        {"byId", {{"7", {{"a", 70}}}, {"-2", {{"s", "neg"}}}}},
        {"node", {{"value", 1}, {"child", {{"value", 2}, {"child", {{"value", 3}}}}}}},
    };
    Record out = roundTrip(in);
    EXPECT_EQ(out["i32"], -5);
    EXPECT_EQ(out["text"], "héllo");
    EXPECT_EQ(out["flag"], true);
    EXPECT_EQ(out["d"], 2.5);
    EXPECT_EQ(out["inner"], (Record{{"a", 7}, {"s", "x"}, {"ids", {1, 2, 3}}}));
    ASSERT_EQ(out["inners"].size(), 2u);
    EXPECT_EQ(out["inners"][0], (Record{{"a", 1}, {"s", ""}, {"ids", Record::array()}}));
    EXPECT_EQ(out["inners"][1]["ids"], Record({9}));
    EXPECT_EQ(out["id"], (Record{{"EntityID", 1001}, {"ObjectID", 30300}, {"PrivateID", 77}}));
    EXPECT_EQ(out["timeInfo"]["beginTime"], "2026-12-31 06:00:00");
    EXPECT_EQ(out["timeInfo"]["err"], 0);
    EXPECT_EQ(out["timeInfo"]["endTime"], "");
    EXPECT_EQ(out["counts"], (Record{{"gold", 3}, {"wood", 0}}));
    EXPECT_EQ(out["byId"]["7"]["a"], 70);
    EXPECT_EQ(out["byId"]["-2"]["s"], "neg");
    EXPECT_EQ(out["node"]["child"]["child"]["value"], 3);
    // Below the last given level the recursive type stops at an empty record.
    EXPECT_EQ(out["node"]["child"]["child"]["child"], Record::object());
}

// Each value of a list is made in its place: each kind must come back as
// the kind and value it went out as (a whole number stays signed or
// unsigned as its field is).
TEST_F(PbCodecTest, ListsOfEveryKindReadBackWhatTheyHeld) {
    const std::string kLists = "codectest.Lists";
    const Record in = pbtest::listsOfEveryKind();
    std::string bytes;
    ASSERT_TRUE(registry.encode(kLists, in, bytes, error)) << error;
    Record out;
    ASSERT_TRUE(registry.decode(kLists, bytes, out, error)) << error;
    EXPECT_EQ(out, in);
    for (const char* unsignedList : {"u32s", "u64s", "f32s"})
        for (const Record& v : out[unsignedList]) EXPECT_TRUE(v.is_number_unsigned()) << unsignedList;
    for (const char* signedList : {"i32s", "s32s", "s64s", "sf64s"})
        for (const Record& v : out[signedList])
            EXPECT_TRUE(v.is_number_integer() && !v.is_number_unsigned()) << signedList;
    for (const Record& v : out["fs"]) EXPECT_TRUE(v.is_number_float());
}

TEST_F(PbCodecTest, SixtyFourBitValuesKeepEveryDigit) {
    struct Case {
        const char* field;
        Record value;
    };
    const Case cases[] = {
        {"i64", std::numeric_limits<int64_t>::max()},
        {"i64", std::numeric_limits<int64_t>::min()},
        {"i64", int64_t{9007199254740993}},  // 2^53 + 1: lost by a double
        {"u64", std::numeric_limits<uint64_t>::max()},
        {"s64", int64_t{-9007199254740993}},
        {"f64", uint64_t{18446744073709551557u}},
        {"u32", std::numeric_limits<uint32_t>::max()},
    };
    for (const Case& c : cases) {
        Record out = roundTrip({{c.field, c.value}});
        EXPECT_EQ(out[c.field], c.value) << c.field << " " << c.value.dump();
        EXPECT_EQ(out[c.field].dump(), c.value.dump()) << c.field;
    }
}

TEST_F(PbCodecTest, EnumsTravelByNameAndAcceptTheirNumber) {
    Record out = roundTrip({{"op", "REMOVE"}, {"ops", {"ADD", 2, "NONE"}}});
    EXPECT_EQ(out["op"], "REMOVE");
    EXPECT_EQ(out["ops"], Record({"ADD", "CHANGE", "NONE"}));
}

TEST_F(PbCodecTest, EnumNumberNewerThanTheDescriptorStaysANumber) {
    // Field 12 (op), varint 7: a value this descriptor does not know.
    Record out;
    ASSERT_TRUE(registry.decode(kType, std::string("\x60\x07", 2), out, error)) << error;
    EXPECT_EQ(out["op"], 7);
}

TEST_F(PbCodecTest, AbsentFieldsDecodeAsDefaultsIncludingNestedMessages) {
    Record out;
    ASSERT_TRUE(registry.decode(kType, "", out, error)) << error;
    EXPECT_EQ(out["i32"], 0);
    EXPECT_EQ(out["i64"], 0);
    EXPECT_EQ(out["u64"], 0u);
    EXPECT_EQ(out["d"], 0.0);
    EXPECT_EQ(out["flag"], false);
    EXPECT_EQ(out["text"], "");
    EXPECT_EQ(out["blob"], "");
    EXPECT_EQ(out["op"], "NONE");
    EXPECT_EQ(out["ops"], Record::array());
    EXPECT_EQ(out["inners"], Record::array());
    EXPECT_EQ(out["counts"], Record::object());
    EXPECT_EQ(out["inner"], (Record{{"a", 0}, {"s", ""}, {"ids", Record::array()}}));
    EXPECT_EQ(out["id"], (Record{{"EntityID", 0}, {"ObjectID", 0}, {"PrivateID", 0}}));
    EXPECT_EQ(out["timeInfo"]["remaining"], 0);
    EXPECT_EQ(out["timeInfo"]["beginTime"], "");
    EXPECT_EQ(out["node"], (Record{{"value", 0}, {"child", Record::object()}}));
    // Of a oneof only the member that was sent appears.
    EXPECT_FALSE(out.contains("pick_a"));
    EXPECT_FALSE(out.contains("pick_b"));
    EXPECT_EQ(roundTrip({{"pick_b", "b"}})["pick_b"], "b");
    EXPECT_FALSE(roundTrip({{"pick_b", "b"}}).contains("pick_a"));
}

// An absent message costs nothing until read: it borrows its type's kept
// defaults. A write to it in one record reaches no other, and the record
// reads, compares and writes out as the complete record it stands for.
TEST_F(PbCodecTest, AnAbsentMessageBorrowsItsDefaultsAndAWriteToItStaysInItsRecord) {
    Record first, second;
    ASSERT_TRUE(registry.decode(kType, "", first, error)) << error;
    const Record& inner = first.get_ref<const Record::object_t&>().find("inner")->second;
    EXPECT_TRUE(inner.get_ref<const Record::object_t&>().borrowing());
    const Record complete = {{"a", 0}, {"s", ""}, {"ids", Record::array()}};
    EXPECT_EQ(inner, complete);
    EXPECT_EQ(inner.dump(), complete.dump());
    first["inner"]["a"] = 9;
    first["id"].at("ObjectID") = 4;
    ASSERT_TRUE(registry.decode(kType, "", second, error)) << error;
    EXPECT_EQ(second["inner"], complete);
    EXPECT_EQ(second["id"]["ObjectID"], 0);
    EXPECT_EQ(first["inner"]["a"], 9);
    // A record with borrowed parts encodes as the complete one does.
    std::string bytes, again;
    ASSERT_TRUE(registry.encode(kType, second, bytes, error)) << error;
    Record whole = Record::parse(second.dump());
    ASSERT_TRUE(registry.encode(kType, whole, again, error)) << error;
    EXPECT_EQ(bytes, again);
    plat::releaseRecord(first);
    ASSERT_TRUE(registry.decode(kType, "", first, error)) << error;
    EXPECT_EQ(first, second);
}

TEST_F(PbCodecTest, BytesAreRawOctets) {
    const std::string blob("\x00\xff\x80zz", 5);
    EXPECT_EQ(roundTrip({{"blob", blob}})["blob"].get<std::string>(), blob);
}

TEST_F(PbCodecTest, NullMeansNotGivenAndWholeFloatsAreWholeNumbers) {
    Record out = roundTrip({{"i32", 3.0}, {"text", nullptr}, {"u64", 1e15}});
    EXPECT_EQ(out["i32"], 3);
    EXPECT_EQ(out["text"], "");
    EXPECT_EQ(out["u64"], 1000000000000000u);
}

TEST_F(PbCodecTest, RecordsThatDoNotFitAreRefusedNamingTheField) {
    struct Case {
        Record record;
        const char* expected;
    };
    const Case cases[] = {
        {{{"nosuch", 1}}, "codectest.Everything.nosuch: no such field in codectest.Everything"},
        {{{"i32", "12"}}, "codectest.Everything.i32: expected a whole number, got string"},
        {{{"i32", 2147483648LL}}, "codectest.Everything.i32: whole number out of range"},
        {{{"i32", 1.5}}, "codectest.Everything.i32: expected a whole number, got 1.5"},
        {{{"f", 1e300}}, "codectest.Everything.f: real number out of range"},
        {{{"u32", -1}}, "codectest.Everything.u32: negative value for an unsigned field"},
        {{{"flag", 1}}, "codectest.Everything.flag: expected true or false, got number"},
        {{{"text", 5}}, "codectest.Everything.text: expected a text, got number"},
        {{{"op", "DELETE"}}, "codectest.Everything.op: DELETE is not a value of codectest.Op"},
        {{{"op", 9}}, "codectest.Everything.op: 9 is not a value of codectest.Op"},
        {{{"ops", "ADD"}}, "codectest.Everything.ops: expected a list, got string"},
        {{{"inner", {1, 2}}}, "codectest.Everything.inner: expected a record for codectest.Inner, got array"},
        {{{"inners", {{{"a", 1}}, {{"a", "x"}}}}}, "codectest.Everything.inners[1].a: expected a whole number"},
        {{{"byId", {{"seven", {{"a", 1}}}}}}, "codectest.Everything.byId[seven]: map key seven is not a whole number"},
        {{{"counts", {1, 2}}}, "codectest.Everything.counts: expected an object for a map"},
        {{{"text", "caf\xc3"}}, "codectest.Everything.text: expected UTF-8 text"},
        {{{"text", "\xed\xa0\x80"}}, "codectest.Everything.text: expected UTF-8 text"},  // a surrogate
        {Record::array(), "codectest.Everything: expected a record for codectest.Everything, got array"},
    };
    for (const Case& c : cases) {
        std::string bytes = "untouched";
        EXPECT_FALSE(registry.encode(kType, c.record, bytes, error)) << c.record.dump();
        EXPECT_EQ(error.rfind(c.expected, 0), 0u) << "got: " << error;
    }
}

// A real past a float's range is refused wherever a float stands: a field,
// a packed list, a map's value.
TEST_F(PbCodecTest, ARealPastAFloatsRangeIsRefused) {
    struct Case {
        const char* type;
        Record record;
        const char* expected;
    };
    const Case cases[] = {
        {"codectest.Lists", {{"fs", {1.0, -1e39}}}, "codectest.Lists.fs[1]: real number out of range"},
        {"codectest.Kinds", {{"byS32", {{"1", 1e300}}}}, "codectest.Kinds.byS32[1]: real number out of range"},
    };
    for (const Case& c : cases) {
        std::string bytes;
        EXPECT_FALSE(registry.encode(c.type, c.record, bytes, error)) << c.record.dump();
        EXPECT_EQ(error, c.expected);
    }
    // The largest float and a double past it still go.
    std::string bytes;
    EXPECT_TRUE(registry.encode(kType, {{"f", 3.4028234663852886e38}, {"d", 1e300}}, bytes, error)) << error;
}

TEST_F(PbCodecTest, BodiesThatAreNotOfTheTypeAreRefusedAndLeaveTheRecordAlone) {
    std::string other;
    ASSERT_TRUE(registry.encode("codectest.OtherShape", {{"i32", "text"}}, other, error)) << error;
    struct Case {
        const char* what;
        std::string bytes;
        const char* expected;
    };
    const Case cases[] = {
        {"known field with another wire type", other, "codectest.Everything: field i32 (1) has the wrong wire type"},
        {"truncated length", std::string("\x52\x10zz", 4), "codectest.Everything: the body does not parse"},
        {"text that is not UTF-8", std::string("\x52\x02\xff\xfe", 4), "the body does not parse"},
        {"invalid varint", std::string("\x08\xff\xff\xff\xff\xff\xff\xff\xff\xff\xff", 11), "the body does not parse"},
    };
    for (const Case& c : cases) {
        Record out = {{"kept", true}};
        EXPECT_FALSE(registry.decode(kType, c.bytes, out, error)) << c.what;
        EXPECT_NE(error.find(c.expected), std::string::npos) << c.what << ": " << error;
        EXPECT_EQ(out, (Record{{"kept", true}})) << c.what;
    }
    // A nested message whose field arrives with the wrong wire type.
    std::string nested = std::string("\x72\x03\x0a\x01x", 5);  // inner{field 1 as length-delimited}
    Record out;
    EXPECT_FALSE(registry.decode(kType, nested, out, error));
    EXPECT_NE(error.find("codectest.Everything.inner: field a (1) has the wrong wire type"), std::string::npos)
        << error;
}

TEST_F(PbCodecTest, FieldNumbersTheTypeDoesNotKnowAreIgnored) {
    // Field 99, varint 1: a field a newer server may send.
    Record out;
    ASSERT_TRUE(registry.decode(kType, std::string("\x98\x06\x01", 3), out, error)) << error;
    EXPECT_EQ(out["i32"], 0);
}

// A body on the wire and what it stands for.
struct BodyCase {
    const char* what;
    std::string bytes;
};

// libprotobuf's own reading of the same bytes, written back by it: the
// reference the direct codec keeps to.
class PbCodecAgainstLibprotobufTest : public PbCodecTest {
protected:
    std::string reserialized(const std::string& bytes, const std::string& type = kType) {
        const google::protobuf::Descriptor* d = registry.findMessage(type);
        EXPECT_NE(d, nullptr);
        google::protobuf::DynamicMessageFactory factory(d->file()->pool());
        std::unique_ptr<google::protobuf::Message> m(factory.GetPrototype(d)->New());
        EXPECT_TRUE(m->ParseFromString(bytes));
        std::string out;
        EXPECT_TRUE(m->SerializeToString(&out));
        return out;
    }
    // The direct codec reads the bytes as it reads libprotobuf's own
    // rewriting of them.
    void readsAsLibprotobuf(const char* what, const std::string& bytes, const std::string& type = kType) {
        Record direct, viaLibrary;
        ASSERT_TRUE(registry.decode(type, bytes, direct, error)) << what << ": " << error;
        ASSERT_TRUE(registry.decode(type, reserialized(bytes, type), viaLibrary, error)) << what << ": " << error;
        EXPECT_EQ(direct, viaLibrary) << what;
    }
};

TEST_F(PbCodecAgainstLibprotobufTest, EncodedBytesAreThoseLibprotobufWrites) {
    const std::string longText(300, 'x');  // a nested length over one byte
    const Record cases[] = {
        {{"i32", -1}, {"i64", -5}, {"u32", 7}, {"s64", -3}, {"f64", 9}, {"f", 1.5}, {"flag", true}},
        {{"i32", 0}, {"text", ""}, {"flag", false}, {"op", "NONE"}, {"d", 0.0}},  // proto3 defaults left out
        {{"d", -0.0}},
        {{"ops", {"ADD", "REMOVE"}}, {"inners", {{{"ids", {1, 300, -2}}}, Record::object()}}},
        {{"inner", Record::object()}, {"id", {{"ObjectID", 5}}}},
        {{"inner", {{"s", longText}}}, {"timeInfo", {{"beginTime", longText}, {"remaining", 1}}}},
        {{"pick_a", 0}},
        {{"pick_a", 3}, {"pick_b", "wins, being later by name"}},
        {{"counts", {{"", 0}}}, {"byId", {{"0", Record::object()}}}},
        {{"node", {{"child", {{"child", {{"value", -7}}}}}}}},
    };
    for (const Record& c : cases) {
        std::string ours;
        ASSERT_TRUE(registry.encode(kType, c, ours, error)) << error;
        EXPECT_EQ(ours, reserialized(ours)) << c.dump();
    }
}

// The encoder's buffer is kept from one encode to the next, up to a bound
// past which it is let go: each encode in turn, larger or smaller than the
// one before, writes its own bytes and nothing of the last.
TEST_F(PbCodecAgainstLibprotobufTest, EncodesInTurnWriteTheirOwnBytesOnly) {
    const Record cases[] = {
        {{"text", std::string(5 << 20, 'a')}, {"i32", 1}},  // past the bound
        {{"i32", 2}},
        {{"inner", {{"s", std::string(300 << 10, 'b')}}}},  // kept, with a length of three bytes
        {{"u32", 3}},
        Record::object(),
        {{"i64", -4}, {"text", "short"}},
    };
    for (const Record& c : cases) {
        std::string ours = "what the string held before";
        ASSERT_TRUE(registry.encode(kType, c, ours, error)) << error;
        EXPECT_EQ(ours, reserialized(ours)) << ours.size() << " bytes";
        Record back;
        ASSERT_TRUE(registry.decode(kType, ours, back, error)) << error;
        for (const auto& [key, value] : c.items()) {
            if (!value.is_object()) {
                EXPECT_EQ(back[key], value) << key;
                continue;
            }
            for (const auto& [inner, innerValue] : value.items()) EXPECT_EQ(back[key][inner], innerValue) << inner;
        }
    }
}

TEST_F(PbCodecAgainstLibprotobufTest, RepeatedOccurrencesReadAsLibprotobufReadsThem) {
    const BodyCase cases[] = {
        {"a scalar twice: the last counts", std::string("\x08\x01\x08\x02", 4)},
        {"a message twice: merged", std::string("\x72\x02\x08\x05\x72\x04\x12\x02hi", 10)},
        {"packed and one by one in one list", std::string("\x6a\x02\x01\x02\x68\x03", 6)},
        {"a later oneof member replaces the first", std::string("\xa8\x01\x04\xb2\x01\x01z", 7)},
        // The member's key sorts between the others: fields read after it
        // still land in their own keys.
        {"oneof members among other fields: pick_a, text, pick_b, u64, text",
         std::string("\xa8\x01\x04\x52\x01t\xb2\x01\x01z\x20\x07\x52\x01u", 15)},
        {"a map key twice: the last value",
         std::string("\x92\x01\x05\x0a\x01k\x10\x01\x92\x01\x05\x0a\x01k\x10\x02", 16)},
        {"an unknown group skipped", std::string("\x9b\x06\x08\x01\x9c\x06\x08\x04", 8)},
        // libprotobuf keeps the low 32 bits of a tag of five bytes.
        {"a five-byte tag of field 1", std::string("\x88\x80\x80\x80\x70\x05", 6)},
    };
    for (const BodyCase& c : cases) readsAsLibprotobuf(c.what, c.bytes);
}

// A map's entry whose key or value comes with another wire type is read as
// libprotobuf reads it, inside its map and as a body of its own alike: the
// part is skipped, as a field the entry does not know.
TEST_F(PbCodecAgainstLibprotobufTest, AMapEntryOfAnotherWireTypeReadsAsLibprotobufReadsIt) {
    const std::string kKinds = "codectest.Kinds", kEntry = "codectest.Kinds.ByI32Entry";
    const std::string keyAsText("\x0a\x01x\x10\x07", 5), valueAsText("\x08\x03\x12\x01y", 5);
    for (const std::string& entry : {keyAsText, valueAsText}) {
        readsAsLibprotobuf("inside its map", "\xf2\x01" + std::string(1, char(entry.size())) + entry, kKinds);
        readsAsLibprotobuf("as a body of its own", entry, kEntry);
    }
    Record inMap, alone;
    ASSERT_TRUE(registry.decode(kKinds, "\xf2\x01\x05" + keyAsText, inMap, error)) << error;
    EXPECT_EQ(inMap["byI32"], (Record{{"0", 7}}));
    ASSERT_TRUE(registry.decode(kEntry, keyAsText, alone, error)) << error;
    EXPECT_EQ(alone, (Record{{"key", 0}, {"value", 7}}));
}

// A type that holds itself stands for its absent child with an empty
// record; a second occurrence of a child merges into that record, which
// must read as if the levels had come in one body.
TEST_F(PbCodecAgainstLibprotobufTest, AChildOfATypeHoldingItselfMergesWhenItComesAgain) {
    const std::string kNode = "codectest.Node";
    const BodyCase cases[] = {
        {"child, then child{child}", std::string("\x12\x00\x12\x02\x12\x00", 6)},
        {"child, then child{child{value}}", std::string("\x12\x00\x12\x04\x12\x02\x08\x05", 8)},
        {"child{child}, then child{child{child}}", std::string("\x12\x02\x12\x00\x12\x04\x12\x02\x12\x00", 10)},
    };
    for (const BodyCase& c : cases) readsAsLibprotobuf(c.what, c.bytes, kNode);
    Record deep;
    ASSERT_TRUE(registry.decode(kNode, std::string("\x12\x00\x12\x04\x12\x02\x08\x05", 8), deep, error));
    EXPECT_EQ(deep["child"]["child"]["value"], 5);
}

// A record of a type holding itself, decoded and encoded again, gives the
// bytes it came as at every depth the codec reads: an absent child is not
// written as a present empty one, which would nest the body a level deeper
// than it came, past libprotobuf's bound at the deepest.
TEST_F(PbCodecAgainstLibprotobufTest, ADecodedRecordOfATypeHoldingItselfIsWrittenAsItCame) {
    const std::string kNode = "codectest.Node";
    std::string body = "\x08\x05";  // value 5 at the bottom
    int levels = 1;
    for (;; ++levels) {
        Record decoded;
        if (!registry.decode(kNode, body, decoded, error)) break;
        std::string again;
        ASSERT_TRUE(registry.encode(kNode, decoded, again, error)) << error;
        ASSERT_EQ(again, body) << levels << " levels";
        EXPECT_EQ(reserialized(again, kNode), body) << levels << " levels";
        body = pbtest::withLength("\x12", body);
    }
    EXPECT_GE(levels, 99) << "the codec's bound";
    // A present empty child is still written.
    std::string again;
    ASSERT_TRUE(registry.encode(kNode, {{"child", {{"value", 0}, {"child", Record::object()}}}}, again, error));
    EXPECT_EQ(again, std::string("\x12\x00", 2));
}

using pbtest::withLength;

TEST_F(PbCodecTest, BodiesNestedBeyondTheLimitAreRefusedNotRecursedInto) {
    // node{child{child{...}}} two hundred deep: each level is field 2 of Node.
    std::string deep;
    for (int i = 0; i < 200; ++i) deep = withLength("\x12", deep);
    Record out = {{"kept", true}};
    EXPECT_FALSE(registry.decode(kType, withLength("\xa2\x01", deep), out, error));
    EXPECT_NE(error.find("does not parse"), std::string::npos) << error;
    EXPECT_EQ(out, (Record{{"kept", true}}));
    // Fifty deep is a body like any other.
    std::string fifty;
    for (int i = 0; i < 50; ++i) fifty = withLength("\x12", fifty);
    EXPECT_TRUE(registry.decode(kType, withLength("\xa2\x01", fifty), out, error)) << error;
}

}  // namespace

namespace {

// A reader's fields resolved once read what a search by name reads, in a
// decoded message (with and without a oneof member, with an absent message
// borrowing its defaults) and in records of any other shape.
TEST(MessageFieldsTest, ReadWhatASearchByNameReads) {
    auto& shared = plat::pb::DescriptorRegistry::shared();
    std::string error;
    ASSERT_TRUE(pbtest::loadTestTypes(shared, error)) << error;
    const plat::pb::MessageFields fields(kType, {"i32", "text", "inner", "ops", "pick_b", "id", "nosuch"});
    const auto decoded = [&](const Record& r) {
        std::string bytes;
        EXPECT_TRUE(shared.encode(kType, r, bytes, error)) << error;
        Record out;
        EXPECT_TRUE(shared.decode(kType, bytes, out, error)) << error;
        return out;
    };
    const Record cases[] = {
        decoded({{"i32", 7}, {"text", "t"}, {"ops", Record::array({"ADD"})}}),
        decoded({{"i32", -2}, {"pick_b", "b"}, {"inner", {{"a", 3}}}}),
        decoded(Record::object()),
        Record{{"text", "hand"}, {"i32", 5}},  // built by hand, in no decoded shape
        Record{{"zz", 1}, {"i32", 9}, {"id", 4}, {"inner", "no record"}, {"ops", 1}, {"pick_b", "x"}, {"text", 2}},
        Record(12),
    };
    const char* names[] = {"i32", "text", "inner", "ops", "pick_b", "id", "nosuch"};
    for (size_t c = 0; c < std::size(cases); ++c) {
        const Record& r = cases[c];
        for (size_t k = 0; k < std::size(names); ++k) {
            const Record* byName = plat::entryOf(r, names[k]);
            const Record* byPlace = fields(r, k);
            EXPECT_EQ(byPlace == nullptr, byName == nullptr) << c << " " << names[k];
            if (byName && byPlace) {
                EXPECT_EQ(*byPlace, *byName) << c << " " << names[k];
            }
        }
        EXPECT_EQ(fields.whole(r, 0), plat::field<int64_t>(r, "i32", 0)) << c;
        EXPECT_EQ(fields.text(r, 1), plat::textField(r, "text")) << c;
        EXPECT_EQ(fields.record(r, 2).is_object(), true) << c;
        EXPECT_EQ(fields.list(r, 3).is_array(), true) << c;
    }
}

// The entries of a repeated field are counted on the wire, without a
// decode; bytes that are no fields give nothing.
TEST_F(PbCodecTest, TheEntriesOfAFieldAreCountedOnTheWire) {
    const int inners = registry.findMessage(kType)->FindFieldByName("inners")->number();
    const int text = registry.findMessage(kType)->FindFieldByName("text")->number();
    std::string bytes;
    Record in = {{"i32", -5}, {"d", 2.5}, {"text", "x"}, {"inners", Record::array()}};
    for (int i = 0; i < 300; ++i) in["inners"].push_back({{"a", i}, {"ids", {1, 2}}});
    ASSERT_TRUE(registry.encode(kType, in, bytes, error)) << error;
    EXPECT_EQ(plat::pb::countEntries(bytes, inners), 300u);
    EXPECT_EQ(plat::pb::countEntries(bytes, text), 1u);
    EXPECT_EQ(plat::pb::countEntries({}, inners), 0u);
    struct Case {
        const char* what;
        std::string bytes;
    } cases[] = {
        {"cut inside an entry", bytes.substr(0, bytes.size() - 1)},
        {"a length past the end", std::string("\x7a\x05\x01", 3)},
        {"a varint that never ends", std::string(11, '\xff')},
        {"a group's wire type", std::string("\x7b", 1)},
    };
    for (const auto& c : cases) EXPECT_EQ(plat::pb::countEntries(c.bytes, inners), std::nullopt) << c.what;
}

}  // namespace
