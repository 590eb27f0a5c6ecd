#pragma once
// What every command module shares: the list type of descriptor files and
// the connection's send side as the command layer sees it.
#include <functional>
#include <string>
#include <utility>
#include <vector>

namespace plat {
class CommandMessage;
}

namespace varo {

// Descriptor files (".pb") in the order they are registered: a file that
// another imports comes first.
using PbFiles = std::vector<std::string>;

// The connection's sending side. The connection logs the command and action
// and hands the message to the network centre, which takes its content during
// the call: the caller reuses the object for its next send at once.
class CommandSink {
public:
    virtual ~CommandSink() = default;
    virtual void sendcmd(const plat::CommandMessage& message) = 0;
};

// A sink that forwards to a function, for binding a connection that does not
// derive from CommandSink.
class CommandSinkFn : public CommandSink {
public:
    explicit CommandSinkFn(std::function<void(const plat::CommandMessage&)> send) : send_(std::move(send)) {}
    void sendcmd(const plat::CommandMessage& message) override { send_(message); }

private:
    std::function<void(const plat::CommandMessage&)> send_;
};

}  // namespace varo
