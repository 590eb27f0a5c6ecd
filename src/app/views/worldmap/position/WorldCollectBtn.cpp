/*
 * Stacks an icon on a push button and opens the finder screen through the registry when the button
 * is tapped.
 */
#include "app/views/worldmap/position/WorldCollectBtn.h"

#include "app/controllers/ScreenRegistry.h"
#include "app/widgets/BindButton.h"
#include "app/widgets/TapHandling.h"
#include "app/widgets/UIPushButton.h"
#include "platform/core/WeakCallback.h"
#include "platform/engine/Sprite.h"

namespace varo {

std::shared_ptr<WorldCollectBtn> WorldCollectBtn::create() { return plat::makeNode<WorldCollectBtn>(); }

void WorldCollectBtn::init() {
    setName(kName);
    auto button = UIPushButton::create(kBacking);
    // A backing without a width would leave the button and this node with no area, so 80 by 80
    // stands in. The size is read after this, as it also centres both children.
    if (button->getContentSize().width <= 0) button->setContentSize({80, 80});
    const plat::Size size = button->getContentSize();
    setContentSize(size);
    button->setPosition(size.width / 2, size.height / 2);
    button->setName("btn_collect_function");
    functionCommon::bindButton(button.get(), this, &WorldCollectBtn::tap);
    addChild(button, 0);
    // Added at order 1, above the button at 0, or the backing would cover it.
    auto icon = plat::Sprite::create(kIcon, {64, 64});
    icon->setPosition(size.width / 2, size.height / 2);
    addChild(icon, 1);
}

void WorldCollectBtn::tap() { ScreenRegistry::global().open(VARO_SCREEN("CreepsAndResFindLayer")); }

}  // namespace varo
