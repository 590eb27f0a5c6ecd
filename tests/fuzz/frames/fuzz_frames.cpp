// The frame decoder over a byte stream fed in pieces of random sizes: the
// pieces decode exactly as the whole stream does, every frame encodes back to
// the bytes it came from, and its body's fields read back and write back to
// the same body.
#include <vector>

#include "FuzzSupport.h"
#include "platform/net/Framing.h"

namespace {

using plat::CommandMessage;
using plat::FrameDecoder;

struct Decoded {
    std::vector<CommandMessage> messages;
    FrameDecoder::Status status = FrameDecoder::Status::Ok;
    size_t pending = 0;
};

Decoded decodeWhole(std::string_view stream, size_t limit) {
    Decoded d;
    FrameDecoder decoder(limit);
    d.status = decoder.feed(stream.data(), stream.size(), d.messages);
    d.pending = decoder.pendingBytes();
    return d;
}

Decoded decodeInPieces(std::string_view stream, size_t limit, fuzz::Input& choices) {
    Decoded d;
    FrameDecoder decoder(limit);
    size_t pos = 0;
    while (pos < stream.size()) {
        const size_t piece = std::min(stream.size() - pos, 1 + choices.choose(64));
        d.status = decoder.feed(stream.data() + pos, piece, d.messages);
        pos += piece;
        if (d.status != FrameDecoder::Status::Ok) {
            // A stopped decoder takes nothing more, whatever follows.
            std::vector<CommandMessage> more;
            FUZZ_CHECK(decoder.feed("\0\0\0\x10", 4, more) == d.status && more.empty());
            break;
        }
    }
    d.pending = decoder.pendingBytes();
    return d;
}

bool sameMessage(const CommandMessage& a, const CommandMessage& b) {
    return a.Cmd() == b.Cmd() && a.Action() == b.Action() && a.TargetID() == b.TargetID() && a.body() == b.body();
}

// The bytes a field takes at `pos`: fixed, or a length and that many bytes.
size_t fieldBytes(const std::string& body, size_t pos, int kind) {
    static constexpr size_t kFixed[] = {1, 2, 8};
    if (kind < 3) return kFixed[kind];
    if (body.size() - pos < 4) return 4;
    return 4 + ((size_t(uint8_t(body[pos])) << 24) | (size_t(uint8_t(body[pos + 1])) << 16) |
                (size_t(uint8_t(body[pos + 2])) << 8) | size_t(uint8_t(body[pos + 3])));
}

// Reads the body field by field in an order the input picks, writing each
// field into a copy: while every read is whole the copy is the body read so
// far; a short read ends at the end of the body.
void readFieldsBack(CommandMessage message, fuzz::Input& choices) {
    CommandMessage copy;
    const std::string& body = message.body();
    while (message.unreadBytes() > 0) {
        const size_t before = message.unreadBytes();
        const int kind = static_cast<int>(choices.choose(5));
        const size_t need = fieldBytes(body, body.size() - before, kind);
        switch (kind) {
            case 0:
                copy.WriteByte(message.ReadByte());
                break;
            case 1:
                copy.WriteUShort(message.ReadUShort());
                break;
            case 2:
                copy.WriteInt(message.ReadInt());
                break;
            case 3: {
                std::string s = message.ReadString();
                copy.WriteString(s);
                break;
            }
            default: {
                std::string b = message.ReadBinary();
                copy.WriteBinary(b.data(), b.size());
                break;
            }
        }
        if (need > before) {
            FUZZ_CHECK(message.unreadBytes() == 0);
            break;
        }
        FUZZ_CHECK(message.unreadBytes() == before - need);
        FUZZ_CHECK(copy.body() == body.substr(0, body.size() - message.unreadBytes()));
    }
    // Past the end every read gives nothing.
    FUZZ_CHECK(message.ReadInt() == 0 && message.ReadString().empty() && message.unreadBytes() == 0);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    fuzz::quietLog();
    fuzz::Input in(data, size);
    // A small limit as well as the default one, so that refusals are met.
    const size_t limit = in.flag() ? 64 + in.choose(256) : plat::kDefaultMaxFrameBytes;
    const std::string_view stream = in.rest();

    const Decoded whole = decodeWhole(stream, limit);
    fuzz::Input pieces(data, size);
    const Decoded split = decodeInPieces(stream, limit, pieces);
    FUZZ_CHECK(whole.status == split.status);
    FUZZ_CHECK(whole.messages.size() == split.messages.size());
    for (size_t i = 0; i < whole.messages.size(); ++i) FUZZ_CHECK(sameMessage(whole.messages[i], split.messages[i]));
    if (whole.status == FrameDecoder::Status::Ok) FUZZ_CHECK(whole.pending == split.pending);

    // The frames are the stream's first bytes, encoded back exactly.
    std::string again;
    for (const CommandMessage& m : whole.messages) {
        FUZZ_CHECK(plat::kFrameHeaderBytes + m.body().size() <= limit);
        again += plat::encodeFrame(m);
    }
    FUZZ_CHECK(stream.substr(0, again.size()) == again);
    if (whole.status == FrameDecoder::Status::Ok) FUZZ_CHECK(again.size() + whole.pending == stream.size());

    for (const CommandMessage& m : whole.messages) readFieldsBack(m, pieces);
    return 0;
}
