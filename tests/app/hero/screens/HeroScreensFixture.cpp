/*
 * Resets the screen state around a test and plays the server's part for goods and heroes. addCount
 * and setHero push store-house messages and wait for them, so the models change through their
 * message handling, while holdGold changes ItemMgr directly. The screen registry is global, so it
 * is cleared on both sides of a test and openedNames tells only what that test opened.
 */
#include "app/hero/screens/HeroScreensFixture.h"

#include "app/Mgr.h"
#include "app/constant/objectCate.h"
#include "app/models/general/ItemMgr.h"
#include "app/models/hero/HeroMgr.h"
#include "app/models/research/ResearchInstituteMgr.h"
#include "app/models/shop/ShopMgr.h"

namespace heroscreens {

using plat::Record;

void HeroScreensFixture::SetUp() {
    loadDemoCity();
    // Cleared after the city is loaded, so a name recorded during loading cannot reach a test that
    // expects no opened screen.
    varo::ScreenRegistry::global().clearOpened();
}

void HeroScreensFixture::TearDown() {
    kit.scene().removeAllChildren();
    varo::ScreenRegistry::global().clearOpened();
}

void HeroScreensFixture::addCount(int64_t objectID, int64_t delta) {
    // Goods not held yet come with an add notice, held ones with an update.
    const bool held = varo::mgr<varo::ItemMgr>().GetItemCount(objectID, 0) > 0;
    pushAndWait(
        {{"cmd", "CMD_STORE_HOUSE"},
         {"action", held ? "STC_USE_UPDATE_OBJECT_BACK" : "STC_USE_OR_ADD_OBJECT_BACK"},
         {"pbtype", "tutorial.StoreHouseMsg"},
         {"record",
          {{"item", Record::array({{{"objectid", {{"ObjectID", objectID}, {"PrivateID", 0}}}, {"Count", delta}}})}}}});
}

void HeroScreensFixture::loadHeroShops() {
    auto& shops = varo::mgr<varo::ShopMgr>();
    for (int64_t shop : {varo::objectCateID::SHOP_HEROEXCHANGE, varo::objectCateID::HERO_SHOP}) {
        shops.ReqShopInfo(shop);
        // The next shop is asked for only once this one has goods. A failed wait leaves this
        // function but not the calling test.
        ASSERT_TRUE(stepUntil([&] {
            const auto* goods = shops.GetShopInfo(shop);
            return goods && !goods->empty();
        }));
    }
}

void HeroScreensFixture::setHero(int64_t heroID, int64_t star, int64_t state) {
    const varo::HeroItem* hero = varo::mgr<varo::HeroMgr>().GetHeroItemByID(heroID);
    // The row carries a level too, so a held hero's level is sent back unchanged; a hero without a
    // row starts at 1.
    const int64_t lv = hero ? hero->lv_ : 1;
    pushAndWait(
        {{"cmd", "CMD_STORE_HOUSE"},
         {"action", "STC_USE_UPDATE_OBJECT_BACK"},
         {"pbtype", "tutorial.StoreHouseMsg"},
         {"record",
          {{"item",
            Record::array(
                {{{"objectid", {{"ObjectID", heroID}, {"PrivateID", 1}}},
                  {"Count", 1},
                  {"heroData", {{"baseProperty", {{"lv", lv}, {"exp", 0}, {"star", star}, {"state", state}}}}}}})}}}});
}

void HeroScreensFixture::holdGold(int64_t amount) {
    auto& items = varo::mgr<varo::ItemMgr>();
    // AddItem takes a difference, not a total: holding 700 and asking for 500 adds -200.
    const int64_t now = items.GetItemCount(342, 0);
    items.AddItem({342, 0}, amount - now, varo::ItemMgr::IfMissing::Create);
}

std::vector<std::string> HeroScreensFixture::openedNames() const {
    std::vector<std::string> out;
    for (const auto& o : varo::ScreenRegistry::global().opened()) out.push_back(o.name);
    return out;
}

}  // namespace heroscreens
