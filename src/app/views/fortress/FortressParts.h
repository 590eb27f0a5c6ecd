#pragma once
// Parts the fortress screens share: the grey explanation box under a head
// and the three-value bar ("fortress_lab_info.csb").
#include <memory>
#include <string>

#include "app/widgets/WidgetStore.h"
#include "platform/engine/Node.h"

namespace varo::fortressparts {

inline constexpr const char* kInfoBar = "fortress_lab_info.csb";
inline constexpr float kBoxWidth = 640, kTextWidth = 580, kTextSize = 20;
inline constexpr float kBoxPadding = 22, kBoxMinHeight = 60;

// The text wrapped at 580 on the grey panel 640 wide, as high as the text
// plus the padding, at least 60; anchored at its lower-left corner.
std::shared_ptr<plat::Node> explainBox(const std::string& text, const std::string& name);

// The bar loaded into `widgets`; null when the layout cannot be read.
std::shared_ptr<plat::Node> infoBar(WidgetStore& widgets);

}  // namespace varo::fortressparts
