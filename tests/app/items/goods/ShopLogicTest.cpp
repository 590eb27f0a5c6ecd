// The shop lookups: what a goods stands for and how many the player owns,
// the use conditions, the main shop's goods of a resource or a category from
// a main shop loaded over a real connection, the owned goods no shop sells,
// the registry goods of a shop, the shop of a missing prop, the large images
// and the fortress shop's ids.
#include "app/config/TableLoader.h"
#include "app/constant/objectCate.h"
#include "app/items/goods/GoodsFixture.h"
#include "app/logic/ShopLogic.h"
#include "app/models/city/CityMgr.h"
#include "app/models/general/ItemMgr.h"
#include "app/models/shop/ShopMgr.h"

namespace goods {
namespace {

using plat::Record;
using varo::ShopLogic::OwnState;
using varo::ShopLogic::UseCond;
namespace SL = varo::ShopLogic;
namespace cate = varo::objectCateID;
using AmountMap = varo::ltable::AmountMap;

// Builds one goods of the reply. Its price is fixed at 100 under key 342, since the lookups tested
// here tell goods apart by tab and result. The result starts as an explicit array, so that each
// pair becomes an entry of a list even when there is only one.
Record goodsOf(int64_t shopID, int64_t tab, std::vector<std::pair<int64_t, int64_t>> result) {
    Record r = Record::array();
    for (auto [k, v] : result) r.push_back({{"key", k}, {"value", v}});
    return {{"shopID", shopID}, {"detailTab", tab}, {"cond", {{{"key", 342}, {"value", 100}}}}, {"result", r}};
}

class ShopLogicTest : public GoodsFixture {
protected:
    varo::ShopMgr& shops() { return mgr<varo::ShopMgr>(); }
    // Goes straight to the item store, with 0 as the second part of the id. Create is passed
    // because a test starts with no entry for the object.
    void hold(int64_t objectId, int64_t count) {
        mgr<varo::ItemMgr>().AddItem({objectId, 0}, count, varo::ItemMgr::IfMissing::Create);
    }
    // Makes a fresh city the current one, with building 20000 at the given level. That is the
    // level a condition under key 20000 is compared with, so castleAt(9) meets {20000, 9} and
    // misses {20000, 10}.
    void castleAt(int64_t level) {
        varo::CityItem city(1);
        city.setBuilding(20000, 1, level);
        mgr<varo::CityMgr>().SetCurrentCityItem(city);
    }
    // The main shop as the server sends it, with these goods.
    void loadMainShop(Record items) {
        // The shop is asked for first because a data reply for a shop nobody asked for is dropped.
        // The demo account's own answer arrives before the pushed one, and the goods of the pushed
        // reply are those the tests then look up.
        connectTo(demoAccount());
        bool heard = false;
        subs += shops().addModuleEventListener<varo::ShopMgr::ShopChanged>([&] {
            heard = true;
            return true;
        });
        shops().ReqShopInfo(cate::SHOP_ITEM);
        ASSERT_TRUE(stepUntil([&] { return heard; }));
        // Cleared between the two replies, since otherwise the second wait would be satisfied by
        // the first answer and the test could read the demo account's goods.
        heard = false;
        push({{"cmd", "CMD_SHOP_MODULE"},
              {"action", "STC_REQUEST_SHOP_DATA_BACK"},
              {"pbtype", "tutorial.ShopPB"},
              {"record",
               {{"managerID", cate::SHOP_ITEM},
                {"sysTime", "2026-12-31 12:00:00"},
                {"endTime", "2027-01-31 12:00:00"},
                {"shopItem", std::move(items)}}}});
        ASSERT_TRUE(stepUntil([&] { return heard; }));
    }
};

TEST_F(ShopLogicTest, TheOwnStateOfAGoodsIsItsObjectItselfOrNothing) {
    hold(102020, 4);
    hold(90000, 2);
    // A goods that gives exactly one of one object reports that object and the number held: 127300
    // gives 102020, of which 4 are held. Any other amount or mix reports the goods' own id with
    // count 0, so the ten-pack 127301 ignores those 4. An absent state is a different answer from
    // a count of 0: it means that the lookup found no goods to describe.
    struct Case {
        int64_t shopID;
        int64_t managerID;
        std::optional<OwnState> expected;
    } cases[] = {
        {127300, cate::BATTLE_SLOT_SHOP_ITEM, OwnState{102020, 4, std::nullopt}},     // one rally slot, no condition
        {127301, cate::BATTLE_SLOT_SHOP_ITEM, OwnState{127301, 0, std::nullopt}},     // ten of it: the goods itself
        {120034, cate::SHOP_ITEM, OwnState{90000, 2, AmountMap{{351, 0}}}},           // a food pack with its condition
        {125001, cate::CITY_LV_REWARD_SHOP_ITEM, OwnState{125001, 0, std::nullopt}},  // a pack of several
        {120034, cate::BATTLE_SLOT_SHOP_ITEM, std::nullopt},                          // not in that shop's table
        {129000, cate::LIMIT_SHOP_ITEM, std::nullopt},                                // a result of two numbers
        {120034, 2599, std::nullopt},                                                 // no such shop
    };
    for (const auto& c : cases)
        EXPECT_EQ(SL::GetOwnStateInfo(c.shopID, c.managerID), c.expected) << c.shopID << " in " << c.managerID;
    EXPECT_EQ(SL::GetOwnStateInfo(120034), (OwnState{90000, 2, AmountMap{{351, 0}}})) << "the main shop by default";
}

TEST_F(ShopLogicTest, AnObjectIsUsableOnceOneValuedConditionIsMet) {
    castleAt(9);
    hold(100001, 1);
    // The conditions are alternatives: at castle 9 with one 100001 held, {20000, 10} fails but
    // {100001, 1} holds, so the pair is usable. Having no condition at all counts as not usable.
    // The second member of the result is filled only for key 5000, which is met by itself and
    // hands back its value, here 12.
    struct Case {
        const char* name;
        std::optional<AmountMap> cond;
        UseCond expected;
    } cases[] = {
        {"no condition", std::nullopt, {false, std::nullopt}},
        {"hero level 0 without heroes", AmountMap{{351, 0}}, {true, std::nullopt}},
        {"castle 10 at castle 9", AmountMap{{20000, 10}}, {false, std::nullopt}},
        {"castle 9 at castle 9", AmountMap{{20000, 9}}, {true, std::nullopt}},
        {"castle 10 or one item held", AmountMap{{20000, 10}, {100001, 1}}, {true, std::nullopt}},
        {"two of an item held once", AmountMap{{100001, 2}}, {false, std::nullopt}},
        {"a page jump", AmountMap{{5000, 12}}, {true, 12}},
        {"an id without a value", AmountMap{{777, 1}}, {false, std::nullopt}},
    };
    for (const auto& c : cases) EXPECT_EQ(SL::CheckUseCond(c.cond), c.expected) << c.name;
}

TEST_F(ShopLogicTest, RegistryLookupsByObjectByShopAndByProp) {
    // These lookups need no connection, as they read the shipped tables. A missing goods is
    // answered with 0 here, while GetManagerIDByPropID below answers with an empty optional.
    EXPECT_EQ(SL::GetShopIDByGoodID(102005), 120016);
    EXPECT_EQ(SL::GetShopIDByGoodID(90002), 0) << "only packs sell it";
    EXPECT_EQ(SL::GetShopIDByGoodID(102020), 0) << "not in the main shop";

    // The ids are passed in the reverse of their table order, so the check on wanted[0] shows that
    // the list filters the table and does not set the order of the result.
    const auto wanted = SL::GetShopItemList(cate::BATTLE_SLOT_SHOP_ITEM, std::vector<int64_t>{127301, 127300});
    ASSERT_EQ(wanted.size(), 2u);
    EXPECT_EQ(wanted[0].shopID, 127300) << "table order";
    EXPECT_EQ(wanted[0].cond, (std::vector<varo::GeneralLogic::KeyValue>{{342, 25}}));
    EXPECT_EQ(wanted[1].result, (std::vector<varo::GeneralLogic::KeyValueRate>{{102020, 10, 1}}));
    EXPECT_EQ(SL::GetShopItemList(cate::BATTLE_SLOT_SHOP_ITEM).size(), 7u);
    EXPECT_TRUE(SL::GetShopItemList(2599).empty());

    // The last row is the negative case: 102005 is sold in the main shop, as goods 120016 above,
    // yet it has no shop of its own to send the player to.
    struct Prop {
        int64_t objectID;
        std::optional<int64_t> managerID;
    } props[] = {{102017, cate::BUILD_TAMPLE_SHOP_ITEM},      {102018, cate::BUILD_PRISON_SHOP_ITEM},
                 {102019, cate::BUILD_BATTLE_HALL_SHOP_ITEM}, {44000, cate::HERO_GET_EXP_SHOP_ITEM},
                 {98000, cate::VIP_GET_EXP_SHOP_ITEM},        {42012, cate::VIP_ACTIVITY_SHOP_ITEM},
                 {102020, cate::BATTLE_SLOT_SHOP_ITEM},       {102005, std::nullopt}};
    for (const auto& p : props) EXPECT_EQ(SL::GetManagerIDByPropID(p.objectID), p.managerID) << p.objectID;
    for (int64_t id : {341, 357, 358, 359, 360, 366}) EXPECT_TRUE(SL::CheckUseHDImage(id)) << id;
    EXPECT_FALSE(SL::CheckUseHDImage(342));
}

TEST_F(ShopLogicTest, TheMainShopsResourceAndCategoryGoodsAndTheOwnedPacksNoShopSells) {
    // Both lookups read the main shop's reply and not the registry, so they give empty lists until
    // that shop has been loaded.
    EXPECT_TRUE(SL::GetShopItemsByCateID(357).first.empty()) << "the main shop is not loaded";
    EXPECT_TRUE(SL::GetItemsByCate(cate::SEEP_UP_ITEM).empty());
    // Held in descending order of id, so that the ascending list expected further down cannot come
    // from the order of adding.
    hold(90003, 1);
    hold(90001, 2);
    hold(90000, 5);  // sold in the main shop
    // Each goods tests one filter for resource 357. 120038 and 120034 pass. 120039 has the right
    // tab, but its object 91000 lies outside the food range, and 120035 is in tab 6. 120027 and
    // 120099 are for the speed-up category, where the second drops out for its two result entries.
    loadMainShop({goodsOf(120038, 7, {{90201, 1}}), goodsOf(120039, 7, {{91000, 1}}), goodsOf(120034, 7, {{90000, 1}}),
                  goodsOf(120035, 6, {{90100, 1}}), goodsOf(120027, 8, {{46000, 1}}),
                  goodsOf(120099, 8, {{46000, 1}, {46005, 1}})});

    // The first list holds goods of the loaded shop, the second the player's own entries. 90000 is
    // missing from the second although five are held, because goods 120034 sells it.
    auto [food, packs] = SL::GetShopItemsByCateID(357);
    std::vector<int64_t> ids;
    for (const auto& g : food) ids.push_back(g.shopID);
    EXPECT_EQ(ids, (std::vector<int64_t>{120038, 120034})) << "tab 7, the food range, reply order";
    std::vector<int64_t> owned;
    for (const auto& e : packs) owned.push_back(e.GoodID.ObjectID);
    EXPECT_EQ(owned, (std::vector<int64_t>{90001, 90003}));
    EXPECT_TRUE(SL::GetShopItemsByCateID(342).first.empty()) << "not a resource of the table";

    const auto speedUps = SL::GetItemsByCate(cate::SEEP_UP_ITEM);
    ASSERT_EQ(speedUps.size(), 1u) << "a goods of two entries is left out";
    EXPECT_EQ(speedUps[0].shopID, 120027);
    EXPECT_TRUE(SL::GetItemsNotForSaleByCate(342).empty()) << "not a bag category";
    // Looked up in the pushed reply: 120035 was part of it and comes back with tab 6, while 120036
    // was not and gives an empty optional.
    ASSERT_TRUE(SL::GetInfoByShopID(120035).has_value());
    EXPECT_EQ(SL::GetInfoByShopID(120035)->detailTab, 6);
    EXPECT_EQ(SL::GetInfoByShopID(120036), std::nullopt);
}

TEST_F(ShopLogicTest, TheFortressShopListsTheIdsThatExistInOrder) {
    const auto shipped = SL::GetFortressShopIDList();
    // The size and both ends together leave no room for a gap: 137000 to 137033 is 34 ids.
    ASSERT_EQ(shipped.size(), 34u);
    EXPECT_EQ(shipped.front(), 137000);
    EXPECT_EQ(shipped.back(), 137033);

    // A catalogue with gaps and rows out of order: no row for a missing id.
    const auto table = varo::config::parseTable("L_FortressShop", "gapped.json",
                                                R"([{"Index": 137005}, {"Index": 137000}, {"Index": 137002}])");
    // The rows stand as 137005, 137000, 137002 and come back ascending. 137001, 137003 and 137004
    // have no row and are skipped, so the list must not be filled in by counting up from the first
    // id.
    EXPECT_EQ(SL::GetFortressShopIDList(table), (std::vector<int64_t>{137000, 137002, 137005}));
}

}  // namespace
}  // namespace goods
