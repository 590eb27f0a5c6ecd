#pragma once
// What the managers share when they talk to the server: reply rows whose
// handlers take the decoded body, their registration with the connection,
// body-less requests, and the first-data notice.
#include <functional>
#include <string>
#include <vector>

#include "app/models/general/Svrconn.h"
#include "platform/core/Record.h"

namespace varo {

using BodyHandler = std::function<void(const plat::Record& body)>;

// A row for (cmd, action) whose handler gets the binary block decoded as
// `pbtypename`; a body that does not decode is logged and not handed on.
Svrconn::CmdCallbackRow replyRow(int cmd, int action, const std::string& pbtypename, BodyHandler handler);
// Registers the rows with the connection ("svrconn") until the subscription
// ends; a manager holds it with own().
plat::Subscription addReplyRows(const std::vector<Svrconn::CmdCallbackRow>& rows);
// Sends the header alone (requests without a body).
void sendHeaderOnly(int cmd, int action);
// The view event `event_initnotice` with `moduleName`: the first data of that
// manager is in.
void sendInitNotice(const std::string& moduleName);

}  // namespace varo
