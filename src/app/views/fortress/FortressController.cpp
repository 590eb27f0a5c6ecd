/*
 * Runs the screen of a single fortress, with its level, its stationed armies and the buttons to
 * upgrade it, read about it or march there. loadView copies the record WorldMapMgr holds, if there
 * is one, and asks for the garrison; the rows appear when the answer reaches onGarrison, which
 * replaces the whole list and the population. Level, occupant and point are kept apart from the
 * record, so the screen can also be drawn without one. A row opens its army's troops, and the
 * player's own row can call the army back. Later changes arrive as events until onCleanup drops
 * them.
 */
#include "app/views/fortress/FortressController.h"

#include <algorithm>

#include "app/Mgr.h"
#include "app/config/ltable/DescriptionLT.h"
#include "app/config/ltable/WorldMapLT.h"
#include "app/controllers/ScreenRegistry.h"
#include "app/controllers/UINavigationController.h"
#include "app/kit/troops/TroopDetailForm.h"
#include "app/kit/window/SimpleTipWindow.h"
#include "app/kit/window/WindowWithALabel.h"
#include "app/models/alliance/AllianceBaseMgr.h"
#include "app/models/alliance/AllianceExtLogic.h"
#include "app/models/alliance/AllianceLogic.h"
#include "app/models/battle/ArmyMgr.h"
#include "app/models/player/PlayerMgr.h"
#include "app/models/player/other/OtherMgr.h"
#include "app/models/worldmap/WorldMapMgr.h"
#include "app/util/I18n.h"
#include "app/util/functionCommon/NumberText.h"
#include "app/views/fortress/FortressMarchController.h"
#include "app/views/fortress/FortressParts.h"
#include "app/views/fortress/FortressValues.h"
#include "app/widgets/CommonLook.h"
#include "app/widgets/PopupPlacement.h"
#include "app/widgets/UIButton.h"
#include "app/widgets/WidgetFactories.h"
#include "app/widgets/list/UIListView.h"
#include "platform/core/Log.h"
#include "platform/core/WeakCallback.h"
#include "platform/engine/Director.h"
#include "platform/ui/ImageView.h"
#include "platform/ui/Text.h"

namespace varo {

namespace fv = fortressvalues;

namespace {
constexpr int64_t kStationedMarch = 11;  // BattleQueue_FortressStationed
constexpr float kLevelPlateWidth = 90;
constexpr float kLevelPlateMargin = 10;

// Any post outside the four listed gives null, which the row takes as a sign to hide the badge.
const char* rankBadge(int64_t post) {
    namespace pn = AllianceLogic::PositionNum;
    switch (post) {
        case pn::AORG_APOS_PRESIDENT:
            return "roma_4.png";
        case pn::AORG_APOS_VICEPRESIDENT:
            return "roma_3.png";
        case pn::AORG_APOS_ELITE:
            return "roma_2.png";
        case pn::AORG_APOS_MEMBER:
            return "roma_1.png";
        default:
            return nullptr;
    }
}

}  // namespace

// ---- one stationed army ----

std::shared_ptr<FortressControllerCell> FortressControllerCell::create(const ThroneArmyRow& army,
                                                                       std::shared_ptr<OtherCmd::PlayerData> owner,
                                                                       std::function<size_t()> armies) {
    // armies_ is put in place ahead of init. The lambda may capture by reference because it runs
    // within this call, while the parameters still exist.
    return plat::makeNode<FortressControllerCell>(
        plat::beforeInit([&](FortressControllerCell& cell) { cell.armies_ = std::move(armies); }), army,
        std::move(owner));
}

void FortressControllerCell::init(const ThroneArmyRow& army, std::shared_ptr<OtherCmd::PlayerData> owner) {
    setName("FortressControllerCell");
    army_ = army;
    owner_ = std::move(owner);
    // Decides where the name comes from, whether the back button shows and whether btnBack does
    // anything.
    own_ = army.playerID == mgr<PlayerMgr>().GetPlayerid();
    auto loaded = factory::loadLayer(kLayout, &widgets_);
    if (!loaded) return;
    setContentSize(loaded->root->getContentSize());
    addChild(loaded->root);
    // Drawn left to right: the Arabic row reads the badge and name from the
    // right, the buttons at the left.
    fortressparts::mirrorRowForArabic(*loaded->root);
    // Without owner data there is no post to look up, so the badge is hidden just as for an
    // unlisted post.
    const char* badge = owner_ ? rankBadge(owner_->alliancePost) : nullptr;
    if (auto* rank = widgets_.get<plat::ui::ImageView>("img_rank")) {
        rank->setVisible(badge != nullptr);
        if (badge) rank->loadTexture(badge);
    }
    // An owner the cache does not hold yet shows without a name until the
    // next garrison list.
    const std::string name = own_ ? mgr<PlayerMgr>().GetName() : owner_ ? owner_->playerName : std::string();
    // The player's own name comes from PlayerMgr and needs no cached owner data; for others name
    // may still be empty here.
    widgets_.require<plat::ui::Text>("lab_name").setString(i18nText("fortress_lab_troops_name", {{"name", name}}));
    widgets_.require<plat::ui::Text>("lab_soldiers")
        .setString(i18nText("fortress_intervene_mun", {{"mun", fv::soldiers(army_)}}));
    if (auto* b = widgets_.get<UIButton>("btn_look")) {
        b->setButtonLabelString(i18nText("btn_tittle_look"));
        b->onButtonClicked(plat::weakly(this, [](FortressControllerCell& self, ButtonEvent&) { self.btnLook(); }));
    }
    if (auto* b = widgets_.get<UIButton>("btn_back")) {
        // Only the player's own army can be called back, so other rows hide the button and leave
        // its label empty.
        b->setVisible(own_);
        b->setButtonLabelString(own_ ? i18nText("str_sample_back") : std::string());
        b->onButtonClicked(plat::weakly(this, [](FortressControllerCell& self, ButtonEvent&) { self.btnBack(); }));
    }
}

void FortressControllerCell::btnLook() {
    // Nothing opens while the owner's data is not at hand, although the form itself is filled from
    // the army's own troop list.
    if (!mgr<OtherMgr>().GetPlayerDataNotRequest(army_.playerID)) return;
    troopdetail::openForm(army_.troopDataList);
}

void FortressControllerCell::btnBack() {
    // The handler is attached in every row, so ownership is checked here as well as in the
    // button's visibility.
    if (!own_) return;
    const int64_t armyID = army_.armyID;
    // With two or more armies stationed the order goes out at once. With one, or without an
    // armies_ callback, the player has to confirm first.
    if (armies_ && armies_() > 1) {
        mgr<ArmyMgr>().ReqCallBackArmy(armyID);
        return;
    }
    SimpleTipWindow::Param p;
    p.title = i18nText("tip_default_title");
    p.content = i18nText("fortress_lose_exit");
    p.btnTitle = i18nText("btn_title_sure");
    // Captures the army's id and not the cell, because a new garrison list can remove this cell
    // while the tip is still open.
    p.callback = [armyID] { mgr<ArmyMgr>().ReqCallBackArmy(armyID); };
    auto tip = SimpleTipWindow::create(std::move(p));
    tip->setName("tip_lose_exit");
    functionCommon::addWidgetToCurWindow(tip, functionCommon::PopupZ::kWindow);
}

// ---- the screen ----

std::shared_ptr<FortressController> FortressController::create(int64_t fortressID) {
    // The id is stored before the screen is returned, since loadView uses it in its first request.
    std::shared_ptr<FortressController> screen(new FortressController());
    screen->setName(kName);
    screen->fortressID_ = fortressID;
    return screen;
}

void FortressController::translateWidget() { setTitle(i18nText("fortress")); }

// record_ is emptied first, so it tells btnUpgrade whether a record exists. lv_, occupant_ and
// point_ change only when one is found and otherwise keep their values.
void FortressController::readRecord() {
    record_.reset();
    // Ids of 0 or less name no fortress; 0 is also what the registration passes when the argument
    // is missing.
    if (fortressID_ <= 0) return;
    const FortressRecord* held = mgr<WorldMapMgr>().GetAllianceFortressData(fortressID_);
    if (!held) return;
    record_ = *held;
    lv_ = held->lv;
    occupant_ = held->occupant;
    point_ = held->point;
}

void FortressController::loadView() {
    if (list_) return;
    // The level shown when no record is found. It has to come before readRecord, which would
    // otherwise have its level overwritten.
    lv_ = 1;
    mgr<WorldMapMgr>().ReqFortressArmyInfo(fortressID_);
    // Kept for btnPermissions, which lets a march start only if this alliance is the occupant.
    viewerAID_ = mgr<AllianceBaseMgr>().GetAllianceID();
    readRecord();
    // The result is not used here; btnTaxes makes the same call when it needs the alliance's fund.
    if (occupant_ != 0) mgr<AllianceBaseMgr>().GetAllianceInfoByAID(occupant_);

    events_ += mgr<WorldMapMgr>().addEventListener([this](const WorldMapMgr::LoseFortress&) {
        // Any fortress of the alliance lost ends the visit, whichever the
        // screen shows: the garrison may have changed hands with it.
        WindowWithALabel::LabelParam p;
        p.title = i18nText("tip_default_title");
        p.content = i18nText("fortress_lose");
        auto message = WindowWithALabel::create(p);
        message->setName("tip_fortress_lose");
        functionCommon::addWidgetToCurWindow(message, functionCommon::PopupZ::kWindow);
        if (auto nav = gNavigationController()) nav->popToRootViewControllerAnimated(true);
    });
    events_ += mgr<WorldMapMgr>().addEventListener([this](const WorldMapMgr::AgainFortressArmy& e) {
        // Only asks for the garrison again. The rows stay as they are until the answer reaches
        // onGarrison.
        if (e.fortressID == fortressID_) mgr<WorldMapMgr>().ReqFortressArmyInfo(fortressID_);
    });
    events_ += mgr<WorldMapMgr>().addEventListener(
        [this](const WorldMapMgr::InvestigateFortressArmyInfo& e) { onGarrison(e.armies); });
    events_ += mgr<WorldMapMgr>().addEventListener([this](const WorldMapMgr::GradeFortressUp& e) {
        if (e.fortressID != fortressID_) return;
        // An upgrade changes the record and the level, and the bar's limits follow from the level.
        // The army rows are not affected and are left alone.
        if (const FortressRecord* held = mgr<WorldMapMgr>().GetAllianceFortressData(fortressID_)) {
            record_ = *held;
            lv_ = held->lv;
            drawInfoBar();
        }
    });

    const plat::Size win = plat::Director::shared().getWinSize();
    plat::Node* head = nullptr;
    float top = addHeadUnderTitleBar(kHead, &head);
    // Drawn left to right: the Arabic head reads the picture and level
    // from the right, as does the bar under it.
    if (head) fortressparts::mirrorRowForArabic(*head);
    if (auto* pic = widgets_.get<plat::ui::ImageView>("img_fortress")) {
        pic->loadTexture("fortress.png");
        pic->setScale(0.4f);
    }
    // Binds a button to a member function. The screen is held weakly, so its own buttons don't
    // keep it alive.
    auto hook = [this](const char* name, void (FortressController::*fn)()) {
        widgets_.require<UIButton>(name).onButtonClicked(
            plat::weakly(this, [fn](FortressController& self, ButtonEvent&) { (self.*fn)(); }));
    };
    hook("btn_upgrade", &FortressController::btnUpgrade);
    hook("btn_info", &FortressController::btnInfo);
    top = fortressparts::addInfoBar(*this, widgets_, top);
    for (const char* hidden : {"img_contribution", "lab_contribution", "img_icon_1"})
        widgets_.require(hidden).setVisible(false);
    auto box = fortressparts::explainBox(i18nText("fortress_explain"), "panel_explain");
    top -= box->getContentSize().height;
    box->setPosition(0, top);
    addChild(box, 1);

    float bottom = 0;
    if (auto buttons = factory::loadLayer(kButtons, &widgets_)) {
        // The root covers the whole strip; with touch off, taps beside the buttons are not taken
        // by it.
        buttons->root->setTouchEnabled(false);
        bottom = buttons->root->getContentSize().height;
        addChild(buttons->root, 1);
        hook("btn_taxes", &FortressController::btnTaxes);
        hook("btn_permissions", &FortressController::btnPermissions);
    }
    widgets_.require<UIButton>("btn_taxes").setButtonLabelString(i18nText("details"));
    widgets_.require<UIButton>("btn_permissions").setButtonLabelString(i18nText("fortress_intervene"));

    factory::ListParams p;
    // The list fills the space between the button strip and the explanation box: with bottom at
    // 100 and top at 700 it is 600 high.
    p.viewRect = plat::Rect(0, bottom, win.width, top - bottom);
    list_ = factory::newListView(p);
    list_->setName("list_armies");
    addChild(list_, 1);
    // First drawing, from the record alone; onGarrison draws the bar again once the population is
    // counted.
    drawInfoBar();
}

// Redraws the bar and the head's level from lv_ and population_, so whoever changes either of them
// calls this afterwards.
void FortressController::drawInfoBar() {
    auto text = [this](const char* name, const std::string& s) { widgets_.require<plat::ui::Text>(name).setString(s); };
    // The same "so many of so many" text serves the level here and the population in the second
    // slot.
    text("lab_info_1", i18nText("fortress_member_num", {{"member", lv_}, {"mun", WorldMapLT::GetFortressMaxLV(lv_)}}));
    text("lab_cur_level", i18nText("fortress_level", {{"level", lv_}}));
    // The level's plate grows to its text: the layout's 90 points hold
    // "Lv.2", not "Уровень 2".
    auto& plate = widgets_.require<plat::ui::ImageView>("img_level_bg");
    // Measured after the new text has been set above; taken earlier, the width would belong to the
    // old level.
    const float level = widgets_.require<plat::ui::Text>("lab_cur_level").getContentSize().width;
    // Scale-9 stretches the middle of the picture and keeps its borders, which the changing width
    // below relies on.
    plate.setScale9Enabled(true);
    // Text plus 10 points on either side, but at least 90. A text 60 wide needs 80 and keeps the
    // plate at 90; one 85 wide widens it to 105.
    plate.setContentSize({std::max(kLevelPlateWidth, level + 2 * kLevelPlateMargin), plate.getContentSize().height});
    widgets_.require<UIButton>("btn_upgrade").setButtonLabelString(i18nText("building_btn_upgrade"));
    widgets_.require<plat::ui::ImageView>("img_icon_2").loadTexture("chat_person.png");
    text("lab_info_2", i18nText("fortress_member_num",
                                {{"member", functionCommon::plainNumberText(population_)},
                                 {"mun", functionCommon::plainNumberText(WorldMapLT::GetFortressMaxHelpCount(lv_))}}));
    // Only the goods id for the icon is taken from the daily values; the number beside it is the
    // current fortress coin.
    const fv::Daily d = fv::daily(lv_);
    if (auto* icon = widgets_.get<plat::ui::ImageView>("img_icon_3")) {
        const auto file = DescriptionLT::GetIcon(d.welfareID);
        icon->setVisible(file.has_value());
        if (file) icon->loadTexture(*file);
    }
    text("lab_info_3",
         i18nText("fortress_lab_5") + " " +
             i18nText("fortress_lab_num",
                      {{"mun", functionCommon::plainNumberText(double(AllianceExtLogic::GetFortressCoin()))}}));
}

// Armies and population are stored before list_ is checked, so a garrison that arrives before the
// list exists still counts in the bar that loadView draws.
void FortressController::onGarrison(const std::vector<ThroneArmyRow>& armies) {
    armies_ = armies;
    population_ = fv::stationedPopulation(armies_);
    if (!list_) return;
    // The list and cells_ hold the same rows and are cleared together. Every answer rebuilds all
    // of them, so no row is matched against an old one.
    list_->removeAllItems();
    cells_.clear();
    for (const ThroneArmyRow& army : armies_) {
        // The owner's data may be missing, which the row allows for. The last argument is a
        // callback and not a number, so btnBack asks for the count at the moment of the tap.
        auto cell =
            FortressControllerCell::create(army, mgr<OtherMgr>().GetPlayerData(army.playerID),
                                           plat::weakly(this, [](FortressController& self) { return self.armies(); }));
        cells_.push_back(cell);
        list_->insertCustomItem(cell);
    }
    list_->reload();
    drawInfoBar();
}

void FortressController::btnUpgrade() {
    FortressRecord r = record_.value_or(FortressRecord{});
    // Without a record the window still gets the fortress id and the level on screen, with the
    // experience of an empty record.
    if (!record_) {
        r.fortressID = fortressID_;
        r.lv = lv_;
    }
    ScreenRegistry::global().open(VARO_SCREEN("FortressUpgradeWindow"),
                                  {{"fortressID", r.fortressID}, {"lv", r.lv}, {"curExp", r.curExp}});
}

void FortressController::btnInfo() {
    // The same window serves btnTaxes, which passes btnID 2 and the details of the fortress.
    ScreenRegistry::global().open(VARO_SCREEN("FortressMessageWindow"), {{"btnID", 1}});
}

void FortressController::btnTaxes() {
    const MapPoint p = point_.value_or(MapPoint{});
    plat::Record args = {
        {"btnID", 2}, {"fortressID", fortressID_},       {"level", lv_},        {"kingdom", p.kingdom}, {"x", p.x},
        {"y", p.y},   {"occupantAllianceID", occupant_}, {"Count", population_}};
    // An occupant of 0 means there is no alliance to ask about. allianceFund is added only when
    // the alliance's data is at hand, so the window can't count on the key being there.
    if (occupant_ != 0)
        if (auto got = mgr<AllianceBaseMgr>().GetAllianceInfoByAID(occupant_))
            args["allianceFund"] = got.value->row.allianceFund;
    ScreenRegistry::global().open(VARO_SCREEN("FortressMessageWindow"), args);
}

void FortressController::btnPermissions() {
    // Zero is ruled out first because two zeros would compare as equal: a viewer without an
    // alliance would otherwise match a fortress whose occupant_ is 0.
    if (viewerAID_ == 0 || viewerAID_ != occupant_) {
        plat::logInfof("FortressController: fortress {} is not held by the viewer's alliance", fortressID_);
        return;
    }
    // The point goes along as the optional it is, so a missing one stays recognisable as missing.
    FortressMarchController::March({point_, kStationedMarch});
}

void FortressController::onCleanup() {
    // The handlers capture a plain this and have to go before the base class takes the screen
    // down.
    events_.clear();
    SimpleControllerBase::onCleanup();
}

namespace {
// args: {fortressID}.
const ScreenRegistration VARO_UNIQUE_NAME(registration){
    // A missing fortressID becomes 0, which readRecord treats as no fortress, so the screen opens
    // without a record.
    FortressController::kName, ScreenKind::Screen,
    [](const plat::Record& args) { return FortressController::create(plat::field<int64_t>(args, "fortressID", 0)); },
    ScreenOptions().demo(R"({"fortressID": 1001})")};
}  // namespace

}  // namespace varo
