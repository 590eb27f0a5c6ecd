/*
 * Draws one object as a frame, an icon and optional parts, and can be given another object in
 * place. refreshItem stores the parameters and the category, makes or updates the frame and the
 * icon, then runs one setter per part through refeshView. The setters read that shared state and
 * the layout's content size, which the frame sets when it is first made. ObjetcWideItem reuses
 * this path and overrides the images, sizes and positions that differ.
 */
#include "app/kit/award/ObjetcItem.h"

#include <algorithm>
#include <limits>

#include "app/config/ltable/DescriptionLT.h"
#include "app/config/ltable/EquipGemLT.h"
#include "app/config/ltable/ItemLibClassify.h"
#include "app/config/ltable/Quality.h"
#include "app/constant/macros.h"
#include "app/constant/objectCate.h"
#include "app/controllers/ScreenRegistry.h"
#include "app/kit/items/ItemLayers.h"
#include "app/kit/screen/ShowOnDemand.h"
#include "app/util/I18n.h"
#include "app/widgets/PopupPlacement.h"
#include "app/widgets/TapHandling.h"
#include "app/widgets/WidgetFactories.h"
#include "platform/core/Log.h"
#include "platform/core/Record.h"
#include "platform/core/WeakCallback.h"

namespace varo {

namespace {
// The sizes the art stands in with while none is installed.
const plat::Size kFrameSize{100, 100};
const plat::Size kWideFrameSize{130, 130};
const plat::Size kIconSize{90, 90};
// Besides sizing the mark and the badge, half of this width, 18, is what setLevelTag keeps free
// around the badge's centre.
const plat::Size kMarkSize{36, 36};
// The level tag's caption shrinks no further: 20 points down to 12.
constexpr float kLeastTagScale = 0.6f;

plat::Label::Ptr whiteLabel(const std::string& text, float size) {
    return factory::newLabel(text, size, macros::COLOR_WHITE);
}
}  // namespace

ObjetcItemParam ObjetcItemParam::fromRecord(const plat::Record& r) {
    ObjetcItemParam p;
    p.itemKey = plat::field<int64_t>(r, "itemKey", 0);
    p.itemCount = plat::field<int64_t>(r, "itemCount", 0);
    p.isClickPopDetail = plat::field<bool>(r, "isClickPopDetail", false);
    p.isSetLableCount = plat::field<bool>(r, "isSetLableCount", false);
    p.isSetRedCount = plat::field<bool>(r, "isSetRedCount", false);
    p.isSetGoldFont = plat::field<bool>(r, "isSetGoldFont", false);
    return p;
}

// The category picks both the window and the keys it is given: a troop type passes troopID, the
// rest goalKey and a title. If the window cannot be made, a warning is logged and nothing opens.
void openObjectDetail(int64_t objectId) {
    const bool troop = ItemLibClassify::GetCateIDOID(objectId) == objectCateID::ARMY;
    const DeclaredScreen window = troop ? VARO_SCREEN("EliteTroopInfoLayer") : VARO_SCREEN("ExchangeDetailWindow");
    plat::Record args = plat::Record::object();
    if (troop) {
        args["troopID"] = objectId;
    } else {
        args["goalKey"] = objectId;
        args["title"] = i18nText("items_lab_info");
    }
    if (auto node = ScreenRegistry::global().make(window, args))
        functionCommon::addWidgetToCurWindow(node, functionCommon::PopupZ::kWindow);
    else
        plat::logWarnf("ObjetcItem: the detail window {} is not available", window.name);
}

std::shared_ptr<ObjetcItem> ObjetcItem::create(const ObjetcItemParam& param) {
    std::shared_ptr<ObjetcItem> item(new ObjetcItem());
    // Run on the finished object and not from the constructor, so that the virtual calls inside
    // reach the overrides of ObjetcWideItem when its create does the same.
    item->refreshItem(param);
    return item;
}

std::shared_ptr<ObjetcWideItem> ObjetcWideItem::create(const ObjetcItemParam& param) {
    std::shared_ptr<ObjetcWideItem> item(new ObjetcWideItem());
    item->refreshItem(param);
    return item;
}

void ObjetcItem::refreshItem(const ObjetcItemParam& param) {
    // The parameters and the category come first, because the image getters and the part setters
    // below read them from the members.
    param_ = param;
    itemCate_ = ItemLibClassify::GetCateIDOID(param.itemKey);
    // The frame doubles as the sign of a first refresh. Later ones keep the sprites and the
    // content size and change only the images.
    if (!itemBg_) {
        createView();
    } else {
        itemBg_->setImage("#" + getItemBg(), itemBg_->getContentSize());
        itemIcon_->setImage(iconImage(), kIconSize);
        // Must come before refeshView: the level tag is placed from the icon's position and scale.
        resetItemIconSize();
    }
    refeshView();
}

std::string ObjetcItem::getItemBg() const { return functionCommon::getQualityFrame1(param_.itemKey); }
std::string ObjetcWideItem::getItemBg() const { return functionCommon::getEquipCellBg1(param_.itemKey); }

std::string ObjetcItem::iconImage() const {
    DescriptionLT::IconParams p;
    // Here only chip coins ask for the big icon, a shorter list than that of
    // ObjectIconView::usesLargeIcon.
    p.isBig = itemCate_ == objectCateID::CHIP_COIN;
    return "#" + DescriptionLT::GetIconOrUnknown(param_.itemKey, p);
}

void ObjetcItem::createItemBg() {
    itemBg_ = plat::Sprite::create("#" + getItemBg(), kFrameSize);
    const plat::Size s = itemBg_->getContentSize();
    // The content size stays unscaled while the sprite is drawn 1.2 times as large: a frame of 100
    // shows as 120, but frameSize() still gives 100 and the parts are placed by that.
    setContentSize(s);
    itemBg_->setScale(kFrameScale);
    itemBg_->setPosition(s.width / 2, s.height / 2);
    addChild(itemBg_);
}

void ObjetcWideItem::createItemBg() {
    itemBg_ = plat::Sprite::create("#" + getItemBg(), kWideFrameSize);
    const plat::Size s = itemBg_->getContentSize();
    setContentSize(s);
    itemBg_->setPosition(s.width / 2, s.height / 2);
    addChild(itemBg_);
}

void ObjetcItem::createView() {
    // The frame goes first: it sets the size that resetItemIconSize reads, and the icon, added
    // later at the same order, is drawn over it.
    createItemBg();
    itemIcon_ = plat::Sprite::create(iconImage(), kIconSize);
    addChild(itemIcon_);
    resetItemIconSize();
}

void ObjetcItem::resetItemIconSize() {
    const plat::Size f = frameSize();
    itemIcon_->setPosition(f.width / 2 - 9, 54);
    const float w = itemIcon_->getContentSize().width;
    // Half of the scale that fills the frame less 5, plus 0.3. A frame of 100 and an icon of 95
    // give 95 / 95 / 2 + 0.3 = 0.8. An icon of no width takes scale 1 and avoids the division.
    itemIcon_->setScale(w > 0 ? ((f.width - 5) / w) / 2 + 0.3f : 1.0f);
}

void ObjetcWideItem::resetItemIconSize() {
    const plat::Size f = frameSize();
    itemIcon_->setPosition(f.width / 2, f.height / 2);
    const float w = itemIcon_->getContentSize().width;
    // Shrinks only: an icon 220 wide gets 0.5, one 90 wide stays at 1.
    itemIcon_->setScale(w > kIconFit ? kIconFit / w : 1.0f);
}

// Each setter both shows and hides its part, so all of them run on every refresh, and a part left
// from the previous object disappears when the new one does not ask for it.
void ObjetcItem::refeshView() {
    setTroopPieces();
    setLevelTag();
    setTap();
    setLabelCount();
    setRedItemCount();
    setGoldLabelCount();
}

void ObjetcItem::setTroopPieces() {
    const bool pieces = itemCate_ == objectCateID::ARMY_PIECES;
    if (pieces && !piecesImg_) {
        piecesImg_ = plat::Sprite::create(kPiecesMark, kMarkSize);
        addChild(piecesImg_, kPiecesZ);
    }
    // Still null when no troop pieces have been shown yet, so there is nothing to hide.
    if (!piecesImg_) return;
    piecesImg_->setPosition(20, frameSize().height - 20);
    piecesImg_->setVisible(pieces);
}

void ObjetcWideItem::setTroopPieces() {
    ObjetcItem::setTroopPieces();
    // The base has just set its own position, so the wide one must be set after it.
    if (piecesImg_) piecesImg_->setPosition(26, frameSize().height - 26);
}

plat::Vec2 ObjetcItem::levelTagPosition() const {
    // Wholly on the icon's top left corner, as its badge: at the frame's
    // corner it lay half over the icon's top edge.
    if (itemIcon_ && itemIcon_->getContentSize().width > 0) {
        const plat::Size drawn{itemIcon_->getContentSize().width * itemIcon_->getScaleX(),
                               itemIcon_->getContentSize().height * itemIcon_->getScaleY()};
        const plat::Vec2 at = itemIcon_->getPosition();
        // The point is the tag's left middle, hence the half height. In a wide frame of 130 with
        // an icon of 90 at (65, 65) and scale 1, this gives (23, 94.5): the tag's top lies at 107,
        // 3 below the icon's top edge at 110.
        return {at.x - drawn.width / 2 + kTagInset, at.y + drawn.height / 2 - kTagInset - kTagHeight / 2};
    }
    return {0, frameSize().height - 10};
}
plat::Vec2 ObjetcWideItem::levelTagPosition() const {
    // Only the place without a drawn icon differs from the base.
    if (itemIcon_ && itemIcon_->getContentSize().width > 0) return ObjetcItem::levelTagPosition();
    return {4, frameSize().height - 16};
}

void ObjetcItem::setLevelTag() {
    const bool tagged = itemCate_ == objectCateID::GEM || itemCate_ == objectCateID::EQUIPMENT;
    // The tag and its caption are made together, so the later check of bgImage_ covers lvLabel_
    // too.
    if (tagged && !bgImage_) {
        auto tag = plat::Scale9Sprite::create(kLevelTag, {3, 3, 4, 4}, {50, kTagHeight});
        tag->setAnchorPoint({0, 0.5f});
        addChild(tag);
        bgImage_ = tag;
        lvLabel_ = whiteLabel("", 20);
        lvLabel_->setAnchorPoint({0, 0.5f});
        addChild(lvLabel_);
    }
    if (!bgImage_) return;
    bgImage_->setVisible(tagged);
    lvLabel_->setVisible(tagged);
    if (!tagged) return;
    const auto level =
        itemCate_ == objectCateID::GEM ? EquipGemLT::GetGemLV(param_.itemKey) : EquipGemLT::GetEquipLV(param_.itemKey);
    // An object with no level in its table is shown as level 0.
    lvLabel_->setString(i18nText("level_short", {{"level", std::to_string(level.value_or(0))}}));
    const plat::Vec2 at = levelTagPosition();
    // The tag holds its whole caption, which is longer in some languages,
    // within the icon and short of the red badge: a long caption shrinks
    // (the Arabic one ran under the badge), no smaller than a readable size.
    float room = std::numeric_limits<float>::max();
    // The room runs from the tag's left edge to the icon's right edge, less the inset; without a
    // drawn icon it stays unlimited unless the badge limits it.
    if (itemIcon_ && itemIcon_->getContentSize().width > 0)
        room = itemIcon_->getPositionX() + itemIcon_->getContentSize().width * itemIcon_->getScaleX() / 2 - kTagInset -
               at.x;
    // The badge's place is computed and not read from its sprite, which setRedItemCount makes only
    // later. In the wide example above the badge's centre is at x 118, so the room falls from 84
    // to 118 - 18 - 3 - 23 = 74.
    if (param_.isSetRedCount) room = std::min(room, redBadgeCentre().x - kMarkSize.width / 2 - kTagInset - at.x);
    const float text = lvLabel_->getContentSize().width;
    // The 10 is the padding of 5 on either side. With a room of 74, a caption of 80 shrinks to 64
    // / 80 = 0.8, and one of 30 keeps scale 1. One of 120 would need 0.53 and stops at 0.6.
    lvLabel_->setScale(text + 10 > room && text > 0 ? std::max(kLeastTagScale, (room - 10) / text) : 1.0f);
    if (auto tag = std::dynamic_pointer_cast<plat::Scale9Sprite>(bgImage_))
        tag->setPreferredSize({std::max(std::min(50.0f, room), text * lvLabel_->getScaleX() + 10), kTagHeight});
    bgImage_->setPosition(at);
    lvLabel_->setPosition(at.x + 5, at.y);
}

void ObjetcItem::setTap() {
    setTouchEnabled(param_.isClickPopDetail);
    setSwallowTouches(true);
    // The listener is registered once, at the first refresh that asks for it; a second
    // registration on each refresh is avoided by the flag.
    if (!param_.isClickPopDetail || tapRegistered_) return;
    tapRegistered_ = true;
    functionCommon::registerWidgetTouchEventListener(this, plat::weakly(this, [](ObjetcItem& self, plat::ui::Widget&) {
                                                         // The parameters are read at the time of the tap, so
                                                         // after a refresh it opens the object now shown, and
                                                         // nothing if taps were turned off.
                                                         if (self.param_.isClickPopDetail)
                                                             openObjectDetail(self.param_.itemKey);
                                                     }));
}

void ObjetcItem::setLabelCount() {
    if (param_.isSetLableCount && !numLab_) {
        numLab_ = factory::newLabel("", 24, macros::COLOR_WHITE);
        addChild(numLab_);
    }
    if (!numLab_) return;
    numLab_->setVisible(param_.isSetLableCount);
    numLab_->setString("X" + std::to_string(param_.itemCount));
    // Below y 0, so the count hangs under the item's own box and needs free space there.
    numLab_->setPosition(frameSize().width / 2, -20);
}

void ObjetcItem::setRedItemCount() {
    if (param_.isSetRedCount && !redNumBg_) {
        redNumBg_ = plat::Sprite::create(kRedCircle, kMarkSize);
        addChild(redNumBg_, kRedBadgeZ);
        redNumLabel_ = whiteLabel("", 20);
        // Same order as the circle but added after it, so the number is drawn on top.
        addChild(redNumLabel_, kRedBadgeZ);
    }
    if (!redNumBg_) return;
    redNumBg_->setVisible(param_.isSetRedCount);
    redNumLabel_->setVisible(param_.isSetRedCount);
    redNumLabel_->setString(std::to_string(param_.itemCount));
    const plat::Vec2 at = redBadgeCentre();
    redNumBg_->setPosition(at);
    redNumLabel_->setPosition(at.x, at.y + 3);
}

// Past the frame's right edge: a frame of 100 puts the centre at (105, 95). The wide one keeps it
// inside, at (118, 118) for 130. setLevelTag uses this point too, so moving the badge also changes
// the tag's room.
plat::Vec2 ObjetcItem::redBadgeCentre() const { return {frameSize().width + 5, frameSize().height - 5}; }
plat::Vec2 ObjetcWideItem::redBadgeCentre() const { return {frameSize().width - 12, frameSize().height - 12}; }

void ObjetcItem::setGoldLabelCount() {
    if (param_.isSetGoldFont && !labelGold_) {
        labelGold_ = plat::Label::createWithBMFont(kGoldFont, "");
        labelGold_->setAnchorPoint({0.5f, 0.5f});
        labelGold_->setScale(0.6f);
        addChild(labelGold_);
    }
    if (!labelGold_) return;
    labelGold_->setVisible(param_.isSetGoldFont);
    labelGold_->setString(std::to_string(param_.itemCount));
    // Set after the string, since the drop follows the text's height: a height of 40 gives y -12.
    // The wide item then moves the label inside its frame.
    labelGold_->setPosition(frameSize().width / 2, -labelGold_->getContentSize().height * 0.3f);
}

void ObjetcWideItem::setGoldLabelCount() {
    ObjetcItem::setGoldLabelCount();
    if (labelGold_) labelGold_->setPosition(frameSize().width / 2, 16);
}

void ObjetcItem::setRedItemCountVisible(bool visible) {
    // The circle and the number are made together, so one check serves both. The flag in param_ is
    // not touched, and the next refresh sets the visibility from it again.
    if (!redNumBg_) return;
    redNumBg_->setVisible(visible);
    redNumLabel_->setVisible(visible);
}

namespace {
// The icon factories of itemicon::createItemObject; without an item key (the
// --open demo) a level-4 white gem with a red count badge.
ObjetcItemParam demoOr(const plat::Record& args) {
    auto p = ObjetcItemParam::fromRecord(args);
    // A key of 0 counts as none. The demo then overwrites the count and three of the flags, while
    // isSetGoldFont stays as the record gave it.
    if (p.itemKey != 0) return p;
    p.itemKey = 75003;
    p.itemCount = 12;
    p.isSetRedCount = p.isSetLableCount = p.isClickPopDetail = true;
    return p;
}
const ScreenRegistration VARO_UNIQUE_NAME(registration){"ObjetcItem", ScreenKind::Window, [](const plat::Record& args) {
                                                            return centredOnScreen(ObjetcItem::create(demoOr(args)));
                                                        }};
const ScreenRegistration VARO_UNIQUE_NAME(wideRegistration){
    "ObjetcWideItem", ScreenKind::Window,
    [](const plat::Record& args) { return centredOnScreen(ObjetcWideItem::create(demoOr(args))); }};
}  // namespace

}  // namespace varo
