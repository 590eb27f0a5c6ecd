#include "app/unattended/UnattendedPlay.h"

#include <algorithm>
#include <chrono>
#include <tuple>

#if defined(__SANITIZE_ADDRESS__)
#define UNATTENDED_UNDER_ASAN 1
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
#define UNATTENDED_UNDER_ASAN 1
#endif
#endif

#if defined(UNATTENDED_UNDER_ASAN)
extern "C" size_t __sanitizer_get_current_allocated_bytes();
#else
#include <malloc.h>
#endif

#include "app/ScreenName.h"
#include "app/controllers/ScreenRegistry.h"

namespace unattended {

void ErrorLines::write(plat::LogLevel level, std::string_view line) {
    if (level < plat::LogLevel::Error) return;
    std::lock_guard lock(mutex_);
    for (const auto& fragment : expected_)
        if (line.find(fragment) != std::string_view::npos) return;
    lines_.emplace_back(line);
}

void ErrorLines::expect(const std::string& fragment) {
    std::lock_guard lock(mutex_);
    expected_.push_back(fragment);
}

std::vector<std::string> ErrorLines::take() {
    std::lock_guard lock(mutex_);
    return std::exchange(lines_, {});
}

size_t liveHeapBytes() {
#if defined(UNATTENDED_UNDER_ASAN)
    return __sanitizer_get_current_allocated_bytes();
#else
    return mallinfo2().uordblks;
#endif
}

bool underAddressSanitizer() {
#if defined(UNATTENDED_UNDER_ASAN)
    return true;
#else
    return false;
#endif
}

UnattendedPlay::UnattendedPlay() {
    // What a screen says of art the tree does not ship (stand-ins are
    // drawn) is no fault of play.
    for (const char* art : {"TextureCache: image ", "Sprite: sprite frame ", "SpriteFrameCache: sheet ",
                            "Armature: file ", "ParticleSystem: definition ", "BitmapFont: font file ",
                            "render: bitmap font ", "render: the page of bitmap font "})
        errors->expect(art);
    // A screen asked for that is not built yet (`client --list-screens
    // --missing` lists it) is its feature's to build, not a fault of play.
    for (const auto& ask : varo::screenask::declaredAsks())
        if (!varo::ScreenRegistry::global().find(ask.name))
            errors->expect("ScreenRegistry: no screen named \"" + std::string(ask.name) + "\"");
    plat::addLogSink(errors);
    // The log of a long run would be most of its time; its errors are kept.
    plat::setLogLevel(plat::LogLevel::Warn);
}

UnattendedPlay::~UnattendedPlay() {
    plat::setLogLevel(plat::LogLevel::Debug);
    plat::removeLogSink(errors);
    varo::functionCommon::setGameLanguage(varo::LanguageType::ENGLISH);
    varo::functionCommon::setMultiLanguagePostfix();
}

void UnattendedPlay::playFromTheMainScene(int64_t language, plat::Record scenario, bool withTimers) {
    varo::functionCommon::setGameLanguage(static_cast<int>(language));
    varo::functionCommon::setMultiLanguagePostfix();
    if (!withTimers) scenario.erase("timers");
    enterMainScene(true, scenario);
}

void UnattendedPlay::breathe(double seconds, double step) {
    for (double t = 0; t < seconds; t += step) {
        // Returns at once when all is answered; a loaded machine may need longer.
        server->waitForAnswered(server->commandsSeen(), std::chrono::milliseconds(200));
        arrivals.waitForAll(*server, std::chrono::milliseconds(2000));
        kit.advance(step);
        afterClockStep();
    }
}

void UnattendedPlay::afterClockStep() {
    const auto over = windows();
    if (!over.empty() && over.back() == "ToDoDialogueLayer") kit.backKey();
}

std::string UnattendedPlay::whereAmI() const {
    const auto on = screens();
    const auto over = windows();
    std::string out = on.empty() ? "the main scene" : on.back();
    if (!over.empty()) out += " under " + over.back();
    return out + " (" + std::to_string(on.size()) + " screens, " + std::to_string(over.size()) + " windows)";
}

std::string UnattendedPlay::goHome(int presses) {
    auto state = [&] { return std::tuple{front(), screens(), windows()}; };
    int unmoved = 0;
    for (int i = 0; i < presses; ++i) {
        if (screens().empty() && windows().empty()) return "";
        const auto before = state();
        kit.backKey();
        breathe(0.6);
        unmoved = state() == before ? unmoved + 1 : 0;
        if (unmoved >= 3) return "no back key leaves " + whereAmI();
    }
    if (screens().empty() && windows().empty()) return "";
    return "still at " + whereAmI() + " after " + std::to_string(presses) + " back keys";
}

}  // namespace unattended
