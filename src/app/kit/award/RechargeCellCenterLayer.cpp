/*
 * Loads the row's layout, binds its named widgets and fills in name, amount and icon in one pass;
 * nothing here refreshes the row later. Widgets are placed for the language first, then given
 * their content. A widget the layout lacks is skipped, so the rest of the row still appears.
 * setOtherStyle is a separate step on a finished row, and the registration at the end builds the
 * same row from a record of arguments.
 */
#include "app/kit/award/RechargeCellCenterLayer.h"

#include "app/config/ltable/DescriptionLT.h"
#include "app/constant/macros.h"
#include "app/controllers/ScreenRegistry.h"
#include "app/controllers/WidgetPlacing.h"
#include "app/kit/items/ItemLayers.h"
#include "app/kit/screen/ShowOnDemand.h"
#include "app/util/functionCommon/Language.h"
#include "app/widgets/WidgetLookup.h"
#include "platform/engine/Sprite.h"
#include "platform/ui/LayoutReader.h"
#include "platform/ui/Text.h"

namespace varo {

std::shared_ptr<RechargeCellCenterLayer> RechargeCellCenterLayer::create(const RewardEntry& entry) {
    return plat::makeNode<RechargeCellCenterLayer>(entry);
}

plat::ui::Text* RechargeCellCenterLayer::nameLabel() const { return widgets_.get<plat::ui::Text>("lab_name"); }
plat::ui::Text* RechargeCellCenterLayer::countLabel() const { return widgets_.get<plat::ui::Text>("lab_count"); }

void RechargeCellCenterLayer::init(const RewardEntry& entry) {
    auto root = plat::ui::LayoutReader::shared().load(kLayout).root;
    // Without a layout the row stays without children and icon_ stays null, so itemIcon() can
    // return null.
    if (!root) return;
    functionCommon::getAllChildFromWidget(root.get(), widgets_);
    setContentSize(root->getContentSize());
    addChild(root);
    auto* content = widgets_.get("panel_content");
    auto* item = widgets_.get("panel_item");
    auto* name = nameLabel();
    auto* count = countLabel();
    const bool russian = functionCommon::isRussiaLanguageVersion();
    if (name) name->setTextAreaSize({russian ? 256.0f : 246.0f, 0});
    // Mirroring maps x to w - x across panel_content: in a panel 400 wide, an item at 60 moves to
    // 340. It needs that panel's width, so without the panel the layout's positions stay.
    if (functionCommon::isArabLanguageVersion() && content) {
        const float w = content->getContentSize().width;
        for (plat::Node* n : {static_cast<plat::Node*>(count), static_cast<plat::Node*>(name), item})
            if (n) n->setPosition(w - n->getPositionX(), n->getPositionY());
        // The count ends at the row's right end; mirrored, it starts at its left.
        if (count) count->setAnchorPoint({1 - count->getAnchorPoint().x, count->getAnchorPoint().y});
        if (name) {
            name->setTextHorizontalAlignment(plat::TextHAlignment::Right);
            name->setAnchorPoint({1, 0.5f});
            // This replaces the mirrored x from the loop above. With the anchor at the right
            // middle, the name ends at 301 and grows to the left.
            name->setPosition(301, name->getPositionY());
        }
    } else if (name) {
        // Russian gets a fixed x along with its wider text area; other languages move 9 left of
        // the layout's own place.
        name->setPosition(russian ? 105 : name->getPositionX() - 9, name->getPositionY());
    }
    if (name)
        name->setString(
            functionCommon::convertOmissionText(kNameCut, DescriptionLT::GetName(entry.key), kNameFontSize).text);
    if (count) count->setString(entry.value);
    if (item) {
        auto layer = itemicon::createItemLayer(entry.key, 1, true).layer;
        const plat::Size s = layer->getContentSize();
        const plat::Size box = item->getContentSize();
        layer->setAnchorPoint({0.5f, 0.5f});
        // Only the width decides the scale: a layer 120 wide in a box 90 wide gets 0.75, and its
        // height shrinks by the same factor. The check avoids dividing by zero.
        if (s.width > 0) layer->setScale(box.width / s.width);
        layer->setPosition(box.width / 2, box.height / 2);
        item->addChild(layer);
        // A plain pointer is enough, because panel_item holds the layer as its child; it is valid
        // only while the layer stays there.
        icon_ = layer.get();
    }
}

// The old background is hidden, not removed, because its size, position and order are read for the
// new one. Each call adds another sprite, so call this once per row.
void RechargeCellCenterLayer::setOtherStyle() {
    auto* bg = widgets_.get("img_bg");
    if (!bg || !bg->getParent()) return;
    bg->setVisible(false);
    auto other = plat::Sprite::create("bg_limit_reward_bg.png", bg->getContentSize());
    other->setScaleY(1.6f);
    const bool arab = functionCommon::isArabLanguageVersion();
    other->setFlippedX(arab);
    other->setPosition(bg->getPositionX() + (arab ? -40.0f : 20.0f), bg->getPositionY());
    bg->getParent()->addChild(other, bg->getLocalZOrder());
    if (auto* name = nameLabel()) name->setTextColor(macros::COLOR_WHITE);
}

namespace {
// A reward row: args {key, value}; the demo shows a speed-up of 60 s.
const ScreenRegistration VARO_UNIQUE_NAME(registration){
    "RechargeCellCenterLayer", ScreenKind::Window, [](const plat::Record& args) {
        RewardEntry entry;
        entry.key = plat::field<int64_t>(args, "key", 46000);
        entry.value = plat::textField(args, "value", "5");
        return centredOnScreen(RechargeCellCenterLayer::create(entry));
    }};
}  // namespace

}  // namespace varo
