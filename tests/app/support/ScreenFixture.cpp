#include "app/support/ScreenFixture.h"

#include "app/ModuleMgr.h"
#include "app/models/city/CityMgr.h"
#include "app/models/general/ItemCenter.h"
#include "app/models/queue/TimeQueueMgr.h"
#include "platform/core/FrameLoop.h"

namespace testutil {

ScreenFixture::ScreenFixture() {
    // The kit starts its frame loop afresh, which drops the connection's
    // frame work: it is scheduled again on the kit's loop.
    connectionWork_ = plat::sharedScheduler().scheduleUpdate([this](double) { conn->update(); });
}

ScreenFixture::~ScreenFixture() { kit.scene().removeAllChildren(); }

void ScreenFixture::loadDemoCity(const plat::Record& scenario) {
    connectTo(scenario);
    auto& center = varo::mgr<varo::ItemCenter>();
    varo::mgr<varo::CityMgr>();
    varo::mgr<varo::TimeQueueMgr>();
    center.ReqInitGameData();
    ASSERT_TRUE(
        stepUntil([&] { return center.libdataready() && varo::mgr<varo::CityMgr>().GetCurrentCityItem() != nullptr; }));
}

void ScreenFixture::pushAndWait(const plat::Record& message) {
    push(message);
    ASSERT_TRUE(handleRepliesSoFar());
}

}  // namespace testutil
