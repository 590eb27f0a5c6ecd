/*
 * Draws two windows about a fortress: one takes donations and shows level, experience and bonuses,
 * the other shows either an explanation or a table of the level's values. Both load their layout
 * through loadPanel and stop when it fails, before any widget is touched. The upgrade window keeps
 * its own copy of level and experience; a donation only sends a request, and the figures change
 * when a WorldMapMgr event makes refresh read the record again. The message window is drawn once
 * and does not listen for changes. The registrations at the end turn arguments into the data that
 * create needs.
 */
#include "app/views/fortress/FortressWindows.h"

#include "app/Mgr.h"
#include "app/config/ltable/DescriptionLT.h"
#include "app/config/ltable/WorldMapLT.h"
#include "app/controllers/ScreenRegistry.h"
#include "app/kit/bars/LoadingBarCommon.h"
#include "app/models/player/PlayerMgr.h"
#include "app/models/worldmap/WorldMapMgr.h"
#include "app/util/I18n.h"
#include "app/util/functionCommon/NumberText.h"
#include "app/views/fortress/FortressParts.h"
#include "app/widgets/UIButton.h"
#include "app/widgets/WidgetFactories.h"
#include "platform/core/WeakCallback.h"
#include "platform/engine/Action.h"
#include "platform/engine/Director.h"
#include "platform/ui/ImageView.h"
#include "platform/ui/ListView.h"
#include "platform/ui/Text.h"

namespace varo {

namespace fv = fortressvalues;

namespace {
// Both windows write their goods amounts through this one text, so a change to it shows in the
// offers, the bonus rows and the table alike.
std::string windowAmount(double n) {
    return i18nText("fortress_lab_num", {{"mun", functionCommon::plainNumberText(n)}});
}
}  // namespace

// ---- the common look ----

bool FortressWindowBase::loadPanel(const char* layout) {
    // Fills widgets_ and wires the close button. On false the store has no panel behind it, so
    // init must return without asking for widgets.
    setContentSize(plat::Director::shared().getWinSize());
    auto* body = addCentredLayout(layout, widgets_);
    if (!body) return false;
    // Only the body is shrunk, not the window itself. The pulse in onEnter brings the window's own
    // scale back to 1 and so leaves this scale alone.
    if (plat::Director::shared().getWinSize().height < kShortDisplay) body->setScale(kSmallScale);
    widgets_.require<UIButton>("btn_close")
        .onButtonClicked(plat::weakly(this, [](FortressWindowBase& self, ButtonEvent&) { self.closeWindow(); }));
    return true;
}

void FortressWindowBase::onEnter() {
    WindowNewStyleBase::onEnter();
    // These windows pulse a little wider than the others.
    stopAllActions();
    // The second step goes back to 1, so the window ends at its own size.
    runAction(
        plat::Sequence::create({plat::ScaleTo::create(kPulseStep, kPulseScale), plat::ScaleTo::create(kPulseStep, 1)}));
}

void FortressWindowBase::setText(const char* widget, const std::string& text) {
    widgets_.require<plat::ui::Text>(widget).setString(text);
}

// Goods without a picture hide the icon, which keeps the picture of earlier goods from staying on
// view. A layout without the widget is passed over.
void FortressWindowBase::setIcon(const char* widget, int64_t goodsID) {
    auto* icon = widgets_.get<plat::ui::ImageView>(widget);
    if (!icon) return;
    const auto file = DescriptionLT::GetIcon(goodsID);
    icon->setVisible(file.has_value());
    if (file) icon->loadTexture(*file);
}

// ---- the upgrade window ----

std::shared_ptr<FortressUpgradeWindow> FortressUpgradeWindow::create(const FortressRecord& fortress) {
    // The name and the window frame are set up in the step before init, because init already adds
    // the panel and sets the title.
    return plat::makeNode<FortressUpgradeWindow>(plat::beforeInit([](FortressUpgradeWindow& w) {
                                                     w.setName(kName);
                                                     w.initWindow();
                                                 }),
                                                 fortress);
}

void FortressUpgradeWindow::init(const FortressRecord& fortress) {
    // The values are copied, not referenced, since the caller's record may be a temporary one, as
    // it is when recordOf supplies it.
    fortressID_ = fortress.fortressID;
    lv_ = fortress.lv;
    curExp_ = fortress.curExp;
    // Leaving here also means that no events are subscribed to, so refresh is never called on a
    // window without widgets.
    if (!loadPanel(kLayout)) return;
    // Drawn left to right: the Arabic window reads the picture, then the
    // lines and the bar, from the right; the donation rows' icons and
    // amounts and their buttons change sides, the column heads with the
    // bonus rows under them. The title and the close button stay.
    fortressparts::mirrorForArabic(
        widgets_,
        {"lab_name", "lab_level", "lab_normal_cost", "lab_normal_fund", "lab_normal_coin", "lab_middle_cost",
         "lab_middle_fund", "lab_middle_coin"},
        {"img_fortress", "lab_property", "lab_plus", "img_normal_cost", "img_normal_fund", "img_normal_coin",
         "btn_normal", "img_middle_cost", "img_middle_fund", "img_middle_coin", "btn_middle"},
        {"panel_exp"});
    setTitle(i18nText("fortress_title"));
    widgets_.require<plat::ui::ImageView>("img_fortress").loadTexture("fortress.png");
    setText("lab_name", i18nText("fortress"));
    setText("lab_unlock", i18nText("fortress_lab_unlock"));
    setText("lab_activity", i18nText("fortress_lab_activity"));
    setText("lab_property", i18nText("fortress_lab_property"));
    setText("lab_plus", i18nText("fortress_lab_plus"));
    struct Button {
        const char* name;
        fv::DonateType type;
    };
    for (const Button& b : {Button{"btn_normal", fv::DonateType::Resource}, Button{"btn_middle", fv::DonateType::Gold}})
        if (auto* button = widgets_.get<UIButton>(b.name)) {
            button->setButtonLabelString(i18nText("alliance_science_donate"));
            // The type is copied because b refers to a list that ends with the loop, while the
            // handler is called much later.
            const fv::DonateType type = b.type;
            button->onButtonClicked(
                plat::weakly(this, [type](FortressUpgradeWindow& self, ButtonEvent&) { self.btnDonate(type); }));
        }
    if (auto* panel = widgets_.get("panel_exp")) {
        // The bar is made before the redraw below, which fills it. Without the panel bar_ stays
        // null, and redraw then leaves out the bar part.
        bar_ = LoadingBarCommon::create("loadingbar_hero_exp.json");
        bar_->setName("bar_exp");
        bar_->setEffetLightPosition(false);
        bar_->setPosition(0, panel->getContentSize().height / 2);
        panel->addChild(bar_);
    }
    // Both handlers hold the window by plain pointer, so the subscriptions must not outlive it;
    // onCleanup clears them. Each event names its fortress, and refresh ignores the others.
    events_ +=
        mgr<WorldMapMgr>().addEventListener([this](const WorldMapMgr::LegionFortress& e) { refresh(e.fortressID); });
    events_ +=
        mgr<WorldMapMgr>().addEventListener([this](const WorldMapMgr::GradeFortressUp& e) { refresh(e.fortressID); });
    // The bonus rows are built apart from redraw because they depend on the level alone, while
    // redraw also runs when only the experience has changed.
    buildBonusRows();
    redraw();
}

// Throws the old rows away and builds them anew for lv_, counting each build in rowBuilds_. If a
// row's layout does not load, the rows built so far stay.
void FortressUpgradeWindow::buildBonusRows() {
    auto* panel = widgets_.get("panel_bonus");
    if (!panel) return;
    panel->removeAllChildren();
    ++rowBuilds_;
    const float top = panel->getContentSize().height;
    int index = 0;
    for (const fv::Bonus& b : fv::bonusRows(lv_)) {
        ++index;
        // Each row has a store of its own, because the same widget names come back in every row.
        WidgetStore row{kName};
        auto loaded = factory::loadLayer(kRowLayout, &row);
        if (!loaded) return;
        // Drawn left to right: the Arabic row reads the bonus name from the right.
        fortressparts::mirrorRowForArabic(*loaded->root);
        loaded->root->setName("bonus_" + std::to_string(index));
        // The rows go down from the top of the panel, the first one already a full step below it.
        // In a panel 150 high with a step of 30 they would lie at 120, 90, 60, 30 and 0.
        loaded->root->setPosition(0, top - kRowStep * static_cast<float>(index));
        row.require<plat::ui::Text>("lab_name")
            .setString(i18nText("fortress_lab_troops_name", {{"name", i18nText(b.key)}}));
        row.require<plat::ui::Text>("lab_num").setString(windowAmount(b.value));
        row.require<plat::ui::Text>("lab_plus")
            .setString(i18nText("fortress_lab_plus_num", {{"mun", functionCommon::plainNumberText(b.plus)}}));
        // Every second row banded.
        row.require("img_bg").setVisible(index % 2 == 0);
        panel->addChild(loaded->root);
    }
}

// The prefix picks the set of widgets: "normal" leads to "img_normal_cost", "lab_normal_cost" and
// "btn_normal". The layout must therefore name both offers after the same pattern.
void FortressUpgradeWindow::drawOffer(const char* prefix, fv::DonateType type) {
    const fv::Donation d = fv::donation(lv_, type);
    const std::string p = prefix;
    setIcon(("img_" + p + "_cost").c_str(), d.costID);
    setText(("lab_" + p + "_cost").c_str(), windowAmount(d.cost));
    setIcon(("img_" + p + "_fund").c_str(), d.fundID);
    setText(("lab_" + p + "_fund").c_str(),
            i18nText("fortress_lab_gold", {{"mun", functionCommon::plainNumberText(d.fund)}}));
    setIcon(("img_" + p + "_coin").c_str(), d.coinID);
    setText(("lab_" + p + "_coin").c_str(), windowAmount(d.coin));
    // The gold offer is checked against the player's kGold, whatever goods the cost cell names;
    // the other offer is checked against the goods of its own cell.
    const int64_t held = mgr<PlayerMgr>().GetGoodsCount(type == fv::DonateType::Gold ? fv::kGold : d.costID);
    // Holding exactly the cost is enough: 500 held for a cost of 500 leaves the button on.
    widgets_.require<UIButton>("btn_" + p).setButtonEnabled(static_cast<double>(held) >= d.cost);
}

// Draws all that can change while the level stays the same. Each offer also checks the player's
// goods again, so its button follows what is left after a donation once an event arrives.
void FortressUpgradeWindow::redraw() {
    setText("lab_level", i18nText("fortress_level", {{"level", lv_}}));
    drawOffer("normal", fv::DonateType::Resource);
    drawOffer("middle", fv::DonateType::Gold);
    exp_ = fv::experience(lv_, curExp_);
    if (!bar_) return;
    bar_->refreshView(exp_.percent, exp_.text);
    // The light goes with a bar that has a share to show; a level that needs no experience turns
    // it off, also when an earlier draw had put it on.
    if (exp_.light)
        bar_->addLightEffect();
    else
        bar_->removeLightEffect();
}

// The event serves only as a signal: the values come from the manager's record. If the alliance no
// longer has a record of the fortress, the window keeps its last figures.
void FortressUpgradeWindow::refresh(int64_t fortressID) {
    if (fortressID != fortressID_) return;
    const FortressRecord* record = mgr<WorldMapMgr>().GetAllianceFortressData(fortressID);
    if (!record) return;
    curExp_ = record->curExp;
    // The comparison has to come before lv_ is overwritten. Any difference in level rebuilds the
    // rows, a fall as well as a rise.
    const bool rose = record->lv != lv_;
    lv_ = record->lv;
    if (rose) buildBonusRows();
    redraw();
}

// The button state set by drawOffer decides whether a request goes out, so the cost is not worked
// out again here. Neither curExp_ nor the goods are changed in advance; the type travels as its
// number, 0 or 1.
void FortressUpgradeWindow::btnDonate(fv::DonateType type) {
    auto* b = widgets_.get<UIButton>(type == fv::DonateType::Gold ? "btn_middle" : "btn_normal");
    if (!b || !b->isButtonEnabled()) return;
    mgr<WorldMapMgr>().ReqDonateFortress(fortressID_, lv_, static_cast<int64_t>(type));
}

void FortressUpgradeWindow::onCleanup() {
    // Cleared before the base class cleans up, so no event reaches refresh while the widgets go
    // away.
    events_.clear();
    WindowNewStyleBase::onCleanup();
}

// ---- the information window ----

std::shared_ptr<FortressMessageWindow> FortressMessageWindow::create(const Info& info, int64_t btnID) {
    return plat::makeNode<FortressMessageWindow>(plat::beforeInit([](FortressMessageWindow& w) {
                                                     w.setName(kName);
                                                     w.initWindow();
                                                 }),
                                                 info, btnID);
}

// One layout serves two forms. Table hides the message and the button and fills the list; any
// other btnID shows the explanation with a button that closes the window, and hides the list.
void FortressMessageWindow::init(const Info& info, int64_t btnID) {
    if (!loadPanel(kLayout)) return;
    setTitle(i18nText("fortress_title"));
    auto* sure = widgets_.get<UIButton>("btn_sure");
    auto* message = widgets_.get<plat::ui::Text>("lab_message");
    auto* list = widgets_.get<plat::ui::ListView>("list_info");
    if (btnID != Table) {
        if (message) message->setString(i18nText("fortress_message"));
        if (sure) {
            sure->setButtonLabelString(i18nText("btn_title_sure"));
            sure->onButtonClicked(
                plat::weakly(this, [](FortressMessageWindow& self, ButtonEvent&) { self.closeWindow(); }));
        }
        if (list) list->setVisible(false);
        return;
    }
    if (message) message->setVisible(false);
    if (sure) sure->setVisible(false);
    // The table has its own store, apart from the window's widgets_, and text reads from it alone.
    auto loaded = factory::loadLayer(kTableLayout, &table_);
    // Without the table layout or the list the window keeps just its title, since drawTable needs
    // the widgets of both.
    if (!loaded || !list) return;
    // Drawn left to right: the Arabic table's lines start at the right.
    fortressparts::mirrorRowForArabic(*loaded->root);
    // A row of the list, so it scrolls as one where the window is short.
    list->pushBackCustomItem(loaded->root);
    list->doLayout();
    drawTable(info);
}

// Fills table_ from the values in info and the level tables. It must run after the table layout is
// loaded, because put takes its widgets without testing for them.
void FortressMessageWindow::drawTable(const Info& info) {
    auto put = [this](const char* widget, const std::string& text) {
        table_.require<plat::ui::Text>(widget).setString(text);
    };
    // Does for the table what setIcon does for the window: setIcon looks in widgets_, where these
    // pictures are not to be found.
    auto icon = [this](const char* widget, int64_t goodsID) {
        auto* image = table_.get<plat::ui::ImageView>(widget);
        if (!image) return;
        const auto file = DescriptionLT::GetIcon(goodsID);
        image->setVisible(file.has_value());
        if (file) image->loadTexture(*file);
    };
    const int64_t lv = info.level;
    put("lab_level",
        i18nText("fortress_lab_level", {{"level", lv}, {"x", info.fortressPoint.x}, {"y", info.fortressPoint.y}}));
    put("lab_upgrade", i18nText("fortress_lab_upgrade", {{"member", lv}, {"mun", WorldMapLT::GetFortressMaxLV(lv)}}));
    put("lab_number", i18nText("fortress_lab_number", {{"number", functionCommon::plainNumberText(info.Count)}}));
    put("lab_integral", i18nText("fortress_lab_integral"));
    // The fund of an alliance not loaded yet shows as unknown, not as 0.
    put("lab_integral_num",
        info.allianceFund ? windowAmount(*info.allianceFund) : i18nText("fortress_lab_num", {{"mun", "-"}}));
    const fv::Daily d = fv::daily(lv);
    put("lab_produce", i18nText("fortress_lab_produce"));
    icon("img_yield", d.yieldID);
    put("lab_yield", windowAmount(d.yield));
    icon("img_welfare", d.welfareID);
    put("lab_welfare", windowAmount(d.welfare));
    // The cell holds the goods id first and the amount for one full share second. Each is checked
    // by itself, so a cell with only an id still shows its icon beside an amount of 0.
    const plat::Record* unit = WorldMapLT::GetFortressUnitYield(lv);
    const int64_t unitID =
        unit && unit->is_array() && !unit->empty() ? plat::numberAs<int64_t>((*unit)[0]).value_or(0) : 0;
    const double unitAmount =
        unit && unit->is_array() && unit->size() > 1 ? plat::numberAs<double>((*unit)[1]).value_or(0) : 0;
    put("lab_army", i18nText("fortress_lab_army"));
    icon("img_army", unitID);
    // The yield comes from the same Count that lab_number shows. A Count of 149999 holds two full
    // shares of 50000, so the unit amount is counted twice and not three times.
    put("lab_army_num", windowAmount(fv::armyYield(info.Count, unitAmount)));
    // The limits follow the viewer's alliance's strongest fortress.
    const int64_t top = mgr<WorldMapMgr>().GetFortressDataMaxLv();
    put("lab_occupy", i18nText("fortress_lab_occupy_num",
                               {{"mun", functionCommon::plainNumberText(WorldMapLT::GetFortressCountLimit(top))}}));
    put("lab_build",
        i18nText("fortress_deteil_can_bulid",
                 {{"count", functionCommon::plainNumberText(WorldMapLT::GetFortressBatteryCountLimit(top))}}));
    put("lab_turret_lv", i18nText("fortress_turret_limit_lv",
                                  {{"lv", functionCommon::plainNumberText(WorldMapLT::GetFortressTurretLimit(top))}}));
}

// The explanation form never fills table_, so asking it for a text gives an empty string.
std::string FortressMessageWindow::text(const char* widget) const {
    auto* t = table_.optional<plat::ui::Text>(widget, "the explanation has no table");
    return t ? t->getString() : std::string();
}

namespace {

FortressRecord recordOf(const plat::Record& args) {
    FortressRecord f;
    f.fortressID = plat::field<int64_t>(args, "fortressID", 0);
    // A held record is returned whole, so the level and experience among the arguments cannot
    // replace newer ones. Without it a missing level counts as 1 and missing experience as 0.
    if (const FortressRecord* held = mgr<WorldMapMgr>().GetAllianceFortressData(f.fortressID)) return *held;
    f.lv = plat::field<int64_t>(args, "lv", 1);
    f.curExp = plat::field<int64_t>(args, "curExp", 0);
    return f;
}

FortressMessageWindow::Info infoOf(const plat::Record& args) {
    FortressMessageWindow::Info info;
    info.fortressID = plat::field<int64_t>(args, "fortressID", 0);
    info.level = plat::field<int64_t>(args, "level", 1);
    info.fortressPoint = {plat::field<int64_t>(args, "kingdom", 0), plat::field<int64_t>(args, "x", 0),
                          plat::field<int64_t>(args, "y", 0)};
    info.occupantAllianceID = plat::field<int64_t>(args, "occupantAllianceID", 0);
    // The fund is set only when the key is there; an empty optional is what makes drawTable write
    // "-" where a default of 0 would look like a real amount.
    if (args.contains("allianceFund")) info.allianceFund = plat::field<double>(args, "allianceFund", 0);
    info.Count = plat::field<double>(args, "Count", 0);
    return info;
}

// args: {fortressID, lv, curExp}: the alliance's record of the fortress
// when it holds one, else these values.
const ScreenRegistration VARO_UNIQUE_NAME(upgrade){
    FortressUpgradeWindow::kName, ScreenKind::Window,
    [](const plat::Record& args) { return FortressUpgradeWindow::create(recordOf(args)); },
    ScreenOptions().demo(R"({"fortressID": 1001, "lv": 2, "curExp": 5000})").z(FortressWindowBase::kZOrder)};

// args: {btnID, fortressID, level, x, y, occupantAllianceID, allianceFund, Count}.
const ScreenRegistration VARO_UNIQUE_NAME(message){
    FortressMessageWindow::kName, ScreenKind::Window,
    [](const plat::Record& args) {
        return FortressMessageWindow::create(infoOf(args), plat::field<int64_t>(args, "btnID", 1));
    },
    ScreenOptions()
        .demo(R"({"btnID": 2, "fortressID": 1001, "level": 2, "x": 120, "y": 130, "occupantAllianceID": 71,
                  "allianceFund": 25000, "Count": 149999})")
        .z(FortressWindowBase::kZOrder)};

}  // namespace

}  // namespace varo
