#pragma once
// Every scene, screen and window of the game registers here under its name,
// from its own source file, so that openers, the client's --open option and
// the screen tests (the all-screens test among them) make a screen through
// one factory. Showing what a factory made is the host's job (the screen
// stack, app/scenes/ScreenHost.h); until a host is set, an open is
// recorded and logged, which is what tests read.
#include <cstddef>
#include <deque>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "app/ScreenName.h"
#include "platform/core/Record.h"
#include "platform/core/UniqueName.h"

namespace plat {
class Node;
}

namespace varo {

// How a registered node is shown: a scene replaces the running scene, a
// screen is pushed on the screen stack, a window is added over the scene.
// An overlay (the cloud, the loading screen) puts itself over the running
// scene when its factory makes it, once at most, so it needs no host.
enum class ScreenKind { Scene, Screen, Window, Overlay };

// What a registration may add to its name, kind and factory.
struct ScreenOptions {
    // Where a window goes on the running scene.
    int zOrder = 99;
    // The arguments, as JSON text, that --open without --args and the
    // all-screens test give the factory: a screen that needs arguments
    // names a sample here, beside its registration.
    std::string demoArgs;
    // Made at each open instead, for a sample that holds a text of the
    // language shown (a title the opening screen translates).
    std::function<plat::Record()> demoMaker;
    // What the screen reads: data tables by module path or features of the
    // start-up table check (logic/TableChecks.h). When the check switched
    // one off, an open is refused with a tip that the game's data is broken.
    std::vector<std::string> tables;

    // Seconds --open waits in the main scene before it opens the screen: a
    // screen built from the data of the main scene's first requests (which
    // run for about 2.5 s) shows that data.
    double openDelay = 0;
    // What the game's openers do just before they open the screen, for a
    // screen that only reads what they asked for (a stranger's heroes):
    // --open and the all-screens test run it with the arguments when the
    // main scene is up, before the delay.
    std::function<void(const plat::Record& args)> beforeOpen;
    // Lists, tables or scroll views of the screen (by name) that the demo
    // account fills: the all-screens test fails where one shows no row.
    std::vector<std::string> filledLists;
    // Lists of the screen (by name) that stay empty in the demo, each with
    // why: the all-screens test fails on any other list that shows no row.
    struct EmptyList {
        std::string list, why;
    };
    std::vector<EmptyList> emptyLists;
    // The screen asks the server for its data as it opens: the all-screens
    // test fails when it asked for none or a request of it went unanswered.
    bool waitsForData = false;
    // A screen shown once at a time: opened again while this says it is
    // shown, it stays as it is (it answers its openers' events itself) and
    // nothing new is made.
    std::function<bool()> shownAlready;
    ScreenOptions& once(std::function<bool()> shown) {
        shownAlready = std::move(shown);
        return *this;
    }
    ScreenOptions& z(int order) {
        zOrder = order;
        return *this;
    }
    ScreenOptions& delay(double seconds) {
        openDelay = seconds;
        return *this;
    }
    ScreenOptions& before(std::function<void(const plat::Record& args)> ask) {
        beforeOpen = std::move(ask);
        return *this;
    }
    ScreenOptions& demo(std::string json) {
        demoArgs = std::move(json);
        return *this;
    }
    ScreenOptions& demoFrom(std::function<plat::Record()> make) {
        demoMaker = std::move(make);
        return *this;
    }
    ScreenOptions& fills(std::string list) {
        filledLists.push_back(std::move(list));
        return *this;
    }
    ScreenOptions& empty(std::string list, std::string why) {
        emptyLists.push_back({std::move(list), std::move(why)});
        return *this;
    }
    ScreenOptions& waits() {
        waitsForData = true;
        return *this;
    }
    ScreenOptions& needs(std::string tableOrFeature) {
        tables.push_back(std::move(tableOrFeature));
        return *this;
    }
};

struct ScreenEntry {
    using Factory = std::function<std::shared_ptr<plat::Node>(const plat::Record& args)>;
    std::string name;
    ScreenKind kind = ScreenKind::Screen;
    Factory make;
    ScreenOptions options = {};
    // demoMaker's arguments, else demoArgs read; an empty object when there
    // are none (a text that is not a JSON object is logged and gives the
    // empty object).
    plat::Record demoArgs() const;
};

const char* screenKindName(ScreenKind kind);

// An opener's whole-number argument, or nothing when it is absent or no
// whole number (a factory then takes its own default).
std::optional<int64_t> integerArg(const plat::Record& args, const char* key);

// A name that was asked for and that nothing registers, with who asked: the
// places of the code that write it ("src/...cpp:LINE") and, for a name
// asked while running, the tapped widget's path beside the place.
struct MissingScreen {
    std::string name;
    std::vector<std::string> askers;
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
    // Takes an entry back: a test's stand-in for a screen not built yet.
    bool remove(std::string_view name);
    const ScreenEntry* find(std::string_view name) const;
    // Registered names, sorted.
    std::vector<std::string> names() const;

    // Makes the named node and hands it to the host. An unknown name, a
    // screen whose data tables are switched off (with a tip), a factory that
    // makes nothing or a host that refuses gives false and a log line. Every open is also recorded (tests read
    // opened(): the last kOpensKept of them, and openCount() of them all). An unknown name is noted with who asked
    // (missing()).
    bool open(const ScreenName& name, const plat::Record& args = plat::Record::object());
    std::shared_ptr<plat::Node> make(const ScreenName& name, const plat::Record& args = plat::Record::object());

    // True when the name is registered; else notes it with who asked, for an
    // opener that looks before it opens and says itself why nothing opens.
    bool noteAsked(const ScreenName& name);
    // Every name that the code declares it asks for or that was asked while
    // running, and that nothing registers, sorted by name.
    std::vector<MissingScreen> missing() const;
    // The names asked while running that nothing registers, with who asked.
    const std::vector<MissingScreen>& askedWhileRunning() const { return asked_; }
    // The names asked while running are forgotten (the declared ones stay).
    void clearAsked() { asked_.clear(); }

    void setHost(Host host);
    // The record of opens is for tests; a player's run opens screens without
    // end, so only the latest are kept.
    static constexpr size_t kOpensKept = 256;
    const std::deque<OpenRecord>& opened() const { return opened_; }
    // Every open since the last clearOpened(), those no longer kept too.
    size_t openCount() const { return openCount_; }
    void clearOpened() {
        opened_.clear();
        openCount_ = 0;
    }

private:
    // Notes the name with who asked and returns who.
    std::string noteMissing(const ScreenName& name);
    // A name nothing registers, noted and logged with who asked.
    bool refuseMissing(const ScreenName& name);

    std::vector<ScreenEntry> entries_;
    std::deque<OpenRecord> opened_;
    size_t openCount_ = 0;
    std::vector<MissingScreen> asked_;
    Host host_;
};

// A text argument of an open, or nothing when absent or not a text.
std::optional<std::string> screenArg(const plat::Record& args, const char* key);

// A registration object for a screen's own .cpp file:
//   const varo::ScreenRegistration VARO_UNIQUE_NAME(registration){"ItemsController", varo::ScreenKind::Screen,
//       [](const plat::Record& args) { return ItemsController::create(args); },
//       varo::ScreenOptions().demo(R"({"tab": 2})")};
struct ScreenRegistration {
    ScreenRegistration(std::string name, ScreenKind kind, ScreenEntry::Factory make, ScreenOptions options = {});
};

}  // namespace varo
