/*
 * Builds a message body by appending big-endian fields and reads them back through one cursor,
 * readPos_. Field reads go through readUnsigned, which checks the bytes left before decoding;
 * strings and binary blocks share a four-byte length prefix. Writes append at the end and leave
 * the cursor alone, so fields must be read with the order and widths they were written in.
 */
#include "platform/net/CommandMessage.h"

#include "platform/core/Log.h"
#include "platform/core/Record.h"
#include "platform/net/ByteOrder.h"

namespace plat {

void CommandMessage::Reset() {
    cmd_ = 0;
    action_ = 0;
    target_ = 0;
    body_.clear();
    readPos_ = 0;
    readPastEnd_ = false;
    decodedTag_.clear();
    decoded_.reset();
}

void CommandMessage::setDecodedBlock(std::string type, std::shared_ptr<const Record> record) {
    setReadAhead(std::move(type), std::const_pointer_cast<Record>(std::move(record)));
}

std::shared_ptr<const Record> CommandMessage::takeDecodedBlock(std::string_view type) {
    // The cast holds only if setDecodedBlock filled the slot: both setters share it, and nothing
    // but the tag records the type behind the void pointer.
    return std::static_pointer_cast<const Record>(takeReadAhead(type));
}

void CommandMessage::setReadAhead(std::string tag, std::shared_ptr<void> value) {
    decodedTag_ = std::move(tag);
    decoded_ = std::move(value);
}

std::shared_ptr<void> CommandMessage::takeReadAhead(std::string_view tag) {
    // Works only at the start of the body: for a 10-byte block the cursor goes from 0 past the
    // prefix to 4, then to 14, where ReadBinary would leave it. A wrong tag moves nothing.
    if (!decoded_ || readPos_ != 0 || tag != decodedTag_) return nullptr;
    uint64_t length;
    if (!readUnsigned(4, length, "binary block") || unreadBytes() < length) return nullptr;
    readPos_ += length;
    decodedTag_.clear();
    return std::move(decoded_);
}

void CommandMessage::rewind() {
    readPos_ = 0;
    readPastEnd_ = false;
}

void CommandMessage::setBody(std::string body) {
    body_ = std::move(body);
    readPos_ = 0;
    readPastEnd_ = false;
    // A value read ahead from the old body must not be handed out for the new one.
    decodedTag_.clear();
    decoded_.reset();
}

void CommandMessage::writeUnsigned(uint64_t value, size_t bytes) { netbytes::putBigEndian(body_, value, bytes); }

void CommandMessage::WriteByte(uint8_t value) { writeUnsigned(value, 1); }
void CommandMessage::WriteUShort(uint16_t value) { writeUnsigned(value, 2); }
void CommandMessage::WriteInt(int64_t value) { writeUnsigned(static_cast<uint64_t>(value), 8); }

void CommandMessage::WriteString(std::string_view text) {
    writeUnsigned(text.size(), 4);
    body_.append(text);
}

void CommandMessage::WriteBinary(const void* buffer, size_t length) {
    writeUnsigned(length, 4);
    if (length > 0) body_.append(static_cast<const char*>(buffer), length);
}

void CommandMessage::logShortRead(const char* what, size_t wanted) {
    // Logged before the cursor moves, so the count left is the one the read met.
    logErrorf("CommandMessage: read of {} past the end of the body (cmd={:x}, action={:x}, wanted {}, left {})", what,
              cmd_, action_, wanted, unreadBytes());
    readPos_ = body_.size();
    readPastEnd_ = true;
}

bool CommandMessage::readUnsigned(size_t bytes, uint64_t& value, const char* what) {
    // ReadByte, ReadUShort and ReadInt ignore the result and rely on this zero.
    value = 0;
    if (unreadBytes() < bytes) {
        logShortRead(what, bytes);
        return false;
    }
    value = netbytes::getBigEndian(body_, readPos_, bytes);
    readPos_ += bytes;
    return true;
}

uint8_t CommandMessage::ReadByte() {
    uint64_t v;
    readUnsigned(1, v, "byte");
    return static_cast<uint8_t>(v);
}

uint16_t CommandMessage::ReadUShort() {
    uint64_t v;
    readUnsigned(2, v, "unsigned short");
    return static_cast<uint16_t>(v);
}

int64_t CommandMessage::ReadInt() {
    uint64_t v;
    readUnsigned(8, v, "int");
    return static_cast<int64_t>(v);
}

std::string CommandMessage::readBlock(const char* what) {
    uint64_t length;
    if (!readUnsigned(4, length, what)) return {};
    // A prefix of 100 with 7 bytes left gives an empty result and skips those 7 bytes.
    if (unreadBytes() < length) {
        logShortRead(what, length);
        return {};
    }
    std::string out = body_.substr(readPos_, length);
    readPos_ += length;
    return out;
}

std::string CommandMessage::ReadString() { return readBlock("string"); }
std::string CommandMessage::ReadBinary() { return readBlock("binary block"); }

}  // namespace plat
