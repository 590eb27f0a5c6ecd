#pragma once
// Play without a player's eye on it: the demo account on the main scene
// over loopback (a journey's fixture), with the error lines of the run kept,
// the heap's live bytes read, and the way home by the back key checked.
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

// The heap's live bytes (the sanitizer's count under AddressSanitizer).
size_t liveHeapBytes();
// Whether AddressSanitizer is on (it handles the faults' signals itself).
bool underAddressSanitizer();

class UnattendedPlay : public testutil::MainSceneJourney {
protected:
    UnattendedPlay();
    ~UnattendedPlay() override;

    // The main scene in `language`; `scenario` without the server's timers
    // of real time, so that a seeded run repeats.
    void playFromTheMainScene(int64_t language, plat::Record scenario, bool withTimers);
    // `seconds` of the manual clock in steps of `step`, each after the server
    // has answered what it received and its answers had a moment to arrive.
    void breathe(double seconds, double step = 0.05);
    // The front as a player sees it: the top window, screen or the main layer
    // and how many screens and windows there are.
    std::string whereAmI() const;
    // Back keys until the main scene stands with no window; a fault text
    // naming the screen when a press changes nothing three times in a row.
    std::string goHome(int presses = 24);
    // The to-do helper's prompt, which a while on the city brings up at any
    // moment, closed by the back key as a player closes it.
    void afterClockStep() override;

    std::shared_ptr<ErrorLines> errors = std::make_shared<ErrorLines>();
    // breathe() waits for every message the server sent to reach the client.
    testsupport::Arrivals arrivals{center};
};

}  // namespace unattended
