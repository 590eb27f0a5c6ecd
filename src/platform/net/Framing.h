#pragma once
// The wire framing shared by the client and the test server (docs/protocol.md):
//   u32 length | u32 command | u32 action | i64 target | body
// all in network byte order; length counts everything after itself.
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "platform/net/CommandMessage.h"

namespace plat {

inline constexpr size_t kFrameLengthBytes = 4;
inline constexpr size_t kFrameHeaderBytes = 16;
// Largest length field accepted: header plus body.
inline constexpr size_t kDefaultMaxFrameBytes = 4 * 1024 * 1024;

// The whole frame of a message, length prefix included.
std::string encodeFrame(const CommandMessage& message);

// Cuts a byte stream into messages.
class FrameDecoder {
public:
    enum class Status { Ok, Oversized, Malformed };

    explicit FrameDecoder(size_t maxFrameBytes = kDefaultMaxFrameBytes) : maxFrameBytes_(maxFrameBytes) {}

    // Appends bytes and moves every complete frame into `out`. After a bad
    // frame the decoder stops for good: the stream cannot be resynchronised.
    Status feed(const char* data, size_t size, std::vector<CommandMessage>& out);
    // Bytes of an unfinished frame are waiting (a stream that ends now ends
    // inside a frame).
    bool hasPartialFrame() const { return !buffer_.empty(); }
    size_t pendingBytes() const { return buffer_.size(); }
    Status status() const { return status_; }
    // The length field of the frame that was refused.
    uint64_t refusedLength() const { return refusedLength_; }

private:
    Status takeFrames(std::vector<CommandMessage>& out);

    size_t maxFrameBytes_;
    std::string buffer_;
    Status status_ = Status::Ok;
    uint64_t refusedLength_ = 0;
};

const char* frameStatusText(FrameDecoder::Status status);

}  // namespace plat
