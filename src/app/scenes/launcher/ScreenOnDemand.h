#pragma once
// Any registered screen on demand, from the client's command line:
//   --list-screens        prints every registered name with its kind
//   --missing             with --list-screens: the names the code asks for
//                         that nothing registers instead, each with the
//                         places that ask
//   --open NAME           opens it once the start-of-play data is in and the
//                         main scene runs (a scene: once the data is in)
//   --args JSON           the arguments it is made with (default: the
//                         sample its registration names)
// With --screenshot F --at S the picture is taken S seconds of the system
// clock after the screen was shown (without --open, after the start), so
// the replies of the server have arrived by then.
#include <iosfwd>
#include <optional>
#include <string>

#include "platform/core/Record.h"

namespace varo::launcher {

class ScreenOnDemand {
public:
    // Reads the option at argv[i] (moving i past its value). False when it
    // is not one of ours; `error` is set when it is ours but malformed.
    bool parseOption(int argc, char** argv, int& i, std::string& error);
    // Checks the request against the registry; empty when it is fine.
    std::string validate() const;

    bool listRequested() const { return list_; }
    bool openRequested() const { return !name_.empty(); }
    const std::string& name() const { return name_; }
    bool missingRequested() const { return missing_; }
    // Sorted names, one per line: "NAME kind".
    static void listScreens(std::ostream& out);
    // The names asked for and not registered, sorted, one per line:
    // "NAME asked by PLACE, PLACE".
    static void listMissing(std::ostream& out);

    // Called before every frame with the time of the system clock: opens the
    // screen once `dataReady` and the main scene runs (the login screen
    // enters it once the data and its textures are in). Returns false once
    // the open has failed.
    bool poll(bool dataReady, double now);
    std::optional<double> shownAt() const { return shownAt_; }
    bool failed() const { return failed_; }

private:
    bool list_ = false;
    bool missing_ = false;
    std::string name_;
    std::optional<plat::Record> args_;
    std::optional<double> shownAt_;
    std::optional<double> mainSceneAt_;  // when the main scene was first seen
    bool failed_ = false;
};

}  // namespace varo::launcher
