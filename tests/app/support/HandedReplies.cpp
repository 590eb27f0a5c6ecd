/*
 * Carries a test's record to the registry's connection by way of CmdPB, and returns a failed
 * assertion with nothing dispatched when the encoding fails.
 */
#include "app/support/HandedReplies.h"

#include "app/ModuleMgr.h"
#include "app/command/CmdPB.h"
#include "app/command/Svrconn.h"
#include "platform/core/Assert.h"
#include "platform/net/CommandMessage.h"

namespace testutil {

::testing::AssertionResult handReply(int cmd, int action, const std::string& type, const plat::Record& body) {
    plat::CommandMessage encoded;
    if (!varo::CmdPB::encode(type, body, encoded)) return ::testing::AssertionFailure() << "not a " << type;
    // Only the encoded body is taken over; command and action are the caller's.
    plat::CommandMessage message;
    message.PutCmd(uint32_t(cmd));
    message.PutAction(uint32_t(action));
    message.setBody(encoded.body());
    varo::gModuleMgr().getObject<varo::Svrconn>("svrconn").dispatch(message);
    return ::testing::AssertionSuccess();
}

}  // namespace testutil
