/*
 * Turns a message into one length-prefixed frame and cuts a received byte stream back into
 * messages. The decoder keeps unfinished bytes in its buffer between feeds, so a frame may arrive
 * in any number of pieces.
 */
#include "platform/net/Framing.h"

#include "platform/net/ByteOrder.h"

namespace plat {

using netbytes::getBigEndian;
using netbytes::putBigEndian;

std::string encodeFrame(const CommandMessage& message) {
    const std::string& body = message.body();
    std::string out;
    out.reserve(kFrameLengthBytes + kFrameHeaderBytes + body.size());
    // The length leaves out its own four bytes: a 5-byte body gives a length of 21 in a frame of
    // 25 bytes.
    putBigEndian(out, kFrameHeaderBytes + body.size(), 4);
    putBigEndian(out, message.Cmd(), 4);
    putBigEndian(out, message.Action(), 4);
    putBigEndian(out, static_cast<uint64_t>(message.TargetID()), 8);
    out += body;
    return out;
}

FrameDecoder::Status FrameDecoder::feed(const char* data, size_t size, std::vector<CommandMessage>& out) {
    if (status_ != Status::Ok) return status_;
    buffer_.append(data, size);
    status_ = takeFrames(out);
    return status_;
}

FrameDecoder::Status FrameDecoder::takeFrames(std::vector<CommandMessage>& out) {
    size_t pos = 0;
    while (buffer_.size() - pos >= kFrameLengthBytes) {
        const uint64_t length = getBigEndian(buffer_, pos, kFrameLengthBytes);
        // Both length checks come before the wait for the rest, so a bad frame is refused on its
        // first four bytes. Frames already moved to `out` in this call stay there.
        if (length > maxFrameBytes_) {
            refusedLength_ = length;
            buffer_.clear();
            return Status::Oversized;
        }
        if (length < kFrameHeaderBytes) {
            refusedLength_ = length;
            buffer_.clear();
            return Status::Malformed;
        }
        // Incomplete: the bytes from pos on stay for the next feed. pos never passes the buffer's
        // end, so the subtraction cannot wrap.
        if (buffer_.size() - pos - kFrameLengthBytes < length) break;
        const size_t head = pos + kFrameLengthBytes;
        CommandMessage m;
        m.PutCmd(static_cast<uint32_t>(getBigEndian(buffer_, head, 4)));
        m.PutAction(static_cast<uint32_t>(getBigEndian(buffer_, head + 4, 4)));
        m.SetTargetID(static_cast<int64_t>(getBigEndian(buffer_, head + 8, 8)));
        // The length is at least the header size here; a frame of exactly 16 gives an empty body.
        m.setBody(buffer_.substr(head + kFrameHeaderBytes, length - kFrameHeaderBytes));
        out.push_back(std::move(m));
        pos = head + length;
    }
    // One erase after the loop saves shifting the remaining bytes for each frame.
    buffer_.erase(0, pos);
    return Status::Ok;
}

const char* frameStatusText(FrameDecoder::Status status) {
    switch (status) {
        case FrameDecoder::Status::Ok:
            return "ok";
        case FrameDecoder::Status::Oversized:
            return "frame over the size limit";
        case FrameDecoder::Status::Malformed:
            return "malformed frame";
    }
    return "?";
}

}  // namespace plat
