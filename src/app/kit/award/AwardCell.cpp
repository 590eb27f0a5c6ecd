/*
 * Builds one reward cell: the icon, the count line below it and the burst behind, all placed from
 * the icon layer's size. create stores the object id before init runs, because init already needs
 * it to make the icon. onCleanup then drops the burst's armature data.
 */
#include "app/kit/award/AwardCell.h"

#include "app/constant/macros.h"
#include "app/controllers/SpriteHelpers.h"
#include "app/kit/items/ItemLayers.h"
#include "app/widgets/WidgetFactories.h"
#include "platform/engine/Armature.h"
#include "platform/engine/ArmatureData.h"

namespace varo {

std::shared_ptr<AwardCell> AwardCell::create(int64_t objectid, int64_t count) {
    return plat::makeNode<AwardCell>(plat::beforeInit([&](AwardCell& cell) { cell.objectid_ = objectid; }), count);
}

void AwardCell::init(int64_t count) {
    setName("AwardCell");
    auto item = itemicon::createItemLayer(objectid_, 1);
    const auto size = item.layer->getContentSize();
    setContentSize(size);
    item.layer->setName("item_icon");
    item.layer->setAnchorPoint({0.5f, 0});
    item.layer->setPosition(size.width / 2, 0);
    addChild(item.layer, 2);

    auto label = factory::newLabel("X" + std::to_string(count), 25, macros::COLOR_WHITE);
    label->setName("lab_count");
    label->setAnchorPoint({0.5f, 1});
    // The anchor is the label's top edge, so at y 0 the text hangs below the cell's own box.
    label->setPosition(size.width / 2, 0);
    addChild(label, 2);

    auto burst = functionCommon::createArmature(kBurst, "Animation1");
    burst->setName(kBurst);
    burst->setPosition(size.width / 2, size.height / 2);
    // Order 1 keeps the burst under the icon and the label, both at 2.
    addChild(burst, 1);
}

void AwardCell::onCleanup() {
    plat::ArmatureDataManager::shared().removeArmatureFileInfo(std::string(kBurst) + ".json");
    plat::ui::Layout::onCleanup();
}

}  // namespace varo
