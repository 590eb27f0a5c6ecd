/*
 * Links managers to the connection. Reply rows and session-end listeners are registered on the
 * registry's "svrconn" object and come back as subscriptions that the caller must keep. The other
 * two functions announce that a manager's first data is settled, whether it arrived or could not
 * be decoded.
 */
#include "app/models/ManagerSupport.h"

#include "app/ModuleMgr.h"
#include "app/constant/ViewEventEnum.h"
#include "app/models/gViewEvent.h"
#include "platform/core/Log.h"

#include <utility>

namespace varo {

plat::Subscription addReplyRows(std::vector<Svrconn::CmdCallbackRow> rows) {
    ModuleMgr& registry = gModuleMgr();
    // The program makes the connection before any manager; a registry
    // without one (a test of a manager's rules alone) hears no replies.
    if (!registry.hasObject("svrconn")) {
        plat::logErrorf("addReplyRows: no connection; {} reply rows not registered", rows.size());
        return {};
    }
    return registry.getObject<Svrconn>("svrconn").addcmdcbtable(std::move(rows));
}

plat::Subscription onSessionEnd(std::function<void()> ended) {
    ModuleMgr& registry = gModuleMgr();
    if (!registry.hasObject("svrconn")) return {};
    return registry.getObject<Svrconn>("svrconn").addEventListener<Svrconn::SessionEnded>(
        [ended = std::move(ended)] { ended(); });
}

std::function<void()> firstDataUndecoded(const std::string& moduleName) {
    // The name is captured by value because the handler runs later, when a reply fails to decode.
    // InitNotice carries just the name, so its listeners cannot tell this case from decoded data.
    return [moduleName] {
        plat::logErrorf("{}: its first data did not decode; the start of play goes on with what it has", moduleName);
        sendInitNotice(moduleName);
    };
}

void sendInitNotice(const std::string& moduleName) { gViewEvent().dispatchEvent(ViewEvents::InitNotice{moduleName}); }

}  // namespace varo
