#pragma once
// The check of the shipped data tables, run once at start-up: every table
// the session reads must parse (the per-language tables of the session's
// language only), and the tables whose shape a feature relies on (the
// tech-card tables, the speed-up prices, the building levels, the
// recommendation orders, the shop registry, the fortress shop run, the word
// lists) are checked for it. A broken table is reported once and only its
// feature is switched off; play goes on.
//
// The start-up check runs in steps (one table read, or one feature's check),
// a few each frame, so that no start-up frame carries it whole.
#include <functional>
#include <memory>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "app/config/TableLoader.h"
#include "platform/core/Scheduler.h"

namespace varo::TableChecks {

// The features a broken table can switch off.
inline constexpr std::string_view kTechCards = "titan tech cards";
inline constexpr std::string_view kInstantFinish = "instant finish for gold";
inline constexpr std::string_view kBuildings = "buildings";
inline constexpr std::string_view kRecommendedTasks = "recommended tasks";
inline constexpr std::string_view kShops = "shops";
inline constexpr std::string_view kFortressShop = "fortress shop";
inline constexpr std::string_view kWordFilters = "word filters";

struct Problem {
    std::string table;
    std::string what;
};
struct Report {
    std::vector<Problem> problems;
    std::set<std::string, std::less<>> featuresOff;
};

// The tables the session reads: every shipped table but the variants of the
// other languages.
std::vector<std::string> sessionTables(config::TableLanguage language);

// Checks the session's tables at once; nothing is logged.
Report checkAll(config::TableLanguage language);

// How much of a frame the start-up check may take, in seconds. Each frame
// runs at least one step.
inline constexpr double kFrameShare = 0.004;

// The check in steps on the frame loop. When the last step has run, each
// problem is logged once.
class StartUpCheck {
public:
    explicit StartUpCheck(config::TableLanguage language, double frameShare = kFrameShare);
    ~StartUpCheck();
    StartUpCheck(const StartUpCheck&) = delete;
    StartUpCheck& operator=(const StartUpCheck&) = delete;

    // Runs steps from the next frame on. `tablesOnly`: only the reading of
    // the tables, which needs nothing but the files; the checks that ask the
    // lookups wait for a start without it.
    void start(bool tablesOnly = false);
    bool done() const { return next_ == steps_.size(); }
    // Runs the steps still left at once; the whole report.
    const Report& finish();
    const Report& report() const { return report_; }
    size_t steps() const { return steps_.size(); }
    int framesUsed() const { return frames_; }

private:
    void onFrame_();
    void runStep_();

    std::vector<std::function<void(Report&)>> steps_;
    size_t reads_ = 0;  // the first steps, which only read tables
    size_t until_ = 0;  // the steps the frames may run so far
    size_t next_ = 0;
    double frameShare_;
    int frames_ = 0;
    Report report_;
    plat::Subscription driver_;
};

// Starts reading the session's tables on the frame loop while the launcher
// waits (they are packaged files, which no update replaces), so that the
// first frames of the game find them loaded.
void startReadingAtLaunch();
// Starts the start-up check of the session's language on the frame loop;
// once per run.
void startAtStartUp();
// The start-up check's report, finishing the check at once when it is still
// running (and starting it when it never was); later calls give that report.
const Report& runAtStartUp();
bool featureOn(std::string_view feature);

}  // namespace varo::TableChecks
