#include "app/support/NetworkFrames.h"

#include "app/ModuleMgr.h"
#include "app/command/DecodeAhead.h"
#include "app/command/Svrconn.h"
#include "platform/http/HttpClient.h"
#include "platform/net/LNetCenter.h"
#include "testserver/TestServer.h"

namespace testsupport {

bool stepWithNetworkUntil(const std::function<bool()>& done, double realSeconds, std::chrono::milliseconds frameWait,
                          const std::function<void()>& stepFrame) {
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::duration<double>(realSeconds);
    while (!done()) {
        if (std::chrono::steady_clock::now() > deadline) return false;
        const auto& conn = varo::gModuleMgr().getObject<varo::Svrconn>("svrconn");
        if (!conn.reconnectPending() && !plat::sharedLNetCenter().waitForEvents(frameWait) &&
            plat::HttpClient::shared().pending() > 0)
            plat::HttpClient::shared().waitForFinished(frameWait);
        stepFrame();
    }
    return true;
}

Arrivals::Arrivals(plat::LNetCenter& center) : center_(center) {
    center_.setReceiveHook([this](plat::CommandMessage& message) {
        varo::CmdPB::readAhead(message);
        ++arrived_;
    });
}

void Arrivals::waitForAll(const testserver::TestServer& server, std::chrono::milliseconds bound) {
    uint64_t owed = 0;
    for (const auto& [pair, count] : server.ledger().sent) owed += count;
    const auto until = std::chrono::steady_clock::now() + bound;
    while (arrived_.load() + lost_ < owed) {
        if (std::chrono::steady_clock::now() >= until) {
            lost_ = owed - arrived_.load();
            return;
        }
        center_.waitForEvents(std::chrono::milliseconds(5));
    }
}

}  // namespace testsupport
