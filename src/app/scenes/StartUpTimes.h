#pragma once
// The start-up's frame-time log line: from launch until the main scene is
// first drawn, how long each frame's work took, the longest frame and when
// the main scene came; and the session's: its longest frame and the largest
// body the connection handed out in it, so that a hitch names itself.
#include <functional>
#include <string>

#include "app/command/DispatchedBodies.h"
#include "platform/core/FrameLoop.h"

namespace varo::startUpTimes {

// Seconds since the program started.
double sinceLaunch();

// The sums over the start-up's frames.
class Frames {
public:
    // One more frame, that ended `sinceLaunch` seconds after launch and whose
    // work took `work`; `reached` when the main scene was entered by its end.
    // True once the main scene was drawn: the frame after the one that
    // entered it.
    bool frameDone(const plat::FrameLoop::FrameWork& work, double sinceLaunch, bool reached);
    // "start-up: main scene drawn 0.93 s after launch (frame 56); the
    // frames' work 0.21 s, the longest frame 14.2 ms (frame 3), 0 frames
    // over 16.7 ms; in processor time 0.15 s, the longest frame 9.8 ms
    // (frame 3), 0 frames over 16.7 ms; the first frame ended 0.05 s after
    // launch". The processor time is the game thread's own: on a loaded
    // machine the wall clock also counts the time others had the processor.
    std::string line() const;

private:
    // The sums of one clock over the frames.
    struct Sums {
        double total = 0;
        double longest = 0;
        int longestFrame = 0;
        int overBudget = 0;
        void add(double seconds, int frame);
    };
    int frames_ = 0;
    int enteredIn_ = 0;  // the frame that entered the main scene
    Sums wall_;
    Sums cpu_;
    double firstFrameEnd_ = 0;
    double drawnAt_ = 0;
};

// The session's longest frame, on each clock, with the largest body
// dispatched in it (dispatchedBodies).
class Session {
public:
    void frameDone(const plat::FrameLoop::FrameWork& work, const dispatchedBodies::Body& body);
    // "session: 4210 frames; the longest frame 12.3 ms (frame 812), its
    // largest body cmd=30 action=2 (1048576 B); in processor time 9.1 ms
    // (frame 812), its largest body ...; 0 frames over 16.7 ms".
    std::string line() const;

private:
    struct Longest {
        double seconds = 0;
        int frame = 0;
        dispatchedBodies::Body body;
        void add(double s, int at, const dispatchedBodies::Body& b);
    };
    int frames_ = 0;
    int overBudget_ = 0;
    Longest wall_, cpu_;
};

// Watches the program's frames: until the main scene (`reached`) has been
// drawn, then logs the start-up line once; the session's frames all along.
void watch(std::function<bool()> reached);
// Logs the session's line (the program does at its end) and stops watching.
void endSession();

}  // namespace varo::startUpTimes
