#include "app/models/ManagerSupport.h"

#include "app/ModuleMgr.h"
#include "app/constant/ViewEventEnum.h"
#include "app/util/gViewEvent.h"

namespace varo {

plat::Subscription addReplyRows(const std::vector<Svrconn::CmdCallbackRow>& rows) {
    return gModuleMgr().getObject<Svrconn>("svrconn").addcmdcbtable(rows);
}

void sendInitNotice(const std::string& moduleName) {
    gViewEvent().dispatchEvent(plat::Event::named(ViewEventEnum::event_initnotice, {{"moduleName", moduleName}}));
}

}  // namespace varo
