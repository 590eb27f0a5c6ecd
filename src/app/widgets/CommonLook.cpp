/*
 * Settles looks that widgets share: what is mirrored for Arabic, where page dots stand, and how
 * far a colour is lightened to read on slate. The direction helpers ask for the language at each
 * call and store nothing, while onSlate depends on its argument alone.
 */
#include "app/widgets/CommonLook.h"

#include <array>
#include <cctype>
#include <cmath>
#include <string>

#include "app/util/functionCommon/Language.h"
#include "platform/ui/LoadingBar.h"

namespace varo::look {

// An arrow word decides at once, even after "go": "btn_go.png" is true and "btn_go_next.png"
// false. Only whole words count, so "btn_goto.png" is false.
bool pointsTheWayOn(std::string_view picture) {
    // A sheet's "#", a folder and the extension are not part of the name.
    if (!picture.empty() && picture.front() == '#') picture.remove_prefix(1);
    if (auto slash = picture.rfind('/'); slash != std::string_view::npos) picture.remove_prefix(slash + 1);
    if (auto dot = picture.rfind('.'); dot != std::string_view::npos) picture = picture.substr(0, dot);
    constexpr std::array<std::string_view, 5> arrowWords{"arrow", "jiantou", "next", "prev", "back"};
    bool go = false;
    while (!picture.empty()) {
        const size_t end = picture.find_first_of("_-");
        std::string word(picture.substr(0, end));
        for (char& c : word) c = char(std::tolower(static_cast<unsigned char>(c)));
        for (auto arrow : arrowWords)
            if (word == arrow) return false;
        go = go || word == "go" || word == "to";
        if (end == std::string_view::npos) break;
        picture.remove_prefix(end + 1);
    }
    return go;
}

bool turnedForReading(std::string_view picture) {
    return functionCommon::isArabLanguageVersion() && pointsTheWayOn(picture);
}

float arrowTurnForReading() { return functionCommon::isArabLanguageVersion() ? 180 : 0; }

// Pages count from 1 and spread around the middle: 4 pages with a gap of 20 stand at -30, -10, 10
// and 30.
float pageDotOffset(int page, int count, float gap) { return gap * (float(page) - float(count + 1) / 2); }

bool growsFromRight() { return functionCommon::isArabLanguageVersion(); }

void fillInReadingDirection(plat::ui::LoadingBar& bar) {
    bar.setDirection(growsFromRight() ? plat::ui::LoadingBar::Direction::Right : plat::ui::LoadingBar::Direction::Left);
}

namespace {
// Undoes the sRGB curve for a channel of 0 to 255, as luminance is a weighted sum of linear light.
double linear(double channel) {
    const double c = channel / 255.0;
    return c <= 0.04045 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4);
}
double luminance(plat::Color c) { return 0.2126 * linear(c.r) + 0.7152 * linear(c.g) + 0.0722 * linear(c.b); }
}  // namespace

plat::Color onSlate(plat::Color colour) {
    constexpr plat::Color kLightestSlate{0x50, 0x5a, 0x68};
    constexpr double kReads = 3.0;
    const double ground = luminance(kLightestSlate) + 0.05;
    plat::Color c = colour;
    for (int step = 1; step <= 20 && (luminance(c) + 0.05) / ground < kReads; ++step) {
        // Each step blends from the original colour, not from the last result: 100 at step 5 gives
        // 100 + 155 * 5 / 20, rounded to 139. Step 20 is white.
        const auto towardsWhite = [&](uint8_t v) { return uint8_t(std::lround(v + (255 - v) * step / 20.0)); };
        c = {towardsWhite(colour.r), towardsWhite(colour.g), towardsWhite(colour.b), colour.a};
    }
    return c;
}

}  // namespace varo::look
