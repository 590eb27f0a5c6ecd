// The item screens headless on the screen test kit, with the game's texts
// and tables: the items screen's tabs and rows, the item cell's special
// items, time label and troop-piece mark, the buff list's rows, and the
// window of the ways to obtain an item.
#include <gtest/gtest.h>

#include "app/ModuleMgr.h"
#include "app/command/CmdPB.h"
#include "app/command/RecordingConnection.h"
#include "app/config/ltable/DescriptionLT.h"
#include "app/config/ltable/ItemLibClassify.h"
#include "app/config/ltable/ShopLT.h"
#include "app/config/ltable/WorldMapLT.h"
#include "app/constant/globalcmd.h"
#include "app/constant/objectCate.h"
#include "app/constant/whole/Guide.h"
#include "app/constant/whole/Player.h"
#include "app/controllers/ScreenRegistry.h"
#include "app/kit/ViewsFixture.h"
#include "app/kit/tabs/TabBarFourBtnLayer.h"
#include "app/kit/tabs/TabBarTwoBtnLayer.h"
#include "app/logic/ItemsRules.h"
#include "app/models/city/CityItem.h"
#include "app/models/city/CityMgr.h"
#include "app/models/general/BagMgr.h"
#include "app/models/general/ItemMgr.h"
#include "app/models/guide/GuideMgr.h"
#include "app/support/ReadingMirror.h"
#include "app/util/I18n.h"
#include "app/util/Localize.h"
#include "app/util/TextCatalogue.h"
#include "app/util/functionCommon/Language.h"
#include "app/views/buff/BuffItemController.h"
#include "app/views/buff/BuffShopController.h"
#include "app/views/hero/HeroFlagMentShop.h"
#include "app/views/items/ShopBagviewController.h"
#include "app/views/items/obtain/ChoiceViewWindow.h"
#include "app/views/items/obtain/PropGetController.h"
#include "app/widgets/UIPushButton.h"
#include "platform/ui/Button.h"
#include "platform/ui/TableView.h"
#include "platform/ui/Text.h"

namespace {

using namespace varo;
constexpr auto kCreateIfMissing = ItemMgr::IfMissing::Create;

class ItemScreens : public views_test::ViewsTest {
protected:
    ItemScreens() {
        TextCatalogue::shared().reset();
        localize::registerStringTables();
        functionCommon::setGameLanguage(LanguageType::ENGLISH);
        functionCommon::setMultiLanguagePostfix();
        ScreenRegistry::global().clearOpened();
    }
    ~ItemScreens() override { ScreenRegistry::global().clearOpened(); }

    void hold(int64_t objectId, int64_t privateId, int64_t count, const TimeInfo& time = {}) {
        mgr<ItemMgr>().AddItem({objectId, privateId}, count, kCreateIfMissing, time);
    }
    static std::shared_ptr<ItemsCell> bagCell(int64_t objectId, int64_t privateId, int64_t count) {
        ItemsCellParam p;
        p.shopType = items::SHOP_TYPE_BAG;
        p.bag = BagMgr::BagEntry{{objectId, privateId}, count, {}, {}};
        p.objID = objectId;
        return ItemsCell::create(p);
    }
    // The main shop's first goods at 250 gold, and its shop row.
    static items::ShopGoods firstGoods() {
        items::ShopGoods g;
        g.shopID = ShopLT::GetShopIDList(items::kMainShop).front();
        g.cond = {{342, 250, std::nullopt}};
        return g;
    }
    static std::shared_ptr<ItemsCell> shopCell(const items::ShopGoods& g) {
        ItemsCellParam p;
        p.shopType = items::SHOP_TYPE_SHOP;
        p.goods = g;
        p.objID = g.shopID;
        return ItemsCell::create(p);
    }
    static std::string textOf(const ItemsCell& cell, const char* name) {
        auto* l = cell.label(name);
        return l ? l->getString() : std::string("(none)");
    }
    std::vector<std::string> openedNames() const {
        std::vector<std::string> names;
        for (const auto& o : ScreenRegistry::global().opened()) names.push_back(o.name);
        return names;
    }
};

TEST_F(ItemScreens, TheTabsAsOpened) {
    struct Case {
        const char* what;
        std::optional<int> shopType;
        std::optional<int64_t> itemType;
        int shownShop;
        int64_t shownType;
    } cases[] = {
        {"no record: the bag's special items", {}, {}, 2, 6},
        {"the shop on the war tab", 1, 9, 1, 9},
        {"the shop with no type", 1, {}, 1, 6},
        {"a type above treasure", 1, 12, 1, 10},
        {"the bag ignores the type", 2, 8, 2, 6},
    };
    for (const auto& c : cases) {
        auto screen = kit.show(ShopBagviewController::create(c.shopType, c.itemType));
        EXPECT_EQ(screen->shopType(), c.shownShop) << c.what;
        EXPECT_EQ(screen->itemType(), c.shownType) << c.what;
        EXPECT_EQ(screen->bagBar() != nullptr, c.shownShop == 2) << c.what;
        EXPECT_EQ(screen->title(), i18nText("items_proptitle"));
        screen->removeFromParent();
    }
}

TEST_F(ItemScreens, TheBagStandsLeftAndSwitchingBackShowsTheSpecialTab) {
    auto screen = kit.show(ShopBagviewController::create(1, 9));
    auto* bar = screen->mainBar();
    ASSERT_TRUE(bar && bar->leftButton() && bar->rightButton());
    // The bag's button (tag 2) stands left of the shop's (tag 1).
    EXPECT_EQ(bar->leftButton()->getTag(), 1);
    EXPECT_LT(bar->rightButton()->getPositionX(), bar->leftButton()->getPositionX());
    EXPECT_EQ(bar->leftLabel()->getString(), i18nText("items_shop"));
    screen->selectMainTab(2);
    EXPECT_EQ(screen->shopType(), 2);
    EXPECT_EQ(screen->itemType(), 6);
    ASSERT_TRUE(screen->bagBar());
    EXPECT_TRUE(screen->bagBar()->isVisible());
    EXPECT_FALSE(screen->shopBar()->isVisible());
    // The bag has no war tab; its last tab lists the treasure type.
    EXPECT_EQ(screen->bagBar()->tab(4), nullptr);
    screen->selectItemTab(5);
    EXPECT_EQ(screen->itemType(), 10);
    screen->selectMainTab(1);
    EXPECT_EQ(screen->shopType(), 1);
    EXPECT_EQ(screen->itemType(), 6);
    EXPECT_TRUE(screen->shopBar()->isVisible());
    EXPECT_FALSE(screen->bagBar()->isVisible());
}

// The speed-up and resource guides point at the bag's tabs and select them.
TEST_F(ItemScreens, TheGuidesFindTheBagTabs) {
    auto screen = kit.show(ShopBagviewController::create());
    auto& guide = gModuleMgr().mgr<GuideMgr>();
    const std::pair<int64_t, int64_t> cases[] = {{WholeDefine::guideID::op_alliancePay_64014, 8},
                                                 {WholeDefine::guideID::op_alliancePay_64015, 7}};
    for (auto [guideID, type] : cases) {
        const auto* step = guide.guideWidget(guideID, ShopBagviewController::kGuideStep);
        ASSERT_TRUE(step && step->widget.lock()) << guideID;
        EXPECT_EQ(step->widget.lock().get(), screen->bagBar()->tab(int(type - 5)));
        step->action(*step->widget.lock());
        EXPECT_EQ(screen->itemType(), type);
    }
    // A screen opened on the shop has no bag tabs to show: the records stay.
    const auto* before =
        guide.guideWidget(WholeDefine::guideID::op_alliancePay_64014, ShopBagviewController::kGuideStep);
    auto shop = kit.show(ShopBagviewController::create(1, 9));
    EXPECT_FALSE(shop->bagBar());
    EXPECT_EQ(guide.guideWidget(WholeDefine::guideID::op_alliancePay_64014, ShopBagviewController::kGuideStep)
                  ->widget.lock()
                  .get(),
              before->widget.lock().get());
}

TEST_F(ItemScreens, TheBagTabsListTheHeldItemsOfTheirCategories) {
    hold(42000, 0, 2);   // a buff item: special
    hold(100010, 0, 1);  // an item: special
    hold(41000, 0, 0);   // none held: not listed
    auto screen = kit.show(ShopBagviewController::create());
    ASSERT_TRUE(screen->dataSource());
    std::vector<int64_t> ids;
    for (const auto& row : screen->dataSource()->rows()) ids.push_back(row.bag->GoodID.ObjectID);
    EXPECT_EQ(ids.size(), 2u);
    EXPECT_NE(std::find(ids.begin(), ids.end(), 42000), ids.end());
    EXPECT_NE(std::find(ids.begin(), ids.end(), 100010), ids.end());
    // A bag row is one cell high.
    auto* table = screen->table();
    for (size_t i = 0; i < ids.size(); ++i) EXPECT_EQ(screen->dataSource()->cellSizeForTable(*table, i).first, 137.f);
    // A use in the bag refreshes the row's count and button.
    mgr<ItemMgr>().AddItem({42000, 0}, -2);
    const size_t shield = size_t(std::find(ids.begin(), ids.end(), 42000) - ids.begin());
    mgr<BagMgr>().dispatchIDEvent({42000, 0});
    auto* row = screen->dataSource()->cellOf(shield);
    ASSERT_TRUE(row);
    EXPECT_FALSE(row->itemCell()->button()->isButtonEnabled());
    EXPECT_EQ(textOf(*row->itemCell(), "lab_own"), i18nText("items_lab_own", {{"num", 0}}));
}

// The shipped registry has no packs: a pack the server offers beyond it
// carries its own result.
TEST_F(ItemScreens, ShopRowsOfPacksAreTallerByTheirSureGoods) {
    const int64_t single = ShopLT::GetShopIDList(items::kMainShop).front();
    items::ShopGoods pack;
    pack.shopID = 129990;
    pack.cond = {{342, 100, std::nullopt}};
    pack.result = {{42000, 1, 1}, {41000, 2, 1}, {42003, 1, 0.5}, {43000, 5, 1}};
    items::ShopGoods one;
    one.shopID = single;
    one.cond = {{342, 250, std::nullopt}};
    one.result = {{42000, 1, 1}, {41000, 2, 1}};  // the registry's row holds
    std::vector<ShopBagRow> rows = {{pack, {}}, {one, {}}};
    auto table = plat::ui::TableView::create({640, 700});
    kit.show(table);
    auto source = TableViewDataSourceBase::make<ShopBagDataSource>(table, rows, items::SHOP_TYPE_SHOP);
    EXPECT_EQ(source->cellSizeForTable(*table, 0).first, 137.f + 3 * 56.f);
    EXPECT_EQ(source->cellSizeForTable(*table, 1).first, 137.f);
    auto* packRow = source->cellOf(0);
    ASSERT_TRUE(packRow);
    ASSERT_EQ(packRow->lines().size(), 3u);
    EXPECT_EQ(packRow->getContentSize().height, 305.f);
    // Lines stack up from the bottom in result order, the even places shaded.
    EXPECT_EQ(packRow->lines()[2]->getPositionY(), 0.f);
    EXPECT_EQ(packRow->lines()[0]->getPositionY(), 112.f);
    EXPECT_FALSE(packRow->lines()[0]->widget("img_bk")->isVisible());
    EXPECT_TRUE(packRow->lines()[1]->widget("img_bk")->isVisible());
    EXPECT_TRUE(packRow->lines()[2]->widget("img_bk")->isVisible());
    // The item cell stands above the lines; the price is on the button.
    EXPECT_EQ(packRow->itemCell()->getPositionY(), 168.f);
    EXPECT_EQ(packRow->itemCell()->label("lab_gold")->getString(), "100");
    EXPECT_TRUE(packRow->itemCell()->label("lab_gold")->isVisible());
    // Reused for the single goods, the row drops its lines.
    packRow->resetData(items::SHOP_TYPE_SHOP, rows[1]);
    EXPECT_TRUE(packRow->lines().empty());
    EXPECT_EQ(packRow->getContentSize().height, 137.f);
    source->cleanup();
}

TEST_F(ItemScreens, AShopCellOpensTheBuyWindow) {
    const items::ShopGoods g = firstGoods();
    auto cell = kit.show(shopCell(g));
    cell->onButton();
    ASSERT_EQ(openedNames(), std::vector<std::string>{"BagItemWindow"});
    const auto& args = ScreenRegistry::global().opened().front().args;
    EXPECT_EQ(plat::field<int64_t>(args, "type", 0), 1);
    EXPECT_EQ(plat::field<int64_t>(args, "shopId", 0), g.shopID);
    EXPECT_EQ(plat::field<double>(args, "priceGet", 0), 250);
}

TEST_F(ItemScreens, SpecialItemsInTheBag) {
    hold(102005, 0, 1);
    hold(102004, 0, 3);
    // The object data gives the special items no use condition: their
    // buttons show all the same; an ordinary item without one has none.
    auto rename = kit.show(bagCell(102005, 0, 1));
    EXPECT_TRUE(rename->button()->isVisible());
    hold(1000001, 0, 1);
    EXPECT_FALSE(kit.show(bagCell(1000001, 0, 1))->button()->isVisible());
    EXPECT_TRUE(kit.show(bagCell(100001, 0, 1))->button()->isVisible());
    rename->onButton();
    ASSERT_EQ(openedNames(), std::vector<std::string>{"ChangeNameWindow"});
    EXPECT_EQ(plat::textField(ScreenRegistry::global().opened().front().args, "title"), i18nText("title_change_name"));
    auto senior = kit.show(bagCell(102004, 0, 3));
    EXPECT_EQ(senior->button()->getButtonLabel()->getString(), i18nText("items_lab_info"));
    auto ordinary = kit.show(bagCell(102005, 0, 1));
    EXPECT_EQ(ordinary->button()->getButtonLabel()->getString(), i18nText("items_lab_use"));
}

TEST_F(ItemScreens, AVoucherCountsDownAndIsUsableOnlyWhileItRuns) {
    TimeInfo time;
    time.timeID = 7;
    time.remaining = 90000;
    time.interval = 90000;
    hold(100006, 31, 1, time);
    auto cell = kit.show(bagCell(100006, 31, 1));
    ASSERT_TRUE(cell->label("lab_time"));
    EXPECT_TRUE(cell->label("lab_time")->isVisible());
    EXPECT_NE(textOf(*cell, "lab_time").find("1d 01:00:00"), std::string::npos) << textOf(*cell, "lab_time");
    EXPECT_TRUE(cell->button()->isButtonEnabled());
    kit.clock().passWithoutFrames(89999);
    kit.advance(1.5);
    cell->updateTimeLab();
    EXPECT_FALSE(cell->label("lab_time")->isVisible());
    EXPECT_FALSE(cell->button()->isButtonEnabled());
    // A voucher with no time record cannot be used at its first update.
    hold(100007, 0, 1);
    auto bare = kit.show(bagCell(100007, 0, 1));
    bare->updateTimeLab();
    EXPECT_FALSE(bare->button()->isButtonEnabled());
}

TEST_F(ItemScreens, TheTroopPieceMarkComesAndGoesWithTheItem) {
    int64_t piece = 0;
    for (int64_t id = 55000; id < 59000 && !piece; ++id)
        if (ItemLibClassify::GetCateIDOID(id) == objectCateID::ARMY_PIECES) piece = id;
    ASSERT_TRUE(piece);
    hold(piece, 0, 2);
    auto cell = kit.show(bagCell(piece, 0, 2));
    ASSERT_TRUE(cell->pieceMark());
    EXPECT_TRUE(cell->pieceMark()->isVisible());
    ItemsCellParam other;
    other.shopType = items::SHOP_TYPE_BAG;
    other.bag = BagMgr::BagEntry{{42000, 0}, 1, {}, {}};
    other.objID = 42000;
    cell->resetData(other);
    EXPECT_FALSE(cell->pieceMark()->isVisible());
}

TEST_F(ItemScreens, TheBuffListAddsItsRowsOneByOneInOrder) {
    auto screen = kit.show(BuffShopControllerNew::create());
    auto* list = screen->list();
    kit.stepFrames(1);
    EXPECT_LT(list->order().size(), 3u);
    kit.advance(1.0);
    EXPECT_FALSE(list->filling());
    // The throne rows are listed only while their buffs are held.
    EXPECT_EQ(list->order(), (std::vector<int64_t>{471, 466, 455, 480, 451, 452, 426, 431, 427, 456, 457, 422, 417, 419,
                                                   416, 418, 425}));
    EXPECT_EQ(screen->title(), i18nText("buff_shop_title"));
}

// The boosts' rows read from the right in Arabic: the icon at the right, the
// name and description from it leftwards, the go button at the left.
TEST_F(ItemScreens, TheBuffRowsReadFromTheRightInArabic) {
    testutil::expectTurnedOverInArabic(
        [&] {
            auto screen = kit.show(BuffShopControllerNew::create());
            kit.advance(1.0);
            return screen;
        },
        {"img_item_box", "img_icon", "lab_name", "lab_desc", "btn_to"}, "buff_type_cell");
}

// The bag's and the shop's rows read from the right in Arabic, as the
// boosts' rows: the item's picture at the right, its name, description and
// count from it leftwards, the use button (a price from its gold at the
// right) and the time left at the left.
TEST_F(ItemScreens, TheItemRowsReadFromTheRightInArabic) {
    hold(102005, 0, 3);
    testutil::expectTurnedOverInArabic(
        [&] { return kit.show(bagCell(102005, 0, 3)); },
        {"img_bg", "img_icon", "lab_desc", "lab_detail", "img_num_bg", "lab_own", "btn_buy"});
    testutil::expectTurnedOverInArabic([&] { return kit.show(shopCell(firstGoods())); },
                                       {"img_icon", "lab_desc", "btn_buy", "img_gold", "lab_gold"});
}

// Every screen's row of the item row layout reads from the right in Arabic,
// as the bag's: the boosts of one kind, the obtain screen's purchase and
// owned rows, an officer's shard shop.
TEST_F(ItemScreens, EachScreensItemRowReadsFromTheRightInArabic) {
    hold(90001, 0, 2);
    const auto goods = buffShopGoods(426);
    ASSERT_FALSE(goods.empty());
    ShopCmd::ShopGoods shard;
    shard.shopID = firstGoods().shopID;
    shard.cond = {{342, 500}};
    struct Case {
        const char* row;
        std::function<std::shared_ptr<plat::Node>()> make;
        std::vector<std::string> parts;
    } cases[] = {
        {"a boost's row",
         [&] { return BuffItemCell::create(goods.front(), 426, 3); },
         {"img_bg", "img_icon", "lab_desc", "lab_detail", "lab_own", "btn_buy"}},
        {"a purchase row",
         [&] {
             return PropItemCell::create({firstGoods(), 2500});
         },
         {"img_bg", "img_icon", "lab_desc", "lab_detail", "lab_own", "btn_buy"}},
        {"an owned row",
         [&] {
             ResourceGoodsItem::Param p;
             p.owned = BagMgr::BagEntry{{90001, 0}, 2, {}, {}};
             return ResourceGoodsItem::create(p);
         },
         {"img_bg", "img_icon", "lab_desc", "lab_own", "btn_buy"}},
        {"a shard's row",
         [&] { return HeroFlagMentShopCell::create(shard); },
         {"img_bg", "img_icon", "lab_desc", "lab_detail", "lab_own", "btn_buy"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.row);
        testutil::expectTurnedOverInArabic([&] { return kit.show(c.make()); }, c.parts);
    }
}

TEST_F(ItemScreens, TheChoiceWindowShowsFourButtonsEnabledFirst) {
    auto window = kit.show(ChoiceViewWindow::create(ChoiceViewWindow::rowsFor(55006)));
    ASSERT_EQ(window->rows().size(), 4u);
    ASSERT_TRUE(window->buttonAt(0));
    EXPECT_TRUE(window->buttonAt(0)->isButtonEnabled());
    EXPECT_FALSE(window->buttonAt(3)->isButtonEnabled());
    // An item nothing gives: four disabled sources, in their order.
    auto none = kit.show(ChoiceViewWindow::create(ChoiceViewWindow::rowsFor(1)));
    const std::string names[] = {i18nText("rank_Golishoping_decripe"), i18nText("title_pve_battle"),
                                 i18nText("lucky_roulette"), i18nText("lucky_circle_roulette")};
    for (size_t i = 0; i < 4; ++i) {
        EXPECT_EQ(none->rows()[i].name, names[i]);
        EXPECT_FALSE(none->buttonAt(i)->isButtonEnabled());
    }
}

TEST_F(ItemScreens, TheItemWindowLeadsToTheShopOrToTheSources) {
    auto buy = kit.show(ObtainItemWindow::create({55006, true}));
    EXPECT_EQ(buy->useButton()->getButtonLabel()->getString(), i18nText("items_lab_buy"));
    buy->onUse();
    ASSERT_EQ(openedNames(), std::vector<std::string>{"ShopBagviewController"});
    const auto& args = ScreenRegistry::global().opened().front().args;
    EXPECT_EQ(plat::field<int>(args, "shopType", 0), 1);
    EXPECT_EQ(plat::field<int>(args, "itemType", 0), 9);
    auto get = kit.show(ObtainItemWindow::create({55006, false}));
    EXPECT_EQ(get->useButton()->getButtonLabel()->getString(), i18nText("btn_title_getresource"));
    get->onUse();
    kit.stepFrames(1);
    EXPECT_TRUE(kit.find("ChoiceViewWindow"));
}

// The monster source opens the list of the monsters that drop the item,
// also for one; each row's go button leads to the map and closes the list.
TEST_F(ItemScreens, TheMonsterSourceListsThePlaces) {
    const auto rows = ChoiceViewWindow::rowsFor(55006);
    const auto monster =
        std::find_if(rows.begin(), rows.end(), [](const auto& r) { return r.name == i18nText("monster_drop"); });
    ASSERT_NE(monster, rows.end());
    ASSERT_TRUE(monster->callback);
    monster->callback();
    kit.stepFrames(1);
    auto* list = dynamic_cast<ChoiceWithInfoAndButtonView*>(kit.find("ChoiceWithInfoAndButtonView"));
    ASSERT_TRUE(list);
    std::vector<int64_t> dropping;
    for (int64_t block : WorldMapLT::GetDropMonsterId(55006))
        if (block != obtain::kNeverCountedMonster) dropping.push_back(block);
    EXPECT_EQ(list->rowCount(), dropping.size());
    ASSERT_TRUE(list->goButton(0));
    EXPECT_EQ(list->goButton(0)->getButtonLabel()->getString(), i18nText("btn_title_goto"));
    const auto places = monsterPlaces({dropping.front()});
    ASSERT_EQ(places.size(), 1u);
    // The table's name already carries the level ("Rebels Lv.3"): it is
    // not written twice.
    const std::string name = DescriptionLT::GetName(dropping.front());
    const std::string level = std::to_string(WorldMapLT::GetMLV(dropping.front()).value_or(0));
    ASSERT_NE(name.find(level), std::string::npos);
    EXPECT_EQ(places.front().desc, name);
}

TEST_F(ItemScreens, TheRandomTeleportAsksTheMapToMoveTheCurrentCityAtRandom) {
    commandtest::RecordingConnection wire;
    CmdPB::setSvrConn(&wire);
    CityItem city(ObjectIdPair{30001, 1});
    mgr<CityMgr>().SetCurrentCityItem(city);
    hold(102003, 0, 1);
    kit.show(bagCell(102003, 0, 1))->onButton();
    ASSERT_EQ(wire.sent.size(), 1u);
    EXPECT_EQ(wire.sent[0].Cmd(), static_cast<uint32_t>(globalcmd::CMD_CITY_MODULE));
    EXPECT_EQ(wire.sent[0].Action(), static_cast<uint32_t>(globalcmd::CTS_MOVE_CITY));
    plat::Record body;
    ASSERT_TRUE(CmdPB::decode("tutorial.MoveCityPB", wire.sent[0].ReadBinary(), body));
    EXPECT_EQ(body["randMove"], true);
    EXPECT_EQ(body["cityID"]["ObjectID"], 30001);
    CmdPB::reset();
}

}  // namespace
