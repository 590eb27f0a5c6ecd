#pragma once
// A connection that keeps a copy of every message the command layer hands
// it, for the command layer's and the command modules' tests, and the
// checks those tests make of what a send put on it.
#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <optional>
#include <ostream>
#include <string>
#include <vector>

#include "app/command/CmdPB.h"
#include "app/command/cmdbase.h"
#include "platform/core/Record.h"
#include "platform/net/CommandMessage.h"

namespace commandtest {

class RecordingConnection : public varo::CommandSink {
public:
    void sendcmd(const plat::CommandMessage& message) override { sent.push_back(message); }
    std::vector<plat::CommandMessage> sent;
};

// One row of a table of requests: what sends it, the pair it goes on, its
// body's type (nullptr: no body at all) and the body the test expects.
struct SendCase {
    const char* name;
    std::function<void()> send;
    int cmd;
    int action;
    const char* type;
    plat::Record body;
    std::vector<int64_t> rawInts = {};  // a request of raw whole numbers: them, in order
};
inline void PrintTo(const SendCase& c, std::ostream* os) { *os << c.name; }

// Exactly one message went out, on the command and action (and the target,
// when one is given).
inline ::testing::AssertionResult sentOnceOn(const RecordingConnection& connection, int cmd, int action,
                                             std::optional<int64_t> target = std::nullopt) {
    if (connection.sent.size() != 1)
        return ::testing::AssertionFailure() << connection.sent.size() << " messages went out, not one";
    const plat::CommandMessage& msg = connection.sent[0];
    if (msg.Cmd() != static_cast<uint32_t>(cmd) || msg.Action() != static_cast<uint32_t>(action))
        return ::testing::AssertionFailure()
               << "sent on " << msg.Cmd() << "/" << msg.Action() << ", not " << cmd << "/" << action;
    if (target && msg.TargetID() != *target)
        return ::testing::AssertionFailure() << "sent to " << msg.TargetID() << ", not " << *target;
    return ::testing::AssertionSuccess();
}

// The body decodes as `type` and holds each field of `fields` with its
// value; a field whose value is an object holds each of that object's
// fields. A null type asks for no body at all.
inline ::testing::AssertionResult bodyHolds(plat::CommandMessage& msg, const char* type, const plat::Record& fields) {
    if (!type) {
        if (msg.body().empty()) return ::testing::AssertionSuccess();
        return ::testing::AssertionFailure() << "a body of " << msg.body().size() << " bytes, where none is sent";
    }
    plat::Record decoded;
    if (!varo::CmdPB::decode(type, msg.ReadBinary(), decoded))
        return ::testing::AssertionFailure() << "the body does not decode as " << type;
    std::string faults;
    auto compare = [&](const std::string& path, const plat::Record& got, const plat::Record& want) {
        if (got != want) faults += path + " is " + got.dump() + ", not " + want.dump() + "; ";
    };
    for (auto it = fields.begin(); it != fields.end(); ++it) {
        if (it.value().is_object() && !it.value().empty()) {
            for (auto f = it.value().begin(); f != it.value().end(); ++f)
                compare(it.key() + "." + f.key(), decoded[it.key()][f.key()], f.value());
        } else {
            compare(it.key(), decoded[it.key()], it.value());
        }
    }
    if (faults.empty()) return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure() << faults;
}

// The body is byte for byte `body` encoded as `type`, and nothing follows it.
inline ::testing::AssertionResult bodyIsExactly(plat::CommandMessage& msg, const char* type, const plat::Record& body) {
    plat::CommandMessage expected;
    if (!varo::CmdPB::encode(type, body, expected))
        return ::testing::AssertionFailure() << body.dump() << " does not encode as " << type;
    if (msg.ReadBinary() != expected.ReadBinary())
        return ::testing::AssertionFailure() << "the wire holds other fields than " << body.dump();
    if (msg.unreadBytes() != 0) return ::testing::AssertionFailure() << msg.unreadBytes() << " bytes follow the body";
    return ::testing::AssertionSuccess();
}

}  // namespace commandtest
