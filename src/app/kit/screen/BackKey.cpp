#include "app/kit/screen/BackKey.h"

#include "app/models/gViewEvent.h"
#include "platform/engine/Director.h"
#include "platform/engine/Touch.h"

namespace varo::BackKey {

namespace {
// From the top of the draw order down: the children drawn over the node
// (z 0 and up, the last drawn first), the node, the children beneath it.
const plat::Node* topmostHearing(const plat::Node& node, const ViewEventBus& bus) {
    if (!node.isVisible()) return nullptr;
    const auto& children = node.getChildren();
    for (auto it = children.rbegin(); it != children.rend(); ++it)
        if ((*it)->getLocalZOrder() >= 0)
            if (const auto* found = topmostHearing(**it, bus)) return found;
    if (bus.hearsBackEvent(&node)) return &node;
    for (auto it = children.rbegin(); it != children.rend(); ++it)
        if ((*it)->getLocalZOrder() < 0)
            if (const auto* found = topmostHearing(**it, bus)) return found;
    return nullptr;
}
}  // namespace

const plat::Node* target(const plat::Node& root) { return topmostHearing(root, gViewEvent()); }

bool dispatch() {
    plat::Scene* scene = plat::Director::shared().getRunningScene();
    if (!scene) return false;
    const plat::Node* view = target(*scene);
    if (!view) return false;
    gViewEvent().dispatchBackEventTo(view);
    return true;
}

void attachTo(plat::Node& scene) {
    scene.setKeypadHandler([](int code, bool pressed) {
        if (code != plat::KeyCode::Back) return false;
        if (!pressed) dispatch();
        return true;
    });
}

}  // namespace varo::BackKey
