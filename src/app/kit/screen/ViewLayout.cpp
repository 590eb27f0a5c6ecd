/*
 * Moves a loaded layout's top-level nodes into an existing view.
 */
#include "app/kit/screen/ViewLayout.h"

#include "platform/core/Log.h"
#include "platform/ui/LayoutReader.h"

namespace varo {

bool adoptLayout(plat::Node& view, const std::string& layoutFile) {
    auto layout = plat::ui::LayoutReader::shared().load(layoutFile);
    if (!layout.ok) plat::logErrorf("view layout {} could not be read", layoutFile);
    view.setName(layout.root->getName());
    // A copy, since removing a child changes the root's own list during the loop. Each child
    // leaves its old parent before it joins the view.
    const auto children = layout.root->getChildren();
    for (const auto& child : children) {
        child->removeFromParent(false);
        view.addChild(child, child->getLocalZOrder());
    }
    return layout.ok;
}

}  // namespace varo
