#pragma once
// One command message: a header (command, action, target player id) and a
// body of raw fields read back in the order written. The wire form is in
// docs/protocol.md; Framing.h turns messages into frames and back.
#include "platform/core/RecordFwd.h"

#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

namespace plat {

class CommandMessage {
public:
    CommandMessage() = default;

    // Empties header and body: the sender reuses one message for every send.
    void Reset();

    void PutCmd(uint32_t command) { cmd_ = command; }
    void PutAction(uint32_t action) { action_ = action; }
    void SetTargetID(int64_t playerId) { target_ = playerId; }
    uint32_t Cmd() const { return cmd_; }
    uint32_t Action() const { return action_; }
    int64_t TargetID() const { return target_; }

    void WriteByte(uint8_t value);
    void WriteUShort(uint16_t value);
    void WriteInt(int64_t value);
    void WriteString(std::string_view text);
    void WriteBinary(const void* buffer, size_t length);

    // A read past the end of the body gives zero (or an empty text or
    // block), logs it, leaves the cursor at the end and marks the message
    // (readPastEnd), so a reader can tell a missing field from a zero.
    uint8_t ReadByte();
    uint16_t ReadUShort();
    int64_t ReadInt();
    std::string ReadString();
    // The binary block; its length is the size of the result.
    std::string ReadBinary();

    // The encoded body, for the framing.
    const std::string& body() const { return body_; }
    void setBody(std::string body);
    size_t unreadBytes() const { return body_.size() - readPos_; }
    bool readPastEnd() const { return readPastEnd_; }

    // The binary block that begins the body, read ahead of time (a large
    // body is decoded on the network thread) as the protobuf type `type`.
    void setDecodedBlock(std::string type, std::shared_ptr<const Record> record);
    // That record when nothing has been read yet and it was read as `type`:
    // the block then counts as read. Null otherwise.
    std::shared_ptr<const Record> takeDecodedBlock(std::string_view type);
    // The same for what the block was read into by a reader the tag names
    // (a typed reply: the reader knows its type), held until taken.
    void setReadAhead(std::string tag, std::shared_ptr<void> value);
    std::shared_ptr<void> takeReadAhead(std::string_view tag);
    // Back to the start of the body, unread (what was read ahead stays).
    void rewind();

private:
    void writeUnsigned(uint64_t value, size_t bytes);
    bool readUnsigned(size_t bytes, uint64_t& value, const char* what);
    std::string readBlock(const char* what);
    void logShortRead(const char* what, size_t wanted);

    uint32_t cmd_ = 0;
    uint32_t action_ = 0;
    int64_t target_ = 0;
    std::string body_;
    size_t readPos_ = 0;
    bool readPastEnd_ = false;
    std::string decodedTag_;
    std::shared_ptr<void> decoded_;
};

}  // namespace plat
