/*
 * Builds the treasure-box screen, its slot cells and the entry button with the badge. The
 * controller copies the lists out of ChestsMgr, builds its widgets once and then only redraws
 * them: a chest-data event runs refresh, which copies again and hands each cell its new record. A
 * cell turns its record into one SlotState, and that state decides what is visible, whether a
 * countdown runs and what a tap does. Taps send requests or open windows and leave the drawn data
 * alone until the next event. Widgets are found again by name through the WidgetStore, so the
 * names given while building must match those used while drawing.
 */
#include "app/views/chests/TreasureBoxController.h"

#include <algorithm>
#include <cmath>

#include "app/Mgr.h"
#include "app/config/ltable/ChestsLT.h"
#include "app/constant/whole/Quality.h"
#include "app/controllers/BuildingOpeners.h"
#include "app/controllers/GameRuleHelpers.h"
#include "app/controllers/ScreenRegistry.h"
#include "app/kit/window/SimpleTipWindow.h"
#include "app/kit/window/WindowParts.h"
#include "app/models/chests/ChestsMgr.h"
#include "app/models/city/CityMgr.h"
#include "app/util/I18n.h"
#include "app/util/functionCommon/Language.h"
#include "app/util/functionCommon/Time.h"
#include "app/views/chests/TreasureBoxWindows.h"
#include "app/widgets/BindButton.h"
#include "app/widgets/CommonLook.h"
#include "app/widgets/PopupPlacement.h"
#include "app/widgets/TapHandling.h"
#include "app/widgets/UIPushButton.h"
#include "app/widgets/WidgetFactories.h"
#include "app/widgets/WidgetText.h"
#include "platform/core/Log.h"
#include "platform/core/WeakCallback.h"
#include "platform/engine/Action.h"
#include "platform/engine/Armature.h"
#include "platform/engine/ArmatureData.h"
#include "platform/engine/Director.h"
#include "platform/engine/Label.h"
#include "platform/ui/ImageView.h"
#include "platform/ui/ListView.h"

namespace varo {

namespace {
namespace kind = WholeDefine::ChestsType;
using chests::SlotState;

// Tags let pulse and drawInterim stop their own action on a button without touching others that
// may run on it.
constexpr int kPulseTag = 0x6278;   // the ready boxes' pulse
constexpr int kWobbleTag = 0x6279;  // the temporary chests' wobble
constexpr float kTopHeight = 250, kBottomHeight = 170;
constexpr int kWindowZ = 100;
constexpr plat::Color kTimeColor{120, 230, 90};

ChestsMgr& chestsMgr() { return mgr<ChestsMgr>(); }

// One wording for the three countdowns: the slots, the free box and the point box.
std::string boxTimeText(int64_t seconds) {
    return i18nText("TreasureBox_time", {{"time", functionCommon::getTimeStringBySeconds(double(seconds))}});
}

void pulse(plat::Node* node, bool on) {
    if (!node) return;
    node->stopActionByTag(kPulseTag);
    node->setScale(1);
    if (!on) return;
    auto action = plat::RepeatForever::create(
        plat::Sequence::create({plat::ScaleTo::create(0.4, 0.8f), plat::ScaleTo::create(0.4, 1.f)}));
    // Without the tag the stopActionByTag above would not find this action at the next call.
    action->setTag(kPulseTag);
    node->runAction(action);
}

// Makes an empty label, adds it above the pictures and files it in the store under its own name,
// where the drawing methods look it up. The parent keeps the label alive; the returned pointer is
// only borrowed.
plat::Label* addBoxLabel(plat::Node& parent, WidgetStore& store, const char* name, float size, plat::Color color,
                         plat::Vec2 at, float width = 0) {
    auto label = WindowParts::label("", size, color, plat::TextHAlignment::Center, {width, 0});
    label->setName(name);
    label->setPosition(at);
    parent.addChild(label, 3);
    store.put(name, *label);
    return label.get();
}

// A tip with the default title. Without a button text the field stays empty and SimpleTipWindow is
// left to choose; an empty callback is passed on as it is, as the VIP tip does.
void showBoxTip(const std::string& content, std::function<void()> callback, int z,
                std::optional<std::string> button = std::nullopt) {
    SimpleTipWindow::Param p;
    p.title = i18nText("tip_default_title");
    p.content = content;
    p.btnTitle = std::move(button);
    p.callback = std::move(callback);
    functionCommon::addWidgetToCurWindow(SimpleTipWindow::create(std::move(p)), z);
}

}  // namespace

namespace chests {
// Shared by a tap on an empty slot and a tap on the point box that has not reached its goal.
void showFightTip() {
    showBoxTip(
        i18nText("TreasureBox_lab_eliminate"),
        [] { navigator().pushViewController(VARO_SCREEN("CreepsAndResFindLayer"), plat::Record::object(), false); },
        kWindowZ, i18nText("btn_title_goto"));
}
}  // namespace chests

// ---- TreasureBoxCell ----

std::shared_ptr<TreasureBoxCell> TreasureBoxCell::create(const ChestsMgr::DropChest& record, int64_t slot) {
    // The slot and the record are set before init runs, because init builds the node's name from
    // slot_. The first redraw has to wait until init has filled the widget store.
    auto cell = plat::makeNode<TreasureBoxCell>(plat::beforeInit([&](TreasureBoxCell& n) {
        n.slot_ = slot;
        n.record_ = record;
    }));
    cell->redraw();
    return cell;
}

// Builds the widgets for all states at once, apart from the ready animation; redraw then shows and
// hides them. The layers are the background at 0, box and lock at 1, the time and price panels at
// 2 and the text lines at 3.
void TreasureBoxCell::init() {
    setName("TreasureBoxCell_" + std::to_string(slot_));
    setContentSize({kWidth, kHeight});
    vipLevel_ = chests::vipLockLevel();
    // Chest id 0 gives the picture of a slot without a chest. It only fills the place here, for
    // the box as well, until redraw loads the right one.
    auto bg = plat::ui::ImageView::create(chests::slotBackground(0));
    bg->setName("img_bg");
    bg->setContentSize({kWidth - 16, kHeight - 16});
    bg->setPosition(kWidth / 2, kHeight / 2);
    addChild(bg, 0);
    widgets_.put("img_bg", *bg);
    auto box = plat::ui::ImageView::create(chests::slotBackground(0));
    box->setName("img_box");
    box->setContentSize({110, 90});
    box->setPosition(kWidth / 2, 140);
    addChild(box, 1);
    widgets_.put("img_box", *box);
    auto lock = plat::ui::ImageView::create("img_hero_lock.png");
    lock->setName("img_lock");
    lock->setContentSize({60, 70});
    lock->setPosition(kWidth / 2, 145);
    addChild(lock, 1);
    widgets_.put("img_lock", *lock);
    // The slot's lines keep inside its frame's rim.
    addBoxLabel(*this, widgets_, "lab_state", 18, look::kGold, {kWidth / 2, kHeight - 30}, kSlotRoom);
    // The rank and lock lines share one place. They never show together: the lock line belongs to
    // the three locked states, the rank line to slots that hold a chest.
    addBoxLabel(*this, widgets_, "lab_rank", 18, plat::colors::White, {kWidth / 2, 62});
    addBoxLabel(*this, widgets_, "lab_lock", 17, plat::colors::White, {kWidth / 2, 62}, kSlotRoom);
    // The clock and the time hang on one node, so redraw hides both by hiding the panel. The price
    // panel works the same way.
    auto time = plat::Node::create();
    time->setName("panel_time");
    time->setPosition(kWidth / 2, 72);
    addChild(time, 2);
    widgets_.put("panel_time", *time);
    auto clock = plat::ui::ImageView::create("icon_time1.png");
    clock->setName("img_clock");
    clock->setContentSize({kClockWidth, kClockWidth});
    clock->setPosition(-82, 0);
    time->addChild(clock);
    widgets_.put("img_clock", *clock);
    auto timeLabel = factory::newLabel("", 15, kTimeColor);
    timeLabel->setName("lab_time");
    // Anchored at its left edge, since showTime works out where the text begins rather than where
    // its middle lies.
    timeLabel->setAnchorPoint({0, 0.5f});
    timeLabel->setPosition(-68, 0);
    time->addChild(timeLabel);
    widgets_.put("lab_time", *timeLabel);
    auto price = plat::Node::create();
    price->setName("panel_price");
    price->setPosition(kWidth / 2, 38);
    addChild(price, 2);
    widgets_.put("panel_price", *price);
    auto diamond = plat::ui::ImageView::create("icon_price.png");
    diamond->setContentSize({26, 26});
    diamond->setPosition(-40, 0);
    price->addChild(diamond);
    auto priceLabel = factory::newLabel("", 18, look::kGold);
    priceLabel->setName("lab_price");
    priceLabel->setPosition(10, 0);
    price->addChild(priceLabel);
    widgets_.put("lab_price", *priceLabel);

    setTouchEnabled(true);
    // The cell holds this handler, so the handler refers back to the cell only weakly; a strong
    // reference would keep the cell alive through itself.
    functionCommon::registerWidgetTouchEventListener(
        this, plat::weakly(this, [](TreasureBoxCell& self, plat::ui::Widget&) { self.tapSlot(); }));
}

void TreasureBoxCell::setRecord(const ChestsMgr::DropChest& record) {
    record_ = record;
    redraw();
}

// Id 0 is the ordinary empty slot and is not reported; only a nonzero id missing from the tables
// is.
void TreasureBoxCell::tellUnknown() const {
    if (record_.chestID != 0 && !chests::knownChest(record_.chestID))
        plat::logErrorf("TreasureBox: slot {} holds chest {}, of no kind the tables know; it shows empty", slot_,
                        record_.chestID);
}

// Draws the slot from nothing but record_, whatever it showed before. The old animation and timer
// go first, so a slot that leaves Unlocking or Ready takes nothing of that state along.
void TreasureBoxCell::redraw() {
    if (armature_) {
        // armature_ is a plain pointer to a child the cell owns, so it is cleared together with
        // the removal; animating() also reads it.
        armature_->removeFromParent();
        armature_ = nullptr;
    }
    timer_.cancel();
    tellUnknown();
    state_ = chests::slotStateOf(record_);
    const bool chest = state_ == SlotState::Waiting || state_ == SlotState::Unlocking || state_ == SlotState::Ready;
    const bool locked =
        state_ == SlotState::VipLocked || state_ == SlotState::PriceLocked || state_ == SlotState::Locked;
    auto* bg = widgets_.get<plat::ui::ImageView>("img_bg");
    auto* box = widgets_.get<plat::ui::ImageView>("img_box");
    bg->loadTexture(chest ? chests::slotBackground(record_.chestID) : chests::slotBackground(0));
    box->setVisible(chest);
    // boxPicture has no value for an unknown quality. Reading it unchecked relies on slotStateOf
    // giving Empty, and so chest == false, for a chest the tables do not know.
    if (chest) box->loadTexture(*chests::boxPicture(record_.chestID));
    widgets_.require("img_lock").setVisible(locked);
    auto* state = widgets_.get<plat::Label>("lab_state");
    auto* rank = widgets_.get<plat::Label>("lab_rank");
    auto* lock = widgets_.get<plat::Label>("lab_lock");
    const std::string grade = i18nText("TreasureBox_lab_rank", {{"rank", chests::gradeOf(record_.chestID)}});
    state->setString("");
    // Set in every state, even where the line is hidden: computePrice may show it later during
    // Unlocking and does not set the text itself.
    rank->setString(grade);
    rank->setVisible(state_ == SlotState::Waiting || state_ == SlotState::Ready);
    lock->setVisible(locked);
    widgets_.require("panel_time").setVisible(state_ == SlotState::Unlocking);
    widgets_.require("panel_price").setVisible(state_ == SlotState::Unlocking);
    // Only Locked turns touches off. The empty, VIP-locked and price-locked slots stay tappable
    // because their tap explains how to get further.
    setTouchEnabled(state_ != SlotState::Locked);
    switch (state_) {
        case SlotState::VipLocked:
            lock->setString(
                i18nText("TreasureBox_lab_lock", {{"switch", i18nText("vip_title") + std::to_string(vipLevel_)}}));
            break;
        case SlotState::PriceLocked:
            lock->setString(i18nText("TreasureBox_price_lock"));
            break;
        case SlotState::Locked:
            lock->setString(i18nText("TreasureBox_lab_lock_other"));
            break;
        case SlotState::Waiting:
            state->setString(i18nText("TreasureBox_lab_isActivate"));
            break;
        case SlotState::Unlocking:
            state->setString(i18nText("TreasureBox_lab_isLock"));
            // Must come after the visibility calls above: with no time left, computePrice hides
            // the price panel and shows the rank, and those calls would undo it.
            startCountdown();
            break;
        case SlotState::Ready: {
            state->setString(i18nText("TreasureBox_lab_open"));
            // The animation data comes from kArmatureFile, which the controller's init loads
            // before it builds the cells.
            auto fx = plat::Armature::create("Baoxiang");
            fx->setName("armature_baoxiang");
            fx->setScale(1.3f);
            fx->setPosition(box->getPosition());
            fx->getAnimation().play("Animation1");
            armature_ = fx.get();
            // Its glow and rays behind the chest (over the slot's ground):
            // laid over it, they washed out the chest they announce.
            addChild(fx, 0);
            break;
        }
        case SlotState::Empty:
            break;
    }
}

// Draws the time and the price at once, as the timer's first tick comes a second later. If the
// time is already up, the new timer is cancelled again and the chest data is requested straight
// away.
void TreasureBoxCell::startCountdown() {
    timer_.cancel();
    remaining_ = chestsMgr().getDropRefreshTime(slot_);
    timer_ = schedule([this](double) { tick(); }, 1.0);
    computePrice();
    showTime();
    if (remaining_ <= 0) {
        timer_.cancel();
        chestsMgr().ReqChestsData();
    }
}

// The row is clock, gap and text, centred on the panel's origin. A text 100 wide gives 22 + 4 +
// 100 = 126: the clock's middle is at -63 + 11 = -52, the text starts at -63 + 26 = -37 and ends
// at 63.
void TreasureBoxCell::showTime() {
    // The clock and the time centred in the slot, inside its rim.
    auto& label = widgets_.require<plat::Label>("lab_time");
    label.setString(boxTimeText(remaining_));
    // Leaves the text 164 - 22 - 4 = 138. The content size does not include scaling, so the row
    // width below multiplies it by the label's scale.
    shrinkToWidth(label, kSlotRoom - kClockWidth - kClockGap);
    const float row = kClockWidth + kClockGap + label.getContentSize().width * label.getScaleX();
    if (auto* clock = widgets_.get("img_clock")) clock->setPosition(-row / 2 + kClockWidth / 2, 0);
    label.setPosition(-row / 2 + kClockWidth + kClockGap, 0);
}

void TreasureBoxCell::tick() {
    // The time left is read from ChestsMgr at each tick instead of being counted down here, so a
    // late or missed tick does not make the display drift.
    remaining_ = chestsMgr().getDropRefreshTime(slot_);
    showTime();
    // Renews the price once a minute, just after a full minute has passed. Starting at 125
    // seconds, the price is set at the start, then at 119 and at 59.
    if (remaining_ % 60 == 59) computePrice();
    if (remaining_ <= 0) {
        // Cancelled before asking, so that the end of the countdown sends one request and not
        // another each second until the answer comes.
        timer_.cancel();
        chestsMgr().ReqChestsData();
    }
}

void TreasureBoxCell::computePrice() {
    price_ = chests::unlockPrice(remaining_, record_.chestID);
    widgets_.require<plat::Label>("lab_price").setString(i18nText("TreasureBox_lab_price", {{"price", price_}}));
    // Reached from startCountdown only: tick calls this method with 59, 119 and so on left, never
    // with 0. The rank then takes the place of a price that no longer applies.
    if (remaining_ <= 0) {
        widgets_.require("panel_price").setVisible(false);
        widgets_.require("lab_rank").setVisible(true);
    }
}

// A slot with a chest opens the drop window on its current record, a Locked one does nothing, and
// the others go on to a tip. Locked is handled here too because the method is public and can be
// called without a touch.
void TreasureBoxCell::tapSlot() {
    switch (state_) {
        case SlotState::Waiting:
        case SlotState::Unlocking:
        case SlotState::Ready:
            functionCommon::addWidgetToCurWindow(TreasureBoxDropView::create(record_, slot_), kWindowZ);
            return;
        case SlotState::Locked:
            return;
        default:
            break;
    }
    // Empty, VipLocked and PriceLocked arrive here; the tip is chosen from the record's own
    // lockState, not from the drawn state.
    switch (chests::lockTipOf(record_.lockState)) {
        case chests::LockTip::Vip:
            showBoxTip(i18nText("TreasureBox_vipLock", {{"vip", vipLevel_}}), {}, 99);
            break;
        case chests::LockTip::Price:
            showBoxTip(
                i18nText("TreasureBox_lab_price_lock", {{"price", chests::kSixthSlotPrice}}),
                [] {
                    // The diamonds are checked when the tip's button is pressed, not when the tip
                    // opens, as the amount may change in between. If the check fails, no request
                    // is sent.
                    if (!functionCommon::checkDiamondIsEnough(double(chests::kSixthSlotPrice))) return;
                    chestsMgr().ReqOpenChests(kind::OpenIndex5DropCell, 0);
                },
                99);
            break;
        case chests::LockTip::Fight:
            chests::showFightTip();
            break;
    }
}

// ---- TreasureBoxController ----

std::shared_ptr<TreasureBoxController> TreasureBoxController::create() {
    return plat::makeNode<TreasureBoxController>();
}

// The screen draws from these copies, so all its parts show the same moment. Only the running
// times are asked from ChestsMgr directly.
void TreasureBoxController::copyLists() {
    auto& chests = chestsMgr();
    free_ = chests.getFreeChestList();
    point_ = chests.getIntegralChest();
    drops_ = chests.getDropChestList();
    temps_ = chests.getTempChestList();
}

// The order matters: the animation file and the lists must be there before buildGrid makes the
// cells, and the draw methods at the end look up widgets that buildTop and buildBottom put in the
// store.
void TreasureBoxController::init() {
    setName("TreasureBoxController");
    setTitle(i18nText("TreasureBox"));
    plat::ArmatureDataManager::shared().addArmatureFileInfo(kArmatureFile);
    armatureLoaded_ = true;
    own(mgr<ChestsMgr>().addEventListener<ChestsMgr::TreasureBoxChestsData>([this] { refresh(); }));
    copyLists();
    const plat::Size win = plat::Director::shared().getWinSize();
    setContentSize(win);
    const float top = win.height - look::kTitleBarHeight;
    buildTop(top, kTopHeight);
    auto list = plat::ui::ListView::create({win.width, top - kTopHeight});
    list->setName("list_treasure_box");
    list->setGravity(plat::ui::ListView::Gravity::Center);
    addChild(list, 1);
    list->pushBackCustomItem(buildGrid());
    list->pushBackCustomItem(buildBottom());
    list->doLayout();
    drawFree();
    drawIntegral();
    drawInterim();
}

void TreasureBoxController::buildTop(float top, float height) {
    const float width = getContentSize().width;
    const bool arabic = functionCommon::isArabLanguageVersion();
    auto panel = plat::ui::Layout::create();
    panel->setName("box_integral_free");
    panel->setContentSize({width, height});
    panel->setPosition(0, top - height);
    addChild(panel, 2);
    auto back = WindowParts::stretched("spr9_box_bg.png", {width - 10, height - 10});
    back->setPosition(width / 2, height / 2);
    panel->addChild(back);
    // Builds one half of the panel. The prefix makes the names, such as btn_free and
    // lab_free_time, that drawFree, drawIntegral and the ticks look up, so a changed prefix must
    // be changed there as well.
    auto half = [&](const char* prefix, const char* picture, const char* name, float centre,
                    void (TreasureBoxController::*tap)()) {
        const std::string p = prefix;
        auto button = UIPushButton::create(picture);
        button->setName("btn_" + p);
        button->setButtonSize(150, 110);
        button->setPosition(centre, height - 105);
        functionCommon::bindButton(button.get(), this, tap);
        panel->addChild(button, 2);
        widgets_.put("btn_" + p, *button);
        auto* title = addBoxLabel(*panel, widgets_, ("lab_" + p + "_name").c_str(), 24, look::kGold,
                                  {centre, height - 30}, width / 2 - 20);
        title->setString(i18nText(name));
        addBoxLabel(*panel, widgets_, ("lab_" + p + "_time").c_str(), 19, kTimeColor, {centre, 58}, width / 2 - 20);
        addBoxLabel(*panel, widgets_, ("lab_" + p + "_number").c_str(), 19, plat::colors::White, {centre, 26},
                    width / 2 - 20);
    };
    // The two boxes sit at a quarter and three quarters of the width, and change sides in Arabic.
    // At a width of 640 the free box is at 160, in Arabic at 480.
    half("free", "free_box.png", "TreasureBox_free", arabic ? width * 3 / 4 : width / 4,
         &TreasureBoxController::tapFree);
    half("integral", "integral_box.png", "TreasureBox_integral", arabic ? width / 4 : width * 3 / 4,
         &TreasureBoxController::tapIntegral);
}

// Makes one cell for each drop slot known now; refresh later updates these cells but adds none.
std::shared_ptr<plat::Node> TreasureBoxController::buildGrid() {
    const float width = getContentSize().width;
    // Rounds up to whole rows: 6 slots give (6 + 2) / 3 = 2 rows, 7 give 3. Two rows are 2 * 240 +
    // 20 = 500 high, with 10 free above and below; no slots give height 0 and no background.
    const size_t rows = (drops_.size() + chests::kGridColumns - 1) / chests::kGridColumns;
    const float height = float(rows) * TreasureBoxCell::kHeight + (rows ? 20.f : 0.f);
    auto grid = plat::ui::Layout::create();
    grid->setName("panel_grid");
    grid->setContentSize({width, height});
    if (rows) {
        auto back = WindowParts::stretched("spr9_box_bg.png", {width - 10, height});
        back->setPosition(width / 2, height / 2);
        grid->addChild(back);
    }
    const bool arabic = functionCommon::isArabLanguageVersion();
    const float left = (width - TreasureBoxCell::kWidth * chests::kGridColumns) / 2;
    for (size_t i = 0; i < drops_.size(); ++i) {
        // Slots count from 1 while the list counts from 0; refresh takes the 1 off again to find a
        // cell's record.
        auto cell = TreasureBoxCell::create(drops_[i], int64_t(i) + 1);
        const size_t column = i % chests::kGridColumns, row = i / chests::kGridColumns;
        // Arabic fills each row from the right: column 0 goes to place 2, column 1 stays in the
        // middle. The row does not change.
        const size_t place = arabic ? chests::kGridColumns - 1 - column : column;
        // Node positions count from the bottom, so later rows get a smaller y. In a grid 500 high,
        // row 0 is at 500 - 10 - 240 = 250 and row 1 at 10.
        cell->setPosition(left + TreasureBoxCell::kWidth * float(place),
                          height - 10 - TreasureBoxCell::kHeight * float(row + 1));
        // Borrowed pointers: the grid owns the cells, and refresh walks this list to reach them.
        cells_.push_back(cell.get());
        grid->addChild(cell);
    }
    return grid;
}

std::shared_ptr<plat::Node> TreasureBoxController::buildBottom() {
    const float width = getContentSize().width;
    const bool arabic = functionCommon::isArabLanguageVersion();
    auto strip = plat::ui::Layout::create();
    strip->setName("box_interim");
    strip->setContentSize({width, kBottomHeight});
    const float interimX = arabic ? width * 3 / 4 : width / 4;
    auto interim = UIPushButton::create("interim_box.png");
    interim->setName("btn_interim");
    interim->setButtonSize(130, 100);
    // drawInterim puts the button back at this same place when the wobble ends, so the two
    // positions must be changed together.
    interim->setPosition(interimX, 95);
    functionCommon::bindButton(interim.get(), this, &TreasureBoxController::tapInterim);
    strip->addChild(interim, 2);
    widgets_.put("btn_interim", *interim);
    auto* name = addBoxLabel(*strip, widgets_, "lab_interim_name", 20, look::kGold, {interimX, 22}, width / 2 - 20);
    name->setString(i18nText("TreasureBox_interim"));
    auto rules = WindowParts::button(look::kConfirmNormal, look::kConfirmNormal, look::kConfirmDisabled,
                                     i18nText("TreasureBox_detailed"));
    rules->setName("btn_rules");
    rules->setButtonSize(250, 64);
    rules->setPosition(arabic ? width / 4 : width * 3 / 4, 85);
    functionCommon::bindButton(rules.get(), this, &TreasureBoxController::tapRules);
    strip->addChild(rules, 2);
    widgets_.put("btn_rules", *rules);
    return strip;
}

// The lists are copied first, since all the drawing below reads the copies.
void TreasureBoxController::refresh() {
    copyLists();
    drawFree();
    drawIntegral();
    // A cell whose slot the new list lacks keeps its last record.
    for (auto* cell : cells_) {
        const size_t at = size_t(cell->slot()) - 1;
        if (at < drops_.size()) cell->setRecord(drops_[at]);
    }
    drawInterim();
}

// The old timer is cancelled first, so that repeated refreshes leave at most one running. The
// countdown and the button are separate: with one of two chests ready, the button can be opened
// while the time for the next one runs.
void TreasureBoxController::drawFree() {
    freeTimer_.cancel();
    auto* time = widgets_.get<plat::Label>("lab_free_time");
    if (free_.freeCountDown > 0) {
        // Shows the time at once instead of a second later. The check after it starts no timer
        // when this call already found the time used up and sent the request.
        tickFree();
        if (free_.freeCountDown > 0 && chestsMgr().getFreeRefreshTime() > 0)
            freeTimer_ = schedule([this](double) { tickFree(); }, 1.0);
    } else {
        time->setString(i18nText("TreasureBox_lab_click"));
    }
    auto* number = widgets_.get<plat::Label>("lab_free_number");
    auto* button = widgets_.get<UIPushButton>("btn_free");
    const bool ready = free_.freeChestNum > 0;
    number->setVisible(ready);
    number->setString(i18nText("TreasureBox_number", {{"number", free_.freeChestNum}, {"num", chests::kFreeOutOf}}));
    pulse(button, ready);
    button->setButtonEnabled(ready);
}

void TreasureBoxController::tickFree() {
    const int64_t left = chestsMgr().getFreeRefreshTime();
    widgets_.require<plat::Label>("lab_free_time").setString(boxTimeText(left));
    if (left <= 0) {
        freeTimer_.cancel();
        chestsMgr().ReqChestsData();
    }
}

// Three looks: cooling down shows the time and blocks the button, the goal reached pulses and
// invites a tap, and otherwise the points so far are shown against the goal.
void TreasureBoxController::drawIntegral() {
    integralTimer_.cancel();
    auto* time = widgets_.get<plat::Label>("lab_integral_time");
    auto* number = widgets_.get<plat::Label>("lab_integral_number");
    auto* button = widgets_.get<UIPushButton>("btn_integral");
    // The goal depends on the castle level, so it is read anew at each drawing. It is kept in
    // goal_ because tapIntegral compares against it.
    goal_ = static_cast<int64_t>(ChestsLT::GetIntegral(mgr<CityMgr>().GetCastleLevel()));
    if (point_.coolingCountDown > 0) {
        number->setVisible(false);
        tickIntegral();
        if (chestsMgr().getIntegralRefreshTime() > 0)
            integralTimer_ = schedule([this](double) { tickIntegral(); }, 1.0);
        pulse(button, false);
        button->setButtonEnabled(false);
        return;
    }
    number->setVisible(true);
    // Ready means the count equals the goal exactly. tapIntegral makes the same test, so a change
    // here belongs there too.
    const bool ready = point_.integralChest == goal_;
    time->setString(ready ? i18nText("TreasureBox_lab_click") : "");
    number->setString(i18nText("TreasureBox_number", {{"number", point_.integralChest}, {"num", goal_}}));
    number->setVisible(!ready);
    pulse(button, ready);
    // Unlike the free box, this button stays enabled when not ready, because its tap then shows
    // the fight tip.
    button->setButtonEnabled(true);
}

void TreasureBoxController::tickIntegral() {
    const int64_t left = chestsMgr().getIntegralRefreshTime();
    widgets_.require<plat::Label>("lab_integral_time").setString(boxTimeText(left));
    if (left <= 0) {
        integralTimer_.cancel();
        chestsMgr().ReqChestsData();
    }
}

// Acts only when the answer to whether there is a temporary chest changes; wobbling_ remembers the
// last answer. List entries with chest id 0 do not count.
void TreasureBoxController::drawInterim() {
    const bool any = std::any_of(temps_.begin(), temps_.end(), [](const auto& t) { return t.chestID > 0; });
    auto* button = widgets_.get<UIPushButton>("btn_interim");
    if (any && !wobbling_) {
        // Started once; later redraws leave it running.
        wobbling_ = true;
        // One round takes a second: 20 to the right while shrinking to 0.8, then back while
        // growing to 1. The moves are relative, so starting again from the middle of a round would
        // shift the button's resting place.
        auto wobble = plat::RepeatForever::create(plat::Sequence::create(
            {plat::Spawn::create({plat::MoveBy::create(0.5, {20, 0}), plat::ScaleTo::create(0.5, 0.8f)}),
             plat::Spawn::create({plat::MoveBy::create(0.5, {-20, 0}), plat::ScaleTo::create(0.5, 1.f)})}));
        wobble->setTag(kWobbleTag);
        button->runAction(wobble);
    } else if (!any && wobbling_) {
        wobbling_ = false;
        button->stopActionByTag(kWobbleTag);
        // The wobble can stop in the middle of a round, with the button smaller and up to 20 off
        // its place, so both scale and position are restored.
        button->setScale(1);
        const float width = getContentSize().width;
        button->setPosition(functionCommon::isArabLanguageVersion() ? width * 3 / 4 : width / 4, 95);
    }
}

void TreasureBoxController::tapFree() {
    if (free_.freeChestNum > 0) chestsMgr().ReqOpenChests(kind::freeChestOpen, 0);
}

// Mirrors drawIntegral: nothing during the cooldown, the opening request at the goal, and the
// fight tip before it.
void TreasureBoxController::tapIntegral() {
    if (point_.coolingCountDown > 0) return;
    if (point_.integralChest == goal_) {
        chestsMgr().ReqOpenChests(kind::IntergralChestOpen, 0);
        return;
    }
    chests::showFightTip();
}

void TreasureBoxController::tapInterim() {
    functionCommon::addWidgetToCurWindow(TreasureBoxInterimView::create(), kWindowZ);
}

void TreasureBoxController::tapRules() {
    functionCommon::addWidgetToCurWindow(TreasureBoxDetailedView::create(), kWindowZ);
}

// The flag pairs the removal of the animation file with the load in init, so a second cleanup does
// not remove it twice. The base class's cleanup runs last.
void TreasureBoxController::onCleanup() {
    freeTimer_.cancel();
    integralTimer_.cancel();
    if (armatureLoaded_) plat::ArmatureDataManager::shared().removeArmatureFileInfo(kArmatureFile);
    armatureLoaded_ = false;
    SimpleControllerBase::onCleanup();
}

// ---- TreasureBoxSetCell ----

std::shared_ptr<TreasureBoxSetCell> TreasureBoxSetCell::create() { return plat::makeNode<TreasureBoxSetCell>(); }

void TreasureBoxSetCell::init() {
    setName("TreasureBoxSetCell");
    auto button = UIPushButton::create("icon_box_btn.png");
    button->setName("btn_treasure_box");
    button->setButtonSize(111, 111);
    button->setScale(0.8f);
    button_ = button.get();
    setContentSize({111, 111});
    button->setPosition(55.5f, 55.5f);
    functionCommon::bindButton(button.get(), this, &TreasureBoxSetCell::tap);
    addChild(button, 1);
    // Subscribes without drawing, so the badge first appears when a chest-data event arrives and
    // not when the button is made.
    own(mgr<ChestsMgr>().addEventListener<ChestsMgr::TreasureBoxChestsData>([this] { refreshBadge(); }));
}

// The badge is made the first time something is waiting and then kept. At a count of 0 it is only
// hidden, with its actions stopped so that they do not run on unseen.
void TreasureBoxSetCell::refreshBadge() {
    const int64_t waiting = chestsMgr().getBoxSize();
    if (waiting <= 0) {
        if (badge_) {
            badge_->stopAllActions();
            badge_->setVisible(false);
        }
        return;
    }
    if (!badge_) {
        badge_ = BadgeLayer::create();
        badge_->setPosition(getContentSize().width - 20, getContentSize().height - 25);
        addChild(badge_, 2);
    }
    badge_->setVisible(true);
    badge_->runTipAction();
    badge_->setCount(waiting);
}

void TreasureBoxSetCell::tap() {
    chestsMgr().ReqChestsData();
    navigator().pushViewController(VARO_SCREEN("TreasureBoxController"), plat::Record::object(), false);
}

namespace {
// Enters the screen under the name that TreasureBoxSetCell::tap pushes. The name given to fills is
// the one init sets on the list, so a rename must cover both places.
const ScreenRegistration VARO_UNIQUE_NAME(registration){
    "TreasureBoxController", ScreenKind::Screen, [](const plat::Record&) { return TreasureBoxController::create(); },
    ScreenOptions()
        .before([](const plat::Record&) { mgr<ChestsMgr>().ReqChestsData(); })
        .delay(1)
        .fills("list_treasure_box")};
}  // namespace

}  // namespace varo
