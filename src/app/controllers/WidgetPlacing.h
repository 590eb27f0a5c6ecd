#pragma once
// Placing widgets in the reading direction: rows laid out left to right (right
// to left in the Arabic version), widgets mirrored across their parent for
// the Arabic version, and a text cut to a width on a measuring label.
#include <cstddef>
#include <initializer_list>
#include <optional>
#include <string>
#include <vector>

#include "platform/engine/Label.h"

namespace varo::mirrorkind {
// Kinds of the mirroring records of functionCommon::setAraVersionbPosition.
inline constexpr const char* mLayer = "Layer";
inline constexpr const char* mImage = "Image";
inline constexpr const char* mLabel = "Label";
inline constexpr const char* mButton = "Button";
inline constexpr const char* mAnchor = "Anchor";
}  // namespace varo::mirrorkind

namespace varo {
class WidgetStore;
}

namespace varo::functionCommon {

// The widgets in one row, 5 units apart, from the first widget's own x.
void sortWidgetInRow(const std::vector<plat::Node*>& widgets);
// The widgets in one row, 5 units apart, about the panel's middle (the gaps
// are not counted in the middle).
void sortWidgetInRowByPanelWidth(const std::vector<plat::Node*>& widgets, float panelWidth);

// One widget to mirror: its kind (mirrorkind::mLayer, mLabel, mButton, mAnchor; any
// other kind stays) and, for labels, whether to right-align the text.
struct MirrorEntry {
    plat::Node* obj = nullptr;
    std::string mType = "Anchor";  // mirrorkind::mAnchor when absent
    bool setAlign = false;
};
// In the Arabic version only: each widget's x becomes W - x (W its parent's
// width) and its anchor follows its kind. Meant for freshly laid-out
// widgets: twice mirrors them back.
void setAraVersionbPosition(const std::vector<MirrorEntry>& list);
// The same for a layout's widgets by name: `turned` as mirrorkind::mAnchor
// (pictures, buttons, centred texts), `texts` that start at their left as
// mirrorkind::mLabel, right-aligned.
void setAraVersionbPosition(const WidgetStore& widgets, std::initializer_list<const char*> turned,
                            std::initializer_list<const char*> texts);
// In the Arabic version only: every child of a row laid out left to right
// turned over with its anchor, for a layout that ships no right-to-left file.
void mirrorRowForArabic(plat::Node& row);
// In the Arabic version only: a part placed from its parent's middle (a
// price's icon or figure over a button) turned over across that middle with
// its anchor; or across the line x = `middle` of its parent (a value across
// its icon's middle, a price across its button's).
void mirrorAcrossMiddleForArabic(plat::Node& part, float middle = 0);
// The column, counted from the left, in which item `index` of a grid of
// `columns` filled in reading order stands: from the right in the Arabic
// version, so that a short last row ends where its reader ends.
size_t readingColumn(size_t index, size_t columns);
// The side a text starts from: the right in the Arabic version.
plat::TextHAlignment readingAlignment();

struct OmittedText {
    std::string text;
    // The measuring label, when the text was cut (it shows the cut text).
    plat::Label::Ptr label;
};
// The text when it fits the width in one line at the font size, else cut at
// a character boundary with " ..." at the end.
OmittedText convertOmissionText(double width, const std::string& text, double fontSize, const std::string& font = {});

}  // namespace varo::functionCommon
