#pragma once
// What every command module shares: the list type of descriptor files, the
// connection's send side as the command layer sees it, and the description
// of a reply that a module decodes (CmdReply).
#include <functional>
#include <optional>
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

// A reply or push as its command module knows it: the pair it arrives on and
// the module's read function, which decodes the body into the typed reply
// once, or gives nothing when the body does not decode (the failure is
// logged). Managers register a handler for it (replyRow) and never see the
// command numbers or the body's type and field names.
template <class T>
struct CmdReply {
    int cmd;
    int action;
    std::optional<T> (*read)(plat::CommandMessage& message);
};

}  // namespace varo
