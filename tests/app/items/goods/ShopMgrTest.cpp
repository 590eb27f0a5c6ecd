// The shops over a real connection to the test server with the demo
// account's shops: the start-up sequence on the manual clock, the data
// replies (open, closed, refused), the open-time countdown, purchases and
// their refusals, the discount-shop announcement, the castle-level gift, the
// grow-up plans and the city grow plan, and what a game start clears.
#include <vector>

#include "app/ModuleMgr.h"
#include "app/command/CmdPB.h"
#include "app/config/ltable/DescriptionLT.h"
#include "app/config/ltable/VIPLT.h"
#include "app/constant/ErrDefine.h"
#include "app/constant/ViewEventEnum.h"
#include "app/constant/globalcmd.h"
#include "app/constant/objectCate.h"
#include "app/constant/whole/Shops.h"
#include "app/constant/whole/Sound.h"
#include "app/items/goods/GoodsFixture.h"
#include "app/models/city/CityMgr.h"
#include "app/models/general/BagMgr.h"
#include "app/models/general/ItemCenter.h"
#include "app/models/general/ItemMgr.h"
#include "app/models/player/PlayerMgr.h"
#include "app/models/shop/ShopMgr.h"
#include "app/util/I18n.h"
#include "platform/net/CommandMessage.h"
#include "platform/store/Settings.h"

namespace goods {
namespace {

using plat::Record;
using varo::ShopMgr;
namespace gc = varo::globalcmd;
namespace cate = varo::objectCateID;
namespace Err = varo::ErrDefine;

// The server time sent with each shop reply. The time left is the end time minus this one, not
// minus the time of the machine running the test, so an end three seconds later gives 3 whenever
// the test is run.
constexpr const char* kSysTime = "2026-12-31 12:00:00";

// A shop message of the scenario form.
Record shopMessage(const char* action, Record record) {
    return {
        {"cmd", "CMD_SHOP_MODULE"}, {"action", action}, {"pbtype", "tutorial.ShopPB"}, {"record", std::move(record)}};
}
// The price goes under key 342. The last two arguments are the purchase limit: the gift test
// passes 1 of 1 for a goods already taken and 0 of 1 for one still to be had. Tests that do not
// look at the limit leave both at 0.
Record goods(int64_t shopID, int64_t tab, int64_t price, int64_t count = 0, int64_t maxCount = 0) {
    return {{"shopID", shopID},
            {"detailTab", tab},
            {"cond", {{{"key", 342}, {"value", price}}}},
            {"limitData", {{"count", count}, {"maxCount", maxCount}}}};
}
// The goods as a vector: a braced single record would be copied by one
// compiler and wrapped in a list by another.
Record shopData(int64_t managerID, const char* endTime, const std::vector<Record>& items, int64_t err = 0) {
    // The begin time lies twelve hours before the server time, so the period has always started.
    // The end time alone decides how much of it is left, and an empty one makes the period
    // unreadable.
    return {{"err", err},          {"managerID", managerID},
            {"sysTime", kSysTime}, {"beginTime", "2026-12-31 00:00:00"},
            {"endTime", endTime},  {"shopItem", Record(items)}};
}

class ShopMgrTest : public GoodsFixture {
protected:
    // Records each command sent with the manual clock's time, then sends it.
    class TimedSink : public varo::CommandSink {
    public:
        // Only the reference is kept. The fixture's connection is looked up at each send, which
        // lets the sink be built as a member before SetUp has connected.
        explicit TimedSink(ShopMgrTest& t) : t_(t) {}
        void sendcmd(const plat::CommandMessage& m) override {
            // Noted before it is passed on, so the time is that of the request itself and the
            // entry exists before an answer can arrive.
            sent.push_back({t_.clock.now(), m});
            t_.conn->sendcmd(m);
        }
        std::vector<std::pair<double, plat::CommandMessage>> sent;

    private:
        ShopMgrTest& t_;
    };

    // The sink takes the connection's place only after connecting, so `sent` holds nothing of what
    // connecting itself sends. The two listeners write into one list, which keeps shop changes and
    // purchase answers in the order they were raised.
    void SetUp() override {
        connectTo(demoAccount());
        varo::CmdPB::setSvrConn(&timed);
        subs += shops().addModuleEventListener([this](const ShopMgr::ShopChanged& e) {
            events.push_back({e.op, e.managerID, e.shopID});
            return true;
        });
        subs += shops().addModuleEventListener([this](const ShopMgr::PurchaseAnswered& e) {
            // The 0 is only a filler for the goods id, so a test that wants the goods bought has
            // to look at the CHANGE event.
            events.push_back({"ANSWER", e.managerID, 0});
            return true;
        });
    }

    ShopMgr& shops() { return mgr<ShopMgr>(); }
    varo::ItemMgr& store() { return mgr<varo::ItemMgr>(); }

    // The decoded ShopPB bodies of the requests of one action sent so far.
    std::vector<Record> sentOf(int action) {
        // Filters on the command as well as the action, as an action number means something only
        // within its command. Each body is read from a copy, which leaves the recorded message as
        // it was for the next call. A body that fails to decode fails the test but still takes its
        // place in the list, so the positions go on matching the sends.
        std::vector<Record> out;
        for (auto& [at, m] : timed.sent) {
            if (static_cast<int>(m.Action()) != action || static_cast<int>(m.Cmd()) != gc::CMD_SHOP_MODULE) continue;
            plat::CommandMessage copy = m;
            Record body;
            EXPECT_TRUE(varo::CmdPB::decode("tutorial.ShopPB", copy.ReadBinary(), body));
            out.push_back(body);
        }
        return out;
    }
    // The shop manager's events in order: a change's `op`, or "ANSWER".
    struct Heard {
        std::string type;
        int64_t managerID = 0;
        int64_t shopID = 0;
    };
    // Returns copies, so a result stays valid after the test clears `events`. The comparison is by
    // text, as `type` is a std::string.
    std::vector<Heard> eventsOf(const char* type) const {
        std::vector<Heard> out;
        for (const auto& e : events)
            if (e.type == type) out.push_back(e);
        return out;
    }
    // Pushes the message and steps until `done`.
    void pushAndWait(const Record& message, const std::function<bool()>& done) {
        // Callers clear or count beforehand whatever `done` looks at, since a condition that
        // already holds says nothing about this message.
        push(message);
        ASSERT_TRUE(stepUntil(done));
    }
    // Loads one shop by asking for it and taking the demo account's answer.
    void load(int64_t managerID) {
        // A closed shop never reads as open, so an ADD event is accepted as the other sign that
        // the answer has come. That event may be of any shop, and a test that loads a second,
        // closed shop must clear `events` first.
        shops().ReqShopInfo(managerID);
        ASSERT_TRUE(stepUntil([&] { return shops().GetShopOpen(managerID) || !eventsOf("ADD").empty(); }));
    }
    void holdGoods(int64_t objectId, int64_t count) {
        store().AddItem({objectId, 0}, count, varo::ItemMgr::IfMissing::Create);
    }

    TimedSink timed{*this};
    std::vector<Heard> events;
};

TEST_F(ShopMgrTest, TheStartUpAsksForTheShopsATenthApartInOrderAndStopsAtTheLastTick) {
    EXPECT_EQ(shops().GetShopInfo(cate::SHOP_ITEM), nullptr) << "nothing before the first reply";
    EXPECT_FALSE(shops().GetShopOpen(cate::SHOP_ITEM));
    EXPECT_EQ(shops().GetShopOpenLastTime(cate::SHOP_ITEM), 0);

    // Taken before InitShop, as the time of each request is measured from here: the first is due
    // at 0.1 s and the 23rd at 2.3 s.
    const double start = clock.now();
    shops().InitShop();
    EXPECT_TRUE(shops().startupRunning());
    // At 2.35 s the 23 requests are out but the timer still runs, because it ends on the tick
    // after the last request. The next advance reaches 2.45 s and passes that tick.
    clock.advance(2.35);
    EXPECT_TRUE(shops().startupRunning()) << "the 24th tick, at 2.4 s, stops the timer";
    clock.advance(0.1);
    EXPECT_FALSE(shops().startupRunning());

    const auto& order = ShopMgr::startupShops();
    ASSERT_EQ(order.size(), 23u);
    const auto sent = sentOf(gc::CTS_REQUEST_SHOP_DATA);
    // Has to hold before the loop below, which uses one index for both lists.
    ASSERT_EQ(sent.size(), order.size());
    size_t n = 0;
    // Walks the raw list because the decoded bodies carry no time. `n` moves only on data
    // requests, so it stays in step with `sent` and `order` even if other commands were sent in
    // between.
    for (auto& [at, m] : timed.sent) {
        if (static_cast<int>(m.Action()) != gc::CTS_REQUEST_SHOP_DATA) continue;
        // Timers fire on frames, so a request may be up to one frame, 1/60 s, away from its tenth.
        // The tiny extra term absorbs floating-point rounding.
        EXPECT_NEAR(at - start, 0.1 * static_cast<double>(n + 1), 1.0 / 60 + 1e-9) << "request " << n;
        EXPECT_EQ(sent[n]["managerID"], order[n]) << "request " << n;
        ++n;
    }

    // Every shop answers; the two closed ones come as closed and announced.
    ASSERT_TRUE(stepUntil([&] { return eventsOf("ADD").size() == order.size(); }));
    // The ADD count above includes the closed shops, so having been announced does not mean being
    // open, and each shop's state is checked separately.
    EXPECT_TRUE(shops().GetShopOpen(cate::SHOP_ITEM));
    EXPECT_GT(shops().GetShopOpenLastTime(cate::SHOP_ITEM), 0);
    EXPECT_FALSE(shops().GetShopOpen(cate::TROOP_DEATH_SHOP_ITEM));
    EXPECT_FALSE(shops().GetShopOpen(cate::PVPLOST_SHOP_ITEM));
    ASSERT_NE(shops().GetShopInfo(cate::SHOP_ITEM), nullptr);
    EXPECT_EQ(shops().GetShopInfo(cate::SHOP_ITEM)->at(varo::WholeDefine::DetailTabs::ResChest_S).front().shopID,
              120034);
    // The price is found by goods id alone, with no shop named. An unknown id gives an empty
    // optional, which cannot be mistaken for a price of 0.
    EXPECT_EQ(shops().getGoodsPriceByShopID(120016), 1000);
    EXPECT_EQ(shops().getGoodsPriceByShopID(1), std::nullopt);
    clock.advance(1.0);
    EXPECT_EQ(sentOf(gc::CTS_REQUEST_SHOP_DATA).size(), order.size()) << "no request after the sequence";
}

TEST_F(ShopMgrTest, AClosedShopKeepsItsTimeLeftGroupsItsGoodsAndIsAnnounced) {
    // The shop has to be open first, so that there is a time left for the closed reply to keep.
    load(cate::SHOP_ITEM);
    const int64_t left = shops().GetShopOpenLastTime(cate::SHOP_ITEM);
    ASSERT_GT(left, 0);
    events.clear();
    // This reply carries an error code and goods at once. Closed is the one error whose goods are
    // still taken: the three become tab 6 with 120000 and 120001, and tab 7 with 120034. Its own
    // period would give 43200 seconds, but the time left stays at the earlier value.
    pushAndWait(shopMessage("STC_REQUEST_SHOP_DATA_BACK",
                            shopData(cate::SHOP_ITEM, "2027-01-01 00:00:00",
                                     {goods(120000, 6, 250), goods(120034, 7, 100), goods(120001, 6, 1500)},
                                     Err::Err_Shop_Close)),
                [&] { return !eventsOf("ADD").empty(); });
    EXPECT_FALSE(shops().GetShopOpen(cate::SHOP_ITEM));
    EXPECT_EQ(shops().GetShopOpenLastTime(cate::SHOP_ITEM), left);
    const auto* info = shops().GetShopInfo(cate::SHOP_ITEM);
    ASSERT_NE(info, nullptr);
    ASSERT_EQ(info->size(), 2u);
    EXPECT_EQ(info->at(6).size(), 2u);
    EXPECT_EQ(info->at(6)[1].shopID, 120001) << "reply order within a tab";
    EXPECT_EQ(eventsOf("ADD")[0].managerID, cate::SHOP_ITEM);
}

TEST_F(ShopMgrTest, ARefusedDataReplyShowsItsTipAndChangesNothingAndAnUnaskedShopIsDropped) {
    load(cate::SHOP_ITEM);
    events.clear();
    // Code 7 stands for a refusal other than closed. No ADD event follows a refusal, so the tip is
    // what the test waits for. The goods loaded before must survive, although the refused reply
    // has an empty list.
    pushAndWait(shopMessage("STC_REQUEST_SHOP_DATA_BACK", shopData(cate::SHOP_ITEM, "", {}, 7)),
                [&] { return !tips.tips.empty(); });
    EXPECT_EQ(tips.tips[0].content, varo::i18nText("tip_error_get_shopinfo_fail"));
    EXPECT_TRUE(shops().GetShopOpen(cate::SHOP_ITEM));
    EXPECT_FALSE(shops().GetShopInfo(cate::SHOP_ITEM)->empty());

    // Shop 2599 was never requested. The drop raises neither an event nor a tip, which leaves the
    // log line as the only sign that the message has been handled.
    pushAndWait(shopMessage("STC_REQUEST_SHOP_DATA_BACK", shopData(2599, "2027-01-01 00:00:00", {goods(1, 0, 1)})),
                [&] { return log.contains("which was not asked for"); });
    EXPECT_EQ(shops().GetShopInfo(2599), nullptr);
    // Covers both messages, as `events` was last cleared before the first of them.
    EXPECT_TRUE(events.empty());
}

TEST_F(ShopMgrTest, TheOpenTimeCountsDownAndAsksAgainAtZero) {
    // When each answer was taken (manual clock) and the time left it gave.
    std::vector<std::pair<double, int64_t>> taken;
    // The time has to be taken inside the listener. By the time a wait returns, the clock may have
    // moved on, and the countdown with it.
    subs += shops().addModuleEventListener([&](const ShopMgr::ShopChanged& e) {
        if (e.op == "ADD") taken.emplace_back(clock.now(), shops().GetShopOpenLastTime(cate::BUFF_SHOP_ITEM));
        return true;
    });
    // A reply with nothing left does not ask at once but one second later, as the countdown works
    // in whole seconds. With 3 seconds left the request goes out after 3, without a second on top.
    struct Case {
        const char* endTime;
        int64_t left;      // at the answer
        double asksAfter;  // seconds after the answer
    } cases[] = {{kSysTime, 0, 1.0}, {"2026-12-31 12:00:03", 3, 3.0}};
    load(cate::BUFF_SHOP_ITEM);
    for (const auto& c : cases) {
        SCOPED_TRACE(c.endTime);
        const size_t before = taken.size();
        // Drops the requests made so far, so that the first one found below is the one the
        // countdown sends.
        timed.sent.clear();
        pushAndWait(shopMessage("STC_REQUEST_SHOP_DATA_BACK",
                                shopData(cate::BUFF_SHOP_ITEM, c.endTime, {goods(122000, 401, 100)})),
                    [&] { return taken.size() > before; });
        // The newest entry belongs to the pushed reply, as the wait above ended on its arrival.
        const auto [at, left] = taken.back();
        EXPECT_EQ(left, c.left);
        // The countdown is the client's own: frame by frame, with no wait on
        // the network, up to a second past its end.
        for (int frame = 0; sentOf(gc::CTS_REQUEST_SHOP_DATA).empty() && frame < (c.asksAfter + 1) * 60; ++frame)
            clock.stepFrames(1);
        // The loop ends at the first request or at its frame limit, which is 120 frames for the
        // first case and 240 for the second. Exactly one request shows that the shop was asked for
        // again and not repeatedly.
        const auto asked = sentOf(gc::CTS_REQUEST_SHOP_DATA);
        ASSERT_EQ(asked.size(), 1u);
        EXPECT_EQ(asked[0]["managerID"], cate::BUFF_SHOP_ITEM);
        EXPECT_NEAR(timed.sent.back().first - at, c.asksAfter, 2.0 / 60) << "asked again when the time is up";
        // The demo account's answer restarts the countdown; nothing is left pending.
        const size_t answered = taken.size();
        // Waits for the answer to the repeated request, so that it cannot arrive during the next
        // case and be taken for that case's own reply.
        ASSERT_TRUE(stepUntil([&] { return taken.size() > answered; }));
    }
}

TEST_F(ShopMgrTest, APeriodThatDoesNotReadStartsNoCountdownAndAsksNothing) {
    load(cate::SHOP_ITEM);
    events.clear();
    pushAndWait(shopMessage("STC_REQUEST_SHOP_DATA_BACK", shopData(cate::SHOP_ITEM, "", {goods(120000, 6, 250)})),
                [&] { return !eventsOf("ADD").empty(); });
    // Removes the request made by load, so that only one from a countdown could appear in the five
    // seconds that follow. An unreadable period is not the same as one with nothing left, which
    // would ask again after a second. The shop stays open and its goods are still announced.
    timed.sent.clear();
    clock.advance(5);
    EXPECT_TRUE(sentOf(gc::CTS_REQUEST_SHOP_DATA).empty());
    EXPECT_TRUE(shops().GetShopOpen(cate::SHOP_ITEM));
    EXPECT_TRUE(log.contains("has no readable open period"));
}

TEST_F(ShopMgrTest, PurchasesTheManagerRefusesItselfStopTheWaitingAndSendNothing) {
    load(cate::SHOP_ITEM);
    // The count of object 356 is read as the VIP level, so holding as many as the top level puts
    // the player at the top.
    holdGoods(356, varo::VIPLT::GetVIPMaxLv());
    varo::CityItem city(1);
    city.setResource(357, 300000);  // no farm: the store holds 200000
    mgr<varo::CityMgr>().SetCurrentCityItem(city);

    // The refusals are narrow. Being at the top VIP level stops VIP experience but not hero
    // experience. A full store stops a food pack only when it is to be used at once, since buying
    // it merely puts it in the bag. Goods that give several things, or nothing when used, go out
    // even with `use` set.
    struct Case {
        const char* name;
        int64_t managerID;
        int64_t shopID;
        bool use;
        const char* tip;  // nullptr: sent
    } cases[] = {
        {"VIP experience at the top VIP level", cate::SHOP_ITEM, 120004, false, "recharge_maxlv"},
        {"hero experience at the top VIP level", cate::SHOP_ITEM, 120006, false, nullptr},
        {"buy and use a food pack into a full store", cate::SHOP_ITEM, 120034, true, "(the capacity tip)"},
        {"buy a food pack into a full store", cate::SHOP_ITEM, 120034, false, nullptr},
        {"buy and use a gem box (several things)", cate::SHOP_ITEM, 120081, true, nullptr},
        {"buy and use a rename card (nothing when used)", cate::SHOP_ITEM, 120016, true, nullptr},
        {"a shop that is not loaded", cate::GOBLIN_SHOP_ITEM, 126000, false, "tip_shop_not_loaded"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        timed.sent.clear();
        tips.tips.clear();
        feedback.waitingStopped = 0;
        // Sent purchases of earlier cases may still be unanswered, so each case compares with the
        // number before its own call and not with 0.
        const int out = shops().purchasesOut();
        shops().BuyInShop(c.managerID, c.shopID, 1, c.use);
        const auto sent = sentOf(gc::CTS_REQUEST_SHOP_BUY);
        // Nothing is stepped between the call and these checks. A refusal must therefore have
        // stopped the waiting within BuyInShop itself, as no answer will come to do it, while a
        // sent purchase must still be waiting.
        if (c.tip) {
            EXPECT_TRUE(sent.empty());
            ASSERT_EQ(tips.tips.size(), 1u);
            // This tip has the name of resource 357 filled into its text, so it is compared by
            // content. The other refusals are compared by their text key.
            const std::string capacity =
                varo::i18nText("tip_error_capacity_isfull", {{"name", varo::DescriptionLT::GetName(357)}});
            EXPECT_TRUE(tips.tips[0].textKey == c.tip || tips.tips[0].content == capacity) << tips.tips[0].content;
            EXPECT_EQ(feedback.waitingStopped, 1);
            EXPECT_EQ(shops().purchasesOut(), out);
        } else {
            ASSERT_EQ(sent.size(), 1u);
            EXPECT_EQ(sent[0]["shopID"], c.shopID);
            EXPECT_EQ(sent[0]["use"], c.use);
            EXPECT_EQ(sent[0]["count"], 1);
            EXPECT_TRUE(tips.tips.empty());
            EXPECT_EQ(feedback.waitingStopped, 0) << "the answer stops it";
            EXPECT_EQ(shops().purchasesOut(), out + 1);
        }
    }
}

TEST_F(ShopMgrTest, APurchaseAnswerTakesTheShopOrShowsTheRefusalAndAlwaysStopsTheWaiting) {
    mgr<varo::ItemCenter>();  // it takes the store-house pushes
    load(cate::SHOP_ITEM);
    events.clear();
    // The ANSWER event comes for success and refusal alike, which makes it the one to wait for.
    // CHANGE comes only with a purchase that went through and names the goods.
    shops().BuyInShop(cate::SHOP_ITEM, 120016, 1);
    EXPECT_EQ(shops().purchasesOut(), 1);
    ASSERT_TRUE(stepUntil([&] { return !eventsOf("ANSWER").empty(); }));
    ASSERT_EQ(eventsOf("CHANGE").size(), 1u);
    EXPECT_EQ(eventsOf("CHANGE")[0].shopID, 120016);
    EXPECT_EQ(eventsOf("CHANGE")[0].managerID, cate::SHOP_ITEM);
    EXPECT_EQ(feedback.sounds, (std::vector<std::string>{std::string(varo::WholeDefine::Sound::EQUIP_GEMS)}));
    EXPECT_EQ(feedback.waitingStopped, 1);
    EXPECT_EQ(shops().purchasesOut(), 0);
    // The card comes in a message of its own, so it may not be in the bag yet when the purchase
    // answer is handled and needs a separate wait.
    ASSERT_TRUE(stepUntil([&] { return mgr<varo::BagMgr>().GetCountByOID(102005) == 1; }))
        << "the store-house push brings the card";

    // Only the events are cleared. The tips and the count of stopped waits run on through the
    // test, so the single tip below also shows that the first purchase gave none, and the count
    // goes 1, 2, 3 over the three answers.
    events.clear();
    shops().BuyInShop(cate::SHOP_ITEM, 120009, 1);
    ASSERT_TRUE(stepUntil([&] { return !eventsOf("ANSWER").empty(); }));
    EXPECT_TRUE(eventsOf("CHANGE").empty());
    ASSERT_EQ(tips.tips.size(), 1u);
    EXPECT_EQ(tips.tips[0].textKey, varo::ErrDefine::textKey(Err::Err_Diamond)) << "the code's own tip";
    EXPECT_TRUE(tips.tips[0].btnTitle.has_value()) << "with the recharge button";
    EXPECT_EQ(feedback.waitingStopped, 2);

    events.clear();
    // Buys and uses three of a speed-up on time 7001. The request has its own action but is
    // answered like a purchase, with one CHANGE and one ANSWER.
    shops().GetAndUse(120027, 7001, 3);
    const auto sent = sentOf(gc::CTS_GET_AND_USE_SPEED_ITEM);
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_EQ(sent[0]["timeID"], 7001);
    EXPECT_EQ(sent[0]["count"], 3);
    ASSERT_TRUE(stepUntil([&] { return !eventsOf("ANSWER").empty(); }));
    ASSERT_EQ(eventsOf("CHANGE").size(), 1u);
    EXPECT_EQ(eventsOf("CHANGE")[0].shopID, 0) << "a use names no goods";
    EXPECT_EQ(feedback.waitingStopped, 3);
}

TEST_F(ShopMgrTest, ADiscountShopIsAnnouncedOnceInFiveHoursAndOnlyWhileOpen) {
    const int64_t playerId = mgr<varo::PlayerMgr>().GetPlayerid();
    using namespace varo::WholeDefine::triggerTimeDefine;
    // The time of the last announcement is kept in the settings under the trigger's number
    // followed by the player id. One left by an earlier run could fall within the five hours and
    // silence the first announcement expected here.
    for (int64_t trigger : {OfficerShop, RevengerShop, CharityShop})
        plat::Settings::shared().remove(std::to_string(trigger) + std::to_string(playerId));

    EXPECT_EQ(shops().isExtraShopOpen(), (std::pair<bool, int64_t>{false, 0})) << "no shop loaded";
    // The demo account: the hero-death shop open, the lost-battle shop closed.
    load(cate::HERO_DEATH_SHOP_ITEM);
    // Needed because the next shop is closed: the ADD of the first one would end its load before
    // its answer has come.
    events.clear();
    load(cate::PVPLOST_SHOP_ITEM);
    // Asking is not a plain read. An answer of true also starts the five hours for that shop, so
    // the same question asked again at once gives false.
    EXPECT_EQ(shops().isExtraShopOpen(), (std::pair<bool, int64_t>{true, 468}));
    EXPECT_EQ(shops().isExtraShopOpen(), (std::pair<bool, int64_t>{false, 0})) << "not again within five hours";

    // The lost-battle shop opens: it is next, its span not started while closed.
    events.clear();
    pushAndWait(shopMessage("STC_REQUEST_SHOP_DATA_BACK",
                            shopData(cate::PVPLOST_SHOP_ITEM, "2026-12-31 13:00:00", {goods(130000, 0, 50)})),
                [&] { return !eventsOf("ADD").empty(); });
    // The five hours are counted per shop: 468 was just announced and stays silent, but 467 is
    // still due. Had the closed shop been marked as announced earlier, this would give false.
    EXPECT_EQ(shops().isExtraShopOpen(), (std::pair<bool, int64_t>{true, 467}));
    EXPECT_EQ(shops().isExtraShopOpen(), (std::pair<bool, int64_t>{false, 0}));
    // One second more than five hours, which is 18000. The time passes without frames, so the
    // countdowns do not run and the lost-battle shop's one hour is not used up. Both shops are due
    // again, and 468 comes first.
    clock.passWithoutFrames(18001);
    EXPECT_EQ(shops().isExtraShopOpen(), (std::pair<bool, int64_t>{true, 468})) << "five hours on, again";
}

TEST_F(ShopMgrTest, TheCastleLevelGiftIsTheFirstNotTakenWithinTheCastleLevel) {
    varo::CityItem city(1);
    // Castle level 4 lies between the level 3 of 125002 and the level 6 of 125005, so one gift is
    // within reach and one is not.
    city.setBuilding(20000, 1, 4);
    mgr<varo::CityMgr>().SetCurrentCityItem(city);
    EXPECT_EQ(shops().isHaveLVGift(), std::nullopt) << "not loaded";
    load(cate::CITY_LV_REWARD_SHOP_ITEM);
    // The ADD raised by load has to go, or the wait below would end before the pushed goods are in
    // place.
    events.clear();
    // 125001 asks level 2 (taken), 125002 level 3, 125003 level 4, 125005 level 6.
    pushAndWait(
        shopMessage("STC_REQUEST_SHOP_DATA_BACK",
                    shopData(cate::CITY_LV_REWARD_SHOP_ITEM, "2027-01-07 12:00:00",
                             {goods(125001, 0, 0, 1, 1), goods(125002, 0, 0, 0, 1), goods(125005, 0, 0, 0, 1)})),
        [&] { return !eventsOf("ADD").empty(); });
    auto gift = shops().isHaveLVGift();
    ASSERT_TRUE(gift.has_value());
    // 125001 is passed over because its limit is used up, 1 of 1. 125002 has 0 of 1 and asks level
    // 3, which castle 4 meets, so the search ends before 125005.
    EXPECT_EQ(gift->shopID, 125002);

    // The same reply without 125002. A reply replaces the shop's goods, and if it were merged into
    // them 125002 would still be found.
    events.clear();
    pushAndWait(
        shopMessage("STC_REQUEST_SHOP_DATA_BACK", shopData(cate::CITY_LV_REWARD_SHOP_ITEM, "2027-01-07 12:00:00",
                                                           {goods(125001, 0, 0, 1, 1), goods(125005, 0, 0, 0, 1)})),
        [&] { return !eventsOf("ADD").empty(); });
    EXPECT_EQ(shops().isHaveLVGift(), std::nullopt) << "level 6 is above the castle";
}

// Has the same command as a shop message but a different body type, so grow-up plan records need
// this helper and not shopMessage.
Record planMessage(const char* action, Record record) {
    return {{"cmd", "CMD_SHOP_MODULE"},
            {"action", action},
            {"pbtype", "tutorial.GrowPlanListPB"},
            {"record", std::move(record)}};
}
// The type is the plan's length, the first sort key. The key of its only price entry is the
// second, and the price itself is always 1, as it takes no part in the order.
Record plan(int64_t shopID, int64_t status, int64_t type, int64_t key) {
    return {{"shopID", shopID}, {"status", status}, {"type", type}, {"cond", {{{"key", key}, {"value", 1}}}}};
}

TEST_F(ShopMgrTest, GrowUpPlansKeepTheBoughtOneOrSortByLengthAndEndByTheirTime) {
    using namespace varo::WholeDefine::growup_plan;
    int refreshes = 0;
    subs += varo::mgr<varo::ShopMgr>().addEventListener<varo::ShopMgr::GrowUpPlanRefresh>([&] { ++refreshes; });
    EXPECT_TRUE(shops().checkIsPassed()) << "no plan";

    // A bought plan is kept alone, and the first in list order wins, so 2 stays and 3 goes. With
    // none bought the order is length, then price key: the two of length 7 have keys 341 and 342,
    // giving 3, 2, and then 1 with length 30. The data is active if a plan is bought or the end
    // has not passed, which is why the first case is both active and passed.
    struct Case {
        const char* name;
        const char* endTime;
        std::vector<Record> plans;  // a vector, as with shopData's goods
        std::vector<int64_t> kept;
        bool active;
        bool passed;
    } cases[] = {
        {"the second bought, the offer over",
         "2020-01-01 00:00:00",
         {plan(1, STATUS_NOT_BUY, 30, 342), plan(2, STATUS_DONE_REWARD, 7, 342), plan(3, STATUS_GET_REWARD, 15, 342)},
         {2},
         true,
         true},
        {"none bought: by length, then the first price key",
         "2099-01-01 00:00:00",
         {plan(1, STATUS_NOT_BUY, 30, 342), plan(2, STATUS_NOT_BUY, 7, 342), plan(3, STATUS_NOT_BUY, 7, 341)},
         {3, 2, 1},
         true,
         false},
        {"an end of three numbers has passed", "2099-01-01", {plan(1, STATUS_NOT_BUY, 7, 342)}, {1}, false, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Every answer raises one more refresh, so the wait is for a count above the present one
        // and not for a fixed number.
        const int before = refreshes;
        pushAndWait(
            planMessage("STC_GET_GROWPLAN_DATA_BACK", {{"endTime", c.endTime}, {"growPlanList", Record(c.plans)}}),
            [&] { return refreshes > before; });
        std::vector<int64_t> kept;
        for (const auto& p : shops().getGrowUpData().data.growPlanList) kept.push_back(p.shopID);
        EXPECT_EQ(kept, c.kept);
        EXPECT_EQ(shops().checkIsPassed(), c.passed);
        EXPECT_EQ(shops().isGrowUpDataActive(), c.active);
    }

    // A refusal keeps the data and still refreshes; a purchase shows its tip.
    const int before = refreshes;
    // The refusal has no plan list, so the one plan left by the last case above must still be
    // there.
    pushAndWait(planMessage("STC_REQUEST_ADD_PLAN_BACK", {{"err", Err::Err_Diamond}}),
                [&] { return refreshes > before; });
    EXPECT_EQ(shops().getGrowUpData().data.growPlanList.size(), 1u);
    pushAndWait(planMessage("STC_REQUEST_ADD_PLAN_BACK", {{"endTime", "2099-01-01 00:00:00"},
                                                          {"growPlanList", {plan(9, STATUS_GET_REWARD, 7, 342)}}}),
                [&] { return refreshes > before + 1; });
    // Neither tip was cleared: the refusal's stands first and the purchase's second.
    ASSERT_EQ(tips.tips.size(), 2u);
    EXPECT_EQ(tips.tips[1].textKey, "tip_plan_buy_success");
}

Record cityPlanMessage(const char* action, Record record) {
    return {{"cmd", "CMD_SHOP_MODULE"},
            {"action", action},
            {"pbtype", "tutorial.CityGrowPlanPB"},
            {"record", std::move(record)}};
}

TEST_F(ShopMgrTest, TheCityGrowPlanIsReadOnlyFromAGoodAnswer) {
    int refreshes = 0;
    subs += varo::mgr<varo::ShopMgr>().addEventListener<varo::ShopMgr::CityGrowPlanRefresh>([&] { ++refreshes; });
    // An empty optional means that no game start has been seen, while an empty record means that
    // one has but no plan has arrived. Refresh below makes the step from one to the other.
    EXPECT_EQ(shops().GetCityGrowPlanList(), std::nullopt) << "made after the last game start";
    shops().Refresh();
    EXPECT_EQ(shops().GetCityGrowPlanList(), varo::ShopCmd::CityGrowPlan{}) << "the empty record of a game start";

    // Sends the request, whereas GetCityGrowPlanList only reads the stored record, so the result
    // is there only after the refresh event.
    shops().GetCityGrowPlan();
    ASSERT_TRUE(stepUntil([&] { return refreshes == 1; }));
    // A copy, because the later answers change the manager's record and are compared with this
    // state.
    const auto demo = *shops().GetCityGrowPlanList();
    EXPECT_EQ(demo.growID, 133004) << "the shipped plan";
    EXPECT_EQ(demo.cityLvReward.size(), 5u);

    // A refused data answer carries no plan: its tip, the record kept, no event.
    pushAndWait(cityPlanMessage("STC_GET_CITYGROWPLAN_DATA_BACK", {{"err", Err::Err_Diamond}}),
                [&] { return !tips.tips.empty(); });
    // The wait above ends on the tip, as a refused answer raises no refresh, and the count must
    // therefore still be 1.
    EXPECT_EQ(*shops().GetCityGrowPlanList(), demo);
    EXPECT_EQ(refreshes, 1);

    // A purchase copies the plan's fields and keeps the levels it does not carry.
    tips.tips.clear();
    pushAndWait(cityPlanMessage("STC_REQUEST_BUY_CITYGROWPLAN_BACK",
                                {{"growID", 1}, {"isBuy", true}, {"needCount", 500}, {"rechargeCount", 600}}),
                [&] { return refreshes == 2; });
    EXPECT_TRUE(shops().GetCityGrowPlanList()->isBuy);
    // The purchase answer had no level list, and an absent list must not wipe the five levels
    // already known.
    EXPECT_EQ(shops().GetCityGrowPlanList()->cityLvReward, demo.cityLvReward);
    ASSERT_EQ(tips.tips.size(), 1u);
    EXPECT_EQ(tips.tips[0].textKey, "Investment_plan_buy");
    pushAndWait(
        cityPlanMessage("STC_CLAIM_CITYGROWPLAN_REWARD_BACK",
                        {{"growID", 1}, {"isBuy", true}, {"cityLvReward", {{{"cityLv", 5}, {"claimed", true}}}}}),
        [&] { return refreshes == 3; });
    // The claim's answer does carry a list, and it replaces the stored one as a whole: the five
    // levels become the single level 5. Levels are not merged one by one.
    EXPECT_EQ(shops().GetCityGrowPlanList()->cityLvReward, (std::vector<varo::ShopCmd::CityLvReward>{{5, true}}));
}

TEST_F(ShopMgrTest, AGameStartStopsEveryCountdownAndTheSequenceAndForgetsTheShops) {
    // Gives Refresh all it has to undo: a loaded shop with its countdown, and a start-up sequence
    // that has only just begun.
    load(cate::SHOP_ITEM);
    shops().InitShop();
    shops().Refresh();
    EXPECT_FALSE(shops().startupRunning());
    EXPECT_TRUE(shops().GetAllShopInfo().empty());
    EXPECT_EQ(shops().purchasesOut(), 0);
    timed.sent.clear();
    // Three seconds is longer than the whole start-up sequence of 2.4 s, so a timer that was still
    // alive would have sent its requests by now.
    clock.advance(3);
    EXPECT_TRUE(sentOf(gc::CTS_REQUEST_SHOP_DATA).empty());
}

}  // namespace
}  // namespace goods
