/*
 * Draws the four posts of one cabinet category and turns taps into requests to CityMgr. init
 * builds the cells, fills those already held and subscribes to the manager's events. A tap on a
 * post goes to imgCallBack, which records it in cabinetID_ and moves the strip; a tap on a hero
 * goes to selectHero, which pairs him with that post, lets cabinetrules name the case and opens
 * CabinetWindow. The window's sure button sends the request. No request changes a cell by itself,
 * and cell updates look up the post in cells_, so ids of other categories fall through.
 */
#include "app/views/titan/cabinet/CabinetCellLayer.h"

#include "app/ModuleMgr.h"
#include "app/config/ltable/BuildLT.h"
#include "app/config/ltable/DescriptionLT.h"
#include "app/constant/StateDefine.h"
#include "app/constant/objectCate.h"
#include "app/kit/window/SimpleTipWindow.h"
#include "app/models/ErrHandle.h"
#include "app/models/city/CityMgr.h"
#include "app/models/gViewEvent.h"
#include "app/models/hero/HeroItem.h"
#include "app/models/hero/HeroMgr.h"
#include "app/models/player/PlayerMgr.h"
#include "app/resmgr/ResLoadMgr.h"
#include "app/util/I18n.h"
#include "app/util/functionCommon/Language.h"
#include "app/widgets/BindButton.h"
#include "app/widgets/PopupPlacement.h"
#include "app/widgets/TapHandling.h"
#include "app/widgets/UIPushButton.h"
#include "app/widgets/WidgetFactories.h"
#include "app/widgets/WidgetText.h"
#include "platform/core/WeakCallback.h"
#include "platform/engine/Action.h"
#include "platform/ui/ImageView.h"
#include "platform/ui/ListView.h"
#include "platform/ui/Text.h"

namespace varo {

namespace {

// init loads this list and onCleanup unloads it, so an added sheet is covered at both ends.
const char* const kCabinetSheets[] = {"rechargetp", "armytp"};
constexpr plat::Color kCabinetWhite{255, 255, 255};
constexpr plat::Color kCabinetRed{255, 60, 60};
constexpr plat::Color kCabinetGrey{110, 110, 110};
constexpr int kCabinetTipZ = 99;
// The post cell's layout size, shown smaller so that two rows stand above
// the hero strip.
constexpr float kCellWidth = 200, kCellHeight = 250, kCellScale = 0.9f;
// Marks the strip's running move, so that slide can find it and stop it before starting the next.
constexpr int kCabinetSlideTag = 0x5ab1;

// A name the layout does not hold is skipped.
void cabinetShown(const WidgetStore& w, const std::string& name, bool on) {
    if (auto* n = w.get(name)) n->setVisible(on);
}
// Without an icon id in the table the object id itself is used, so 24000 gives avatar_24000.png.
std::string cabinetAvatar(int64_t heroObjectID) {
    return "avatar_" + std::to_string(DescriptionLT::GetIconID(heroObjectID).value_or(heroObjectID)) + ".png";
}
// Three stars show images 1 to 3 and hide 4 and 5; zero hides all five, and anything above five
// shows just the five.
void cabinetStars(const WidgetStore& w, const std::string& prefix, int64_t stars) {
    for (int i = 1; i <= 5; ++i) cabinetShown(w, prefix + std::to_string(i), i <= stars);
}
// A bonus line too long for the cell's width takes a second line below the
// hero's stars rather than shrinking; only a third line scales it down.
void cabinetFitLines(plat::ui::Text& label, float width) {
    // The label is reused for each new text, so the wrap width and scale of the last one are
    // cleared first. Otherwise the width measured next would be that of the wrapped text and not
    // of the single line.
    label.setTextAreaSize({0, 0});
    label.setScale(1.f);
    if (label.getContentSize().width <= width) return;
    label.setTextHorizontalAlignment(plat::TextHAlignment::Center);
    label.setTextAreaSize({width, 0});
    // Three lines give a scale of 2/3 and four give 1/2, which keeps the text about as tall as two
    // full lines.
    if (const size_t lines = label.label().getLineCount(); lines > 2) label.setScale(2.f / float(lines));
}

}  // namespace

// ---- a hero card of the strip ----

std::shared_ptr<CabinetHeroCell> CabinetHeroCell::create(int64_t heroObjectID, const HeroItem& hero,
                                                         Highlight highlight) {
    // The object id is set ahead of init because init already needs it for the portrait and the
    // state mark.
    return plat::makeNode<CabinetHeroCell>(
        plat::beforeInit([&](CabinetHeroCell& cell) { cell.objectID_ = heroObjectID; }), hero, std::move(highlight));
}

// Id, state and usability are copied from the hero here and the reference is not kept. The card
// therefore shows the hero as he was when the strip was built; only the appointment is looked up
// again later, in refreshStateMark.
void CabinetHeroCell::init(const HeroItem& hero, Highlight highlight) {
    setName("CabinetHeroCell");
    highlight_ = std::move(highlight);
    heroID_ = hero.id();
    state_ = hero.state_;
    usable_ = cabinetrules::usable(hero);
    if (auto loaded = factory::loadCsbLayer(kLayout, &widgets_)) {
        setContentSize(loaded->root->getContentSize());
        addChild(loaded->root);
    }
    if (auto* icon = widgets_.get<plat::ui::ImageView>("img_hero_icon")) {
        icon->loadTexture(cabinetAvatar(objectID_));
        if (!usable_) icon->setColor(kCabinetGrey);
    }
    auto* frame = widgets_.get<plat::ui::ImageView>("img_icon_bg_1");
    if (frame) {
        frame->setTouchEnabled(usable_);
        if (!usable_) {
            frame->loadTexture("img_army_frame.png");
            frame->setColor(kCabinetGrey);
        }
        if (usable_)
            functionCommon::registerWidgetTouchEventListener(
                frame, plat::weakly(this, [](CabinetHeroCell& self, plat::ui::Widget&) { self.tapHero(); }));
    }
    cabinetShown(widgets_, "img_lock", !usable_);
    // A captured or dead hero gets a red caption in place of his level, and his lock is hidden
    // again. The lock is thus left for heroes who are unusable only because they have no stars.
    if (state_ == StateDefine::HeroState::BeCaptured || state_ == StateDefine::HeroState::Dead) {
        const bool captured = state_ == StateDefine::HeroState::BeCaptured;
        setText(widgets_, "lab_position", i18nText(captured ? "mail_hero_becaptured" : "mail_hero_dead"));
        if (auto* caption = widgets_.get<plat::ui::Text>("lab_position")) caption->setTextColor(kCabinetRed);
        cabinetShown(widgets_, "img_lock", false);
    } else {
        setText(widgets_, "lab_position", "LV" + std::to_string(hero.lv_));
    }
    cabinetShown(widgets_, "panel_star", true);
    cabinetStars(widgets_, "img_star_", hero.star_);
    refreshStateMark();
}

// The frame of an unusable hero takes no touches, but this method is public, so the check is
// repeated here.
void CabinetHeroCell::tapHero() {
    if (!usable_ || !highlight_) return;
    highlight_(objectID_);
}

void CabinetHeroCell::setSelected(bool on) { cabinetShown(widgets_, "img_select_light", on); }

// An appointment outranks the captive and dead marks. With none of the three the image is hidden
// and no texture is loaded. Apart from the appointment it relies on state_, so init must set that
// before calling it.
void CabinetHeroCell::refreshStateMark() {
    auto* mark = widgets_.get<plat::ui::ImageView>("img_state");
    if (!mark) return;
    std::string image;
    if (mgr<CityMgr>().getAllianceCabinetHeroID(objectID_))
        image = "icon_cabinet_appointment.png";
    else if (state_ == StateDefine::HeroState::BeCaptured)
        image = "icon_cabinet_captive.png";
    else if (state_ == StateDefine::HeroState::Dead)
        image = "icon_cabinet_dead.png";
    mark->setVisible(!image.empty());
    if (!image.empty()) mark->loadTexture(image);
}

// ---- the post panel ----

std::shared_ptr<CabinetCellLayer> CabinetCellLayer::create(int category, plat::Size size) {
    return plat::makeNode<CabinetCellLayer>(category, size);
}

void CabinetCellLayer::init(int category, plat::Size size) {
    setName("CabinetCellLayer");
    setContentSize(size);
    for (const char* sheet : kCabinetSheets) mgr<ResLoadMgr>().loadUITexturePacker(sheet);
    category_ = category;
    posts_ = cabinetrules::postsOf(category);
    // The head post alone above, the other three side by side below it,
    // both rows clear of the hero strip when it is up.
    const float top = size.height - 5, h = kCellHeight * kCellScale, w = kCellWidth * kCellScale;
    // Cells measure 180 by 225 after scaling. In a 600 by 500 panel the top is 495, so the head
    // post stands at (210, 270) and the lower ones at x 22, 210 and 398 with y 41. The 8 is the
    // gap between columns, the 4 the gap between rows, and the middle one lines up under the head.
    buildPost(posts_[0], {size.width / 2 - w / 2, top - h});
    for (int i = 1; i < 4; ++i)
        buildPost(posts_[size_t(i)], {size.width / 2 - w * 1.5f - 8 + (w + 8) * float(i - 1), top - 2 * h - 4});
    // This runs after the cells are built, since setData finds them through cells_. A post whose
    // holder is not among the HeroMgr heroes stays empty, as buildPost left it.
    for (int64_t post : posts_) {
        if (auto holder = mgr<CityMgr>().getAllianceCabinetHeroList(post))
            if (const HeroItem* hero = mgr<HeroMgr>().GetHeroItemByID(*holder)) setData(post, *hero);
    }
    // These handlers capture a bare this, so the three subscriptions are held as members and
    // cancelled in onCleanup.
    unlocked_ = mgr<CityMgr>().addEventListener<CityMgr::CabinetUnlocked>(
        [this](const CityMgr::CabinetUnlocked& e) { refreshUnlockHeroCard(e.cabinetID); });
    appointed_ = mgr<CityMgr>().addEventListener<CityMgr::CabinetAppointed>([this] { appointmentCallBack(); });
    // The removal's post empties once the server confirms it.
    removed_ =
        mgr<CityMgr>().addEventListener<CityMgr::CabinetUnlockRemove>([this](const CityMgr::CabinetUnlockRemove& e) {
            if (cells_.count(e.cabinetID)) showEmpty(e.cabinetID);
            // Done for posts of other categories too: the strip lists heroes regardless of
            // category, so the freed hero may have a card here.
            refreshMarks();
        });
}

// The four cells load the same layout and so share widget names, which is why each has its own
// store. If the layout fails to load, the post never enters cells_ and later updates skip it.
void CabinetCellLayer::buildPost(int64_t post, plat::Vec2 at) {
    Post cell;
    cell.widgets = std::make_unique<WidgetStore>("cabinet_cell " + std::to_string(post));
    auto loaded = factory::loadCsbLayer(kCellLayout, cell.widgets.get());
    if (!loaded) return;
    loaded->root->setName("post_" + std::to_string(post));
    loaded->root->setPosition(at);
    loaded->root->setScale(kCellScale);
    addChild(loaded->root);
    cell.root = loaded->root.get();
    const WidgetStore& w = *cell.widgets;
    setText(w, "lab_name1", DescriptionLT::GetName(post));
    // The post id is captured by value, as one handler serves all four cells, and the weak
    // callback does not keep the layer alive.
    if (auto* bg = w.get("img_bg1"))
        functionCommon::registerWidgetTouchEventListener(
            bg, plat::weakly(this, [post](CabinetCellLayer& self, plat::ui::Widget&) { self.imgCallBack(post); }));
    if (auto* close = w.get("img_close1"))
        functionCommon::registerWidgetTouchEventListener(
            close,
            plat::weakly(this, [post](CabinetCellLayer& self, plat::ui::Widget&) { self.imgCloseCallback(post); }));
    if (auto* icon = w.get("panel_icon1")) icon->setTouchEnabled(false);
    // The cell must be in the map before showEmpty looks it up. The reference w stays good through
    // the move, because only the unique_ptr changes hands and the store stays where it is.
    cells_[post] = std::move(cell);
    showEmpty(post);
}

// Null means the post belongs to another category or its layout did not load; callers take that as
// nothing to draw.
const WidgetStore* CabinetCellLayer::postWidgets(int64_t post) const {
    auto it = cells_.find(post);
    return it == cells_.end() ? nullptr : it->second.widgets.get();
}

// Also null before the first tap on a post, as the cards are created together with the strip.
CabinetHeroCell* CabinetCellLayer::heroCard(int64_t heroObjectID) const {
    for (auto* c : cardList_)
        if (c->heroObjectID() == heroObjectID) return c;
    return nullptr;
}

// Empty posts pass 1 here and so show what a one-star hero would bring; held posts pass their
// hero's stars. The text turns red while the post is locked.
void CabinetCellLayer::setLabel(int64_t post, int64_t stars) {
    const WidgetStore* w = postWidgets(post);
    if (!w) return;
    auto* label = w->get<plat::ui::Text>("lab_add_pro1");
    if (!label) return;
    label->setString(cabinetrules::benefitLabel(post, stars));
    label->setTextColor(mgr<CityMgr>().getUnlockCabinet(post) ? kCabinetWhite : kCabinetRed);
    cabinetFitLines(*label, 180);
}

// A locked post also loses its add sign, but an open one does not gain it here. Whether to show it
// depends on the post being empty, so that is left to the caller.
void CabinetCellLayer::setImgLockIsvisible(int64_t post) {
    const WidgetStore* w = postWidgets(post);
    if (!w) return;
    const bool open = mgr<CityMgr>().getUnlockCabinet(post);
    cabinetShown(*w, "img_lock1", !open);
    if (!open) cabinetShown(*w, "img_add", false);
}

// Each part that showEmpty may have changed is set back here, so a cell can go from empty to held
// and back in any order.
void CabinetCellLayer::setData(int64_t post, const HeroItem& hero) {
    const WidgetStore* w = postWidgets(post);
    if (!w) return;
    cabinetShown(*w, "panel_icon1", true);
    cabinetShown(*w, "img_lock1", false);
    cabinetShown(*w, "img_add", false);
    cabinetShown(*w, "img_close1", true);
    setText(*w, "lab_lv1", "LV" + std::to_string(hero.lv_));
    if (auto* icon = w->get<plat::ui::ImageView>("img_icon1")) icon->loadTexture(cabinetAvatar(hero.ObjectID_));
    cabinetStars(*w, "img_star1_", hero.star_);
    setLabel(post, hero.star_);
}

void CabinetCellLayer::showEmpty(int64_t post) {
    const WidgetStore* w = postWidgets(post);
    if (!w) return;
    cabinetShown(*w, "panel_icon1", false);
    cabinetStars(*w, "img_star1_", 0);
    cabinetShown(*w, "img_close1", false);
    setImgLockIsvisible(post);
    // Together with the call above, this leaves exactly one of the two signs on an empty post: the
    // lock or the add sign.
    if (mgr<CityMgr>().getUnlockCabinet(post)) cabinetShown(*w, "img_add", true);
    setLabel(post, 1);
}

// A tap on a different post opens the strip, and a tap on the same one toggles it. From the start,
// with the slides given time to finish, 321001 opens it, 321001 again closes it and 321002 opens
// it. oldTag_ begins at 0, which no post id equals, so the first tap counts as a different post.
void CabinetCellLayer::imgCallBack(int64_t post) {
    cabinetID_ = post;
    for (const auto& [id, cell] : cells_) cabinetShown(*cell.widgets, "img_select1", id == post);
    if (!strip_) buildStrip();
    if (post != oldTag_)
        slide(true);
    else
        slide(!sliderDown_);
    oldTag_ = post;
    // For a locked post the slide begun just above is replaced at once by one to the closed
    // position, and the unlock tip appears instead of a choice of heroes.
    if (!mgr<CityMgr>().getUnlockCabinet(post)) {
        isUnlockCabinet(post);
        slide(false);
    }
    for (auto* card : cardList_) card->getCabinetID(post);
}

// Built on the first tap of a post and then kept. If the layout fails to load, strip_ stays null,
// slide does nothing and the next tap tries again.
void CabinetCellLayer::buildStrip() {
    WidgetStore w("cabinet_bottom");
    auto loaded = factory::loadCsbLayer(kStripLayout, &w);
    if (!loaded) return;
    stripOpenY_ = 0;
    // The closed position is one strip height below the open one: a strip 160 high rests at y -160
    // and opens to 0.
    stripClosedY_ = -loaded->root->getContentSize().height;
    loaded->root->setName("cabinet_bottom");
    loaded->root->setPosition(0, stripClosedY_);
    addChild(loaded->root, 5);
    strip_ = loaded->root.get();
    auto* holder = w.get("panel_list");
    if (!holder) return;
    auto list = plat::ui::ListView::create(holder->getContentSize());
    list->setName("list_heroes");
    list->setDirection(plat::ui::ScrollView::Direction::Horizontal);
    list->setItemsMargin(6);
    holder->addChild(list);
    for (const HeroItem* hero : mgr<HeroMgr>().getAllHeroDataForStarList()) {
        if (!hero) continue;
        auto card = CabinetHeroCell::create(
            hero->ObjectID_, *hero,
            plat::weakly(this, [](CabinetCellLayer& self, int64_t id) { self.selectHero(id); }));
        // cardList_ holds bare pointers for lookup and marking; the list view is what holds the
        // cards as children.
        cardList_.push_back(card.get());
        list->pushBackCustomItem(card);
    }
    list->doLayout();
}

void CabinetCellLayer::slide(bool open) {
    if (!strip_) return;
    // Without this, two quick taps would leave two moves pulling the strip to different heights.
    strip_->stopActionByTag(kCabinetSlideTag);
    const float y = open ? stripOpenY_ : stripClosedY_;
    // sliderDown_ changes only when the move has ended, half a second later. A slide that is
    // stopped early takes its callback with it, so the flag tells the last position reached and
    // not the one aimed at.
    auto move = plat::Sequence::create(
        {plat::MoveTo::create(kSlide, {0, y}),
         plat::CallFunc::create(plat::weakly(this, [open](CabinetCellLayer& self) { self.sliderDown_ = open; }))});
    move->setTag(kCabinetSlideTag);
    strip_->runAction(move);
}

// Explains the unlock condition and acts only once the tip is confirmed. The text is chosen by the
// condition's key, so key 109 reads tip_cabinet_109, and its value is cut to a whole number for
// display. A post without a condition shows no tip.
void CabinetCellLayer::isUnlockCabinet(int64_t post) {
    const auto cond = BuildLT::getUnlock(post);
    if (!cond) return;
    SimpleTipWindow::Param p;
    p.title = i18nText("tip_default_title");
    p.content = i18nText("tip_cabinet_" + std::to_string(cond->key), {{"count", int64_t(cond->value)}});
    p.callback = plat::weakly(this, [post](CabinetCellLayer& self) {
        (void)self;
        // Gold is counted when the tip is confirmed and not when it opens, so gold gained or spent
        // in between is taken into account.
        switch (cabinetrules::unlockAction(post, mgr<PlayerMgr>().GetGoodsCount(objectCateID::GOLD))) {
            case cabinetrules::Unlock::Pay:
                mgr<CityMgr>().reqUnlockCabinet(post, {0, 0});
                break;
            case cabinetrules::Unlock::Recharge:
                ErrHandle::PopGoToRecharge();
                break;
            case cabinetrules::Unlock::Nothing:
                break;
        }
    });
    functionCommon::addWidgetToCurWindow(SimpleTipWindow::create(std::move(p)), kCabinetTipZ);
}

// A post with no holder sends nothing.
void CabinetCellLayer::imgCloseCallback(int64_t post) {
    // The post keeps its hero until the server confirms the removal: a
    // refused one leaves him shown where the list still holds him.
    if (auto holder = mgr<CityMgr>().getAllianceCabinetHeroList(post))
        mgr<CityMgr>().reqCanleCabinet(post, *holder, true);
}

// The highlight moves to the tapped card first, even if no post is selected yet and nothing more
// follows.
void CabinetCellLayer::selectHero(int64_t heroObjectID) {
    for (auto* card : cardList_) card->setSelected(card->heroObjectID() == heroObjectID);
    CabinetHeroCell* card = heroCard(heroObjectID);
    if (!card || cabinetID_ == 0) return;
    auto& city = mgr<CityMgr>();
    const auto held = city.getAllianceCabinetHeroID(heroObjectID);
    // With 321000 selected and held by one hero, tapping another who serves in 321001 gives Case2:
    // 321001 is the post he leaves and the present holder is the one he replaces. For a hero
    // without a post, oldPost is empty.
    const auto c = cabinetrules::appointCase(cabinetID_, held ? std::optional<int64_t>(held->post) : std::nullopt,
                                             city.getAllianceCabinetHeroList(cabinetID_));
    if (c.what == cabinetrules::Appoint::AlreadyHere) {
        SimpleTipWindow::Param p;
        p.title = i18nText("tip_default_title");
        p.content = i18nText("cabinet_cell_conmon_tip");
        functionCommon::addWidgetToCurWindow(SimpleTipWindow::create(std::move(p)), kCabinetTipZ);
        return;
    }
    // The case travels as a plain number, which the window uses to pick its sentence, so the enum
    // values and the window's switch must agree.
    functionCommon::addWidgetToCurWindow(
        CabinetWindow::create(c.oldPost, cabinetID_, c.oldHero, card->heroID(), int(c.what)), kCabinetTipZ);
}

// The event is taken without a post id, and one appointment can both empty a post and change the
// holder of another. So all four are read again from the manager.
void CabinetCellLayer::appointmentCallBack() {
    for (int64_t post : posts_) {
        const auto holder = mgr<CityMgr>().getAllianceCabinetHeroList(post);
        const HeroItem* hero = holder ? mgr<HeroMgr>().GetHeroItemByID(*holder) : nullptr;
        if (hero)
            setData(post, *hero);
        else
            showEmpty(post);
    }
    refreshMarks();
}

// The lock and the label colour are read from CityMgr again, so the manager must have recorded the
// unlock before it raises the event. The label shows the one-star bonus, as on other empty posts.
void CabinetCellLayer::refreshUnlockHeroCard(int64_t post) {
    const WidgetStore* w = postWidgets(post);
    if (!w) return;
    cabinetShown(*w, "panel_icon1", false);
    setImgLockIsvisible(post);
    setLabel(post, 1);
    cabinetShown(*w, "img_add", true);
}

void CabinetCellLayer::refreshMarks() {
    for (auto* card : cardList_) card->refreshStateMark();
}

void CabinetCellLayer::onCleanup() {
    // The handlers are cut off before the base class cleans up, so no manager event reaches a
    // layer that is being taken down.
    unlocked_.cancel();
    appointed_.cancel();
    removed_.cancel();
    for (const char* sheet : kCabinetSheets) mgr<ResLoadMgr>().unloadUITexturePacker(sheet);
    plat::ui::Layout::onCleanup();
}

// ---- the confirm window ----

std::shared_ptr<CabinetWindow> CabinetWindow::create(std::optional<int64_t> oldPost, int64_t newPost,
                                                     std::optional<ObjectIdPair> oldHero, ObjectIdPair newHero,
                                                     int caseNumber) {
    // All of this happens before init, which reads the posts, heroes and case to write its texts.
    return plat::makeNode<CabinetWindow>(plat::beforeInit([&](CabinetWindow& window) {
        window.oldPost_ = oldPost;
        window.newPost_ = newPost;
        window.oldHero_ = oldHero;
        window.newHero_ = newHero;
        window.case_ = caseNumber;
        window.initWindow();
    }));
}

void CabinetWindow::init() {
    setName("CabinetWindow");
    if (auto loaded = factory::loadCsbLayer(kLayout, &widgets_)) addToWindowCenter(loaded->root);
    if (auto* bg = widgets_.get("img_bg")) bg->setTouchEnabled(true);
    functionCommon::bindButton(widgets_.get<UIPushButton>("btn_close"), this, &CabinetWindow::closeWindow);
    functionCommon::bindButton(widgets_.get<UIPushButton>("btn_not"), this, &CabinetWindow::closeWindow);
    functionCommon::bindButton(widgets_.get<UIPushButton>("btn_sure"), this, &CabinetWindow::btnSureCallback);
    setText(widgets_, "lab_title", i18nText("cabinet_window_title"));
    setText(widgets_, "lab_title_1", i18nText("cabinet_window_title1"));
    setText(widgets_, "lab_title_2", i18nText("cabinet_window_title2"));
    setText(widgets_, "lab_sure", i18nText("btn_title_sure"));
    setText(widgets_, "lab_not", i18nText("btn_title_cancel"));

    auto& heroes = mgr<HeroMgr>();
    // Gain and loss are both worked out with the new hero's stars, since he is the one who leaves
    // the old post. With 2 stars, a new post worth 0.25 a star shows plus 50 percent.
    const int64_t stars = heroes.getHeroStarCount(newHero_);
    auto* first = widgets_.get<plat::ui::Text>("lab_property1");
    auto* second = widgets_.get<plat::ui::Text>("lab_property2");
    // When a post is given up, the loss stands first in red and the gain second in white.
    // Otherwise the gain moves to the first line, and the second line and the arrow are hidden.
    if (oldPost_ && first && second) {
        second->setString(cabinetrules::bonusLine(newPost_, stars, '+'));
        second->setTextColor(kCabinetWhite);
        first->setString(cabinetrules::bonusLine(*oldPost_, stars, '-'));
        first->setTextColor(kCabinetRed);
    } else if (first) {
        first->setString(cabinetrules::bonusLine(newPost_, stars, '+'));
        first->setTextColor(kCabinetWhite);
        if (second) second->setVisible(false);
        if (auto* arrow = widgets_.get("Image_3_0")) arrow->setVisible(false);
    }

    const std::string hero = heroes.GetHeroName(newHero_).value_or("");
    const std::string oldHero = oldHero_ ? heroes.GetHeroName(*oldHero_).value_or("") : "";
    const std::string post = DescriptionLT::GetName(newPost_);
    const std::string oldPost = oldPost_ ? DescriptionLT::GetName(*oldPost_) : "";
    std::string text;
    // The placeholders shift with the case: name3 is the replaced hero in case 2 but the new post
    // in cases 3 and 4. Other numbers use the plain text with hero and post.
    switch (case_) {
        case 2:
            text = i18nText("cabinet_property_2",
                            {{"name1", hero}, {"name2", oldPost}, {"name3", oldHero}, {"name4", post}});
            break;
        case 3:
            text = i18nText("cabinet_property_3", {{"name1", hero}, {"name2", oldPost}, {"name3", post}});
            break;
        case 4:
            text = i18nText("cabinet_property_4", {{"name1", hero}, {"name2", oldHero}, {"name3", post}});
            break;
        default:
            text = i18nText("cabinet_property_1", {{"name1", hero}, {"name2", post}});
            break;
    }
    if (auto* content = widgets_.get<plat::ui::Text>("lab_content")) {
        content->setString(text);
        content->setTextHorizontalAlignment(functionCommon::isArabLanguageVersion() ? plat::TextHAlignment::Right
                                                                                    : plat::TextHAlignment::Left);
    }
}

// Nothing is drawn here; the posts change when the manager reports the appointment.
void CabinetWindow::btnSureCallback() {
    mgr<CityMgr>().reqAppointmentCabinet(newPost_, newHero_);
    closeWindow();
}

}  // namespace varo
