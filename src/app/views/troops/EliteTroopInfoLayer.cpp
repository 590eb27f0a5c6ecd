/*
 * Builds the window of an elite troop kind from a loaded layout and lets the player pick a share
 * of the idle troops to dismiss. Creation runs init, which stores the kind and then has initWidget
 * load the layout into widgets_, mirror it for Arabic and only afterwards fill it, since the fills
 * measure from the final places. The stats and counter lines come from static helpers of
 * TroopInfoWin. Slider events turn a percentage into dismissValue_, which the dismiss button later
 * reads, so nothing can be dismissed before the slider has moved.
 */
#include "app/views/troops/EliteTroopInfoLayer.h"

#include <cmath>

#include "app/Mgr.h"
#include "app/config/ltable/DescriptionLT.h"
#include "app/config/ltable/TroopLT.h"
#include "app/controllers/ScreenRegistry.h"
#include "app/controllers/WidgetPlacing.h"
#include "app/kit/tables/NewStyleTable.h"
#include "app/models/ErrHandle.h"
#include "app/models/troops/BarracksLogic.h"
#include "app/models/troops/BarracksMgr.h"
#include "app/util/I18n.h"
#include "app/util/functionCommon/Language.h"
#include "app/views/troops/CountSlider.h"
#include "app/views/troops/TroopInfoWin.h"
#include "app/widgets/BindButton.h"
#include "app/widgets/CommonLook.h"
#include "app/widgets/TapHandling.h"
#include "app/widgets/UIParticle.h"
#include "app/widgets/UIPushButton.h"
#include "app/widgets/WidgetFactories.h"
#include "app/widgets/WidgetLookup.h"
#include "app/widgets/WidgetText.h"
#include "platform/core/WeakCallback.h"
#include "platform/engine/Label.h"
#include "platform/ui/ImageView.h"
#include "platform/ui/ListView.h"
#include "platform/ui/Text.h"

namespace varo {

namespace {

constexpr plat::Color kYellow{255, 214, 102};

// A fraction becomes a percentage without a percent sign: 0.125 gives "12.5".
std::string percentOf(double v) { return TroopInfoWin::percentText(v); }

}  // namespace

// ---- the ability list ----

std::vector<EliteTroopInfoLayer::AbilityRow> EliteTroopInfoLayer::abilityRows(int64_t troopID, int64_t level) {
    // At level 1, a kind whose own ability is listed at level 1 and another at level 3 gets four
    // rows: the white rate row, the first description, the unlock line for level 3 and the second
    // description.
    std::vector<AbilityRow> rows;
    if (auto own = TroopLT::GetExPropertyByLevel(troopID, level))
        for (const auto& e : *own)
            rows.push_back({i18nText("troop_skill_rate_effect", {{"skillName", DescriptionLT::GetName(e.key)},
                                                                 {"rate", percentOf(e.rate.value_or(0))},
                                                                 {"effect", percentOf(e.value.value_or(0))}}),
                            plat::colors::White});
    // Entries are taken as they come; a key listed at two levels gets rows for both.
    for (const auto& e : TroopLT::GetAllLevelExProperty(troopID)) {
        const std::string name = DescriptionLT::GetName(e.key);
        // The comparison is strict, so an ability brought by exactly this level counts as unlocked
        // and gets only its description.
        if (level < e.level)
            rows.push_back(
                {i18nText("troop_upgrade_unlock", {{"level", std::to_string(e.level)}, {"skillName", name}}), kYellow});
        rows.push_back({i18nText("troop_ability_line",
                                 {{"skillName", name}, {"describe", DescriptionLT::GetDes(e.key).value_or("")}}),
                        kYellow});
    }
    return rows;
}

std::shared_ptr<plat::Node> EliteTroopInfoLayer::refreshExpProperty(int64_t troopID, int64_t level, float width) {
    std::vector<AbilityRow> rows = abilityRows(troopID, level);
    // The table needs a row: a kind without abilities says so.
    if (rows.empty()) rows.push_back({i18nText("troop_lab_no_strongvs"), plat::colors::White});
    NewStyleTableParam p;
    p.tableWidth = kAbilityTableWidth;
    p.rowBgWidth = kAbilityBandWidth;
    p.showRowBgStartWithEven = 1;
    p.isArab = functionCommon::isArabLanguageVersion();
    // Row texts and colours are matched by position, so both lists grow in the same loop and end
    // equally long.
    std::vector<plat::Color> colours;
    for (const AbilityRow& r : rows) {
        p.tData.push_back({TableCell(r.text)});
        colours.push_back(r.colour);
    }
    auto table = NewStyleTable::create(p);
    table->setName("ability_table");
    table->setTextlAlign({p.isArab ? 2 : 0});
    table->setEveryRowColor(colours);
    auto holder = plat::Node::create();
    holder->setName("ability_list");
    // The holder takes the table's height, so the list that receives it scrolls over the full
    // table.
    const float height = table->getContentSize().height;
    holder->setContentSize({width, height});
    // Centres the table: in a holder 600 wide, a table 400 wide starts at 100.
    table->setPosition((width - table->getContentSize().width) / 2, 0);
    holder->addChild(table);
    return holder;
}

// ---- the window ----

std::shared_ptr<EliteTroopInfoLayer> EliteTroopInfoLayer::create(int64_t troopID) {
    return plat::makeNode<EliteTroopInfoLayer>(troopID);
}

void EliteTroopInfoLayer::init(int64_t troopID) {
    // Stored before initWidget, which reads it for the stats, the picture and the abilities.
    troopID_ = troopID;
    initWindow();
    initWidget();
}

CountSlider* EliteTroopInfoLayer::slider() const { return slider_; }
UIPushButton* EliteTroopInfoLayer::dismissButton() const { return widgets_.get<UIPushButton>("btn_dismiss"); }

void EliteTroopInfoLayer::initWidget() {
    setName("EliteTroopInfoLayer");
    auto layout = factory::loadLayer(kLayout, &widgets_);
    // Without a layout the window stays empty: widgets_ has no entries and slider_ remains null,
    // which is why the other methods check for both.
    if (!layout) return;
    auto root = layout->root;
    // The panel takes its own taps: only a tap outside it closes the window.
    auto holder = plat::ui::Layout::create();
    holder->setName("elite_holder");
    holder->setContentSize(root->getContentSize());
    holder->setTouchEnabled(true);
    holder->addChild(root);
    addToWindowCenter(holder);
    functionCommon::bindButton(widgets_.get<UIButton>("btn_close"), this, &EliteTroopInfoLayer::closeWindow);
    if (auto* b = dismissButton()) {
        b->setButtonLabelString(i18nText("troop_btn_dismiss"));
        // Starts disabled because dismissValue_ is 0; sliderDismissEvent enables it once at least
        // one troop is chosen.
        b->setButtonEnabled(false);
        functionCommon::bindButton(b, this, &EliteTroopInfoLayer::btnDismissCheck);
    }
    if (auto* panel = widgets_.get("panel_slider")) {
        // A share of the idle troops, 0 to 100.
        const plat::Size size = panel->getContentSize();
        auto s = CountSlider::create({size.width * 0.8f, size.height});
        s->setName("slider_dismiss");
        look::fillInReadingDirection(*s);
        s->setMaximumValue(100);
        s->setPosition(size.width / 2, size.height / 2);
        // The slider's value is cut to a whole percent, and the window is held only weakly by the
        // callback.
        s->onValueChanged(plat::weakly(
            this, [](EliteTroopInfoLayer& w, double value) { w.sliderDismissEvent(static_cast<int>(value)); }));
        // A plain pointer for later reads; the panel is what keeps the slider alive.
        slider_ = s.get();
        panel->addChild(s);
    }
    // No right-to-left file ships: in Arabic the picture at the right, the
    // stat columns from it leftwards, each line starting at its right.
    functionCommon::setAraVersionbPosition(
        widgets_, {"image_troop", "panel_effect"},
        {"lab_level", "lab_type", "lab_sky_atk", "lab_ground_atk", "lab_hp", "lab_speed", "lab_load", "lab_upkeep",
         "lab_power", "lab_population", "lab_strongvs", "lab_weakvs"});
    // Has to follow the mirroring above: fillStats works out label widths from anchors and
    // positions, and fillCounterLines copies both to its new labels.
    TroopInfoWin::fillStats(widgets_, troopID_, 1);
    TroopInfoWin::fillCounterLines(widgets_, troopID_);
    if (auto* img = widgets_.get<plat::ui::ImageView>("image_troop"))
        if (auto icon = DescriptionLT::GetIcon(troopID_)) img->loadTexture(*icon);
    if (auto* effect = widgets_.get("panel_effect")) {
        effect->setScale(2);
        UIParticle::Options o;
        o.plist_FileName = kEffect;
        o.x = effect->getContentSize().width / 2;
        o.y = effect->getContentSize().height / 2;
        if (auto particles = UIParticle::create(o)) {
            particles->setName("elite_effect");
            effect->addChild(particles);
        }
    }
    // The abilities under their title, in a list as high as the panel less 4.
    auto* scroll = widgets_.get("panel_scroll");
    // The abilities come last, so a layout without this panel still has everything set up above.
    if (!scroll) return;
    const plat::Size size = scroll->getContentSize();
    auto list = plat::ui::ListView::create({size.width, size.height - 4});
    list->setName("ability_listview");
    if (auto* title = widgets_.get("panel_buff_title")) {
        // Holds a reference while the title moves from its old parent to the list; without it,
        // removal could destroy the title before the list takes it.
        auto keep = title->shared_from_this();
        title->removeFromParent(false);
        title->setPosition(0, 0);
        list->pushBackCustomItem(keep);
    }
    if (auto* t = widgets_.get<plat::ui::Text>("lab_buff_list_title")) {
        t->setString(i18nText("special_ability"));
        t->setTextColor(widgets_.require<plat::ui::Text>("lab_name").getTextColor());
    }
    list->pushBackCustomItem(refreshExpProperty(troopID_, 1, size.width));
    // The items are laid out before the jump, so that the top is that of the finished list with
    // the title first.
    list->doLayout();
    list->jumpToTop();
    scroll->addChild(list);
}

void EliteTroopInfoLayer::sliderDismissEvent(int percent) {
    // Lets a direct call move the slider as well. The comparison cuts the slider's value to a
    // whole number, so a slider at 33.7 is left alone when percent is 33.
    if (slider_ && static_cast<int>(slider_->getValue()) != percent) slider_->setValue(percent);
    const int64_t idle = mgr<BarracksMgr>().GetIdleTroopCount(troopID_);
    // Rounds down: of 7 idle troops, 50 percent is 3.5 and gives 3, while 10 percent is 0.7 and
    // gives 0, which leaves the button disabled. The idle count is asked for anew at each call.
    dismissValue_ = static_cast<int64_t>(std::floor(static_cast<double>(idle) * percent / 100.0 + 1e-9));
    setText(widgets_, "lab_dismiss_num", std::to_string(dismissValue_));
    if (auto* b = dismissButton()) b->setButtonEnabled(dismissValue_ > 0);
}

void EliteTroopInfoLayer::btnDismissCheck() {
    if (dismissValue_ <= 0) {
        closeWindow();
        return;
    }
    // Copies for the callback, so the number dismissed is the one chosen when the question was
    // put, even if the slider moves before the answer.
    const int64_t troop = troopID_;
    const int64_t count = dismissValue_;
    // Dismissed troops are lost: the player confirms first.
    ErrHandle::SureParam p;
    p.title = i18nText("dismiss_army");
    p.content = i18nText("check_dismiss_army");
    p.textKey = "check_dismiss_army";
    // The dismissal needs nothing from the window, and the closing goes through a weak reference,
    // so an answer given after the window has gone still dismisses the troops.
    p.lBtnCallback = [troop, count, close = plat::weakly(this, &EliteTroopInfoLayer::closeWindow)] {
        mgr<BarracksMgr>().DismissTroop(troop, count);
        close();
    };
    ErrHandle::SureTip(p);
}

namespace {
// args: {troopID}: an elite kind (level 1).
const ScreenRegistration VARO_UNIQUE_NAME(registration){
    "EliteTroopInfoLayer", ScreenKind::Window,
    [](const plat::Record& args) -> std::shared_ptr<plat::Node> {
        // TroopInfoWin::openElite opens this screen by its registered name and passes the same
        // "troopID" key, so both must change together.
        return EliteTroopInfoLayer::create(plat::field<int64_t>(args, "troopID", 89000));
    },
    ScreenOptions().demo(R"({"troopID": 89000})").z(99)};
}  // namespace

}  // namespace varo
