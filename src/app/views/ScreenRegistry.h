#pragma once
// Every scene, screen and window of the game registers here under its name,
// from its own source file, so that openers, the back-key rules, the client's
// --open option and the screen tests all make a screen through one factory.
// Showing what a factory made is the host's job (the screen stack); until a
// host is set, an open is recorded and logged, which is what tests read.
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/core/Record.h"

namespace plat {
class Node;
}

namespace varo {

// How a registered node is shown: a scene replaces the running scene, a
// screen is pushed on the screen stack, a window is added over the scene.
// An overlay (the cloud, the loading screen) puts itself over the running
// scene when its factory makes it, once at most, so it needs no host.
enum class ScreenKind { Scene, Screen, Window, Overlay };

struct ScreenEntry {
    using Factory = std::function<std::shared_ptr<plat::Node>(const plat::Record& args)>;
    std::string name;
    ScreenKind kind = ScreenKind::Screen;
    Factory make;
};

class ScreenRegistry {
public:
    // Shows a made node; returns false when it could not.
    using Host = std::function<bool(const ScreenEntry&, const std::shared_ptr<plat::Node>&, const plat::Record& args)>;
    struct OpenRecord {
        std::string name;
        plat::Record args;
    };

    static ScreenRegistry& global();

    // A second entry under a taken name is refused with an error line; the
    // first one stays.
    bool add(ScreenEntry entry);
    const ScreenEntry* find(std::string_view name) const;
    // Registered names, sorted.
    std::vector<std::string> names() const;

    // Makes the named node and hands it to the host. An unknown name, a
    // factory that makes nothing or a host that refuses gives false and a log
    // line. Every open is also recorded (tests read opened()).
    bool open(std::string_view name, const plat::Record& args = plat::Record::object());
    std::shared_ptr<plat::Node> make(std::string_view name, const plat::Record& args = plat::Record::object()) const;

    void setHost(Host host);
    const std::vector<OpenRecord>& opened() const { return opened_; }
    void clearOpened() { opened_.clear(); }

private:
    std::vector<ScreenEntry> entries_;
    std::vector<OpenRecord> opened_;
    Host host_;
};

// A text argument of an open, or nothing when absent or not a text.
std::optional<std::string> screenArg(const plat::Record& args, const char* key);

// A registration object for a screen's own .cpp file:
//   static const varo::ScreenRegistration reg{"ItemsController", varo::ScreenKind::Screen,
//       [](const plat::Record& args) { return ItemsController::create(args); }};
struct ScreenRegistration {
    ScreenRegistration(std::string name, ScreenKind kind, ScreenEntry::Factory make);
};

}  // namespace varo
