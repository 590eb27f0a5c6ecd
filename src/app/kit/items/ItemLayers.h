#pragma once
// The item icon made in code: the generic item cells made through the
// screen registry, and the icon layer with its quality frame, count badge
// and level or pieces mark, which opens the item's detail on a tap.
#include <cstdint>

#include "platform/core/Record.h"
#include "platform/engine/Sprite.h"

namespace varo::itemicon {

// The generic item icon (type 0) or its wide form (type 1), made through
// the screen registry; nothing for another type or before they exist.
plat::Node::Ptr createItemObject(int type, const plat::Record& params);
struct ItemLayer {
    plat::Node::Ptr layer;
    plat::Sprite* itemBg = nullptr;
    plat::Sprite* itemIcon = nullptr;
    // The count's disc and figure at the frame's top right corner, for a
    // count above 1.
    plat::Node* countBadge = nullptr;
    plat::Node* countLabel = nullptr;
};
ItemLayer createItemLayer(int64_t objectId, int64_t count, bool tapForDetail = false, int bgType = 0,
                          int64_t obtainBuy = 0);
// The troop-pieces mark or the level label added beside a frame, or null.
plat::Node* addItemMoreDetail(plat::Sprite& frame, int64_t objectId, int bgType = 0);
// The visual centre of a monster icon, else the centre.
plat::Vec2 imageCenterAnchorPoint(int64_t objectId);

}  // namespace varo::itemicon
