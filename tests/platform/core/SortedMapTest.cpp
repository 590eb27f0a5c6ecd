// The record's flat object map against std::map as the model: the same
// entries in the same order whatever order keys arrive in, and records that
// write out byte for byte as nlohmann::json's tree objects do.
#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "platform/core/Record.h"
#include "platform/core/SortedMap.h"

namespace {

using plat::Record;
using Map = plat::SortedMap<std::string, int>;
using Entries = std::vector<std::pair<std::string, int>>;

// Copies the entries in iteration order, so comparing two results checks the order as well as the
// contents.
Entries entriesOf(const Map& m) { return {m.begin(), m.end()}; }
Entries entriesOf(const std::map<std::string, int>& m) { return {m.begin(), m.end()}; }

// One step applied to both maps; what it returns is compared too.
struct Op {
    // Emplace and Index use key and value, Erase and Find just the key, and Range just the range.
    enum Kind { Emplace, Index, Erase, Find, Range } kind;
    std::string key;
    int value = 0;
    Entries range = {};
};

// A named list of steps, applied in order to a pair of maps that start empty.
struct OpCase {
    const char* name;
    std::vector<Op> ops;
};

// Keys compare as unsigned bytes, so in the byte order case the text starting with 0xC3 comes
// last, after "~" (0x7E), and "B" comes before "a".
TEST(SortedMap, KeepsTheEntriesAndOrderStdMapKeeps) {
    using O = Op;
    // For a repeated key the first value wins in emplace and in range inserts. The unsorted range
    // put on top of m=1 ends as a=3, b=7, m=1, q=5, z=2: the second "a" and the new "m" are
    // ignored.
    const OpCase cases[] = {
        {"in order", {{O::Emplace, "a", 1}, {O::Emplace, "b", 2}, {O::Emplace, "c", 3}}},
        {"reverse order", {{O::Emplace, "c", 3}, {O::Emplace, "b", 2}, {O::Emplace, "a", 1}}},
        {"middle inserts", {{O::Emplace, "m", 1}, {O::Emplace, "z", 2}, {O::Emplace, "a", 3}, {O::Emplace, "n", 4}}},
        {"a second emplace keeps the first value", {{O::Emplace, "k", 1}, {O::Emplace, "k", 2}}},
        {"index adds a default or assigns",
         {{O::Index, "b", 5}, {O::Index, "a", 0}, {O::Index, "b", 7}, {O::Find, "a"}}},
        {"byte order: empty, prefixes, upper case, UTF-8",
         {{O::Emplace, "ab", 1},
          {O::Emplace, "a", 2},
          {O::Emplace, "", 3},
          {O::Emplace, "B", 4},
          {O::Emplace, "\xC3\xA9t\xC3\xA9", 5},
          {O::Emplace, "a b", 6},
          {O::Emplace, "~", 7}}},
        {"erase first, middle, last and missing",
         {{O::Emplace, "a", 1},
          {O::Emplace, "b", 2},
          {O::Emplace, "c", 3},
          {O::Emplace, "d", 4},
          {O::Erase, "b"},
          {O::Erase, "a"},
          {O::Erase, "d"},
          {O::Erase, "x"},
          {O::Erase, "b"}}},
        {"erase then add again", {{O::Emplace, "a", 1}, {O::Erase, "a"}, {O::Emplace, "a", 2}, {O::Find, "a"}}},
        {"find on an empty map and on missing keys",
         {{O::Find, "a"}, {O::Emplace, "b", 1}, {O::Find, "a"}, {O::Find, "c"}, {O::Find, "bb"}, {O::Find, "b"}}},
        {"range in order after the last", {{O::Emplace, "a", 1}, {O::Range, "", 0, {{"b", 2}, {"c", 3}}}}},
        {"range unsorted, with a key twice and one already there",
         {{O::Emplace, "m", 1}, {O::Range, "", 0, {{"z", 2}, {"a", 3}, {"m", 4}, {"q", 5}, {"a", 6}, {"b", 7}}}}},
        {"range into an empty map", {{O::Range, "", 0, {{"y", 1}, {"x", 2}, {"y", 3}}}}},
    };
    for (const OpCase& c : cases) {
        Map ours;
        std::map<std::string, int> model;
        for (const Op& op : c.ops) {
            switch (op.kind) {
                case Op::Emplace: {
                    // Besides the added flag, the returned iterator matters: for a key already
                    // present it must point to the existing entry, which still holds its first
                    // value.
                    auto [it, added] = ours.emplace(op.key, op.value);
                    auto [mit, madded] = model.emplace(op.key, op.value);
                    EXPECT_EQ(added, madded) << c.name << ": " << op.key;
                    EXPECT_EQ(it->second, mit->second) << c.name << ": " << op.key;
                    break;
                }
                case Op::Index:
                    // Unlike emplace, indexing overwrites: "b" set to 5 and then to 7 ends as 7.
                    ours[op.key] = op.value;
                    model[op.key] = op.value;
                    break;
                case Op::Erase:
                    // Compares the number of entries removed, which is 0 for a missing key.
                    EXPECT_EQ(ours.erase(op.key), model.erase(op.key)) << c.name << ": " << op.key;
                    break;
                case Op::Find: {
                    auto it = ours.find(op.key);
                    auto mit = model.find(op.key);
                    // Must stop the test on a mismatch, because the lines below dereference both
                    // iterators after checking just one of them.
                    ASSERT_EQ(it == ours.end(), mit == model.end()) << c.name << ": " << op.key;
                    if (it != ours.end()) {
                        EXPECT_EQ(it->second, mit->second) << c.name << ": " << op.key;
                    }
                    EXPECT_EQ(ours.count(op.key), model.count(op.key)) << c.name << ": " << op.key;
                    break;
                }
                case Op::Range:
                    // The range goes in as one call, a different path from adding its entries one
                    // by one. Its effect is checked by the final comparison.
                    ours.insert(op.range.begin(), op.range.end());
                    model.insert(op.range.begin(), op.range.end());
                    break;
            }
        }
        EXPECT_EQ(entriesOf(ours), entriesOf(model)) << c.name;
        EXPECT_EQ(ours.size(), model.size()) << c.name;
    }
}

TEST(SortedMap, FindsByAnyTextAndRefusesAMissingKeyInAt) {
    Map m{{"beta", 2}, {"alpha", 1}};
    const std::string_view view = "beta";
    EXPECT_EQ(m.find(view)->second, 2);
    EXPECT_EQ(m.find("alpha")->second, 1);
    // A prefix of a stored key is not a match.
    EXPECT_EQ(m.find("alph"), m.end());
    EXPECT_TRUE(m.contains(std::string("beta")));
    EXPECT_EQ(m.at("alpha"), 1);
    // Indexing would add a missing key; at() throws instead, in both its plain and its const form.
    EXPECT_THROW(m.at("gamma"), std::out_of_range);
    const Map& cm = m;
    EXPECT_THROW(cm.at("gamma"), std::out_of_range);
}

TEST(SortedMap, EqualityIsByContentsAndCopiesAndMovesKeepThem) {
    // The same three entries arrive in different orders, so equality must not depend on the
    // history of inserts.
    Map a, b;
    for (const char* k : {"x", "a", "m"}) a.emplace(k, 1);
    for (const char* k : {"m", "x", "a"}) b.emplace(k, 1);
    EXPECT_TRUE(a == b);
    b["a"] = 2;
    EXPECT_FALSE(a == b);
    EXPECT_TRUE(a < b);  // "a": 1 before "a": 2, as std::map compares

    Map copy = a;
    EXPECT_TRUE(copy == a);
    copy.emplace("b", 1);  // the copy is its own storage
    EXPECT_EQ(a.size(), 3u);
    Map moved = std::move(copy);
    // The moved-to map must include "b", which was added to the copy alone.
    EXPECT_EQ(entriesOf(moved), (Entries{{"a", 1}, {"b", 1}, {"m", 1}, {"x", 1}}));
    // Assigning over a filled map replaces its contents: the four entries give way to the three of
    // a.
    moved = a;
    EXPECT_TRUE(moved == a);
}

// A record built in another key order, parsed with its keys unsorted and
// twice, or converted from nlohmann::json writes out the same bytes.
TEST(RecordObjects, WriteOutAsNlohmannJsonDoes) {
    // In the second text "b" comes twice, and parsing keeps the last value, giving {"a":2,"b":3}.
    // That is the reverse of the map's range insert, where the first one wins.
    const char* texts[] = {
        R"({"z": 1, "a": {"y": [1, {"k": true, "b": null}], "b": "x"}, "m": 2.5, "": 0})",
        R"({"b": 1, "a": 2, "b": 3})",
        R"({"\u00e9": 1, "e": 2, "E": 3, "e ": 4, "ee": 5})",
        R"([{"c": 1, "b": 2, "a": 3}, {}, []])",
    };
    for (const char* text : texts) {
        const nlohmann::json tree = nlohmann::json::parse(text);
        const Record flat = Record::parse(text);
        EXPECT_EQ(flat.dump(), tree.dump()) << text;
        // The conversion is checked in both directions, since building a Record from a tree and a
        // tree from a Record are separate paths.
        EXPECT_EQ(Record(tree).dump(), tree.dump()) << text;
        EXPECT_EQ(nlohmann::json(flat).dump(), tree.dump()) << text;
        EXPECT_EQ(Record(tree), flat) << text;
    }

    Record built;
    built["zone"] = 3;
    // Indexing a missing key adds a null entry, which turns into an object when it is indexed by a
    // key in turn.
    built["army"]["speed"] = 2;
    built["army"]["count"] = 10;
    // A braced list of pairs that begin with strings becomes an object, not an array.
    built["army"]["hero"] = {{"level", 5}, {"id", 7}};
    built["city"] = "capital";
    built.erase("zone");
    built["alliance"] = nullptr;
    // Keys come out sorted at both levels, whatever the order of the assignments above.
    EXPECT_EQ(built.dump(),
              R"({"alliance":null,"army":{"count":10,"hero":{"id":7,"level":5},"speed":2},"city":"capital"})");
    EXPECT_TRUE(built.contains("army"));
    EXPECT_FALSE(built.contains("zone"));
    EXPECT_EQ(built.value("city", ""), "capital");
}

// Entries of a nested object stay where they are when the outer object
// grows; only the outer object's own entries move.
TEST(RecordObjects, ANestedObjectsEntriesOutliveInsertsIntoItsParent) {
    Record r = {{"m", {{"inner", 1}}}};
    // Refers to an entry in the nested object's own storage, not in that of r.
    Record& inner = r["m"]["inner"];
    // Keys starting with "k" sort before "m", so these inserts shift the "m" entry along and make
    // the outer storage grow. A reference to r["m"] itself could not be relied on after this.
    for (int i = 0; i < 100; ++i) r["k" + std::to_string(i)] = i;
    r["a"] = 0;
    // Writes through the old reference; reading by path afterwards shows that it still names the
    // live entry.
    inner = 2;
    EXPECT_EQ(r["m"]["inner"], 2);
}

}  // namespace

// A borrowing object (a decoded message's absent sub-message) reads as its
// lender everywhere, and any write copies the entries in first, one level
// deep: the lender, shared by every record that borrows it, never changes.
namespace {

// Uses the shared_ptr constructor that shares ownership of the whole record while pointing at the
// object inside it, so the lender lives as long as any borrower. The record must hold an object,
// or get_ref throws.
std::shared_ptr<const Record::object_t> lenderOf(const std::shared_ptr<const Record>& defaults) {
    return {defaults, &defaults->get_ref<const Record::object_t&>()};
}

// Starts as an empty object of its own and then takes its entries on loan, without copying them.
Record borrowing(const std::shared_ptr<const Record>& defaults) {
    Record r(Record::value_t::object);
    r.get_ref<Record::object_t&>().borrow(lenderOf(defaults));
    return r;
}

}  // namespace

// Each case gets a fresh borrower of the same defaults and touches it through the non-const side,
// where a read and a write can look alike to the map.
TEST(RecordObjects, ABorrowingObjectReadsAsItsLenderAndWritesNeverReachIt) {
    const auto defaults = std::make_shared<const Record>(
        Record{{"a", 0}, {"s", ""}, {"inner", {{"x", 0}, {"list", Record::array()}}}, {"z", "NONE"}});
    // A separate copy taken before any case runs, so a change that leaked into the lender would
    // show up as a difference.
    const Record expected = *defaults;
    struct Case {
        const char* what;
        std::function<void(Record&)> touch;  // a read or a write through the JSON library
        Record after;                        // the borrowing record afterwards
    };
    Record written = expected;
    written["a"] = 5;
    Record nestedWritten = expected;
    nestedWritten["inner"]["x"] = 7;
    Record erased = expected;
    erased.erase("s");
    const Case cases[] = {
        {"read by index", [](Record& r) { EXPECT_EQ(r["z"], "NONE"); }, expected},
        {"read by at and value",
         [](Record& r) {
             EXPECT_EQ(r.at("a"), 0);
             EXPECT_EQ(r.value("s", std::string("x")), "");
             EXPECT_TRUE(r.contains("inner"));
             EXPECT_FALSE(r.contains("nosuch"));
         },
         expected},
        {"iterated",
         [&](Record& r) {
             std::vector<std::string> keys;
             for (auto& [key, value] : r.items()) keys.push_back(key);
             EXPECT_EQ(keys, (std::vector<std::string>{"a", "inner", "s", "z"}));
         },
         expected},
        {"written by index", [](Record& r) { r["a"] = 5; }, written},
        {"written by at", [](Record& r) { r.at("a") = 5; }, written},
        {"written through iteration",
         [](Record& r) {
             // value is a reference into the map, so the assignment goes straight into an entry.
             // The entries must therefore be the borrower's own by the time iteration hands them
             // out.
             for (auto& [key, value] : r.items())
                 if (key == "a") value = 5;
         },
         written},
        {"written one level down", [](Record& r) { r["inner"]["x"] = 7; }, nestedWritten},
        {"written one level down by at", [](Record& r) { r.at("inner").at("x") = 7; }, nestedWritten},
        {"erased from", [](Record& r) { r.erase("s"); }, erased},
        {"moved out of",
         [](Record& r) {
             // Moving out leaves a null behind in the borrower's own entry, and the next line puts
             // the value back. Had the entry been the lender's, its "inner" would have been
             // emptied for all borrowers.
             Record taken = std::move(r["inner"]);
             r["inner"] = std::move(taken);
         },
         expected},
    };
    for (const Case& c : cases) {
        Record r = borrowing(defaults);
        const Record copy = r;  // a copy borrows too, and stays as it was
        c.touch(r);
        EXPECT_EQ(r, c.after) << c.what;
        EXPECT_EQ(r.dump(), c.after.dump()) << c.what;
        // Both the earlier copy and the shared lender must be unaffected after each case, in their
        // values and, for the lender, in the text written out.
        EXPECT_EQ(copy, expected) << c.what;
        EXPECT_EQ(*defaults, expected) << c.what;
        EXPECT_EQ(defaults->dump(), expected.dump()) << c.what;
    }
}

TEST(RecordObjects, ABorrowingObjectsConstSideSizesComparesAndWritesOutAsItsLender) {
    const auto defaults = std::make_shared<const Record>(Record{{"a", 1}, {"b", {{"c", "t"}}}});
    // const selects the reading overloads, which have no need to copy the lender's entries.
    const Record r = borrowing(defaults);
    EXPECT_EQ(r.size(), 2u);
    EXPECT_FALSE(r.empty());
    EXPECT_EQ(r, *defaults);
    EXPECT_NE(r, (Record{{"a", 1}}));
    EXPECT_EQ(r.dump(), R"({"a":1,"b":{"c":"t"}})");
    const auto& object = r.get_ref<const Record::object_t&>();
    EXPECT_TRUE(object.borrowing());
    EXPECT_EQ(plat::field<int>(r, "a", 0), 1);
    // entryOf gives a pointer that can be null, so it is tested before it is dereferenced.
    EXPECT_EQ(plat::textField(plat::entryOf(r, "b") ? *plat::entryOf(r, "b") : Record(), "c"), "t");
    EXPECT_TRUE(object.borrowing());  // reading through the const side copies nothing
}

TEST(RecordObjects, ReleasingARecordFreesWhatItOwnsAndLeavesTheLenderWhole) {
    const auto defaults = std::make_shared<const Record>(Record{{"a", 1}, {"b", {{"c", "t"}}}});
    // Mixes entries the record owns with borrowers at two places, inside an array and directly
    // under a key, so the release has to handle both on its way down.
    Record r = {{"own", 1}, {"list", Record::array({borrowing(defaults), Record{{"k", "v"}}})}, {"sub", Record()}};
    r["sub"] = borrowing(defaults);
    plat::releaseRecord(r);
    EXPECT_TRUE(r.is_null());
    // Compared with a newly written literal, so the check does not depend on anything that shares
    // storage with the lender.
    EXPECT_EQ(*defaults, (Record{{"a", 1}, {"b", {{"c", "t"}}}}));
}
