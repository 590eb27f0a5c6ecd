/*
 * Shows the alliance's technologies in folding categories, and opens one window to donate to a
 * technology and another to activate its buff. The functions in alliancescience turn config rows
 * and the manager's technology list into stars, progress, effect text and tier prices, which the
 * widgets then display. Control runs from the screen to its categories, to their rows and on to
 * the windows, while a category reports a changed height back through a callback. Taps send
 * requests to the managers, whose events bring new data to the widgets. Child widgets are held as
 * raw pointers, and whatever subscribes cancels that in its onCleanup.
 */
#include "app/views/alliance/AllianceScienceScreens.h"

#include <algorithm>

#include "app/Mgr.h"
#include "app/config/GeneralLogic.h"
#include "app/config/ltable/AllianceLT.h"
#include "app/config/ltable/DescriptionLT.h"
#include "app/config/ltable/LookupSupport.h"
#include "app/config/ltable/ObjectLT.h"
#include "app/constant/objectCate.h"
#include "app/constant/whole/Alliance.h"
#include "app/constant/whole/Modules.h"
#include "app/controllers/ScreenRegistry.h"
#include "app/kit/bars/LoadingBarCommon.h"
#include "app/kit/bars/TimeLoadingBarBase.h"
#include "app/kit/window/SimpleTipWindow.h"
#include "app/kit/window/WindowWithListALabel.h"
#include "app/models/alliance/AllianceBaseMgr.h"
#include "app/models/alliance/AllianceExtLogic.h"
#include "app/models/buff/BuffMgr.h"
#include "app/models/research/ResearchInstituteMgr.h"
#include "app/util/I18n.h"
#include "app/util/functionCommon/Format.h"
#include "app/util/functionCommon/Language.h"
#include "app/util/functionCommon/NumberText.h"
#include "app/util/functionCommon/Time.h"
#include "app/views/alliance/AllianceWidgets.h"
#include "app/widgets/BindButton.h"
#include "app/widgets/CommonLook.h"
#include "app/widgets/PopupPlacement.h"
#include "app/widgets/UIPushButton.h"
#include "app/widgets/WidgetFactories.h"
#include "app/widgets/list/UIListView.h"
#include "app/widgets/list/UIListViewItem.h"
#include "platform/core/Log.h"
#include "platform/core/WeakCallback.h"
#include "platform/engine/Director.h"
#include "platform/engine/Label.h"
#include "platform/engine/Sprite.h"

namespace varo {

namespace {
constexpr const char* kScienceLitStar = "star_large.png";
constexpr const char* kScienceMoon = "img_pve_moon.png";
constexpr const char* kScienceGreyStar = "img_pve_star_gray.png";
constexpr plat::Color kScienceWhite{255, 255, 255, 255};
constexpr plat::Color kScienceGold{255, 210, 90, 255};
constexpr int64_t kScienceAddPeople = 2;  // members per level of 59000
constexpr int64_t kScienceHelpTime = 6;   // help time per level of 59001
constexpr float kScienceStarStep = 30;
// The technology row's activate button, its centre this far from the row's
// side; above a time bar it hangs this far below the row's top.
constexpr float kActivateWidth = 130, kActivateHeight = 50, kActivateFromEdge = 80, kActivateTopInset = 4;
// The time bar's lower edge, just above the effect line.
constexpr float kBarBottom = 34;
constexpr float kScienceWindowTop = 90;  // below the window's title

plat::Label* scienceLabel(plat::Node& parent, WidgetStore& widgets, const std::string& name, const std::string& text,
                          float size, plat::Vec2 at, plat::Vec2 anchor = {0.5f, 0.5f},
                          plat::Color color = kScienceWhite) {
    auto* l = alliancewidgets::label(parent, widgets, name, size, color, at, anchor);
    l->setString(text);
    return l;
}

// Without a file nothing is created or stored, so a later lookup of that name finds no widget. The
// longer side is fitted to `side` and the proportions are kept: a 100 by 50 image with side 80
// gets the scale 0.8 and shows as 80 by 40. An image of zero size is left unscaled, which avoids a
// division by zero.
void scienceIcon(plat::Node& parent, WidgetStore& widgets, const std::string& name,
                 const std::optional<std::string>& file, plat::Vec2 at, float side) {
    if (!file) return;
    auto icon = plat::Sprite::create(*file, {side, side});
    icon->setName(name);
    const auto size = icon->getContentSize();
    if (size.width > 0 && size.height > 0) icon->setScale(side / std::max(size.width, size.height));
    icon->setPosition(at);
    widgets.put(name, *icon);
    parent.addChild(icon, 2);
}
}  // namespace

namespace alliancescience {

// The order matters: AllianceScienceLayer::init numbers these lists from 1, and the number selects
// the title text, so the first list reads "alliance_science_1". The ids of the first list are the
// two that effectText words by itself, without a buff object.
const std::vector<std::vector<int64_t>>& categories() {
    static const std::vector<std::vector<int64_t>> kList{{59000, 59001},
                                                         {59002, 59003, 59004, 59005, 59006, 59007, 59008}};
    return kList;
}

// The top level has to be tested first, since it would also pass the test for more than 5. At the
// top, `window` moves the two moons one place along: places 0 and 1 in a row, 1 and 2 in a window.
// Up to level 5 a place beyond the level keeps an empty image, which ScienceStars::show replaces
// with the grey star.
std::array<StarPlace, 5> stars(int64_t lv, bool window) {
    std::array<StarPlace, 5> out{};
    if (lv >= kTopLevel) {
        // Two moons and no stars.
        const size_t first = window ? 1 : 0;
        for (size_t i = 0; i < out.size(); ++i) out[i].visible = i == first || i == first + 1;
        out[first].image = out[first + 1].image = kScienceMoon;
        return out;
    }
    if (lv > 5) {
        out[0].image = kScienceMoon;
        // The moon stands for the first five levels and the other places count on from there. For
        // level 7 the limit is 3, so places 1 and 2 are lit and places 3 and 4 are grey.
        for (int64_t i = 1; i < 5; ++i) out[i].image = i < lv - 4 ? kScienceLitStar : kScienceGreyStar;
        return out;
    }
    for (int64_t i = 0; i < 5; ++i)
        if (i < lv) out[i].image = kScienceLitStar;
    return out;
}

std::string levelLine(int64_t lv) {
    return i18nText("alliance_science_Lv", {{"value", std::to_string(lv)}}) + "/" + std::to_string(kTopLevel);
}

// At the top level the bar is full whatever the experience is, and `need` is not looked at. A
// missing requirement counts as 0 and takes the same path as a zero one, so the division further
// down always has a positive divisor.
Progress progress(int64_t lv, int64_t curExp, std::optional<double> need) {
    if (lv >= kTopLevel) return {100, "MAX"};
    const double max = need.value_or(0);
    if (max <= 0) {
        plat::logWarnf("alliance science: no experience row for level {}; the bar stays empty", lv);
        return {0, std::to_string(curExp) + "/0"};
    }
    // With 50 of 200 this gives 25 percent and the text "50/200". The clamp limits the bar alone:
    // 250 of 200 fills it to 100, while the text still reads "250/200".
    return {std::clamp(curExp * 100 / max, 0.0, 100.0),
            std::to_string(curExp) + "/" + functionCommon::plainNumberText(max)};
}

// Technologies 59000 and 59001 are plain multiples of the level: at level 3 they give 6 members
// and 18 of help time. The others are looked up through the first id of their buff pair, and an id
// of 0 or a buff without effects yields an empty line.
std::string effectText(int64_t techID, int64_t lv) {
    if (techID == 59000) return i18nText("alliance_tech_59000", {{"count", std::to_string(lv * kScienceAddPeople)}});
    if (techID == 59001) return i18nText("alliance_tech_59001", {{"count", std::to_string(lv * kScienceHelpTime)}});
    const auto ids = AllianceLT::getBuffObjID(techID);
    if (!ids || ids->first == 0) return "";
    const auto effects = ObjectLT::GetBuffResult(ids->first);
    if (!effects || effects->empty()) return "";
    // One property is shown, as the label holds one line.
    const auto& [property, base] = *effects->begin();
    // The base is the value at level 1 and each further level adds the ratio once. With a base of
    // 0.05 and a ratio of 0.01, level 3 gives 0.05 + 0.01 * 2 = 0.07. A missing ratio counts as 0,
    // so the value then stays at the base.
    const double value = base + ObjectLT::GetRatio(ids->first).value_or(0) * static_cast<double>(lv - 1);
    // The property's description says what the figure raises.
    return DescriptionLT::GetDes(property).value_or("") + " " + functionCommon::convertPercent(value).value_or("");
}

// Works out whether a tier can be used, how it is paid and what it costs. The normal tier is open
// regardless of `donatePB` and takes its price from the config row; its `way` is not set here, so
// btnDonate supplies the resource way. The other two are open only when `donatePB` has an entry
// for them. A closed tier is returned with just its type set, and setButtons relies on that type
// to find the button.
Tier tier(int64_t techID, int64_t type, const std::vector<AllianceLogicCmd::KeyValue>& donatePB) {
    Tier t;
    t.type = type;
    if (type == kNormalTier) {
        t.open = true;
        if (const config::Row* row = AllianceLT::GetDonateList(techID)) {
            const auto normal = GeneralLogic::Monster(ltable::cellOrNull(*row, "NormalDonateConsume"));
            if (!normal.empty()) {
                t.goods = normal.front().key;
                t.amount = static_cast<int64_t>(normal.front().num);
            }
        }
        return t;
    }
    // The server lists the tiers open now with their way of payment; the
    // later of two entries of one tier decides.
    const AllianceLogicCmd::KeyValue* entry = nullptr;
    // There is no break, because the last matching entry has to win. `entry` points into
    // `donatePB` and is not kept beyond this call.
    for (const auto& e : donatePB)
        if (e.key == type) entry = &e;
    if (!entry) return t;
    t.open = true;
    t.way = entry->value == kGoldWay ? kGoldWay : kResourceWay;
    if (entry->value != kGoldWay && entry->value != kResourceWay)
        plat::logWarnf("alliance science: tier {} is paid in an unknown way {}; the resource shown", type,
                       entry->value);
    const auto prices =
        type == kMiddleTier ? AllianceLT::GetMiddleDonateList(techID) : AllianceLT::GetSuperDonateList(techID);
    // Takes the first price whose kind fits the way of payment. If the list holds a resource at
    // 500 and then gold at 20, the gold way skips the first and takes 20, while the resource way
    // stops at 500. When nothing fits, the tier stays open with its goods and amount as they were
    // initialised.
    for (const auto& price : prices.value_or(std::vector<GeneralLogic::KeyNumRate>{}))
        if ((price.key == objectCateID::GOLD) == (t.way == kGoldWay)) {
            t.goods = price.key;
            t.amount = static_cast<int64_t>(price.num);
            break;
        }
    return t;
}

// Null means the manager's list has no such technology, which the callers handle by showing level
// 0 or falling back to a level they were given. The pointer leads to an element of that list, so
// callers read it at once and keep copies of the fields, not the pointer.
const AllianceExtMgr::Technology* technology(int64_t techID) {
    for (const auto& t : mgr<AllianceExtMgr>().getAllianceTechList())
        if (t.technologyID == techID) return &t;
    return nullptr;
}

// The properties raised by the first buff of the pair, used to tell which row a running buff
// belongs to. It is empty for a technology without a buff object, so such a row is never matched
// and gets no time bar.
std::vector<int64_t> buffProperties(int64_t techID) {
    std::vector<int64_t> out;
    const auto ids = AllianceLT::getBuffObjID(techID);
    if (!ids || ids->first == 0) return out;
    if (const auto effects = ObjectLT::GetBuffResult(ids->first))
        for (const auto& [property, base] : *effects) out.push_back(property);
    return out;
}

}  // namespace alliancescience

namespace as = alliancescience;

// ---- the level display ----

std::shared_ptr<ScienceStars> ScienceStars::create(bool window) { return plat::makeNode<ScienceStars>(window); }

// Builds the five places once, all with the grey star; show() later changes their images without
// creating new nodes. places_ holds raw pointers, and the nodes stay alive as children of this
// one.
void ScienceStars::init(bool window) {
    window_ = window;
    setName("node_stars");
    setContentSize({kWidth, kHeight});
    for (size_t i = 0; i < places_.size(); ++i) {
        auto star = plat::Sprite::create(kScienceGreyStar, {26, 26});
        star->setName("img_star_" + std::to_string(i + 1));
        const auto size = star->getContentSize();
        if (size.width > 0) star->setScale(26 / std::max(size.width, size.height));
        // The first place at the right in Arabic: the stars are lit from it.
        const float x = kScienceStarStep * static_cast<float>(i) + kScienceStarStep / 2;
        // The centres lie at 15, 45, 75, 105 and 135. Mirrored, x becomes 150 - x, so the first
        // place moves from 15 to 135 and the order runs from the right.
        star->setPosition(functionCommon::isArabLanguageVersion() ? kScienceStarStep * 5 - x : x, kHeight / 2);
        places_[i] = star.get();
        addChild(star);
    }
}

// Needs the places that init() created. The scale is worked out again after each image change,
// since the moon and star images can differ in size.
void ScienceStars::show(int64_t lv) {
    const auto shown = as::stars(lv, window_);
    for (size_t i = 0; i < places_.size(); ++i) {
        auto* star = static_cast<plat::Sprite*>(places_[i]);
        star->setVisible(shown[i].visible);
        const std::string image = shown[i].image.empty() ? std::string(kScienceGreyStar) : shown[i].image;
        star->setImage(image, {26, 26});
        const auto size = star->getContentSize();
        if (size.width > 0) star->setScale(26 / std::max(size.width, size.height));
        // Records what the player sees at this place, with an empty string for a hidden one,
        // although the sprite itself still carries the grey image.
        images_[i] = shown[i].visible ? image : "";
    }
}

// ---- one technology ----

std::shared_ptr<AllianceScienceDeteilCell> AllianceScienceDeteilCell::create(int64_t techID) {
    return plat::makeNode<AllianceScienceDeteilCell>(techID);
}

// Builds the row's fixed parts and leaves the level, the effect line and the button's state to
// refresh(). In Arabic the whole row is mirrored: icon and texts at the right, the activate button
// at the left.
void AllianceScienceDeteilCell::init(int64_t techID) {
    techID_ = techID;
    setName("AllianceScienceDeteilCell_" + std::to_string(techID));
    setContentSize({kWidth, kHeight});
    const bool arab = functionCommon::isArabLanguageVersion();
    auto bg = alliancewidgets::panelButton("btn_bg", {kWidth, kHeight - 6});
    bg->setPosition(kWidth / 2, kHeight / 2);
    functionCommon::bindButton(bg.get(), this, &AllianceScienceDeteilCell::openDonate);
    widgets_.put("btn_bg", *bg);
    addChild(bg, 0);
    scienceIcon(*this, widgets_, "img_icon", DescriptionLT::GetIcon(techID), {arab ? kWidth - 60 : 60, kHeight / 2},
                80);
    const float textX = arab ? kWidth - 120 : 120;
    const plat::Vec2 anchor{arab ? 1.f : 0.f, 0.5f};
    scienceLabel(*this, widgets_, "lab_name", DescriptionLT::GetName(techID), 22, {textX, kHeight - 25}, anchor,
                 kScienceGold);
    auto stars = ScienceStars::create(false);
    stars->setPosition(arab ? textX - ScienceStars::kWidth : textX, kHeight / 2 - ScienceStars::kHeight / 2);
    stars_ = stars.get();
    addChild(stars, 2);
    scienceLabel(*this, widgets_, "lab_effect", "", 18, {textX, 22}, anchor);
    auto* activate = alliancewidgets::button(*this, widgets_, "btn_activate", i18nText("appearance_btn_activation"),
                                             {arab ? kActivateFromEdge : kWidth - kActivateFromEdge, kHeight / 2});
    activate->setButtonSize(kActivateWidth, kActivateHeight);
    // It lies over the row's own tap (the donate window): its tap is its own
    // alone. The list still takes a drag begun on it.
    activate->setSwallowTouches(true);
    functionCommon::bindButton(activate, this, &AllianceScienceDeteilCell::openActivate);
    activate_ = activate;
    donateListener_ = mgr<AllianceExtMgr>().addEventListener<AllianceExtMgr::AllianceScienceDonateRefresh>(
        plat::weakly(this, [](AllianceScienceDeteilCell& c) { c.refresh(); }));
    // Has to come last: refresh() uses stars_, activate_ and the "lab_effect" label, all of which
    // must exist by then.
    refresh();
}

// Brings the row in line with the manager's list, both at creation and after each donation event.
// A technology missing from the list counts as inactive, so its button is enabled and a time bar
// it may have is removed.
void AllianceScienceDeteilCell::refresh() {
    const auto* tech = as::technology(techID_);
    // A technology not yet in the list shows its row without data.
    lv_ = tech ? tech->lv : 0;
    stars_->show(lv_);
    widgets_.require<plat::Label>("lab_effect").setString(tech ? as::effectText(techID_, lv_) : "");
    alwaysOn_ = tech && tech->state == WholeDefine::allianceSienceState::activity_long;
    showActivate();
    refreshBtnState(tech && tech->isBuffActive);
}

// Removes a time bar but never creates one. When the buff is active this just disables the button;
// the bar comes from addBuffTime once the buff manager has the remaining time.
void AllianceScienceDeteilCell::refreshBtnState(bool isBuffActive) {
    activate_->setButtonEnabled(!isBuffActive);
    if (!isBuffActive) dropBar();
}

// Only a permanently active technology hides the button; a running buff
// disables it (refreshBtnState) but leaves it shown.
void AllianceScienceDeteilCell::showActivate() {
    activate_->setVisible(!alwaysOn_);
    placeActivate();
}

// Reads bar_, so it has to run again whenever a bar is added or dropped; both paths do this
// through showActivate(). With a bar, the button's centre lies 4 + 25 = 29 below the row's top.
void AllianceScienceDeteilCell::placeActivate() {
    const bool arab = functionCommon::isArabLanguageVersion();
    // Centred on the row, or in its upper part above a time bar.
    const float y = bar_ ? kHeight - kActivateTopInset - kActivateHeight / 2 : kHeight / 2;
    activate_->setPosition(arab ? kActivateFromEdge : kWidth - kActivateFromEdge, y);
}

// bar_ is emptied before showActivate(), because placeActivate() takes a set bar_ as the sign to
// keep the button in the upper part. Without a bar the call does nothing, so it may be repeated.
void AllianceScienceDeteilCell::dropBar() {
    if (!bar_) return;
    bar_->removeFromParent();
    bar_.reset();
    showActivate();
}

// Matches the bar to what the buff manager holds for this property now, and thus serves for
// adding, updating and removing. After a removal event the lookup normally finds nothing and the
// bar goes; if a buff with time left is still held, the bar stays with its new time. An existing
// bar is updated in place, so a row has at most one.
void AllianceScienceDeteilCell::addBuffTime(int64_t propertyID) {
    const HeldBuff* held = mgr<BuffMgr>().GetBuffByIdAndType(propertyID, WholeDefine::buffType::alliance_tech);
    if (!held || held->remaining() <= 0) {
        dropBar();
        return;
    }
    if (bar_) {
        bar_->refreshView(held->timeInfo);
        return;
    }
    TimeBarParam p;
    p.timeInfo = held->timeInfo;
    p.size = plat::Size{kBarWidth, kBarHeight};
    bar_ = TimeLoadingBarBase::create(p);
    bar_->setName("bar_buff_time");
    // Beside the level display, above the effect line; the button moves up.
    const bool arab = functionCommon::isArabLanguageVersion();
    bar_->setPosition(arab ? 10 : kWidth - 10 - kBarWidth, kBarBottom);
    bar_->addLBFinishEventListener(
        plat::weakly(this, [](AllianceScienceDeteilCell& self, TimeLoadingBarBase&) { self.dropBar(); }));
    addChild(bar_, 3);
    showActivate();
}

void AllianceScienceDeteilCell::openDonate() {
    functionCommon::addWidgetToCurWindow(AllianceDonateWindow::create(techID_), functionCommon::PopupZ::kWindow);
}

void AllianceScienceDeteilCell::openActivate() {
    functionCommon::addWidgetToCurWindow(AllianceActivityWindow::create(techID_, lv_), functionCommon::PopupZ::kWindow);
}

void AllianceScienceDeteilCell::onCleanup() {
    donateListener_.cancel();
    bar_.reset();
    plat::Node::onCleanup();
}

// ---- one category ----

std::shared_ptr<AllianceScienceCell> AllianceScienceCell::create(int64_t type, const std::vector<int64_t>& scienceList,
                                                                 std::function<void()> callBack) {
    return plat::makeNode<AllianceScienceCell>(type, scienceList, std::move(callBack));
}

// Creates the head alone; the rows are made at the first opening. The row of the head and its
// arrow both lead to toggle(). Until rows exist, the two listeners loop over an empty rows_ and
// change nothing, which is why toggle() brings the state up to date when it opens the category.
void AllianceScienceCell::init(int64_t type, const std::vector<int64_t>& scienceList, std::function<void()> callBack) {
    techs_ = scienceList;
    callBack_ = std::move(callBack);
    setName("AllianceScienceCell_" + std::to_string(type));
    const auto head = alliancewidgets::sectionHead(*this, kWidth, kHeadHeight,
                                                   i18nText("alliance_science_" + std::to_string(type)), kScienceGold);
    head_ = head.head;
    arrow_ = head.arrow;
    functionCommon::bindButton(head.row, this, &AllianceScienceCell::toggle);
    functionCommon::bindButton(head.arrow, this, &AllianceScienceCell::toggle);
    timeListener_ = mgr<AllianceExtMgr>().addEventListener<AllianceExtMgr::AllianceScienceTimeRefresh>(
        plat::weakly(this, [](AllianceScienceCell& c, const AllianceExtMgr::AllianceScienceTimeRefresh& e) {
            for (auto* r : c.rows_)
                if (r->techID() == e.techID) r->refreshBtnState(e.isBuffActive);
        }));
    buffListener_ = mgr<BuffMgr>().addModuleEventListener<BuffMgr::PropertyChanged>(
        plat::weakly(this, [](AllianceScienceCell& c, const BuffMgr::PropertyChanged& e) {
            // A removal names its property, so just the rows with that property are checked. For
            // other changes all running alliance buffs are matched again.
            if (e.op == WholeDefine::OperateType::REMOVE)
                c.matchTimeBars(e.addPropertyID);
            else
                c.matchTimeBars();
        }));
    layOut();
}

// With `removed`, each row raising that property asks the buff manager again, which drops the bar
// if the buff is gone. That path is needed because the general one walks the buffs still running
// and would never come across the one that ended.
void AllianceScienceCell::matchTimeBars(std::optional<int64_t> removed) {
    if (removed) {
        for (auto* r : rows_) {
            const auto props = as::buffProperties(r->techID());
            if (std::find(props.begin(), props.end(), *removed) != props.end()) r->addBuffTime(*removed);
        }
        return;
    }
    for (const auto& buff : mgr<BuffMgr>().getAllianceBuffList()) {
        // A buff that has run out or has no property cannot be assigned to a row. The test also
        // makes front() on the next line valid.
        if (buff.timeInfo.remaining <= 0 || buff.addProperty.empty()) continue;
        const int64_t first = buff.addProperty.front().addPropertyID;
        for (auto* r : rows_)
            for (int64_t p : as::buffProperties(r->techID()))
                if (p == first) r->addBuffTime(p);
    }
}

// Opens or closes the category. Rows are created once and then kept, so closing merely hides them
// and their listeners go on working. The size is settled by layOut() before callBack_ runs,
// because the screen reads it there to resize the list item.
void AllianceScienceCell::toggle() {
    if (!expanded_ && rows_.empty())
        for (int64_t id : techs_) {
            auto cell = AllianceScienceDeteilCell::create(id);
            rows_.push_back(cell.get());
            addChild(cell, 1);
        }
    expanded_ = !expanded_;
    arrow_->setRotation(expanded_ ? (functionCommon::isArabLanguageVersion() ? 270 : 90) : 0);
    // This comes before matchTimeBars() for a reason: refreshBtnState() drops the bar of a
    // technology listed as inactive, and in the reverse order it could remove a bar that had just
    // been matched to a running buff.
    if (expanded_)
        for (auto* r : rows_) {
            const auto* tech = as::technology(r->techID());
            r->refreshBtnState(tech && tech->isBuffActive);
        }
    if (expanded_) matchTimeBars();
    layOut();
    if (callBack_) callBack_();
}

// Positions count from the bottom, so the head sits above the rows at a height equal to theirs
// together. With three rows of height h the head is at 3h and the rows are at 2h, h and 0. Closed,
// the height of the rows counts as 0 and the cell shrinks to its head.
void AllianceScienceCell::layOut() {
    const float rowsHeight = expanded_ ? AllianceScienceDeteilCell::kHeight * static_cast<float>(rows_.size()) : 0;
    setContentSize({kWidth, kHeadHeight + rowsHeight});
    head_->setPosition(0, rowsHeight);
    for (size_t i = 0; i < rows_.size(); ++i) {
        rows_[i]->setVisible(expanded_);
        rows_[i]->setPosition((kWidth - AllianceScienceDeteilCell::kWidth) / 2,
                              rowsHeight - AllianceScienceDeteilCell::kHeight * static_cast<float>(i + 1));
    }
}

void AllianceScienceCell::onCleanup() {
    timeListener_.cancel();
    buffListener_.cancel();
    plat::Node::onCleanup();
}

// ---- the science screen ----

std::shared_ptr<AllianceScienceLayer> AllianceScienceLayer::create() { return plat::makeNode<AllianceScienceLayer>(); }

void AllianceScienceLayer::translateWidget() { setTitle(i18nText("alliance_science_title")); }

// Sets up the loyalty strip, then the categories and the list that holds them. The loyalty label
// must exist before writeLoyalty() is called, since that requires it by name.
void AllianceScienceLayer::init() {
    setName("AllianceScienceLayer");
    const plat::Size win = plat::Director::shared().getWinSize();
    setContentSize(win);
    const bool arab = functionCommon::isArabLanguageVersion();
    const float top = win.height - look::kTitleBarHeight;
    const float strip = top - 35;
    scienceIcon(*this, widgets_, "img_loyalty", std::string("#icon_alliance_loyalty.png"),
                {arab ? win.width - 40 : 40, strip}, 40);
    scienceLabel(*this, widgets_, "lab_loyalty", "", 22, {arab ? win.width - 70 : 70, strip}, {arab ? 1.f : 0.f, 0.5f});
    auto help = UIPushButton::create("#common_help.png");
    help->setName("btn_help");
    help->setButtonSize(50, 50);
    help->setPosition(arab ? 40 : win.width - 40, strip);
    functionCommon::bindButton(help.get(), this, &AllianceScienceLayer::btnHelp);
    widgets_.put("btn_help", *help);
    addChild(help, 2);
    writeLoyalty();
    // Keeps the cells alive until the list has taken them, as categories_ stores raw pointers
    // only.
    std::vector<std::shared_ptr<AllianceScienceCell>> made;
    int64_t type = 1;
    for (const auto& list : as::categories()) {
        const size_t index = made.size();
        // The callback is made before its cell exists, so it carries the index the cell will get
        // in categories_. The bounds check also covers a call after onCleanup() has emptied that
        // vector.
        auto resized = plat::weakly(this, [index](AllianceScienceLayer& screen) {
            if (index < screen.categories_.size()) screen.categoryResized(*screen.categories_[index]);
        });
        auto cell = AllianceScienceCell::create(type++, list, resized);
        categories_.push_back(cell.get());
        made.push_back(cell);
    }
    factory::ListParams params;
    params.viewRect =
        plat::Rect((win.width - AllianceScienceCell::kWidth) / 2, 0, AllianceScienceCell::kWidth, top - 75);
    list_ = factory::newListView(params);
    list_->setName("list_science");
    for (auto& cell : made) list_->insertCustomItem(cell);
    list_->reload();
    addChild(list_, 1);
    // Subscribes to changes of the loyalty currency alone, so changes to other currencies do not
    // rewrite the label.
    listening_ += mgr<AllianceBaseMgr>().addCateIDEventListener<AllianceBaseMgr::CurrencyChanged>(
        objectCateID::LOYAL_POINT, plat::weakly(this, [](AllianceScienceLayer& s) { s.writeLoyalty(); }));
    translateWidget();
}

void AllianceScienceLayer::writeLoyalty() {
    widgets_.require<plat::Label>("lab_loyalty")
        .setString(i18nText("alliance_science_loyal",
                            {{"count", std::to_string(AllianceExtLogic::GetAllianceLoyalty().loyalty)}}));
}

void AllianceScienceLayer::btnHelp() {
    auto window = WindowWithListALabel::create(
        {i18nText("alliance_science_title"), i18nText("alliance_content"), std::string("Medium"), std::nullopt});
    functionCommon::addWidgetToCurWindow(window, functionCommon::PopupZ::kWindow);
}

// The list item round the cell has a size of its own, which must be updated before the list is
// laid out again, or the opened rows would not get their room. A cell without such a parent skips
// that step.
void AllianceScienceLayer::categoryResized(AllianceScienceCell& cell) {
    if (auto* item = dynamic_cast<UIListViewItem*>(cell.getParent()))
        item->setItemSize(cell.getContentSize().width, cell.getContentSize().height);
    if (list_) list_->reload();
}

// The subscriptions go first, so that no event reaches a screen half taken down. categories_ is
// cleared after the list's items are removed, because its raw pointers may no longer be valid from
// then on.
void AllianceScienceLayer::onCleanup() {
    listening_.clear();
    if (list_) list_->removeAllItems();
    categories_.clear();
    SimpleControllerBase::onCleanup();
}

// ---- the donate window ----

namespace {
constexpr int64_t kScienceTiers[] = {as::kNormalTier, as::kMiddleTier, as::kSuperTier};
// The result has to agree with the order of kScienceTiers, since refresh() fills tiers_ by that
// order and tierShown() reads it through this index. An unknown type falls back to the normal
// tier.
size_t scienceTierIndex(int64_t type) { return type == as::kSuperTier ? 2 : type == as::kMiddleTier ? 1 : 0; }
std::string scienceTierName(int64_t type) { return std::to_string(type); }
// The head both windows share: icon, name, level line, level display and
// effect line; the level display is handed back.
ScienceStars* scienceWindowHead(plat::Node& view, WidgetStore& widgets, WindowBase::ViewSize size, int64_t techID) {
    const bool arab = functionCommon::isArabLanguageVersion();
    const float top = size.height - kScienceWindowTop;
    const float textX = arab ? size.width - 160 : 160;
    const plat::Vec2 anchor{arab ? 1.f : 0.f, 0.5f};
    scienceIcon(view, widgets, "img_icon", DescriptionLT::GetIcon(techID), {arab ? size.width - 80 : 80, top - 50},
                100);
    scienceLabel(view, widgets, "lab_name", DescriptionLT::GetName(techID), 24, {textX, top - 10}, anchor,
                 kScienceGold);
    // This label and "lab_effect" below are created empty. The window that uses this head must
    // fill both through its own widget store, and must call show() on the returned stars.
    scienceLabel(view, widgets, "lab_level", "", 20, {textX, top - 45}, anchor);
    auto stars = ScienceStars::create(true);
    stars->setPosition(arab ? textX - 320 : textX + 170, top - 60);
    auto* shown = stars.get();
    view.addChild(stars, 2);
    scienceLabel(view, widgets, "lab_effect", "", 20, {textX, top - 80}, anchor);
    return shown;
}
}  // namespace

std::shared_ptr<AllianceDonateWindow> AllianceDonateWindow::create(int64_t techID) {
    return plat::makeNode<AllianceDonateWindow>(techID);
}

UIPushButton* AllianceDonateWindow::tierButton(int64_t type) const {
    return widgets_.get<UIPushButton>("btn_donate_" + scienceTierName(type));
}

const as::Tier& AllianceDonateWindow::tierShown(int64_t type) const { return tiers_[scienceTierIndex(type)]; }

// Creates the widgets once; everything that depends on the technology's state is filled in by
// refresh() at the end. kScienceTiers, the two column arrays and tiers_ share one order: normal,
// middle, super.
void AllianceDonateWindow::init(int64_t techID) {
    techID_ = techID;
    initWindow({i18nText("alliance_science_donate"), std::string("Full"), std::nullopt, false});
    setName("AllianceDonateWindow");
    auto* view = contentView();
    const auto size = getViewSize();
    const bool arab = functionCommon::isArabLanguageVersion();
    const float top = size.height - kScienceWindowTop;
    stars_ = scienceWindowHead(*view, widgets_, size, techID);
    bar_ = LoadingBarCommon::create("loadingbar_hero_exp.json");
    bar_->setName("bar_exp");
    bar_->setEffetLightPosition(false);
    if (auto* fill = bar_->progressbar()) look::fillInReadingDirection(*fill);
    bar_->setPosition(size.width / 2 - 200, top - 130);
    view->addChild(bar_, 2);
    scienceLabel(*view, widgets_, "lab_cool", "", 20, {size.width / 2, top - 175});
    // The three tiers side by side: the cost on the button, the reward and
    // experience under it.
    const config::Row* row = AllianceLT::GetDonateList(techID);
    // Without the row the window still opens: the rewards and experience are left out, but the
    // three buttons are created, so setButtons() finds them.
    if (!row) plat::logWarnf("alliance science: no donation row for technology {}", techID);
    const char* rewardColumns[] = {"NormalReward", "MiddleReward", "SuperReward"};
    const char* expColumns[] = {"NormalAcquireExp", "MiddleAcquireExp", "SuperAcquireExp"};
    for (size_t i = 0; i < 3; ++i) {
        const int64_t type = kScienceTiers[i];
        const std::string t = scienceTierName(type);
        // Puts each tier in the middle of its third of the width. At a width of 600 the centres
        // are 100, 300 and 500; in Arabic the order is reversed and the normal tier lies at 500.
        const float x = size.width * (static_cast<float>(arab ? 2 - i : i) * 2 + 1) / 6;
        const float y = top - 260;
        // Each value read from its icon: the icon at its right in Arabic.
        const float side = arab ? -1.f : 1.f;
        const plat::Vec2 valueAnchor{arab ? 1.f : 0.f, 0.5f};
        scienceLabel(*view, widgets_, "lab_get_" + t, i18nText("mail_title_get"), 20, {x, y + 40}, {0.5f, 0.5f},
                     kScienceGold);
        if (row) {
            const auto reward = GeneralLogic::ArrToMap(ltable::cellOrNull(*row, rewardColumns[i]));
            if (!reward.empty()) {
                scienceIcon(*view, widgets_, "img_reward_" + t, DescriptionLT::GetIcon(reward.begin()->first),
                            {x - side * 40, y}, 36);
                scienceLabel(*view, widgets_, "lab_reward_" + t,
                             functionCommon::plainNumberText(reward.begin()->second), 20, {x - side * 15, y},
                             valueAnchor);
            }
            scienceIcon(*view, widgets_, "img_exp_" + t, std::string("alliance_scientific.png"),
                        {x - side * 40, y - 40}, 36);
            scienceLabel(*view, widgets_, "lab_exp_" + t,
                         functionCommon::plainNumberText(ltable::numberCell(*row, expColumns[i]).value_or(0)), 20,
                         {x - side * 15, y - 40}, valueAnchor);
        }
        auto* b = alliancewidgets::button(*view, widgets_, "btn_donate_" + t, "", {x, y - 110});
        b->setButtonSize(170, 70);
        b->onButtonClicked(plat::weakly(this, [type](AllianceDonateWindow& w, ButtonEvent&) { w.btnDonate(type); }));
        // The cost stands on the button: its goods' icon and the amount as
        // the title.
        auto icon = plat::Sprite::create("#icon_price.png", {34, 34});
        // The image given here is a placeholder. setButtons() finds the sprite by this name and
        // gives it the icon of the goods, or hides it.
        icon->setName("img_cost_" + t);
        icon->setPosition(side * -60, 0);
        widgets_.put("img_cost_" + t, *icon);
        b->addChild(icon, 4);
    }
    listening_ += mgr<AllianceExtMgr>().addEventListener<AllianceExtMgr::AllianceScienceDonateRefresh>(
        plat::weakly(this, [](AllianceDonateWindow& w) { w.refresh(); }));
    // A gold donation or a clearing holds the buttons until its answer, so
    // that a second tap does not spend twice.
    listening_ += mgr<ResearchInstituteMgr>().addEventListener<ResearchInstituteMgr::AllianceDonateAnswer>(
        plat::weakly(this, [](AllianceDonateWindow& w) {
            // An answer that this window is not waiting for, such as one to a resource donation,
            // leaves the buttons alone. This listener and the one for the cooldown each clear just
            // their own flag.
            if (!w.holdingDonation_) return;
            w.holdingDonation_ = false;
            w.setButtons();
        }));
    listening_ += mgr<AllianceExtMgr>().addEventListener<AllianceExtMgr::DonateCoolTimeAnswered>(
        plat::weakly(this, [](AllianceDonateWindow& w) {
            if (!w.holdingClear_) return;
            w.holdingClear_ = false;
            w.setButtons();
        }));
    refresh();
}

// Reads the technology afresh and works out all that is shown from it, including the tiers that
// btnDonate() later uses. For a technology not in the list, level and experience are 0 and the
// empty tier list leaves only the normal tier open.
void AllianceDonateWindow::refresh() {
    const auto* tech = as::technology(techID_);
    lv_ = tech ? tech->lv : 0;
    const int64_t curExp = tech ? tech->curExp : 0;
    widgets_.require<plat::Label>("lab_level").setString(as::levelLine(lv_));
    stars_->show(lv_);
    widgets_.require<plat::Label>("lab_effect").setString(as::effectText(techID_, lv_));
    progress_ = as::progress(lv_, curExp, AllianceLT::getTechUpgradeCond(techID_, lv_));
    bar_->refreshView(progress_.percent, progress_.text);
    static const std::vector<AllianceLogicCmd::KeyValue> kNoTiers;
    for (size_t i = 0; i < 3; ++i) tiers_[i] = as::tier(techID_, kScienceTiers[i], tech ? tech->donatePB : kNoTiers);
    setButtons();
    writeCoolDown();
    // Between refreshes the ticker rewrites the cooldown line alone; prices and progress wait for
    // the next event.
    ticker_ = schedule(plat::weakly(this, [](AllianceDonateWindow& w, double) { w.writeCoolDown(); }), 1);
}

void AllianceDonateWindow::setButtons() {
    for (const auto& tier : tiers_) {
        const std::string t = scienceTierName(tier.type);
        auto* b = tierButton(tier.type);
        if (!b) continue;
        b->setButtonEnabled(tier.open && !holding());
        b->setButtonLabelString(tier.open ? functionCommon::plainNumberText(tier.amount) : "???");
        if (auto* icon = widgets_.get<plat::Sprite>("img_cost_" + t)) {
            const auto file = DescriptionLT::GetIcon(tier.goods);
            icon->setVisible(tier.open && file.has_value());
            if (file) icon->setImage(*file, {34, 34});
            const auto size = icon->getContentSize();
            if (size.width > 0 && size.height > 0) icon->setScale(34 / std::max(size.width, size.height));
        }
    }
}

void AllianceDonateWindow::writeCoolDown() {
    widgets_.require<plat::Label>("lab_cool")
        .setString(
            functionCommon::getTimeStringBySeconds(static_cast<double>(mgr<AllianceExtMgr>().getAllianceTechTimer())));
}

// Sends a donation for the level and tiers last shown. The hold is checked here as well as on the
// buttons. When the donation time is used up, no donation is sent and the player is offered to
// clear the cooldown; an unknown state counts as not used up.
void AllianceDonateWindow::btnDonate(int64_t type) {
    if (holding()) return;
    if (mgr<AllianceExtMgr>().getAllianceDonateIsMaxTime().value_or(false)) return askClear();
    const auto& shown = tierShown(type);
    // The normal tier never had its way of payment set by tier(), so it is named here.
    const int64_t way = type == as::kNormalTier ? as::kResourceWay : shown.way;
    mgr<ResearchInstituteMgr>().getAllianceDonate(techID_, lv_, type, way);
    // Just the gold way starts a hold. After a resource donation the buttons stay usable, so a
    // player can donate several times in a row.
    if (way == as::kGoldWay) {
        holdingDonation_ = true;
        setButtons();
    }
}

// Opening the tip sends nothing. The hold and the request to clear the cooldown both start in the
// tip's callback, so dismissing the tip without it leaves the buttons as they were.
void AllianceDonateWindow::askClear() {
    SimpleTipWindow::Param p;
    p.title = i18nText("alliance_not_donate");
    p.content = i18nText("alliance_donateTime_delite_content");
    p.btnTitle = i18nText("alliance_donateTime_delite");
    p.allianceActivity = true;
    p.techID = techID_;
    // The tip is a window of its own and may outlast this one, hence the weak callback.
    p.callback = plat::weakly(this, [](AllianceDonateWindow& w) {
        w.holdingClear_ = true;
        w.setButtons();
        mgr<AllianceExtMgr>().getAllianceDonateCoolTime();
    });
    functionCommon::addWidgetToCurWindow(SimpleTipWindow::create(std::move(p)), functionCommon::PopupZ::kWindow);
}

void AllianceDonateWindow::onCleanup() {
    listening_.clear();
    ticker_.cancel();
    WindowBase::onCleanup();
}

// ---- the activate window ----

std::shared_ptr<AllianceActivityWindow> AllianceActivityWindow::create(int64_t techID, int64_t lv) {
    return plat::makeNode<AllianceActivityWindow>(techID, lv);
}

// Shows the two activations of a technology side by side, type 1 with the normal cost and type 2
// with the super cost. Apart from the loyalty line, the content is written once and does not
// follow later changes to the technology.
void AllianceActivityWindow::init(int64_t techID, int64_t lv) {
    techID_ = techID;
    const auto* tech = as::technology(techID);
    // The level in the manager's list takes precedence; the one passed in serves only when the
    // technology is not listed.
    lv_ = tech ? tech->lv : lv;
    initWindow({i18nText("alliance_science_activity"), std::string("Full"), std::nullopt, false});
    setName("AllianceActivityWindow");
    auto* view = contentView();
    const auto size = getViewSize();
    const bool arab = functionCommon::isArabLanguageVersion();
    const float top = size.height - kScienceWindowTop;
    stars_ = scienceWindowHead(*view, widgets_, size, techID);
    stars_->show(lv_);
    widgets_.require<plat::Label>("lab_level")
        .setString(i18nText("alliance_science_Lv", {{"value", std::to_string(lv_)}}));
    widgets_.require<plat::Label>("lab_effect").setString(as::effectText(techID, lv_));
    scienceLabel(*view, widgets_, "lab_loyalty", "", 20, {size.width / 2, top - 140});
    writeLoyalty();
    const auto ids = AllianceLT::getBuffObjID(techID).value_or(std::pair<int64_t, int64_t>{0, 0});
    // Both buff ids must be present. If either is 0, neither column shows costs and both buttons
    // stay without a title.
    const bool buffs = ids.first != 0 && ids.second != 0;
    const std::optional<ltable::AmountMap> costs[] = {AllianceLT::getNormalBuffCond(techID),
                                                      AllianceLT::getSuperBuffCond(techID)};
    const int64_t buffIDs[] = {ids.first, ids.second};
    for (int64_t type = 1; type <= 2; ++type) {
        const size_t i = static_cast<size_t>(type - 1);
        const std::string t = std::to_string(type);
        // Centres each column in its half: at a width of 800 they lie at 200 and 600, and in
        // Arabic they change places.
        const float x = size.width * (static_cast<float>(arab ? 1 - i : i) * 2 + 1) / 4;
        float y = top - 220;
        scienceLabel(*view, widgets_, "lab_costs_title_" + t, i18nText("hospital_home_lab_cost"), 20, {x, y},
                     {0.5f, 0.5f}, kScienceGold);
        if (buffs)
            for (const auto& [goods, amount] : costs[i].value_or(ltable::AmountMap{})) {
                // Stepping down before drawing keeps the first cost clear of the heading: the
                // heading is at top - 220 and the costs follow at top - 260, top - 300 and so on.
                y -= 40;
                const std::string g = std::to_string(goods);
                // Each cost read from its icon: the icon at its right in Arabic.
                const float side = arab ? -1.f : 1.f;
                scienceIcon(*view, widgets_, "img_cost_" + t + "_" + g, DescriptionLT::GetIcon(goods),
                            {x - side * 60, y}, 34);
                scienceLabel(*view, widgets_, "lab_cost_" + t + "_" + g, functionCommon::plainNumberText(amount), 20,
                             {x - side * 35, y}, {arab ? 1.f : 0.f, 0.5f});
            }
        // The title gives the buff's duration in whole days, the rest being cut off: 259200
        // seconds read as 3 days, 100000 seconds as 1. An unknown duration reads as 0.
        std::string title;
        if (buffs)
            title = i18nText(
                "alliance_activity_time",
                {{"count",
                  std::to_string(static_cast<int64_t>(ObjectLT::GetNeedTime(buffIDs[i]).value_or(0) / 86400))}});
        auto* b = alliancewidgets::button(*view, widgets_, "btn_activate_" + t, title, {x, 60});
        b->setButtonSize(220, 70);
        b->onButtonClicked(
            plat::weakly(this, [type](AllianceActivityWindow& w, ButtonEvent&) { w.btnActivate(type); }));
    }
    loyaltyListener_ = mgr<AllianceBaseMgr>().addCateIDEventListener<AllianceBaseMgr::CurrencyChanged>(
        objectCateID::LOYAL_POINT, plat::weakly(this, [](AllianceActivityWindow& w) { w.writeLoyalty(); }));
}

void AllianceActivityWindow::writeLoyalty() {
    widgets_.require<plat::Label>("lab_loyalty")
        .setString(i18nText("alliance_get_constr",
                            {{"count", std::to_string(AllianceExtLogic::GetAllianceLoyalty().loyalty)}}));
}

// Closes without waiting for an answer. The row behind learns of the activation from its own and
// its category's listeners, not from this window.
void AllianceActivityWindow::btnActivate(int64_t type) {
    mgr<AllianceExtMgr>().getAllianceActivityList(techID_, lv_, type);
    closeWindow();
}

void AllianceActivityWindow::onCleanup() {
    loyaltyListener_.cancel();
    WindowBase::onCleanup();
}

namespace {
// The name in fills() is the one AllianceScienceLayer::init gives to its list, so the two have to
// be changed together.
const ScreenRegistration VARO_UNIQUE_NAME(scienceRegistration){
    "AllianceScienceLayer", ScreenKind::Screen, [](const plat::Record&) { return AllianceScienceLayer::create(); },
    ScreenOptions().fills("list_science").delay(3)};
// args: {techID}.
const ScreenRegistration VARO_UNIQUE_NAME(scienceDonateRegistration){
    "AllianceDonateWindow", ScreenKind::Window,
    [](const plat::Record& args) { return AllianceDonateWindow::create(integerArg(args, "techID").value_or(59002)); },
    ScreenOptions().demo(R"({"techID": 59002})").delay(3)};
// args: {techID, lv}.
const ScreenRegistration VARO_UNIQUE_NAME(scienceActivateRegistration){
    "AllianceActivityWindow", ScreenKind::Window,
    [](const plat::Record& args) {
        // A missing technology falls back to 59002 and a missing level to 0. The level matters
        // only when the manager's list lacks the technology, as the window otherwise uses the
        // listed one.
        return AllianceActivityWindow::create(integerArg(args, "techID").value_or(59002),
                                              integerArg(args, "lv").value_or(0));
    },
    ScreenOptions().demo(R"({"techID": 59002, "lv": 3})").delay(3)};
}  // namespace

}  // namespace varo
