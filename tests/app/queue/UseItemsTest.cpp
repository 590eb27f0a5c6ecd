// The speed-up screen on the screen test kit with the game's tables: the
// free row of a building that unlocks at the free time, the owned items no
// shop sells before the main shop's goods, each row's mode following the
// held count, what a tap does in each mode, the screen following its queue
// and closing when it ends, the gem-removal rows; and the item window's
// count range of a speed-up bounded by what the queue needs and what the
// player holds or can afford; the sample opening's title in each language.
#include <gtest/gtest.h>

#include <map>
#include <string>
#include <tuple>
#include <vector>

#include "app/ModuleMgr.h"
#include "app/command/CmdPB.h"
#include "app/command/Svrconn.h"
#include "app/command/cmdbase.h"
#include "app/command/shop/ShopCmd.h"
#include "app/constant/Build_Cate.h"
#include "app/constant/globalcmd.h"
#include "app/constant/objectCate.h"
#include "app/constant/whole/Guide.h"
#include "app/constant/whole/Queues.h"
#include "app/constant/whole/WorldMap.h"
#include "app/controllers/ScreenRegistry.h"
#include "app/kit/CommonViewsFixture.h"
#include "app/kit/bars/TimeLoadingBarBase.h"
#include "app/kit/items/BagItemWindow.h"
#include "app/kit/overlays/WaitingView.h"
#include "app/models/city/CityMgr.h"
#include "app/models/general/BagMgr.h"
#include "app/models/general/ItemMgr.h"
#include "app/models/guide/GuideMgr.h"
#include "app/models/queue/QueueRequests.h"
#include "app/models/queue/TimeQueueMgr.h"
#include "app/models/research/ResearchInstituteMgr.h"
#include "app/models/shop/ShopMgr.h"
#include "app/models/worldmap/WorldMapMgr.h"
#include "app/queue/QueueFixture.h"
#include "app/support/HandedReplies.h"
#include "app/support/SideBySide.h"
#include "app/util/I18n.h"
#include "app/util/Localize.h"
#include "app/views/items/use/UseItemsController.h"
#include "platform/net/CommandMessage.h"
#include "platform/ui/Button.h"
#include "platform/ui/Text.h"

namespace {

using varo::mgr;
using varo::UseItemCell;
using varo::UseItemCellParam;
using varo::UseItemsController;
namespace QT = varo::WholeDefine::QueueType;
namespace gc = varo::globalcmd;

std::string textOf(const UseItemCell& row, const char* name) {
    auto* label = dynamic_cast<plat::ui::Text*>(row.widget(name));
    return label ? label->getString() : "<none>";
}

class UseItemsTest : public views_test::CommonViewsTest {
protected:
    UseItemsTest() {
        // A connection that is never opened: the managers' reply rows
        // register with it, and the tests hand it the replies.
        varo::gModuleMgr().setObject("svrconn", std::make_shared<varo::Svrconn>(plat::Record{{"id", "svrconn"}}));
        varo::localize::registerStringTables();
        varo::CmdPB::setSvrConn(&sink);
        varo::CityItem city(1);
        city.setBuilding(varo::Build_Cate::Build_Castle, 1, 5);
        mgr<varo::CityMgr>().SetCurrentCityItem(std::move(city));
    }
    ~UseItemsTest() override { varo::CmdPB::reset(); }

    void hold(int64_t objectID, int64_t count) {
        auto& items = mgr<varo::ItemMgr>();
        const int64_t now = items.GetItemCount(objectID, 0);
        items.AddItem({objectID, 0}, count - now, varo::ItemMgr::IfMissing::Create);
    }
    void bagChanged() { mgr<varo::BagMgr>().dispatchModuleEvent(varo::BagMgr::GoodsChanged{"CHANGE", {}}); }
    // The main shop's data reply as the server sends it: goods of
    // (shop id, item, gold price), on the speed-up tab.
    void mainShopLoaded(std::vector<std::tuple<int64_t, int64_t, int64_t>> goods) {
        mgr<varo::ShopMgr>().ReqShopInfo(varo::objectCateID::SHOP_ITEM);  // it keeps the shops it asked for
        plat::Record items = plat::Record::array();
        for (auto [shopID, item, price] : goods)
            items.push_back({{"shopID", shopID},
                             {"detailTab", 8},
                             {"cond", {{{"key", 342}, {"value", price}}}},
                             {"result", {{{"key", item}, {"value", 1}}}}});
        plat::Record data{{"err", 0},
                          {"managerID", varo::objectCateID::SHOP_ITEM},
                          {"sysTime", "2026-12-31 12:00:00"},
                          {"endTime", "2027-01-31 12:00:00"},
                          {"shopItem", std::move(items)}};
        ASSERT_TRUE(testutil::handReply(varo::ShopCmd::ShopDataBack.cmd, varo::ShopCmd::ShopDataBack.action,
                                        "tutorial.ShopPB", data));
        ASSERT_NE(mgr<varo::ShopMgr>().GetShopInfo(varo::objectCateID::SHOP_ITEM), nullptr);
        sent.clear();
    }
    // The two speed-ups of the main shop the tests buy, and a good of
    // another category.
    void speedUpsLoaded() { mainShopLoaded({{120027, 46000, 10}, {120028, 46005, 50}, {120034, 90000, 100}}); }

    std::shared_ptr<UseItemsController> open(int64_t cateid, int64_t queueCate, int64_t timeID,
                                             plat::Record extra = plat::Record::object()) {
        plat::Record args = {{"cateid", cateid}, {"title", "Speed Up"}, {"queueCate", queueCate}, {"timeID", timeID}};
        args.update(extra);
        auto screen = UseItemsController::create(UseItemsController::paramOf(args));
        kit.show(screen);
        return screen;
    }
    // A research queue of 5000 s left, timer 601.
    void research() {
        mgr<varo::ResearchInstituteMgr>().researchQueues().put(
            queues::queueEntry(601, QT::TechProQue, 5000, "2026-12-31 09:00:00", 0));
    }
    // Every planned row made.
    void filled(const UseItemsController& screen) {
        kit.advance(UseItemsController::kFillPeriod * double(screen.plannedRows() + 2));
        ASSERT_EQ(screen.rows().size(), screen.plannedRows());
    }
    const UseItemCell* rowOf(const UseItemsController& screen, UseItemCellParam::Kind kind, int64_t index) {
        for (const auto& row : screen.rows())
            if (row->param().kind == kind && row->param().index == index) return row.get();
        return nullptr;
    }

    std::vector<plat::CommandMessage> sent;
    varo::CommandSinkFn sink{[this](const plat::CommandMessage& m) { sent.push_back(m); }};
};

TEST_F(UseItemsTest, ABuildingScreenListsTheFreeRowThenItemsNoShopSellsThenTheShopsGoods) {
    // 46003 is on the not-for-sale list; the main shop sells 46000 (one held)
    // and 46005 (none held, 50 gold).
    speedUpsLoaded();
    hold(46003, 2);
    hold(46000, 1);
    mgr<varo::CityMgr>().buildingQueues().put(
        queues::queueEntry(501, QT::BuildingProQue, 400, "2026-12-31 09:00:00", 1));
    auto screen = open(varo::objectCateID::SEEP_UP_ITEM, QT::BuildingProQue, 501,
                       {{"ObjectID", varo::Build_Cate::Build_Castle}, {"PrivateID", 1}});
    // The free row comes at once, the others one a tick.
    ASSERT_EQ(screen->rows().size(), 1u);
    const auto& free = *screen->rows()[0];
    EXPECT_EQ(free.param().kind, UseItemCellParam::Kind::Free);
    filled(*screen);
    EXPECT_EQ(screen->rows()[1]->param().kind, UseItemCellParam::Kind::NotForSale);
    EXPECT_EQ(screen->rows()[1]->param().index, 46003);
    EXPECT_EQ(screen->rows()[2]->param().kind, UseItemCellParam::Kind::Shop);

    // 400 s left, 300 s free: locked, counting down to the free time.
    EXPECT_FALSE(free.freeUsable());
    EXPECT_EQ(textOf(free, "lab_desc"), "Free speed-up below 00:01:40");
    EXPECT_FALSE(free.widget("lab_own")->isVisible());
    kit.advance(50);
    EXPECT_EQ(textOf(free, "lab_desc"), "Free speed-up below 00:00:50");
    kit.advance(51);
    EXPECT_TRUE(free.freeUsable());
    EXPECT_EQ(textOf(free, "lab_desc"), "Free speed-up available");

    // Each shop row acts on the held item, or buys at the good's price.
    const UseItemCell* one = rowOf(*screen, UseItemCellParam::Kind::Shop, 120027);
    const UseItemCell* none = rowOf(*screen, UseItemCellParam::Kind::Shop, 120028);
    ASSERT_TRUE(one && none);
    EXPECT_FALSE(one->buyAndUse());
    EXPECT_EQ(one->actsOn(), 46000);
    EXPECT_EQ(textOf(*one, "lab_own"), "Owned: 1");
    EXPECT_FALSE(one->widget("lab_gold")->isVisible());
    EXPECT_EQ(one->button()->getTitleText(), "Use");
    EXPECT_TRUE(none->buyAndUse());
    EXPECT_EQ(none->actsOn(), 120028);
    EXPECT_TRUE(none->widget("lab_gold")->isVisible());
    EXPECT_EQ(textOf(*none, "lab_gold"), "50");
    EXPECT_EQ(none->button()->getTitleText(), "");

    // The mode follows the held count both ways.
    hold(46005, 3);
    bagChanged();
    EXPECT_FALSE(none->buyAndUse());
    EXPECT_EQ(none->actsOn(), 46005);
    EXPECT_EQ(textOf(*none, "lab_own"), "Owned: 3");
    hold(46005, 0);
    bagChanged();
    EXPECT_TRUE(none->buyAndUse());

    // Using the last item no shop sells rebuilds the list without its row.
    hold(46003, 0);
    bagChanged();
    filled(*screen);
    EXPECT_FALSE(rowOf(*screen, UseItemCellParam::Kind::NotForSale, 46003));
    EXPECT_EQ(screen->rows()[0]->param().kind, UseItemCellParam::Kind::Free);
}

// The goods come from the main shop as the server loaded it, in its order and
// at its prices; before it is in there are none.
TEST_F(UseItemsTest, TheShopRowsAreTheLoadedMainShopsGoods) {
    hold(46003, 2);
    mgr<varo::ResearchInstituteMgr>().researchQueues().put(
        queues::queueEntry(602, QT::TechProQue, 5000, "2026-12-31 09:00:00", 0));
    auto before = open(varo::objectCateID::SEEP_UP_ITEM, QT::TechProQue, 602);
    filled(*before);
    ASSERT_EQ(before->rows().size(), 1u);
    EXPECT_EQ(before->rows()[0]->param().kind, UseItemCellParam::Kind::NotForSale);
    before->removeFromParent();

    // The server's own prices and order; a good of another category is left out.
    mainShopLoaded({{120028, 46005, 45}, {120034, 90000, 100}, {120027, 46000, 12}});
    auto screen = open(varo::objectCateID::SEEP_UP_ITEM, QT::TechProQue, 602);
    filled(*screen);
    std::vector<int64_t> shopRows;
    for (const auto& row : screen->rows())
        if (row->param().kind == UseItemCellParam::Kind::Shop) shopRows.push_back(row->param().index);
    EXPECT_EQ(shopRows, (std::vector<int64_t>{120028, 120027}));
    const UseItemCell* dear = rowOf(*screen, UseItemCellParam::Kind::Shop, 120028);
    ASSERT_TRUE(dear);
    EXPECT_EQ(textOf(*dear, "lab_gold"), "45");
}

TEST_F(UseItemsTest, ATapUsesOneItemAtOnceAndOpensTheItemWindowForMoreOrForAPurchase) {
    speedUpsLoaded();
    hold(46003, 2);
    hold(46000, 1);
    mgr<varo::ResearchInstituteMgr>().researchQueues().put(
        queues::queueEntry(601, QT::TechProQue, 5000, "2026-12-31 09:00:00", 0));
    std::vector<int64_t> guideDone;
    auto hearing = mgr<varo::GuideMgr>().addModuleEventListener(
        [&](const varo::GuideMgr::GuideFinished& e) { guideDone.push_back(e.guideID); });
    auto screen = open(varo::objectCateID::SEEP_UP_ITEM, QT::TechProQue, 601);
    EXPECT_TRUE(guideDone.empty());
    filled(*screen);
    // Research has no free row.
    EXPECT_EQ(screen->rows()[0]->param().kind, UseItemCellParam::Kind::NotForSale);
    // Once full, the second item row's button is the tutorial's target.
    const auto* target = mgr<varo::GuideMgr>().guideWidget(varo::WholeDefine::guideID::op_UserItem, 5);
    ASSERT_TRUE(target);
    EXPECT_EQ(target->widget.lock().get(), screen->rows()[1]->button());
    EXPECT_EQ(guideDone, std::vector<int64_t>{varo::WholeDefine::guideID::op_UserItem});
    auto& registry = varo::ScreenRegistry::global();
    registry.clearOpened();
    auto tap = [](const UseItemCell* row) {
        ASSERT_TRUE(row);
        const_cast<UseItemCell*>(row)->btnTap(*row->button());
    };
    // Exactly one held: used at once, with no count.
    tap(rowOf(*screen, UseItemCellParam::Kind::Shop, 120027));
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_EQ(sent[0].Action(), static_cast<uint32_t>(gc::CTS_TIME_SPEED_UP));
    EXPECT_TRUE(registry.opened().empty());
    // Two held: the item window picks the count.
    tap(rowOf(*screen, UseItemCellParam::Kind::NotForSale, 46003));
    // None held: the item window buys and uses.
    tap(rowOf(*screen, UseItemCellParam::Kind::Shop, 120028));
    EXPECT_EQ(sent.size(), 1u);
    ASSERT_EQ(registry.opened().size(), 2u);
    const auto& use = registry.opened()[0];
    EXPECT_EQ(use.name, "BagItemWindow");
    EXPECT_EQ(use.args["type"], 10);
    EXPECT_EQ(use.args["objID"], 46003);
    EXPECT_EQ(use.args["bagCount"], 2);
    EXPECT_EQ(use.args["timeInfo"]["timeID"], 601);
    const auto& buy = registry.opened()[1];
    EXPECT_EQ(buy.args["type"], 9);
    EXPECT_EQ(buy.args["shopId"], 120028);
    EXPECT_EQ(buy.args["bagCount"], 0);
    EXPECT_EQ(buy.args["priceGet"], 50);
}

TEST_F(UseItemsTest, TheScreenTakesItsQueuesNewRecordAndClosesWhenTheQueueEnds) {
    hold(46000, 1);
    auto& research = mgr<varo::ResearchInstituteMgr>();
    research.researchQueues().put(queues::queueEntry(601, QT::TechProQue, 5000, "2026-12-31 09:00:00", 0));
    auto screen = open(varo::objectCateID::SEEP_UP_ITEM, QT::TechProQue, 601);
    // A speed-up: the owner's newer record is shown at once.
    varo::TimeInfo faster = *screen->timeInfo();
    faster.remaining = 61;
    research.UpdateTimeQueue(faster);
    EXPECT_EQ(screen->bar()->label()->getString(), "00:01:01");
    // Another queue's end changes nothing; its own end closes the screen.
    mgr<varo::TimeQueueMgr>().dispatchQueueEvent("REMOVE", QT::TechProQue, 999);
    EXPECT_FALSE(screen->closed());
    research.RemoveTimeQueue(601, QT::TechProQue);
    EXPECT_TRUE(screen->closed());

    // The countdown reaching zero closes it too.
    research.researchQueues().put(queues::queueEntry(602, QT::TechProQue, 3, "2026-12-31 09:00:00", 0));
    auto ending = open(varo::objectCateID::SEEP_UP_ITEM, QT::TechProQue, 602);
    kit.advance(5);
    EXPECT_TRUE(ending->closed());
}

// Opened by name with its sample (as --open and the all-screens check open
// it), the screen is titled as the research screen titles it: in the
// language shown.
TEST_F(UseItemsTest, TheSampleOpeningIsTitledInTheLanguageShown) {
    const varo::ScreenEntry* entry = varo::ScreenRegistry::global().find(UseItemsController::kScreenName);
    ASSERT_NE(entry, nullptr);
    testutil::inEachPlayedLanguage([&](const std::string& code) {
        auto screen = UseItemsController::create(UseItemsController::paramOf(entry->demoArgs()));
        EXPECT_EQ(screen->title(), varo::i18nText("speedup_research"));
        if (code != "en") {
            EXPECT_NE(screen->title(), "Speed Up Research");
        }
    });
}

// The row's layout ships no right-to-left file: in Arabic every part of a
// row stands turned over (icon at the right end, button at the left, the
// description's lines to the right), in the other languages as laid out.
TEST_F(UseItemsTest, ARowReadsRightToLeftInArabic) {
    hold(46003, 2);
    research();
    std::map<std::string, plat::Vec2> english;  // each part's x and anchor's x
    testutil::inEachPlayedLanguage([&](const std::string& code) {
        auto screen = open(varo::objectCateID::SEEP_UP_ITEM, QT::TechProQue, 601);
        filled(*screen);
        const UseItemCell* row = rowOf(*screen, UseItemCellParam::Kind::NotForSale, 46003);
        ASSERT_NE(row, nullptr);
        const float width = row->getContentSize().width;
        for (const char* name : {"img_icon", "lab_desc", "lab_own", "btn_buy", "panel_left"}) {
            const plat::Node* part = row->widget(name);
            ASSERT_NE(part, nullptr) << name;
            const plat::Vec2 shown{part->getPositionX(), part->getAnchorPoint().x};
            if (code == "en") english[name] = shown;
            const plat::Vec2 laid = english[name];
            const bool turned = code == "ar";
            EXPECT_FLOAT_EQ(shown.x, turned ? width - laid.x : laid.x) << name;
            EXPECT_FLOAT_EQ(shown.y, turned ? 1 - laid.y : laid.y) << name << "'s anchor";
        }
        EXPECT_EQ(row->widget("img_icon")->getPositionX() > row->widget("btn_buy")->getPositionX(), code == "ar");
        auto* detail = dynamic_cast<plat::ui::Text*>(row->widget("lab_detail"));
        ASSERT_NE(detail, nullptr);
        EXPECT_EQ(detail->label().getHorizontalAlignment() == plat::TextHAlignment::Right, code == "ar")
            << "the description's lines end at its box's right in Arabic";
        screen->removeFromParent();
    });
}

TEST_F(UseItemsTest, AMarchScreenSpeedsUpThroughTheArmiesAndClosesWhenItsMarchLeaves) {
    mainShopLoaded({{120063, 47400, 300}});
    hold(47400, 2);
    auto& marches = mgr<varo::WorldMapMgr>().marchQueues();
    auto march = queues::queueEntry(701, QT::MarchQue, 600, "2026-12-31 09:00:00", 1);
    march.cate = varo::WholeDefine::BattleQueue_Cate::BattleQueue_Battle;
    march.armyInfo.armyID = 44;
    marches.put(march);
    std::vector<std::tuple<int64_t, int64_t, int64_t, bool>> asked;
    auto handler = varo::QueueRequests::setMarchSpeedUp(
        [&](int64_t army, int64_t timeID, int64_t item, bool buy, std::optional<int64_t>) {
            asked.emplace_back(army, timeID, item, buy);
        });
    auto screen = open(varo::objectCateID::EXPEDITION_ITEM, QT::MarchQue, 701, {{"armyID", 44}});
    filled(*screen);
    ASSERT_FALSE(screen->rows().empty());
    const auto& row = *screen->rows()[0];
    const_cast<UseItemCell&>(row).btnTap(*row.button());
    ASSERT_EQ(asked.size(), 1u);
    EXPECT_EQ(std::get<0>(asked[0]), 44);
    EXPECT_EQ(std::get<1>(asked[0]), 701);
    EXPECT_EQ(std::get<2>(asked[0]), 47400);
    EXPECT_FALSE(std::get<3>(asked[0]));
    // Never through the queue hub.
    EXPECT_TRUE(sent.empty());

    // A building's event leaves it open; the march list without it closes it.
    mgr<varo::TimeQueueMgr>().dispatchQueueEvent("ADD", QT::BuildingProQue, 5);
    EXPECT_FALSE(screen->closed());
    mgr<varo::TimeQueueMgr>().dispatchQueueEvent("ADD", QT::MarchQue, 0);
    EXPECT_FALSE(screen->closed());
    marches.clear();
    mgr<varo::TimeQueueMgr>().dispatchQueueEvent("ADD", QT::MarchQue, 0);
    EXPECT_TRUE(screen->closed());
}

TEST_F(UseItemsTest, AMarchSpeedUpBoughtWithGoldHoldsItsButtonUntilTheAnswer) {
    mainShopLoaded({{120063, 47400, 300}});
    auto& marches = mgr<varo::WorldMapMgr>().marchQueues();
    auto march = queues::queueEntry(702, QT::MarchQue, 600, "2026-12-31 09:00:00", 1);
    march.cate = varo::WholeDefine::BattleQueue_Cate::BattleQueue_Battle;
    march.armyInfo.armyID = 45;
    marches.put(march);
    std::vector<bool> asked;
    auto handler = varo::QueueRequests::setMarchSpeedUp(
        [&](int64_t, int64_t, int64_t, bool buy, std::optional<int64_t>) { asked.push_back(buy); });
    auto screen = open(varo::objectCateID::EXPEDITION_ITEM, QT::MarchQue, 702, {{"armyID", 45}});
    filled(*screen);
    ASSERT_FALSE(screen->rows().empty());
    auto& row = const_cast<UseItemCell&>(*screen->rows()[0]);
    row.btnTap(*row.button());
    row.btnTap(*row.button());
    EXPECT_EQ(asked, std::vector<bool>{true}) << "one purchase however often it is tapped";
    EXPECT_FALSE(row.button()->isEnabled());
    varo::WaitingView::stopWaiting();
    kit.advance(0.2);
    EXPECT_TRUE(row.button()->isEnabled()) << "the answer gives the button back";
    marches.clear();
}

TEST_F(UseItemsTest, AGemRowRemovesTheGemFreeOrWithItsItemAndIsOffForGemsAboveItsKind) {
    std::vector<std::tuple<int64_t, int64_t, bool, std::optional<int64_t>>> removed;
    auto handler = varo::QueueRequests::setUnloadGem(
        [&](const varo::ObjectIdPair&, int64_t gem, int64_t slot, int64_t, bool buy, std::optional<int64_t> shopID) {
            removed.emplace_back(gem, slot, buy, shopID);
        });
    int closed = 0;
    auto row = [&](int64_t shopID, int64_t downCate, int64_t gem) {
        UseItemCellParam p;
        p.kind = UseItemCellParam::Kind::Gem;
        p.gemItemInfo = UseItemCellParam::GemRemoval{shopID, downCate, {1000001, 1}, gem, 2};
        p.closeGemScreen = [&] { ++closed; };
        auto cell = UseItemCell::create(p);
        kit.show(cell);
        return cell;
    };
    // The free removal of a level-1 gem by a kind that handles level 7.
    auto free = row(0, 4, 75000);
    EXPECT_EQ(textOf(*free, "lab_desc"), "Free");
    EXPECT_EQ(textOf(*free, "lab_detail"), "Remove");
    EXPECT_EQ(free->button()->getTitleText(), "Free");
    EXPECT_FALSE(free->widget("lab_own")->isVisible());
    EXPECT_TRUE(free->button()->isEnabled());
    free->btnTap(*free->button());
    ASSERT_EQ(removed.size(), 1u);
    EXPECT_EQ(removed[0], std::make_tuple(int64_t(75000), int64_t(2), false, std::optional<int64_t>()));
    EXPECT_EQ(closed, 1);

    // The removal item's good, none held: bought at its price. Its kind
    // handles level 2, so a level-3 gem cannot be taken off.
    auto bought = row(120024, 2, 75500);
    EXPECT_TRUE(bought->buyAndUse());
    EXPECT_EQ(textOf(*bought, "lab_gold"), "100");
    EXPECT_FALSE(bought->button()->isEnabled());
    auto fits = row(120024, 2, 75000);
    EXPECT_TRUE(fits->button()->isEnabled());
    fits->btnTap(*fits->button());
    ASSERT_EQ(removed.size(), 2u);
    EXPECT_EQ(removed[1], std::make_tuple(int64_t(75000), int64_t(2), true, std::optional<int64_t>(120024)));
    // Held: used from stock.
    hold(102011, 1);
    fits->refreshNum();
    EXPECT_FALSE(fits->buyAndUse());
    EXPECT_EQ(fits->actsOn(), 102011);
}

TEST(SpeedUpCountTest, TheItemWindowsRangeIsBoundedByTheNeedAndByWhatIsHeldOrAffordable) {
    using varo::BagItemWindow;
    struct Case {
        const char* what;
        int64_t type;  // 10 use own items, 9 buy and use
        double held, gold;
        std::optional<double> price;
        int64_t remaining;
        int64_t item;  // its first result: the seconds one takes off
        bool refused;
        int64_t top;
    } cases[] = {
        // 46000 takes off 60 s, 46005 15 min.
        {"own, 7 held, 4 needed", 10, 7, 0, {}, 200, 46000, false, 4},
        {"own, 7 held, 1 needed", 10, 7, 0, {}, 900, 46005, false, 1},
        {"own, 2 held, 40 needed", 10, 2, 0, {}, 2400, 46000, false, 2},
        {"bought, 25 affordable, 40 needed", 9, 0, 500, 20, 2400, 120027, false, 25},
        {"bought, 40 affordable, 4 needed", 9, 0, 800, 20, 200, 120027, false, 4},
        {"bought, the gold short of one", 9, 0, 10, 20, 2400, 120027, true, 0},
        {"bought, never more than 100 at once", 9, 0, 6000, 10, 100000, 120027, false, 100},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        BagItemWindow::Param p;
        p.type = c.type;
        p.bagCount = c.held;
        p.priceGet = c.price;
        if (c.type == 9)
            p.shopId = c.item;
        else
            p.objID = c.item;
        const auto range = BagItemWindow::rangeOf(p, c.gold, BagItemWindow::itemsNeeded(p, c.remaining));
        EXPECT_EQ(range.refused, c.refused);
        if (!c.refused) {
            EXPECT_EQ(range.high, c.top);
        }
    }
}

}  // namespace
