#pragma once
// One framed TCP stream on an Asio I/O thread, shared by the network centre
// and the test server. Heavy (Asio): include it from .cpp files only.
// Every member runs on the thread of the socket's io_context.
#ifndef ASIO_STANDALONE
#define ASIO_STANDALONE
#endif
#include <asio.hpp>

#include <array>
#include <deque>
#include <functional>
#include <memory>
#include <string>

#include "platform/net/Framing.h"

namespace plat::detail {

class FramedConnection : public std::enable_shared_from_this<FramedConnection> {
public:
    struct Handlers {
        std::function<void(CommandMessage&&)> onMessage;
        // The stream ended by itself (peer closed, error, bad frame); the
        // reason is a log text. Not called after close().
        std::function<void(const std::string& reason)> onLost;
    };

    FramedConnection(asio::ip::tcp::socket socket, size_t maxFrameBytes, Handlers handlers);

    void start();
    void send(std::string frame);
    // Sends the bytes as they are (tests of a peer that breaks the framing).
    void sendRaw(std::string bytes) { send(std::move(bytes)); }
    void close();
    // Closes once every queued frame has been written; frames received from
    // then on are not delivered.
    void closeAfterWrites();
    bool isOpen() const { return open_; }
    std::string peer() const { return peer_; }

private:
    void readMore();
    void onRead(const asio::error_code& ec, size_t n);
    void writeNext();
    void lose(const std::string& reason);

    asio::ip::tcp::socket socket_;
    FrameDecoder decoder_;
    Handlers handlers_;
    std::array<char, 64 * 1024> readBuffer_{};
    std::deque<std::string> writes_;
    bool writing_ = false;
    bool open_ = true;
    bool closeWhenDrained_ = false;
    std::string peer_;
};

}  // namespace plat::detail
