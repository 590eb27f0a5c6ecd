#pragma once
// The game code as it stands once the login is done: a fresh registry with
// the managers that the module controller makes then, their reply handlers on
// a connection that is never connected, and requests dropped (no server
// listens). The reply target and the seed maker share it.
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "Descriptors.h"
#include "FuzzSupport.h"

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
#include "app/util/functionCommon/GameRules.h"
#include "platform/core/FrameLoop.h"
#include "platform/engine/Director.h"
#include "platform/engine/SpriteFrameCache.h"
#include "platform/net/CommandMessage.h"
#include "platform/net/LNetCenter.h"

namespace fuzz {

// A fresh registry and frame loop with a connection that is never
// connected; requests are dropped. The managers come on first use. The
// registry is made here, once an input: the last input's went in leaveGame,
// and one used since (or at the first input) is replaced.
inline std::shared_ptr<varo::Svrconn> emptyGame() {
    static varo::CommandSinkFn dropping([](const plat::CommandMessage&) {});
    static plat::LNetCenter idle;
    plat::FrameLoop::shared().reset();
    varo::resetGlobal();
    varo::freshModuleMgrForTests();
    auto conn = std::make_shared<varo::Svrconn>(plat::Record{{"id", "svrconn"}}, idle);
    varo::gModuleMgr().setObject("svrconn", conn);
    varo::CmdPB::setSvrConn(&dropping);
    return conn;
}

// Up to four messages of the input to the handlers of `keys`, each a key
// chosen from the end of the input and a body from its front, each followed
// by a second of frames so that what the handlers schedule runs too.
inline void feedReplies(varo::Svrconn& conn, const std::vector<std::pair<int, int>>& keys, Input& in) {
    // In frames of a quarter of a second: what is due within the second
    // still runs, in its order, at a fifteenth of the frames' work.
    auto& loop = plat::FrameLoop::shared();
    const double interval = loop.frameInterval();
    loop.setFrameInterval(0.25);
    plat::ManualClock clock;
    for (int n = 0; n < 4 && in.remaining() > 0; ++n) {
        const auto [cmd, action] = keys[in.choose(keys.size())];
        plat::CommandMessage message;
        message.PutCmd(static_cast<uint32_t>(cmd));
        message.PutAction(static_cast<uint32_t>(action));
        const size_t length = n == 3 ? in.remaining() : in.choose(in.remaining() + 1);
        message.setBody(std::string(in.take(length)));
        conn.dispatch(message);
        clock.advance(1.0);
    }
    loop.setFrameInterval(interval);
}

inline std::shared_ptr<varo::Svrconn> afterLogin() {
    auto conn = emptyGame();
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

// The set-up of a target that decodes replies (LLVMFuzzerInitialize).
inline int setUpReplies() {
    quietLog();
    quietProtobuf();
    FUZZ_CHECK(!registerEveryDescriptorSet().empty());
    return 0;
}

// The registry goes with its managers (emptyGame makes the next; the
// tutorial's tokens are its guide manager's, so they go too) and the frame
// loop is emptied. The scene a handler ran (a battle's, the world map's)
// goes too, with what it holds: kept, it made each input end with more
// blocks than it began, and libFuzzer then scanned the whole heap for leaks
// after nearly every input.
inline void leaveGame() {
    varo::dropModuleMgrForTests();
    plat::Director::shared().reset();
    plat::FrameLoop::shared().reset();
    // A sheet loaded again adds its frame names to its list once more: kept
    // across inputs, the list grew on every input that showed the sheet, and
    // libFuzzer scanned the heap for leaks after each.
    plat::SpriteFrameCache::shared().removeAll();
    // The game's one random generator starts again too: what an input draws
    // (a guide's building, a map's decorations) is then the same whichever
    // inputs ran before it, so a replayed input draws as it did in the run.
    varo::functionCommon::resetRandomSeedForTests();
}

}  // namespace fuzz
