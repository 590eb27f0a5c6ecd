#pragma once
// What the managers share when they hear the server: reply rows that hand a
// command module's typed reply to a handler, their registration with the
// connection, and the first-data notice. Requests go through the command
// modules (src/app/command).
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "app/command/CmdPB.h"
#include "app/command/Svrconn.h"
#include "app/command/cmdbase.h"

namespace varo {

// The row of a module's reply: the module decodes the body and `handler`
// gets the typed reply (as const T&); a body that does not decode is
// logged, never handed on as a reply, and reported to `undecoded` when one
// is given. A handler that holds only its manager makes a row with no heap.
template <class T, class Handler, class Undecoded = CmdPB::detail::NoUndecoded>
Svrconn::CmdCallbackRow replyRow(const CmdReply<T>& reply, Handler handler, Undecoded undecoded = {}) {
    return {reply.cmd, reply.action, CmdPB::replyCallback(reply, std::move(handler), std::move(undecoded))};
}
// The same for a handler that keeps the typed reply, handed over to it (T&&).
template <class T, class Handler, class Undecoded = CmdPB::detail::NoUndecoded>
Svrconn::CmdCallbackRow takingReplyRow(const CmdReply<T>& reply, Handler handler, Undecoded undecoded = {}) {
    return {reply.cmd, reply.action, CmdPB::takingReplyCallback(reply, std::move(handler), std::move(undecoded))};
}
// Registers the rows with the connection ("svrconn") until the subscription
// ends; a manager holds it with own().
plat::Subscription addReplyRows(std::vector<Svrconn::CmdCallbackRow> rows);
// Calls `ended` each time the connection's session ends (a drop, a logout,
// a server switch), until the subscription ends; a manager holds it with
// own(). A registry without a connection gives an inert subscription.
plat::Subscription onSessionEnd(std::function<void()> ended);
// The view event ViewEvents::InitNotice with `moduleName`: the first data of
// that manager is in.
void sendInitNotice(const std::string& moduleName);
// The `undecoded` handler of a first-data reply: the manager keeps what it
// has and still reports, so a broken reply does not stall the start of play.
std::function<void()> firstDataUndecoded(const std::string& moduleName);

}  // namespace varo
