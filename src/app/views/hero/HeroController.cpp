/*
 * Runs the hero screen: create copies the hero ids and loads the sprite sheets, loadView builds
 * the strip of avatar cells and selects one, and each selection shows either the locked or the
 * unlocked page. A tap goes from the cell to heroItemClick, which moves the selection and calls
 * updateView; the first selection takes the same path. Hero news reaches the cells and the screen
 * separately: each cell redraws its lock, while the screen refreshes its page only for the
 * selected hero. Cells and pages are held as bare pointers, owned by the node tree.
 */
#include "app/views/hero/HeroController.h"

#include "app/Mgr.h"
#include "app/config/ltable/DescriptionLT.h"
#include "app/constant/whole/Guide.h"
#include "app/controllers/ScreenRegistry.h"
#include "app/controllers/SpriteHelpers.h"
#include "app/models/guide/GuideMgr.h"
#include "app/models/hero/HeroMgr.h"
#include "app/resmgr/ResLoadMgr.h"
#include "app/util/I18n.h"
#include "app/views/hero/HeroLockView.h"
#include "app/views/hero/HeroUnlockView.h"
#include "app/views/hero/HeroViewRules.h"
#include "app/widgets/TapHandling.h"
#include "app/widgets/WidgetFactories.h"
#include "platform/core/Record.h"
#include "platform/core/WeakCallback.h"
#include "platform/engine/Director.h"
#include "platform/ui/ImageView.h"
#include "platform/ui/ListView.h"

namespace varo {

namespace {

// Layers inside img_bg: the grey frame at 1, the avatar at 2, the selection frame at 3.
constexpr int kAvatarZ = 2;
constexpr int kFrameZ = 3;
const char* const kSheets[] = {"armytp", "taitantp"};

// May be null. Callers look the record up each time and keep only the id.
const HeroItem* heroRecord(ObjectIdPair id) { return mgr<HeroMgr>().GetHeroItemByID(id); }

// An icon "10003.png" gives "avatar_10003.png"; without an icon in the table, hero 10003 falls
// back to the same form built from its id.
std::string avatarOf(int64_t heroID) {
    return "avatar_" + DescriptionLT::GetIcon(heroID).value_or(std::to_string(heroID) + ".png");
}

}  // namespace

// ---- one avatar ----

std::shared_ptr<HeroHeadCell> HeroHeadCell::create(ObjectIdPair hero, Callback callback) {
    return plat::makeNode<HeroHeadCell>(hero, std::move(callback));
}

void HeroHeadCell::init(ObjectIdPair hero, Callback callback) {
    setName("HeroHeadCell");
    hero_ = hero;
    callback_ = std::move(callback);
    auto loaded = factory::loadLayer(kLayout, &widgets_);
    if (loaded) {
        setContentSize(loaded->root->getContentSize());
        addChild(loaded->root);
        // The callback holds the cell weakly, so the cell's own child does not keep it alive.
        functionCommon::registerWidgetTouchEventListener(
            loaded->root.get(), plat::weakly(this, [](HeroHeadCell& self, plat::ui::Widget&) { self.cellClick(); }));
    }
    updateLock();
    // Every hero's news redraws every avatar: a record may come for any.
    heroes_ = mgr<HeroMgr>().addModuleEventListener<HeroMgr::HeroChanged>([this] { updateLock(); });
}

// A hero without a record counts as locked, just like one with 0 stars.
bool HeroHeadCell::locked() const {
    const HeroItem* hero = heroRecord(hero_);
    return !hero || hero->star_ <= 0;
}

// Redraws the pictures from the current record. The avatar is made anew rather than recoloured, so
// an unlocked hero starts from an ungreyed image. The selection frame is not touched, so a
// selected cell stays selected through a redraw.
void HeroHeadCell::updateLock() {
    const bool lock = locked();
    widgets_.require("img_lock").setVisible(lock);
    auto* bg = widgets_.get("img_bg");
    if (!bg) return;
    // Both pointers are cleared right after the removal, as the parent may have held the last
    // reference to the nodes.
    if (avatar_) bg->removeChild(avatar_);
    if (greyFrame_) bg->removeChild(greyFrame_);
    avatar_ = greyFrame_ = nullptr;
    const plat::Size size = bg->getContentSize();
    auto avatar =
        factory::newImageView(factory::ImageParams{avatarOf(hero_.ObjectID), false, {}, plat::Size{100, 100}});
    avatar->setName("img_avatar");
    avatar->setPosition(size.width / 2, size.height / 2);
    if (lock) {
        functionCommon::setNodeGray(*avatar);
        auto grey = factory::newImageView(factory::ImageParams{"img_army_frame.png", false, {}, plat::Size{120, 120}});
        grey->setName("img_grey_frame");
        grey->setPosition(size.width / 2, size.height / 2);
        greyFrame_ = grey.get();
        bg->addChild(grey, kAvatarZ - 1);
    }
    avatar_ = avatar.get();
    bg->addChild(avatar, kAvatarZ);
}

// The callback comes first: in the screen it unselects the previous cell, and then this one shows
// its frame. A second tap on the same cell changes nothing, as heroItemClick returns early and the
// frame is already visible.
void HeroHeadCell::cellClick() {
    if (callback_) callback_(*this, hero_);
    selected();
}

void HeroHeadCell::selected() {
    auto* bg = widgets_.get("img_bg");
    if (!bg) return;
    // The frame is made at the first selection and afterwards only shown or hidden, so cells never
    // selected have none.
    if (!frame_) {
        auto frame =
            factory::newImageView(factory::ImageParams{"img_army_selected.png", false, {}, plat::Size{124, 124}});
        frame->setName("img_selected");
        frame->setPosition(bg->getContentSize().width / 2, bg->getContentSize().height / 2);
        frame_ = frame.get();
        bg->addChild(frame, kFrameZ);
    }
    frame_->setVisible(true);
}

void HeroHeadCell::unselected() {
    if (frame_) frame_->setVisible(false);
}

void HeroHeadCell::onCleanup() {
    // The listener captures a bare this, so it must end before the cell goes.
    heroes_.cancel();
    plat::Node::onCleanup();
}

// ---- the screen ----

std::shared_ptr<HeroController> HeroController::create(std::optional<int64_t> heroID) {
    std::shared_ptr<HeroController> screen(new HeroController());
    screen->setName("HeroController");
    screen->heroID_ = heroID;
    // The ids are copied once, so the strip keeps this order and these heroes while the screen is
    // open, even if the stars change.
    for (const HeroItem* hero : mgr<HeroMgr>().GetSelfHeroItemList()) screen->heroes_.push_back(hero->id());
    screen->heroEvents_ = mgr<HeroMgr>().addModuleEventListener([s = screen.get()](const HeroMgr::HeroChanged& e) {
        s->heroDataChanged({e.ObjectID, e.PrivateID});
    });
    // The sheets are loaded before loadView makes any cell; onCleanup unloads each of them once in
    // return.
    for (const char* sheet : kSheets) mgr<ResLoadMgr>().loadUITexturePacker(sheet);
    return screen;
}

void HeroController::translateWidget() { setTitle(i18nText("hero_title")); }

void HeroController::loadView() {
    // Built once: the stack may run the hooks again.
    if (loaded_) return;
    // Set before the load, so a layout that failed to load is not tried again.
    loaded_ = true;
    auto loaded = factory::loadLayer(kLayout, &widgets_);
    if (!loaded) return;
    const plat::Size win = plat::Director::shared().getWinSize();
    loaded->root->setContentSize(win);
    loaded->root->setTouchEnabled(false);
    addChild(loaded->root, 1);
    widgets_.require("panel_bottom").setLocalZOrder(10);
    strip_ = widgets_.get<plat::ui::ListView>("listview_hero");
    initHeroList();
}

void HeroController::initHeroList() {
    if (!strip_) return;
    // A position counted from 1. The first hero is the default, the guide step for the altar picks
    // the last, and a matching heroID overrides both: with 5 heroes, start is 1 or 5, and a match
    // at index 2 makes it 3.
    size_t start = 1;
    if (mgr<GuideMgr>().curGuideID() == WholeDefine::guideID::op_HeroExpAltar) start = heroes_.size();
    for (size_t i = 0; i < heroes_.size(); ++i) {
        auto cell = HeroHeadCell::create(
            heroes_[i], plat::weakly(this, [](HeroController& self, HeroHeadCell& c, ObjectIdPair hero) {
                self.heroItemClick(c, hero);
            }));
        cells_.push_back(cell.get());
        strip_->pushBackCustomItem(cell);
        if (heroID_ && heroes_[i].ObjectID == *heroID_) start = i + 1;
    }
    // The layout must run before the offset is worked out below, because the inner container's
    // width depends on the cells just added.
    strip_->doLayout();
    // Without heroes start is 1, or 0 in the guide step, and both leave here with nothing selected
    // and no page.
    if (start < 1 || start > cells_.size()) return;
    cells_[start - 1]->cellClick();
    const float x =
        heroview::stripOffset(start, strip_->getContentSize().width, strip_->getInnerContainerSize().width, kCellWidth);
    strip_->setInnerContainerPosition({x, strip_->getInnerContainerPosition().y});
}

float HeroController::stripX() const { return strip_ ? strip_->getInnerContainerPosition().x : 0; }

// The early return keeps a repeated tap from refreshing the page. Otherwise the old frame is
// hidden here, and the new one is shown by cellClick after this returns.
void HeroController::heroItemClick(HeroHeadCell& cell, ObjectIdPair hero) {
    if (selected_ == &cell) return;
    if (selected_) selected_->unselected();
    selected_ = &cell;
    selectedHero_ = hero;
    updateView();
}

// Picks the page by the hero's stars. Each page is created when first needed, then hidden and
// reused, so a hero gaining its first star while selected switches from the locked page to the
// unlocked one. Without a selection or a record the pages stay as they are.
void HeroController::updateView() {
    if (!selectedHero_) return;
    const HeroItem* hero = heroRecord(*selectedHero_);
    if (!hero) return;
    if (hero->star_ <= 0) {
        if (unlockView_) unlockView_->setVisible(false);
        if (!lockView_) {
            auto page = HeroLockView::create(*selectedHero_);
            page->setPosition(0, kPageY);
            lockView_ = page.get();
            addChild(page, 2);
        } else {
            lockView_->setVisible(true);
            lockView_->updateView(*selectedHero_);
        }
        return;
    }
    if (lockView_) lockView_->setVisible(false);
    if (!unlockView_) {
        auto page = HeroUnlockView::create(*selectedHero_);
        page->setPosition(0, kPageY);
        unlockView_ = page.get();
        addChild(page, 2);
    } else {
        unlockView_->setVisible(true);
        unlockView_->updateView(*selectedHero_);
    }
}

void HeroController::heroDataChanged(ObjectIdPair changed) {
    // Heroes are one of a kind: a locked hero's record gets its instance
    // with its first row, and the page must follow it then too.
    if (!selectedHero_ || changed.ObjectID != selectedHero_->ObjectID) return;
    // The match above is by ObjectID only, so the stored pair may carry an outdated PrivateID; it
    // is replaced by the record's own before the page looks the hero up.
    if (const HeroItem* hero = heroRecord(changed)) selectedHero_ = hero->id();
    updateView();
}

void HeroController::onCleanup() {
    // The handler holds a bare screen pointer, so it is cancelled before the rest is taken down.
    heroEvents_.cancel();
    SimpleControllerBase::onCleanup();
    for (const char* sheet : kSheets) mgr<ResLoadMgr>().unloadUITexturePacker(sheet);
}

namespace {
// args: {heroID} (optional).
const ScreenRegistration VARO_UNIQUE_NAME(registration){"HeroController", ScreenKind::Screen,
                                                        [](const plat::Record& args) {
                                                            // Stays empty when args is no object or has no
                                                            // heroID; the strip then falls back to its default
                                                            // choice.
                                                            std::optional<int64_t> hero;
                                                            if (args.is_object())
                                                                if (auto it = args.find("heroID"); it != args.end())
                                                                    hero = plat::numberAs<int64_t>(*it);
                                                            return HeroController::create(hero);
                                                        },
                                                        ScreenOptions().demo(R"({})")};
}  // namespace

}  // namespace varo
