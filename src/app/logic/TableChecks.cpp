/*
 * Builds a list of steps, one read per session table and then six feature checks, and runs it at
 * once or spread over frames. Each step writes to a shared Report, where a problem may also name a
 * feature to switch off. StartUpCheck keeps a cursor into the steps and a limit that the frames
 * may reach, and a single instance serves the launch, the start-up and the feature questions. The
 * reads must stay in front, since a tables-only start stops at their count.
 */
#include "app/logic/TableChecks.h"

#include <algorithm>
#include <chrono>

#include "app/config/TableLoader.h"
#include "app/config/ltable/BuildLT.h"
#include "app/config/ltable/LookupSupport.h"
#include "app/config/ltable/PlayerLT.h"
#include "app/config/ltable/ScienceCardLT.h"
#include "app/config/ltable/ShopLT.h"
#include "app/config/multiLanguage/MultiLanguageLogic.h"
#include "app/logic/FilterIllegalLogic.h"
#include "app/models/general/GeneralLogicRules.h"
#include "platform/core/FrameLoop.h"
#include "platform/core/Log.h"

namespace varo::TableChecks {
namespace {

void add(Report& r, std::string table, std::string what, std::string_view feature = {}) {
    r.problems.push_back({std::move(table), std::move(what)});
    // A problem without a feature is reported but switches nothing off.
    if (!feature.empty()) r.featuresOff.emplace(feature);
}

void checkParsing(Report& r, const std::string& module) {
    const config::Table& t = config::loadTable(module);
    // The module's own name is used as the feature here, so featureOn can also be asked with the
    // name of a table.
    if (!t.ok()) add(r, module, t.error(), module);
}

void checkTechCards(Report& r) {
    const auto& report = ScienceCardLT::dataCheck();
    for (const std::string& e : report.errors) add(r, "L_TitanTechCard", e);
    // Only the fatal findings switch the cards off; plain errors are just reported.
    for (const std::string& e : report.fatal) add(r, "L_TitanTechCard", e, kTechCards);
}

void checkTimePrices(Report& r) {
    if (!GeneralLogic::HasTimePrice())
        add(r, "L_Object", "no speed-up item has an exchange row in L_ReplaceCond", kInstantFinish);
}

void checkBuildings(Report& r) {
    for (int64_t kind : BuildLT::GetBuildIDList()) {
        int64_t top = BuildLT::GetBuildingMaxLevel(kind);
        std::string table = "buildingdata.L_Build" + std::to_string(kind);
        // Without this case a kind with no rows would pass unnoticed, as the level loop below
        // would not run.
        if (top == 0) {
            add(r, table, "a listed building kind has no level rows", kBuildings);
            continue;
        }
        for (int64_t lv = 1; lv <= top; ++lv) {
            if (config::loadTable(table).find("Lv", lv)) continue;
            add(r, table, "level " + std::to_string(lv) + " is missing below the top level", kBuildings);
            // One gap per kind is reported: with levels 2 and 4 of 5 missing, only level 2 is
            // named.
            break;
        }
    }
}

void checkRecommendations(Report& r) {
    for (const char* table : {"L_TaskIndex", "L_BattleTaskIndex"}) {
        auto rows = ltable::rowsBy(config::loadTable(table), "Index");
        // The keys must run from 1 to the number of rows: keys 1, 2 and 4 make three rows, so the
        // walk to 3 finds the gap there.
        for (int64_t i = 1; i <= static_cast<int64_t>(rows.size()); ++i) {
            if (rows.count(i)) continue;
            add(r, table, "the recommendation order has a gap at " + std::to_string(i), kRecommendedTasks);
            break;
        }
    }
}

void checkShops(Report& r) {
    for (const config::Row& row : config::loadTable("L_ShopManager").rows()) {
        auto csv = row.text("csvname");
        if (!csv) {
            add(r, "L_ShopManager", row.describe("csvname", "a shop without its table"), kShops);
            continue;
        }
        const config::Table& t = config::loadTable(*csv);
        if (!t.ok() || t.size() == 0) add(r, *csv, "the shop's table is missing or empty", kShops);
    }
    const auto& fortress = ShopLT::GetFortressShop();
    // The end of the run follows from the number of entries: 137000, 137001 and 137003 are three,
    // so the walk ends at 137002 and finds it missing.
    for (int64_t id = 137000; id <= 137000 + static_cast<int64_t>(fortress.size()) - 1; ++id) {
        if (fortress.count(id)) continue;
        add(r, "L_FortressShop", "the item ids are not one unbroken run from 137000", kFortressShop);
        break;
    }
}

void checkWordLists(Report& r) {
    if (PlayerLT::keywords().empty()) add(r, "L_LeachKeyWord", "no keyword", kWordFilters);
    const plat::Record& words = config::loadTable("L_IllegalWords").data();
    for (const char* language : {"Chinese", "ENGLISH", "ARABIC"}) {
        // Data that is not an object counts as holding no list, so each of the three languages is
        // reported.
        auto it = words.is_object() ? words.find(language) : words.end();
        if (it == words.end() || !it->is_array()) {
            add(r, "L_IllegalWords", std::string("no list for ") + language, kWordFilters);
            continue;
        }
        for (const auto& w : *it)
            if (!w.is_string() || w.get_ref<const std::string&>().empty()) {
                add(r, "L_IllegalWords", std::string("an empty or non-text word in ") + language, kWordFilters);
                break;
            }
    }
}

using Step = std::function<void(Report&)>;

// The reading of each table first (`reads` of them), then the checks.
std::vector<Step> stepsFor(config::TableLanguage language, size_t* reads = nullptr) {
    std::vector<Step> steps;
    // The list is a fresh copy, so each name can be moved into its step, which must own it because
    // it may run many frames later.
    for (std::string& module : sessionTables(language))
        steps.emplace_back([module = std::move(module)](Report& r) { checkParsing(r, module); });
    // Counted before the checks are added, so it marks the border between reading and checking.
    if (reads) *reads = steps.size();
    for (auto check :
         {checkTechCards, checkTimePrices, checkBuildings, checkRecommendations, checkShops, checkWordLists})
        steps.emplace_back(check);
    return steps;
}

void logReport(const Report& r, size_t steps, int frames) {
    for (const Problem& p : r.problems) plat::logErrorf("data table {}: {}", p.table, p.what);
    for (const std::string& f : r.featuresOff) plat::logErrorf("data tables: {} switched off", f);
    plat::logInfof("data tables: checked in {} steps over {} frames", steps, frames);
}

std::unique_ptr<StartUpCheck>& startUpCheck() {
    static std::unique_ptr<StartUpCheck> check;
    // The language is taken at the first call; a later change does not rebuild the check.
    if (!check) check = std::make_unique<StartUpCheck>(MultiLanguageLogic::currentTableLanguage());
    return check;
}

}  // namespace

std::vector<std::string> sessionTables(config::TableLanguage language) {
    std::vector<std::string> out;
    for (std::string& module : config::listTableModules()) {
        auto servesOnly = config::tableLanguageOf(module);
        // A table tied to no language has no value here and is kept for each session.
        if (!servesOnly || *servesOnly == language) out.push_back(std::move(module));
    }
    return out;
}

Report checkAll(config::TableLanguage language) {
    Report r;
    for (const Step& step : stepsFor(language)) step(r);
    return r;
}

StartUpCheck::StartUpCheck(config::TableLanguage language, double frameShare) : frameShare_(frameShare) {
    // Done in the body because reads_ is declared after steps_: in the initialiser list, its
    // default of 0 would then overwrite the count stored here.
    steps_ = stepsFor(language, &reads_);
}

// The frame callback holds a pointer to this object, so it must not outlive it.
StartUpCheck::~StartUpCheck() { driver_.cancel(); }

void StartUpCheck::start(bool tablesOnly) {
    // The limit only grows: with 40 reads and 6 checks it goes from 40 to 46 at a full start, and
    // a later tables-only start leaves it at 46.
    until_ = std::max(until_, tablesOnly ? reads_ : steps_.size());
    // A running subscription sees the raised limit by itself, so no second one is made.
    if (next_ >= until_ || driver_.active()) return;
    driver_ = plat::sharedScheduler().scheduleUpdate([this](double) { onFrame_(); }, 0, this);
}

void StartUpCheck::onFrame_() {
    using Clock = std::chrono::steady_clock;
    const auto until =
        Clock::now() + std::chrono::duration_cast<Clock::duration>(std::chrono::duration<double>(frameShare_));
    ++frames_;
    // The clock is read only between steps, so one long step can overrun the frame's share.
    do {
        runStep_();
    } while (next_ < until_ && Clock::now() < until);
}

void StartUpCheck::runStep_() {
    // The cursor moves on before the step's body runs, so no step runs twice.
    steps_[next_++](report_);
    if (next_ >= until_) driver_.cancel();
    // A tables-only run stops without a log, since done() asks for all the steps.
    if (done()) logReport(report_, steps_.size(), frames_);
}

// Passes over both the frame limit and the time share, and blocks the caller until the last step
// has run.
const Report& StartUpCheck::finish() {
    while (!done()) runStep_();
    return report_;
}

void startReadingAtLaunch() { startUpCheck()->start(true); }

void startAtStartUp() { startUpCheck()->start(); }

const Report& runAtStartUp() { return startUpCheck()->finish(); }

// A name that no problem was filed under counts as on, a misspelt one included.
bool featureOn(std::string_view feature) { return runAtStartUp().featuresOff.count(feature) == 0; }

}  // namespace varo::TableChecks
