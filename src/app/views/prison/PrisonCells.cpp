/*
 * Draws the two kinds of row in the prison list and keeps their countdowns moving. Each row loads
 * its layout, subscribes to model events and redraws once a second by a timer that reads the
 * remaining time from the city again, so the rows do no counting of their own. A prisoner row
 * holds a copy of its record and finds the live one by index, checking that it is still the same
 * hero. The buff row keeps no state besides its widgets and subscriptions. Timers and listeners
 * capture the row, so both onCleanup methods end them before the base class cleans up.
 */
#include "app/views/prison/PrisonCells.h"

#include <cmath>

#include "app/Mgr.h"
#include "app/constant/ViewEventEnum.h"
#include "app/controllers/BuildingOpeners.h"
#include "app/controllers/ScreenRegistry.h"
#include "app/kit/bars/LoadingBarBase.h"
#include "app/models/city/CityMgr.h"
#include "app/models/hero/HeroMgr.h"
#include "app/models/player/other/OtherMgr.h"
#include "app/util/I18n.h"
#include "app/util/functionCommon/Time.h"
#include "app/views/prison/PrisonTexts.h"
#include "app/widgets/CommonLook.h"
#include "app/widgets/UIButton.h"
#include "app/widgets/WidgetFactories.h"
#include "app/widgets/WidgetText.h"
#include "platform/core/WeakCallback.h"
#include "platform/ui/ImageView.h"
#include "platform/ui/Text.h"

namespace varo {

namespace {

std::string textOf(const WidgetStore& widgets, const char* name) {
    auto* t = widgets.get<plat::ui::Text>(name);
    // A label the layout lacks reads as empty text.
    return t ? t->getString() : std::string();
}

template <class Row>
void loadRow(Row& row, const char* layout, WidgetStore& widgets) {
    // The row takes its size from the layout's root. If the layout cannot be loaded, the row gets
    // neither a child nor a size, and the store stays unfilled.
    if (auto loaded = factory::loadLayer(layout, &widgets)) {
        loaded->root->setTouchEnabled(false);
        row.setContentSize(loaded->root->getContentSize());
        row.addChild(loaded->root);
    }
}

// A prisoner as the city's events carry it: {index, heroID, playerID}.
bool sameHeroAs(const Prisoner& p, const CityMgr::PrisonRefreshTime& e) {
    // The event's index is not compared: the hero is identified by owner and heroID, so the row
    // still recognises it under another index.
    return e.playerID == p.captorID && e.heroID == p.heroID;
}

}  // namespace

// ---- the prisoner row ----

std::shared_ptr<PrisonCellLayer> PrisonCellLayer::create(const Prisoner& data) {
    return plat::makeNode<PrisonCellLayer>(data);
}

void PrisonCellLayer::init(const Prisoner& data) {
    setName("PrisonCellLayer");
    // Copied first, since the event handlers added in initWidget compare against data_.
    data_ = data;
    initWidget();
    initData();
}

void PrisonCellLayer::initWidget() {
    loadRow(*this, kLayout, widgets_);
    setText(widgets_, "lab_tip", i18nText("prison_release"));
    // Both buttons lead to the same prisoner screen.
    for (const char* name : {"btn_detail", "btn_to"})
        widgets_.require<UIButton>(name).onButtonClicked(
            plat::weakly(this, [](PrisonCellLayer& s, ButtonEvent&) { s.btnDetailCheck(); }));
    // These two handlers capture the row itself, so they must not outlive it. listeners_ holds
    // them until onCleanup clears it.
    listeners_ += mgr<CityMgr>().addEventListener([this](const CityMgr::PrisonRefreshTime& e) { refreshData(e); });
    listeners_ +=
        mgr<HeroMgr>().addEventListener([this](const HeroMgr::OtherNameSuccess& e) { changeOtherNameCallBack(e); });
    LoadingBarParam bar;
    bar.size = plat::Size{kBarWidth, kBarHeight};
    bar_ = LoadingBarBase::create(bar);
    bar_->setName("bar_release");
    // The bar goes into the layout's panel if there is one, otherwise straight onto the row, so
    // bar_ exists either way.
    if (auto* panel = widgets_.get("panel_loadingbar")) {
        panel->addChild(bar_);
    } else {
        addChild(bar_);
    }
}

void PrisonCellLayer::initData() {
    setText(widgets_, "lab_obj_name", prison::heroName(data_));
    // The label above may show only the name of the hero's kind so far. The answer arrives in
    // changeOtherNameCallBack, whose listener initWidget has already added before this request
    // goes out.
    prison::askForHero(data_);
    if (auto* people = widgets_.get<plat::ui::ImageView>("img_people")) {
        // The portrait stands where the layout's placeholder is.
        people->setOpacity(0);
        factory::ImageParams image;
        image.image = prison::portraitOf(data_.heroID.ObjectID);
        image.size = people->getContentSize();
        auto portrait = factory::newImageView(image);
        portrait->setName("img_portrait");
        portrait->setPosition(people->getPosition());
        if (people->getParent()) people->getParent()->addChild(portrait);
    }
    setText(widgets_, "lab_belong", prison::ownerText(data_.captorID));
    // The owner's record is asked for when not cached: its name replaces the
    // id when it comes.
    listeners_ += mgr<OtherMgr>().addModuleEventListener<OtherMgr::PlayerChanged>(
        plat::weakly(this, [](PrisonCellLayer& self, const OtherMgr::PlayerChanged& e) {
            if (e.PlayerID == self.data_.captorID)
                setText(self.widgets_, "lab_belong", prison::ownerText(self.data_.captorID));
        }));
    // The bar's time starts just after the release label's text.
    auto* tip = widgets_.get<plat::ui::Text>("lab_tip");
    // The label's width depends on its translated text, so this has to come after initWidget has
    // set it. A label at x 20 that is 120 wide puts the panel at 20 + 120 + 10 = 150.
    if (auto* panel = widgets_.get("panel_loadingbar"); tip && panel)
        panel->setPosition(tip->getPositionX() + tip->getContentSize().width + kLabelGap, panel->getPositionY());
    drawBar();
    // The first picture is drawn above without waiting a second. A row that opens at zero gets a
    // timer as well, and the first tick cancels it.
    timer_ = schedule([this](double) { drawBar(); }, 1.0);
}

void PrisonCellLayer::drawBar() {
    // The city counts the record down; the row reads it each second.
    if (auto now = prison::prisonerAt(data_.index); now && prison::sameHero(*now, data_))
        data_.releaseRemaining = now->releaseRemaining;
    const int64_t remaining = std::max<int64_t>(0, data_.releaseRemaining);
    const int64_t interval = data_.releaseInterval;
    // The share of the interval already served, rounded down: 900 seconds left of 3600 gives (3600
    // - 900) / 3600 = 75. Rounding down keeps the bar at 99 with one second left. Without a
    // positive interval the division is skipped, and the bar is empty while time remains and full
    // otherwise.
    percent_ =
        interval > 0 ? std::floor(double(interval - remaining) / double(interval) * 100) : (remaining > 0 ? 0 : 100);
    timeText_ = functionCommon::getTimeStringBySeconds(double(remaining));
    if (bar_) bar_->refreshView(percent_, timeText_);
    if (remaining <= 0) timer_.cancel();  // the last picture stays
}

void PrisonCellLayer::refreshData(const CityMgr::PrisonRefreshTime& event) {
    if (!sameHeroAs(data_, event)) return;
    // The record is looked up by the event's index, and the whole of it is replaced, so
    // data_.index is also current for drawBar and for the detail button.
    if (auto now = prison::prisonerAt(event.index); now && prison::sameHero(*now, data_)) data_ = *now;
    drawBar();
    // drawBar cancels the timer at zero. If the new record has time left again, the countdown
    // needs a new one; a timer that still runs is left alone.
    if (!timer_.active() && data_.releaseRemaining > 0) {
        timer_ = schedule([this](double) { drawBar(); }, 1.0);
    }
}

void PrisonCellLayer::changeOtherNameCallBack(const HeroMgr::OtherNameSuccess& event) {
    const std::string& name = event.heroName;
    // An answer without a name keeps the text already shown. The match is by owner and kind, the
    // same pair prison::heroName uses for its lookup.
    if (name.empty() || event.playerID != data_.captorID || event.ObjectID != data_.heroID.ObjectID) return;
    setText(widgets_, "lab_obj_name", name);
}

void PrisonCellLayer::btnDetailCheck() {
    // The screen is given the index and not the record.
    navigator().pushViewController(VARO_SCREEN("PrisonerInfoController"), {{"index", data_.index}}, false);
}

std::string PrisonCellLayer::nameText() const { return textOf(widgets_, "lab_obj_name"); }
std::string PrisonCellLayer::ownerText() const { return textOf(widgets_, "lab_belong"); }

void PrisonCellLayer::onCleanup() {
    timer_.cancel();
    listeners_.clear();
    plat::ui::Layout::onCleanup();
}

// ---- the buff row ----

std::shared_ptr<PrisonBuffCellLayer> PrisonBuffCellLayer::create() { return plat::makeNode<PrisonBuffCellLayer>(); }

void PrisonBuffCellLayer::init() {
    setName("PrisonBuffCellLayer");
    initWidget();
    refreshView();
}

void PrisonBuffCellLayer::initWidget() {
    loadRow(*this, kLayout, widgets_);
    setText(widgets_, "lab_kill_buff", i18nText("prison_kill_get_buff_title"));
    // Removes the layout's own text until refreshView decides whether there is a time to show.
    setText(widgets_, "lab_remain_time", "");
    for (const char* name : {"btn_detail", "btn_to"})
        widgets_.require<UIButton>(name).onButtonClicked(
            plat::weakly(this, [](PrisonBuffCellLayer& s, ButtonEvent&) { s.btnDetailCheck(); }));
    // The arrow points the way the row reads on.
    widgets_.require<UIButton>("btn_to").setRotation(look::arrowTurnForReading());
    // A time event of any prisoner triggers this. Its contents are not used, as refreshView reads
    // the bonus time from the city.
    listener_ = mgr<CityMgr>().addEventListener<CityMgr::PrisonRefreshTime>([this] { refreshView(); });
}

void PrisonBuffCellLayer::refreshView() {
    const CityItem* city = prison::currentCity();
    if (!city || city->GetExecutionBuffTime() <= 0) {
        stopTimer();
        setText(widgets_, "lab_remain_time", "");
        return;
    }
    // The old timer is dropped and the label drawn at once, so the next tick comes a full second
    // after this refresh.
    timer_.cancel();
    update();
    timer_ = schedule([this](double) { update(); }, 1.0);
}

void PrisonBuffCellLayer::update() {
    const CityItem* city = prison::currentCity();
    // Having no city is turned into -1 to share the branch that stops the timer and empties the
    // label. A remaining time of 0 is still drawn as a time here.
    const int64_t remaining = city ? city->GetExecutionBuffTime() : -1;
    if (remaining < 0) {
        stopTimer();
        setText(widgets_, "lab_remain_time", "");
        return;
    }
    setText(widgets_, "lab_remain_time",
            i18nText("goblin_shop_time", {{"time", functionCommon::getTimeStringBySeconds(double(remaining))}}));
}

void PrisonBuffCellLayer::stopTimer() { timer_.cancel(); }

void PrisonBuffCellLayer::btnDetailCheck() {
    // The empty object carries no index, so the window opens with the bonuses alone and without a
    // hero.
    ScreenRegistry::global().open(VARO_SCREEN("KillHeroBuffWindow"), plat::Record::object());
}

std::string PrisonBuffCellLayer::remainText() const { return textOf(widgets_, "lab_remain_time"); }

void PrisonBuffCellLayer::onCleanup() {
    stopTimer();
    listener_.cancel();
    plat::ui::Layout::onCleanup();
}

}  // namespace varo
