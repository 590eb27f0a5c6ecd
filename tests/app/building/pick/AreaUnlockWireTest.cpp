// The area unlock request over real loopback TCP against the test server
// with the demo account: the request numbered next to its reply carries the
// area, the reply and the push of the locked tags reach the turret and area
// manager, and a refusal shows its error while the locks stay.
#include <gtest/gtest.h>

#include "app/Mgr.h"
#include "app/command/CmdPB.h"
#include "app/constant/ErrDefine.h"
#include "app/constant/ViewEventEnum.h"
#include "app/constant/globalcmd.h"
#include "app/models/city/CityMgr.h"
#include "app/models/general/ItemCenter.h"
#include "app/models/troops/BuildingBattryMgr.h"
#include "app/support/ShownToPlayer.h"
#include "app/support/StartOfPlayFixture.h"
#include "platform/net/CommandMessage.h"

namespace {

using plat::Record;
namespace gc = varo::globalcmd;

// Tests that talk to the server call loadDemoCity first: it connects, loads the city and starts
// recording refresh events in heard.
class AreaUnlockWire : public startofplay::StartOfPlayFixture, protected testutil::ShownToPlayer {
protected:
    void loadDemoCity() {
        connectTo(startofplay::demoAccount());
        auto& center = varo::mgr<varo::ItemCenter>();
        // Both managers are fetched before the data request, their results unused, so that they
        // are in place when the replies arrive.
        varo::mgr<varo::CityMgr>();
        varo::mgr<varo::BuildingBattryMgr>();
        center.ReqInitGameData();
        // city() can be null until the data is in, and the tests dereference it unchecked.
        ASSERT_TRUE(stepUntil([&] { return center.libdataready() && city() != nullptr; }));
        refreshes = varo::mgr<varo::BuildingBattryMgr>().addEventListener(
            [this](const varo::BuildingBattryMgr::UnlockBuildTagRefresh& e) { heard.emplace_back(e.name); });
    }
    varo::CityItem* city() { return varo::mgr<varo::CityMgr>().GetCurrentCityItem(); }
    // Sends the request and waits until its answers have been handled.
    void unlock(int64_t index, size_t nth) {
        varo::mgr<varo::CityMgr>().RequestUnlockIndex(index);
        // nth is the running total of unlock requests the server has received, not a count per
        // call. A second call must pass 2, since with 1 the first request would end the wait at
        // once.
        ASSERT_TRUE(stepUntil([&] { return receivedFor(gc::CMD_CITY_MODULE, gc::CTS_UNLOCK_TAGAREA).size() >= nth; }));
        ASSERT_TRUE(handleRepliesSoFar());
    }
    int64_t sentArea(size_t i) {
        const auto sent = receivedFor(gc::CMD_CITY_MODULE, gc::CTS_UNLOCK_TAGAREA);
        plat::CommandMessage message;
        message.setBody(sent.at(i).body);
        Record body;
        EXPECT_TRUE(varo::CmdPB::decode("tutorial.SingleDataPB", message.ReadBinary(), body));
        // A body without a value reads as 0, which cannot pass for the area 1 the tests expect.
        return plat::field<int64_t>(body, "value", 0);
    }
    // Locks tags 2015 to 2019 on the client by a push; the tests watch 2017 as the sample of that
    // area.
    void lockArea() {
        push({{"cmd", "CMD_CITY_MODULE"},
              {"action", "STC_UPDATE_CITY_TAGAREA_DATA"},
              {"pbtype", "tutorial.TagAreaDataPB"},
              {"record", {{"lockTagList", {2015, 2016, 2017, 2018, 2019}}}}});
        ASSERT_TRUE(handleRepliesSoFar());
    }

    // Declared before refreshes, so it outlives the subscription whose listener writes to it.
    std::vector<std::string> heard;
    plat::Subscription refreshes;
};

TEST_F(AreaUnlockWire, TheRequestSitsBesideItsReplyInTheCityGroup) {
    EXPECT_EQ(gc::CTS_UNLOCK_TAGAREA + 1, gc::STC_UNLOCK_TAGAREA_BACK);
    EXPECT_NE(gc::CTS_UNLOCK_TAGAREA, gc::STC_UNLOCK_CABINET_BACK);
}

TEST_F(AreaUnlockWire, AnUnlockFreesTheAreaByPushAndASecondIsRefusedWithItsTip) {
    loadDemoCity();
    lockArea();
    ASSERT_TRUE(city()->isTagLock(2017));
    // Drops whatever the locking push raised, so that heard holds only events from the unlock.
    heard.clear();

    unlock(1, 1);
    EXPECT_EQ(sentArea(0), 1);
    EXPECT_FALSE(city()->isTagLock(2017)) << "the push of the locked tags frees the area";
    EXPECT_EQ(heard, std::vector<std::string>{varo::ViewEventEnum::event_unlock_build_tag_refresh});
    EXPECT_TRUE(tips.tips.empty()) << "success shows nothing";

    // The client's tags are locked again so that the refusal has a lock to leave in place; the
    // server still refuses the second request for area 1.
    lockArea();
    heard.clear();
    unlock(1, 2);
    EXPECT_EQ(sentArea(1), 1);
    ASSERT_EQ(tips.tips.size(), 1u) << "the refusal's error is shown";
    EXPECT_TRUE(city()->isTagLock(2017)) << "a refused area stays locked";
    EXPECT_TRUE(heard.empty());
}

TEST_F(AreaUnlockWire, AnAreaBelowOneIsNotAsked) {
    loadDemoCity();
    // Called directly because unlock would wait for a request that is never sent. Handling the
    // replies first gives a stray request the chance to show up before the check that there is
    // none.
    varo::mgr<varo::CityMgr>().RequestUnlockIndex(0);
    ASSERT_TRUE(handleRepliesSoFar());
    EXPECT_TRUE(receivedFor(gc::CMD_CITY_MODULE, gc::CTS_UNLOCK_TAGAREA).empty());
    EXPECT_TRUE(log.contains("no area 0 to unlock"));
}

}  // namespace
