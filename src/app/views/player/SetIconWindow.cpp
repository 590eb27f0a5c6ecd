/*
 * Draws the avatar choice and the small window that explains a locked avatar. Each cell compares
 * the needs in the player table with the own VIP level and highest hero level; a tap then opens
 * the explanation or goes to the listener the choice window passed in. A choice does not move the
 * frame itself: it asks PlayerMgr to set the icon, and the frame is redrawn when the ICON goods
 * event arrives. The window keeps plain pointers to cells that its scroll view holds.
 */
#include "app/views/player/SetIconWindow.h"

#include "app/Mgr.h"
#include "app/config/ltable/PlayerLT.h"
#include "app/constant/objectCate.h"
#include "app/constant/whole/Player.h"
#include "app/controllers/ScreenRegistry.h"
#include "app/controllers/WidgetPlacing.h"
#include "app/kit/images/UpdateCustomAvatar.h"
#include "app/models/hero/HeroMgr.h"
#include "app/models/player/AvatarRules.h"
#include "app/models/player/PlayerMgr.h"
#include "app/util/I18n.h"
#include "app/util/functionCommon/Language.h"
#include "app/widgets/BindButton.h"
#include "app/widgets/PopupPlacement.h"
#include "app/widgets/TapHandling.h"
#include "app/widgets/UIPushButton.h"
#include "app/widgets/WidgetFactories.h"
#include "platform/core/WeakCallback.h"
#include "platform/engine/Label.h"
#include "platform/engine/Sprite.h"
#include "platform/ui/ImageView.h"
#include "platform/ui/ScrollView.h"

namespace varo {

// A need missing from the table becomes 0, which counts as no need: an avatar with only a VIP
// entry of 6 gives {6, 0}.
IconLock iconLockOf(int64_t iconID) {
    return {PlayerLT::GetIconVipLVLock(iconID).value_or(0), PlayerLT::GetIconHeroLVLock(iconID).value_or(0)};
}

// Names the needs themselves, not what is still unmet: {6, 20} gives both lines even to a player
// with VIP 8 whose best hero is at level 10.
std::string iconLockText(const IconLock& lock) {
    const std::string vip = i18nText("Icon_vipLock", {{"vip", lock.vip}});
    const std::string hero = i18nText("Icon_heroLock", {{"hero", lock.hero}});
    if (lock.vip != 0 && lock.hero != 0) return vip + "\n" + hero;
    if (lock.vip != 0) return vip;
    if (lock.hero != 0) return hero;
    return {};
}

// ---- the cell ----

std::shared_ptr<IconCellLayer> IconCellLayer::create(int64_t iconID, Listener listener) {
    std::shared_ptr<IconCellLayer> cell(new IconCellLayer());
    cell->setContentSize({kWidth, kHeight});
    cell->setName("IconCellLayer");
    cell->listener_ = std::move(listener);
    cell->img_icon_ = UpdateCustomAvatar::newAvatarView(kIconWidth);
    cell->img_icon_->setName("img_icon");
    cell->img_icon_->setPosition(kWidth / 2, kHeight / 2);
    cell->addChild(cell->img_icon_);
    factory::ImageParams lock;
    lock.image = "icon_lock.png";
    lock.size = plat::Size{48, 56};
    auto lockPicture = factory::newImageView(lock);
    lockPicture->setName("img_lock");
    lockPicture->setPosition(kWidth / 2, kHeight / 2);
    cell->img_lock_ = lockPicture.get();
    // Layer 2 puts the lock over the picture; the selection frame goes on layer 3, above both.
    cell->addChild(lockPicture, 2);
    // The cell holds the picture and the picture holds this handler, so the handler refers to the
    // cell weakly; a strong reference would close a cycle and keep the cell alive.
    functionCommon::registerWidgetTouchEventListener(
        cell->img_icon_.get(), plat::weakly(cell, [](IconCellLayer& self, plat::ui::Widget&) { self.tap(); }));
    // Comes last because setIcon draws into both img_icon_ and img_lock_.
    cell->setIcon(iconID);
    return cell;
}

void IconCellLayer::setIcon(int64_t iconID) {
    iconID_ = iconID;
    lock_ = iconLockOf(iconID);
    auto& player = mgr<PlayerMgr>();
    // Both needs must be met, and an equal level is enough: with {6, 0}, VIP 5 leaves the cell
    // locked and VIP 6 opens it. The lock is worked out here only; refreshIcon redraws the picture
    // and leaves it alone.
    locked_ = !lock_.open(player.GetGoodsCount(objectCateID::VIP_LV), mgr<HeroMgr>().GetMaxHeroLV());
    img_lock_->setVisible(locked_);
    refreshIcon();
}

void IconCellLayer::refreshIcon() {
    auto& player = mgr<PlayerMgr>();
    // The custom cell shows a camera until the custom avatar is the one in use, so its picture
    // depends on the player's current icon as well as on its own id. The scale is set to 1 here
    // whatever an earlier picture left.
    if (iconID_ == WholeDefine::CustomAvatarIndex && player.GetIcon() != WholeDefine::CustomAvatarIndex) {
        img_icon_->loadTexture("img_camera.png");
        img_icon_->setScale(1);
        return;
    }
    UpdateCustomAvatar::updateIcon(img_icon_, iconID_, player.GetPlayerid(), kIconWidth);
}

void IconCellLayer::tap() {
    // A locked cell never reaches the listener, so the listener need not check the lock itself.
    if (locked_) {
        functionCommon::addWidgetToCurWindow(IconCellWindow::create(iconID_, lock_), 99);
        return;
    }
    if (listener_) listener_(*this);
}

// ---- the window ----

std::shared_ptr<SetIconWindow> SetIconWindow::create() { return plat::makeNode<SetIconWindow>(); }

void SetIconWindow::init() {
    initWindow({i18nText("more_help_seticon"), std::string("Medium"), std::nullopt, false});
    setName("SetIconWindow");
    const auto view = getViewSize();
    // Table rows without an integer Index get no cell.
    std::vector<int64_t> ids;
    for (const auto& row : PlayerLT::GetAllIcon())
        if (auto id = row.integer("Index")) ids.push_back(*id);
    // Rounds up to whole rows of three: 6 avatars give 2 rows, 7 give 3.
    const size_t rows = (ids.size() + 2) / 3;
    // Below the title.
    const float listHeight = view.height - 40;
    auto scroll = factory::newScrollView({std::nullopt, {view.width, listHeight}, std::nullopt});
    // Rows are placed down from innerHeight, so the inner area must be at least as tall as the
    // list; otherwise a few rows would sit at the bottom instead of under the title. Seven avatars
    // need 3 * 150 = 450.
    const float innerHeight = std::max(listHeight, float(rows) * kRowHeight);
    scroll->setInnerContainerSize({view.width, innerHeight});
    const float left = (view.width - kRowWidth) / 2;
    // Captures nothing, so the copy kept by each cell holds no reference back to the window.
    auto choose = [](IconCellLayer& cell) {
        if (cell.iconID() == WholeDefine::CustomAvatarIndex) {
            ImagePicker::openPicker(mgr<PlayerMgr>().GetPlayerid());
            return;
        }
        mgr<PlayerMgr>().SetIcon(cell.iconID());
    };
    for (size_t i = 0; i < ids.size(); ++i) {
        auto cell = IconCellLayer::create(ids[i], choose);
        const float x = left + float(functionCommon::readingColumn(i, 3)) * (kRowWidth / 3) +
                        (kRowWidth / 3 - IconCellLayer::kWidth) / 2;
        // Counts down from the top: with innerHeight 900, cell 4 is in the second row and gets 900
        // - 2 * 150 = 600.
        const float y = innerHeight - float(i / 3 + 1) * kRowHeight;
        cell->setPosition(x, y);
        cells_.push_back(cell.get());
        scroll->getInnerContainer().addChild(cell);
    }
    addToWindow(scroll);
    markCurrent();
    // The custom cell is redrawn too, since it changes between camera and picture when the custom
    // avatar is taken up or left. The callback uses the bare this, so the subscription must end
    // with the window; onCleanup cancels it.
    iconListener_ = mgr<PlayerMgr>().addObjectIDEventListener<PlayerMgr::GoodsChanged>(objectCateID::ICON, 0, [this] {
        markCurrent();
        for (auto* cell : cells_)
            if (cell->iconID() == WholeDefine::CustomAvatarIndex) cell->refreshIcon();
    });
}

// The frame child is the only record of the selection. Null comes back before the first marking
// and when the current avatar has no cell here.
IconCellLayer* SetIconWindow::selected() const {
    for (auto* cell : cells_)
        if (cell->getChildByTag(kFrameTag)) return cell;
    return nullptr;
}

void SetIconWindow::markCurrent() {
    // The old frame goes first, so at most one cell carries the tag. If no cell has the current
    // icon, none is framed afterwards.
    if (auto* old = selected()) old->removeChildByTag(kFrameTag);
    const int64_t current = mgr<PlayerMgr>().GetIcon();
    for (auto* cell : cells_) {
        if (cell->iconID() != current) continue;
        factory::ImageParams picture;
        picture.image = kFrame;
        picture.size = plat::Size{IconCellLayer::kIconWidth, IconCellLayer::kIconWidth};
        auto frame = factory::newImageView(picture);
        // Enlarges the frame to 130 * 1.2 = 156 points, so that it stands 13 points outside the
        // picture on each side.
        frame->setScale(1.2f);
        frame->setPosition(IconCellLayer::kWidth / 2, IconCellLayer::kHeight / 2);
        cell->addChild(frame, 3, kFrameTag);
        return;
    }
}

void SetIconWindow::onCleanup() {
    iconListener_.cancel();
    WindowBase::onCleanup();
}

// ---- why a cell is locked ----

std::shared_ptr<IconCellWindow> IconCellWindow::create(int64_t iconID, IconLock lock) {
    return plat::makeNode<IconCellWindow>(iconID, lock);
}

void IconCellWindow::init(int64_t iconID, IconLock lock) {
    initWindow({i18nText("more_help_seticon"), std::string("Small"), std::nullopt, false});
    setName("IconCellWindow");
    text_ = iconLockText(lock);
    const auto view = getViewSize();
    const bool arabic = functionCommon::isArabLanguageVersion();
    // The body spans the whole view, so heights count from its bottom edge. In a view 400 high the
    // picture is at 400 - 44 - 46 = 310, the heading at 230 and the reasons at 180.
    auto body = factory::newLayer();
    body->setContentSize({view.width, view.height});
    auto picture = factory::newImageView(PlayerLT::GetIcon(iconID));
    // Below the window's title, which stands in the top of the view.
    picture->setPosition(view.width / 2, view.height - kTitleRoom - 46);
    body->addChild(picture);
    auto line = factory::newLabel(i18nText("Icon_Lock"), 22);
    line->setPosition(view.width / 2, view.height - kTitleRoom - 126);
    body->addChild(line);
    auto text = factory::newLabel(text_, 20);
    text->setName("lab_text");
    // Leaves 30 points free on either side of the centred text.
    text->setDimensions(view.width - 60, 0);
    if (arabic) text->setAlignment(plat::TextHAlignment::Right);
    text->setPosition(view.width / 2, view.height - kTitleRoom - 176);
    body->addChild(text);
    factory::ButtonParams b;
    b.normal = "button_confirm_normal_1.png";
    b.text = i18nText("close");
    auto close = factory::newButton(b);
    close->setPosition(view.width / 2, 50);
    functionCommon::bindButton(close.get(), this, &IconCellWindow::closeWindow);
    body->addChild(close);
    addToWindow(body);
}

namespace {
const ScreenRegistration VARO_UNIQUE_NAME(registration){"SetIconWindow", ScreenKind::Window,
                                                        [](const plat::Record&) { return SetIconWindow::create(); },
                                                        ScreenOptions().z(99)};
// args: {iconID}; the demo shows the first avatar that needs VIP 6.
const ScreenRegistration VARO_UNIQUE_NAME(lockRegistration){"IconCellWindow", ScreenKind::Window,
                                                            [](const plat::Record& args) {
                                                                // Without an iconID in the arguments avatar 14 is
                                                                // shown. The lock is read from the table here, so
                                                                // callers pass the id alone.
                                                                const int64_t id =
                                                                    plat::field<int64_t>(args, "iconID", 14);
                                                                return IconCellWindow::create(id, iconLockOf(id));
                                                            },
                                                            ScreenOptions().demo(R"({"iconID": 14})").z(99)};
}  // namespace

}  // namespace varo
