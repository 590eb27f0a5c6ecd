// Large bodies are decoded on the network thread: over loopback TCP from the
// test server, the message the game thread takes already carries its record.
#include "app/command/CmdPB.h"
#include "app/command/DecodeAhead.h"
#include "app/command/pbfiles.h"
#include "platform/core/Record.h"
#include "platform/net/CommandMessage.h"
#include "platform/net/LNetCenter.h"
#include "platform/net/NetTestSupport.h"
#include "platform/pb/PbView.h"
#include "testserver/TestServer.h"

#include <gtest/gtest.h>

#include <atomic>
#include <memory>
#include <optional>
#include <string>

using plat::CommandMessage;
using plat::Record;

namespace {

constexpr int kCmd = 0x7001;
constexpr int kRoles = 1;         // the pair whose large bodies are decoded ahead
constexpr int kOtherPair = 2;     // a pair nobody named
constexpr int kNotABody = 3;      // a large block that is no body of the type
constexpr int kTyped = 4;         // the pair whose large bodies arrive as typed replies
constexpr int kTypedInPlace = 5;  // the same, read by a reader of the body in place
const char* kLoginPbType = "NCLogin.LoginPB";

// A login reply with `count` roles, about 20 bytes each.
Record rolesOf(size_t count) {
    Record roles = Record::array();
    for (size_t i = 0; i < count; ++i)
        roles.push_back({{"roleid", 100000 + i}, {"validatekey", 7 * i}, {"svrzonename", "zone-" + std::to_string(i)}});
    return {{"errorcode", 0}, {"rsprolelist", roles}};
}

Record scenario() {
    auto answer = [](int action, Record message) {
        return Record{{"cmd", kCmd}, {"action", action}, {"send", {std::move(message)}}};
    };
    return {
        {"descriptorSets", {"LoginPB.pb"}},
        {"rules",
         {answer(10, {{"cmd", kCmd}, {"action", kRoles}, {"pbtype", kLoginPbType}, {"record", rolesOf(4000)}}),
          answer(11, {{"cmd", kCmd}, {"action", kRoles}, {"pbtype", kLoginPbType}, {"record", rolesOf(5)}}),
          answer(12, {{"cmd", kCmd}, {"action", kOtherPair}, {"pbtype", kLoginPbType}, {"record", rolesOf(4000)}}),
          answer(13, {{"cmd", kCmd}, {"action", kNotABody}, {"raw", {{{"string", std::string(40 << 10, '\xff')}}}}}),
          answer(14, {{"cmd", kCmd}, {"action", kTyped}, {"pbtype", kLoginPbType}, {"record", rolesOf(4000)}}),
          answer(15, {{"cmd", kCmd}, {"action", kTyped}, {"pbtype", kLoginPbType}, {"record", rolesOf(5)}}),
          answer(16, {{"cmd", kCmd}, {"action", kTypedInPlace}, {"pbtype", kLoginPbType}, {"record", rolesOf(4000)}}),
          answer(17, {{"cmd", kCmd}, {"action", kTypedInPlace}, {"pbtype", kLoginPbType}, {"record", rolesOf(5)}})}}};
}

// A typed reply of the roles, counting its conversions (on either thread).
struct Roles {
    size_t count = 0;
    std::string lastZone;
};
std::atomic<int> conversions{0};
Roles rolesOfBody(const Record& body) {
    ++conversions;
    const Record& list = body["rsprolelist"];
    return {list.size(), list.empty() ? "" : list.back()["svrzonename"].get<std::string>()};
}
std::optional<Roles> readRoles(CommandMessage& m) { return varo::CmdPB::readbody(kLoginPbType, m, rolesOfBody); }
const varo::CmdReply<Roles> kRolesReply{kCmd, kTyped, readRoles};
Roles rolesInPlace(const plat::pb::WireMessage& body) {
    ++conversions;
    const plat::pb::WireList list = body.list(body.field("rsprolelist"));
    Roles roles{list.size(), ""};
    for (const plat::pb::WireMessage role : list) roles.lastZone = role.text(role.field("svrzonename"));
    return roles;
}
std::optional<Roles> readRolesInPlace(CommandMessage& m) {
    return varo::CmdPB::readbody(kLoginPbType, m, rolesInPlace);
}
const varo::CmdReply<Roles> kRolesInPlaceReply{kCmd, kTypedInPlace, readRolesInPlace};

class DecodeAheadTest : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(varo::CmdPB::registerpbformodule("login"));
        varo::CmdPB::decodeAhead({varo::CmdPB::aheadBody(kRolesReply, kLoginPbType),
                                  varo::CmdPB::aheadBody(kRolesInPlaceReply, kLoginPbType)});
        varo::CmdPB::decodeAhead(kCmd, kRoles, kLoginPbType);
        varo::CmdPB::decodeAhead(kCmd, kNotABody, kLoginPbType);
        server = std::make_unique<testserver::TestServer>(scenario());
        const uint16_t port = server->start(0);
        center.setReceiveHook(varo::CmdPB::readAhead);
        center.connectHost("127.0.0.1", port, "");
        ASSERT_TRUE(nettest::waitUntil(center, [&] { return center.getState() == plat::SOCKETCONNECTED; }));
    }
    // The answer to a request of `action`, as the game thread takes it.
    std::shared_ptr<CommandMessage> ask(int action) {
        CommandMessage request;
        request.PutCmd(kCmd);
        request.PutAction(static_cast<uint32_t>(action));
        center.sendCmdP(request);
        std::shared_ptr<CommandMessage> reply;
        EXPECT_TRUE(nettest::waitUntil(center, [&] { return (reply = center.getNextCmd()) != nullptr; }));
        return reply;
    }

    std::unique_ptr<testserver::TestServer> server;
    plat::LNetCenter center;
};

TEST_F(DecodeAheadTest, ALargeBodyArrivesDecodedAndReadsAsTheSameRecord) {
    std::shared_ptr<CommandMessage> reply = ask(10);
    ASSERT_TRUE(reply);
    ASSERT_GE(reply->body().size(), varo::CmdPB::kDecodeAheadBytes);
    // Decoded here, on the game thread, for comparison.
    CommandMessage copy;
    copy.setBody(reply->body());
    Record onTheSpot;
    ASSERT_TRUE(varo::CmdPB::decode(kLoginPbType, copy.ReadBinary(), onTheSpot));

    std::optional<Record> read = varo::CmdPB::readbody(kLoginPbType, *reply);
    ASSERT_TRUE(read);
    EXPECT_EQ(*read, onTheSpot);
    EXPECT_EQ((*read)["rsprolelist"].size(), rolesOf(4000)["rsprolelist"].size());
    EXPECT_EQ(reply->unreadBytes(), 0u);  // the block counts as read
    EXPECT_FALSE(reply->readPastEnd());
}

TEST_F(DecodeAheadTest, OnlyLargeBodiesOfNamedPairsAreDecodedAhead) {
    struct Case {
        const char* what;
        int action;
        bool decodedAhead;
    };
    const Case cases[] = {
        {"a large body of the named pair", 10, true},
        {"a small body of the named pair", 11, false},
        {"a large body of a pair nobody named", 12, false},
        {"a large block that is no body of the type", 13, false},
    };
    for (const Case& c : cases) {
        std::shared_ptr<CommandMessage> reply = ask(c.action);
        ASSERT_TRUE(reply) << c.what;
        EXPECT_EQ(reply->takeDecodedBlock(kLoginPbType) != nullptr, c.decodedAhead) << c.what;
    }
    // The broken one is left to the game thread, which refuses it as before.
    std::shared_ptr<CommandMessage> broken = ask(13);
    ASSERT_TRUE(broken);
    EXPECT_FALSE(varo::CmdPB::readbody(kLoginPbType, *broken));
}

// A reply named with its read function arrives as its typed reply: the
// network thread converted it, the game thread's read hands it out without
// converting again and the block counts as read. A small body is read on
// the game thread as before. A reader of the body in place is the same.
TEST_F(DecodeAheadTest, ALargeBodyOfATypedReplyArrivesAsTheTypedReply) {
    struct Case {
        const char* what;
        const varo::CmdReply<Roles>& reply;
        int action;
        size_t roles;
        int convertedOnArrival;
    };
    const Case cases[] = {{"a large body", kRolesReply, 14, 4000, 1},
                          {"a small body", kRolesReply, 15, 5, 0},
                          {"a large body read in place", kRolesInPlaceReply, 16, 4000, 1},
                          {"a small body read in place", kRolesInPlaceReply, 17, 5, 0}};
    for (const Case& c : cases) {
        conversions = 0;
        std::shared_ptr<CommandMessage> reply = ask(c.action);
        ASSERT_TRUE(reply) << c.what;
        EXPECT_EQ(conversions.load(), c.convertedOnArrival) << c.what;
        std::optional<Roles> roles = c.reply.read(*reply);
        ASSERT_TRUE(roles) << c.what;
        EXPECT_EQ(roles->count, c.roles) << c.what;
        EXPECT_EQ(roles->lastZone, "zone-" + std::to_string(c.roles - 1)) << c.what;
        EXPECT_EQ(conversions.load(), 1) << c.what << ": converted once in all";
        EXPECT_EQ(reply->unreadBytes(), 0u) << c.what;
        EXPECT_FALSE(reply->readPastEnd()) << c.what;
        EXPECT_FALSE(c.reply.read(*reply)) << c.what << ": the block was read";
    }
}

TEST(DecodedBlockTest, IsHandedOutOnlyForItsTypeAndBeforeAnyRead) {
    CommandMessage msg;
    ASSERT_TRUE(varo::CmdPB::registerpbformodule("login"));
    ASSERT_TRUE(varo::CmdPB::encode(kLoginPbType, {{"errorcode", 3}}, msg));
    auto record = std::make_shared<const Record>(Record{{"errorcode", 3}});
    msg.setDecodedBlock(kLoginPbType, record);
    EXPECT_EQ(msg.takeDecodedBlock("NCLogin.OtherPB"), nullptr);
    EXPECT_EQ(msg.takeDecodedBlock(kLoginPbType), record);
    EXPECT_EQ(msg.takeDecodedBlock(kLoginPbType), nullptr);  // once

    CommandMessage raw;
    raw.WriteInt(7);
    raw.WriteBinary("x", 1);
    raw.setDecodedBlock(kLoginPbType, record);
    raw.ReadInt();
    EXPECT_EQ(raw.takeDecodedBlock(kLoginPbType), nullptr);  // the block no longer begins what is left
    raw.Reset();
    EXPECT_EQ(raw.takeDecodedBlock(kLoginPbType), nullptr);
}

}  // namespace
