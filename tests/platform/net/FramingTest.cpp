/*
 * Checks the binary message format in two layers: typed fields written to and read from a
 * command's body, and the frames that carry a length, a header and that body through a byte
 * stream. Reads move a cursor, so fields must be read in the order they were written. The decoder
 * keeps unfinished bytes between feeds and appends finished messages to the caller's vector, and a
 * bad length field ends its work for good.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/core/Log.h"
#include "platform/net/Framing.h"

namespace {

using plat::CommandMessage;
using plat::FrameDecoder;

// The body takes 31 octets: 1 + 2 + 8 for the numbers, 4 + 6 for the text, whose é is two octets
// in UTF-8, and 4 + 6 for the binary. The blob's length is given because it begins with a zero
// octet, where a plain C string would end.
CommandMessage sampleMessage() {
    CommandMessage m;
    m.PutCmd(0x1101);
    m.PutAction(1);
    m.SetTargetID(1001);
    m.WriteByte(3);
    m.WriteUShort(0xBEEF);
    m.WriteInt(-5);
    m.WriteString("héllo");
    const std::string blob("\0\1\2bin", 6);
    m.WriteBinary(blob.data(), blob.size());
    return m;
}

TEST(CommandMessage, FieldsReadBackInTheOrderWritten) {
    CommandMessage m = sampleMessage();
    EXPECT_EQ(m.Cmd(), 0x1101u);
    EXPECT_EQ(m.Action(), 1u);
    EXPECT_EQ(m.TargetID(), 1001);
    EXPECT_EQ(m.ReadByte(), 3);
    EXPECT_EQ(m.ReadUShort(), 0xBEEF);
    EXPECT_EQ(m.ReadInt(), -5);
    EXPECT_EQ(m.ReadString(), "héllo");
    EXPECT_EQ(m.ReadBinary(), std::string("\0\1\2bin", 6));
    EXPECT_EQ(m.unreadBytes(), 0u);
}

TEST(CommandMessage, WholeNumbersKeepSixtyFourBits) {
    CommandMessage m;
    // The extremes and 1 << 40 would come back changed if a step went through 32 bits.
    const std::vector<int64_t> values = {0, 1, -1, INT64_MAX, INT64_MIN, 1LL << 40};
    for (auto v : values) m.WriteInt(v);
    for (auto v : values) EXPECT_EQ(m.ReadInt(), v);
}

TEST(CommandMessage, BodyIsInNetworkByteOrder) {
    CommandMessage m;
    m.WriteUShort(0x0102);
    m.WriteInt(0x0304);
    m.WriteString("ab");
    // 16 octets: two for the ushort, eight for the int however small it is, four for the text's
    // length and two for the text. The explicit count keeps the zero octets in the expected
    // string.
    EXPECT_EQ(m.body(), std::string("\x01\x02"
                                    "\0\0\0\0\0\0\x03\x04"
                                    "\0\0\0\x02"
                                    "ab",
                                    16));
}

TEST(CommandMessage, ResetEmptiesHeaderAndBody) {
    CommandMessage m = sampleMessage();
    m.Reset();
    EXPECT_EQ(m.Cmd(), 0u);
    EXPECT_EQ(m.Action(), 0u);
    EXPECT_EQ(m.TargetID(), 0);
    EXPECT_TRUE(m.body().empty());
}

struct ShortRead {
    const char* name;
    std::string body;
    // Does one read on the message and tells whether it gave zero or an empty text.
    std::function<bool(CommandMessage&)> readGivesZero;
};

TEST(CommandMessage, ReadPastTheEndGivesZeroAndALogLine) {
    const std::vector<ShortRead> cases = {
        {"byte of empty body", "", [](CommandMessage& m) { return m.ReadByte() == 0; }},
        {"ushort of one octet", std::string("\x07", 1), [](CommandMessage& m) { return m.ReadUShort() == 0; }},
        {"int of four octets", std::string(4, '\x7f'), [](CommandMessage& m) { return m.ReadInt() == 0; }},
        {"string whose length runs past the end",
         std::string("\0\0\0\x09"
                     "abc",
                     7),
         [](CommandMessage& m) { return m.ReadString().empty(); }},
        {"binary with a cut length field", std::string("\0\0", 2),
         [](CommandMessage& m) { return m.ReadBinary().empty(); }},
    };
    for (auto& c : cases) {
        SCOPED_TRACE(c.name);
        plat::LogCapture log;
        CommandMessage m;
        m.PutCmd(0x2a);
        m.setBody(c.body);
        EXPECT_TRUE(c.readGivesZero(m));
        // The command number is logged in hex, so 0x2a shows as 2a.
        EXPECT_EQ(log.count("past the end of the body (cmd=2a"), 1u);
        // The cursor sits at the end: later reads give zero too.
        EXPECT_EQ(m.ReadByte(), 0);
        // Holds even where octets were left over: the text case still had "abc" behind its length
        // field.
        EXPECT_EQ(m.unreadBytes(), 0u);
    }
}

TEST(Framing, FrameRoundTripsThroughTheDecoder) {
    const CommandMessage m = sampleMessage();
    const std::string frame = plat::encodeFrame(m);
    ASSERT_EQ(frame.size(), plat::kFrameLengthBytes + plat::kFrameHeaderBytes + m.body().size());
    // Length prefix: header plus body, big-endian.
    EXPECT_EQ(static_cast<uint8_t>(frame[3]), plat::kFrameHeaderBytes + m.body().size());
    FrameDecoder d;
    std::vector<CommandMessage> out;
    ASSERT_EQ(d.feed(frame.data(), frame.size(), out), FrameDecoder::Status::Ok);
    ASSERT_EQ(out.size(), 1u);
    EXPECT_EQ(out[0].Cmd(), m.Cmd());
    EXPECT_EQ(out[0].Action(), m.Action());
    EXPECT_EQ(out[0].TargetID(), m.TargetID());
    EXPECT_EQ(out[0].body(), m.body());
    EXPECT_FALSE(d.hasPartialFrame());
}

TEST(Framing, FramesSplitAnywhereAndJoinedTogetherDecodeInOrder) {
    std::string stream;
    for (uint32_t i = 1; i <= 3; ++i) {
        CommandMessage m;
        m.PutCmd(100);
        m.PutAction(i);
        m.WriteInt(i * 10);
        stream += plat::encodeFrame(m);
    }
    FrameDecoder d;
    std::vector<CommandMessage> out;
    // One octet per feed cuts the stream inside every length field, header and body.
    for (char c : stream) ASSERT_EQ(d.feed(&c, 1, out), FrameDecoder::Status::Ok);
    ASSERT_EQ(out.size(), 3u);
    for (uint32_t i = 0; i < 3; ++i) {
        EXPECT_EQ(out[i].Action(), i + 1);
        EXPECT_EQ(out[i].ReadInt(), static_cast<int64_t>((i + 1) * 10));
    }
}

TEST(Framing, UnfinishedFrameWaitsForTheRest) {
    const std::string frame = plat::encodeFrame(sampleMessage());
    FrameDecoder d;
    std::vector<CommandMessage> out;
    ASSERT_EQ(d.feed(frame.data(), frame.size() - 1, out), FrameDecoder::Status::Ok);
    EXPECT_TRUE(out.empty());
    EXPECT_TRUE(d.hasPartialFrame());
    ASSERT_EQ(d.feed(frame.data() + frame.size() - 1, 1, out), FrameDecoder::Status::Ok);
    EXPECT_EQ(out.size(), 1u);
    EXPECT_FALSE(d.hasPartialFrame());
}

TEST(Framing, BadLengthFieldsStopTheDecoder) {
    struct Case {
        const char* name;
        std::string bytes;
        FrameDecoder::Status status;
    };
    // The limit below is 1024, so 0x0401 is one over it, and it is refused on the length field
    // alone, before any content comes. 0x0f is one less than the 16 octets of a header; its 15
    // octets are all there, so the decoder cannot just be waiting for more.
    const std::vector<Case> cases = {
        {"over the limit", std::string("\x00\x00\x04\x01", 4), FrameDecoder::Status::Oversized},
        {"huge", std::string("\xff\xff\xff\xff", 4), FrameDecoder::Status::Oversized},
        {"shorter than the header", std::string("\x00\x00\x00\x0f", 4) + std::string(15, 'x'),
         FrameDecoder::Status::Malformed},
        {"zero", std::string(4, '\0'), FrameDecoder::Status::Malformed},
    };
    for (auto& c : cases) {
        SCOPED_TRACE(c.name);
        FrameDecoder d(1024);
        std::vector<CommandMessage> out;
        // A good frame before the bad one is still delivered.
        const std::string good = plat::encodeFrame(sampleMessage());
        const std::string stream = good + c.bytes;
        EXPECT_EQ(d.feed(stream.data(), stream.size(), out), c.status);
        EXPECT_EQ(out.size(), 1u);
        // The stream cannot be resynchronised: further bytes are refused.
        EXPECT_EQ(d.feed(good.data(), good.size(), out), c.status);
        EXPECT_EQ(out.size(), 1u);
    }
}

TEST(Framing, FrameAtTheLimitIsAccepted) {
    CommandMessage m;
    // The limit counts header and body but not the length field: 16 + 1008 = 1024 passes, though
    // the whole frame has 1028 octets.
    m.setBody(std::string(1024 - plat::kFrameHeaderBytes, 'z'));
    const std::string frame = plat::encodeFrame(m);
    FrameDecoder d(1024);
    std::vector<CommandMessage> out;
    EXPECT_EQ(d.feed(frame.data(), frame.size(), out), FrameDecoder::Status::Ok);
    EXPECT_EQ(out.size(), 1u);
}

}  // namespace
