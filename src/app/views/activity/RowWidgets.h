#pragma once
// The widgets of a row of both event hubs, built in code under the names of
// the game's row layout: the background `img_bk`, `img_icon`, the yellow
// `lab_title`, the badge `Image_1` with `lab_state`, the caption
// `lab_time_title`, the clock `Image_3`, the countdown `lab_time` and the
// go button `btn_to`; mirrored in the Arabic version.
#include <string>

#include "platform/ui/Layout.h"

namespace plat {
class Label;
}
namespace plat::ui {
class ImageView;
}

namespace varo {
class UIPushButton;
}

namespace varo::activity {

struct RowWidgets {
    static constexpr float kWidth = 600, kHeight = 130;
    plat::ui::ImageView* img_bk = nullptr;
    plat::ui::ImageView* img_icon = nullptr;
    plat::Label* lab_title = nullptr;
    plat::ui::ImageView* Image_1 = nullptr;
    plat::Label* lab_state = nullptr;
    plat::Label* lab_time_title = nullptr;
    plat::ui::ImageView* Image_3 = nullptr;
    plat::Label* lab_time = nullptr;
    UIPushButton* btn_to = nullptr;
};

// Adds the widgets to the row and sizes it; `captionWidth` is the caption's
// text width (350 for the widened caption of the untimed rows).
RowWidgets buildRowWidgets(plat::ui::Layout& row, float captionWidth = 170);

// Sets a row's title; a title longer than its one-line box (less the end
// under the state badge) is set smaller, down to kLeastTitleSize.
constexpr float kLeastTitleSize = 16;
void setRowTitle(plat::Label& title, const std::string& text);
// Sets a row's state ("In Progress") on its plate; a longer one than the
// plate holds inside its rounded ends is drawn smaller to fit.
constexpr float kStatePlateWidth = 120, kStateRoom = kStatePlateWidth - 16;
void setRowState(plat::Label& state, const std::string& text);

// The panel of the events' pop-ups: its background, which takes its own
// touches so that a tap on the panel closes nothing, and its close button at
// the upper right corner (returned, for the caller to bind).
UIPushButton* addPopupBackAndClose(plat::Node& panel, float width, float height);

// Opens a page address in the system browser when it is an http(s)
// address; any other address is refused with a log line naming its host.
void openPageAddress(const std::string& url);

}  // namespace varo::activity
