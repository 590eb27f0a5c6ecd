/*
 * Shows the player's heroes as a ring of pages that turn by arrow or swipe, with one shared set of
 * widgets redrawn for the hero in front. create() fixes the list and the first page, and
 * loadView() lays out the screen, adds the pages and subscribes to the managers' events.
 * Everything hangs on current_, a page number counted from 1, with 0 for an empty list. When it
 * changes, moveHeroListener(), loadPageInfo() and createFigure() must follow, so that events,
 * texts and figure belong to the same hero. Events and taps look the hero's record up again
 * through currentHero() instead of keeping a pointer to it.
 */
#include "app/views/hero/HeroViewController.h"

#include <algorithm>

#include "app/Mgr.h"
#include "app/config/ltable/DescriptionLT.h"
#include "app/config/ltable/HeroLT.h"
#include "app/config/ltable/Quality.h"
#include "app/config/ltable/ShopLT.h"
#include "app/constant/Build_Cate.h"
#include "app/constant/NamedItems.h"
#include "app/constant/StateDefine.h"
#include "app/constant/objectCate.h"
#include "app/constant/whole/Guide.h"
#include "app/constant/whole/Rankings.h"
#include "app/controllers/BuildingOpeners.h"
#include "app/controllers/ScreenRegistry.h"
#include "app/controllers/SpriteHelpers.h"
#include "app/controllers/WidgetPlacing.h"
#include "app/kit/bars/LoadingBarCommon.h"
#include "app/kit/window/SimpleTipWindow.h"
#include "app/kit/window/SimpleWindow.h"
#include "app/models/general/BagMgr.h"
#include "app/models/general/ItemCenter.h"
#include "app/models/guide/GuideMgr.h"
#include "app/models/hero/HeroLogic.h"
#include "app/models/hero/HeroMgr.h"
#include "app/models/player/other/OtherMgr.h"
#include "app/models/shop/ShopMgr.h"
#include "app/models/task/TaskMgr.h"
#include "app/models/worldmap/WorldMapMgr.h"
#include "app/resmgr/ResLoadMgr.h"
#include "app/util/I18n.h"
#include "app/util/functionCommon/NumberText.h"
#include "app/views/hero/HeroPageActions.h"
#include "app/views/hero/HeroViewRules.h"
#include "app/widgets/BindButton.h"
#include "app/widgets/CommonLook.h"
#include "app/widgets/PopupPlacement.h"
#include "app/widgets/Sounds.h"
#include "app/widgets/TapHandling.h"
#include "app/widgets/UIPushButton.h"
#include "app/widgets/WidgetFactories.h"
#include "app/widgets/WidgetText.h"
#include "app/widgets/page/UIPageViewEx.h"
#include "platform/core/Record.h"
#include "platform/core/WeakCallback.h"
#include "platform/engine/Director.h"
#include "platform/ui/ImageView.h"
#include "platform/ui/Text.h"

namespace varo {

namespace {

constexpr double kFirstFigureDelay = 0.1;
// The rename button: its frame drawn at the icon's scale, so that it stands
// beside the name plate rather than across it.
constexpr float kRenameSide = 56;
const HeroItem* pageHeroRecord(ObjectIdPair id) { return mgr<HeroMgr>().GetHeroItemByID(id); }

// A hero without an icon in the table falls back on its id, so hero 1234 gives "avatar_1234.png".
std::string pageAvatarOf(int64_t heroID) {
    return "avatar_" + DescriptionLT::GetIcon(heroID).value_or(std::to_string(heroID) + ".png");
}

}  // namespace

// The three arguments are optional. A given hero is handed to the list query and marks the screen
// as single, which hides the arrows in loadView(). heroIndex counts from 1 and picks the first
// page, and a matching oid overrides it.
std::shared_ptr<HeroViewController> HeroViewController::create(std::optional<int64_t> heroIndex,
                                                               std::optional<ObjectIdPair> hero,
                                                               std::optional<int64_t> oid) {
    std::shared_ptr<HeroViewController> screen(new HeroViewController());
    screen->setName("HeroViewController");
    for (const HeroItem* h : mgr<HeroMgr>().GetSelfHeroItemList(hero)) screen->heroes_.push_back(h->id());
    screen->single_ = hero.has_value();
    const size_t n = screen->heroes_.size();
    // With five heroes, an index of 9 gives page 5, and 0, -3 or no index gives page 1. The lower
    // bound is applied while the number is still signed, because -3 turned into size_t would be
    // huge and land on the last page. The empty list is handled apart, since std::clamp is
    // undefined when its lower bound, 1, exceeds its upper, 0.
    screen->current_ = n == 0 ? 0 : std::clamp<size_t>(size_t(std::max<int64_t>(heroIndex.value_or(1), 1)), 1, n);
    // An ObjectID that matches no hero leaves the page chosen by heroIndex.
    if (oid)
        for (size_t i = 0; i < n; ++i)
            if (screen->heroes_[i].ObjectID == *oid) screen->current_ = i + 1;
    return screen;
}

ObjectIdPair HeroViewController::currentHero() const { return heropage::heroOnPage(heroes_, current_); }

void HeroViewController::translateWidget() {
    setTitle(i18nText("hero_title"));
    heropage::translateDetailTexts(widgets_);
}

// The order counts. The layout comes first, as the later steps look widgets up by name.
// adaptLayout() runs before addPageView(), which measures the swipe area from the placed panels,
// and before the figures, which take figureScale_ from it. The loaded_ guard keeps a second call
// from adding the pages and the listeners twice.
void HeroViewController::loadView() {
    if (loaded_) return;
    loaded_ = true;
    heropage::loadDetailLayout(*this, widgets_, kLayout, kAtlas);
    setShown(widgets_, "panel_state", false);
    expBar_ = heropage::addExpBar(widgets_, true);
    bindControls();
    adaptLayout();
    addPageView();
    if (single_) {
        setShown(widgets_, "btn_nex", false);
        setShown(widgets_, "btn_pre", false);
    }
    loadPageInfo();
    moveHeroListener();
    // The first figure waits a moment, later ones come at once.
    firstFigure_ = scheduleOnce([this] { createFigure(); }, kFirstFigureDelay);
    listening_ += mgr<OtherMgr>().addEventListener(
        [this](const OtherMgr::HeroBeArrest& e) { setHeroBeArrestInfo(e.playerIdList); });
    listening_ += mgr<HeroMgr>().addEventListener([this](const HeroMgr::HeroNameSuccess& e) {
        widgets_.require<plat::ui::Text>("lab_name")
            .setString(functionCommon::convertOmissionText(kNameWidth, e.heroName, kNameFont).text);
        // The state, the plate and the rename button follow the new name.
        updateState();
    });
    // The event goes through btnRename() again, so the bag's count at that moment decides between
    // the name window and the item's own window.
    listening_ += mgr<ItemCenter>().addEventListener([this](const ItemCenter::NameRefresh& e) {
        if (e.objID == SpecialItem::HERO_CHANGE_NAME) btnRename();
    });
    listening_ += mgr<WorldMapMgr>().addEventListener<WorldMapMgr::WorldmapData>([this] { updateState(); });
    // heroes_ is not rebuilt here. The pages, pageFigures_ and pageGrey_ were sized from it in
    // addPageView(), so a change to the list would have to change all of them together.
    listening_ += mgr<HeroMgr>().addModuleEventListener<HeroMgr::HeroChanged>([this] {
        moveHeroListener();
        loadPageInfo();
    });
    // This and the two shop and bag events below redraw the pieces panel. That is also what
    // enables its buttons again, since loadFragment() disables them while a star raise or a
    // purchase is out.
    listening_ += mgr<HeroMgr>().addEventListener<HeroMgr::StarAnswered>([this] { loadFragment(); });
    listening_ += mgr<TaskMgr>().addModuleEventListener<TaskMgr::TaskChanged>([this] { updateMedals(); });
    listening_ += mgr<ShopMgr>().addModuleEventListener<ShopMgr::PurchaseAnswered>([this] { loadFragment(); });
    listening_ += mgr<BagMgr>().addModuleEventListener<BagMgr::GoodsChanged>([this] { loadFragment(); });
    auto& guide = mgr<GuideMgr>();
    guide.SetGuideWidget(WholeDefine::guideID::op_AddSkill, 5, widgets_.get("btn_skillpoint"),
                         plat::weakly(this, [](HeroViewController& s, plat::Node&) { s.btnSkillPoint(); }));
}

void HeroViewController::bindControls() {
    auto button = [this](const char* name, void (HeroViewController::*action)()) {
        functionCommon::bindButton(widgets_.get<UIButton>(name), this, action);
    };
    button("btn_nex", &HeroViewController::next);
    button("btn_pre", &HeroViewController::previous);
    button("btn_boost", &HeroViewController::btnBoost);
    button("btn_skillpoint", &HeroViewController::btnSkillPoint);
    button("btn_pos", &HeroViewController::btnPosition);
    button("btn_upgrade", &HeroViewController::btnUnlock);
    button("btn_up_level", &HeroViewController::btnStarUp);
    button("btn_fragment", &HeroViewController::btnPieceShop);
    functionCommon::registerButtonEvent(
        &widgets_.require<UIButton>("btn_more"), plat::weakly(this, [](HeroViewController& s, UIButton&) {
            const ObjectIdPair h = s.currentHero();
            navigator().pushViewController(VARO_SCREEN("HeroTalentDetailController"),
                                           {{"heroID", {{"ObjectID", h.ObjectID}, {"PrivateID", h.PrivateID}}}}, false);
        }));
    functionCommon::registerButtonEvent(&widgets_.require<UIButton>("btn_list"), [](UIButton&) {
        navigator().pushViewController(VARO_SCREEN("RankController"), plat::Record::object(), false);
    });
    functionCommon::registerButtonEvent(&widgets_.require<UIButton>("btn_medal"), [](UIButton&) {
        navigator().pushViewController(VARO_SCREEN("WallController"),
                                       {{"objID", 0}, {"WTyep", WholeDefine::WallListType::Wl_personage_achievement}},
                                       false);
    });
    // Shared by the state's label and its button. The army entry is looked up at the tap, so a
    // hero who is in no army by then opens nothing.
    auto location = plat::weakly(this, [](HeroViewController& s, plat::ui::Widget&) {
        const HeroItem* h = pageHeroRecord(s.currentHero());
        if (!h) return;
        auto entry = heroview::armyEntryOf(*h);
        if (!entry) return;
        const ObjectIdPair id = s.currentHero();
        ScreenRegistry::global().open(VARO_SCREEN("HeroLocationWindow"),
                                      {{"armyID", entry->armyInfo.armyID},
                                       {"queueID", entry->queueID},
                                       {"heroID", {{"ObjectID", id.ObjectID}, {"PrivateID", id.PrivateID}}},
                                       {"heroName", mgr<HeroMgr>().GetHeroName(id).value_or("")}});
    });
    for (const char* name : {"btn_lab", "lab_state"})
        functionCommon::registerWidgetTouchEventListener(&widgets_.require(name), location);
    for (const char* name : {"lab_captured", "lab_coordinate"})
        functionCommon::registerWidgetTouchEventListener(
            &widgets_.require(name),
            plat::weakly(this, [](HeroViewController& s, plat::ui::Widget&) { s.jumpToCaptor(); }));
    for (int slot = 1; slot <= 6; ++slot)
        functionCommon::registerWidgetTouchEventListener(
            &widgets_.require(heropage::slotWidgetName(slot)),
            plat::weakly(this, [slot](HeroViewController& self, plat::ui::Widget&) { self.slotCallback(slot); }));
}

// Stacks the panels downwards from the title bar, each y being a panel's lower edge. Two
// corrections follow: one where the slots' panel comes within 110 of the bottom panel, and one for
// windows higher than 960, which sets the slots' panel's height and y afresh. The deeper shrinking
// for windows under 960 sits inside the first, so it needs the small gap as well.
void HeroViewController::adaptLayout() {
    const plat::Size win = plat::Director::shared().getWinSize();
    auto* top = widgets_.get("panel_top");
    auto* up = widgets_.get("panel_up");
    if (!top || !up) return;
    top->setPosition(top->getPositionX(), win.height - look::kTitleBarHeight - top->getContentSize().height);
    // The slots' panel right below the top panel.
    up->setPosition(up->getPositionX(), top->getPositionY() - up->getContentSize().height);
    auto* bottom = widgets_.get("panel_role_bottom");
    if (bottom && up->getPositionY() - bottom->getPositionY() < 110) {
        // A short screen: the bottom panel goes down, the slots' panel up,
        // and the figures shrink.
        bottom->setPosition(bottom->getPositionX(), 162);
        // The 15 is added to the y computed above, and the branch below adds another 25, so a
        // window under 960 raises the panel by 40 in all.
        up->setPosition(up->getPositionX(), up->getPositionY() + 15);
        figureScale_ = 0.8f;
        if (win.height < 960) {
            figureScale_ = 0.7f;
            up->setScale(0.7f);
            // Shrunk about its middle, so the two slot columns stay balanced.
            const float shift = (0.5f - up->getAnchorPoint().x) * up->getContentSize().width * 0.3f;
            // Scaling to 0.7 takes 0.3 of the width away around the anchor. With the anchor at the
            // left edge and a width of 640 the shift is 0.5 * 640 * 0.3 = 96 to the right; with
            // the anchor in the middle it is 0. The 0.3 is 1 - 0.7 and must change along with the
            // scale.
            up->setPosition(up->getPositionX() + shift, up->getPositionY() + 25);
            for (const char* name : {"panel_fragment_lock", "panel_fragment_level"})
                if (auto* panel = widgets_.get(name))
                    panel->setPosition(panel->getPositionX(), panel->getPositionY() + 75);
            // The slots move outward, the top row most.
            const float rise[3] = {45, 31, 5};
            for (int slot = 1; slot <= 6; ++slot)
                if (auto* node = widgets_.get(heropage::slotWidgetName(slot))) {
                    // Slots 1 to 3 are the left column and 4 to 6 the right, both from the top
                    // down. Slot 5 has row (5 - 1) % 3 = 1, so it moves 100 to the right and 31
                    // up.
                    const bool left = slot <= 3;
                    node->setPosition(node->getPositionX() + (left ? -100.f : 100.f),
                                      node->getPositionY() + rise[(slot - 1) % 3]);
                }
        }
    }
    if (win.height > 960) {
        // The panel takes half the window's height and its three rows share that evenly. In a
        // window 1280 high the panel is 640 and the rows' centres lie at about 533, 320 and 107.
        // The panel is then centred between y 360 and the lower edge of the top panel, which
        // replaces the y set earlier.
        const float height = 480 * win.height / 960;
        up->setContentSize({win.width, height});
        for (int slot = 1; slot <= 6; ++slot)
            if (auto* s = widgets_.get(heropage::slotWidgetName(slot)))
                s->setPosition(s->getPositionX(), (3.5f - float((slot - 1) % 3 + 1)) * height / 3);
        up->setPosition(
            up->getPositionX(),
            360 + (win.height - look::kTitleBarHeight - top->getContentSize().height - 360) / 2 - height / 2);
    }
}

// Lays a circular page view over the hero panel, with one empty page for each hero. The pages are
// filled by createFigure() as they come to the front, so opening the screen does not build a
// figure for the whole list.
void HeroViewController::addPageView() {
    auto* hero = widgets_.get("panel_hero");
    auto* top = widgets_.get("panel_top");
    auto* bottom = widgets_.get("panel_role_bottom");
    if (!hero) return;
    const plat::Size h = hero->getContentSize();
    plat::ui::PageView::Params params;
    params.viewRect = plat::Rect(0, 0, h.width, h.height + kPagesTaller);
    params.bCirc = true;
    auto view = UIPageViewEx::create(params);
    view->setName("pageview_hero");
    view->setContentSize(params.viewRect->size);
    view->setPosition(0, -kPagesBelow);
    // The buttons and labels over the pages keep their taps.
    view->setSwallowTouches(false);
    // Swipes count only in the height between the bottom panel and the top one, less the top
    // panel's own height. Without those panels the whole view counts.
    const float reach = top && bottom ? top->getPositionY() - bottom->getPositionY() - top->getContentSize().height
                                      : params.viewRect->size.height;
    // The function is stored in the view itself, so it holds a plain pointer: a shared one would
    // make the view keep itself alive. The touch is converted to the view's own space first,
    // because the limits are measured from its lower left corner.
    view->isTouchInViewRect_ = [v = view.get(), width = h.width, reach](plat::Vec2 world) {
        const plat::Vec2 p = v->convertToNodeSpace(world);
        return p.x >= kSwipeMargin && p.x <= width - kSwipeMargin && p.y >= 0 && p.y <= reach;
    };
    const int count = int(heroes_.size());
    for (int i = 1; i <= count; ++i) view->addItem(view->newItem(i, count));
    // The page listener is attached after this call, so a page change reported during the reload
    // does not reach pageSettled().
    view->reload(int(current_));
    view->onTouch(plat::weakly(this, [](HeroViewController& self, const PageViewEvent& e) {
        if (e.name == "pageChange") self.pageSettled(e.pageIdx);
    }));
    pager_ = view.get();
    // Both lists are indexed by page - 1. A null figure means that the page has not been in front
    // yet.
    pageFigures_.assign(heroes_.size(), nullptr);
    pageGrey_.assign(heroes_.size(), false);
    hero->addChild(view);
}

// Ends a turn of either kind. After a swipe the page differs from current_, so the new hero is
// taken over here. After an arrow, turnBy() has already set current_ and drawn the hero, so the
// report falls into the second branch, which just stops the page's actions and restores its scale.
// Either way paging is allowed again.
void HeroViewController::pageSettled(int page) {
    if (page >= 1 && size_t(page) <= heroes_.size() && size_t(page) != current_) {
        current_ = size_t(page);
        moveHeroListener();
        loadPageInfo();
        createFigure();
    } else if (plat::Node* layer = pager_ ? pager_->getPageItem(page) : nullptr) {
        // Back on the page it left: whole again at once.
        layer->stopAllActions();
        layer->setScale(1);
    }
    pagingAllowed_ = true;
}

// Equipment is handled on a screen that slotCallback() pushes over this one, so the slots are
// drawn again when this one appears.
void HeroViewController::viewDidAppear(bool) { updateEquip(); }

// heroListener_ holds one subscription, for the hero in front, so this must run after each change
// of current_. The event redraws just the post's label, and reads the hero at the time of the
// event.
void HeroViewController::moveHeroListener() {
    const ObjectIdPair h = currentHero();
    heroListener_ = mgr<HeroMgr>().addObjectIDEventListener<HeroMgr::HeroUpdated>(h.ObjectID, h.PrivateID, [this] {
        const HeroItem* hero = pageHeroRecord(currentHero());
        if (!hero) return;
        setText(widgets_, "lab_pos", i18nText(heroview::positionKey(hero->GetPosition())));
    });
}

void HeroViewController::next() { turnBy(1); }

void HeroViewController::previous() { turnBy(-1); }

// Moves one page forwards for a positive step and one back otherwise, round the ends as the page
// view does: of five heroes, 5 goes on to 1 and 1 goes back to 5.
void HeroViewController::turnBy(int step) {
    // A slide under way ends first: the page it reaches is the one to turn from.
    if (heroes_.empty() || !pagingAllowed_ || (pager_ && pager_->disableAuto_)) return;
    // Cleared before gotoPage(), so that a page report arriving within that call can set it again.
    // Clearing it afterwards would leave the arrows dead.
    pagingAllowed_ = false;
    const size_t n = heroes_.size();
    if (step > 0)
        current_ = current_ >= n ? 1 : current_ + 1;
    else
        current_ = current_ <= 1 ? n : current_ - 1;
    moveHeroListener();
    loadPageInfo();
    // The turn is at once; the view reports the page, which allows paging again.
    if (pager_)
        pager_->gotoPage(int(current_));
    else
        pagingAllowed_ = true;
    createFigure();
}

// Needs the page to exist and the hero's record to be found, and otherwise leaves the page as it
// is. Calling it again for a finished page makes no second figure, but the hero does speak again,
// which is why turning back to a page is heard.
void HeroViewController::createFigure() {
    // An arrow pressed within the first 0.1 seconds gets here before the timer. Without the cancel
    // the timer would run this a second time and repeat the voice.
    firstFigure_.cancel();
    const HeroItem* hero = pageHeroRecord(currentHero());
    plat::Node* layer = pager_ ? pager_->getPageItem(int(current_)) : nullptr;
    if (!layer || !hero || current_ < 1 || current_ > pageFigures_.size()) return;
    // A reference into the list, so the assignment to shown below is what records the figure for
    // this page.
    plat::Node*& shown = pageFigures_[current_ - 1];
    const bool locked = hero->star_ <= 0;
    // A page's figure is made once; a locked hero's grey one comes alive
    // when the hero is unlocked.
    if (!shown || (pageGrey_[current_ - 1] && !locked)) {
        if (shown) layer->removeChild(shown);
        auto figure = figure_.make(hero->ObjectID_, !locked);
        figure->setPosition(layer->getContentSize().width / 2, 5);
        if (figureScale_ != 1) figure->setScale(figureScale_);
        shown = figure.get();
        pageGrey_[current_ - 1] = locked;
        layer->addChild(figure);
    }
    grey_ = pageGrey_[current_ - 1];
    // Each page's hero speaks once it is shown; only a hero of the table
    // names a voice.
    if (heroview::figureArmature(hero->ObjectID_)) functionCommon::playSoundDeffect(std::to_string(hero->ObjectID_));
}

// Redraws all that depends on the hero in front except the figure, which createFigure() makes. It
// runs at loading, on each turn and on HeroChanged, so it has to undo what the hero before left
// behind, such as the captor's box and a hidden rename button.
void HeroViewController::loadPageInfo() {
    const HeroItem* hero = pageHeroRecord(currentHero());
    if (!hero) return;
    const bool held =
        hero->state_ == StateDefine::HeroState::BeCaptured || hero->state_ == StateDefine::HeroState::Dead;
    if (held) {
        // The box is filled at once if both the player and the city are already known. If not, the
        // HeroBeArrest listener fills it when the data comes.
        if (hero->capturedPlayerID_ && hero->capturedCityID_) {
            auto& others = mgr<OtherMgr>();
            if (others.GetPlayerData(*hero->capturedPlayerID_) &&
                others.GetCityData(*hero->capturedPlayerID_, *hero->capturedCityID_))
                setHeroBeArrestInfo({*hero->capturedPlayerID_});
        }
        if (rename_) rename_->setVisible(false);
    } else {
        setShown(widgets_, "panel_state", false);
        auto* name = widgets_.get("lab_name");
        // Made once, for the first hero shown who is neither captured nor dead, and from then on
        // just shown or hidden. It becomes a sibling of the name label, so both are placed in the
        // same coordinates.
        if (!rename_ && name && name->getParent()) {
            factory::ButtonParams bp;
            bp.normal = bp.pressed = bp.disabled = "btn_bg.png";
            bp.size = plat::Size{kRenameSide, kRenameSide};
            auto b = factory::newButton(bp);
            b->setName("btn_change_name");
            auto picture =
                factory::newImageView(factory::ImageParams{"img_change_name_1.png", false, {}, plat::Size{36, 36}});
            b->addChild(picture);
            functionCommon::bindButton(b.get(), this, &HeroViewController::btnRename);
            rename_ = b.get();
            name->getParent()->addChild(b, 5);
        }
        if (rename_) rename_->setVisible(true);
    }
    setText(widgets_, "lab_level", std::to_string(hero->lv_));
    setText(widgets_, "lab_pos", i18nText(heroview::positionKey(hero->GetPosition())));
    if (auto* pos = widgets_.get<UIButton>("btn_pos"))
        for (const char* state : {"normal", "pressed", "disabled"})
            pos->setButtonImage(state, {heroview::positionIcon(hero->GetPosition())});
    setText(widgets_, "lab_skill_num", std::to_string(hero->skillPoint_));
    setShown(widgets_, "panel_red_icon", hero->skillPoint_ > 0);
    updateMedals();
    if (auto* name = widgets_.get<plat::ui::Text>("lab_name")) {
        name->setString(functionCommon::convertOmissionText(
                            kNameWidth, mgr<HeroMgr>().GetHeroName(currentHero()).value_or(""), kNameFont)
                            .text);
    }
    // Comes after the name's text and the rename button's visibility are settled, since the
    // state's room and the name plate are measured from them.
    updateState();
    if (expBar_) {
        // The bar turns to the full text one level past getHeroMaxLevel(): if that is 50, level 50
        // still shows experience and 51 shows the text. btnBoost() uses the same test, and the two
        // should change together.
        if (hero->lv_ > HeroLT::getHeroMaxLevel()) {
            expBar_->refreshView(100, i18nText("hero_lv_max"));
        } else {
            const double need = hero->GetUpgradeExpAndReward().Exp;
            // 150 of 600 fills 25 percent. Experience beyond the need is capped at 100, and a need
            // of 0 counts as full, which avoids dividing by zero.
            const double fill = need > 0 ? std::min(100.0, 100.0 * double(hero->exp_) / need) : 100.0;
            expBar_->refreshView(fill, std::to_string(hero->exp_) + "/" + functionCommon::plainNumberText(need));
        }
        expBar_->setEffetLightPosition(true);
    }
    updateEquip();
    loadFragment();
}

// What the hero's army is doing goes before the hero's own state, which is used when there is no
// army entry or the entry has no text. The label is then fitted to the width left beside it, and
// the rename button is set after it.
void HeroViewController::updateState() {
    const HeroItem* hero = pageHeroRecord(currentHero());
    auto* state = widgets_.get<plat::ui::Text>("lab_state");
    if (!hero || !state) return;
    std::optional<heroview::StateText> shown;
    if (auto entry = heroview::armyEntryOf(*hero)) shown = heroview::activityText(*entry);
    if (!shown) shown = heroview::stateText(hero->state_);
    state->setString(i18nText(shown->key));
    state->setTextColor(shown->colour);
    state->setPosition(widgets_.require("lab_name").getPositionX() + 15, state->getPositionY());
    // Back to full size first, because the label is shared by all pages and may still be shrunk
    // from a longer text.
    state->setFontSize(24);
    const float win = plat::Director::shared().getWinSize().width;
    // The rename button follows the state, so the state gives it room.
    const bool renaming = rename_ && rename_->isVisible();
    // The button's drawn width; it stands beyond the plate's end.
    const float button = renaming ? rename_->drawnButtonSize().width * rename_->getScaleX() : 0;
    // In a window 640 wide, with the label at x 200 and a button drawn 56 wide, the room is 640 -
    // 200 - 5 - 61 = 374. A longer text shrinks step by step down to size 10 and, if still too
    // wide, is cut to the room.
    const float room = win - state->getPositionX() - 5 - (renaming ? button + 5 : 0);
    for (int size = 23; size >= 10 && state->getContentSize().width > room; --size) state->setFontSize(float(size));
    if (state->getContentSize().width > room)
        state->setString(functionCommon::convertOmissionText(room, state->getString(), 10).text);
    const float plateEnd = heropage::fitNamePlate(widgets_, plateEnds_);
    if (renaming) {
        // The button starts 5 beyond whichever reaches further, the state's text or the plate. Its
        // position is its centre: a text ending at 400 puts it at 405 + 28 = 433 for a width of
        // 56, and in a window 640 wide it stops at 607, so its right edge stays 5 inside.
        const float left = std::max(state->getPositionX() + state->getContentSize().width, plateEnd) + 5;
        rename_->setPosition(std::min(left + button / 2, win - 5 - button / 2), state->getPositionY() + 3);
    }
}

void HeroViewController::updateMedals() {
    // The honour wall's medals finished and not yet claimed.
    const size_t finished = mgr<TaskMgr>().finishedWallAchievements();
    setText(widgets_, "lab_medal_num", std::to_string(finished));
    setShown(widgets_, "panel_medal_icon", finished > 0);
}

void HeroViewController::updateEquip() {
    const HeroItem* hero = pageHeroRecord(currentHero());
    if (!hero) return;
    for (int slot = 1; slot <= 6; ++slot)
        if (auto* s = widgets_.get<plat::ui::ImageView>(heropage::slotWidgetName(slot)))
            heropage::drawEquipSlot(*s, slot, *hero, true);
}

// Draws one of two panels: the one with stars and the raise button, or the one with the unlock
// button. It can be called at any time, and the tap handlers call it right after sending a request
// so that the buttons reflect it.
void HeroViewController::loadFragment() {
    const HeroItem* hero = pageHeroRecord(currentHero());
    if (!hero) return;
    const heroview::Pieces p = heroview::piecesOf(*hero);
    const heroview::PagerPieces panel = heroview::pagerPieces(*hero, p);
    if (auto* b = widgets_.get<UIButton>("btn_upgrade")) {
        b->setButtonLabelString(panel.unlockLevel
                                    ? i18nText(panel.unlockKey, {{"level", std::to_string(*panel.unlockLevel)}})
                                    : i18nText(panel.unlockKey));
        // The count covers purchases of any kind, not just this hero's pieces. The button stays
        // off until PurchaseAnswered brings a redraw with none left out.
        b->setButtonEnabled(mgr<ShopMgr>().purchasesOut() == 0);
    }
    setShown(widgets_, "panel_fragment_level", panel.starPanel);
    setShown(widgets_, "panel_fragment_lock", !panel.starPanel);
    const std::string avatar = pageAvatarOf(hero->ObjectID_);
    if (panel.starPanel) {
        for (int i = 1; i <= 5; ++i) setShown(widgets_, ("img_level_" + std::to_string(i)).c_str(), i <= hero->star_);
        widgets_.require<plat::ui::ImageView>("img_fragment").loadTexture(avatar);
        auto* count = widgets_.get<plat::ui::Text>("lab_num");
        if (count) {
            count->setString(panel.atTop
                                 ? functionCommon::plainNumberText(p.own) + "/" + i18nText("hero_talent_max_level")
                                 : heroview::countText(p));
            // The box grows rightwards from beside the avatar, so that a long
            // word ("0/Max level" in Russian) never lies over the picture.
            auto& box = widgets_.require("img_num_bg");
            const auto& face = widgets_.require("img_fragment");
            const float left = face.getPositionX() +
                               (1 - face.getAnchorPoint().x) * face.getContentSize().width * face.getScaleX() + 15;
            // A count 90 wide keeps the least width of 120, and one 130 wide gives 140. Placing
            // the centre at left + width / 2 holds the left edge still while the box grows.
            const float width = std::max(120.f, count->getContentSize().width + 10);
            box.setContentSize({width, 45});
            box.setPosition(left + width / 2, box.getPositionY());
            count->setPosition(box.getPositionX(), count->getPositionY());
        }
        setShown(widgets_, "btn_up_level", panel.starUp);
        setShown(widgets_, "panel_img", panel.picture);
        if (auto* b = widgets_.get<UIButton>("btn_up_level")) {
            b->setButtonLabelString(i18nText(panel.starUpKey));
            // A captured hero's button is not held back by a star raise under way, because
            // btnStarUp() then leads to the ransom and sends no raise.
            const bool out = hero->state_ != StateDefine::HeroState::BeCaptured && mgr<HeroMgr>().starUpsOut() > 0;
            b->setButtonEnabled(!out);
        }
        // A hero unlocked while its page is open comes alive at once.
        if (current_ >= 1 && current_ <= pageGrey_.size() && pageGrey_[current_ - 1] && pageFigures_[current_ - 1])
            createFigure();
    } else {
        widgets_.require<plat::ui::ImageView>("img_fragment_up").loadTexture(avatar);
        setText(widgets_, "lab_fragment_num", heroview::countText(p));
    }
}

// Called with the players whose data has arrived. By then the page may have turned or the hero
// come free, so the hero in front is tested again, and nothing is drawn unless he is held, his
// holder is in the list and both player and city are known.
void HeroViewController::setHeroBeArrestInfo(const std::vector<int64_t>& players) {
    const HeroItem* hero = pageHeroRecord(currentHero());
    if (!hero) return;
    const bool captured = hero->state_ == StateDefine::HeroState::BeCaptured;
    if (!captured && hero->state_ != StateDefine::HeroState::Dead) return;
    if (!hero->capturedPlayerID_ || !hero->capturedCityID_) return;
    if (std::find(players.begin(), players.end(), *hero->capturedPlayerID_) == players.end()) return;
    auto& others = mgr<OtherMgr>();
    auto player = others.GetPlayerDataNotRequest(*hero->capturedPlayerID_);
    auto city = others.GetCityData(*hero->capturedPlayerID_, *hero->capturedCityID_);
    if (!player || !city) return;
    captorCity_ = city->point;
    auto* by = widgets_.get<plat::ui::Text>("lab_captured");
    auto* at = widgets_.get<plat::ui::Text>("lab_coordinate");
    if (!by || !at) return;
    by->setString(i18nText(captured ? "captured_by" : "kill_by", {{"name", player->playerName}}));
    by->setTextColor(heroview::stateText(hero->state_).colour);
    at->setString(i18nText("captured_coordinate", {{"K", std::to_string(city->point.kingdom)},
                                                   {"X", std::to_string(city->point.x)},
                                                   {"Y", std::to_string(city->point.y)}}));
    // The background grows with the wrapped texts: two labels 30 high each give 30 + 30 + 30 = 90.
    // It is measured after both texts are set, and the panel is shown last, when it is complete.
    widgets_.require("img_bg_arrest")
        .setContentSize({250, by->getContentSize().height + at->getContentSize().height + 30});
    setShown(widgets_, "panel_state", true);
}

// Does nothing until setHeroBeArrestInfo() has stored a city.
void HeroViewController::jumpToCaptor() {
    if (captorCity_) heropage::openJumpWindow(*captorCity_);
}

void HeroViewController::tip(const char* title, const char* text) { heropage::tip(title, text); }

// Returns true when the hero is still locked, after showing a tip. A missing record counts as
// locked too, so after a false the record is known to exist; btnBoost() and btnSkillPoint() rely
// on that and use it without a null test.
bool HeroViewController::judgeIsUnlock() {
    const HeroItem* hero = pageHeroRecord(currentHero());
    if (hero && hero->star_ > 0) return false;
    tip("tip_default_title", "hero_unlock_tip");
    return true;
}

void HeroViewController::btnBoost() {
    if (judgeIsUnlock()) return;
    const HeroItem* hero = pageHeroRecord(currentHero());
    if (hero->state_ == StateDefine::HeroState::BeCaptured || hero->state_ == StateDefine::HeroState::Dead) {
        tip("tip_error_title", "hero_add_exp_err");
        return;
    }
    if (hero->lv_ > HeroLT::getHeroMaxLevel()) return;
    const ObjectIdPair h = currentHero();
    navigator().pushViewController(VARO_SCREEN("PropGetController"),
                                   {{"managerid", objectCateID::HERO_GET_EXP_SHOP_ITEM},
                                    {"title", DescriptionLT::GetName(objectCateID::HERO_GET_EXP_SHOP_ITEM)},
                                    {"isCanUse", true},
                                    {"heroid", {{"ObjectID", h.ObjectID}, {"PrivateID", h.PrivateID}}}},
                                   false);
}

// The post is sent counted from 0, so post 1 goes out as 0.
void HeroViewController::btnSkillPoint() {
    if (judgeIsUnlock()) return;
    const ObjectIdPair h = currentHero();
    navigator().pushViewController(
        VARO_SCREEN("HeroSkillController"),
        {{"oid", h.ObjectID}, {"pid", h.PrivateID}, {"pos", pageHeroRecord(h)->GetPosition() - 1}}, false);
}

void HeroViewController::btnPosition() {
    if (judgeIsUnlock()) return;
    const ObjectIdPair h = currentHero();
    ScreenRegistry::global().open(VARO_SCREEN("PosSelectLayer"),
                                  {{"ObjectID", h.ObjectID}, {"PrivateID", h.PrivateID}});
}

void HeroViewController::btnRename() {
    if (judgeIsUnlock()) return;
    const ObjectIdPair h = currentHero();
    if (mgr<BagMgr>().GetCountByOID(SpecialItem::HERO_CHANGE_NAME) > 0)
        ScreenRegistry::global().open(VARO_SCREEN("ChangeNameWindow"),
                                      {{"title", i18nText("title_change_name")},
                                       {"changeobj", SpecialItem::HERO_CHANGE_NAME},
                                       {"heroID", {{"ObjectID", h.ObjectID}, {"PrivateID", h.PrivateID}}}});
    else
        ScreenRegistry::global().open(VARO_SCREEN("PropWindow"), {{"objID", SpecialItem::HERO_CHANGE_NAME}});
}

// The first case that fits decides. A hero with an unlock level leads to the castle, whatever
// pieces there are. Otherwise enough pieces are exchanged for the hero, and too few lead to the
// piece shop.
void HeroViewController::btnUnlock() {
    const HeroItem* hero = pageHeroRecord(currentHero());
    if (!hero) return;
    if (heroview::unlockLevel(hero->ObjectID_)) {
        functionCommon::openBuildingLayerByObjID(Build_Cate::Build_Castle);
        return;
    }
    if (heroview::piecesOf(*hero).enough()) {
        const auto row = ShopLT::GetShopIDByHeroID(hero->ObjectID_);
        // Without a shop row there is nothing to buy, and a purchase still out blocks a second
        // one, so a quick double tap does not spend the pieces twice.
        if (!row || mgr<ShopMgr>().purchasesOut() > 0) return;
        mgr<ShopMgr>().BuyInShop(objectCateID::SHOP_HEROEXCHANGE, *row, 1);
        loadFragment();
        return;
    }
    btnPieceShop();
}

void HeroViewController::btnStarUp() {
    const HeroItem* hero = pageHeroRecord(currentHero());
    if (!hero) return;
    if (hero->state_ == StateDefine::HeroState::BeCaptured) {
        // isBlackmail_ may be unset, which counts as no ransom asked: the player then gets a tip
        // instead of the ransom window.
        if (!hero->isBlackmail_.value_or(false)) {
            tip("tip_default_title", "tip_errdefine_1013");
            return;
        }
        heropage::openRansomWindow(*hero);
        return;
    }
    // The limit is for all heroes together, so a raise sent from one page also holds back the next
    // page's until it is answered.
    if (mgr<HeroMgr>().starUpsOut() > 0) return;
    mgr<HeroMgr>().updateHeroStar(*hero);
    loadFragment();
}

void HeroViewController::btnPieceShop() {
    navigator().pushViewController(VARO_SCREEN("HeroFlagMentShop"), {{"heroID", currentHero().ObjectID}}, false);
}

void HeroViewController::slotCallback(int slot) {
    const HeroItem* hero = pageHeroRecord(currentHero());
    if (!hero) return;
    // Slots count from 1 and equipSlot_ from 0, so slot 4 is read at index 3 below. The size test
    // here is what keeps that read inside the list.
    if (HeroLogic::GetEquipList(hero->ObjectID_, slot).empty() || size_t(slot) > hero->equipSlot_.size()) {
        tip("tip_error_title", "tip_error_title_equip_null");
        return;
    }
    const ObjectIdPair h = currentHero();
    plat::Record args{{"heroid", {{"ObjectID", h.ObjectID}, {"PrivateID", h.PrivateID}}}, {"slot", slot}};
    const ObjectIdPair e = hero->equipSlot_[size_t(slot - 1)];
    // An ObjectID of 0 marks an empty slot. The equipid is then left out of the arguments
    // altogether.
    if (e.ObjectID != 0) args["equipid"] = {{"ObjectID", e.ObjectID}, {"PrivateID", e.PrivateID}};
    navigator().pushViewController(VARO_SCREEN("EquipInfoViewController"), args, false);
}

// The listeners and the timer go first, so that none of them runs into a screen half taken down.
// The atlas is unloaded last, after the figure's release and the base class's cleanup.
void HeroViewController::onCleanup() {
    listening_.clear();
    heroListener_.cancel();
    firstFigure_.cancel();
    figure_.release();
    SimpleControllerBase::onCleanup();
    mgr<ResLoadMgr>().unloadUITexturePacker(kAtlas);
}

namespace {
// args: {heroIndex}, {heroID: {ObjectID, PrivateID}}, {oid}; all optional.
const ScreenRegistration VARO_UNIQUE_NAME(registration){
    "HeroViewController", ScreenKind::Screen,
    [](const plat::Record& args) {
        std::optional<int64_t> index, oid;
        std::optional<ObjectIdPair> hero;
        // Arguments that are not a record leave all three options empty, which opens the whole
        // list at its first hero. A heroID that is not itself a record is passed over, and one
        // lacking a field reads that field as 0.
        if (args.is_object()) {
            if (auto it = args.find("heroIndex"); it != args.end()) index = plat::numberAs<int64_t>(*it);
            if (auto it = args.find("oid"); it != args.end()) oid = plat::numberAs<int64_t>(*it);
            if (auto it = args.find("heroID"); it != args.end() && it->is_object())
                hero =
                    ObjectIdPair{plat::field<int64_t>(*it, "ObjectID", 0), plat::field<int64_t>(*it, "PrivateID", 0)};
        }
        return HeroViewController::create(index, hero, oid);
    },
    ScreenOptions().demo(R"({})")};
}  // namespace

}  // namespace varo
