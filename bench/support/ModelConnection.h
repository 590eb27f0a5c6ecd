#pragma once
// A fresh registry with the view bus and a connection that is never
// connected (requests dropped), for the benches that hand the models server
// messages as the connection does: `dispatch` runs a message's handlers.
#include <chrono>
#include <memory>
#include <string>

#include "app/ModuleMgr.h"
#include "app/command/CmdPB.h"
#include "app/command/Svrconn.h"
#include "app/models/gViewEvent.h"
#include "platform/core/Record.h"
#include "platform/net/CommandMessage.h"
#include "platform/net/LNetCenter.h"

namespace benchsupport {

struct ModelConnection {
    plat::LNetCenter center{plat::NetCenterOptions{1024 * 1024, std::chrono::milliseconds(5000)}};
    std::shared_ptr<varo::Svrconn> conn;
    varo::CommandSinkFn sink{[](const plat::CommandMessage&) {}};

    ModelConnection() {
        varo::resetModuleMgrForTests();
        auto& registry = varo::gModuleMgr();
        registry.registerManager("gViewEvent",
                                 [](const plat::Record& p) { return std::make_shared<varo::ViewEventBus>(p); });
        conn = std::make_shared<varo::Svrconn>(plat::Record{{"id", "svrconn"}}, center);
        registry.setObject("svrconn", conn);
        varo::CmdPB::setSvrConn(&sink);
    }
    ~ModelConnection() { varo::CmdPB::setSvrConn(nullptr); }
    ModelConnection(const ModelConnection&) = delete;
    ModelConnection& operator=(const ModelConnection&) = delete;

    void dispatch(int cmd, int action, const std::string& body) {
        plat::CommandMessage message;
        message.PutCmd(uint32_t(cmd));
        message.PutAction(uint32_t(action));
        message.setBody(body);
        conn->dispatch(message);
    }
};

}  // namespace benchsupport
