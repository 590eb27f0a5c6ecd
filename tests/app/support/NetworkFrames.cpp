#include "app/support/NetworkFrames.h"

#include "app/ModuleMgr.h"
#include "app/command/Svrconn.h"
#include "platform/http/HttpClient.h"
#include "platform/net/LNetCenter.h"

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

}  // namespace testsupport
