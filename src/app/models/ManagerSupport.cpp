#include "app/models/ManagerSupport.h"

#include "app/ModuleMgr.h"
#include "app/constant/ViewEventEnum.h"
#include "app/models/general/CmdPB.h"
#include "app/util/gViewEvent.h"

namespace varo {

Svrconn::CmdCallbackRow replyRow(int cmd, int action, const std::string& pbtypename, BodyHandler handler) {
    return {cmd, action,
            CmdPB::recordCallback(
                pbtypename, [handler = std::move(handler)](const plat::Record& body, int, int) { handler(body); })};
}

plat::Subscription addReplyRows(const std::vector<Svrconn::CmdCallbackRow>& rows) {
    return gModuleMgr().getObject<Svrconn>("svrconn").addcmdcbtable(rows);
}

void sendHeaderOnly(int cmd, int action) { CmdPB::sendcmdcallback(cmd, action, nullptr); }

void sendInitNotice(const std::string& moduleName) {
    gViewEvent().dispatchEvent(plat::Event::named(ViewEventEnum::event_initnotice, {{"moduleName", moduleName}}));
}

}  // namespace varo
