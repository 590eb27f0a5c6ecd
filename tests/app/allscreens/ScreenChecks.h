#pragma once
// What the all-screens test looks for on a shown screen, apart from the
// screens, so that each detector can be proved on a planted fault: texts a
// player should never read, labels whose text runs off the screen, out of
// its box, over another label or over a button or picture not its own (or
// beside a picture of its own group, running in over its side), widgets and
// small marks off the screen or out of the row or window that holds them, frames
// on one another, texts too small or too faint to read, buttons that show nothing to say what they
// do or that lie on one another, lists that the demo fills left empty, screens whose data never came, a
// full screen through which the main layer's bars are seen, small pictures
// scaled whole where they should be stretched, and error lines in the log.
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "app/support/ArtNames.h"
#include "platform/core/Log.h"
#include "platform/engine/Color.h"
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
inline constexpr const char* kBlankButton = "blank-button";
inline constexpr const char* kOverWidget = "over-widget";
inline constexpr const char* kSmallText = "small-text";
inline constexpr const char* kContrast = "contrast";
inline constexpr const char* kEmptyList = "empty-list";
inline constexpr const char* kNoData = "no-data";
inline constexpr const char* kBlankKey = "blank-key";
inline constexpr const char* kIdName = "id-name";
inline constexpr const char* kGlossary = "glossary";
inline constexpr const char* kArtMissing = "art-missing";
inline constexpr const char* kArtUnlisted = "art-unlisted";
inline constexpr const char* kHiddenStandIn = "hidden-stand-in";
inline constexpr const char* kButtonOnButton = "button-on-button";
inline constexpr const char* kScaledWhole = "scaled-whole";
inline constexpr const char* kOutOfHolder = "out-of-holder";
inline constexpr const char* kFrameOnFrame = "frame-on-frame";
inline constexpr const char* kUnknownPicture = "unknown-picture";
inline constexpr const char* kSharedPicture = "shared-picture";
// Every kind, for the exceptions' own check.
inline constexpr const char* kAllKinds[] = {kText,        kOffScreen,    kOutOfBox,       kOverlap,        kSeeThrough,
                                            kErrorLine,   kBlankButton,  kOverWidget,     kSmallText,      kContrast,
                                            kEmptyList,   kNoData,       kBlankKey,       kIdName,         kGlossary,
                                            kArtMissing,  kArtUnlisted,  kHiddenStandIn,  kButtonOnButton, kScaledWhole,
                                            kOutOfHolder, kFrameOnFrame, kUnknownPicture, kSharedPicture};

struct Finding {
    std::string kind;
    std::string detail;
};

// Why a shown text is wrong, or nothing: it is or holds a text key ("Reward:
// reward_title_1") or a constant's name ("HERO_POWER"), holds an unfilled
// placeholder, "nil", "unknown" in any case or a number with more than four
// decimals, or, in a language other than English, a word in capitals that
// names a constant ("ENGLISH").
std::optional<std::string> badText(std::string_view text, bool english = true);

// The name a lookup made of an object's id for want of its name ("Item
// 2021", "Object 90001"), if the text holds one.
std::optional<std::string> idMadeName(std::string_view text);

// One thing, one name: the words of one language that the texts' glossary
// (src/app/glossary.txt) keeps off, each with the name the texts use.
struct OffWord {
    std::string word, name, thing;
};
struct Glossary {
    std::vector<OffWord> off;
    // Chinese and Arabic words are found anywhere in a text; the others at
    // the start of a word, in any ending ("Alliance", "alliances").
    bool wholeWords = true;
};
// The glossary of `language` ("en", "zh", "ar", "ru") from the glossary's
// text (its lines "thing|language|name|off word,off word").
Glossary glossaryOf(std::string_view glossaryText, std::string_view language);
// The first word off the glossary in `text`, as "Diamonds (the texts say
// Gold)", or nothing.
std::optional<std::string> offGlossary(std::string_view text, const Glossary& glossary);

// Keys that a screen set on its labels and that show nothing: a key with no
// text (a misspelt key) or a blank text, seen while it is installed.
class BlankKeys {
public:
    BlankKeys();
    ~BlankKeys();
    BlankKeys(const BlankKeys&) = delete;
    BlankKeys& operator=(const BlankKeys&) = delete;
    std::vector<Finding> findings() const;

private:
    std::vector<std::pair<std::string, bool>> keys_;  // key, missing
};

// A label the player sees: its text's extent in world space, cut to the
// clipping boxes above it, and the boxes it must stay inside (its wrap or
// fixed size, the button it titles) when it has them.
struct ShownLabel {
    const plat::Label* label = nullptr;
    std::string path;  // names from the root down, for the message
    plat::Rect text;
    std::optional<plat::Rect> box;
    std::optional<plat::Rect> button;  // what the button it titles draws
    plat::Rect seen;                   // the text as the clipping boxes above it leave it
};
// The visible labels under `root` with a text that shows.
std::vector<ShownLabel> shownLabels(const plat::Node& root);

// The text and placement findings of what `root` shows on a screen of
// `screen` (design space): bad texts (`english` tells the language), texts
// off the screen, out of their box, on one another, over a button or picture
// that is not their own, or too small to read.
std::vector<Finding> labelFindings(const plat::Node& root, plat::Rect screen, bool english = true,
                                   const Glossary* glossary = nullptr);

// The smallest size, in design points after every scale, at which a text is
// read on the 640 by 960 design.
inline constexpr float kSmallestText = 12;

// Buttons under `root` seen on `screen` that show neither a title nor an
// icon: a button on a plain frame (the confirm button's art and its kin)
// with no text and no picture of its own over it. And two such buttons
// that lie partly on one another (side by side, drawn wider than the room
// between them), where a tap meant for one may land on the other.
std::vector<Finding> buttonFindings(const plat::Node& root, plat::Rect screen);
// Where the widgets stand: a shown button, check box, slider, edit box or
// bar that runs off the screen's edge, and a small mark (a picture at most
// kSmallMark points a side: a badge, a dot, a small icon) that does; a widget, picture or text that runs
// out of the row or cell of a list that holds it, or out of the body of the
// window it is in; and two frames (the pictures drawn as a frame round a
// slot, an icon or a group) that lie partly over each other.
std::vector<Finding> placeFindings(const plat::Node& root, plat::Rect screen);
inline constexpr float kSmallMark = 64;
// Whether a picture's name makes it a frame (its words: "frame", "kuang",
// "border", "quality", "pinzhi"), not a window's ground or a title's bar.
bool frameName(std::string_view imageName);

// Whether a button's image is a plain frame that needs a title or an icon.
bool plainFrame(std::string_view imageName);
// The generator's list of the buttons and tabs it draws with no mark.
std::string plainFramesPath();

// Small pictures scaled whole: a shown plain sprite (not nine-sliced) drawn
// more than kScaledWholeTimes its pixels along an axis on which the picture
// is at most kSmallPicture pixels. The art draws the kinds that stretch
// (panels, cells, frames, title bars, bars, separators) at 48 px, rim and
// corners in the outer third, so scaled whole their rim becomes broad bands;
// its emblems (icons, digits, marks) are 64 px or the size their screens
// give them. Let be: effects, and swatches of a few pixels a side (a
// see-through touch area), which have no rim. One finding a picture and
// screen, naming the first place and the count.
std::vector<Finding> scaledWholeFindings(const plat::Node& root, plat::Rect screen);
inline constexpr float kScaledWholeTimes = 3, kSmallPicture = 48, kSwatch = 4;

// A picture of the running scene, one RGBA word a pixel (red highest).
struct Picture {
    int width = 0, height = 0;
    std::vector<uint32_t> pixels;
};
// The running scene drawn with the labels of `labels` hidden: what lies
// under each text.
Picture pictureUnder(const std::vector<ShownLabel>& labels);
// Labels whose colour stands out from what lies under them (`under`, a
// picture without them) by a luminance contrast ratio under 3:1; an
// outline is judged against the text's colour instead. Only the pixels of
// each label's own box are read.
std::vector<Finding> contrastFindings(const std::vector<ShownLabel>& labels, const Picture& under);
// The luminance contrast ratio of two colours (1 to 21).
double contrastRatio(plat::Color a, plat::Color b);

// The lists of `root` that show no row: every shown scroll view, list or
// table with no visible row in its view, but those named in `empty` (that
// the demo leaves empty), and those named in `filled` (engine or layout
// names) that are missing altogether or hidden.
std::vector<Finding> listFindings(const plat::Node& root, const std::vector<std::string>& filled,
                                  const std::vector<std::string>& empty = {});

// A request the screen sent, by command and action.
struct Request {
    uint32_t cmd = 0, action = 0;
    bool operator==(const Request&) const = default;
};
// A screen that waits for its data: it must have asked for it (`asked`, the
// requests sent since it opened), and the server must have answered each
// (`unanswered`, those no rule answered).
std::optional<Finding> dataFinding(const std::vector<Request>& asked, const std::vector<Request>& unanswered);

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

// The pictures found missing while it is installed (one line a name and
// way a run: the engine logs each once), in the order asked.
class MissingPictures : public plat::LogSink {
public:
    void write(plat::LogLevel level, std::string_view line) override;
    std::vector<artnames::MissingLine> missing;
};

// The art findings of a screen: a picture found missing (`missing`) that
// is an interface picture and not excused; a picture the list does not
// know, or asked in a way it does not record (missing, or shown under
// `root`); a stand-in under `root` that shows at 0 x 0 where a player
// would see it. Object pictures are found on as the interface's are; while
// artnames::kObjectPicturesRequired is off, the missing ones and those asked
// in a way the list does not record are counted in `objectsMissing` instead.
std::vector<Finding> artFindings(const plat::Node& root, const std::vector<artnames::MissingLine>& missing,
                                 const artnames::List& list, const artnames::Excuses& excuses,
                                 size_t* objectsMissing = nullptr);

// The object pictures a player cannot tell apart: the "?" stand-in
// (kUnknownPicture, `icon_unknown.png`) shown where the screen names an
// object, and two object pictures of different names (objects of the list)
// that show one picture (kSharedPicture: one place of one sheet, or files of
// the same bytes). The same name shown twice is one object, not a finding.
inline constexpr const char* kUnknownImage = "icon_unknown.png";
std::vector<Finding> objectPictureFindings(const plat::Node& root, const artnames::List& list);

std::string describe(const std::vector<Finding>& findings);

}  // namespace screenchecks
