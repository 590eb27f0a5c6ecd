/*
 * Turns object ids into quality colours and the colours into frame images and text colours. The id
 * ranges are read once, on first use, into one flat list that the colour lookups scan from start
 * to end. The order of that list carries meaning, since a later range overrides an earlier one
 * that holds the same id. Frames and text colours go through the lookup over all categories,
 * whereas suit frames depend on a level and chest images on the last digit of the id, without
 * touching the table.
 */
#include "app/config/ltable/Quality.h"

#include <vector>

#include "app/config/TableLoader.h"
#include "app/config/ltable/ObjectKey.h"
#include "app/constant/objectCate.h"
#include "app/constant/whole/Quality.h"
#include "app/util/functionCommon/Format.h"
#include "platform/core/Log.h"

namespace varo::functionCommon {
namespace {

struct ColorRange {
    std::string cateName;
    int64_t begin = 0;
    int64_t end = 0;
    std::optional<int64_t> color;
};

// Every range of every category that itemID lists, in the order of the
// category table.
std::vector<ColorRange> loadRanges() {
    std::vector<ColorRange> out;
    const plat::Record& data = config::loadTable("itemID").data();
    if (!data.is_object()) return out;
    for (const auto& [name, value] : objectCateTable().entries()) {
        auto it = data.find(std::string(name));
        if (it == data.end() || !it->is_array()) continue;
        for (const auto& range : *it) {
            // Without an ENDID the range ends at -1, so it holds no id from 0 upwards. Both ends
            // belong to the range.
            ColorRange r{std::string(name), plat::field<int64_t>(range, "BEGINID", 0),
                         plat::field<int64_t>(range, "ENDID", -1), std::nullopt};
            std::string colorName = plat::textField(range, "COLOR");
            if (!colorName.empty()) {
                r.color = colorOfName(colorName);
                if (!r.color) plat::logErrorf("itemID: unknown colour {} in a range of {}", colorName, name);
            }
            // A range without a known colour is kept as well: it can still be the last match and
            // so take the colour away from an id.
            out.push_back(std::move(r));
        }
    }
    return out;
}

const std::vector<ColorRange>& ranges() {
    static const std::vector<ColorRange> r = loadRanges();
    return r;
}

struct Look {
    int64_t color;
    const char* name;  // the part of the frame file names
    macros::Color text;
};
// A name in its quality's colour stands on the lists' dark name plates: the
// game's purple (91, 43, 163) reads there at 1.1:1, this lighter one at 3:1.
constexpr macros::Color kPurpleText{200, 150, 255};
// One row for each colour code that has a frame. A new colour needs a row here and also a name in
// colorOfName, or the table cannot refer to it.
constexpr Look kLooks[] = {
    {WholeDefine::Colors::WHITE, "gray", macros::COLOR_WHITE},
    {WholeDefine::Colors::GREEN, "green", macros::COLOR_GREEN},
    {WholeDefine::Colors::BLUE, "blue", macros::COLOR_BLUE},
    {WholeDefine::Colors::PURPLE, "purple", kPurpleText},
    {WholeDefine::Colors::ORANGE, "orange", macros::COLOR_ORANGE},
    {WholeDefine::Colors::RED, "red", macros::COLOR_RED},
};

// Null covers two cases, an id without a colour and a colour code missing from kLooks, so callers
// must bring their own default.
const Look* lookOf(int64_t id) {
    auto color = GetPropertyColor(id);
    if (!color) return nullptr;
    for (const Look& look : kLooks)
        if (look.color == *color) return &look;
    return nullptr;
}

// A blue object with the suffix "_1.png" gives "frame_blue_1.png"; an object without a look gets
// the gray frame.
std::string frame(int64_t id, const char* suffix) {
    const Look* look = lookOf(id);
    return std::string("frame_") + (look ? look->name : "gray") + suffix;
}

}  // namespace

std::optional<int64_t> colorOfName(std::string_view name) {
    static const std::pair<std::string_view, int64_t> names[] = {
        {"WHITE", WholeDefine::Colors::WHITE},   {"GREEN", WholeDefine::Colors::GREEN},
        {"BLUE", WholeDefine::Colors::BLUE},     {"PURPLE", WholeDefine::Colors::PURPLE},
        {"ORANGE", WholeDefine::Colors::ORANGE}, {"RED", WholeDefine::Colors::RED},
    };
    for (const auto& [n, v] : names)
        if (n == name) return v;
    return std::nullopt;
}

// The loop runs on after a match on purpose. If 1 to 100 is green and a later range 50 to 60 has
// no colour, id 55 ends with nothing while id 40 stays green.
std::optional<int64_t> GetPropertyColor(int64_t id) {
    std::optional<int64_t> color;
    for (const ColorRange& r : ranges())
        if (r.begin <= id && id <= r.end) color = r.color;  // the last match decides
    return color;
}

std::optional<int64_t> GetPropertyColor(std::string_view numericId) {
    const auto id = ObjectKey(numericId).id();
    if (!id) return std::nullopt;
    return GetPropertyColor(*id);
}

// Takes the last match too, but ranges of other categories cannot override it, so the answer may
// differ from GetPropertyColor for the same id.
std::optional<int64_t> GetCategoryRangeColor(std::string_view cateName, int64_t id) {
    std::optional<int64_t> color;
    for (const ColorRange& r : ranges())
        if (r.cateName == cateName && r.begin <= id && id <= r.end) color = r.color;
    return color;
}

std::string getQualityFrame(int64_t id) { return frame(id, "_small.png"); }
std::string getQualityFrame1(int64_t id) { return frame(id, "_1.png"); }
std::string getEquipCellBg(int64_t id) { return frame(id, ".png"); }
std::string getEquipCellBg1(int64_t id) { return frame(id, "_2.png"); }

// The default differs from the frame's: an object without quality has a gray frame but green text.
macros::Color GetQualityFrameColorByOid(int64_t id) {
    const Look* look = lookOf(id);
    return look ? look->text : macros::COLOR_GREEN;
}

// The bands are closed at both ends, except the last, which is open upwards: 15 is green, 17 gives
// nothing and 80 is orange.
std::optional<std::string> GetEquipmentSuitColor(int64_t level) {
    if (level >= 1 && level <= 15) return "frame_green_1.png";
    if (level >= 20 && level <= 35) return "frame_blue_1.png";
    if (level >= 40 && level <= 50) return "frame_purple_1.png";
    if (level >= 55) return "frame_orange_1.png";
    return std::nullopt;
}

namespace {
const char* chestColorName(int64_t chestID) {
    int64_t q = chestID % 10;
    // The remainder of a negative number is negative in C++, so -3 gives -3 and is moved to 7 to
    // stay a digit from 0 to 9.
    if (q < 0) q += 10;
    if (q == WholeDefine::ChestsColors::GREEN) return "green";
    if (q == WholeDefine::ChestsColors::BLUE) return "blue";
    if (q == WholeDefine::ChestsColors::PURPLE) return "purple";
    if (q == WholeDefine::ChestsColors::ORANGE) return "orange";
    return nullptr;  // gray, and any other digit
}
}  // namespace

std::string getTreasureBoxBg(int64_t chestID) {
    const char* c = chestColorName(chestID);
    return std::string("icon_box_") + (c ? c : "gray") + "_bg.png";
}

// Falls back to green where the background falls back to gray, so a chest without a named colour
// shows a green box on a gray ground.
std::string getTreasureBoxQuality(int64_t chestID) {
    const char* c = chestColorName(chestID);
    return std::string("icon_box_") + (c ? c : "green") + ".png";
}

}  // namespace varo::functionCommon
