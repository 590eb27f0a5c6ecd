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
#include "app/models/DataLoadMgr.h"
#include "app/models/activity/ActivityMgr.h"
#include "app/models/alliance/AllianceExtMgr.h"
#include "app/models/buff/BuffMgr.h"
#include "app/models/chests/ChestsMgr.h"
#include "app/models/city/CityMgr.h"
#include "app/models/hero/HeroMgr.h"
#include "app/models/player/CommentMgr.h"
#include "app/models/player/PlayerMgr.h"
#include "app/models/player/RankingMgr.h"
#include "app/models/player/other/OtherMgr.h"
#include "app/models/queue/TimeQueueMgr.h"
#include "app/models/research/ResearchInstituteMgr.h"
#include "app/models/shop/ShopMgr.h"
#include "app/models/task/TaskMgr.h"
#include "app/models/troops/BarracksMgr.h"
#include "app/models/troops/BuildingBattryMgr.h"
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
    using varo::mgr;
    mgr<varo::OtherMgr>(), mgr<varo::DataLoadMgr>(), mgr<varo::AllianceExtMgr>(), mgr<varo::PlayerMgr>();
    // The city's, which the store house's first city makes, and those whose
    // first requests the main scene sends.
    mgr<varo::CityMgr>(), mgr<varo::BuildingBattryMgr>(), mgr<varo::BarracksMgr>(), mgr<varo::ShopMgr>(),
        mgr<varo::TimeQueueMgr>(), mgr<varo::BuffMgr>(), mgr<varo::TaskMgr>(), mgr<varo::ResearchInstituteMgr>(),
        mgr<varo::HeroMgr>(), mgr<varo::ChestsMgr>(), mgr<varo::CommentMgr>(), mgr<varo::RankingMgr>(),
        mgr<varo::ActivityMgr>();
    return conn;
}

// Back to an empty registry and frame loop.
inline void leaveGame() {
    varo::resetModuleMgrForTests();
    plat::FrameLoop::shared().reset();
}

}  // namespace fuzz
