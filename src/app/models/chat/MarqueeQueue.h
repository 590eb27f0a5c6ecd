#pragma once
// The marquee's queue: one announcement strip at a time, the requests that
// wait for it, and the start timer. The strip itself is a view
// (MarqueeMiniView) that installs its maker here and calls runNextMarquee
// when its passes are done.
#include <deque>
#include <functional>
#include <string>
#include <vector>

namespace varo::MarqueeQueue {

struct Request {
    std::string contentStr;
    double delayTime = 0;  // seconds before the line shows
    int times = 1;
    bool isForceRun = false;  // waits its turn; an unforced one is dropped
    bool isRepeat = false;    // comes back 5 s after each run while alone
};

inline constexpr double kRepeatDelay = 5;

// Accepts, queues or drops a request: a forced one waits behind a running
// strip, an unforced one is dropped then.
void runMarqueeMiniView(const Request& request);
// Appends the request to the queue, whatever its flags (away from the main
// screen).
void waittingInMainView(const Request& request);
// Marks the strip idle and starts the first queued request.
void runNextMarquee();
// Not running, no last text, an empty queue; a pending start still shows.
void ResetData();

bool isMarqueeRunning();
const std::string& marqueeStr();
const std::deque<Request>& waiting();
// The requests accepted to run, latest last (at most 32): what the strip
// was asked to show, for logs and tests.
const std::vector<Request>& running();

// Builds and shows the strip (text, passes); installed by the view. Without
// one the strip is only logged and counts as shown at once.
using StripMaker = std::function<void(const std::string& text, int times)>;
void setStripMaker(StripMaker maker);

}  // namespace varo::MarqueeQueue
