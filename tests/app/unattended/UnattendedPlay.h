#pragma once
// Play without a player's eye on it: the demo account on the main scene
// over loopback (a journey's fixture), with the error lines of the run kept
// and the way home by the back key checked.
#include <chrono>
#include <cstddef>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

#include "app/constant/macros.h"
#include "app/support/MainSceneJourney.h"
#include "app/support/NetworkFrames.h"
#include "app/util/functionCommon/Language.h"
#include "platform/core/Log.h"

namespace unattended {

// The error lines written while it listens, but those it was told to expect.
class ErrorLines : public plat::LogSink {
public:
    void write(plat::LogLevel level, std::string_view line) override;
    // A line holding `fragment` is expected (a drop the run makes).
    void expect(const std::string& fragment);
    std::vector<std::string> take();

private:
    std::mutex mutex_;
    std::vector<std::string> expected_;
    std::vector<std::string> lines_;
};

class UnattendedPlay : public testutil::MainSceneJourney {
protected:
    UnattendedPlay();
    ~UnattendedPlay() override;

    // The main scene in `language`; `scenario` without the server's timers
    // of real time, so that a seeded run repeats.
    void playFromTheMainScene(int64_t language, plat::Record scenario, bool withTimers);
    // The same, entered as a player enters: through the client's own login
    // (the game top and its login controller, the demo account's one role),
    // so that a drop of the connection is repaired by the client's re-login,
    // which asks again for the start of play's data and so finds what a
    // drop lost in flight.
    void logInToTheMainScene(int64_t language, plat::Record scenario, bool withTimers);
    // The client's game starts so far (the first login and each re-login).
    int gameStarts() const { return gameStarts_; }
    // `seconds` of the manual clock in steps of `step`, each once the server
    // has received what the client sent, answered it, and its answers have
    // arrived: what a step meets does not depend on how busy the machine is.
    void breathe(double seconds, double step = 0.05);
    // The front as a player sees it: the top window, screen or the main layer
    // and how many screens and windows there are.
    std::string whereAmI() const;
    // Back keys until the main scene stands with no window; a fault text
    // naming the screen when a press changes nothing three times in a row.
    std::string goHome(int presses = 24);
    // The to-do helper's prompt, which a while on the city brings up at any
    // moment, closed by the back key as a player closes it; and the kingdom
    // map's clock moved to the manual clock's.
    void afterClockStep() override;
    // Frames until `done`, each once all the network owes has come (a
    // connection, what the client sent heard and answered, the replies): a
    // wait takes as many frames in every run, however loaded the machine.
    // Its own bound (30 s), whatever the one given.
    ::testing::AssertionResult stepUntil(const std::function<bool()>& done,
                                         std::chrono::milliseconds bound = std::chrono::milliseconds(5000)) override;

    std::shared_ptr<ErrorLines> errors = std::make_shared<ErrorLines>();
    // breathe() waits for every message the server sent to reach the client.
    testsupport::Arrivals arrivals{center};

private:
    // Waits until the server has heard all the client sent and answered
    // it, and its messages have come.
    void waitForTheNetwork();
    // Waits until the server has received every command the client sent on
    // a working connection, at most `bound`; what a wait that ran out found
    // missing (a command written into a connection as it dropped) is not
    // waited for again.
    void waitForTheServerToHearAll(std::chrono::milliseconds bound);

    // The game commands the client sent while connected.
    uint64_t sent_ = 0;
    uint64_t sendsLost_ = 0;
    // Sends through the connection as the fixture's sink does, counting.
    varo::CommandSinkFn countingSink_{[this](const plat::CommandMessage& m) {
        if (center.getState() == plat::SOCKETCONNECTED) ++sent_;
        conn->sendcmd(m);
    }};
    // The connections the client made, and its socket's state at the last
    // frame.
    uint64_t connections_ = 0;
    int lastState_ = 0;
    // The manual clock when play began: the kingdom map's zero.
    double clockAtStart_ = 0;
    int gameStarts_ = 0;
    plat::Subscription gameStartsHeard_;
};

}  // namespace unattended
