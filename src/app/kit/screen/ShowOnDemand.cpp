#include "app/kit/screen/ShowOnDemand.h"

#include "platform/engine/Director.h"

namespace varo {

void centreOnScreen(plat::Node& node) {
    const plat::Size win = plat::Director::shared().getWinSize();
    const plat::Rect box = node.getBoundingBox();  // in the parent's terms, at the node's position
    const plat::Vec2 centre{box.origin.x + box.size.width / 2, box.origin.y + box.size.height / 2};
    node.setPosition(node.getPosition() + plat::Vec2{win.width / 2 - centre.x, win.height / 2 - centre.y});
}

}  // namespace varo
