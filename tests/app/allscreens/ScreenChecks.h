#pragma once
// What the all-screens test looks for on a shown screen, apart from the
// screens, so that each detector can be proved on a planted fault: texts a
// player should never read, labels whose text runs off the screen, out of
// its box or over another label, a full screen through which the main
// layer's bars are seen, and error lines in the log.
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/core/Log.h"
#include "platform/engine/Geometry.h"

namespace plat {
class Label;
class Node;
}  // namespace plat

namespace screenchecks {

// The kinds of finding; a screen's declared exception names one of them.
inline constexpr const char* kText = "text";
inline constexpr const char* kOffScreen = "off-screen";
inline constexpr const char* kOutOfBox = "out-of-box";
inline constexpr const char* kOverlap = "overlap";
inline constexpr const char* kSeeThrough = "see-through";
inline constexpr const char* kErrorLine = "error-line";

struct Finding {
    std::string kind;
    std::string detail;
};

// Why a shown text is wrong, or nothing: it is a text key, holds an unfilled
// placeholder, "nil", "unKnown" or a number with more than four decimals.
std::optional<std::string> badText(std::string_view text);

// A label the player sees: its text's extent in world space, cut to the
// clipping boxes above it, and the box it must stay inside (its wrap or
// fixed size, or the button it titles) when it has one.
struct ShownLabel {
    const plat::Label* label = nullptr;
    std::string path;  // names from the root down, for the message
    plat::Rect text;
    std::optional<plat::Rect> box;
    plat::Rect seen;  // the text as the clipping boxes above it leave it
};
// The visible labels under `root` with a text that shows.
std::vector<ShownLabel> shownLabels(const plat::Node& root);

// The text and placement findings of what `root` shows on a screen of
// `screen` (design space).
std::vector<Finding> labelFindings(const plat::Node& root, plat::Rect screen);

// The running scene drawn offscreen, one RGBA word a pixel (empty without
// a renderer); with a file name, also written there as a PNG.
std::vector<uint32_t> picture(const std::string& file = {});
// Lets go of the images the pictures kept (at the end of each screen's case,
// so a run holds one screen's images at a time).
void forgetPictures();

// The number of pixels of the running scene's picture that change when
// `change` runs (it is undone by `undo` after the second picture).
size_t pixelsChangedBy(const std::function<void()>& change, const std::function<void()>& undo);

// A full screen is see-through when hiding the main layer's bars (its
// children between the city and the screen stack) changes the picture.
std::optional<Finding> seeThroughFinding();

// Error lines logged while it is installed, but the art the tree does not
// ship, the requests no server answers and the lines it is told to pass.
class ErrorLines : public plat::LogSink {
public:
    explicit ErrorLines(std::vector<std::string> known = {}) : known_(std::move(known)) {}
    void write(plat::LogLevel level, std::string_view line) override;
    std::vector<std::string> lines;

private:
    std::vector<std::string> known_;
};

std::string describe(const std::vector<Finding>& findings);

}  // namespace screenchecks
