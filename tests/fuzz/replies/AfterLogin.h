#pragma once
// The game code as it stands once the login is done: a fresh registry with
// the managers that the module controller makes then, their reply handlers on
// a connection that is never connected, and requests dropped (no server
// listens). The reply target and the seed maker share it.
#include <memory>

#include "app/ModuleMgr.h"
#include "app/command/CmdPB.h"
#include "app/command/Svrconn.h"
#include "app/constant/global.h"
#include "platform/core/FrameLoop.h"
#include "platform/net/LNetCenter.h"

namespace fuzz {

inline std::shared_ptr<varo::Svrconn> afterLogin() {
    static varo::CommandSinkFn dropping([](const plat::CommandMessage&) {});
    static plat::LNetCenter idle;
    plat::FrameLoop::shared().reset();
    varo::resetGlobal();
    varo::resetModuleMgrForTests();
    auto& registry = varo::gModuleMgr();
    auto conn = std::make_shared<varo::Svrconn>(plat::Record{{"id", "svrconn"}}, idle);
    registry.setObject("svrconn", conn);
    varo::CmdPB::setSvrConn(&dropping);
    // What the module controller makes at game start (its first batch).
    for (const char* name : {"OtherMgr", "DataLoadMgr", "AllianceExtMgr", "PlayerMgr"}) registry.sharedMgr(name);
    // The city's, which the store house's first city makes, and those whose
    // first requests the main scene sends.
    for (const char* name : {"CityMgr", "BuildingBattryMgr", "BarracksMgr", "ShopMgr", "TimeQueueMgr", "BuffMgr",
                             "TaskMgr", "ResearchInstituteMgr", "ChestsMgr", "CommentMgr", "RankingMgr"})
        registry.sharedMgr(name);
    return conn;
}

// Back to an empty registry and frame loop.
inline void leaveGame() {
    varo::resetModuleMgrForTests();
    plat::FrameLoop::shared().reset();
}

}  // namespace fuzz
