/*
 * Builds the panels shown when a campaign battle ends, one for a win and one for a loss, on a
 * common base. The base's init loads the layout, wires the buttons and then runs initScroll,
 * initView and startAction, so a panel is filled and its opening animation started before create
 * returns. When the panel has settled, actionFinish runs, which on a win starts a chain of stars
 * popping in. Both buttons and the recommendation rows end in close, which runs the caller's
 * callback at most once and removes the panel. Static objects at the end hand the panels to
 * FightMgr and register them as screens with demo data.
 */
#include "app/views/campaign/BattleResultPanels.h"

#include <algorithm>

#include "app/Mgr.h"
#include "app/constant/Build_Cate.h"
#include "app/constant/whole/Guide.h"
#include "app/constant/whole/Mail.h"
#include "app/constant/whole/Sound.h"
#include "app/constant/whole/Troops.h"
#include "app/controllers/BuildingOpeners.h"
#include "app/controllers/ScreenRegistry.h"
#include "app/controllers/SpriteHelpers.h"
#include "app/kit/award/RechargeCellCenterLayer.h"
#include "app/logic/HospitalLogic.h"
#include "app/models/battle/FightMgr.h"
#include "app/models/city/CityItem.h"
#include "app/models/city/CityMgr.h"
#include "app/models/gViewEvent.h"
#include "app/models/guide/GuideMgr.h"
#include "app/util/I18n.h"
#include "app/util/functionCommon/Language.h"
#include "app/views/campaign/PVERules.h"
#include "app/widgets/BindButton.h"
#include "app/widgets/PopupPlacement.h"
#include "app/widgets/Sounds.h"
#include "app/widgets/TapHandling.h"
#include "app/widgets/WidgetFactories.h"
#include "app/widgets/WidgetLookup.h"
#include "platform/core/WeakCallback.h"
#include "platform/engine/Action.h"
#include "platform/engine/Director.h"
#include "platform/engine/ParticleSystem.h"
#include "platform/engine/SpriteFrameCache.h"
#include "platform/ui/ImageView.h"
#include "platform/ui/Text.h"

namespace varo {

namespace {

using plat::ui::Text;

constexpr const char* kSheet = "recharge.plist";
constexpr float kResultRowGap = 6;

// The result's title stretched to the layout's box: a title picture smaller
// than the box, scaled whole, drew its rim as broad bands.
void showResultTitle(WidgetStore& widgets, const char* image) {
    auto& title = widgets.require<plat::ui::ImageView>("img_result_title");
    title.setScale9Enabled(true);
    title.loadTexture(image);
}

// A guide with no entry in the steps counts as unfinished, just like one stored as false.
bool guideFinished(int64_t guideID) {
    const auto& steps = mgr<GuideMgr>().steps();
    auto it = steps.find(guideID);
    return it != steps.end() && it->second;
}

// Gives 0 when there is no current city, so trainTroops then takes the same path as for a building
// not yet built.
int64_t buildingLevel(int64_t type) {
    const CityItem* city = mgr<CityMgr>().GetCurrentCityItem();
    return city ? city->GetBuildingLevel(type).first : 0;
}

// Back to the city, pointed at a free plot for the building.
void toFreePlot(int64_t type) {
    // The return to the root screen comes first, so the event that points at the plot is not sent
    // while the player is still on a screen above the city.
    navigator().popToRootViewController();
    gViewEvent().dispatchEvent(ViewEvents::CityMoveToEmptyBlock{Build_Cate::isInnerCityType(type), type});
}

void trainTroops() {
    if (buildingLevel(Build_Cate::Build_Barrack) > 0)
        functionCommon::openBuilding(Build_Cate::Build_Barrack);
    else
        toFreePlot(Build_Cate::Build_Barrack);
}

// The healing screen of the lowest wounded troop kind's building.
void heal() {
    // The order of the entries decides: the first one with wounded wins and the rest are ignored.
    // With injured counts of 0, 5 and 8, the second entry picks the building. With no wounded at
    // all nothing opens, though the row's callback still closes the panel.
    for (const HospitalLogic::HospitalEntry& entry : HospitalLogic::GetHospitalInfo().entries) {
        if (entry.injured <= 0) continue;
        auto in = [&](const auto& list) { return std::find(list.begin(), list.end(), entry.ObjectID) != list.end(); };
        // The barrack is the fallback for an ObjectID found in neither the armor nor the plane
        // list.
        int64_t building = Build_Cate::Build_Barrack;
        if (in(WholeDefine::mergeTroopList::Armor))
            building = Build_Cate::Build_ArmouredBase;
        else if (in(WholeDefine::mergeTroopList::Plane))
            building = Build_Cate::Build_Airport;
        functionCommon::openTreatController(building);
        return;
    }
}

}  // namespace

// ---- the common panel ----

void BattleResultBase::init(std::function<void()> callback, CampaignResult data) {
    // Callback, data and the tap listener below are in place before the layout is loaded. If
    // loading fails, init stops early, but the empty full-window layer can still be tapped away
    // and the callback still runs.
    callback_ = std::move(callback);
    data_ = std::move(data);
    plat::SpriteFrameCache::shared().addSpriteFramesWithFile(kSheet, "recharge.pvr.ccz");
    const plat::Size screen = plat::Director::shared().getWinSize();
    setContentSize(screen);
    setAnchorPoint({0.5f, 0.5f});
    setPosition(screen.width / 2, screen.height / 2);
    setTouchEnabled(true);
    setSwallowTouches(true);
    functionCommon::registerWidgetTouchEventListener(
        this, plat::weakly(this, [](BattleResultBase& self, plat::ui::Widget&) { self.close(); }));
    auto root = pve::loadLayout(kLayout, widgets_);
    if (!root) return;
    panel_ = root.get();
    panel_->setAnchorPoint({0.5f, 0.5f});
    panel_->setPosition(screen.width / 2, screen.height / 2);
    // The panel swallows touches too, so that a tap inside it does not reach the full-window
    // listener that closes everything.
    panel_->setTouchEnabled(true);
    panel_->setSwallowTouches(true);
    // startAction reads this scale back as the size to settle at, so it has to be set before that
    // call.
    if (screen.height < 960) panel_->setScale(0.9f);
    addChild(root, 2);
    auto& close = widgets_.require<UIPushButton>("btn_close");
    auto& info = widgets_.require<UIPushButton>("btn_info");
    close.setButtonLabelString(i18nText("close"));
    info.setButtonLabelString(i18nText("btn_tittle_battleresult"));
    if (functionCommon::isRussiaLanguageVersion())
        for (UIPushButton* b : {&close, &info})
            if (auto* label = b->getButtonLabel()) label->setSystemFontSize(20);
    // While a guide runs, the report button is hidden and the close button moves to x 250, keeping
    // its height.
    if (mgr<GuideMgr>().InGuide()) {
        info.setVisible(false);
        close.setPosition(250, close.getPositionY());
    }
    functionCommon::bindButton(&close, this, &BattleResultBase::close);
    functionCommon::bindButton(&info, this, &BattleResultBase::openReport);
    // Must be set before initScroll, because addRow silently drops rows while list_ is null.
    list_ = &widgets_.require("panel_scroll");
    initScroll();
    initView();
    startAction();
}

void BattleResultBase::addRow(const plat::Node::Ptr& row) {
    if (!list_) return;
    // Top down in the scroll panel.
    const float top = list_->getContentSize().height;
    // rowsHeight_ is the height used so far, gaps included. The anchor is the bottom left corner,
    // so y is the row's lower edge. In a list 300 high with rows of 50, the first row sits at 300
    // - 50 = 250 and the second at 300 - (56 + 50) = 194.
    rowsHeight_ += row->getContentSize().height;
    row->setAnchorPoint({0, 0});
    row->setPosition(0, top - rowsHeight_);
    rowsHeight_ += kResultRowGap;
    list_->addChild(row);
    rows_.push_back(row.get());
}

void BattleResultBase::startAction() {
    if (!panel_) return;
    // The scale is saved before it is zeroed, since both steps are multiples of it. A panel at 0.9
    // grows from 0 to 1.17 and settles back at 0.9; actionFinish comes only after that.
    const float scale = panel_->getScale();
    panel_->setScale(0);
    panel_->runAction(plat::Sequence::create({
        plat::ScaleTo::create(kGrowTime, 1.3f * scale),
        plat::ScaleTo::create(kSettleTime, scale),
        plat::CallFunc::create(plat::weakly(this, [](BattleResultBase& self) { self.actionFinish(); })),
    }));
}

void BattleResultBase::close() {
    // The flag is set before the callback runs, so a second tap, or a callback that itself calls
    // close, returns here at once.
    if (closed_) return;
    closed_ = true;
    // Holds the panel alive to the end of this method, since the callback or the removal may drop
    // the last other reference.
    auto keep = shared_from_this();
    if (callback_) {
        // Moved to a local so that the member no longer holds what the callback captured once it
        // has run.
        auto callback = std::move(callback_);
        callback();
    }
    removeFromParent();
}

void BattleResultBase::openReport() {
    plat::Record args = {{"data", data_.mail}, {"shared", true}, {"campaign", true}};
    // The report is opened before close, so the caller's callback runs with the report already
    // requested.
    ScreenRegistry::global().open(VARO_SCREEN("MailBattleResultController"), args);
    close();
}

void BattleResultBase::onCleanup() {
    // Undoes the addSpriteFramesWithFile call in init.
    plat::SpriteFrameCache::shared().removeSpriteFramesFromFile(kSheet);
    Layout::onCleanup();
}

// ---- the win panel ----

std::shared_ptr<BattleResultWin> BattleResultWin::create(std::function<void()> callback, CampaignResult data) {
    // Name and widget store are set before init, because init already loads the layout into
    // widgets_. Replacing the store afterwards would lose the widgets found there.
    auto panel = plat::makeNode<BattleResultWin>(plat::beforeInit([&](BattleResultWin& n) {
                                                     n.setName("BattleResultWin");
                                                     n.widgets_ = WidgetStore("BattleResultWin");
                                                 }),
                                                 std::move(callback), std::move(data));
    functionCommon::playSoundDeffect(WholeDefine::Sound::Victory);
    return panel;
}

int64_t BattleResultWin::shownStars() const {
    // A win that carries no star count shows all three stars. Otherwise the count is held to 0 to
    // 3: 2 stays 2, 5 becomes 3, and a loss without stars gives 0.
    if (data_.win && data_.starNum == 0) return 3;
    return std::clamp<int64_t>(data_.starNum, 0, 3);
}

void BattleResultWin::initScroll() {
    for (const auto& [key, value] : data_.resourceList)
        addRow(RechargeCellCenterLayer::create({key, std::to_string(value)}));
}

void BattleResultWin::initView() {
    showResultTitle(widgets_, "img_win_title.png");
    widgets_.require<Text>("lab_result").setString(i18nText("pve_booty"));
    for (int i = 1; i <= 3; ++i) {
        auto& star = widgets_.require("img_star_" + std::to_string(i));
        // Each star waits hidden, enlarged and ACTION_OFFSET to the left. popStar moves it right
        // by the same amount, so it lands exactly where the layout placed it.
        star.setPosition(star.getPositionX() - ACTION_OFFSET, star.getPositionY());
        star.setScale(1.5f);
        star.setVisible(false);
        stars_.push_back(&star);
    }
}

// Called at the end of the opening animation, so the stars do not move while the panel is still
// growing.
void BattleResultWin::actionFinish() { popStar(0); }

// Shows one star, and its last step calls popStar for the next, so they land one after another.
// With shownStars at 2, index 1 passes because 2 > 2 is false, and index 2 stops the chain because
// 3 > 2.
void BattleResultWin::popStar(size_t index) {
    // Star 1 always pops in, also for none.
    if (index >= stars_.size() || (index > 0 && int64_t(index + 1) > shownStars())) return;
    plat::Node* star = stars_[index];
    star->setVisible(true);
    star->runAction(plat::Sequence::create({
        plat::Spawn::create(
            {plat::MoveBy::create(ACTION_TIME, {ACTION_OFFSET, 0}), plat::ScaleTo::create(ACTION_TIME, 1)}),
        plat::DelayTime::create(kPause),
        plat::CallFunc::create(plat::weakly(this,
                                            [index](BattleResultWin& self) {
                                                ++self.landed_;
                                                functionCommon::playSoundDeffect(WholeDefine::Sound::putstar);
                                                if (auto* scene = plat::Director::shared().getRunningScene()) {
                                                    // The whole scene jolts up by 5 and back, twice, in
                                                    // 0.2 seconds. MoveTo uses absolute positions, so
                                                    // this relies on the scene resting at (0, 0).
                                                    auto shake =
                                                        plat::Sequence::create({plat::MoveTo::create(0.05, {0, 5}),
                                                                                plat::MoveTo::create(0.05, {0, 0})});
                                                    scene->runAction(plat::Repeat::create(shake, 2));
                                                }
                                                // The move is over by now, so the glow takes the
                                                // star's final position. It is added to the star's
                                                // own parent, where that position means the same
                                                // point.
                                                plat::Node* placed = self.stars_[index];
                                                if (auto* parent = placed->getParent()) {
                                                    auto glow = plat::ParticleSystem::create("GuangXian.plist");
                                                    if (glow) {
                                                        glow->setPosition(placed->getPosition());
                                                        parent->addChild(glow, 5);
                                                    }
                                                }
                                                // The chain goes on from inside a weak callback, so
                                                // it ends quietly if the panel is gone.
                                                self.popStar(index + 1);
                                            })),
    }));
}

// ---- the lose panel ----

std::shared_ptr<BattleResultLose> BattleResultLose::create(std::function<void()> callback, CampaignResult data) {
    auto panel = plat::makeNode<BattleResultLose>(plat::beforeInit([&](BattleResultLose& n) {
                                                      n.setName("BattleResultLose");
                                                      n.widgets_ = WidgetStore("BattleResultLose");
                                                  }),
                                                  std::move(callback), std::move(data));
    functionCommon::playSoundDeffect(WholeDefine::Sound::Lose);
    // row(0) is the mail row only because initScroll puts it first under this same guideFinished
    // test. Keep both conditions and that order in step, or the guide will point at another
    // recommendation. The row is also null when the layout failed to load.
    if (!guideFinished(WholeDefine::guideID::op_GetMailReward) && panel->row(0)) {
        mgr<GuideMgr>().SetGuideWidget(WholeDefine::guideID::op_GetMailReward, 2, panel->row(0));
        // Over the battle view too: the lost battle's reward waits in the mail.
        mgr<GuideMgr>().StartTriggerGuide(WholeDefine::guideID::op_GetMailReward, true);
    }
    return panel;
}

void BattleResultLose::initScroll() {
    struct Row {
        const char* text;
        const char* icon;
        std::function<void()> open;
    };
    std::vector<Row> rows;
    // Must stay the first row pushed, since create hands row(0) to the guide.
    if (!guideFinished(WholeDefine::guideID::op_GetMailReward))
        rows.push_back({"pve_lose_recommend_0", "icon_expedition.png", [] {
                            ScreenRegistry::global().open(VARO_SCREEN("MailController"),
                                                          {{"mailType", WholeDefine::MailType::NOTICE_MAIL}});
                        }});
    rows.push_back({"pve_lose_recommend_1", "icon_expedition.png", trainTroops});
    rows.push_back({"pve_lose_recommend_2", "icon_academy.png", [] { ResearchInstitute::goToUnlockResearch(3); }});
    rows.push_back({"pve_lose_recommend_3", "img_medicine.png", heal});
    for (auto& row : rows) {
        // Taken out of the local list and captured by value, because rows is gone long before a
        // tap arrives.
        auto open = std::move(row.open);
        addRow(FailedCell::create(i18nText(row.text), row.icon, plat::weakly(this, [open](BattleResultLose& self) {
                                      // The jump comes first and the close after it, so the
                                      // battle's callback runs once the new screen has been asked
                                      // for.
                                      open();
                                      self.close();
                                  })));
    }
}

void BattleResultLose::initView() {
    showResultTitle(widgets_, "img_lose_title.png");
    widgets_.require<Text>("lab_result").setString(i18nText("pve_result_lose"));
    widgets_.require("panel_star").setVisible(false);
}

// ---- a recommendation row ----

std::shared_ptr<FailedCell> FailedCell::create(const std::string& describe, const std::string& imgName,
                                               std::function<void()> callback) {
    return plat::makeNode<FailedCell>(describe, imgName, std::move(callback));
}

void FailedCell::init(const std::string& describe, const std::string& imgName, std::function<void()> callback) {
    callback_ = std::move(callback);
    setName("FailedCell");
    auto root = pve::loadLayout(kLayout, widgets_);
    if (!root) return;
    // addRow stacks rows by their content size, so the cell must take over the layout's size
    // before it is added.
    setContentSize(root->getContentSize());
    addChild(root, 2);
    auto& info = widgets_.require<Text>("lab_info");
    // Fixes the width at kWrap, with height 0 leaving the text free to grow downward over several
    // lines.
    info.setTextAreaSize({kWrap, 0});
    info.setString(describe);
    auto& bg = widgets_.require("img_bg");
    auto icon = factory::newImageView(imgName);
    icon->setScale(0.7f);
    icon->setPosition(bg.getContentSize().width / 2, bg.getContentSize().height / 2);
    bg.addChild(icon);
    auto& touch = widgets_.require("panel_touch");
    // The row lets touches through, so the list that holds it receives them as well.
    touch.setSwallowTouches(false);
    functionCommon::registerWidgetTouchEventListener(
        &touch, plat::weakly(this, [](FailedCell& self, plat::ui::Widget&) { self.tap(); }));
}

void FailedCell::tap() {
    if (callback_) {
        // Runs a copy, because the callback closes the whole panel, which can destroy this cell
        // and its callback_ while the call is still going on.
        auto callback = callback_;
        callback();
    }
}

namespace {

// Sample data for the two registered screens: starNum from the args, or else 2 for a win and 0 for
// a loss, plus two fixed rewards.
CampaignResult demoResult(const plat::Record& args, bool win) {
    CampaignResult r;
    r.win = win;
    r.starNum = plat::field<int64_t>(args, "starNum", win ? 2 : 0);
    r.resourceList = {{357, 600}, {358, 500}};
    return r;
}

// The replay model shows the panel over the dimmed battle.
const bool VARO_UNIQUE_NAME(installed) = [] {
    // Runs during static initialization and only stores the function; the managers are first
    // touched when a battle result is shown.
    FightMgr::installCampaignResultView([](const PVECmd::ZoneBattleResult& result, std::function<void()> close) {
        // The dimming goes one level below the panel's 1024. With no battle layer the panel still
        // appears, just without it.
        if (auto* layer = mgr<FightMgr>().getBattleLayer()) layer->addChild(functionCommon::createGradient(), 1023);
        plat::Node::Ptr panel;
        if (result.win)
            panel = BattleResultWin::create(std::move(close), result);
        else
            panel = BattleResultLose::create(std::move(close), result);
        functionCommon::addWidgetToCurWindow(panel, 1024);
    });
    return true;
}();

// args: {starNum}.
const ScreenRegistration VARO_UNIQUE_NAME(winRegistration){
    "BattleResultWin", ScreenKind::Window,
    [](const plat::Record& args) { return BattleResultWin::create({}, demoResult(args, true)); },
    ScreenOptions().demo(R"({"starNum": 2})").z(1024)};
// Opened this way the panel gets an empty callback, so close merely removes it.
const ScreenRegistration VARO_UNIQUE_NAME(loseRegistration){
    "BattleResultLose", ScreenKind::Window,
    [](const plat::Record& args) { return BattleResultLose::create({}, demoResult(args, false)); },
    ScreenOptions().demo("{}").z(1024)};

}  // namespace

}  // namespace varo
