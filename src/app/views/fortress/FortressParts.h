#pragma once
// Parts the fortress screens share: the grey explanation box under a head,
// the three-value bar ("fortress_lab_info.csb") and the look at a place on
// the map.
#include <initializer_list>
#include <memory>
#include <string>

#include "app/command/MapPoint.h"
#include "app/widgets/WidgetStore.h"
#include "platform/engine/Node.h"

namespace varo::fortressparts {

inline constexpr const char* kInfoBar = "fortress_lab_info.csb";
inline constexpr float kBoxWidth = 640, kTextWidth = 580, kTextSize = 20;
inline constexpr float kBoxPadding = 22, kBoxMinHeight = 60;

// The text wrapped at 580 on the grey panel 640 wide, as high as the text
// plus the padding, at least 60; anchored at its lower-left corner.
std::shared_ptr<plat::Node> explainBox(const std::string& text, const std::string& name);

// The bar loaded into `widgets`, put on `screen` under `top` (mirrored for
// the Arabic version); gives the top left under it, `top` when the layout
// cannot be read.
float addInfoBar(plat::Node& screen, WidgetStore& widgets, float top);

// The Arabic version reads from the right: the named labels of a panel laid
// out left to right start at the mirrored place, right-aligned, and the
// named pictures and panels move across. Nothing moves in other languages.
void mirrorForArabic(const WidgetStore& widgets, std::initializer_list<const char*> labels,
                     std::initializer_list<const char*> pictures, std::initializer_list<const char*> panels = {});
// The same for a row whose every widget turns: each child of `root`
// mirrored across it by its anchor.
void mirrorRowForArabic(plat::Node& root);
// A level row read from the right in the Arabic version: its arrow
// ("img_arrow") drawn turned over, pointing to the next value at its left.
void pointArrowForReading(const WidgetStore& row);
// The head of a page row that opens to cells: the layout on the row, which
// takes its size, mirrored as above; null when the layout does not load.
plat::Node* addRowHead(plat::Node& row, const char* layout, WidgetStore& widgets);

// The world map at the point; a point off the map (a negative x or y) goes
// nowhere.
void lookAtOnMap(const MapPoint& point);

// A page row that opens to cells under its head: as high as the head plus
// the cells shown, the head above them, the cells `step` apart top-down and
// visible only while open.
template <class Cells>
void stackUnderHead(plat::Node& row, plat::Node* head, float headHeight, const Cells& cells, float step, bool open) {
    const float below = open ? step * static_cast<float>(cells.size()) : 0;
    row.setContentSize({row.getContentSize().width, headHeight + below});
    if (head) head->setPosition(0, below);
    float y = below;
    for (const auto& cell : cells) {
        y -= step;
        cell->setPosition(0, y);
        cell->setVisible(open);
    }
}

// Every item of the page's list as large as its row now, the list laid out
// again (after a row opened or closed).
template <class List, class Rows>
void fitListItems(List& list, const Rows& rows) {
    for (size_t i = 0; i < rows.size(); ++i)
        if (auto* item = list.getItem(int(i) + 1)) {
            const plat::Size s = rows[i]->getContentSize();
            item->setItemSize(s.width, s.height);
        }
    list.reload();
}

}  // namespace varo::fortressparts
