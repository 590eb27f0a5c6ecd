#include "app/prison/PrisonFixture.h"

#include "app/ModuleMgr.h"
#include "app/constant/objectCate.h"
#include "app/models/general/CmdPB.h"
#include "app/models/general/ItemCenter.h"
#include "app/models/general/ItemMgr.h"
#include "app/models/general/Svrconn.h"
#include "app/models/queue/TimeQueueMgr.h"
#include "platform/net/CommandMessage.h"

namespace prisontest {

PrisonFixture::PrisonFixture() {
    // The kit starts its frame loop afresh: the connection's frame work is
    // scheduled again on the kit's loop.
    connectionWork_ = plat::sharedScheduler().scheduleUpdate([this](double) { conn->update(); });
}

PrisonFixture::~PrisonFixture() { kit.scene().removeAllChildren(); }

void PrisonFixture::SetUp() {
    connectTo(startofplay::demoAccount());
    auto& center = varo::mgr<varo::ItemCenter>();
    varo::mgr<varo::CityMgr>();
    varo::mgr<varo::TimeQueueMgr>();
    center.ReqInitGameData();
    ASSERT_TRUE(
        stepUntil([&] { return center.libdataready() && varo::mgr<varo::CityMgr>().GetCurrentCityItem() != nullptr; }));
}

varo::CityItem& PrisonFixture::city() { return *varo::mgr<varo::CityMgr>().GetCurrentCityItem(); }

void PrisonFixture::tapButton(varo::UIButton* b) {
    ASSERT_NE(b, nullptr);
    ASSERT_TRUE(kit.tapAt(plat::testkit::ScreenKit::centreOf(*b)));
    kit.advance(0.3);
}

void PrisonFixture::holdGold(int64_t amount) {
    auto& items = varo::mgr<varo::ItemMgr>();
    const int64_t now = items.GetItemCount(varo::objectCateID::GOLD, 0);
    items.AddItem({varo::objectCateID::GOLD, 0}, amount - now, varo::ItemMgr::IfMissing::Create);
}

void PrisonFixture::pushAndWait(const plat::Record& message) {
    push(message);
    ASSERT_TRUE(handleRepliesSoFar());
}

std::vector<plat::Record> PrisonFixture::sentBodies(int cmd, int action, const std::string& type) const {
    std::vector<plat::Record> out;
    for (const auto& c : receivedFor(cmd, action)) {
        plat::CommandMessage message;
        message.setBody(c.body);
        plat::Record body;
        if (varo::CmdPB::decode(type, message.ReadBinary(), body)) out.push_back(body);
    }
    return out;
}

}  // namespace prisontest
