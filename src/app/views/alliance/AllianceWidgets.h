#pragma once
// The labels and buttons that the alliance's war and aid screens build in
// code: named, put in the screen's widget store, placed in their parent; and
// the name and tag boxes of the founding and renaming screens.
#include <cstddef>
#include <memory>
#include <string>

#include "app/widgets/WidgetStore.h"
#include "platform/engine/Color.h"
#include "platform/engine/Label.h"
#include "platform/engine/Node.h"

namespace plat::ui {
class EditBox;
}

namespace varo {

class UIPushButton;

namespace alliancewidgets {

// An empty label of the size and colour at `at` with its anchor, z 2.
plat::Label* label(plat::Node& parent, WidgetStore& widgets, const std::string& name, float size, plat::Color color,
                   plat::Vec2 at, plat::Vec2 anchor);
// The confirm button with its title at `at`, z 3; in a list it lets touches
// through so that the list still scrolls.
UIPushButton* button(plat::Node& parent, WidgetStore& widgets, const std::string& name, const std::string& title,
                     plat::Vec2 at);

// A list row's confirm button: the picture's own 280 points would run past a
// row's end from where the rows place it, so it is drawn at the row's size
// and its titles fit it; called again after a title changes. A row with less
// room left beside its other lines gives its own size.
inline constexpr float kRowButtonWidth = 200, kRowButtonHeight = 70;
void fitRowButton(UIPushButton& button, plat::Size size = {kRowButtonWidth, kRowButtonHeight});

// A row's panel that takes taps, `size` big: the panel's picture stretched
// in nine slices; it lets touches through so that the list still scrolls.
std::shared_ptr<UIPushButton> panelButton(const std::string& name, plat::Size size);

// The head of a section that opens and closes ("node_head", z 2 in the
// cell): a row button over its width ("btn_row"), the title at the reading
// side ("lab_title") and the arrow at the other ("btn_arrow"). The caller
// binds both buttons to its toggle; the arrow keeps its tap from the row
// under it, so that one tap toggles once.
struct SectionHead {
    plat::Node* head = nullptr;
    UIPushButton* row = nullptr;
    UIPushButton* arrow = nullptr;
};
SectionHead sectionHead(plat::Node& cell, float width, float height, const std::string& title, plat::Color color);

// The 400 x 40 box for the alliance's name or tag ("editbox_<name>"),
// holding at most `chars`, with the placeholder's text; the caller places it.
std::shared_ptr<plat::ui::EditBox> nameBox(const std::string& name, size_t chars, const char* placeholderKey);

}  // namespace alliancewidgets
}  // namespace varo
