#pragma once
// The marquee's requests, until the marquee line is drawn by the chat
// feature: a request run at once on the main screen, or one waiting for the
// main screen to start it. The chat's marquee view takes both from here.
#include <string>
#include <vector>

namespace varo::MarqueeQueue {

struct Request {
    std::string contentStr;
    double delayTime = 0;  // seconds before the line shows
    int times = 1;
    bool isForceRun = false;
    bool isRepeat = false;
};

// A request to run now (the main screen shows).
void runMarqueeMiniView(const Request& request);
// A request kept until the main screen starts the queue.
void waittingInMainView(const Request& request);
// Empties the queue and forgets the running lines.
void ResetData();

const std::vector<Request>& running();
const std::vector<Request>& waiting();

}  // namespace varo::MarqueeQueue
