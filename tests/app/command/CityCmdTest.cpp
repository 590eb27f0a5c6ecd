// The city's readers of large bodies read the body in place: what they make
// of it is what they make of the codec's record of the same bytes, which
// the store house and other modules hand them.
#include "app/command/CmdPB.h"
#include "app/command/city/CityCmd.h"
#include "platform/core/Record.h"
#include "platform/net/CommandMessage.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>

using plat::CommandMessage;
using plat::Record;
namespace city = varo::CityCmd;

namespace {

// The start time and the queue are the same everywhere; the id tells one nested time from another
// when two records differ.
Record timeRecord(int64_t id, int64_t remaining) {
    return {{"timeID", id}, {"beginTime", "2026-12-31 06:00:00"}, {"remaining", remaining}, {"queueCate", 2}};
}

// The instance number also shifts the x of the position, so two buildings of one type still differ
// in more than their id: instance 2 stands at x 5, instance 3 at x 6.
Record buildingRecord(int64_t type, int64_t instance, const char* operation, Record more = Record::object()) {
    Record b = {{"buildingID", {{"ObjectID", type}, {"PrivateID", instance}}},
                {"mapBlock", {{"posInfo", {{"x", instance + 3}}}, {"lv", 4}, {"blockState", 1}}},
                {"operation", operation},
                {"productionMode", 2}};
    // A key in more replaces the whole field of that name and is not merged into it.
    for (const auto& [key, value] : more.items()) b[key] = value;
    return b;
}

struct BodyCase {
    const char* what;
    Record body;
};

class CityReadersTest : public ::testing::Test {
protected:
    // Encoding and decoding look the types up by name, so their files have to be registered before
    // the first body is built.
    void SetUp() override { city::registerallpbfiles(); }

    // The body as a message and as the codec's record.
    static CommandMessage message(const std::string& type, const Record& body, Record& decoded) {
        CommandMessage msg;
        EXPECT_TRUE(varo::CmdPB::encode(type, body, msg)) << type;
        // The decoding works on a copy because reading a block uses it up; the message returned is
        // still unread and holds the same bytes. The checks here are expectations, not assertions,
        // since an assertion cannot leave a function that returns a value.
        CommandMessage copy;
        copy.setBody(msg.body());
        EXPECT_TRUE(varo::CmdPB::decode(type, copy.ReadBinary(), decoded));
        return msg;
    }
};

TEST_F(CityReadersTest, ACitysBodyReadsInPlaceAsItsRecordReads) {
    // Fills the optional parts of a building, with one list entry that has a key but no value and
    // a negative error code.
    const Record turret = buildingRecord(
        20020, 1, "ADD",
        {{"batteryData", {{"buildHp", 800}, {"repairTime", timeRecord(8401, 60)}}},
         {"timeInfo", timeRecord(8101, 900)},
         {"resource", {{"resourceList", Record::array({{{"key", 357}, {"value", 40}}, {{"key", 358}}})}}},
         {"err", -3}});
    // The empty body compares the defaults. The full one has lists inside lists, empty elements,
    // and numbers beyond 32 bits such as 7000000001, where two readers could easily part ways.
    const BodyCase cases[] = {
        {"nothing sent", Record::object()},
        {"a whole city",
         {{"cityID", {{"ObjectID", 101}, {"PrivateID", 9}}},
          {"mapBlock", {{"posInfo", {{"kingdom", 2}, {"x", 310}, {"y", 402}}}, {"lv", 12}}},
          {"BuildingList", Record::array({turret, buildingRecord(21000, 2, "REMOVE"),
                                          buildingRecord(21000, 3, "CHANGE"), Record::object()})},
          {"prisonData",
           {{"timeInfo", timeRecord(9001, 30)},
            {"prisonData", Record::array({{{"index", 1},
                                           {"heroID", {{"ObjectID", 5}, {"PrivateID", 6}}},
                                           {"playerID", 7000000001},
                                           {"heroLv", 30},
                                           {"releaseTime", timeRecord(9002, 3600)}},
                                          Record::object()})}}},
          {"troopData",
           Record::array(
               {{{"state", 1}, {"troopData", Record::array({{{"troopID", 80001}, {"count", 500}, {"lv", 3}}})}},
                {{"state", 2}}})},
          {"cityResource", {{"resourceList", Record::array({{{"key", 1}, {"value", 99999999999}}})}}},
          {"cityPosition",
           {{"positionList", Record::array({{{"position", 4},
                                             {"heroID", Record::array({{{"ObjectID", 5}},
                                                                       {{"ObjectID", 6}, {"PrivateID", 2}}})}}})}}}}},
    };
    for (const BodyCase& c : cases) {
        Record decoded;
        CommandMessage msg = message("tutorial.CityDataPB", c.body, decoded);
        const std::optional<city::CityData> inPlace = city::readUpdateBuildingData(msg);
        ASSERT_TRUE(inPlace) << c.what;
        // Equality shows only that the two ways agree; both could be wrong in the same way. The
        // fixed values checked further down for the turret guard against that.
        EXPECT_EQ(*inPlace, city::cityDataOf(decoded)) << c.what;
    }
    // The whole city's turret, as its reply reads it alone.
    Record decoded;
    CommandMessage msg = message("tutorial.BuildingDataPB", turret, decoded);
    const std::optional<city::BuildingData> one = city::readCreateBuilding(msg);
    ASSERT_TRUE(one);
    EXPECT_EQ(*one, city::buildingOfRecord(decoded));
    ASSERT_TRUE(one->batteryData);
    EXPECT_EQ(one->batteryData->buildHp, 800);
    EXPECT_EQ(one->batteryData->repairTime.timeID, 8401);
    EXPECT_EQ(one->operation, "ADD");
    // The second entry was sent without a value and reads as 0; it is kept and not skipped.
    EXPECT_EQ(one->resource, (city::AmountList{{357, 40}, {358, 0}}));
    EXPECT_EQ(one->err, -3);
}

}  // namespace
