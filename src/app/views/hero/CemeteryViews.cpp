/*
 * Shows the heroes that lie dead and lets the player revive one. The cemetery lists a row for each
 * dead hero, and a row's button opens the revival screen with that hero's id pair. That screen
 * works out the experience and level the hero would come back with, shows the time left, and sends
 * the request through a window for the revival item. HeroMgr holds the shared state: the screens
 * keep id pairs and look the record up again, and its events rebuild the list, close the revival
 * screen or refresh its button. Subscriptions and timers are dropped in onCleanup.
 */
#include "app/views/hero/CemeteryViews.h"

#include <cmath>

#include "app/Mgr.h"
#include "app/config/ltable/BuildLT.h"
#include "app/config/ltable/DescriptionLT.h"
#include "app/config/ltable/HeroLT.h"
#include "app/constant/Build_Cate.h"
#include "app/constant/StateDefine.h"
#include "app/controllers/BuildingOpeners.h"
#include "app/controllers/ScreenRegistry.h"
#include "app/controllers/UINavigationController.h"
#include "app/kit/items/PropWindow.h"
#include "app/kit/overlays/WaitingView.h"
#include "app/kit/window/SimpleTipWindow.h"
#include "app/kit/window/WindowWithALabel.h"
#include "app/logic/MoreInfoLogic.h"
#include "app/models/city/CityItem.h"
#include "app/models/city/CityMgr.h"
#include "app/models/hero/HeroItem.h"
#include "app/models/hero/HeroMgr.h"
#include "app/resmgr/ResLoadMgr.h"
#include "app/util/I18n.h"
#include "app/util/functionCommon/Time.h"
#include "app/views/hero/HeroViewRules.h"
#include "app/widgets/BindButton.h"
#include "app/widgets/PopupPlacement.h"
#include "app/widgets/TapHandling.h"
#include "app/widgets/UIPushButton.h"
#include "app/widgets/WidgetFactories.h"
#include "app/widgets/WidgetText.h"
#include "app/widgets/list/UIListView.h"
#include "platform/core/WeakCallback.h"
#include "platform/engine/Director.h"
#include "platform/ui/ImageView.h"
#include "platform/ui/Layout.h"
#include "platform/ui/Text.h"

namespace varo {

namespace {

constexpr int kWindowZ = 99;
// The strip left free above the list: in a window 1136 high the list gets 1136 - 105 = 1031.
constexpr float kTitleHeight = 105;
constexpr float kListWidth = 640;

// Null when the manager has no such hero, so each caller checks the result. Look the hero up at
// each use instead of keeping the pointer, since a row or a clock can outlast the record.
const HeroItem* record(ObjectIdPair id) { return mgr<HeroMgr>().GetHeroItemByID(id); }
std::string timeText(int64_t seconds) { return functionCommon::getTimeStringBySeconds(double(seconds)); }
std::string postName(int64_t post) { return i18nText(heroview::positionKey(post)); }

}  // namespace

namespace cemetery {

// The share of experience a revived hero keeps, read from the altar's level. No city, no altar or
// no table entry gives 0, which revive() takes as a reason to refuse.
double keptFraction() {
    const CityItem* city = mgr<CityMgr>().GetCurrentCityItem();
    const int64_t level = city ? city->GetBuildingLevel(Build_Cate::Build_HeroExpAltar).first : 0;
    if (level <= 0) return 0;
    return BuildLT::GetInheritExp(Build_Cate::Build_HeroExpAltar, level).value_or(0);
}

// Adds the experience behind the hero's level to what was gained since, then takes the share and
// rounds down: 1000 for the level, 251 on top and a fraction of 0.5 give 1251 * 0.5 = 625.5, so
// 625 is kept.
int64_t keptExp(double expToLevel, int64_t exp, double fraction) {
    return static_cast<int64_t>(std::floor((double(exp) + expToLevel) * fraction));
}

// Takes the total that keptExp returns, not the experience within a level, because the table turns
// a total into a level.
int64_t revivedLevel(int64_t kept) { return HeroLT::GetHeroLv(double(kept)); }

}  // namespace cemetery

// ---- the countdown block ----

std::shared_ptr<MiniClockView> MiniClockView::create(std::function<int64_t()> callback) {
    std::shared_ptr<MiniClockView> view(new MiniClockView());
    view->callback_ = std::move(callback);
    view->setContentSize({247, 66});
    auto frame = factory::newImageView(factory::ImageParams{"spr9_gray_1.png", true, {}, plat::Size{232, 44}});
    frame->setPosition(247.f / 2, 33);
    view->addChild(frame);
    auto clock = factory::newImageView("icon_time1.png");
    // The game's 24-point clock at 1.5 times, inside the 44-high frame:
    // the drawn picture is larger, for the screens that show it large.
    clock->setContentSize({24, 24});
    clock->setScale(1.5f);
    clock->setPosition(30, 33);
    view->addChild(clock, 1);
    auto label = plat::ui::Text::create(timeText(0), "", 26);
    label->setTextColor({255, 255, 255, 255});
    label->setPosition(140, 33);
    label->setName("lab_time");
    view->label_ = label.get();
    view->addChild(label, 1);
    view->startTimer();
    return view;
}

// The cast holds because create() fills label_ with a Text and nothing else here changes it.
const std::string& MiniClockView::shown() const { return static_cast<plat::ui::Text*>(label_)->getString(); }

// Cancels the running timer first, so a repeated call restarts the clock instead of adding a
// second one.
void MiniClockView::startTimer() {
    stopTimer();
    timer_ = schedule(plat::weakly(this, [](MiniClockView& v, double) { v.tick(); }), 1);
}

void MiniClockView::stopTimer() { timer_.cancel(); }

// Without a callback the time counts as 0. The text is written before the timer stops, so the last
// thing shown is the finished time; after that the clock moves again only through startTimer().
void MiniClockView::tick() {
    const int64_t left = callback_ ? callback_() : 0;
    static_cast<plat::ui::Text*>(label_)->setString(timeText(left));
    if (left <= 0) stopTimer();
}

void MiniClockView::onCleanup() {
    stopTimer();
    plat::ui::Layout::onCleanup();
}

// ---- a row ----

std::shared_ptr<CemeteryCellLayer> CemeteryCellLayer::create(ObjectIdPair hero) {
    return plat::makeNode<CemeteryCellLayer>(hero);
}

void CemeteryCellLayer::init(ObjectIdPair hero) {
    hero_ = hero;
    if (auto loaded = factory::loadLayer(kLayout, &widgets_)) {
        setContentSize(loaded->root->getContentSize());
        addChild(loaded->root);
    }
    const HeroItem* h = record(hero);
    // A hero without a record leaves the row with the bare layout: no texts, no bound button and
    // no timer.
    if (!h) return;
    if (auto* head = widgets_.get<plat::ui::ImageView>("img_head"))
        if (auto icon = DescriptionLT::GetIcon(h->ObjectID_, {false, "avatar_", ""})) head->loadTexture(*icon);
    const std::string name = mgr<HeroMgr>().GetHeroName(hero).value_or("");
    setText(widgets_, "lab_name", name);
    setText(widgets_, "lab_level", i18nText("prison_lv", {{"name", name}, {"lv", h->lv_}}));
    setText(widgets_, "lab_position", i18nText("prison_position", {{"name", postName(h->GetPosition())}}));
    setText(widgets_, "lab_time", i18nText("relive_time_str") + " " + timeText(0));
    if (auto* b = widgets_.get<UIPushButton>("btn_check")) {
        b->setButtonLabelString(i18nText("cemetery_btn_relive"));
        functionCommon::bindButton(b, this, &CemeteryCellLayer::check);
    }
    timer_ = schedule(plat::weakly(this, [](CemeteryCellLayer& r, double) { r.tick(); }), 1);
}

// A hero that has gone from the manager counts as 0 seconds left, which also ends the timer.
void CemeteryCellLayer::tick() {
    const HeroItem* h = record(hero_);
    const int64_t left = h ? h->getHeroReliveRemainTime() : 0;
    setText(widgets_, "lab_time", i18nText("relive_time_str") + " " + timeText(left));
    if (left <= 0) timer_.cancel();
}

// Passes both halves of the id nested under "heroID", the form the revival screen's registration
// reads at the end; change the keys in both places together.
void CemeteryCellLayer::check() {
    navigator().pushViewController(VARO_SCREEN("DeadHeroInfoController"),
                                   {{"heroID", {{"ObjectID", hero_.ObjectID}, {"PrivateID", hero_.PrivateID}}}}, false);
}

void CemeteryCellLayer::onCleanup() {
    timer_.cancel();
    plat::ui::Layout::onCleanup();
}

// ---- the cemetery ----

std::shared_ptr<CemeteryController> CemeteryController::create() {
    std::shared_ptr<CemeteryController> screen(new CemeteryController());
    screen->setName("CemeteryController");
    screen->setBuildingID(Build_Cate::Build_HeroCemetery, 1);
    // Any revival changes who lies here.
    screen->revived_ = mgr<HeroMgr>().addEventListener<HeroMgr::ReliveHeroSuccess>(
        plat::weakly(screen.get(), [](CemeteryController& s, const HeroMgr::ReliveHeroSuccess&) { s.rebuild(); }));
    return screen;
}

void CemeteryController::translateWidget() { setTitle(DescriptionLT::GetName(oid())); }

void CemeteryController::loadView() {
    // list_ doubles as the mark that the view is built, so a second call adds no second list.
    if (list_) return;
    const plat::Size win = plat::Director::shared().getWinSize();
    factory::ListParams params;
    params.size = plat::Size{kListWidth, win.height - kTitleHeight};
    auto list = factory::newListView(params);
    list->setName("cemetery_list");
    list_ = list.get();
    addChild(list, 1);
    rebuild();
}

// Runs on loading and after any revival. A revival that comes before loadView() finds no list and
// changes nothing, as loading fills the list anyway. rows_ holds plain pointers, so it is emptied
// together with the list items it points to.
void CemeteryController::rebuild() {
    if (!list_) return;
    list_->removeAllItems();
    rows_.clear();
    for (const HeroItem* h : mgr<HeroMgr>().GetHeroListByState(StateDefine::HeroState::Dead)) {
        auto row = CemeteryCellLayer::create(h->id());
        rows_.push_back(row.get());
        list_->pushBackCustomItem(row);
    }
    // The closing row, 100 high, carries the button for more information. It is added even when
    // nobody is dead.
    auto last = plat::ui::Layout::create();
    last->setContentSize({kListWidth, 100});
    factory::ButtonParams bp;
    bp.normal = bp.pressed = bp.disabled = "button_l_confirm_normal_1.png";
    bp.text = i18nText("btn_title_moreinfo");
    auto button = factory::newButton(bp);
    button->setName("btn_moreinfo");
    button->setPosition(kListWidth / 2, 50);
    functionCommon::bindButton(button.get(), this, &CemeteryController::moreInfo);
    last->addChild(button);
    list_->pushBackCustomItem(last);
    list_->layout_();
}

// Counts the closing row too: three dead heroes give 4, none gives 1, and 0 means the list is not
// built yet.
size_t CemeteryController::items() const { return list_ ? list_->getItems().size() : 0; }

void CemeteryController::moreInfo() {
    WindowWithALabel::LabelParam param;
    param.title = DescriptionLT::GetName(oid());
    param.content = DescriptionLT::GetMoreInfo(oid()).value_or("");
    functionCommon::addWidgetToCurWindow(WindowWithALabel::create(param), kWindowZ);
}

void CemeteryController::onCleanup() {
    revived_.cancel();
    rows_.clear();
    SimpleControllerBase::onCleanup();
}

// ---- the revival screen ----

std::shared_ptr<DeadHeroInfoController> DeadHeroInfoController::create(ObjectIdPair hero) {
    std::shared_ptr<DeadHeroInfoController> screen(new DeadHeroInfoController());
    screen->setName("DeadHeroInfoController");
    screen->hero_ = hero;
    auto* raw = screen.get();
    screen->listening_ += mgr<HeroMgr>().addEventListener<HeroMgr::ReliveHeroSuccess>(
        plat::weakly(raw, [](DeadHeroInfoController& s, const HeroMgr::ReliveHeroSuccess& e) {
            // Both halves of the id must match, so another hero's revival leaves this screen open.
            // It pops only while it is on top, as the pop would otherwise take away whatever
            // screen covers it.
            if (e.heroObjectID.ObjectID == s.hero_.ObjectID && e.heroObjectID.PrivateID == s.hero_.PrivateID)
                if (auto* nav = gNavigationController().get(); nav && nav->topViewController() == &s)
                    nav->popViewControllerAnimated(false);
        }));
    // A refusal frees the revive button again.
    screen->listening_ += mgr<HeroMgr>().addEventListener<HeroMgr::ReviveAnswered>(
        plat::weakly(raw, [](DeadHeroInfoController& s, const HeroMgr::ReviveAnswered&) { s.updateReviveButton(); }));
    return screen;
}

void DeadHeroInfoController::translateWidget() { setTitle(i18nText("cemetery_title")); }

void DeadHeroInfoController::loadView() {
    if (loaded_) return;
    loaded_ = true;
    // Loaded ahead of the layout and given back in onCleanup().
    mgr<ResLoadMgr>().loadUITexturePacker(kAtlas);
    if (auto loaded = factory::loadLayer(kLayout, &widgets_)) {
        loaded->root->setContentSize(plat::Director::shared().getWinSize());
        loaded->root->setTouchEnabled(false);
        addChild(loaded->root, 1);
    }
    const HeroItem* h = record(hero_);
    // Without a record the screen stays at the plain layout, with no figure, clock or bound
    // button.
    if (!h) return;
    setText(widgets_, "lab_name", mgr<HeroMgr>().GetHeroName(hero_).value_or(""));
    setText(widgets_, "lab_position", postName(h->GetPosition()));
    if (auto* icon = widgets_.get<plat::ui::ImageView>("img_position")) {
        icon->loadTexture(heroview::positionIcon(h->GetPosition()));
        icon->setScale(0.5f);
    }
    if (auto* panel = widgets_.get("panel_hero")) {
        // Only an id of the hero table makes a file name (HeroFigure's rule).
        auto figure = figure_.make(h->ObjectID_, true);
        figure->setPosition(panel->getContentSize().width / 2, 5);
        panel->addChild(figure);
    }
    const double per = cemetery::keptFraction();
    setText(widgets_, "lab_keep_exp",
            i18nText("cemetery_keep_exp_per", {{"percent", MoreInfoLogic::percentText(per)}}));
    // The level's experience from the table and the hero's own are joined here, and the level
    // shown next is derived from the kept part, so both labels rest on the same fraction.
    const int64_t kept = cemetery::keptExp(HeroLT::GetHeroExpByLv(h->lv_), h->exp_, per);
    setText(widgets_, "lab_relive_lv", i18nText("cemetery_relive_lv", {{"lv", cemetery::revivedLevel(kept)}}));
    if (auto* b = widgets_.get<UIPushButton>("btn_relive")) {
        b->setButtonLabelString(i18nText("cemetery_btn_relive"));
        functionCommon::bindButton(b, this, &DeadHeroInfoController::revive);
    }
    if (auto* panel = widgets_.get("panel_clock")) {
        // The clock's callback captures a copy of the id rather than the screen, so it does not
        // depend on the screen's lifetime. A missing hero reads as 0 and stops the clock.
        const ObjectIdPair id = hero_;
        auto clock = MiniClockView::create([id] {
            const HeroItem* hero = record(id);
            return hero ? hero->getHeroReliveRemainTime() : 0;
        });
        clock_ = clock.get();
        panel->addChild(clock);
    }
    // A revival may already be under way when the screen opens, so the button takes its state from
    // the manager at once.
    updateReviveButton();
}

// The count covers requests for any hero, so one unanswered request disables the button here
// whichever hero it was for.
void DeadHeroInfoController::updateReviveButton() {
    widgets_.require<UIPushButton>("btn_relive").setButtonEnabled(mgr<HeroMgr>().revivesOut() == 0);
}

// Sends nothing itself: it refuses while a request is out, shows a tip when no experience would be
// kept, and otherwise opens the item window, whose use button makes the request.
void DeadHeroInfoController::revive() {
    if (mgr<HeroMgr>().revivesOut() > 0) return;
    if (cemetery::keptFraction() <= 0) {
        SimpleTipWindow::Param tip;
        tip.title = i18nText("notice");
        tip.content = i18nText("cemetery_not_build_altar");
        functionCommon::addWidgetToCurWindow(SimpleTipWindow::create(std::move(tip)), kWindowZ);
        return;
    }
    PropWindow::Param param;
    param.objID = cemetery::kReviveItem;
    const ObjectIdPair id = hero_;
    param.useCallback = plat::weakly(this, [id](DeadHeroInfoController& s, UIButton* button) {
        // Checked again because time passes between opening the window and using the item, and a
        // request may have gone out meanwhile.
        if (mgr<HeroMgr>().revivesOut() > 0) return;
        WaitingView::startWaiting(button);
        mgr<HeroMgr>().ReqReviveHero(id.ObjectID, id.PrivateID);
        // Comes after the request, so that the button reflects the count as the request leaves it.
        s.updateReviveButton();
    });
    functionCommon::addWidgetToCurWindow(PropWindow::create(param), kWindowZ);
}

void DeadHeroInfoController::onCleanup() {
    listening_.clear();
    figure_.release();
    SimpleControllerBase::onCleanup();
    // Unloaded last, once the figure is released and the base class has cleaned up, so the atlas
    // outlasts the widgets that draw from it.
    mgr<ResLoadMgr>().unloadUITexturePacker(kAtlas);
}

namespace {
const ScreenRegistration VARO_UNIQUE_NAME(cemeteryScreen){
    "CemeteryController", ScreenKind::Screen, [](const plat::Record&) { return CemeteryController::create(); },
    ScreenOptions().demo(R"({})")};
// args: {heroID: {ObjectID, PrivateID}}; the demo's dead hero by default.
const ScreenRegistration VARO_UNIQUE_NAME(revivalScreen){
    "DeadHeroInfoController", ScreenKind::Screen,
    [](const plat::Record& args) {
        // Each half falls back on its own: with only ObjectID 10005 given, the screen opens for
        // the pair 10005 and 1.
        const plat::Record id = plat::field<plat::Record>(args, "heroID", plat::Record::object());
        return DeadHeroInfoController::create(
            {plat::field<int64_t>(id, "ObjectID", 10002), plat::field<int64_t>(id, "PrivateID", 1)});
    },
    ScreenOptions().demo(R"({"heroID": {"ObjectID": 10002, "PrivateID": 1}})")};
}  // namespace

}  // namespace varo
