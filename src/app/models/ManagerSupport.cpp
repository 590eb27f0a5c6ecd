#include "app/models/ManagerSupport.h"

#include "app/ModuleMgr.h"
#include "app/constant/ViewEventEnum.h"
#include "app/util/gViewEvent.h"

namespace varo {

void addReplyRows(const std::vector<Svrconn::CmdCallbackRow>& rows) {
    gModuleMgr().getObject<Svrconn>("svrconn").addcmdcbtable(rows);
}

void sendInitNotice(const std::string& moduleName) {
    gViewEvent().dispatchEvent(plat::Event::named(ViewEventEnum::event_initnotice, {{"moduleName", moduleName}}));
}

}  // namespace varo
