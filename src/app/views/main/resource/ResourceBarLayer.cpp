/*
 * Shows the player's stock of five resources and opens the resource screen when one is tapped. A
 * single static table drives it: its order fixes the index of counts_, and its goods ids select
 * the events to listen to, the amounts to read and the row a tap belongs to. init loads the
 * layout, wires taps, writes the counts once and then subscribes, so later goods events only
 * rewrite labels. A tap highlights the icon at once and opens the screen after kOpenDelay through
 * the main layer. onCleanup drops the listeners and the pending openings.
 */
#include "app/views/main/resource/ResourceBarLayer.h"

#include "app/Mgr.h"
#include "app/constant/objectCate.h"
#include "app/controllers/NodeActions.h"
#include "app/controllers/ScreenRegistry.h"
#include "app/controllers/UIViewController.h"
#include "app/models/player/PlayerMgr.h"
#include "app/util/functionCommon/Format.h"
#include "app/views/main/bottom/MainBottomLayer.h"
#include "app/widgets/TapHandling.h"
#include "platform/core/FrameLoop.h"
#include "platform/core/WeakCallback.h"
#include "platform/ui/Find.h"
#include "platform/ui/LayoutReader.h"
#include "platform/ui/Text.h"

namespace varo {

const std::array<ResourceBarLayer::Resource, 5>& ResourceBarLayer::resources() {
    static const std::array<Resource, 5> table{{
        {objectCateID::STONE, "ImageView_stone", "lab_stone", "stone.png"},
        {objectCateID::WOOD, "ImageView_wood", "lab_wood", "wood.png"},
        {objectCateID::ORE, "ImageView_ore", "lab_ore", "ore.png"},
        {objectCateID::FOOD, "ImageView_food", "lab_food", "food.png"},
        {objectCateID::SILVER, "ImageView_silver", "lab_silver", "silver.png"},
    }};
    return table;
}

std::shared_ptr<ResourceBarLayer> ResourceBarLayer::create(bool worldVariant, BottomBarHost* mainLayer) {
    (void)worldVariant;  // the world map's variant comes with the world map
    return plat::makeNode<ResourceBarLayer>(mainLayer);
}

void ResourceBarLayer::init(BottomBarHost* mainLayer) {
    mainLayer_ = mainLayer;
    setName("ResourceBarLayer");
    layout_ = plat::ui::LayoutReader::shared().load(kLayout).root;
    setContentSize(layout_->getContentSize());
    addChild(layout_);
    // One callback serves both widgets of each row, so the tap is told apart by the widget's tag
    // alone. init sets no tag, so the goods id must already be on the icon and the count.
    auto tapped = plat::weakly(this, &ResourceBarLayer::tabButtonCallBack);
    for (size_t i = 0; i < resources().size(); ++i) {
        const auto& r = resources()[i];
        auto* icon = plat::ui::find(*layout_, r.icon);
        auto* count = plat::ui::find<plat::ui::Text>(*layout_, r.count);
        counts_[i] = count;
        // A widget absent from the layout is skipped, and its null entry in counts_ is passed over
        // by refreshResource.
        for (plat::Node* widget : {icon, static_cast<plat::Node*>(count)}) {
            if (!widget) continue;
            widget->setTouchEnabled(true);
            functionCommon::registerWidgetTouchEventListener(widget, tapped);
        }
    }
    refreshResource();
    auto& player = mgr<PlayerMgr>();
    // Each of the five goods ids has its own listener, yet every one rewrites all five counts;
    // events for two resources therefore mean two full refreshes.
    for (const auto& r : resources())
        listeners_ +=
            player.addObjectIDEventListener<PlayerMgr::GoodsChanged>(r.goodsID, 0, [this] { refreshResource(); });
}

plat::ui::Text* ResourceBarLayer::countLabel(int64_t goodsID) const {
    for (size_t i = 0; i < resources().size(); ++i)
        if (resources()[i].goodsID == goodsID) return counts_[i];
    return nullptr;
}

void ResourceBarLayer::refreshResource() {
    ++refreshes_;
    auto& player = mgr<PlayerMgr>();
    for (size_t i = 0; i < resources().size(); ++i)
        if (counts_[i])
            counts_[i]->setString(functionCommon::convertNumberWithUnit(
                static_cast<double>(player.GetGoodsCount(resources()[i].goodsID))));
}

void ResourceBarLayer::tabButtonCallBack(plat::Node& widget) {
    const Resource* tapped = nullptr;
    for (const auto& r : resources())
        if (r.goodsID == widget.getTag()) tapped = &r;
    // A tag outside the table leaves tapped null and ends here, before any highlight or delay.
    if (!tapped || !layout_) return;
    if (auto* icon = plat::ui::find(*layout_, tapped->icon))
        functionCommon::addHighLightSprite(*icon, tapped->highlight);
    // The id and the main layer are copied so that the delayed call doesn't capture this bar.
    const int64_t goods = tapped->goodsID;
    BottomBarHost* main = mainLayer_;
    // A second tap within the delay opens the same screen class and is
    // refused by the main layer as a repeat.
    openDelays_ += scheduleOnce(
        [main, goods] {
            auto screen = std::dynamic_pointer_cast<UIViewController>(
                ScreenRegistry::global().make(VARO_SCREEN("ResourceGetController"), {{"resource", goods}}));
            // A screen that isn't a UIViewController casts to null, and nothing opens.
            if (screen && main) main->initNavigationController(screen);
        },
        kOpenDelay);
}

void ResourceBarLayer::onCleanup() {
    listeners_.clear();
    openDelays_.clear();
    plat::ui::Layout::onCleanup();
}

}  // namespace varo
