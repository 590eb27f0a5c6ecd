// A careless player: from the main scene it taps any widget it sees that
// takes taps, types hostile text into edit boxes, uses the back key and
// waits, drawn from a seeded generator, in each of the four languages. It
// fails on an error line (a request the server could not read is one), on a
// screen no back key leaves, and on a crash (the run's trail is written as it
// goes, so a crash leaves it), printing the seed and the taps that led
// there, so that the run repeats.
//
// VARO_RANDOM_TAPS sets the taps a language (2,000 by default; scripts/soak
// runs more), VARO_RANDOM_SEED the seed, VARO_RANDOM_TRAIL a file the trail
// is written to, line by line.
#include <fmt/format.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iostream>
#include <iterator>
#include <random>
#include <set>

#include <sys/wait.h>
#include <unistd.h>

#include "HeldBytes.h"
#include "app/controllers/TopLayer.h"
#include "app/controllers/UINavigationController.h"
#include "app/unattended/UnattendedPlay.h"
#include "app/widgets/UIButton.h"
#include "platform/engine/Director.h"
#include "platform/ui/Button.h"
#include "platform/ui/EditBox.h"
#include "platform/ui/Layout.h"

namespace {

namespace LanguageType = varo::LanguageType;

std::string envText(const char* name, const std::string& fallback) {
    const char* v = std::getenv(name);
    return v && *v ? std::string(v) : fallback;
}

// What a careless player types.
const std::vector<std::string> kHostileTexts = {
    "",
    std::string(3000, 'W'),
    "\u0645\u0631\u062d\u0628\u0627 \u0628\u0627\u0644\u0639\u0627\u0644\u0645 abc 123",
    "\U0001F600\U0001F389\U0001F468\u200D\U0001F469\u200D\U0001F467",
    "\xff\xfe\xc3\x28 bad \xe2\x82",
    "'; DROP TABLE mails; --%s%n{}",
};

// The actions between two walks home: fewer let the player reach deeper
// screens, more check the way back less often.
constexpr int kHomeEvery = 60;

const char* languageCode(int64_t language) {
    switch (language) {
        case LanguageType::ARABIC:
            return "ar";
        case LanguageType::CHINESE:
            return "zh";
        case LanguageType::RUSSIAN:
            return "ru";
        default:
            return "en";
    }
}

// A fault planted for the player to find (only its own tests plant).
enum class Plant { None, Crash, NoWayBack };

struct Outcome {
    std::string fault;               // empty: none found
    std::vector<std::string> trail;  // the actions taken, in order
    std::set<std::string> reached;   // the screens and windows it came to
    size_t deepest = 0;              // the most screens and windows it stood under at once
};

// The last actions, where a handler of a crash's signal can write them out
// (no allocation there): a crash prints the seed and the actions that led to
// it, as a failure does. AddressSanitizer handles the faults itself and ends
// with an abort, which the handler hears.
class CrashTrail {
public:
    CrashTrail(uint64_t seed, const char* language) {
        std::snprintf(crashTrailHeader, sizeof crashTrailHeader,
                      "\nthe random player (%s, seed %llu) crashed; its last actions:\n", language,
                      static_cast<unsigned long long>(seed));
        std::snprintf(crashTrailFooter, sizeof crashTrailFooter, "again: VARO_RANDOM_SEED=%llu\n",
                      static_cast<unsigned long long>(seed));
        crashTrailCount = 0;
        struct sigaction action {};
        action.sa_handler = &CrashTrail::onSignal;
        sigemptyset(&action.sa_mask);
        for (size_t i = 0; i < kSignals.size(); ++i)
            if (kSignals[i] == SIGABRT || !testutil::underAddressSanitizer())
                installed_[i] = sigaction(kSignals[i], &action, &before_[i]) == 0;
    }
    ~CrashTrail() {
        for (size_t i = 0; i < kSignals.size(); ++i)
            if (installed_[i]) sigaction(kSignals[i], &before_[i], nullptr);
    }
    CrashTrail(const CrashTrail&) = delete;
    CrashTrail& operator=(const CrashTrail&) = delete;

    void add(const std::string& line) {
        char* slot = crashTrailLines[crashTrailCount % kCrashTrailLines];
        std::snprintf(slot, kCrashTrailWidth, "  %s\n", line.c_str());
        ++crashTrailCount;
    }

private:
    static constexpr size_t kCrashTrailLines = 40;
    static constexpr size_t kCrashTrailWidth = 240;
    static constexpr std::array<int, 5> kSignals = {SIGSEGV, SIGABRT, SIGBUS, SIGFPE, SIGILL};
    static inline char crashTrailHeader[160];
    static inline char crashTrailFooter[80];
    static inline char crashTrailLines[kCrashTrailLines][kCrashTrailWidth];
    static inline size_t crashTrailCount = 0;

    static void say(const char* text) {
        size_t n = 0;
        while (text[n]) ++n;
        [[maybe_unused]] const ssize_t written = ::write(2, text, n);
    }
    static void onSignal(int sig) {
        say(crashTrailHeader);
        const size_t from = crashTrailCount > kCrashTrailLines ? crashTrailCount - kCrashTrailLines : 0;
        for (size_t i = from; i < crashTrailCount; ++i) say(crashTrailLines[i % kCrashTrailLines]);
        say(crashTrailFooter);
        std::signal(sig, SIG_DFL);
        std::raise(sig);
    }

    std::array<struct sigaction, 5> before_{};
    std::array<bool, 5> installed_{};
};

class RandomPlay : public unattended::UnattendedPlay {
protected:
    // Plays `actions` actions from the main scene with `seed`.
    Outcome run(int64_t language, uint64_t seed, int actions, Plant plant = Plant::None) {
        Outcome out;
        playFromTheMainScene(language, startofplay::demoAccount(), false);
        if (HasFatalFailure()) {
            out.fault = "the main scene did not come";
            return out;
        }
        closeTips();
        // What a build sets up and the tests' does not (the web services'
        // cipher key, the translation account, the web host voice lines are
        // downloaded from) is said once a use.
        errors->expect("RC4Encrypt: no cipher key");
        errors->expect("translate: the service's account or address is not set up");
        errors->expect("PlayAudioView: no web host chosen; nothing downloaded");
        std::ofstream trailFile;
        if (const std::string path = envText("VARO_RANDOM_TRAIL", ""); !path.empty()) trailFile.open(path);
        std::mt19937_64 rng(seed);
        std::set<std::string> tried;
        CrashTrail crashTrail(seed, languageCode(language));
        auto note = [&](std::string line) {
            if (trailFile.is_open()) trailFile << line << std::endl;
            crashTrail.add(line);
            out.trail.push_back(std::move(line));
        };
        for (int i = 1; i <= actions && out.fault.empty(); ++i) {
            plantOn(plant);
            const unsigned roll = static_cast<unsigned>(rng() % 100);
            const bool home = screens().empty() && windows().empty();
            if (roll < 5 && !home) {
                note(fmt::format("{}: back on {}", i, whereAmI()));
                kit.backKey();
            } else if (roll < 8) {
                const double seconds = 1 + double(rng() % 8);
                note(fmt::format("{}: wait {} s on {}", i, seconds, whereAmI()));
                breathe(seconds, 0.25);
            } else {
                const auto shown = tappable();
                if (shown.empty()) {
                    note(fmt::format("{}: nothing to tap, back on {}", i, whereAmI()));
                    kit.backKey();
                } else {
                    // Mostly a widget not tapped yet where it stands, so
                    // that the player goes where it has not been.
                    std::vector<plat::Node*> fresh;
                    for (plat::Node* w : shown)
                        if (!tried.count(tapKey(*w))) fresh.push_back(w);
                    const auto& pool = !fresh.empty() && rng() % 4 != 0 ? fresh : shown;
                    plat::Node* target = pool[rng() % pool.size()];
                    tried.insert(tapKey(*target));
                    const std::string text = kHostileTexts[rng() % kHostileTexts.size()];
                    auto* box = dynamic_cast<plat::ui::EditBox*>(target);
                    note(fmt::format("{}: tap {} on {}{}", i, pathOf(*target), whereAmI(),
                                     box ? fmt::format(", typing {} bytes", text.size()) : ""));
                    if (auto at = testutil::touchPointOf(*target)) kit.tapAt(*at);
                    if (box) {
                        kit.keyboard().type(text);
                        kit.keyboard().pressReturn();
                    }
                }
            }
            breathe(0.4, 0.1);
            out.deepest = std::max(out.deepest, screens().size() + windows().size());
            if (const auto on = screens(); !on.empty()) out.reached.insert(on.back());
            for (const auto& window : windows()) out.reached.insert(window);
            if (auto lines = errors->take(); !lines.empty()) out.fault = "an error line: " + lines.front();
            // Every so often the player goes home: each screen must let it.
            if (out.fault.empty() && i % kHomeEvery == 0) out.fault = goHome();
        }
        if (out.fault.empty()) out.fault = goHome();
        if (out.fault.empty())
            if (auto lines = errors->take(); !lines.empty()) out.fault = "an error line: " + lines.front();
        return out;
    }

    static std::string report(const Outcome& o, uint64_t seed, const char* language) {
        std::string out =
            fmt::format("the random player ({}, seed {}): {}\nits last actions:\n", language, seed, o.fault);
        const size_t from = o.trail.size() > 40 ? o.trail.size() - 40 : 0;
        for (size_t i = from; i < o.trail.size(); ++i) out += "  " + o.trail[i] + "\n";
        return out + fmt::format("again: VARO_RANDOM_SEED={} VARO_RANDOM_TAPS={}", seed, o.trail.size());
    }

private:
    static bool seenHere(const plat::Node& node) { return node.isRunning() && node.isEffectivelyVisible(); }

    // The widgets on the front that take a tap where a finger reaches them,
    // in the tree's order (the title bar's over a screen first).
    std::vector<plat::Node*> tappable() const {
        std::vector<plat::Node*> out;
        std::function<void(plat::Node*)> look = [&](plat::Node* node) {
            for (const auto& child : node->getChildren()) {
                if (!child->isVisible()) continue;
                auto* w = dynamic_cast<plat::ui::Widget*>(child.get());
                // The game's own buttons are nodes, not widgets: most ways
                // onward (a window's go, use or open) are such buttons.
                auto* button = dynamic_cast<varo::UIButton*>(child.get());
                const bool takesTaps =
                    (w && w->isTouchEnabled() && w->isEnabled()) || (button && button->isButtonEnabled());
                if (takesTaps && seenHere(*child) && testutil::touchPointOf(*child)) out.push_back(child.get());
                look(child.get());
            }
        };
        plat::Node* shown = front();
        // An overlay that lets taps through (the waiting view, the guide's
        // optional pointer) stands over what the player still taps.
        while (shown && shown->isTouchEnabled() && !shown->isSwallowTouches()) {
            plat::Node* under = beneath(*shown);
            if (!under) break;
            look(shown);
            shown = under;
        }
        auto* nav = stack();
        if (nav && shown == nav->topViewController() && nav->navigationBar()) look(nav->navigationBar());
        if (shown) look(shown);
        return out;
    }

    // A widget where it stands: the front it is on and its path.
    std::string tapKey(const plat::Node& node) const { return whereAmI() + " " + pathOf(node); }

    static std::string pathOf(const plat::Node& node) {
        std::string path = node.getName().empty() ? "?" : node.getName();
        int up = 0;
        for (const plat::Node* p = node.getParent(); p && up < 3; p = p->getParent(), ++up)
            if (!p->getName().empty()) path = p->getName() + "/" + path;
        return path;
    }

    // The planted faults: on any screen, a button that pushes a screen whose
    // one button crashes the client (a crash two screens deep), or one that
    // shows a layer over everything that neither the back key nor a tap
    // takes away.
    void plantOn(Plant plant) {
        auto* nav = stack();
        if (plant == Plant::None || !nav || !nav->getParent() || !nav->topViewController()) return;
        plat::Node* top = nav->topViewController();
        const char* name = plant == Plant::Crash ? "planted_deeper" : "planted_trap";
        if (top->getName() == "PlantedDeepScreen" || top->getChildByName(name)) return;
        auto button = plantedButton(*top, name);
        if (plant == Plant::Crash) {
            button->addClickEventListener([nav](plat::ui::Widget&) {
                auto deep = std::make_shared<varo::UIViewController>();
                deep->setName("PlantedDeepScreen");
                deep->setContentSize(plat::Director::shared().getWinSize());
                plantedButton(*deep, "planted_crash")->addClickEventListener([](plat::ui::Widget&) { std::abort(); });
                nav->pushViewController(deep);
            });
        } else {
            button->addClickEventListener([](plat::ui::Widget&) {
                auto* scene = plat::Director::shared().getRunningScene();
                if (!scene || scene->getChildByName("PlantedTrap")) return;
                auto trap = plat::ui::Layout::create();
                trap->setName("PlantedTrap");
                trap->setContentSize(plat::Director::shared().getWinSize());
                trap->setTouchEnabled(true);
                trap->setSwallowTouches(true);
                scene->addChild(trap, 500);
            });
        }
    }

    static std::shared_ptr<plat::ui::Button> plantedButton(plat::Node& on, const char* name) {
        auto button = plat::ui::Button::create();
        button->setName(name);
        button->setContentSize({120, 60});
        button->setPosition({on.getContentSize().width / 2, on.getContentSize().height / 2});
        on.addChild(button, 10000);
        return button;
    }
};

struct LanguageCase {
    const char* code;
    int64_t kind;
};

class RandomPlayer : public RandomPlay, public ::testing::WithParamInterface<LanguageCase> {};

TEST_P(RandomPlayer, TapsWithoutAFault) {
    const uint64_t seed = std::stoull(envText("VARO_RANDOM_SEED", "8700"));
    const int taps = std::stoi(envText("VARO_RANDOM_TAPS", "2000"));
    const Outcome o = run(GetParam().kind, seed, taps);
    EXPECT_EQ(o.fault, "") << report(o, seed, GetParam().code);
    std::cout << "the random player (" << GetParam().code << ", seed " << seed << ") reached " << o.reached.size()
              << " screens and windows, " << o.deepest << " deep at most:";
    for (const auto& name : o.reached) std::cout << " " << name;
    std::cout << "\n";
}

INSTANTIATE_TEST_SUITE_P(Languages, RandomPlayer,
                         ::testing::Values(LanguageCase{"en", LanguageType::ENGLISH},
                                           LanguageCase{"ar", LanguageType::ARABIC},
                                           LanguageCase{"zh", LanguageType::CHINESE},
                                           LanguageCase{"ru", LanguageType::RUSSIAN}),
                         [](const auto& info) { return std::string(info.param.code); });

class RandomPlayerPlanted : public RandomPlay {};

// The seed the planted faults' tests play with, and their budget of taps.
constexpr uint64_t kPlantedSeed = 4242;
constexpr int kPlantedTaps = 1500;

TEST_F(RandomPlayerPlanted, FindsAScreenWithNoWayBackAndPrintsItsSeed) {
    const Outcome first = run(LanguageType::ENGLISH, kPlantedSeed, kPlantedTaps, Plant::NoWayBack);
    const std::string said = report(first, kPlantedSeed, "en");
    std::cout << said << "\n";
    EXPECT_NE(first.fault.find("no back key leaves"), std::string::npos) << first.fault;
    EXPECT_NE(first.fault.find("PlantedTrap"), std::string::npos) << first.fault;
    EXPECT_NE(said.find(fmt::format("again: VARO_RANDOM_SEED={}", kPlantedSeed)), std::string::npos) << said;
    ASSERT_FALSE(first.trail.empty());
    EXPECT_NE(said.find(first.trail.back()), std::string::npos) << said;
}

// Steered to the widgets it has not tapped, the player reaches more of the
// game: in 600 taps of this seed 21 screens and windows, where one tapping
// anything it sees reached 16.
TEST_F(RandomPlayerPlanted, SteeredToWhatItHasNotTappedItReachesMoreScreens) {
    const Outcome o = run(LanguageType::ENGLISH, kPlantedSeed, 600);
    ASSERT_EQ(o.fault, "") << report(o, kPlantedSeed, "en");
    std::string names;
    for (const auto& name : o.reached) names += " " + name;
    EXPECT_GE(o.reached.size(), 19u) << names;
    // The game's own buttons (a window's go, use or open) lead on: it goes
    // past a screen and its window, which was as deep as widgets alone led.
    EXPECT_GE(o.deepest, 3u) << names;
}

// Run by the test below in a process of its own, which the planted crash ends.
TEST_F(RandomPlayerPlanted, DISABLED_CrashingChild) {
    const uint64_t seed = std::stoull(envText("VARO_RANDOM_SEED", std::to_string(kPlantedSeed)));
    const Outcome o = run(LanguageType::ENGLISH, seed, kPlantedTaps, Plant::Crash);
    EXPECT_EQ(o.fault, "") << report(o, seed, "en");
}

// The planted crash ends the child; the trail it leaves ends with the
// planted button's tap, and the same seed leaves the same trail.
TEST(RandomPlayerCrash, FindsAPlantedCrashOnADeepScreenAndItsSeedRepeatsIt) {
    auto runChild = [](const std::string& trail) {
        const pid_t pid = fork();
        if (pid == 0) {
            setenv("VARO_RANDOM_TRAIL", trail.c_str(), 1);
            // What the child prints as it crashes, for the check below.
            if (FILE* said = std::freopen((trail + ".err").c_str(), "w", stderr)) (void)said;
            const char* self = "/proc/self/exe";
            execl(self, self, "--gtest_also_run_disabled_tests", "--gtest_brief=1",
                  "--gtest_filter=RandomPlayerPlanted.DISABLED_CrashingChild", static_cast<char*>(nullptr));
            _exit(127);
        }
        int status = 0;
        waitpid(pid, &status, 0);
        return status;
    };
    auto lines = [](const std::string& path) {
        std::vector<std::string> out;
        std::ifstream in(path);
        for (std::string line; std::getline(in, line);) out.push_back(line);
        return out;
    };
    const auto folder = std::filesystem::temp_directory_path();
    const std::string firstTrail = (folder / fmt::format("varo-crash-{}-1.txt", getpid())).string();
    const std::string secondTrail = (folder / fmt::format("varo-crash-{}-2.txt", getpid())).string();
    const int status = runChild(firstTrail);
    ASSERT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == SIGABRT) << "the child ended with status " << status;
    const auto first = lines(firstTrail);
    ASSERT_FALSE(first.empty());
    std::cout << "the planted crash (seed " << kPlantedSeed << ") after:\n";
    for (size_t i = first.size() > 8 ? first.size() - 8 : 0; i < first.size(); ++i)
        std::cout << "  " << first[i] << "\n";
    EXPECT_NE(first.back().find("planted_crash"), std::string::npos) << first.back();
    // The crash printed the seed and the planted button's tap last.
    std::ifstream saidFile(firstTrail + ".err");
    const std::string said((std::istreambuf_iterator<char>(saidFile)), std::istreambuf_iterator<char>());
    const size_t crashed = said.find(fmt::format("the random player (en, seed {}) crashed", kPlantedSeed));
    ASSERT_NE(crashed, std::string::npos) << said.substr(said.size() > 2000 ? said.size() - 2000 : 0);
    EXPECT_NE(said.find("  " + first.back() + "\n", crashed), std::string::npos);
    EXPECT_NE(said.find(fmt::format("again: VARO_RANDOM_SEED={}", kPlantedSeed), crashed), std::string::npos);
    runChild(secondTrail);
    EXPECT_EQ(lines(secondTrail), first);
    for (const auto& path : {firstTrail, secondTrail}) {
        std::filesystem::remove(path);
        std::filesystem::remove(path + ".err");
    }
}

}  // namespace
