/*
 * Builds item icons in code and decorates existing frames with the mark that suits the object's
 * category. createItemLayer stacks a quality frame, the icon, a category mark and a count in a
 * layer of 100 by 100 points, and can attach a tap that opens a detail window. addItemMoreDetail
 * puts the same marks beside a frame that already has a parent. Both use itemLevelBadge for gems
 * and equipment, so the level looks alike in either place. The category from ItemLibClassify
 * decides the mark and has a part in choosing the window.
 */
#include "app/kit/items/ItemLayers.h"

#include <algorithm>
#include <map>
#include <string>
#include <utility>

#include "app/config/ltable/DescriptionLT.h"
#include "app/config/ltable/EquipGemLT.h"
#include "app/config/ltable/ItemLibClassify.h"
#include "app/config/ltable/Quality.h"
#include "app/constant/macros.h"
#include "app/constant/objectCate.h"
#include "app/controllers/ScreenRegistry.h"
#include "app/util/I18n.h"
#include "app/widgets/PopupPlacement.h"
#include "app/widgets/TapHandling.h"
#include "app/widgets/WidgetFactories.h"
#include "app/widgets/WidgetText.h"
#include "platform/core/Log.h"
#include "platform/engine/Director.h"

namespace varo::itemicon {

namespace {

// The side of an object's picture (an item's, a building's icon) in a cell.
constexpr float kObjectIconSide = 90;
// The icon, the badges and the count are placed for a frame of this side.
constexpr float kItemFrameSide = 100;

plat::Label::Ptr whiteItemLabel(const std::string& text, float size) {
    return factory::newLabel(text, size, macros::COLOR_WHITE);
}

// The badge is between 50 and 90 wide, which leaves at most 80 for text. Text 30 wide keeps the
// badge at 50, text 60 wide gives 70, and text 100 wide is shrunk to 80 in a badge of 90.
constexpr float kLevelBadgeWidth = 50, kLevelBadgeMargin = 5, kLevelBadgeMostWidth = 90;

// The level badge and label of gems and equipment.
std::pair<plat::Scale9Sprite::Ptr, plat::Label::Ptr> itemLevelBadge(int64_t objectId, int64_t cate) {
    auto badge = plat::Scale9Sprite::create("#bg_level.png", {3, 3, 4, 4}, {50, 25});
    badge->setAnchorPoint({0, 0.5f});
    // An object without a level in the table gets the level text with an empty figure.
    const auto level = cate == objectCateID::GEM ? EquipGemLT::GetGemLV(objectId) : EquipGemLT::GetEquipLV(objectId);
    auto label =
        whiteItemLabel(i18nText("level_short", {{"level", level ? std::to_string(*level) : std::string()}}), 20);
    label->setAnchorPoint({0, 0.5f});
    // The badge holds its text with 5 points each side: "مستوى 1" is wider
    // than the 50 points that hold "Lv.1"; past the icon's side the text shrinks.
    shrinkToWidth(*label, kLevelBadgeMostWidth - 2 * kLevelBadgeMargin);
    // The content size does not include the scale, so the width after shrinking is the product of
    // the two.
    const float text = label->getContentSize().width * label->getScaleX();
    badge->setContentSize({std::max(kLevelBadgeWidth, text + 2 * kLevelBadgeMargin), badge->getContentSize().height});
    return {badge, label};
}

int64_t itemCategoryOf(int64_t objectId) { return ItemLibClassify::GetCateIDOID(objectId); }

// Where the detail of an icon goes: at the windows' order, or just over the
// window the icon lies in when that one stands higher (a battle's result),
// which would hide it.
int detailZOrder(const plat::Node& icon) {
    // Climbs to the ancestor that is a direct child of the running scene, since that node's order
    // decides what covers the window. An icon outside the scene ends at a node without a parent
    // and gets kWindow. If the ancestor stands at kWindow + 5, the detail goes to kWindow + 6.
    const plat::Node* top = &icon;
    while (top->getParent() && top->getParent() != functionCommon::runningScene()) top = top->getParent();
    const bool inScene = top->getParent() != nullptr;
    return inScene && top->getLocalZOrder() > functionCommon::PopupZ::kWindow ? top->getLocalZOrder() + 1
                                                                              : functionCommon::PopupZ::kWindow;
}

// The order of the tests matters: a troop opens its own window even when obtainBuy is set. For
// other objects a non-zero obtainBuy opens the bag window, and that id, not objectId, is what the
// window gets.
void openItemDetail(int64_t objectId, int64_t cate, int64_t obtainBuy, int zOrder) {
    plat::Record args = plat::Record::object();
    DeclaredScreen window;
    if (cate == objectCateID::ARMY) {
        window = VARO_SCREEN("EliteTroopInfoLayer");
        args["troopID"] = objectId;
    } else if (obtainBuy != 0) {
        window = VARO_SCREEN("BagItemWindow");
        args = {{"objID", obtainBuy}, {"type", 1}, {"shopId", obtainBuy}, {"priceGet", 50}, {"notPopErr", true}};
    } else {
        window = VARO_SCREEN("ExchangeDetailWindow");
        args = {{"goalKey", objectId}, {"title", i18nText("items_lab_info")}};
    }
    // The registry may have no such window to give; the tap then only leaves a line in the log.
    if (auto node = ScreenRegistry::global().make(window, args))
        functionCommon::addWidgetToCurWindow(node, zOrder);
    else
        plat::logErrorf("itemicon.createItemLayer: the window {} is not available", window.name);
}

}  // namespace

plat::Node::Ptr createItemObject(int type, const plat::Record& params) {
    if (type != 0 && type != 1) return nullptr;
    return ScreenRegistry::global().make(type == 0 ? VARO_SCREEN("ObjetcItem") : VARO_SCREEN("ObjetcWideItem"), params);
}

// The returned layer is the owner. The other fields are plain pointers to its children, valid only
// while those children live, and the two count fields stay null for a count of 1 or less.
ItemLayer createItemLayer(int64_t objectId, int64_t count, bool tapForDetail, int bgType, int64_t obtainBuy) {
    (void)bgType;
    ItemLayer item;
    item.layer = factory::newLayer();
    // The icon, the badges and the count below are placed for a frame of
    // 100 points: a frame picture of another size is scaled to it (without
    // art the frame stands in at that size).
    const plat::Size fs(kItemFrameSide, kItemFrameSide);
    auto frame = plat::Sprite::create("#" + functionCommon::getQualityFrame1(objectId), fs);
    item.layer->setContentSize(fs);
    const float drawn = frame->getContentSize().width;
    // The frame is drawn 120 wide whatever its picture's size: one of 80 gets 1.2 * 100 / 80 =
    // 1.5. It so reaches 10 points past the layer on the left and right. A width of 0 would divide
    // by zero, so it falls back to 1.2.
    frame->setScale(1.2f * (drawn > 0 ? kItemFrameSide / drawn : 1.0f));
    frame->setPosition(fs.width / 2, fs.height / 2);
    item.layer->addChild(frame);
    item.itemBg = frame.get();

    const int64_t cate = itemCategoryOf(objectId);
    DescriptionLT::IconParams iconParams;
    iconParams.isBig = cate == objectCateID::CHIP_COIN;
    // A missing icon stands in at the object pictures' size, not at 0 x 0.
    auto icon = plat::Sprite::create("#" + DescriptionLT::GetIcon(objectId, iconParams).value_or(std::string()),
                                     {kObjectIconSide, kObjectIconSide});
    icon->setPosition(fs.width / 2 - 9, 54);
    // The drawn width comes to 47.5 + 0.3 times the picture's width, which evens out pictures of
    // different sizes: 90 wide gives about 74.5, and 190 wide gives 104.5. The test keeps a
    // picture without width from a division by zero.
    if (icon->getContentSize().width > 0) icon->setScale(((fs.width - 5) / icon->getContentSize().width) / 2 + 0.3f);
    item.layer->addChild(icon);
    item.itemIcon = icon.get();

    if (cate == objectCateID::ARMY_PIECES) {
        auto pieces = plat::Sprite::create("#icon_troop_pieces2.png");
        pieces->setPosition(20, fs.height - 20);
        // Order 3 keeps the mark above the frame and the icon, which were added at the default
        // order.
        item.layer->addChild(pieces, 3);
    } else if (cate == objectCateID::GEM || cate == objectCateID::EQUIPMENT) {
        auto [badge, label] = itemLevelBadge(objectId, cate);
        badge->setPosition(0, 90);
        // Both nodes are anchored at their left middle, so the 5 points between them are the
        // badge's inner margin.
        label->setPosition(5, 90);
        item.layer->addChild(badge);
        item.layer->addChild(label);
    }
    // A single item shows no count. The disc and the figure share order 50, so the figure has to
    // be added second to lie on top.
    if (count > 1) {
        auto circle = plat::Sprite::create("#icon_red_circle.png");
        circle->setName("img_count_disc");
        circle->setPosition(113, 103);
        item.layer->addChild(circle, 50);
        item.countBadge = circle.get();
        auto number = whiteItemLabel(std::to_string(count), 20);
        number->setName("lab_count_figure");
        number->setPosition(113, 106);
        item.layer->addChild(number, 50);
        item.countLabel = number.get();
    }
    item.layer->setSwallowTouches(true);
    // The order of the detail is worked out at the tap and not here, because the layer has no
    // parent yet and detailZOrder has to climb from it to the scene.
    if (tapForDetail)
        functionCommon::addWidgetTouchEventListener(item.layer.get(), [objectId, cate, obtainBuy](plat::Node& icon) {
            openItemDetail(objectId, cate, obtainBuy, detailZOrder(icon));
        });
    return item;
}

// The marks become siblings of the frame, not its children, so they don't follow it if it is moved
// or scaled later. Null comes back for a frame without a parent or a category without a mark. For
// gems and equipment the result is the label alone; its badge is a separate node.
plat::Node* addItemMoreDetail(plat::Sprite& frame, int64_t objectId, int bgType) {
    const int64_t cate = itemCategoryOf(objectId);
    plat::logInfof("物品id {}", objectId);
    plat::Node* parent = frame.getParent();
    if (!parent) return nullptr;
    const float x = frame.getPositionX(), y = frame.getPositionY();
    const float sx = frame.getScaleX(), sy = frame.getScaleY();
    if (cate == objectCateID::ARMY_PIECES) {
        auto pieces = plat::Sprite::create("#icon_troop_pieces2.png");
        pieces->setScale(sx);
        // bgType picks the place, and a value outside 0 to 4 falls back to the first. The offsets
        // follow the frame's scale: a frame at (60, 60) with scale 0.5 puts the mark at (43.5,
        // 71.5). Entry 3 is a fixed point in the parent instead.
        const plat::Vec2 at[] = {{x - 33 * sx, y + 23 * sy},
                                 {x - 38 * sx, y + 43 * sy},
                                 {x - 41 * sx, y + 40 * sy},
                                 {26, 92},
                                 {x - 33 * sx + 10, y + 23 * sy}};
        pieces->setPosition(at[bgType >= 0 && bgType <= 4 ? bgType : 0]);
        parent->addChild(pieces, 10);
        return pieces.get();
    }
    if (cate != objectCateID::GEM && cate != objectCateID::EQUIPMENT) return nullptr;
    auto [badge, label] = itemLevelBadge(objectId, cate);
    plat::Vec2 badgeAt, labelAt;
    // Cleared where the marks don't follow the frame's scale: at the fixed points of case 2 and
    // for the hidden pair of case 3.
    bool scaled = true;
    switch (bgType) {
        case 1:
            badgeAt = {x - 65 * sx, y + 54 * sy};
            labelAt = {x - 60 * sx, y + 54 * sy};
            break;
        case 2:
            badgeAt = {9, 112};
            labelAt = {14, 112};
            scaled = false;
            break;
        case 3:
            // The pair is hidden but still added below, so the caller gets a label it can show
            // later.
            badge->setVisible(false);
            label->setVisible(false);
            scaled = false;
            break;
        case 4:
            badgeAt = labelAt = {x - 49 * sx + 12, y + 25 * sy};
            break;
        default:
            badgeAt = labelAt = {x - 49 * sx, y + 25 * sy};
            break;
    }
    badge->setPosition(badgeAt);
    label->setPosition(labelAt);
    if (scaled) {
        badge->setScale(sx);
        // The label may already have been shrunk to fit its badge, so the frame's scale is
        // multiplied in: 0.8 in a frame at 0.5 becomes 0.4. Setting sx alone would make the text
        // outgrow the badge.
        label->setScale(label->getScaleX() * sx);
    }
    parent->addChild(badge, 10);
    parent->addChild(label, 10);
    return label.get();
}

// The table is keyed by the icon's id, not the object's, so objects that share a picture share its
// centre. An object without an icon id, or with one not listed, gets (0.5, 0.5).
plat::Vec2 imageCenterAnchorPoint(int64_t objectId) {
    static const std::map<int64_t, plat::Vec2> kCentres = {
        {30500, {0.5f, 0.28f}},  {30501, {0.5f, 0.35f}},  {30502, {0.5f, 0.32f}},  {30503, {0.46f, 0.47f}},
        {30504, {0.4f, 0.3f}},   {30505, {0.47f, 0.35f}}, {30508, {0.42f, 0.37f}}, {30509, {0.42f, 0.37f}},
        {30511, {0.42f, 0.37f}}, {30512, {0.5f, 0.37f}},  {30513, {0.5f, 0.37f}}};
    const auto icon = DescriptionLT::GetIconID(objectId);
    if (!icon) return {0.5f, 0.5f};
    auto it = kCentres.find(*icon);
    return it == kCentres.end() ? plat::Vec2(0.5f, 0.5f) : it->second;
}

}  // namespace varo::itemicon
