/*
 * Shows a troop kind with its stats, bonuses, counters, stars, skills and heroes' gains, and lets
 * idle troops be dismissed. initWidget loads the layout, mirrors it for Arabic and then runs the
 * separate fill steps, ending with the slider, the subscription to troop changes and a first
 * refreshCount. From then on refreshCount resets the choice whenever troops change, sliderStep
 * turns a percentage of totalCount_ into dismissValue_, and dismiss acts on that value after a
 * confirmation. The static fill helpers keep no state and work on a passed widget store, so the
 * elite window uses some of them too.
 */
#include "app/views/troops/TroopInfoWin.h"

#include <algorithm>
#include <cmath>
#include <set>

#include <fmt/format.h>

#include "app/Mgr.h"
#include "app/config/ltable/DescriptionLT.h"
#include "app/config/ltable/TroopLT.h"
#include "app/constant/macros.h"
#include "app/constant/objectCate.h"
#include "app/constant/whole/Troops.h"
#include "app/controllers/ScreenRegistry.h"
#include "app/controllers/WidgetPlacing.h"
#include "app/kit/heroes/GainCell.h"
#include "app/kit/text/TextBlocks.h"
#include "app/kit/troops/ArmyCells.h"
#include "app/models/ErrHandle.h"
#include "app/models/city/CityItem.h"
#include "app/models/city/CityMgr.h"
#include "app/models/troops/BarracksLogic.h"
#include "app/models/troops/BarracksMgr.h"
#include "app/util/I18n.h"
#include "app/util/functionCommon/Language.h"
#include "app/views/troops/CountSlider.h"
#include "app/widgets/BindButton.h"
#include "app/widgets/CommonLook.h"
#include "app/widgets/TapHandling.h"
#include "app/widgets/UIPushButton.h"
#include "app/widgets/WidgetFactories.h"
#include "app/widgets/WidgetLookup.h"
#include "app/widgets/WidgetText.h"
#include "platform/core/WeakCallback.h"
#include "platform/engine/Sprite.h"
#include "platform/ui/ImageView.h"
#include "platform/ui/ListView.h"
#include "platform/ui/Slider.h"
#include "platform/ui/Text.h"

namespace varo {

namespace {

namespace ibk = WholeDefine::intensiveBuffKey;

// Where the elite window's stats end: its 600-point frame less a margin.
constexpr float kStatsEnd = 580;
// The heroes' bonus cell at most at this scale in its panel.
constexpr float kGainScale = 0.8f;

// A green "+bonus" behind the label ("bonus+" before it in Arabic).
void addTail(plat::ui::Text* label, const std::string& amount) {
    // Callers pass the result of a widget lookup directly, so a label absent from the layout ends
    // here.
    if (!label) return;
    const bool arabic = functionCommon::isArabLanguageVersion();
    auto tail = textblocks::addLabelToTail(*label, arabic ? amount + "+" : "+" + amount, macros::COLOR_GREEN);
    // Before the label in Arabic, the tail would grow leftwards over what lies
    // there (the troop's picture): the pair keeps the label's own place.
    if (!arabic || !tail) return;
    // The shift depends on the label's anchor: with a tail 40 wide, a label anchored at its right
    // edge does not move, one anchored at its left moves 40 to the right, and one anchored in the
    // middle moves 20. Label and tail move by the same amount and so stay together.
    const float by = tail->getContentSize().width * (1 - label->getAnchorPoint().x);
    label->setPosition(label->getPositionX() + by, label->getPositionY());
    tail->setPosition(tail->getPositionX() + by, tail->getPositionY());
}

std::string troopNumberText(double v) {
    // Whole numbers lose their decimal part, so 12.0 gives "12" and 2.5 stays "2.5". The limit
    // keeps the cast within what int64_t can hold; larger values and infinities go to the general
    // format below.
    if (v == std::floor(v) && std::abs(v) < 1e15) return std::to_string(static_cast<int64_t>(v));
    return fmt::format("{}", v);
}

}  // namespace

std::string TroopInfoWin::namesOf(const std::vector<int64_t>& cates) {
    // An empty list still yields a text, so the line built around it does not end in nothing.
    if (cates.empty()) return i18nText("troop_lab_no_strongvs");
    std::string out;
    // A space follows each name, the last one included.
    for (int64_t c : cates) out += DescriptionLT::GetName(c) + " ";
    return out;
}

void TroopInfoWin::fillStats(const WidgetStore& widgets, int64_t troopID, int64_t level) {
    // Pairs a label with its text key and value. The values are read while the table is built, and
    // one that is absent is shown as 0.
    const struct {
        const char* label;
        const char* key;
        std::optional<double> value;
    } rows[] = {{"lab_upkeep", "str_cost_oil", TroopLT::GetUpKeep(troopID, level)},
                {"lab_power", "troop_lab_power", TroopLT::GetPower(troopID, level)},
                {"lab_load", "troop_lab_load", TroopLT::GetLoad(troopID, level)},
                {"lab_sky_atk", "str_sky_attack_format", TroopLT::GetRangeAttack(troopID, level)},
                {"lab_ground_atk", "str_ground_attack_format", TroopLT::GetAttack(troopID, level)},
                {"lab_hp", "str_life_format", TroopLT::GetHP(troopID, level)},
                {"lab_speed", "str_attack_length", TroopLT::GetRange(troopID, level)},
                {"lab_population", "str_occupy_population", TroopLT::GetPopulation(troopID, level)}};
    for (const auto& r : rows)
        setText(widgets, r.label, i18nText(r.key, {{"value", troopNumberText(r.value.value_or(0))}}));
    // The outer column ends inside the window's frame ("Расход нефти: 2"
    // ran onto it): at its right, or at its left where it reads from the
    // right (turned in Arabic).
    for (const char* right : {"lab_upkeep", "lab_power", "lab_load"})
        if (auto* l = widgets.get(right)) {
            // A label without a parent takes kStatsEnd as its frame, which makes the margin on the
            // left 0.
            const float frame = l->getParent() ? l->getParent()->getContentSize().width : kStatsEnd;
            const bool fromRight = l->getAnchorPoint().x >= 0.5f;
            // The width left depends on the side the label grows from. In a frame of 600 the
            // margin is 20: a label anchored left at 420 may take 580 - 420 = 160, and one
            // anchored right at 150 may take 150 - 20 = 130. The text has to be set before this,
            // as the shrinking goes by its width.
            shrinkToWidth(*l, fromRight ? l->getPositionX() - (frame - kStatsEnd) : kStatsEnd - l->getPositionX());
        }
    // Level and type are blanked, so whatever the layout holds there does not show.
    setText(widgets, "lab_level", "");
    setText(widgets, "lab_type", "");
    if (auto* name = widgets.get<plat::ui::Text>("lab_name")) {
        name->setString(DescriptionLT::GetName(troopID));
        // Measured after the new name is set: only a name wider than 300 gets the smaller font.
        if (name->getContentSize().width > 300) name->setFontSize(25);
    }
}

void TroopInfoWin::fillValueLines(const WidgetStore& widgets, const config::Row* row,
                                  std::initializer_list<ValueLine> lines, std::string (*format)(double)) {
    for (const ValueLine& line : lines) {
        // A null row and an empty column both count as 0, so each line is still written and no
        // placeholder text of the layout remains.
        const double value = row ? row->real(line.column).value_or(0) : 0.0;
        setText(widgets, line.label, i18nText(line.key, {{"value", format(value)}}));
    }
}

void TroopInfoWin::fillCounterLines(const WidgetStore& widgets, int64_t troopID) {
    const BarracksLogic::InhibitInfo info = BarracksLogic::GetTroopInhibitInfo(troopID);
    const struct {
        const char* label;
        const char* key;
        std::string names;
    } lines[] = {{"lab_strongvs", "troop_lab_strongvs", namesOf(info.Advantaged)},
                 {"lab_weakvs", "troop_lab_weakvs", namesOf(info.Disadvantaged)}};
    for (const auto& l : lines) {
        auto* place = widgets.get<plat::ui::Text>(l.label);
        // The new line is added to the place's parent, so a place without one is passed over.
        if (!place || !place->getParent()) continue;
        // The layout's label only marks the spot: it is emptied, and a new label beside it carries
        // the text. Calling this twice on one layout would add a second set of lines, since
        // earlier ones are not removed.
        place->setString("");
        auto label = plat::ui::Text::create(i18nText(l.key, {{"_type", l.names}}), {}, 18);
        label->setName(std::string(l.label) + "_line");
        label->setTextColor(macros::COLOR_WHITE);
        // From the place's own side: its right where it was turned.
        label->setAnchorPoint({place->getAnchorPoint().x, 0.5f});
        // Anchor and position are read now, so any mirroring of the layout must already be done.
        label->setPosition(place->getPosition());
        place->getParent()->addChild(label);
    }
}

// ---- skill row ----

std::shared_ptr<TroopInfoSkillCell> TroopInfoSkillCell::create(int64_t key, int64_t) {
    return plat::makeNode<TroopInfoSkillCell>(key);
}

void TroopInfoSkillCell::init(int64_t key) {
    setName("TroopInfoSkillCell");
    auto layout = factory::loadLayer(kLayout);
    // The cell stays empty and without a size if its layout does not load.
    if (!layout) return;
    auto root = layout->root;
    functionCommon::getAllChildFromWidget(root.get(), widgets_);
    const plat::Size size = root->getContentSize();
    addChild(root);
    setContentSize(size);
    // The level label stays blank in this cell; the amounts appear in the block that initSkillList
    // puts below it.
    setText(widgets_, "lab_skill_lv", "");
    // No right-to-left file ships: in Arabic the icon at the right, the name
    // from it leftwards.
    functionCommon::setAraVersionbPosition(widgets_, {"img_skill"}, {"lab_skill_name", "lab_skill_lv"});
    if (auto* img = widgets_.get<plat::ui::ImageView>("img_skill"))
        if (auto icon = DescriptionLT::GetIcon(key)) img->loadTexture("#" + *icon);
    auto* name = widgets_.get<plat::ui::Text>("lab_skill_name");
    if (name) name->setString(DescriptionLT::GetName(key));
    auto* des = widgets_.get<plat::ui::Text>("lab_skill_des");
    // The description is placed relative to the name, so both labels are needed from here on. This
    // return also skips the setTouchEnabled at the end.
    if (!des || !name) return;
    // Arabic reads the description before the name, on its left, where the
    // row has room there; the layout is not mirrored, so the name's box (not
    // its position) says where it lies.
    const plat::Rect nameBox = name->getBoundingBox();
    // Room on either side of the name, less a gap of 10. In a row 470 wide with the name from 200
    // to 300, the left has 190 and the right 470 - 310 = 160, so Arabic takes the left and other
    // languages the right.
    const float roomLeft = nameBox.minX() - 10, roomRight = size.width - (nameBox.maxX() + 10);
    const bool onLeft = functionCommon::isArabLanguageVersion() && roomLeft >= roomRight;
    const float start = onLeft ? roomLeft : nameBox.maxX() + 10;
    const float width = onLeft ? roomLeft : roomRight;
    // On the left the description hangs from its right edge, next to the name; otherwise it starts
    // at its left edge. Anchoring the top makes extra lines grow downwards.
    des->setAnchorPoint({onLeft ? 1.0f : 0.0f, 1});
    des->setPosition(start, des->getPositionY());
    // A fixed width wraps the text, and the height is left to follow from it. At least 40 is kept,
    // as a long name can leave little room or even a negative amount.
    des->setTextAreaSize({std::max(width, 40.0f), 0});
    des->setTextHorizontalAlignment(functionCommon::readingAlignment());
    des->setString(DescriptionLT::GetDes(key).value_or(""));
    // A long description makes the row taller.
    const float desHeight = des->getContentSize().height;
    if (desHeight + 10 > size.height) {
        // A row 60 high with a description of 75 grows by 75 + 10 - 60 = 25 to 85. The layout is
        // then set at 25, so its content keeps to the top and the new space lies below.
        const float grow = desHeight + 10 - size.height;
        setContentSize({size.width, size.height + grow});
        root->setPosition(root->getPositionX(), grow);
    }
    // Taps on the row are taken and do nothing.
    setTouchEnabled(true);
}

// ---- window ----

std::shared_ptr<TroopInfoWin> TroopInfoWin::create(int64_t troopID, std::function<void()> dismisslisten) {
    return plat::makeNode<TroopInfoWin>(troopID, std::move(dismisslisten));
}

void TroopInfoWin::init(int64_t troopID, std::function<void()> dismisslisten) {
    troopID_ = troopID;
    // Both arguments are kept before initWidget runs, because its steps read troopID_.
    dismisslisten_ = std::move(dismisslisten);
    initWindow();
    initWidget();
}

std::string TroopInfoWin::percentText(double value) {
    // Up to 14 significant digits, without trailing zeros.
    std::string s = fmt::format("{:.14g}", value * 100);
    // A negative zero would print as "-0".
    return s == "-0" ? "0" : s;
}

UIPushButton* TroopInfoWin::dismissButton() const { return widgets_.get<UIPushButton>("btn_dismiss"); }

void TroopInfoWin::initWidget() {
    setName("TroopInfoWin");
    auto layout = factory::loadLayer(kLayout);
    // Nothing below runs without a layout, so no listener is registered either.
    if (!layout) return;
    auto root = layout->root;
    functionCommon::getAllChildFromWidget(root.get(), widgets_);
    addToWindowCenter(root);
    // No right-to-left file ships: in Arabic the picture at the right, the
    // stat columns from it leftwards, each line starting at its right.
    functionCommon::setAraVersionbPosition(widgets_, {"btn_elite", "img_troop", "panel_star"},
                                           {"lab_sky", "lab_ground", "lab_life", "lab_range", "lab_load", "lab_oil",
                                            "lab_power", "lab_population", "lab_advantage", "lab_inferiority"});
    functionCommon::bindButton(widgets_.get<UIButton>("btn_close"), this, &TroopInfoWin::closeWindow);
    if (auto* b = dismissButton()) {
        b->setButtonLabelString(i18nText("troop_btn_dismiss"));
        functionCommon::bindButton(b, this, &TroopInfoWin::dismiss);
    }
    setText(widgets_, "lab_title", DescriptionLT::GetName(troopID_));
    setText(widgets_, "lab_skill_title", i18nText("troop_skill_title"));
    if (auto* img = widgets_.get<plat::ui::ImageView>("img_troop"))
        if (auto icon = DescriptionLT::GetIcon(troopID_)) img->loadTexture("#" + *icon);
    initValues();
    initCounters();
    initStars();
    initSkillList();
    initElite();
    initGains();
    // Made before the first refreshCount, which resets the slider and disables it when no troops
    // are idle.
    initSlider();
    // The callback holds a plain pointer to the window, so the subscription must end with it;
    // onCleanup cancels it.
    troops_ = mgr<BarracksMgr>().addModuleEventListener<BarracksMgr::TroopsChanged>([this] {
        refreshCount();
        return true;
    });
    // The listener only reports later changes, so the first count is fetched here.
    refreshCount();
}

void TroopInfoWin::initValues() {
    // A kind without a stored level is shown as level 1; initSkillList does the same, which keeps
    // stats and skills on one level.
    const int64_t level = mgr<BarracksMgr>().GetTroopLevel(troopID_).value_or(1);
    fillValueLines(widgets_, TroopLT::GetTroopInfo(troopID_, level),
                   {{"lab_sky", "str_sky_attack_format", "RangeAttack"},
                    {"lab_ground", "str_ground_attack_format", "Attack"},
                    {"lab_life", "str_hp_format", "HP"},
                    {"lab_range", "str_attack_length", "Range"},
                    {"lab_load", "troop_lab_load", "Load"},
                    {"lab_oil", "str_cost_oil", "Upkeep"},
                    {"lab_power", "troop_lab_power", "Power"},
                    {"lab_population", "str_occupy_population", "Popul"}},
                   troopNumberText);
    const struct {
        const char* label;
        int64_t key;
    } bonuses[] = {{"lab_power", objectCateID::POWER},
                   {"lab_sky", ibk::SkyAttack},
                   {"lab_ground", ibk::GroundAttack},
                   {"lab_life", ibk::HP},
                   {"lab_load", ibk::Load}};
    for (const auto& b : bonuses) {
        // The bonus is kept apart from the base value and shown as a green tail; for a base of 100
        // and a bonus of 15 the line reads 100 with "+15" behind it. Zero or negative bonuses add
        // no tail.
        const double bonus = mgr<BarracksMgr>().getIntensiveBuffAddValue(troopID_, b.key);
        // Runs after fillValueLines, since the tail is placed at the end of the finished text.
        if (bonus > 0) addTail(widgets_.get<plat::ui::Text>(b.label), troopNumberText(bonus));
    }
}

void TroopInfoWin::initCounters() {
    const BarracksLogic::InhibitInfo info = BarracksLogic::GetTroopInhibitInfo(troopID_);
    const std::string strong = namesOf(info.Advantaged);
    const std::string weak = namesOf(info.Disadvantaged);
    // Every language names the lists: the layout has no heading of its own.
    auto* advantage = widgets_.get<plat::ui::Text>("lab_advantage");
    auto* inferiority = widgets_.get<plat::ui::Text>("lab_inferiority");
    if (advantage) advantage->setString(i18nText("troop_lab_strongvs", {{"_type", strong}}));
    if (inferiority) inferiority->setString(i18nText("troop_lab_weakvs", {{"_type", weak}}));
    // The line has the window's width right of the picture to itself; only a
    // longer list wraps, and then rises by half a line.
    if (!advantage || advantage->getContentSize().width <= kAdvantageWidth) return;
    advantage->setTextAreaSize({kAdvantageWidth, 0});
    if (functionCommon::isArabLanguageVersion()) advantage->setTextHorizontalAlignment(plat::TextHAlignment::Right);
    // Only a wrapped text that still nearly fills the width is moved: it rises by 9 and the line
    // of weaknesses drops by 3, which keeps the two apart.
    if (advantage->getContentSize().width > kAdvantageWidth - 20) {
        advantage->setPosition(advantage->getPositionX(), advantage->getPositionY() + 9);
        if (inferiority) inferiority->setPosition(inferiority->getPositionX(), inferiority->getPositionY() - 3);
    }
}

void TroopInfoWin::initStars() { addTroopStars(widgets_.get("panel_star"), TroopLT::GetLevel(troopID_)); }

void TroopInfoWin::initSkillList() {
    auto* list = widgets_.get<plat::ui::ListView>("skill_listview");
    if (!list) return;
    const int64_t level = mgr<BarracksMgr>().GetTroopLevel(troopID_).value_or(1);
    std::vector<int64_t> keys;
    // A key can occur at several levels and again among the item's own skills; the set keeps its
    // first appearance, so each skill gets one cell and the order stays that of the lists.
    std::set<int64_t> seen;
    for (const auto& e : TroopLT::GetAllLevelExProperty(troopID_))
        if (seen.insert(e.key).second) keys.push_back(e.key);
    // May be null; the kind's own skills are then listed without additions.
    const TroopItem* item = mgr<BarracksMgr>().GetTroopItem(troopID_);
    if (item)
        for (const auto& e : item->getIntensiveSkillList())
            if (seen.insert(e.buffID).second) keys.push_back(e.buffID);
    // Holds only the entries of the current level. A key found solely at other levels keeps value
    // and rate 0 and is shown only if the item adds something.
    const auto base = TroopLT::GetExPropertyByLevel(troopID_, level);
    const bool arabic = functionCommon::isArabLanguageVersion();
    int index = 0;
    for (int64_t key : keys) {
        double value = 0, rate = 0;
        if (base)
            for (const auto& kv : *base)
                if (kv.key == key) {
                    value = kv.value.value_or(0);
                    rate = kv.rate.value_or(0);
                }
        // The second argument picks the part: 0 for the addition to the value, 1 for the addition
        // to the rate.
        const double addValue = item ? item->getIntensiveBuffValueByID(key, 0) : 0;
        const double addRate = item ? item->getIntensiveBuffValueByID(key, 1) : 0;
        // A skill that has no effect at present is left out. The index is raised after this test,
        // so the numbered widget names run without gaps.
        if (value <= 0 && rate <= 0 && addValue <= 0 && addRate <= 0) continue;
        ++index;
        auto cell = TroopInfoSkillCell::create(key, troopID_);
        cell->setName("skill_cell_" + std::to_string(index));
        list->pushBackCustomItem(cell);
        const std::string name = DescriptionLT::GetName(key);
        auto block = plat::ui::Layout::create();
        const float x = arabic ? 360 : 120;
        // Captures by reference and is called only within this pass of the loop, so name, block
        // and index are still alive.
        auto line = [&](const char* textKey, double amount, double added, const char* labelName, int row) {
            auto label = plat::ui::Text::create(
                i18nText(textKey, {{"name", name}, {"value", percentText(amount) + "%"}}), {}, 20);
            label->setName(std::string(labelName) + "_" + std::to_string(index));
            label->setAnchorPoint({arabic ? 1.0f : 0.0f, 0.5f});
            const float lineHeight = label->getContentSize().height + 10;
            // Both calls set the block's size from their own label's height. With a label 24 high,
            // a line takes 34 and the block 68; row 0 then sits at 51 and row 1 at 17, so the
            // value stands above the rate.
            block->setContentSize({470, 2 * lineHeight});
            label->setPosition(x, lineHeight * (row == 0 ? 1.5f : 0.5f));
            block->addChild(label);
            // Comes after the label has its place, because the tail is positioned from it.
            if (added > 0) addTail(label.get(), percentText(added) + "%");
        };
        line("pop_add_value_level_value", value, addValue, "lab_skill_value", 0);
        line("pop_add_value_level_rate", rate, addRate, "lab_skill_rate", 1);
        // The block follows its cell as a separate list item, so a cell made taller by its
        // description pushes the block down instead of covering it.
        list->pushBackCustomItem(block);
    }
}

void TroopInfoWin::initElite() {
    auto* button = widgets_.get<UIPushButton>("btn_elite");
    // Set before the button is checked, so eliteID_ is known even when the layout has no such
    // button.
    eliteID_ = TroopLT::getEliteIDByModleID(troopID_);
    if (!button) return;
    // A kind without an elite counterpart hides the button, and openElite returns early for it as
    // well.
    button->setVisible(eliteID_.has_value());
    button->setButtonLabelString(eliteID_ ? DescriptionLT::GetName(*eliteID_) : std::string());
    functionCommon::bindButton(button, this, &TroopInfoWin::openElite);
}

void TroopInfoWin::openElite() {
    if (!eliteID_) return;
    // Copied out first, so that no member is read after closeWindow.
    const int64_t elite = *eliteID_;
    // This window goes first; closing the elite one brings nothing back.
    closeWindow();
    ScreenRegistry::global().open(VARO_SCREEN("EliteTroopInfoLayer"), {{"troopID", elite}});
}

void TroopInfoWin::initGains() {
    auto* panel = widgets_.get("panel_buff_data");
    if (!panel) return;
    // What the heroes of the city's posts add: paged through their heroes.
    const plat::Size size = panel->getContentSize();
    auto list = plat::ui::ListView::create(size);
    list->setName("gain_listview");
    auto holder = plat::ui::Layout::create();
    holder->setName("gain_holder");
    // Each page change resizes the holder to the cell as drawn; the cell is
    // the holder's child, so neither outlives the other.
    auto shownCell = std::make_shared<GainCell*>(nullptr);
    auto scale = std::make_shared<float>(kGainScale);
    // Plain pointers, because the cell ends up inside the holder and the holder inside the list;
    // owning pointers in the cell's callback would form a cycle and keep all three alive.
    plat::ui::Layout* held = holder.get();
    plat::ui::ListView* shown = list.get();
    auto gains = GainCell::create(
        [shownCell, scale, held, shown] {
            if (!*shownCell) return;
            const plat::Size s = (*shownCell)->getContentSize();
            // The cell's own size does not include its scale, so the holder is given the scaled
            // size and the list scrolls by what is really drawn.
            held->setContentSize({s.width * *scale, s.height * *scale});
            shown->doLayout();
        },
        troopID_);
    *shownCell = gains.get();
    const plat::Size cell = gains->getContentSize();
    // The cell is as wide as the screen; it keeps to the panel's width (its
    // page arrows at its sides), the list scrolling its table.
    if (cell.width > 0) *scale = std::min(kGainScale, size.width / cell.width);
    gains->setScale(*scale);
    gains->widgets().require("img_Bg").setScale(0.9f);
    holder->setContentSize({cell.width * *scale, cell.height * *scale});
    gains->setPosition(0, 0);
    holder->addChild(gains);
    list->pushBackCustomItem(holder);
    list->doLayout();
    panel->addChild(list);
}

void TroopInfoWin::initSlider() {
    auto* panel = widgets_.get("panel_slider");
    // slider_ is not set in this case, and refreshCount checks for that.
    if (!panel) return;
    auto slider = plat::ui::Slider::create(CountSlider::kBar, CountSlider::kThumb);
    slider->loadProgressBarTexture(CountSlider::kLine);
    slider->setName("slider_dismiss");
    slider->setContentSize({panel->getContentSize().width * kSliderScale, 24});
    look::fillInReadingDirection(*slider);
    slider->setPosition(panel->getContentSize().width / 2, panel->getContentSize().height / 2);
    // The listener holds the window weakly and passes the slider's whole percentage on to
    // sliderStep.
    slider->addEventListener(plat::weakly(this, [](TroopInfoWin& self, plat::ui::Slider& s,
                                                   plat::ui::Slider::EventType) { self.sliderStep(s.getPercent()); }));
    slider_ = slider.get();
    panel->addChild(slider);
}

void TroopInfoWin::showValue() {
    setText(widgets_, "lab_value",
            i18nText("title_troop_count") + ":" + std::to_string(dismissValue_) + "/" + std::to_string(totalCount_));
}

void TroopInfoWin::refreshCount() {
    // Refreshed before the text is written, and sliderStep takes its shares from this stored
    // total.
    totalCount_ = mgr<BarracksMgr>().GetIdleTroopCount(troopID_);
    // Any change of the troops discards the player's choice: the amount and the slider both go
    // back to isCount.
    dismissValue_ = isCount;
    if (slider_) {
        slider_->setPercent(isCount);
        // Not enabled again while the window stays open.
        if (totalCount_ <= 0) slider_->setEnabled(false);
    }
    // Disabled until the next slider step, so a choice made against the old total cannot be sent.
    if (auto* b = dismissButton()) b->setButtonEnabled(false);
    showValue();
}

void TroopInfoWin::sliderStep(int percent) {
    // Rounds down to whole troops: 50 percent of 7 is 3, and the label then ends in "3/7". At 10
    // percent the result is 0 and the button is disabled again.
    dismissValue_ = static_cast<int64_t>(std::floor(static_cast<double>(totalCount_) * percent / 100.0 + 1e-9));
    showValue();
    if (auto* b = dismissButton()) b->setButtonEnabled(dismissValue_ > 0);
}

void TroopInfoWin::dismiss() {
    // Nothing chosen means no question; unlike the elite window, this one stays open then.
    if (dismissValue_ <= 0) return;
    const int64_t count = dismissValue_;
    const int64_t troop = troopID_;
    // Dismissed troops are lost: the player confirms first.
    ErrHandle::SureParam p;
    p.title = i18nText("dismiss_army");
    p.content = i18nText("check_dismiss_army");
    p.textKey = "check_dismiss_army";
    // Kind and number are captured by value and the window not at all, so the answer works even
    // after the window has closed, and a refreshCount while the question is open does not change
    // the number.
    p.lBtnCallback = [troop, count] { mgr<BarracksMgr>().DismissTroop(troop, count); };
    ErrHandle::SureTip(p);
    if (dismisslisten_) dismisslisten_();
}

void TroopInfoWin::onCleanup() {
    // Cancelled before the base class cleans up, so that no troop change reaches a window being
    // taken down.
    troops_.cancel();
    WindowNewStyleBase::onCleanup();
}

namespace {
// Opened by the training screen's information button for the chosen kind.
const ScreenRegistration VARO_UNIQUE_NAME(registration){
    "TroopInfoWin", ScreenKind::Window,
    [](const plat::Record& args) -> std::shared_ptr<plat::Node> {
        // Opened by the registered name, with the kind read from the "troopID" argument.
        return TroopInfoWin::create(plat::field<int64_t>(args, "troopID", 80000));
    },
    ScreenOptions().demo(R"({"troopID": 80000})").z(100)};
}  // namespace

}  // namespace varo
