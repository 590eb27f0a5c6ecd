#include "app/models/ManagerSupport.h"

#include "app/ModuleMgr.h"
#include "app/constant/ViewEventEnum.h"
#include "app/util/gViewEvent.h"
#include "platform/core/Log.h"

namespace varo {

plat::Subscription addReplyRows(const std::vector<Svrconn::CmdCallbackRow>& rows) {
    return gModuleMgr().getObject<Svrconn>("svrconn").addcmdcbtable(rows);
}

std::function<void()> firstDataUndecoded(const std::string& moduleName) {
    return [moduleName] {
        plat::logErrorf("{}: its first data did not decode; the start of play goes on with what it has", moduleName);
        sendInitNotice(moduleName);
    };
}

void sendInitNotice(const std::string& moduleName) {
    gViewEvent().dispatchEvent(plat::Event::named(ViewEventEnum::event_initnotice, {{"moduleName", moduleName}}));
}

}  // namespace varo
