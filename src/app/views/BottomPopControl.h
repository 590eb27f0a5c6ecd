#pragma once
// The toast queue: short messages shown one after another at the bottom of
// the screen while the player is at home.
#include <deque>
#include <string>

#include "platform/core/Scheduler.h"

namespace varo {

class BottomPopControl {
public:
    // Queues a toast; `textKey`, the text key of `text`, goes to the log.
    static void push(const std::string& text, const std::string& textKey);
    // Stops the queue's timer and drops the queued toasts.
    static void stopBottomPop();
    static size_t queued();
};

}  // namespace varo
