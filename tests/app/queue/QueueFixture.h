#pragma once
// The queue tests: the start-of-play managers in a fresh registry, bound to
// a real connection to the test server once a test connects, on the manual
// clock, with English texts, recording what the managers show (toasts, the
// end of the waiting indicator, sounds, tips) and every queue event.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/login/model/LoginTestSupport.h"
#include "app/models/ScreenFeedback.h"
#include "app/models/queue/QueueOwner.h"
#include "app/support/ShownToPlayer.h"
#include "app/support/StartOfPlayFixture.h"
#include "platform/core/Subscription.h"

namespace queues {

using startofplay::demoAccount;

using ShownFeedback = testutil::RecordingFeedback;

// One queue event as heard.
struct QueueEvent {
    std::string type;
    int64_t queueType = 0;
    int64_t timeID = 0;  // 0: none carried
    bool operator==(const QueueEvent&) const = default;
};
std::ostream& operator<<(std::ostream& os, const QueueEvent& e);

// A queue entry of city `cityID` with the record's fields (the interval
// twice the time left).
varo::QueueEntry queueEntry(int64_t timeID, int64_t queueType, int64_t remaining,
                            const std::string& beginTime = "2026-12-31 09:00:00", int64_t cityID = 1);

class QueueFixture : public startofplay::StartOfPlayFixture {
protected:
    QueueFixture();
    ~QueueFixture() override;
    void TearDown() override { subs.clear(); }

    // Starts hearing the queue events (creates the queue hub and its owners).
    void listenToQueues();
    // Makes city `cityID` the current one, castle at `castleLevel`.
    void enterCity(int64_t cityID = 1, int64_t castleLevel = 5);
    static varo::QueueEntry entry(int64_t timeID, int64_t queueType, int64_t remaining,
                                  const std::string& beginTime = "2026-12-31 09:00:00", int64_t cityID = 1) {
        return queueEntry(timeID, queueType, remaining, beginTime, cityID);
    }
    // Waits for `count` replies of the pair to have been handled (the waiting
    // indicator stops once per reply).
    ::testing::AssertionResult waitForStops(int count);
    std::vector<std::string> tipTexts() const;

    ShownFeedback feedback;
    logintest::RecordingTips tips;
    std::vector<QueueEvent> events;
    plat::Subscriptions subs;
};

}  // namespace queues
