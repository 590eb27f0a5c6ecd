#include "app/kit/troops/ArmyCells.h"

#include <algorithm>
#include <utility>

#include "app/Mgr.h"
#include "app/config/ltable/DescriptionLT.h"
#include "app/config/ltable/TroopLT.h"
#include "app/constant/objectCate.h"
#include "app/controllers/SpriteHelpers.h"
#include "app/controllers/WidgetPlacing.h"
#include "app/models/general/BagMgr.h"
#include "app/models/player/PlayerMgr.h"
#include "app/models/troops/BarracksMgr.h"
#include "app/util/functionCommon/Format.h"
#include "app/widgets/TapHandling.h"
#include "app/widgets/WidgetFactories.h"
#include "app/widgets/WidgetLookup.h"
#include "platform/core/WeakCallback.h"
#include "platform/engine/Sprite.h"
#include "platform/ui/ImageView.h"
#include "platform/ui/Text.h"

namespace varo {

namespace {

// The picture of an icon fitted into a square of `side` points.
plat::Sprite::Ptr fitted(const std::string& image, float side) {
    auto sprite = plat::Sprite::create("#" + image, {side, side});
    const plat::Size size = sprite->getContentSize();
    const float longest = std::max(size.width, size.height);
    if (longest > 0) sprite->setScale(side / longest);
    return sprite;
}

// The sprite as the grey filter draws it.
plat::Node::Ptr greyCopy(const plat::Sprite& sprite) {
    auto grey = functionCommon::createGraySprite(sprite);
    grey->setScale(sprite.getScale());
    return grey;
}

// The cell's layout on the cell, which takes its size, its widgets in
// `widgets`; false when the layout does not load.
bool loadInto(plat::Node& cell, const char* layout, WidgetStore& widgets) {
    auto loaded = factory::loadLayer(layout);
    if (!loaded) return false;
    functionCommon::getAllChildFromWidget(loaded->root.get(), widgets);
    cell.setContentSize(loaded->root->getContentSize());
    cell.addChild(loaded->root);
    return true;
}

std::string armyCellIconOf(int64_t id) { return DescriptionLT::GetIcon(id).value_or(std::to_string(id) + ".png"); }

}  // namespace

// ---- troop cell ----

std::shared_ptr<ArmyCellNew> ArmyCellNew::create(Param param) { return plat::makeNode<ArmyCellNew>(std::move(param)); }

void ArmyCellNew::init(Param param) {
    param_ = std::move(param);
    setName("ArmyCellNew");
    if (!loadInto(*this, kLayout, widgets_)) return;
    functionCommon::registerWidgetTouchEventListener(
        this, plat::weakly(this, [](ArmyCellNew& self, plat::ui::Widget&) { self.cellClick(); }));
    widgets_.require<plat::ui::ImageView>("img_army_bg")
        .loadTexture(param_.troopID >= kFirstEliteID ? "#img_army_frame_elite.png" : "#img_army_frame.png");
    auto redrawLater = [this] {
        redraw();
        return true;
    };
    listening_ += mgr<BarracksMgr>().addModuleEventListener<BarracksMgr::TroopsChanged>(redrawLater);
    listening_ += mgr<BagMgr>().addModuleEventListener<BagMgr::GoodsChanged>(redrawLater);
    redraw();
}

void ArmyCellNew::redraw() {
    auto* bg = widgets_.get("img_army_bg");
    plat::Node* parent = bg ? bg->getParent() : this;
    if (picture_) picture_->removeFromParent(true);
    if (greyFrame_) greyFrame_->removeFromParent(true);
    picture_ = greyFrame_ = nullptr;
    const plat::Vec2 centre =
        bg ? bg->getPosition() : plat::Vec2{getContentSize().width / 2, getContentSize().height / 2};
    const TroopItem* item = mgr<BarracksMgr>().GetTroopItem(param_.troopID);
    grey_ = !item || !item->isUnlocked();
    auto icon = fitted(armyCellIconOf(param_.troopID), kPictureSize);
    plat::Node::Ptr picture = grey_ ? greyCopy(*icon) : plat::Node::Ptr(icon);
    picture->setName("img_army_picture");
    picture->setPosition(centre);
    picture_ = picture.get();
    parent->addChild(picture, 1);
    if (grey_ && bg) {
        // The normal frame in grey, for the elite kinds too.
        auto frame = plat::Sprite::create("#img_army_frame.png", bg->getContentSize());
        auto greyFrame = greyCopy(*frame);
        greyFrame->setName("img_army_grey_frame");
        greyFrame->setPosition(centre);
        greyFrame_ = greyFrame.get();
        parent->addChild(greyFrame, 2);
    }
    // Upgrade mark: the pieces of the next level are owned.
    const int64_t level = mgr<BarracksMgr>().GetTroopLevel(param_.troopID).value_or(1);
    const auto needed = TroopLT::GetUpgradePieces(param_.troopID, level);
    const auto pieces = TroopLT::isUnlockByTatter(param_.troopID, 2);
    const double owned = pieces.itemID ? mgr<BagMgr>().GetCountByOID(pieces.itemID) : 0;
    showMark(upgradeMark_, needed && *needed <= owned, "img_upgrade_mark");
}

void ArmyCellNew::showMark(plat::Node*& mark, bool shown, const char* name) {
    if (!mark && !shown) return;
    if (!mark) {
        auto point = functionCommon::createPromptPoint();
        point->setName(name);
        // Inside the cell's top right corner, whatever the mark's size: set
        // by its centre 10 in, it stood half above the cell's top.
        const plat::Size m = point->getContentSize();
        const plat::Vec2 a = point->getAnchorPoint();
        point->setPosition(getContentSize().width - kMarkInset - (1 - a.x) * m.width * point->getScaleX(),
                           getContentSize().height - kMarkInset - (1 - a.y) * m.height * point->getScaleY());
        mark = point.get();
        addChild(point, kSelectedZ + 1);
    }
    mark->setVisible(shown);
}

void ArmyCellNew::cellClick() {
    auto keep = shared_from_this();
    if (param_.callback) {
        auto callback = param_.callback;
        callback(*this);
    }
    selected();
}

void ArmyCellNew::selected() {
    if (!selected_) {
        auto* bg = widgets_.get("img_army_bg");
        auto frame = plat::Sprite::create("#img_army_selected.png", bg ? bg->getContentSize() : getContentSize());
        frame->setName("img_army_selected");
        frame->setPosition(bg ? bg->getPosition()
                              : plat::Vec2{getContentSize().width / 2, getContentSize().height / 2});
        selected_ = frame.get();
        (bg && bg->getParent() ? bg->getParent() : this)->addChild(frame, kSelectedZ);
    }
    selected_->setVisible(true);
}

void ArmyCellNew::unselected() {
    if (selected_) selected_->setVisible(false);
}

void ArmyCellNew::startProductAnimation() { showMark(productionMark_, true, "img_production_mark"); }
void ArmyCellNew::stopProductAnimation() { showMark(productionMark_, false, "img_production_mark"); }

bool ArmyCellNew::isSelected() const { return selected_ && selected_->isVisible(); }
bool ArmyCellNew::upgradeMarkShown() const { return upgradeMark_ && upgradeMark_->isVisible(); }
bool ArmyCellNew::productionMarkShown() const { return productionMark_ && productionMark_->isVisible(); }

void ArmyCellNew::onCleanup() {
    listening_.clear();
    plat::ui::Layout::onCleanup();
}

// ---- skill cell ----

std::shared_ptr<ArmySkillCell> ArmySkillCell::create(int64_t key, int64_t level, int64_t troopID) {
    return plat::makeNode<ArmySkillCell>(key, level, troopID);
}

void ArmySkillCell::init(int64_t key, int64_t level, int64_t troopID) {
    setName("ArmySkillCell");
    if (!loadInto(*this, kLayout, widgets_)) return;
    // Taps on the cell are taken and do nothing.
    setTouchEnabled(true);
    const int64_t troopLevel = mgr<BarracksMgr>().GetTroopLevel(troopID).value_or(1);
    auto* img = widgets_.get<plat::ui::ImageView>("img_skill");
    const std::string icon = armyCellIconOf(key);
    grey_ = troopLevel < level;
    if (img) {
        if (grey_) {
            auto sprite = fitted(icon, img->getContentSize().width);
            auto grey = greyCopy(*sprite);
            grey->setName("img_skill_grey");
            grey->setPosition(img->getPosition());
            img->getParent()->addChild(grey);
            img->setVisible(false);
        } else {
            img->loadTexture("#" + icon);
        }
    }
    widgets_.require<plat::ui::Text>("lab_skill_name").setString(DescriptionLT::GetName(key));
}

// ---- resource cell ----

std::shared_ptr<ResourceCell> ResourceCell::create(int64_t resourceID) {
    return plat::makeNode<ResourceCell>(resourceID);
}

void ResourceCell::init(int64_t resourceID) {
    resourceID_ = resourceID;
    setName("ResourceCell");
    totalCount_ = static_cast<double>(mgr<PlayerMgr>().GetGoodsCount(resourceID));
    if (!loadInto(*this, kLayout, widgets_)) return;
    // No right-to-left file ships: in Arabic the icon at the right, the
    // value from it leftwards.
    functionCommon::setAraVersionbPosition(widgets_, {"img_res"}, {"lab_value"});
    static constexpr std::pair<int64_t, const char*> kImages[] = {
        {objectCateID::SILVER, "silver.png"}, {objectCateID::FOOD, "food.png"}, {objectCateID::WOOD, "wood.png"},
        {objectCateID::STONE, "stone.png"},   {objectCateID::ORE, "ore.png"},
    };
    for (const auto& [id, image] : kImages)
        if (id == resourceID) widgets_.require<plat::ui::ImageView>("img_res").loadTexture(std::string("#") + image);
    stock_ = mgr<PlayerMgr>().addObjectIDEventListener<PlayerMgr::GoodsChanged>(resourceID, 0, [this] {
        totalCount_ = static_cast<double>(mgr<PlayerMgr>().GetGoodsCount(resourceID_));
        refresh();
        return true;
    });
}

void ResourceCell::setNeed(double amount) {
    needCount_ = amount;
    refresh();
}

void ResourceCell::setValueColor(plat::Color colour) {
    colour_ = colour;
    refresh();
}

bool ResourceCell::isShort() const { return needCount_ && *needCount_ > totalCount_; }

void ResourceCell::refresh() {
    // The price, so the player sees what a choice costs; red where the stock
    // cannot pay it. A caller's own colour (grey while a slider is held) wins.
    auto* value = widgets_.get<plat::ui::Text>("lab_value");
    if (!value) return;
    value->setString(functionCommon::convertNumberWithUnit(needCount_.value_or(0)));
    value->setTextColor(colour_ == kNormalColour && isShort() ? kShortColour : colour_);
}

void ResourceCell::onCleanup() {
    stock_.cancel();
    plat::ui::Layout::onCleanup();
}

void addTroopStars(plat::Node* panel, int64_t count) {
    if (!panel || count <= 0) return;
    constexpr float kStarGap = 40;
    const plat::Size size = panel->getContentSize();
    const float first = size.width / 2 - kStarGap * static_cast<float>(count - 1) / 2;
    for (int64_t i = 0; i < count; ++i) {
        auto star = plat::Sprite::create("#star.png", {32, 32});
        star->setName("img_star_" + std::to_string(i + 1));
        star->setPosition(first + kStarGap * static_cast<float>(i), size.height / 2);
        panel->addChild(star);
    }
}

}  // namespace varo
