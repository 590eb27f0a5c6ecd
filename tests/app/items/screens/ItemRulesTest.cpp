// The rules of the item screens over the shipped tables: the item-type tabs
// of the shop and the bag, row heights of packs, the special items, the
// voucher's time text, what a tap on an owned item leads to, the buff list's
// order and production items, the bonus label, the buff item button, and
// the four buttons of the ways to obtain an item.
#include <gtest/gtest.h>

#include <algorithm>

#include "app/ModuleMgr.h"
#include "app/config/ltable/ObjectLT.h"
#include "app/config/ltable/ShopLT.h"
#include "app/constant/whole/Alliance.h"
#include "app/constant/whole/Player.h"
#include "app/constant/whole/Shops.h"
#include "app/logic/ItemsRules.h"
#include "app/support/ShownToPlayer.h"
#include "app/util/I18n.h"
#include "app/util/Localize.h"
#include "app/util/functionCommon/Language.h"
#include "app/views/buff/BuffRows.h"
#include "app/views/items/obtain/ObtainSources.h"
#include "platform/core/Log.h"

namespace {

using namespace varo;
using KVR = GeneralLogic::KeyValueRate;

// Checks the item, buff and obtain rules as plain function calls, with no screen built. Inputs
// that depend on the player, such as counts held or which sources give an item, are mostly written
// into the cases as facts, while goods, item results and drops come from the shipped tables. Most
// tests walk a table of cases and print the case's name or number on failure, so a new rule
// usually means a new row.
class ItemRules : public ::testing::Test {
protected:
    // The module manager is reset first, so nothing registered by an earlier test reaches this
    // one. The postfix call takes no language of its own and so follows the choice of English,
    // which the expected texts rely on.
    ItemRules() {
        resetModuleMgrForTests();
        testutil::useShippedTexts();
        functionCommon::setGameLanguage(LanguageType::ENGLISH);
        functionCommon::setMultiLanguagePostfix();
    }
    plat::LogCapture log;
};

// A tab's tag is its item type less 5, so types 6 to 10 stand on tags 1 to 5. The bag leaves out
// tag 4 and does not renumber: its last tab keeps tag 5, so a tab's place in the bar must not be
// taken for its tag.
TEST_F(ItemRules, TheShopHasFiveItemTypesTheBagFourWithoutWar) {
    EXPECT_EQ(items::tabTagsOf(items::SHOP_TYPE_SHOP), (std::vector<int>{1, 2, 3, 4, 5}));
    EXPECT_EQ(items::tabTagsOf(items::SHOP_TYPE_BAG), (std::vector<int>{1, 2, 3, 5}));
    for (const auto& tab : items::itemTypeTabs()) EXPECT_EQ(tab.itemType, tab.tag + 5) << tab.text;
    // The opener's item type picks the shop tab; none or a bad one clamps.
    const std::pair<int64_t, int> picks[] = {{0, 1}, {6, 1}, {7, 2}, {9, 4}, {10, 5}, {14, 5}, {-3, 1}};
    // Type 9 gives 9 - 5 = 4. Type 14 would give 9 and is held to the last tab, 5; type 0 would
    // give -5 and is held to the first, 1.
    for (auto [type, tag] : picks) EXPECT_EQ(items::shopTabFor(type), tag) << type;
    EXPECT_EQ(items::bagTabName(WholeDefine::DetailTabs::Treasure_S), "Treasure_S");
    EXPECT_EQ(items::bagTabName(WholeDefine::DetailTabs::Special_S), "Special_S");
}

// Goods with a rate of 1 are sure and get a line each; goods by chance get none. A result of one
// single goods has no lines even though it is sure, as the row itself shows it. Each line adds 56
// to the base of 137, so three lines make 137 + 3 * 56 = 305.
TEST_F(ItemRules, APackRowGrowsByOneLinePerSureGoods) {
    struct Case {
        const char* what;
        std::vector<KVR> result;
        size_t lines;
        float height;
    } cases[] = {
        {"one goods", {{42000, 1, 1}}, 0, 137},
        {"three sure, one by chance", {{42000, 1, 1}, {42001, 2, 1}, {42002, 1, 0.5}, {42003, 5, 1}}, 3, 305},
        {"two by chance only", {{42000, 1, 0.2}, {42001, 1, 0.3}}, 0, 137},
        {"nothing", {}, 0, 137},
    };
    for (const auto& c : cases) {
        const auto lines = items::contentLines(c.result);
        EXPECT_EQ(lines.size(), c.lines) << c.what;
        EXPECT_EQ(items::rowHeight(lines.size()), c.height) << c.what;
    }
    // The shipped main shop sells single goods only.
    for (int64_t id : ShopLT::GetShopIDList(items::kMainShop)) {
        const auto result = ShopLT::GetResult(items::kMainShop, id);
        ASSERT_TRUE(result) << id;
        EXPECT_TRUE(items::contentLines(*result).empty()) << id;
    }
}

TEST_F(ItemRules, SpecialItemsAndWhetherTheyUseUpTheTap) {
    using A = items::SpecialAction;
    // An empty action marks an ordinary item. 100005 and 100011 stand just outside the recharge
    // and horn numbers, so they catch a range drawn one too wide.
    struct Case {
        int64_t id;
        std::optional<A> action;
        bool usesUp;
    } cases[] = {
        {102003, A::RandomMove, true}, {102005, A::RenamePlayer, true},
        {102007, A::RenameCity, true}, {102004, A::SeniorInfo, false},
        {100006, A::Recharge, true},   {100009, A::Recharge, true},
        {100010, A::Horn, true},       {100005, {}, false},
        {100011, {}, false},           {42000, {}, false},
    };
    for (const auto& c : cases) {
        const auto special = items::specialOf(c.id);
        // Past this check both sides are set or both are empty, so looking at one of them is
        // enough before reading the expected action.
        ASSERT_EQ(special.has_value(), c.action.has_value()) << c.id;
        if (!special) continue;
        EXPECT_EQ(special->action, *c.action) << c.id;
        EXPECT_EQ(special->usesUpTap, c.usesUp) << c.id;
    }
}

TEST_F(ItemRules, AVoucherShowsDaysAndClock) {
    EXPECT_EQ(items::timeLabelText(90000), i18nText("TreasureBox_time", {{"time", "1d 01:00:00"}}));
    // The comparison above would also hold if the text lost its place for the time, since both
    // sides would lose it alike; this looks for the time itself. 90000 s is 86400 + 3600, one day
    // and one hour.
    EXPECT_NE(items::timeLabelText(90000).find("1d 01:00:00"), std::string::npos);
    EXPECT_NE(items::timeLabelText(59).find("00:00:59"), std::string::npos);
}

// An unmet condition stops the tap, for a special item too, and so does a special action that uses
// the tap up. A page to open comes before the item window. The window opens only for several of an
// ordinary item; a single one, or an item of the march-size, production or shield release kinds,
// is used directly, one per tap whatever the count.
TEST_F(ItemRules, WhatATapOnAnOwnedItemLeadsTo) {
    using S = items::UseStep;
    struct Case {
        const char* what;
        // In order: the item, the count held, the property its use gives, whether its condition is
        // met, the page to open, whether it is special, and whether its special action uses up the
        // tap.
        items::UseFacts facts;
        S step;
    } cases[] = {
        {"one held", {41000 + 999, 1, 999, true, {}, false, false}, S::UseOne},
        {"five of an ordinary item", {100001, 5, 999, true, {}, false, false}, S::OpenWindow},
        {"five of a march-size item", {41000, 5, 426, true, {}, false, false}, S::UseOne},
        {"five of a production item", {42068, 5, 417, true, {}, false, false}, S::UseOne},
        {"the shield release", {42016, 3, 480, true, {}, false, false}, S::UseOne},
        {"a condition with a page", {100001, 5, 999, true, 5000, false, false}, S::OpenPage},
        {"condition not met", {100001, 5, 999, false, {}, false, false}, S::Nothing},
        {"rename card: used up by its window", {102005, 2, {}, true, {}, true, true}, S::Nothing},
        {"senior teleport: its info, then one used", {102004, 4, {}, true, {}, true, false}, S::UseOne},
        {"senior teleport without its condition", {102004, 4, {}, false, {}, true, false}, S::Nothing},
    };
    for (const auto& c : cases) EXPECT_EQ(items::useStep(c.facts), c.step) << c.what;
}

TEST_F(ItemRules, TheBuffListOrder) {
    // This is the full table, with 490 and 472, which the boosts' screen leaves out while those
    // buffs are not held. The checks by index below rest on this order, so a row put in near the
    // top moves them too.
    std::vector<int64_t> ids;
    for (const auto& row : buffs::buffRows()) ids.push_back(row.propertyID);
    EXPECT_EQ(ids, (std::vector<int64_t>{490, 472, 471, 466, 455, 480, 451, 452, 426, 431, 427, 456, 457, 422, 417, 419,
                                         416, 418, 425}));
    EXPECT_EQ(buffs::buffRows()[0].buffType, WholeDefine::buffType::world);
    EXPECT_EQ(buffs::buffRows()[1].buffType, WholeDefine::buffType::city);
    EXPECT_EQ(buffs::buffRows()[2].buffType, WholeDefine::buffType::city);
    for (size_t i = 3; i < ids.size(); ++i) EXPECT_EQ(buffs::buffRows()[i].buffType, WholeDefine::buffType::persion);
    EXPECT_EQ(buffs::rowOfProperty(472).buffType, WholeDefine::buffType::city);
    EXPECT_EQ(buffs::rowOfProperty(490).buffType, WholeDefine::buffType::world);
    // A property without a row gives the world type instead of failing. 490 has that type as well,
    // so the type alone does not tell whether a row was found.
    EXPECT_EQ(buffs::rowOfProperty(999).buffType, WholeDefine::buffType::world);
}

// The production bonus screen lists the items whose use gives that bonus
// alone; the object data is the judge, not the items' numbers.
TEST_F(ItemRules, ProductionItemsGiveTheirOwnBonus) {
    for (int64_t property : {417, 419, 416, 418, 425}) {
        EXPECT_TRUE(buffs::isProductionProperty(property));
        for (int64_t item : buffs::productionItems(property)) {
            const auto result = ObjectLT::GetResult(item);
            ASSERT_TRUE(result) << item;
            // Exactly one result is asked for, since an item giving a second bonus beside this one
            // must not be listed. A missing value counts as 0 and fails the check below.
            ASSERT_EQ(result->size(), 1u) << item;
            EXPECT_EQ(result->front().key, property) << item;
            EXPECT_GT(result->front().value.value_or(0), 0) << item;
        }
    }
    // The loop above passes over an empty list without a check, so the lists are pinned here. 425
    // is a production property although no item gives it.
    EXPECT_EQ(buffs::productionItems(417), (std::vector<int64_t>{42068, 42069}));
    EXPECT_EQ(buffs::productionItems(419), (std::vector<int64_t>{42060, 42061}));
    EXPECT_EQ(buffs::productionItems(416), (std::vector<int64_t>{42062, 42063}));
    EXPECT_EQ(buffs::productionItems(418), (std::vector<int64_t>{42064, 42065}));
    EXPECT_TRUE(buffs::productionItems(425).empty());
    // The numbers the rows once named give troop bonuses.
    for (int64_t item : {42007, 42008, 42009}) {
        const auto result = ObjectLT::GetResult(item);
        ASSERT_TRUE(result && !result->empty()) << item;
        EXPECT_FALSE(buffs::isProductionProperty(result->front().key)) << item;
    }
    EXPECT_FALSE(buffs::isProductionProperty(422));
}

TEST_F(ItemRules, TheBonusLabel) {
    // Only values above 0 and up to 1 get a label; others give no text at all, which differs from
    // the "0%" of 0.001. 0.29 guards the rounding: 0.29 * 100 comes out just under 29 in a double,
    // and cutting off the fraction would show 28%.
    const std::pair<double, std::optional<std::string>> cases[] = {
        {0.25, "25%"}, {0.3, "30%"}, {0.29, "29%"}, {1, "100%"}, {0.001, "0%"}, {0, {}}, {-0.2, {}}, {1.5, {}}};
    for (const auto& [value, text] : cases) EXPECT_EQ(buffs::bonusText(value), text) << value;
}

TEST_F(ItemRules, TheBuffItemButton) {
    // The button shows either the use title or the price, not both. With release set it is
    // disabled and shows the price even when one is held. Property 480 offers its use only while
    // the shield is on: one held without a shield still shows the price, whereas 455 in the same
    // state can be used.
    struct Case {
        int64_t property;
        double count;
        bool release, shield;
        bool enabled, use, price;
    } cases[] = {
        {426, 2, false, false, true, true, false}, {426, 0, false, false, true, false, true},
        {480, 1, true, true, false, false, true},  {455, 1, true, true, false, false, true},
        {455, 0, true, false, false, false, true}, {480, 1, false, false, true, false, true},
        {480, 1, false, true, true, true, false},  {455, 1, false, false, true, true, false},
    };
    for (const auto& c : cases) {
        const auto b = buffs::itemButton(c.property, c.count, c.release, c.shield);
        SCOPED_TRACE(testing::Message() << c.property << " count " << c.count << " release " << c.release << " shield "
                                        << c.shield);
        EXPECT_EQ(b.enabled, c.enabled);
        EXPECT_EQ(b.useTitle, c.use);
        EXPECT_EQ(b.showPrice, c.price);
    }
    for (int64_t never : {455, 456, 457, 480, 466}) EXPECT_TRUE(buffs::coverNeverAsked(never)) << never;
    EXPECT_FALSE(buffs::coverNeverAsked(426));
}

TEST_F(ItemRules, SevenSourcesOnFourButtons) {
    using S = obtain::Source;
    // Keeps only the source and its state, in button order; the labels are checked apart at the
    // end.
    auto sources = [](const obtain::Facts& f) {
        std::vector<std::pair<S, bool>> out;
        for (const auto& r : obtain::buttonRows(f)) out.emplace_back(r.source, r.enabled);
        return out;
    };
    obtain::Facts none;
    EXPECT_EQ(sources(none),
              (std::vector<std::pair<S, bool>>{
                  {S::Goblin, false}, {S::Campaign, false}, {S::Roulette, false}, {S::CircleRoulette, false}}));
    obtain::Facts shop;
    shop.mainShopGives = true;
    // Enabled sources move to the front and both groups keep their fixed order, then the list is
    // cut at four. The shop is last of the seven, yet comes first here as the only one enabled,
    // and pushes the circle roulette off.
    EXPECT_EQ(sources(shop), (std::vector<std::pair<S, bool>>{
                                 {S::Shop, true}, {S::Goblin, false}, {S::Campaign, false}, {S::Roulette, false}}));
    // The goblin shop counts only while open; the turntable only with time left.
    obtain::Facts closed;
    closed.goblinGives = true;
    closed.turntableGives = true;
    closed.monsters = {30500};
    EXPECT_EQ(sources(closed),
              (std::vector<std::pair<S, bool>>{
                  {S::Monster, true}, {S::Goblin, false}, {S::Campaign, false}, {S::Roulette, false}}));
    obtain::Facts many;
    many.goblinOpen = many.goblinGives = true;
    many.zones = {{1, {101}}};
    many.rouletteGives = true;
    many.slotDataBack = many.slotGives = true;
    many.mainShopGives = true;
    // Five sources are enabled for four buttons, so the shop, last in the fixed order, is dropped
    // although it gives the item.
    EXPECT_EQ(sources(many), (std::vector<std::pair<S, bool>>{
                                 {S::Goblin, true}, {S::Campaign, true}, {S::Roulette, true}, {S::SlotMachine, true}}));
    const auto all = obtain::allSources(many);
    ASSERT_EQ(all.size(), 7u);
    // The full list keeps the fixed order whatever is enabled: the circle roulette is off here and
    // still stands fourth.
    const char* labels[] = {"rank_Golishoping_decripe", "title_pve_battle", "lucky_roulette", "lucky_circle_roulette",
                            "slot_machine_str",         "monster_drop",     "items_shop"};
    for (size_t i = 0; i < all.size(); ++i) EXPECT_EQ(all[i].label, labels[i]);
}

// The shipped data: monsters drop 55006 (the never-counted block left out);
// no shop is loaded, so only the drop enables a source.
TEST_F(ItemRules, TheFactsOfAnItemFromTheLookups) {
    const auto facts = obtain::factsFor(55006);
    EXPECT_FALSE(facts.monsters.empty());
    EXPECT_EQ(std::count(facts.monsters.begin(), facts.monsters.end(), obtain::kNeverCountedMonster), 0);
    EXPECT_FALSE(facts.mainShopGives);
    EXPECT_FALSE(facts.goblinOpen);
    const auto rows = obtain::buttonRows(facts);
    ASSERT_EQ(rows.size(), 4u);
    // Looks for the monster source at any place among the four. It is sixth in the fixed order, so
    // it gets a button only by being enabled and moved ahead of the disabled ones.
    const bool monsterEnabled = std::any_of(rows.begin(), rows.end(), [](const obtain::SourceRow& r) {
        return r.source == obtain::Source::Monster && r.enabled;
    });
    EXPECT_TRUE(monsterEnabled);
    EXPECT_TRUE(rows[0].enabled);
}

}  // namespace
