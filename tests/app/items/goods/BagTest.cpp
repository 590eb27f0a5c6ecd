// The bag: owned counts (equipment instances apart), the category lists
// sorted by colour and level, the tabs of the items screen, the use of an
// item or a horn with the full-store check over a real connection, and the
// bag events that a game start clears.
#include <array>

#include "app/command/CmdPB.h"
#include "app/config/ltable/DescriptionLT.h"
#include "app/constant/globalcmd.h"
#include "app/items/goods/GoodsFixture.h"
#include "app/models/city/CityMgr.h"
#include "app/models/equipment/EquipCardMgr.h"
#include "app/models/general/BagMgr.h"
#include "app/models/general/ItemMgr.h"
#include "app/util/I18n.h"
#include "platform/net/CommandMessage.h"

namespace goods {
namespace {

using varo::BagMgr;
using varo::ItemMgr;
using varo::ObjectIdPair;
namespace gc = varo::globalcmd;
constexpr auto Create = ItemMgr::IfMissing::Create;

class BagTest : public GoodsFixture {
protected:
    BagMgr& bag() { return mgr<BagMgr>(); }
    ItemMgr& store() { return mgr<ItemMgr>(); }
    void hold(int64_t objectId, int64_t privateId, int64_t count) {
        store().AddItem({objectId, privateId}, count, Create);
    }
    void holdEquipment(int64_t objectId, int64_t privateId, int64_t lv) {
        varo::itemcentercmd::StoreEntry e;
        e.objectid = {objectId, privateId};
        e.Count = 1;
        e.equipData.lv = lv;
        mgr<varo::EquipCardMgr>().AddData(e);
    }
    static std::vector<int64_t> idsOf(const std::vector<BagMgr::BagEntry>& list) {
        std::vector<int64_t> ids;
        for (const auto& e : list) ids.push_back(e.GoodID.ObjectID);
        return ids;
    }
    // The uses the server got: (object, instance, count).
    std::vector<std::array<int64_t, 3>> usesSent(int action) {
        std::vector<std::array<int64_t, 3>> out;
        for (auto& c : receivedFor(gc::CMD_STORE_HOUSE, action)) {
            plat::CommandMessage message;
            message.setBody(c.body);
            plat::Record body;
            EXPECT_TRUE(varo::CmdPB::decode("tutorial.UsePB", message.ReadBinary(), body));
            out.push_back({body["useID"].get<int64_t>(), body["pID"].get<int64_t>(), body["count"].get<int64_t>()});
        }
        return out;
    }
};

TEST_F(BagTest, OwnedCountsCountEquipmentInstancesAndEveryInstanceOfGoods) {
    holdEquipment(1030000, 3, 5);
    holdEquipment(1030000, 8, 2);
    hold(100006, 5, 1);
    hold(100006, 9, 1);
    varo::CityItem city(1);
    city.setResource(357, 999.75);
    mgr<varo::CityMgr>().SetCurrentCityItem(city);

    struct Case {
        int64_t objectId;
        double count;
    } cases[] = {{1030000, 2}, {1000001, 0}, {100006, 2}, {357, 999.75}, {100001, 0}};
    for (const auto& c : cases) EXPECT_EQ(bag().GetCountByOID(c.objectId), c.count) << c.objectId;
}

TEST_F(BagTest, MaterialsSortByColourGemsByLevelAndEquipmentByLevel) {
    hold(70001, 0, 2);  // white
    hold(72501, 0, 1);  // red
    hold(71001, 0, 4);  // blue
    hold(75000, 0, 3);  // a level-1 gem
    hold(75500, 0, 1);  // a level-3 gem
    hold(75499, 0, 9);  // a gem the data has no level for
    holdEquipment(1000001, 1, 1);
    holdEquipment(1030000, 2, 5);

    EXPECT_EQ(idsOf(bag().GetCateBagInfo(1002).value()), (std::vector<int64_t>{72501, 71001, 70001}));
    const auto gems = bag().GetCateBagInfo(1003).value();
    EXPECT_EQ(idsOf(gems), (std::vector<int64_t>{75500, 75000}));
    EXPECT_EQ(gems[0].LV, 3);
    const auto equipment = bag().GetEquipListInfo();
    ASSERT_EQ(equipment.size(), 2u);
    // An own piece's level is its kind's (both kinds are level 1), not the
    // row's; equal levels keep the store's order.
    EXPECT_EQ(equipment[0], (BagMgr::BagEntry{{1000001, 1}, 1, std::nullopt, 1}));
    EXPECT_EQ(equipment[1], (BagMgr::BagEntry{{1030000, 2}, 1, std::nullopt, 1}));
    EXPECT_EQ(bag().GetCateBagInfo(1001).value(), equipment);
    EXPECT_EQ(bag().GetCateBagInfo(342), std::nullopt) << "gold is not in the bag";
}

TEST_F(BagTest, TabsListHeldGoodsInTheirCategoryOrderAndSumInstances) {
    hold(100001, 0, 3);
    hold(100002, 0, 1);
    hold(100003, 0, 0);  // a holder at 0: listed in its category, not in a tab
    hold(41000, 0, 2);
    hold(41001, 0, 1);
    hold(100006, 5, 1);
    hold(100006, 9, 1);
    hold(90000, 0, 4);
    hold(95000, 0, 1);

    auto items = bag().GetCateBagInfo(1004).value();
    EXPECT_EQ(items.size(), 5u);
    const auto sorted = bag().GetSortShopBagInfo();
    const auto& special = sorted.at("Special_S");
    ASSERT_EQ(special.size(), 6u);
    for (size_t i = 0; i < 4; ++i) EXPECT_EQ(special[i].GoodID.ObjectID / 1000, 100) << "items first";
    for (size_t i = 4; i < 6; ++i) EXPECT_EQ(special[i].GoodID.ObjectID / 1000, 41) << "then buff items";
    EXPECT_TRUE(sorted.at("War_S").empty());
    EXPECT_EQ(idsOf(sorted.at("ResChest_S")), (std::vector<int64_t>{95000, 90000})) << "gold chests first";

    const auto byKind = bag().GetShopBagInfo();
    EXPECT_EQ(byKind.at("Special_S").at(100006).Count, 2) << "the two instances are one entry with their sum";
    EXPECT_EQ(byKind.at("Special_S").count(100003), 0u);
}

TEST_F(BagTest, UseChecksTheFullStoreForAResourceItemAndSendsOtherwise) {
    connectTo(plat::Record{{"rules", plat::Record::array()}});
    varo::CityItem city(1);
    city.setResource(357, 250000);  // above the 200000 of a city without farms
    mgr<varo::CityMgr>().SetCurrentCityItem(city);

    bag().UseGood({90000, 0});  // a food chest
    EXPECT_EQ(feedback.waitingStopped, 1);
    ASSERT_EQ(tips.tips.size(), 1u);
    EXPECT_EQ(tips.tips[0].content,
              varo::i18nText("tip_error_capacity_isfull", {{"name", varo::DescriptionLT::GetName(357)}}));

    bag().UseGood({95000, 0});     // gold is never full
    bag().UseGood({96000, 0}, 3);  // many results: no check
    bag().UseGood({55001, 0});     // no item row: no check
    bag().UseHornGood({100010, 0}, 0);
    bag().UseHornGood({100010, 0});
    ASSERT_TRUE(waitForRequests(gc::CMD_STORE_HOUSE, gc::CTS_REQUEST_USE_HORN, 2));
    ASSERT_TRUE(waitForRequests(gc::CMD_STORE_HOUSE, gc::CTS_REQUEST_USE_OBJECT, 3));
    using Use = std::array<int64_t, 3>;
    EXPECT_EQ(usesSent(gc::CTS_REQUEST_USE_OBJECT), (std::vector<Use>{{95000, 0, 1}, {96000, 0, 3}, {55001, 0, 1}}));
    EXPECT_EQ(usesSent(gc::CTS_REQUEST_USE_HORN), (std::vector<Use>{{100010, 0, 1}, {100010, 0, 1}}));
    EXPECT_EQ(tips.tips.size(), 1u);
}

// The main scene outlives a new game start: the bag's views keep listening.
TEST_F(BagTest, AGameStartKeepsTheBagListeners) {
    std::vector<std::string> heard;
    subs += bag().addModuleEventListener([&](const varo::BagMgr::GoodsChanged& e) { heard.push_back(e.op); });
    bag().dispatchIDEvent({100001, 0});
    bag().dispatchIDEvent_once();
    EXPECT_EQ(heard, (std::vector<std::string>{"CHANGE", "ONCE"}));
    varo::gModuleMgr().RefreshAllMgr();
    bag().dispatchIDEvent({100001, 0});
    EXPECT_EQ(heard.size(), 3u);
}

}  // namespace
}  // namespace goods
