/*
 * Makes a hero's figure node and remembers the one armature file loaded for it, so that the next
 * figure or the destructor can release it.
 */
#include "app/views/hero/HeroFigure.h"

#include "app/controllers/SpriteHelpers.h"
#include "app/views/hero/HeroViewRules.h"
#include "app/widgets/WidgetFactories.h"
#include "platform/core/Log.h"
#include "platform/engine/Armature.h"
#include "platform/engine/ArmatureData.h"

namespace varo {

plat::Node::Ptr HeroFigure::make(int64_t heroID, bool animated) {
    release();
    const auto name = heroview::figureArmature(heroID);
    if (!name) {
        plat::logWarnf("HeroFigure: {} is no hero of the table, a placeholder stands in", heroID);
        auto placeholder = factory::newLayer();
        placeholder->setName("figure_placeholder");
        placeholder->setContentSize({kPlaceholderWidth, kPlaceholderHeight});
        // A layer ignores its anchor by default; with that turned off, the placeholder stands on
        // its bottom centre like a real figure.
        placeholder->setAnchorPoint({0.5f, 0.f});
        placeholder->setIgnoreAnchorPointForPosition(false);
        return placeholder;
    }
    auto armature = functionCommon::createArmature(*name, animated ? "Animation1" : "");
    loaded_ = *name + ".json";
    armature->setName("figure");
    armature->setAnchorPoint({0.5f, 0.f});
    if (!animated) functionCommon::setNodeGray(*armature);
    return armature;
}

void HeroFigure::release() {
    // An empty name means nothing is loaded, so release may run repeatedly, also after a
    // placeholder.
    if (loaded_.empty()) return;
    plat::ArmatureDataManager::shared().removeArmatureFileInfo(loaded_);
    loaded_.clear();
}

}  // namespace varo
