#pragma once
// Pieces the throne war's screens share: the block's title by throne id,
// the king's mail button text, the alliance emblem of a holder, the notice
// box, the point as screen arguments, the no-alliance tip and a window that
// grows with its description.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "app/command/MapPoint.h"
#include "platform/core/Record.h"
#include "platform/engine/Node.h"

namespace plat::ui {
class ImageView;
}

namespace varo::throneparts {

// "starfield_name" for the throne, the barrack's own title for a barrack.
const char* titleKey(int64_t throneID);
// "btn_starmail (N)".
std::string mailTitle(int64_t mailsLeft);
// The badge over the flag: both shown when both ids are above 0; a badge
// past the alliance's own range hides the flag; otherwise, with
// `hideWithout`, neither.
void drawHeraldry(plat::ui::ImageView& badge, plat::ui::ImageView& flag, int64_t badgeID, int64_t flagID,
                  bool hideWithout);
// A vertical list of the given size holding the text (20 points, wrapped
// at `textWidth`, right-aligned in Arabic), scrolling when it is higher.
std::shared_ptr<plat::Node> noticeList(const std::string& text, plat::Size size, float textWidth);
plat::Record pointArgs(const MapPoint& point);
MapPoint pointOfArgs(const plat::Record& args);
// "tip_default_title" / "tip_no_alliance_join".
void noAllianceTip();

// A window's layout grown with its (already set) text: when the text is
// higher than `room`, the layout and its background grow by the difference
// and the widgets in `above` (the text and all that stands over it) move up
// by it, so what stands below keeps its place; the background is at least
// `least` either way and the layout at least the background. The layout
// keeps its anchor where it stands, so a centred window stays centred.
// Returns the growth.
float growWithText(plat::Node& layout, plat::Node& background, const plat::Node& text, float room,
                   const std::vector<plat::Node*>& above, plat::Size least = {});

}  // namespace varo::throneparts
