/*
 * Joins a demo account loaded from the test server with a headless scene, for tests that open
 * screens. Loading keeps an order: connect, make the managers, ask for the game data, step until
 * the store and the current city are there, then let the network settle. The push and wait helpers
 * end by handling the replies so far, so a test can look at the scene right after them.
 */
#include "app/support/ScreenFixture.h"

#include <cstdlib>

#include "app/Mgr.h"
#include "app/models/city/CityMgr.h"
#include "app/models/general/ItemCenter.h"
#include "app/models/queue/TimeQueueMgr.h"
#include "app/support/CityMessages.h"
#include "platform/core/FrameLoop.h"
#include "platform/render/Offscreen.h"

namespace testutil {

ScreenFixture::ScreenFixture() {
    // The kit starts its frame loop afresh, which drops the connection's
    // frame work: it is scheduled again on the kit's loop.
    connectionWork_ = plat::sharedScheduler().scheduleUpdate([this](double) { conn->update(); });
}

// Runs before the members and the base are torn down, so the nodes leave the scene while the kit
// and the connection still exist.
ScreenFixture::~ScreenFixture() { kit.scene().removeAllChildren(); }

void ScreenFixture::loadDemoCity(const plat::Record& scenario) {
    connectTo(scenario);
    auto& center = varo::mgr<varo::ItemCenter>();
    varo::mgr<varo::CityMgr>();
    varo::mgr<varo::TimeQueueMgr>();
    makeManagers();
    center.ReqInitGameData();
    ASSERT_TRUE(
        stepUntil([&] { return center.libdataready() && varo::mgr<varo::CityMgr>().GetCurrentCityItem() != nullptr; }));
    // The city's other first answers (troops, queues, the alliance) are in
    // before a test opens its screen.
    ASSERT_TRUE(settleNetwork());
}

std::string ScreenFixture::whatTheWaitFound() const {
    const std::vector<std::string> texts = textsShownIn(kit.scene());
    std::string shown;
    // Quotes twelve texts at most: fifteen give the first twelve and then "(3 more)".
    for (size_t i = 0; i < texts.size() && i < 12; ++i) shown += (i ? ", \"" : "\"") + texts[i] + "\"";
    if (texts.size() > 12) shown += ", ... (" + std::to_string(texts.size() - 12) + " more)";
    return StartOfPlayFixture::whatTheWaitFound() + "; the scene shows the texts [" + shown + "]";
}

void ScreenFixture::pushAndWait(const plat::Record& message) {
    push(message);
    ASSERT_TRUE(handleRepliesSoFar());
}

::testing::AssertionResult ScreenFixture::waitForRequests(int cmd, int action, size_t count) {
    // The server having a request does not mean that the client has handled the answer, hence the
    // second wait.
    if (auto waited = stepUntilRequests(cmd, action, count); !waited) return waited;
    return handleRepliesSoFar();
}

void ScreenFixture::setIdleTroops(const std::vector<std::pair<int64_t, int64_t>>& troops) {
    pushAndWait(idleTroopsPush(troops));
}

void ScreenFixture::keepPicture(const std::string& name) {
    const char* folder = std::getenv("VARO_SCREEN_PICTURES");
    // Without the variable, or without a working offscreen target, no picture is written and the
    // test goes on.
    if (!folder) return;
    plat::render::OffscreenTarget target;
    if (!target.ok()) return;
    target.drawFrame();
    target.savePng(std::string(folder) + "/" + name + ".png");
}

}  // namespace testutil
