/*
 * Paces stepped frames by real network traffic, so that a manual clock and a live server keep
 * together. One wait loops over a condition, giving the sockets and then HTTP a chance before each
 * frame; the other compares the messages counted on arrival with the server's ledger. Both are
 * bounded in wall time.
 */
#include "app/support/NetworkFrames.h"

#include <sstream>

#include "app/ModuleMgr.h"
#include "app/command/DecodeAhead.h"
#include "app/command/Svrconn.h"
#include "app/support/ScreenFixture.h"
#include "platform/engine/Director.h"
#include "platform/http/HttpClient.h"
#include "platform/net/LNetCenter.h"
#include "testserver/TestServer.h"

namespace testsupport {

std::string whatTheClientShows() {
    std::string out = "the connection is ";
    auto& registry = varo::gModuleMgr();
    out += registry.hasObject("svrconn") ? registry.getObject<varo::Svrconn>("svrconn").state() : "not made";
    const plat::Scene* scene = plat::Director::shared().getRunningScene();
    if (!scene) return out + "; no scene runs";
    const std::vector<std::string> texts = testutil::textsShownIn(*scene);
    std::string shown;
    // At most twelve texts are quoted: with 15, the list ends in "... (3 more)".
    for (size_t i = 0; i < texts.size() && i < 12; ++i) shown += (i ? ", \"" : "\"") + texts[i] + "\"";
    if (texts.size() > 12) shown += ", ... (" + std::to_string(texts.size() - 12) + " more)";
    return out + "; the scene " + scene->getName() + " shows the texts [" + shown + "]";
}

::testing::AssertionResult stepWithNetworkUntil(const std::function<bool()>& done, double realSeconds,
                                                std::chrono::milliseconds frameWait,
                                                const std::function<void()>& stepFrame,
                                                const std::function<std::string()>& found) {
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::duration<double>(realSeconds);
    // The condition is tested before the deadline, so one met by the last frame succeeds even when
    // time is up.
    while (!done()) {
        if (std::chrono::steady_clock::now() > deadline) {
            std::ostringstream bound;  // as written, not at the stream's full precision
            bound << realSeconds;
            auto failure = ::testing::AssertionFailure() << "not there after " << bound.str() << " s";
            if (found) failure << "; " << found();
            return failure;
        }
        const auto& conn = varo::gModuleMgr().getObject<varo::Svrconn>("svrconn");
        // HTTP is waited for only when the first wait returns false and requests are pending, so a
        // frame may be held for up to twice frameWait.
        if (!conn.reconnectPending() && !plat::sharedLNetCenter().waitForEvents(frameWait) &&
            plat::HttpClient::shared().pending() > 0)
            plat::HttpClient::shared().waitForFinished(frameWait);
        stepFrame();
    }
    return ::testing::AssertionSuccess();
}

Arrivals::Arrivals(plat::LNetCenter& center) : center_(center) {
    // The count goes up after readAhead, so a counted message has already been through it. The
    // counter is atomic because the waiting thread reads it.
    center_.setReceiveHook([this](plat::CommandMessage& message) {
        varo::CmdPB::readAhead(message);
        ++arrived_;
    });
}

void Arrivals::waitForAll(const testserver::TestServer& server, std::chrono::milliseconds bound) {
    uint64_t owed = 0;
    for (const auto& [pair, count] : server.ledger().sent) owed += count;
    const auto until = std::chrono::steady_clock::now() + bound;
    // Both sides are running totals. If 10 are owed and 8 came by the bound, lost_ becomes 2; with
    // 12 owed later, the wait ends at 10 arrived.
    while (arrived_.load() + lost_ < owed) {
        if (std::chrono::steady_clock::now() >= until) {
            lost_ = owed - arrived_.load();
            return;
        }
        // Short slices let the loop look at the count and the bound again.
        center_.waitForEvents(std::chrono::milliseconds(5));
    }
}

}  // namespace testsupport
