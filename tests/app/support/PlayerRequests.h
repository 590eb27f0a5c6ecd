#pragma once
// How often the client asked the server for one player's record
// (CTS_GET_PLAYER_BYID), read from what the test server received.
#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

#include "app/command/CmdPB.h"
#include "app/constant/globalcmd.h"
#include "platform/core/Record.h"
#include "platform/net/CommandMessage.h"
#include "testserver/TestServer.h"

namespace testutil {

// `received`: the test server's commands of CMD_GAME_INIT, CTS_GET_PLAYER_BYID.
inline size_t timesAskedFor(const std::vector<testserver::ReceivedCommand>& received, int64_t playerID) {
    size_t n = 0;
    for (auto& c : received) {
        plat::CommandMessage message;
        message.setBody(c.body);
        plat::Record body;
        EXPECT_TRUE(varo::CmdPB::decode("tutorial.PersonInfoPB", message.ReadBinary(), body));
        n += body["playerID"] == playerID;
    }
    return n;
}

}  // namespace testutil
