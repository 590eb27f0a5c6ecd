#pragma once
// The command modules against the wire (CommandSendsTest.cpp,
// CommandRepliesTest.cpp): a registry of every module's message types on a
// connection that records what is sent. The expected numbers and type names
// are spelt in the tests, apart from the modules, so that a slip in a module
// shows.

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "RecordLiteral.h"
#include "app/command/CmdPB.h"
#include "app/command/DecodeAhead.h"
#include "app/command/RecordingConnection.h"
#include "app/command/TimeUpdateCmd.h"
#include "app/command/buff/BuffCmd.h"
#include "app/command/campaign/PVECmd.h"
#include "app/command/comment/CommentCmd.h"
#include "app/command/guide/GuideCmd.h"
#include "app/command/items/itemcentercmd.h"
#include "app/command/login/logincmd.h"
#include "app/command/march/ArmyCmd.h"
#include "app/command/player/OtherCmd.h"
#include "app/command/player/PlayerCmd.h"
#include "app/command/rank/RankCmd.h"
#include "app/command/shop/ShopCmd.h"
#include "app/command/task/TaskCmd.h"
#include "app/command/worldmap/WorldMapCmd.h"
#include "app/constant/globalcmd.h"
#include "app/constant/objectCate.h"
#include "platform/core/Log.h"
#include "platform/core/Record.h"
#include "platform/net/CommandMessage.h"

namespace commandtest {

inline void registerEveryModule() {
    varo::logincmd::registerallpbfiles();
    varo::itemcentercmd::registerallpbfiles();
    varo::TaskCmd::registerallpbfiles();
    varo::BuffCmd::registerallpbfiles();
    varo::WorldMapCmd::registerallpbfiles();
    varo::ArmyCmd::registerallpbfiles();
    varo::GuideCmd::registerallpbfiles();
    varo::PVECmd::registerallpbfiles();
    varo::PlayerCmd::registerallpbfiles();
    varo::OtherCmd::registerallpbfiles();
    varo::ShopCmd::registerallpbfiles();
    varo::TimeUpdateCmd::registerallpbfiles();
    varo::CommentCmd::registerallpbfiles();
    varo::RankCmd::registerallpbfiles();
}

class CommandModulesTest : public ::testing::Test {
protected:
    void SetUp() override {
        varo::CmdPB::reset();
        varo::CmdPB::setSvrConn(&connection);
        varo::CmdPB::setTargetID(1001);
        registerEveryModule();
    }
    void TearDown() override { varo::CmdPB::reset(); }

    RecordingConnection connection;
};

}  // namespace commandtest
