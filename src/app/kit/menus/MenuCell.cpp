/*
 * Fills a row loaded from a layout file with a record's title, icon and value, and routes its taps
 * to listeners. Background taps end in selfTapped, which passes other_ to the row's listener; the
 * right button goes through rightClicked, which falls back to the same path. The widgets are
 * looked up by name in widgets_ at each use, so the code checks for null in case the layout or a
 * name is absent.
 */
#include "app/kit/menus/MenuCell.h"

#include <algorithm>

#include "app/Mgr.h"
#include "app/constant/whole/Guide.h"
#include "app/controllers/WidgetPlacing.h"
#include "app/kit/tables/TableForm.h"
#include "app/models/guide/GuideMgr.h"
#include "app/util/functionCommon/Language.h"
#include "app/widgets/BindButton.h"
#include "app/widgets/CommonLook.h"
#include "app/widgets/TapHandling.h"
#include "app/widgets/UIPushButton.h"
#include "app/widgets/WidgetFactories.h"
#include "platform/core/WeakCallback.h"
#include "platform/ui/ImageView.h"
#include "platform/ui/Text.h"

namespace varo {

std::shared_ptr<MenuCell> MenuCell::create(const std::optional<MenuRecord>& record) {
    return plat::makeNode<MenuCell>(record);
}

plat::Node* MenuCell::background() const { return widgets_.get("img_bk"); }
plat::ui::ImageView* MenuCell::iconImage() const { return widgets_.get<plat::ui::ImageView>("img_obj"); }
plat::ui::Text* MenuCell::titleLabel() const { return widgets_.get<plat::ui::Text>("lab_obj_name"); }
UIPushButton* MenuCell::rightButton() const { return widgets_.get<UIPushButton>("btn_to"); }

void MenuCell::init(const std::optional<MenuRecord>& record) {
    // This has to come first: loading fills widgets_, and the lookups for binding, mirroring and
    // touch handling below depend on it.
    if (auto loaded = factory::loadLayer(kLayout, &widgets_)) {
        setContentSize(loaded->root->getContentSize());
        addChild(loaded->root);
    }
    functionCommon::bindButton(rightButton(), this, &MenuCell::rightClicked);
    // The row reads from the right in Arabic, its arrow at the left pointing
    // the way a line reads, as the fortress rows turn theirs.
    functionCommon::setAraVersionbPosition(widgets_, {"img_obj", "btn_to"}, {"lab_obj_name"});
    if (auto* to = rightButton()) to->setRotation(look::arrowTurnForReading());
    if (auto* bk = background()) {
        functionCommon::addWidgetTouchEventListener(
            bk, plat::weakly(this, [](MenuCell& cell, plat::Node&) { cell.selfTapped(); }));
        bk->setSwallowTouches(false);
    }
    setSwallowTouches(false);
    // A row without a record is still wired for taps, and can be filled later through the setters.
    if (!record) return;
    setTitle(record->title);
    setIcon(record->icon);
    addSelfEventListener(record->callback);
    other_ = record->other;
    index_ = record->index;
    if (index_ == 1 && background()) {
        // The guide gets the same action as a tap on the background, held weakly so that a row
        // already gone is not called.
        mgr<GuideMgr>().SetGuideWidget(WholeDefine::guideID::op_MergeEquip, kGuideStep, background(),
                                       plat::weakly(this, [](MenuCell& cell, plat::Node&) { cell.selfTapped(); }));
    }
}

void MenuCell::setTitle(const std::optional<std::string>& text) {
    if (!text) return;
    if (auto* label = titleLabel()) label->setString(*text);
    // The title is remembered even when the layout has no label, whereas setIcon leaves icon_
    // unchanged without an image widget.
    title_ = *text;
}

void MenuCell::setIcon(const std::optional<std::string>& icon) {
    auto* img = iconImage();
    if (!icon || !img) return;
    img->loadTexture(*icon);
    icon_ = *icon;
    const plat::Size natural = img->imageSprite() ? img->imageSprite()->getNaturalSize() : plat::Size{};
    // The smaller ratio fits the whole picture into the box and keeps its proportions: 200 by 50
    // gives min(0.5, 2) = 0.5, shown as 100 by 25. A picture of 50 by 50 is enlarged by 2. An
    // unknown or zero size skips this and avoids a division by zero.
    if (natural.width > 0 && natural.height > 0)
        img->setScale(std::min(kIconBox / natural.width, kIconBox / natural.height));
}

void MenuCell::setBadgeCount(std::optional<double> count) {
    if (!count) return;
    // The fraction is cut off, but a positive count shows at least 1: 2.9 becomes 2 and 0.4
    // becomes 1, while 0 and negative counts become 0.
    badge_.setCount(
        *this, *count > 0 ? std::max<long long>(1, (long long)*count) : 0,
        [](BadgeLayer& badge, plat::Node& row) {
            const plat::Size s = row.getContentSize();
            // At the arrow's end of the row.
            badge.setPosition(functionCommon::isArabLanguageVersion() ? 25 : s.width - 25, s.height - 16);
        },
        kBadgeZ);
}

void MenuCell::setBadgeCount(const std::string& count) {
    if (auto n = numberOfText(count)) setBadgeCount(*n);
}

void MenuCell::addSelfEventListener(Listener listener) {
    if (listener) self_ = std::move(listener);
}

void MenuCell::addBtnRightEventListener(std::function<void()> listener) {
    if (listener) right_ = std::move(listener);
}

void MenuCell::selfTapped() {
    if (!self_) return;
    // The listener may remove the row or replace self_, so the row and a copy of the listener stay
    // alive during the call.
    auto keep = shared_from_this();
    auto listener = self_;
    listener(other_);
}

void MenuCell::rightClicked() {
    auto keep = shared_from_this();
    // A listener of the button's own replaces the row's action; the two are not both run.
    if (right_) {
        auto listener = right_;
        listener();
        return;
    }
    selfTapped();
}

}  // namespace varo
