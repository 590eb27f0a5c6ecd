#pragma once
// The city tests: the start-of-play managers in a fresh registry, bound to a
// real connection to the test server, on the manual clock, with English
// texts, recording what the managers show (toasts, tips, the end of the
// waiting indicator, windows), every queue event and the city's module
// events.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/login/model/LoginTestSupport.h"
#include "app/models/ScreenFeedback.h"
#include "app/models/city/CityMgr.h"
#include "app/support/CityMessages.h"
#include "app/support/ShownToPlayer.h"
#include "app/support/StartOfPlayFixture.h"
#include "platform/core/Subscription.h"

namespace citytest {

using ShownFeedback = testutil::RecordingFeedback;

// A queue event or a city module event as heard: "ADD 1 8201".
using Heard = std::vector<std::string>;

class CityFixture : public startofplay::StartOfPlayFixture, protected testutil::ShownToPlayer {
protected:
    void TearDown() override { subs.clear(); }

    varo::CityMgr& city();
    // Connects to the demo account and loads its city as the store house
    // hands it over (library 5).
    void loadDemoCity() { loadCity(startofplay::demoAccount()); }
    void loadCity(const plat::Record& scenario);
    // Starts recording the queue events and the city's module events.
    void listen();
    // Pushes a message and steps until it has been handled.
    void pushAndWait(const plat::Record& message);
    std::vector<std::string> tipTexts() const;

    Heard queueEvents;  // "TYPE queueType timeID"
    Heard cityEvents;   // "TYPE ObjectID PrivateID"
    plat::Subscriptions subs;
};

using testutil::buildingEntry;
using testutil::buildingPush;
plat::Record timeRecord(int64_t timeID, int64_t remaining, int64_t queueCate = 1);

}  // namespace citytest
