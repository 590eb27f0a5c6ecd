#pragma once
// How the client program shows itself: windowed by default when a display
// exists, headless otherwise or with --headless, drawn on the offscreen
// driver with --drawn; --screenshot FILE --at
// SECONDS renders the running scene offscreen at that time of the manual
// clock (or, when the program asks, at the end of a real-time headless run)
// and writes a PNG; --bounds adds the debug overlay of node bounds.
#include <cstddef>
#include <functional>
#include <string>
#include <vector>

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
    // --drawn: draw every frame on SDL's offscreen driver (no display
    // needed) and log, at the end, what drawing cost: the frames' work, the
    // first drawn frame of each scene, the process's peak memory and the
    // pixels handed to the driver.
    bool drawn = false;
    // Names the stretch of a drawn run each frame belongs to (start-up, the
    // main scene, the world map); empty: the running scene's name.
    std::function<std::string()> stretch;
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

// What a drawn run measured, a stretch at a time (the running scene's
// name, or what `RunOptions::stretch` says).
struct DrawnFrames {
    // Where a frame's work went, in seconds: handing pictures to the driver,
    // making the text lines new to the cache (`lines` of them), the drawing
    // (those included), the presenting, and the game thread's own processor
    // time in all (which a loaded machine does not stretch).
    struct FrameParts {
        double pictures = 0, texts = 0, drawing = 0, presenting = 0, processor = 0;
        int lines = 0;
    };
    struct Stretch {
        std::string name;
        std::vector<double> work;  // seconds of each frame's work, its drawing included
        std::vector<FrameParts> parts;
        double beganAt = 0;          // seconds since the run began, at its first frame's end
        double peakMegabytes = 0;    // the process's peak resident memory within it
        size_t driverPeakBytes = 0;  // the most pixels the driver held within it
    };
    std::vector<Stretch> stretches;
    // One frame's work in the stretch `name` (a new one when it changes).
    void frame(const std::string& name, double work, double at, const FrameParts& parts);
    // Closes the last stretch's figures (at a change and at the end).
    void close();
    // "drawn: main scene from 1.44 s: 612 frames, the first 263.7 ms
    // (pictures 2.1, texts 1.0 for 8 new lines, drawing 9.0, presenting 3.2,
    // processor 250.1 ms), the
    // work median 1.6 ms, the longest 263.7 ms (frame 1, pictures 2.1, ...),
    // 4 over 16.7 ms and
    // 9 over 8.3 ms; peak memory 309.9 MB; pixels handed to the driver at
    // most 80.5 MB | world map from ...", a stretch at a time.
    std::string line() const;
};
// The process's peak resident memory so far, in MB (0 where the system
// does not tell), and a new start for it from what is resident now.
double peakResidentMegabytes();
void restartPeakResident();

// Runs the frame loop with the director's running scene shown as the
// options say; the exit code of the program (0 fine, 1 a failed screenshot).
int runRenderLoop(const RunOptions& options);

}  // namespace plat::render
