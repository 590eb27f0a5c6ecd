/*
 * Runs two chains over one socket: reads feed the decoder and hand whole messages to the handler,
 * while queued frames are written one at a time. Each completion starts the next step of its own
 * chain. Both chains check open_, so a completion that arrives after close() does nothing.
 */
#include "platform/net/detail/FramedConnection.h"

#include <vector>

namespace plat::detail {

FramedConnection::FramedConnection(asio::ip::tcp::socket socket, size_t maxFrameBytes, Handlers handlers)
    : socket_(std::move(socket)), decoder_(maxFrameBytes), handlers_(std::move(handlers)) {
    // With an error code, a peer that is already gone leaves peer_ empty instead of throwing.
    asio::error_code ec;
    auto ep = socket_.remote_endpoint(ec);
    if (!ec) peer_ = ep.address().to_string() + ":" + std::to_string(ep.port());
    socket_.set_option(asio::ip::tcp::no_delay(true), ec);
}

void FramedConnection::start() { readMore(); }

void FramedConnection::readMore() {
    // The pending read holds a reference, so the object lives until its callback has run. It must
    // already be owned by a shared_ptr here.
    auto self = shared_from_this();
    socket_.async_read_some(asio::buffer(readBuffer_),
                            [self](const asio::error_code& ec, size_t n) { self->onRead(ec, n); });
}

void FramedConnection::onRead(const asio::error_code& ec, size_t n) {
    if (!open_) return;
    if (ec) {
        if (decoder_.hasPartialFrame())
            lose("stream ended inside a frame (" + std::to_string(decoder_.pendingBytes()) +
                 " bytes of a truncated frame)");
        else
            lose(ec == asio::error::eof ? std::string("closed by the peer") : ec.message());
        return;
    }
    std::vector<CommandMessage> frames;
    const auto status = decoder_.feed(readBuffer_.data(), n, frames);
    for (auto& m : frames) {
        // A handler closed the stream, or asked it to close once its replies
        // are out: the frames behind are not delivered.
        if (!open_ || closeWhenDrained_) return;
        if (handlers_.onMessage) handlers_.onMessage(std::move(m));
    }
    if (!open_ || closeWhenDrained_) return;
    // Checked only after the loop, so whole frames decoded ahead of a bad one are still delivered.
    if (status != FrameDecoder::Status::Ok) {
        lose(std::string(frameStatusText(status)) + " (length field " + std::to_string(decoder_.refusedLength()) + ")");
        return;
    }
    readMore();
}

void FramedConnection::send(std::string frame) {
    if (!open_) return;
    // Queuing during a write leaves the front string in place, which the write in progress still
    // reads. Of two quick sends, the first starts writing and the second waits for its completion.
    writes_.push_back(std::move(frame));
    if (!writing_) writeNext();
}

void FramedConnection::writeNext() {
    if (writes_.empty() || !open_) {
        writing_ = false;
        if (closeWhenDrained_) close();
        return;
    }
    writing_ = true;
    auto self = shared_from_this();
    asio::async_write(socket_, asio::buffer(writes_.front()), [self](const asio::error_code& ec, size_t) {
        if (!self->open_) return;
        if (ec) {
            self->lose("write failed: " + ec.message());
            return;
        }
        self->writes_.pop_front();
        self->writeNext();
    });
}

void FramedConnection::close() {
    if (!open_) return;
    open_ = false;
    asio::error_code ec;
    socket_.shutdown(asio::ip::tcp::socket::shutdown_both, ec);
    socket_.close(ec);
    writes_.clear();
}

void FramedConnection::closeAfterWrites() {
    if (!open_) return;
    if (!writing_ && writes_.empty()) {
        close();
        return;
    }
    closeWhenDrained_ = true;
}

void FramedConnection::lose(const std::string& reason) {
    // Closing first means a send() or close() made from onLost returns at once.
    close();
    if (handlers_.onLost) handlers_.onLost(reason);
}

}  // namespace plat::detail
