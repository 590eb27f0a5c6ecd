/*
 * Draws the alliance's page of map buildings and the window for donating to a building's
 * technology. The page builds an info bar and a list with one row per technology. A row opens into
 * one cell per built turret, then calls back so the page can fit its list to the new height. A
 * row's donate button opens the window by name through the screen registry. The window draws its
 * rewards once and redraws level, bar and prices on every donation event. A press passes a gate
 * check before the request goes out, with the payment way that was last drawn.
 */
#include "app/views/fortress/AllianceBuildingScreens.h"

#include <algorithm>
#include <limits>

#include "app/Mgr.h"
#include "app/config/ltable/AllianceLT.h"
#include "app/config/ltable/DescriptionLT.h"
#include "app/config/ltable/WorldMapLT.h"
#include "app/constant/objectCate.h"
#include "app/controllers/ScreenRegistry.h"
#include "app/controllers/UINavigationController.h"
#include "app/controllers/WidgetPlacing.h"
#include "app/kit/bars/LoadingBarCommon.h"
#include "app/kit/window/SimpleTipWindow.h"
#include "app/models/alliance/AllianceBaseMgr.h"
#include "app/models/alliance/AllianceExtLogic.h"
#include "app/models/alliance/AllianceExtMgr.h"
#include "app/models/research/ResearchInstituteMgr.h"
#include "app/models/worldmap/WorldMapMgr.h"
#include "app/util/I18n.h"
#include "app/util/functionCommon/Language.h"
#include "app/util/functionCommon/NumberText.h"
#include "app/views/fortress/FortressParts.h"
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

namespace td = turretdonate;

namespace {
constexpr int64_t kGoldCate = objectCateID::GOLD;
constexpr int64_t kTopLevelShown = 10;  // the title's "/10"
constexpr float kDescHeight = 150;

void putText(const WidgetStore& w, const std::string& name, const std::string& s) {
    w.require<plat::ui::Text>(name).setString(s);
}
// Tolerates a layout without the picture. An empty file hides the picture instead of leaving the
// previous one on show, and a later call with a file shows it again.
void putIcon(const WidgetStore& w, const std::string& name, const std::optional<std::string>& file) {
    auto* image = w.get<plat::ui::ImageView>(name);
    if (!image) return;
    image->setVisible(file.has_value());
    if (file) image->loadTexture(*file);
}

// Callers build the name as "tip_" plus the text key, so the windows of different messages have
// different node names.
void tip(const std::string& name, const std::string& content) {
    SimpleTipWindow::Param p;
    p.title = i18nText("tip_default_title");
    p.content = content;
    auto window = SimpleTipWindow::create(std::move(p));
    window->setName(name);
    functionCommon::addWidgetToCurWindow(window, functionCommon::PopupZ::kWindow);
}

// Copies out just the level and the experience, so the result does not depend on the manager's
// list afterwards. An empty result means the alliance has no record of the technology yet, which
// is different from a record at level 0.
std::optional<td::Tech> techRecord(int64_t techID) {
    for (const auto& t : mgr<AllianceExtMgr>().getAllianceTechList())
        if (t.technologyID == techID) return td::Tech{t.lv, t.curExp};
    return std::nullopt;
}
}  // namespace

// ---- one built turret ----

std::shared_ptr<AllianceBulidDeteilCell> AllianceBulidDeteilCell::create(int64_t techID, const BlockRow& turret) {
    std::shared_ptr<AllianceBulidDeteilCell> cell(new AllianceBulidDeteilCell());
    cell->setName("AllianceBulidDeteilCell");
    cell->point_ = turret.point;
    // A turret listed without its data counts as level 0, and both the name line and the garrison
    // lookup then use that 0.
    const int64_t lv = turret.turretData ? turret.turretData->lv : 0;
    if (auto loaded = factory::loadLayer(kLayout, &cell->widgets_)) {
        cell->setContentSize(loaded->root->getContentSize());
        fortressparts::mirrorRowForArabic(*loaded->root);
        cell->addChild(loaded->root);
    }
    const WidgetStore& w = cell->widgets_;
    putText(w, "lab_name",
            i18nText("name_level", {{"name", DescriptionLT::GetName(techID)}, {"level", std::to_string(lv)}}));
    putIcon(w, "img_icon", DescriptionLT::GetIcon(techID));
    putText(w, "lab_point", i18nText("turret_point", {{"x", turret.point.x}, {"y", turret.point.y}}));
    // The alliance's turret list carries no troops of its own: a turret
    // stands with its level's garrison, as its map pop-up shows it.
    const double garrison = WorldMapLT::GetTurretTroop(lv);
    // Both halves are the same figure, so a turret always reads as fully manned.
    putText(w, "lab_troop",
            functionCommon::plainNumberText(garrison) + "/" + functionCommon::plainNumberText(garrison));
    if (auto* b = w.get<UIButton>("btn_look")) {
        b->setButtonLabelString(i18nText("btn_tittle_look"));
        // Bound weakly because the button sits inside the cell: a strong hold on the cell would
        // form a cycle that keeps both alive.
        b->onButtonClicked(
            plat::weakly(cell.get(), [](AllianceBulidDeteilCell& self, ButtonEvent&) { self.btnLook(); }));
    }
    return cell;
}

// Uses the tile copied when the cell was made, not the current turret list.
void AllianceBulidDeteilCell::btnLook() { fortressparts::lookAtOnMap(point_); }

// ---- the row of a building kind ----

std::shared_ptr<AllianceBulidCell> AllianceBulidCell::create(int64_t techID, std::function<void()> callBack) {
    return plat::makeNode<AllianceBulidCell>(techID, std::move(callBack));
}

void AllianceBulidCell::init(int64_t techID, std::function<void()> callBack) {
    techID_ = techID;
    callBack_ = std::move(callBack);
    setName("AllianceBulidCell_" + std::to_string(techID));
    // One copy of the list serves both the count in the head and the rows made later in
    // btnArrow(), so the two always agree. A turret built afterwards shows only when the row is
    // made anew.
    turrets_ = mgr<WorldMapMgr>().getAllTurretList();
    head_ = fortressparts::addRowHead(*this, kLayout, widgets_);
    // Without the head there is nothing to write into or to stack under, so the row stays blank
    // and none of its buttons is wired.
    if (!head_) return;
    headHeight_ = head_->getContentSize().height;
    putText(widgets_, "lab_name", DescriptionLT::GetName(techID));
    // The limit follows the highest level among the alliance's fortresses, so the text reads as
    // turrets built, a slash, then turrets allowed.
    const double limit = WorldMapLT::GetFortressBatteryCountLimit(mgr<WorldMapMgr>().GetFortressDataMaxLv());
    putText(widgets_, "lab_count",
            i18nText("alliance_can_bulid", {{"count", static_cast<int64_t>(turrets_.size())}}) + "/" +
                functionCommon::plainNumberText(limit));
    if (auto* b = widgets_.get<UIButton>("btn_donate")) {
        b->setButtonLabelString(i18nText("building_btn_upgrade"));
        b->onButtonClicked(plat::weakly(this, [](AllianceBulidCell& self, ButtonEvent&) { self.btnDonate(); }));
    }
    if (auto* b = widgets_.get<UIButton>("btn_arrow")) {
        // This is the closed position of the arrow. btnArrow() returns to it on closing and uses
        // 90 degrees while open.
        b->setRotation(look::arrowTurnForReading());
        b->onButtonClicked(plat::weakly(this, [](AllianceBulidCell& self, ButtonEvent&) { self.btnArrow(); }));
    }
}

// The key "techID" must stay the one the window's registration reads at the end of the file, or
// the window falls back to its default technology.
void AllianceBulidCell::btnDonate() {
    ScreenRegistry::global().open(std::string(AllianceTurretDonate::kName), {{"techID", techID_}});
}

// Toggles the row. With no turrets it only shows a tip and stays closed, so an open row always has
// at least one cell under it.
void AllianceBulidCell::btnArrow() {
    if (turrets_.empty()) {
        tip("tip_alliance_bulid_none", i18nText("alliance_bulid_none", {{"name", DescriptionLT::GetName(techID_)}}));
        return;
    }
    // The cells are made on the first opening and kept. With three turrets the first press makes
    // three cells and opens, the second closes and the third shows the same three again. Without
    // the made_ check every reopening would add three more.
    if (!expanded_ && !made_) {
        made_ = true;
        for (const BlockRow& turret : turrets_) {
            auto cell = AllianceBulidDeteilCell::create(techID_, turret);
            rows_.push_back(cell);
            addChild(cell);
        }
    }
    expanded_ = !expanded_;
    // The row must have its new height before callBack_ runs, because the page then fits its list
    // items to the heights it finds.
    layOut();
    widgets_.require<UIButton>("btn_arrow").setRotation(expanded_ ? 90 : look::arrowTurnForReading());
    if (callBack_) callBack_();
}

void AllianceBulidCell::layOut() {
    fortressparts::stackUnderHead(*this, head_, headHeight_, rows_, AllianceBulidDeteilCell::kStep, expanded_);
}

// ---- the page ----

std::shared_ptr<AllianceBulidController> AllianceBulidController::create() {
    return plat::makeNode<AllianceBulidController>();
}

void AllianceBulidController::translateWidget() { setTitle(i18nText("alliance_bulid")); }

void AllianceBulidController::loadView() {
    // list_ doubles as the mark that the page is built. A second call would otherwise add another
    // listener, info bar and list.
    if (list_) return;
    // A change of loyalty redraws all three figures. The handler holds a bare this, so the
    // subscription must end before the page does; onCleanup() sees to that.
    events_ += mgr<AllianceBaseMgr>().addCateIDEventListener<AllianceBaseMgr::CurrencyChanged>(
        objectCateID::LOYAL_POINT, [this] { drawInfoBar(); });
    const plat::Size win = plat::Director::shared().getWinSize();
    // top is the lower edge of what has been placed so far: first the title bar, then the info
    // bar. What is left below it becomes the height of the list.
    float top = win.height - look::kTitleBarHeight;
    top = fortressparts::addInfoBar(*this, widgets_, top);
    struct Icon {
        const char* widget;
        const char* file;
    };
    for (const Icon& i : {Icon{"img_icon_1", "icon_alliance_loyalty.png"}, Icon{"img_icon_2", "icon_alliance_gold.png"},
                          Icon{"img_icon_3", "icon_fortress_contribution.png"}})
        putIcon(widgets_, i.widget, std::string(i.file));
    for (const char* hidden : {"img_contribution", "lab_contribution"}) widgets_.require(hidden).setVisible(false);
    drawInfoBar();

    factory::ListParams p;
    p.viewRect = plat::Rect(0, 0, win.width, top);
    list_ = factory::newListView(p);
    list_->setName("list_rows");
    addChild(list_, 1);
    // Weak because the page owns the rows and each row owns this callback. It dereferences list_,
    // which is already set here, and it runs only when a row is opened or closed.
    auto relayout =
        plat::weakly(this, [](AllianceBulidController& self) { fortressparts::fitListItems(*self.list_, self.rows_); });
    for (int64_t techID : kTechs) {
        auto row = AllianceBulidCell::create(techID, relayout);
        // Kept in rows_ as well as in the list, since the relayout above walks rows_ to fit the
        // items.
        rows_.push_back(row);
        list_->insertCustomItem(row);
    }
    list_->reload();
}

// The order must match the icons set in loadView(): loyalty first, the alliance's fund second, the
// fortress coin third. It needs the info bar's widgets to be loaded already.
void AllianceBulidController::drawInfoBar() {
    putText(widgets_, "lab_info_1",
            functionCommon::plainNumberText(static_cast<double>(AllianceExtLogic::GetAllianceLoyalty().loyalty)));
    putText(widgets_, "lab_info_2",
            functionCommon::plainNumberText(static_cast<double>(AllianceExtLogic::GetAllianceFund())));
    putText(widgets_, "lab_info_3",
            functionCommon::plainNumberText(static_cast<double>(AllianceExtLogic::GetFortressCoin())));
}

void AllianceBulidController::onCleanup() {
    // Cleared first, so no currency change can redraw the page while the base class takes it down.
    events_.clear();
    SimpleControllerBase::onCleanup();
}

// ---- the donation window ----

std::shared_ptr<AllianceTurretDonate> AllianceTurretDonate::create(int64_t techID) {
    // The name and the window frame are set up before init() runs, because init() loads its panel
    // into that window.
    return plat::makeNode<AllianceTurretDonate>(plat::beforeInit([](AllianceTurretDonate& w) {
                                                    w.setName(kName);
                                                    w.initWindow();
                                                }),
                                                techID);
}

void AllianceTurretDonate::init(int64_t techID) {
    techID_ = techID;
    if (!loadPanel(kLayout)) return;
    struct Button {
        const char* name;
        int64_t kind;
    };
    for (const Button& b : {Button{"btn_three", kNormal}, Button{"btn_seven", kMiddle}, Button{"btn_nine", kSuper}})
        if (auto* button = widgets_.get<UIButton>(b.name)) {
            // Copied to a local and captured by value: the handler runs long after the loop's
            // temporary list of buttons is gone.
            const int64_t kind = b.kind;
            button->onButtonClicked(
                plat::weakly(this, [kind](AllianceTurretDonate& self, ButtonEvent&) { self.btnDonate(kind); }));
        }
    // The middle and super kinds stay shut until the technology opens them.
    for (const char* prefix : {"seven", "nine"}) {
        // This is also what the player keeps seeing when refresh() finds no record and returns
        // early. Otherwise drawTier() decides for each kind whether to lift it.
        const std::string p = prefix;
        if (auto* b = widgets_.get<UIButton>("btn_" + p)) {
            b->setButtonEnabled(false);
            b->setButtonLabelString("???");
        }
        for (const std::string& hidden : {"lab_" + p + "_price", "img_" + p + "_price"})
            widgets_.require(hidden).setVisible(false);
    }
    // Made before the first refresh(), which fills the bar. Without the panel loading_ stays null
    // and refresh() skips the bar.
    if (auto* panel = widgets_.get("panel_exp")) {
        loading_ = LoadingBarCommon::create("loadingbar_hero_exp.json");
        loading_->setName("bar_exp");
        loading_->setEffetLightPosition(false);
        if (auto* fill = loading_->progressbar()) look::fillInReadingDirection(*fill);
        loading_->setPosition(0, panel->getContentSize().height / 2);
        panel->addChild(loading_);
    }
    // The handler holds a bare this and is dropped in onCleanup().
    events_ += mgr<AllianceExtMgr>().addEventListener(
        [this](const AllianceExtMgr::AllianceScienceDonateRefresh&) { refresh(); });
    refresh();
    // Runs once and is not part of refresh(): in Arabic it swaps two column titles and mirrors
    // cells from where they stand, so a second run would swap the titles back.
    drawRewards();
}

void AllianceTurretDonate::drawRewards() {
    const config::Row* row = AllianceLT::GetDonateList(techID_);
    // Without a table row the prices, rewards and experience stay as the layout has them, while
    // the titles and the explanation below are still drawn.
    if (!row) {
        plat::logWarnf("turret donation: no donation row for technology {}", techID_);
    } else {
        // Monster() serves here to read a cost cell into key and amount pairs. The window has room
        // for one price, so the first pair is shown.
        const auto normal = GeneralLogic::Monster(ltable::cellOrNull(*row, "NormalDonateConsume"));
        if (!normal.empty()) {
            putIcon(widgets_, "img_three_price", DescriptionLT::GetIcon(normal.front().key));
            putText(widgets_, "lab_three_price", functionCommon::plainNumberText(normal.front().num));
        }
        struct Kind {
            const char* prefix;
            const char* reward;
            const char* exp;
        };
        for (const Kind& k :
             {Kind{"three", "NormalReward", "NormalAcquireExp"}, Kind{"seven", "MiddleReward", "MiddleAcquireExp"},
              Kind{"nine", "SuperReward", "SuperAcquireExp"}}) {
            const std::string p = k.prefix;
            const auto reward = GeneralLogic::ArrToMap(ltable::cellOrNull(*row, k.reward));
            // An empty reward cell leaves the layout's icon and text alone, whereas a missing
            // experience figure is written as 0.
            if (!reward.empty()) {
                putIcon(widgets_, "img_" + p + "_reward", DescriptionLT::GetIcon(reward.begin()->first));
                putText(widgets_, "lab_" + p + "_reward", functionCommon::plainNumberText(reward.begin()->second));
            }
            putIcon(widgets_, "img_" + p + "_exp", std::string("icon_alliance_bulid.png"));
            putText(widgets_, "lab_" + p + "_exp",
                    functionCommon::plainNumberText(ltable::numberCell(*row, k.exp).value_or(0)));
            putText(widgets_, "lab_" + p + "_get", i18nText("mail_title_get"));
        }
    }
    putIcon(widgets_, "img_exp_icon", std::string("icon_alliance_bulid.png"));
    for (int i = 1; i <= 3; ++i) {
        const std::string name = "lab_title_" + std::to_string(i);
        putText(widgets_, name, i18nText("alliance_turret_donate_lab_title_" + std::to_string(i)));
    }
    if (auto* desc = widgets_.get<plat::ui::Text>("lab_desc")) {
        desc->setString(i18nText("alliance_turret_donate_desc"));
        desc->setTextAreaSize({kDescWidth, kDescHeight});
    }
    if (functionCommon::isArabLanguageVersion()) {
        // The Arabic edition reads the donated and reward columns the other
        // way round, and its explanation from the right.
        auto* second = widgets_.get("lab_title_2");
        auto* third = widgets_.get("lab_title_3");
        if (second && third) {
            // Saved before the second title moves, since the third needs the place the second one
            // had.
            const plat::Vec2 at = second->getPosition();
            second->setPosition(third->getPosition());
            third->setPosition(at);
        }
        widgets_.require<plat::ui::Text>("lab_desc").setTextHorizontalAlignment(plat::TextHAlignment::Right);
    }
    // Each cell reads from its icon: at the value's right in Arabic. A
    // price over its button turns across the button's middle; an
    // experience or a reward across its column's (the icons and the
    // widest value), so the column keeps its place and its icons one line.
    const char* const tiers[] = {"three", "seven", "nine"};
    for (const std::string p : tiers)
        if (auto* button = widgets_.get("btn_" + p))
            for (const std::string& part : {"img_" + p + "_price", "lab_" + p + "_price"})
                functionCommon::mirrorAcrossMiddleForArabic(widgets_.require(part), button->getPositionX());
    for (const std::string cell : {"_exp", "_reward"}) {
        // The starting values are the far ends of the float range, so the first tier replaces
        // both. It has to be lowest(), because min() for a float is the smallest positive number
        // and would hide negative edges.
        float left = std::numeric_limits<float>::max(), right = std::numeric_limits<float>::lowest();
        for (const std::string p : tiers) {
            // All three tiers are measured before any part moves, and only after their texts are
            // set. If the leftmost icon starts at 100 and the widest value ends at 220, the axis
            // is 160, and a point at 110 goes to 210.
            left = std::min(left, widgets_.require("img_" + p + cell).getBoundingBox().minX());
            right = std::max(right, widgets_.require("lab_" + p + cell).getBoundingBox().maxX());
        }
        for (const std::string p : tiers)
            for (const std::string& part : {"img_" + p + cell, "lab_" + p + cell})
                functionCommon::mirrorAcrossMiddleForArabic(widgets_.require(part), (left + right) / 2);
    }
}

void AllianceTurretDonate::refresh() {
    // Assigned before the early return, so a record that has vanished also empties tech_ and
    // btnDonate() judges by the present state.
    tech_ = techRecord(techID_);
    const AllianceExtMgr::Technology* record = nullptr;
    // tech_ holds only level and experience; the kinds open for donation are in the full record,
    // hence this second look.
    for (const auto& t : mgr<AllianceExtMgr>().getAllianceTechList())
        if (t.technologyID == techID_) record = &t;
    if (!tech_ || !record) return;
    setText("lab_title",
            i18nText("alliance_turret_donate_title", {{"lv", tech_->lv}}) + "/" + std::to_string(kTopLevelShown));
    bar_ = td::bar(*tech_, AllianceLT::getTechUpgradeCond(techID_, tech_->lv), WorldMapLT::GetTurretMaxLV());
    if (loading_) loading_->refreshView(bar_.percent, bar_.text);
    drawLevels(tech_->lv);
    // The server lists the kinds open now as {kind, way}; a kind it does
    // not list is shut. The later of two entries of one kind decides.
    const AllianceLogicCmd::KeyValue* middle = nullptr;
    const AllianceLogicCmd::KeyValue* super = nullptr;
    for (const auto& entry : record->donatePB) {
        if (entry.key == kMiddle) middle = &entry;
        if (entry.key == kSuper) super = &entry;
    }
    drawTier("seven", middle_, middle, kMiddle);
    drawTier("nine", super_, super, kSuper);
}

void AllianceTurretDonate::drawTier(const char* prefix, Tier& tier, const AllianceLogicCmd::KeyValue* entry,
                                    int64_t kind) {
    const std::string p = prefix;
    // Starts from the defaults each time, so a kind that has closed since the last refresh loses
    // its old price, title and payment way.
    tier = Tier{};
    if (entry) {
        tier.active = true;
        // An open kind has no caption of its own, as the price is drawn over the button.
        tier.title = kind == kMiddle ? "" : " ";
        const bool gold = entry->value == kGoldWay;
        if (!gold && entry->value != kResourceWay)
            plat::logWarnf("turret donation: kind {} is paid in an unknown way {}; its resource's price shown", kind,
                           entry->value);
        // An unknown way is stored as the resource way, so what btnDonate() sends matches the
        // price on show. A value of 7 gives a warning and a mark of 0.
        tier.mark = gold ? kGoldWay : kResourceWay;
        const auto prices =
            kind == kMiddle ? AllianceLT::GetMiddleDonateList(techID_) : AllianceLT::GetSuperDonateList(techID_);
        // Takes the first price that is gold exactly when gold is the way to pay. From a list of
        // 500 of a resource and 20 gold, the gold way picks 20 and the resource way 500. The pair
        // is copied into the tier because the list ends with this loop. Without a match goods and
        // amount stay 0.
        for (const auto& price : prices.value_or(std::vector<GeneralLogic::KeyNumRate>{}))
            if ((price.key == kGoldCate) == gold) {
                tier.goods = price.key;
                tier.amount = price.num;
                break;
            }
    }
    if (auto* b = widgets_.get<UIButton>("btn_" + p)) {
        b->setButtonEnabled(tier.active);
        b->setButtonLabelString(tier.title);
    }
    if (auto* label = widgets_.get<plat::ui::Text>("lab_" + p + "_price")) {
        label->setVisible(tier.active);
        label->setString(functionCommon::plainNumberText(tier.amount));
    }
    if (auto* icon = widgets_.get<plat::ui::ImageView>("img_" + p + "_price")) {
        const auto file = DescriptionLT::GetIcon(tier.goods);
        // An open kind whose goods have no icon shows the amount alone rather than the previous
        // goods' picture.
        icon->setVisible(tier.active && file.has_value());
        if (file) icon->loadTexture(*file);
    }
}

void AllianceTurretDonate::drawLevels(int64_t lv) {
    auto* panel = widgets_.get("panel_levels");
    if (!panel) return;
    // The rows are rebuilt on every refresh. levels_ is emptied with them so it keeps matching
    // what is drawn.
    panel->removeAllChildren();
    levels_.clear();
    // A level above the maximum also counts as the last, so the tables are not asked for a level
    // beyond it.
    const bool last = lv >= WorldMapLT::GetTurretMaxLV();
    struct Line {
        const char* key;
        double (*value)(int64_t);
    };
    int index = 0;
    for (const Line& line : {Line{"turret_window_detei_troop", &WorldMapLT::GetTurretTroop},
                             Line{"turret_window_detei_time", &WorldMapLT::GetTurretLifetime},
                             Line{"turret_window_detei_rang", &WorldMapLT::GetTurretRange}}) {
        ++index;
        // Each row gets a store of its own, because the three rows load the same layout and so
        // repeat the same widget names.
        WidgetStore row{kName};
        auto loaded = factory::loadLayer(kRowLayout, &row);
        if (!loaded) return;
        // index is already 1 for the first row, so its origin lies one full step under the panel's
        // top. In a panel 105 high the rows stand at 70, 35 and 0.
        loaded->root->setPosition(0, panel->getContentSize().height - kRowStep * static_cast<float>(index));
        fortressparts::mirrorRowForArabic(*loaded->root);
        fortressparts::pointArrowForReading(row);
        Level v{functionCommon::plainNumberText(line.value(lv)),
                last ? "" : functionCommon::plainNumberText(line.value(lv + 1))};
        // Comes after the row is turned for Arabic, so the current value takes the place where the
        // next one really ended up.
        if (last) {
            // Without a next level the current value takes the next one's place.
            if (auto* cur = row.get("lab_cur")) cur->setPosition(row.require("lab_next").getPosition());
            for (const char* hidden : {"img_arrow", "lab_next"}) row.require(hidden).setVisible(false);
        }
        putText(row, "lab_name", i18nText(line.key));
        putText(row, "lab_cur", v.current);
        putText(row, "lab_next", v.next);
        // Only the middle one of the three rows has a backing, which sets the lines apart.
        row.require("img_bg").setVisible(index == 2);
        panel->addChild(loaded->root);
        levels_.push_back(v);
    }
}

// Nothing on the window changes here. The new level, bar and prices appear when the donation event
// reaches refresh().
void AllianceTurretDonate::btnDonate(int64_t kind) {
    const td::Gate g = td::gate(tech_, mgr<WorldMapMgr>().GetFortressDataMaxLv());
    // Leaves without a tip. This check has to come first, since the request below reads tech_,
    // which is empty without a record.
    if (g.verdict == td::Verdict::NoRecord) return;
    if (g.verdict == td::Verdict::NoFortress) return tip("tip_" + g.tipKey, i18nText(g.tipKey));
    if (g.verdict == td::Verdict::AtLimit)
        return tip("tip_" + g.tipKey, i18nText(g.tipKey, {{"lv", g.lv}, {"turretLv", g.turretLv}}));
    // The middle and super kinds send the way drawTier() last stored, so the player pays in the
    // currency shown. A super kind drawn with a gold price sends kind 2002 and way 1; the normal
    // kind always sends way 0.
    const int64_t way = kind == kSuper ? super_.mark : kind == kMiddle ? middle_.mark : kResourceWay;
    mgr<ResearchInstituteMgr>().getAllianceDonate(techID_, tech_->lv, kind, way);
}

void AllianceTurretDonate::onCleanup() {
    // Ends the donation listener before the base class takes the window down, so refresh() cannot
    // run on widgets that are going away.
    events_.clear();
    WindowNewStyleBase::onCleanup();
}

namespace {
// The page takes no arguments: its rows come from kTechs and its figures from the managers at the
// moment it opens.
const ScreenRegistration VARO_UNIQUE_NAME(page){
    AllianceBulidController::kName, ScreenKind::Screen,
    [](const plat::Record&) { return AllianceBulidController::create(); },
    // The alliance hub asks the turret list as it opens, and the
    // page reads what has arrived when it opens.
    ScreenOptions().demo("{}").before([](const plat::Record&) { mgr<WorldMapMgr>().ReqTurretList(); }).delay(1)};
// args: {techID}.
const ScreenRegistration VARO_UNIQUE_NAME(donate){
    AllianceTurretDonate::kName, ScreenKind::Window,
    [](const plat::Record& args) {
        // A call without a techID opens the window for the turret technology.
        return AllianceTurretDonate::create(plat::field<int64_t>(args, "techID", turretdonate::kTurretTech));
    },
    ScreenOptions().demo(R"({"techID": 59010})").z(AllianceTurretDonate::kZOrder)};
}  // namespace

}  // namespace varo
