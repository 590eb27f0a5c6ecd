#pragma once
// How the client program shows itself: windowed by default when a display
// exists, headless otherwise or with --headless; --screenshot FILE --at
// SECONDS renders the running scene offscreen at that time of the manual
// clock (or, when the program asks, at the end of a real-time headless run)
// and writes a PNG; --bounds adds the debug overlay of node bounds.
#include <functional>
#include <string>

namespace plat::render {

struct RunOptions {
    bool headless = false;   // --headless
    std::string screenshot;  // --screenshot FILE
    double at = 0;           // --at SECONDS (of the manual clock)
    // The screenshot is taken when a real-time headless run ends (its
    // `seconds` or `keepGoing` decide when) instead of on the manual clock,
    // for programs whose scenes wait on a server.
    bool screenshotOnSystemClock = false;
    bool bounds = false;  // --bounds
    // How long a real-time run lasts; 0: until the window closes, or for a
    // headless run until `keepGoing` says stop (no frame without it).
    double seconds = 0;
    // Asked before every real-time frame; false ends the run.
    std::function<bool()> keepGoing;
    std::string title = "Varo";
};

// Reads the option at argv[i] (moving i past its value). False when it is not
// one of ours; `error` is set when it is ours but its value is wrong.
bool parseRunOption(int argc, char** argv, int& i, RunOptions& options, std::string& error);
// Checks the options as a whole; empty when they are fine.
std::string validateRunOptions(const RunOptions& options);
// For usage lines.
const char* runOptionsUsage();

// Runs the frame loop with the director's running scene shown as the
// options say; the exit code of the program (0 fine, 1 a failed screenshot).
int runRenderLoop(const RunOptions& options);

}  // namespace plat::render
