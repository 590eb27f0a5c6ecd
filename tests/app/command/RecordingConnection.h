#pragma once
// A connection that keeps a copy of every message the command layer hands
// it, for the command layer's and the command modules' tests.
#include <vector>

#include "app/command/cmdbase.h"
#include "platform/net/CommandMessage.h"

namespace commandtest {

class RecordingConnection : public varo::CommandSink {
public:
    void sendcmd(const plat::CommandMessage& message) override { sent.push_back(message); }
    std::vector<plat::CommandMessage> sent;
};

}  // namespace commandtest
