// The map body is read in place: a block reads as the same row through the
// body view (the map data replies) as through the codec's record (the
// turret list, whose entries are blocks too).
#include "app/command/CmdPB.h"
#include "app/command/worldmap/WorldMapCmd.h"
#include "platform/core/Record.h"
#include "platform/net/CommandMessage.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

using plat::CommandMessage;
using plat::Record;
namespace wc = varo::WorldMapCmd;

namespace {

// Compares times by value when both are there. Otherwise it compares the pointers, which are equal
// only when both are null, so a missing time never matches a present one.
bool sameTime(const std::shared_ptr<varo::TimeInfo>& a, const std::shared_ptr<varo::TimeInfo>& b) {
    return a && b ? *a == *b : a == b;
}

// Compares two army lists entry by entry, so order counts as well as content. Two empty lists are
// the same.
bool sameArmies(const std::vector<varo::ThroneArmyRow>& a, const std::vector<varo::ThroneArmyRow>& b) {
    // Must come first: the loop runs to the size of a and indexes b with the same number.
    if (a.size() != b.size()) return false;
    for (size_t i = 0; i < a.size(); ++i)
        if (a[i].playerID != b[i].playerID || a[i].armyID != b[i].armyID || !(a[i].cityID == b[i].cityID) ||
            a[i].troopDataList != b[i].troopDataList)
            return false;
    return true;
}

// Does for marches what sameArmies does for armies. The time goes through sameTime because it is a
// shared pointer: a plain comparison would ask whether both rows own the same object, which two
// separate readers never produce.
bool sameMarches(const std::vector<varo::MarchEntry>& a, const std::vector<varo::MarchEntry>& b) {
    // Keeps b[i] in range, and makes a march missing from one side a difference.
    if (a.size() != b.size()) return false;
    for (size_t i = 0; i < a.size(); ++i)
        if (a[i].queueID != b[i].queueID || !(a[i].armyInfo == b[i].armyInfo) || !(a[i].out == b[i].out) ||
            !(a[i].target == b[i].target) || a[i].cate != b[i].cate || a[i].declareID != b[i].declareID ||
            a[i].beginBattle != b[i].beginBattle || !sameTime(a[i].timeInfo, b[i].timeInfo))
            return false;
    return true;
}

// Every field of two rows, each named where it differs.
void expectSameRow(const varo::BlockRow& a, const varo::BlockRow& b, const std::string& what) {
    EXPECT_EQ(a.cate, b.cate) << what;
    EXPECT_EQ(a.blockID, b.blockID) << what;
    EXPECT_EQ(a.point, b.point) << what;
    EXPECT_EQ(a.playerID, b.playerID) << what;
    EXPECT_EQ(a.cityID, b.cityID) << what;
    EXPECT_EQ(a.armyInfo, b.armyInfo) << what;
    // The helpers answer only yes or no, so a failure here names the list and the block but not
    // the march or field that differs.
    EXPECT_TRUE(sameMarches(a.battleList, b.battleList)) << what;
    EXPECT_TRUE(sameMarches(a.atkList, b.atkList)) << what;
    EXPECT_TRUE(sameMarches(a.declareList, b.declareList)) << what;
    EXPECT_TRUE(sameMarches(a.beDeclareList, b.beDeclareList)) << what;
    // Settles that both rows have the part or neither does. After it, testing a alone is enough to
    // dereference b, and a row with gather data on one side only stops here instead of reading an
    // empty optional.
    ASSERT_EQ(a.gatherData.has_value(), b.gatherData.has_value()) << what;
    if (a.gatherData) {
        EXPECT_EQ(a.gatherData->armyInfo, b.gatherData->armyInfo) << what;
        // Passed to sameTime instead of EXPECT_EQ, since each row holds its own time object.
        EXPECT_TRUE(sameTime(a.gatherData->timeInfo, b.gatherData->timeInfo)) << what;
        EXPECT_EQ(a.gatherData->resource, b.gatherData->resource) << what;
        EXPECT_EQ(a.gatherData->maxGather, b.gatherData->maxGather) << what;
        EXPECT_EQ(a.gatherData->resourcePoint, b.gatherData->resourcePoint) << what;
    }
    EXPECT_EQ(a.lastResource, b.lastResource) << what;
    EXPECT_EQ(a.progress, b.progress) << what;
    EXPECT_EQ(a.reward, b.reward) << what;
    EXPECT_EQ(a.monsterRemaining, b.monsterRemaining) << what;
    // The same guard for the throne part. An ASSERT returns from this helper only, so the caller
    // goes on to the next block.
    ASSERT_EQ(a.throneData.has_value(), b.throneData.has_value()) << what;
    if (a.throneData) {
        const varo::ThroneInfo &x = *a.throneData, &y = *b.throneData;
        // Compares the plain fields as one tuple of references; a failure means at least one of
        // them differs. The two times and the army list stay out of it because they need the
        // helpers below.
        EXPECT_EQ(std::tie(x.throneID, x.occupant, x.occupantKingID, x.occupantHonor, x.status, x.leftNWeaponCoolTime,
                           x.totalNWeaponCoolTime, x.isCanUseNWeapon, x.curThroneMailCount, x.throneDeclaration),
                  std::tie(y.throneID, y.occupant, y.occupantKingID, y.occupantHonor, y.status, y.leftNWeaponCoolTime,
                           y.totalNWeaponCoolTime, y.isCanUseNWeapon, y.curThroneMailCount, y.throneDeclaration))
            << what;
        // Either time may be missing, as addHonorTimeInfo is in the blocks of this test; two
        // missing ones count as equal.
        EXPECT_TRUE(sameTime(x.warTimeInfo, y.warTimeInfo)) << what;
        EXPECT_TRUE(sameTime(x.addHonorTimeInfo, y.addHonorTimeInfo)) << what;
        EXPECT_TRUE(sameArmies(x.throneArmyData, y.throneArmyData)) << what;
    }
    // Again presence first, so that both dereferences below are valid.
    ASSERT_EQ(a.fortressData.has_value(), b.fortressData.has_value()) << what;
    if (a.fortressData) {
        const varo::FortressRecord &x = *a.fortressData, &y = *b.fortressData;
        EXPECT_EQ(std::tie(x.fortressID, x.occupant, x.lv, x.curExp, x.point, x.isInProtected, x.leftProtectedTime),
                  std::tie(y.fortressID, y.occupant, y.lv, y.curExp, y.point, y.isInProtected, y.leftProtectedTime))
            << what;
        EXPECT_TRUE(sameArmies(x.fortressArmyData, y.fortressArmyData)) << what;
    }
    ASSERT_EQ(a.turretData.has_value(), b.turretData.has_value()) << what;
    if (a.turretData) {
        EXPECT_EQ(std::tie(a.turretData->owner, a.turretData->lv, a.turretData->leftTime),
                  std::tie(b.turretData->owner, b.turretData->lv, b.turretData->leftTime))
            << what;
    }
}

// Only the id and the remaining time vary; endTime and interval are the same in every time record
// built here.
Record timeRecord(int64_t id, int64_t remaining) {
    return {{"timeID", id}, {"endTime", "2027-01-04 08:00:00"}, {"remaining", remaining}, {"interval", 60}};
}

// Derives three ids from one number so that each can be recognised: queue 100 gives army 101 and
// time 102. The player id, 7000000001, does not fit in 32 bits, so a reader that cut it short
// would show.
Record marchRecord(int64_t queue) {
    return {{"queueID", queue},
            {"armyInfo", {{"armyID", queue + 1}, {"playerID", 7000000001}, {"cityID", {{"ObjectID", 3}}}}},
            {"out", {{"kingdom", 1}, {"x", 10}, {"y", 11}}},
            {"target", {{"kingdom", 1}, {"x", 20}, {"y", 21}}},
            {"declardData", {{"beginBattle", true}}},
            {"timeInfo", timeRecord(queue + 2, 30)}};
}

// One army of a throne or fortress, told apart from its neighbours by armyID alone; player, city
// and troops are fixed.
Record armyRecord(int64_t army) {
    return {{"playerID", 42},
            {"armyID", army},
            {"cityID", {{"ObjectID", 8}, {"PrivateID", 1}}},
            {"troopDataList", Record::array({{{"troopID", 80001}, {"count", 50}, {"lv", 2}}})}};
}

// Encodes the same blocks into two messages that are read in different ways, and requires equal
// rows from both. A few direct checks follow, since two readers could also agree on a wrong
// result.
TEST(WorldMapReadersTest, ABlockReadsInPlaceAsItsRecordReads) {
    wc::registerallpbfiles();
    // Four blocks: one with nothing set, an ordinary one with marches and gathering, one with
    // throne, fortress and turret filled in, and one where those three parts are sent but hold
    // almost nothing.
    const Record blocks = Record::array({
        Record::object(),
        {{"blockID", 30301},
         {"cate", 2},
         {"point", {{"kingdom", 12}, {"x", 7}, {"y", 9}}},
         {"playerID", 7000000001},
         {"cityID", {{"ObjectID", 101}, {"PrivateID", 5}}},
         {"armyInfo", {{"armyID", 9}}},
         {"battleList", Record::array({marchRecord(100), marchRecord(200)})},
         {"beDeclareList", Record::array({marchRecord(300)})},
         {"gatherData",
          {{"armyInfo", {{"playerID", 5}}},
           {"timeInfo", timeRecord(9, 120)},
           {"resource", 4000},
           {"maxGather", 9000},
           {"resourcePoint", {{"x", 3}}}}},
         {"lastResource", {{"key", 1}, {"value", 77}}},
         {"progress", 0.25},
         {"reward", Record::array({{{"key", 2}, {"value", 3}}})},
         {"timeInfo", {{"remaining", 15}}}},
        {{"blockID", 30302},
         {"throneData",
          {{"throneID", 30150},
           {"occupant", 4},
           {"status", 2},
           {"warTimeInfo", timeRecord(11, 600)},
           {"isCanUseNWeapon", true},
           {"throneArmyData", Record::array({armyRecord(1), armyRecord(2)})},
           {"throneDeclaration", "hold"}}},
         {"fortressData",
          {{"fortressID", 4},
           {"lv", 3},
           {"point", {{"x", 40}}},
           {"isInProtected", true},
           {"fortressArmyData", Record::array({armyRecord(3)})}}},
         {"turretData", {{"owner", 77}, {"lv", 2}}}},
        {{"blockID", 30303},
         {"throneData", {{"status", 1}}},
         {"fortressData", {{"lv", 1}}},
         {"turretData", Record::object()}},
    });
    CommandMessage mapMessage, turretMessage;
    ASSERT_TRUE(varo::CmdPB::encode("tutorial.MapDataPB", {{"blockData", blocks}}, mapMessage));
    ASSERT_TRUE(varo::CmdPB::encode("tutorial.TurretListPB", {{"turretList", blocks}}, turretMessage));
    // Reads through the view on the message body, while the next line goes through the codec's
    // record; the two results are compared below.
    const std::optional<wc::MapData> inPlace = wc::ReqMapDataBack.read(mapMessage);
    const std::optional<wc::TurretList> ofRecords = wc::TurretListBack.read(turretMessage);
    ASSERT_TRUE(inPlace);
    ASSERT_TRUE(ofRecords);
    // Both sizes are checked against the input before the loop indexes either list. Comparing the
    // two lists with each other alone would not notice a block that both readers dropped.
    ASSERT_EQ(inPlace->blockData.size(), blocks.size());
    ASSERT_EQ(ofRecords->turretList.size(), blocks.size());
    for (size_t i = 0; i < blocks.size(); ++i)
        expectSameRow(inPlace->blockData[i], ofRecords->turretList[i], "block " + std::to_string(i));
    // What was sent and what was not, as the map's models read it.
    EXPECT_TRUE(inPlace->blockData[2].throneData && inPlace->blockData[2].fortressData &&
                inPlace->blockData[2].turretData);
    // Block 3 did send all three parts, with only a status, only a level and nothing at all in
    // them, and they must still read as absent. In block 2 the same parts carry throneID,
    // fortressID and owner and read as present. Presence on the wire is therefore not enough for a
    // row to have the part.
    EXPECT_FALSE(inPlace->blockData[3].throneData || inPlace->blockData[3].fortressData ||
                 inPlace->blockData[3].turretData);
    // The second march of block 1 is marchRecord(200), whose time id is 200 + 2.
    EXPECT_EQ(inPlace->blockData[1].battleList[1].timeInfo->timeID, 202);
}

}  // namespace
