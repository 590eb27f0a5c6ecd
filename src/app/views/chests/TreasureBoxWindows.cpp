/*
 * Builds three chest pop-ups on one shared panel. Each build() creates its nodes and stores those
 * needed later in widgets_ by name, so it has to run before any redraw looks them up. The drop and
 * two-place windows copy their records from ChestsMgr at each TreasureBoxChestsData event and
 * redraw from the copies. Between events one-second timers read only the time left and, once it
 * runs out, stop and request fresh chest data. The rules window reads its tables once and hangs
 * the last table's rows in by timer. The registrations at the end let the screens be opened by
 * name.
 */
#include "app/views/chests/TreasureBoxWindows.h"

#include <algorithm>
#include <cmath>

#include "app/Mgr.h"
#include "app/config/ltable/ChestsLT.h"
#include "app/config/ltable/DescriptionLT.h"
#include "app/constant/whole/Quality.h"
#include "app/controllers/GameRuleHelpers.h"
#include "app/controllers/ScreenRegistry.h"
#include "app/kit/text/TitleStrips.h"
#include "app/kit/window/WindowParts.h"
#include "app/launcher/Launcher.h"
#include "app/models/chests/ChestsMgr.h"
#include "app/util/I18n.h"
#include "app/util/functionCommon/Language.h"
#include "app/util/functionCommon/Time.h"
#include "app/widgets/BindButton.h"
#include "app/widgets/CommonLook.h"
#include "app/widgets/UIPushButton.h"
#include "app/widgets/WidgetFactories.h"
#include "app/widgets/WidgetText.h"
#include "platform/core/WeakCallback.h"
#include "platform/engine/Director.h"
#include "platform/engine/Label.h"
#include "platform/ui/ImageView.h"
#include "platform/ui/Layout.h"
#include "platform/ui/ListView.h"

namespace varo {

namespace {
namespace kind = WholeDefine::ChestsType;
using chests::DropAction;

// Colour of the countdown labels, shared by the drop window and both temporary places.
constexpr plat::Color kTimeGreen{120, 230, 90};
// The rules window's chests: the grade-3 chest of each quality.
constexpr int64_t kRuleChests[] = {138031, 138032, 138033, 138034};
// What a rules table's text leaves of its third of the row.
constexpr float kColumnGap = 16;

ChestsMgr& chestBook() { return mgr<ChestsMgr>(); }

// Long texts follow the reading direction: right-aligned in the Arabic version, left-aligned
// elsewhere. Short captions don't use this and stay centred.
plat::TextHAlignment boxReadingAlign() {
    return functionCommon::isArabLanguageVersion() ? plat::TextHAlignment::Right : plat::TextHAlignment::Left;
}

std::string countdownText(int64_t seconds) {
    return i18nText("TreasureBox_time", {{"time", functionCommon::getTimeStringBySeconds(double(seconds))}});
}

// The name serves twice, as node name and as key in the store, so a later widgets_ lookup must
// spell it the same way. The parent holds the label afterwards, which keeps the returned raw
// pointer valid for as long as the label stays attached.
plat::Label* putWindowLabel(plat::Node& parent, WidgetStore& store, const std::string& name, const std::string& text,
                            float size, plat::Color color, plat::Vec2 at, float width = 0,
                            plat::TextHAlignment align = plat::TextHAlignment::Center) {
    auto label = WindowParts::label(text, size, color, align, {width, 0});
    label->setName(name);
    label->setPosition(at);
    parent.addChild(label, 3);
    store.put(name, *label);
    return label.get();
}

}  // namespace

// ---- the frame ----

plat::ui::Layout& TreasureBoxWindow::makePanel(const char* name, plat::Size size, const std::string& title) {
    setContentSize(plat::Director::shared().getWinSize());
    auto body = titledBody(name, size, title);
    // The scale sits on the body, not on the window, so callers lay out their children in the
    // unscaled size they asked for: a 540 wide panel is still 540 wide to them.
    if (Launcher::current().model == "ipad" || plat::Director::shared().getWinSize().height < 960) body->setScale(0.8f);
    addToWindowCenter(body);
    return *body;
}

// ---- TreasureBoxDropView ----

std::shared_ptr<TreasureBoxDropView> TreasureBoxDropView::create(const ChestsMgr::DropChest& record, int64_t slot) {
    return plat::makeNode<TreasureBoxDropView>(record, slot);
}

// Slot and record are stored before build(), which takes the chest's picture and texts from
// record_ and ends in a redraw() that reads slot_ as well.
void TreasureBoxDropView::init(const ChestsMgr::DropChest& record, int64_t slot) {
    setName("TreasureBoxDropView");
    slot_ = slot;
    record_ = record;
    initWindow();
    build();
}

// Picture, background and both descriptions are set here once and redraw() never touches them.
// That holds because follow() closes the window as soon as the slot's chest ID differs from the
// one drawn.
void TreasureBoxDropView::build() {
    constexpr float kW = 540, kH = 600;
    auto& panel = makePanel("box_treasure_drop_view", {kW, kH}, i18nText("TreasureBox_lab_drop"));
    const float textWidth = kW - 60;
    auto bg = plat::ui::ImageView::create(chests::slotBackground(record_.chestID));
    bg->setName("img_bg");
    bg->setContentSize({130, 120});
    bg->setPosition(kW / 2, kH - 130);
    panel.addChild(bg, 1);
    // A chest without a picture falls back to the background of chest 0, so the image has a
    // texture in every case; whether it shows is decided by knownChest below.
    auto box = plat::ui::ImageView::create(chests::boxPicture(record_.chestID).value_or(chests::slotBackground(0)));
    box->setName("img_box");
    box->setContentSize({110, 90});
    box->setPosition(kW / 2, kH - 130);
    box->setVisible(chests::knownChest(record_.chestID));
    panel.addChild(box, 2);
    putWindowLabel(panel, widgets_, "lab_certainly", i18nText("TreasureBox_lab_certainly"), 22, look::kGold,
                   {kW / 2, kH - 215});
    putWindowLabel(panel, widgets_, "lab_certainly_text", DescriptionLT::GetDes(record_.chestID).value_or(""), 18,
                   plat::colors::White, {kW / 2, kH - 250}, textWidth, boxReadingAlign());
    putWindowLabel(panel, widgets_, "lab_chance", i18nText("TreasureBox_lab_chance"), 22, look::kGold,
                   {kW / 2, kH - 300});
    putWindowLabel(panel, widgets_, "lab_chance_text", DescriptionLT::GetMoreInfo(record_.chestID).value_or(""), 18,
                   plat::colors::White, {kW / 2, kH - 335}, textWidth, boxReadingAlign());

    // Clock and countdown hang under one node, so redraw() shows or hides them together through
    // panel_time.
    auto time = plat::Node::create();
    time->setName("panel_time");
    time->setPosition(kW / 2, 180);
    panel.addChild(time, 2);
    widgets_.put("panel_time", *time);
    auto clock = plat::ui::ImageView::create("icon_time1.png");
    clock->setContentSize({26, 26});
    clock->setPosition(-120, 0);
    time->addChild(clock);
    putWindowLabel(*time, widgets_, "lab_time", "", 20, kTimeGreen, {10, 0});
    // Stands on the same spot as panel_time, (270, 180). redraw() hides both first and then shows
    // at most one of them.
    putWindowLabel(panel, widgets_, "lab_notice", i18nText("TreasureBox_isLock"), 20, plat::colors::White,
                   {kW / 2, 180}, textWidth);
    // The button has no text of its own. Its caption is either lab_action or panel_price, both
    // placed over it at (270, 80), and the state decides which of the two is visible.
    auto open = WindowParts::button(look::kConfirmNormal, look::kConfirmNormal, look::kConfirmDisabled, "");
    open->setName("btn_open");
    open->setButtonSize(240, 70);
    open->setPosition(kW / 2, 80);
    functionCommon::bindButton(open.get(), this, &TreasureBoxDropView::tapOpen);
    panel.addChild(open, 3);
    widgets_.put("btn_open", *open);
    auto price = plat::Node::create();
    price->setName("panel_price");
    price->setPosition(kW / 2, 80);
    panel.addChild(price, 4);
    widgets_.put("panel_price", *price);
    auto diamond = plat::ui::ImageView::create("icon_price.png");
    diamond->setContentSize({30, 30});
    diamond->setPosition(-50, 0);
    price->addChild(diamond);
    putWindowLabel(*price, widgets_, "lab_price", "", 22, look::kGold, {10, 0});
    putWindowLabel(panel, widgets_, "lab_action", "", 22, plat::colors::White, {kW / 2, 80}, 220);
    // The slot's own record at every chest data: a changed or gone chest closes the window.
    own(mgr<ChestsMgr>().addEventListener<ChestsMgr::TreasureBoxChestsData>([this] { follow(); }));
    // The first drawing is done by hand, since the subscription only acts at the next chest data
    // and the labels made above are still empty.
    redraw();
}

// Runs at each chest data. The window stays only while its slot still holds the same, non-zero
// chest; other changes of the record, such as a started unlock, are taken over and redrawn.
void TreasureBoxDropView::follow() {
    const auto& list = chestBook().getDropChestList();
    // Slots count from 1, the list from 0. A slot of 0 wraps round to the largest size_t, so the
    // range check below catches it and closes the window.
    const size_t at = size_t(slot_) - 1;
    if (at >= list.size() || list[at].chestID != record_.chestID || list[at].chestID == 0) {
        closeWindow();
        return;
    }
    // Copied before redraw(), because the drawing and the action() chosen at a tap both read
    // record_.
    record_ = list[at];
    redraw();
}

// Stops the timer and hides all the changing parts first, so each case below only switches on what
// it needs. An unknown chest therefore ends with none of them showing. The cases are: waiting with
// no other unlock, waiting while another chest unlocks, unlocking, and ready to open.
void TreasureBoxDropView::redraw() {
    timer_.cancel();
    // Kept as a member because action() needs it again when the button is tapped, so the tap
    // matches the state that was drawn.
    otherUnlocking_ = chests::anotherUnlocking(chestBook().getDropChestList());
    auto* time = widgets_.get("panel_time");
    auto* notice = widgets_.get("lab_notice");
    auto* price = widgets_.get("panel_price");
    auto* action = widgets_.get<plat::Label>("lab_action");
    time->setVisible(false);
    notice->setVisible(false);
    price->setVisible(false);
    action->setVisible(false);
    if (!chests::knownChest(record_.chestID)) return;
    if (!record_.isActivate && !otherUnlocking_) {
        // Waiting: the whole unlock time, standing still.
        time->setVisible(record_.countdown > 0);
        widgets_.require<plat::Label>("lab_time").setString(countdownText(record_.countdown));
        action->setVisible(true);
        action->setString(i18nText("TreasureBox_lab_isActivate"));
    } else if (!record_.isActivate) {
        // Another chest is being unlocked, so this one can't be started: the notice takes the
        // place of the countdown, and the price is worked out from the full unlock time. With no
        // time to wait the price gives way to the activation text.
        notice->setVisible(true);
        computePrice(record_.countdown);
        if (record_.countdown <= 0) {
            action->setVisible(true);
            action->setString(i18nText("TreasureBox_lab_isActivate"));
        }
    } else if (record_.countdown > 0) {
        time->setVisible(true);
        // The case was chosen by the record's countdown, but the time shown comes from the model.
        // It may have run out already although the record still says more than 0, which is why the
        // end is checked right here as well as in tick().
        remaining_ = chestBook().getDropRefreshTime(slot_);
        timer_ = schedule([this](double) { tick(); }, 1.0);
        widgets_.require<plat::Label>("lab_time").setString(countdownText(remaining_));
        computePrice(remaining_);
        // Nothing is left to count, so the timer just made is dropped and new data requested; the
        // event that brings it leads through follow() to the next drawing.
        if (remaining_ <= 0) {
            timer_.cancel();
            chestBook().ReqChestsData();
        }
    } else {
        // Unlocking is finished: neither time nor price, only the text for opening.
        action->setVisible(true);
        action->setString(i18nText("TreasureBox_lab_open"));
    }
}

// One second of the countdown: reads the time anew instead of subtracting 1, so a late or missed
// call doesn't make the display drift from the model.
void TreasureBoxDropView::tick() {
    remaining_ = chestBook().getDropRefreshTime(slot_);
    widgets_.require<plat::Label>("lab_time").setString(countdownText(remaining_));
    // The price is renewed once a minute, just after a full minute is passed: 3600 leaves
    // remainder 0 and keeps the price, 3599 leaves 59 and recomputes it.
    if (remaining_ % 60 == 59) computePrice(remaining_);
    // Cancelling first keeps the request to a single one; a timer left running would send another
    // each second until the data came.
    if (remaining_ <= 0) {
        timer_.cancel();
        chestBook().ReqChestsData();
    }
}

// Swaps the button's caption between price and action text. With 0 seconds or fewer the price is
// hidden and the text depends on whether the chest is already activated. With time left the price
// appears, and the action text is left as redraw() hid it.
void TreasureBoxDropView::computePrice(int64_t seconds) {
    auto* price = widgets_.get("panel_price");
    auto* action = widgets_.get<plat::Label>("lab_action");
    if (seconds <= 0) {
        price->setVisible(false);
        action->setVisible(true);
        action->setString(i18nText(record_.isActivate ? "TreasureBox_lab_open" : "TreasureBox_lab_isActivate"));
        return;
    }
    // Stored as well as shown, because tapOpen() checks this very amount against the player's
    // diamonds.
    price_ = chests::unlockPrice(seconds, record_.chestID);
    price->setVisible(true);
    widgets_.require<plat::Label>("lab_price").setString(i18nText("TreasureBox_lab_price", {{"price", price_}}));
}

// Sends the one request that fits the state last drawn and closes the window in every case, also
// for an unknown chest or when the diamonds don't suffice. Requests take the index from 0, so slot
// 1 goes out as 0.
void TreasureBoxDropView::tapOpen() {
    const int64_t index = slot_ - 1;
    if (chests::knownChest(record_.chestID)) {
        switch (action()) {
            case DropAction::OpenForGold:
                if (functionCommon::checkDiamondIsEnough(double(price_)))
                    chestBook().ReqOpenChests(kind::DropChestGold, index);
                break;
            case DropAction::Activate:
                chestBook().ReqOpenChests(kind::AcitveChest, index);
                break;
            case DropAction::Open:
                chestBook().ReqOpenChests(kind::DropChestOpen, index);
                break;
        }
    }
    closeWindow();
}

// ---- TreasureBoxInterimView ----

std::shared_ptr<TreasureBoxInterimView> TreasureBoxInterimView::create() {
    return plat::makeNode<TreasureBoxInterimView>();
}

void TreasureBoxInterimView::init() {
    setName("TreasureBoxInterimView");
    initWindow();
    build();
}

// Both places are built alike, with the place number at the end of each widget name ("lab_time_1",
// "lab_time_2"); drawPlace() and tick() put the names together the same way.
void TreasureBoxInterimView::build() {
    constexpr float kW = 540, kH = 520;
    auto& panel = makePanel("box_interim_view", {kW, kH}, i18nText("TreasureBox_interim"));
    putWindowLabel(panel, widgets_, "lab_message", i18nText("TreasureBox_interim_message"), 20, plat::colors::White,
                   {kW / 2, kH - 105}, 410, boxReadingAlign());
    const bool arabic = functionCommon::isArabLanguageVersion();
    for (int place = 1; place <= 2; ++place) {
        const std::string n = std::to_string(place);
        // Place 1 stands at x 145 and place 2 at 395. In Arabic 3 - place swaps them, so place 1
        // goes to 395. Only the position is mirrored; names, timers and requests keep the real
        // place number.
        const float cx = (arabic ? 3 - place : place) == 1 ? kW / 4 + 10 : kW * 3 / 4 - 10;
        // The holder carries the x position, so everything in a place is laid out around x 0.
        auto holder = plat::Node::create();
        holder->setName("panel_place_" + n);
        holder->setPosition(cx, 0);
        panel.addChild(holder, 2);
        auto bg = plat::ui::ImageView::create(chests::slotBackground(0));
        bg->setName("img_bg_" + n);
        bg->setContentSize({170, 150});
        bg->setPosition(0, 290);
        holder->addChild(bg, 0);
        widgets_.put("img_bg_" + n, *bg);
        auto box = plat::ui::ImageView::create(chests::slotBackground(0));
        box->setName("img_box_" + n);
        box->setContentSize({110, 90});
        box->setPosition(0, 290);
        holder->addChild(box, 1);
        widgets_.put("img_box_" + n, *box);
        putWindowLabel(*holder, widgets_, "lab_rank_" + n, "", 20, plat::colors::White, {0, 195});
        putWindowLabel(*holder, widgets_, "lab_time_" + n, "", 17, kTimeGreen, {0, 160}, 230);
        auto discard = WindowParts::button(look::kConfirmNormal, look::kConfirmNormal, look::kConfirmDisabled,
                                           i18nText("TreasureBox_interim_discard"));
        discard->setName("btn_discard_" + n);
        discard->setButtonSize(200, 64);
        discard->setPosition(0, 80);
        // The window is captured weakly, so the button doesn't keep its own window alive. The
        // place is captured by value, as the loop variable is gone by the time of a tap.
        discard->onButtonClicked(
            plat::weakly(this, [place](TreasureBoxInterimView& self, ButtonEvent&) { self.discard(place); }));
        holder->addChild(discard, 2);
        widgets_.put("btn_discard_" + n, *discard);
    }
    own(mgr<ChestsMgr>().addEventListener<ChestsMgr::TreasureBoxChestsData>([this] { redraw(); }));
    redraw();
}

void TreasureBoxInterimView::redraw() {
    const auto& list = chestBook().getTempChestList();
    // Always fills both places: one beyond the end of the list is reset to a default record
    // instead of keeping the chest it held before, and entries past the second are ignored.
    for (size_t i = 0; i < places_.size(); ++i) places_[i] = i < list.size() ? list[i] : ChestsMgr::TempChest{};
    drawPlace(1);
    drawPlace(2);
}

// Draws one place, held or empty, from its copy in places_. The old timer is cancelled before
// anything else, so a place that has become empty doesn't go on counting.
void TreasureBoxInterimView::drawPlace(int place) {
    const std::string n = std::to_string(place);
    auto& timer = timers_[size_t(place) - 1];
    timer.cancel();
    const auto& chest = places_[size_t(place) - 1];
    // Both tests are needed for the lines below: the picture is dereferenced without a check, so
    // it is only loaded for a chest that is known.
    const bool held = chest.chestID > 0 && chests::knownChest(chest.chestID);
    widgets_.require<plat::ui::ImageView>("img_bg_" + n).loadTexture(chests::slotBackground(held ? chest.chestID : 0));
    auto* box = widgets_.get<plat::ui::ImageView>("img_box_" + n);
    box->setVisible(held);
    if (held) box->loadTexture(*chests::boxPicture(chest.chestID));
    auto* rank = widgets_.get<plat::Label>("lab_rank_" + n);
    rank->setVisible(held);
    rank->setString(i18nText("TreasureBox_lab_rank", {{"rank", chests::gradeOf(chest.chestID)}}));
    auto* time = widgets_.get<plat::Label>("lab_time_" + n);
    time->setVisible(held && chest.countdown > 0);
    // The first tick fills the label at once instead of a second later. If the time has already
    // run out, that tick has requested new data, and the check after it prevents a timer that
    // would request it again.
    if (held && chest.countdown > 0) {
        tick(place);
        if (chestBook().getTempRefreshTime(place) > 0) timer = schedule([this, place](double) { tick(place); }, 1.0);
    }
    widgets_.require<UIPushButton>("btn_discard_" + n).setButtonEnabled(held);
}

// Updates one place's countdown. At 0 it stops only this place's timer, yet the data it requests
// redraws both.
void TreasureBoxInterimView::tick(int place) {
    const int64_t left = chestBook().getTempRefreshTime(place);
    widgets_.require<plat::Label>("lab_time_" + std::to_string(place)).setString(countdownText(left));
    if (left <= 0) {
        timers_[size_t(place) - 1].cancel();
        chestBook().ReqChestsData();
    }
}

// Public, so it checks the place and its chest itself and doesn't rely on the disabled button. The
// place stays as drawn until the next chest data; the request counts from 0, so place 2 is sent as
// 1.
void TreasureBoxInterimView::discard(int place) {
    if (place < 1 || place > 2 || places_[size_t(place) - 1].chestID <= 0) return;
    chestBook().ReqOpenChests(kind::AbandomTempChest, place - 1);
}

// ---- TreasureBoxDetailedView ----

std::shared_ptr<TreasureBoxDetailedView> TreasureBoxDetailedView::create() {
    return plat::makeNode<TreasureBoxDetailedView>();
}

void TreasureBoxDetailedView::init() {
    setName("TreasureBoxDetailedView");
    initWindow();
    build();
}

namespace {

// A head or a row of three columns; a column given no text is hidden, the
// odd rows of a table hide their background.
std::shared_ptr<plat::ui::Layout> tableRow(const char* layout, float width, const std::array<std::string, 3>& texts,
                                           size_t position, bool head) {
    auto row = plat::ui::Layout::create();
    // The position numbers the node and, for plain rows, picks the stripe; it doesn't place the
    // row, which is left to the caller or the list.
    row->setName(std::string(layout) + "_" + std::to_string(position));
    row->setContentSize({width, TreasureBoxDetailedView::kRowHeight});
    auto bg = WindowParts::stretched(head ? "spr9_gray_1.png" : "spr9_gray_2.png",
                                     {width, TreasureBoxDetailedView::kRowHeight});
    bg->setName("img_bg");
    bg->setPosition(width / 2, TreasureBoxDetailedView::kRowHeight / 2);
    bg->setVisible(head || position % 2 == 0);
    row->addChild(bg);
    const bool arabic = functionCommon::isArabLanguageVersion();
    // Centres of three equal columns: 90, 270 and 450 for a width of 540. Each text may then fill
    // 180 - 16 = 164.
    const float columns[] = {width / 6, width / 2, width * 5 / 6};
    for (size_t i = 0; i < 3; ++i) {
        auto label = factory::newLabel(texts[i], 18, head ? look::kGold : plat::colors::White);
        label->setName("lab_" + std::to_string(i + 1));
        // An empty column is only hidden, not left out, so lab_1 to lab_3 exist in every row.
        label->setVisible(!texts[i].empty());
        // In Arabic the first column reads from the right, the third from the left.
        if (arabic && i == 0) {
            label->setAnchorPoint({1, 0.5f});
            label->setPosition(width - 10, TreasureBoxDetailedView::kRowHeight / 2);
        } else if (arabic && i == 2) {
            label->setAnchorPoint({0, 0.5f});
            label->setPosition(10, TreasureBoxDetailedView::kRowHeight / 2);
        } else {
            label->setPosition(columns[i], TreasureBoxDetailedView::kRowHeight / 2);
        }
        // A text longer than its third of the row (a Russian chest name)
        // shrinks to it, clear of the row's edge and the next column.
        shrinkToWidth(*label, width / 3 - kColumnGap);
        row->addChild(label, 1);
    }
    return row;
}

}  // namespace

// Fills the list from top to bottom, so the order of the pushes is the order on screen. Meant to
// run once, from init(): a second run would append the source IDs to sources_ again.
void TreasureBoxDetailedView::build() {
    constexpr float kW = 580, kH = 800;
    auto& panel = makePanel("box_detailed_view", {kW, kH}, i18nText("TreasureBox_detailed"));
    // 580 - 40 = 540, with the list at x 20 leaving an equal margin on both sides. A member,
    // because addPointRow() needs the same width after build() has returned.
    tableWidth_ = kW - 40;
    auto list = plat::ui::ListView::create({tableWidth_, kH - 100});
    list->setName("list_rules");
    list->setPosition(20, 30);
    panel.addChild(list, 2);
    widgets_.put("list_rules", *list);

    // Made before its block, since the height of the laid-out text decides how high the block and
    // its background become.
    auto message = WindowParts::label(i18nText("TreasureBox_message"), 19, plat::colors::White, boxReadingAlign(),
                                      {tableWidth_ - 20, 0});
    message->setName("lab_message");
    const float messageHeight = message->getContentSize().height + 22;
    auto messageBlock = plat::ui::Layout::create();
    messageBlock->setContentSize({tableWidth_, messageHeight});
    auto messageBg = WindowParts::stretched("spr9_gray_1.png", {tableWidth_, messageHeight});
    messageBg->setPosition(tableWidth_ / 2, messageHeight / 2);
    messageBlock->addChild(messageBg);
    message->setPosition(tableWidth_ / 2, messageHeight / 2 + 1);
    messageBlock->addChild(message, 1);
    list->pushBackCustomItem(messageBlock);

    // Adds a section title to the list, or nothing if no strip could be made. The strip is scaled
    // from 640 to the table's width, 540 / 640 = 0.84375, and this has to happen before it is
    // measured.
    auto section = [&](const char* key) {
        auto head = titlestrips::newCreateTitle(i18nText(key), true);
        if (head.strip) {
            head.strip->setScale(tableWidth_ / 640);
            auto holder = plat::ui::Layout::create();
            head.strip->setPosition(0, 0);
            holder->addChild(head.strip);
            // As high as the scaled strip draws, its top line included.
            const plat::Rect drawn = holder->worldToNodeTransform().applyToRect(head.strip->getCascadeBoundingBox());
            // Rounded up and never below 60: a strip reaching to 63.2 gets 64, one reaching to 41
            // gets 60.
            holder->setContentSize({tableWidth_, std::max(60.f, std::ceil(drawn.maxY()))});
            list->pushBackCustomItem(holder);
        }
    };
    section("TreasureBox_lab_drop");
    list->pushBackCustomItem(tableRow("box_detailed_lab", tableWidth_,
                                      {i18nText("TreasureBox_lab_box"), "", i18nText("TreasureBox_lab_time")}, 1,
                                      true));
    // Counts the rows of one table from 1 and is set back for the next, so each table's stripes
    // start afresh.
    size_t n = 0;
    for (int64_t chest : kRuleChests) {
        // The quality number ends the text key, so each quality in kRuleChests needs its own
        // "TreasureBox_lab_box_" text.
        const std::string q = std::to_string(chests::qualityOf(chest));
        list->pushBackCustomItem(
            tableRow("box_detailed_info", tableWidth_,
                     {i18nText("TreasureBox_lab_box_" + q), "",
                      i18nText("TreasureBox_lab_time_num",
                               {{"time", chests::hoursText(ChestsLT::GetChestInfoUnlockTime(chest))}})},
                     ++n, false));
    }
    list->pushBackCustomItem(tableRow(
        "box_detailed_lab", tableWidth_,
        {i18nText("TreasureBox_lab_box"), i18nText("TreasureBox_lab_opponent"), i18nText("TreasureBox_lab_monster")}, 2,
        true));
    // Sorted by ID, so the order of rows doesn't depend on how the table is stored. The point
    // table uses the same list later and thus shows its rows in the same order.
    for (const auto& [id, row] : ChestsLT::GetChestDropout()) sources_.push_back(id);
    std::sort(sources_.begin(), sources_.end());
    // Turns a pair from the table into a range text. Anything but an array of at least two entries
    // gives an empty text, which tableRow() hides; an entry that isn't a number counts as 0.
    auto range = [](const plat::Record& pair) {
        if (!pair.is_array() || pair.size() < 2) return std::string();
        return chests::rangeText(plat::numberAs<int64_t>(pair[0]).value_or(0),
                                 plat::numberAs<int64_t>(pair[1]).value_or(0));
    };
    n = 0;
    for (int64_t id : sources_)
        list->pushBackCustomItem(
            tableRow("box_detailed_info", tableWidth_,
                     {i18nText("TreasureBox_lab_box_colour", {{"colour", id}}),
                      range(ChestsLT::GetChestDropoutPVPLv(id)), range(ChestsLT::GetChestDropoutPVELv(id))},
                     ++n, false));
    section("TreasureBox_integral");
    list->pushBackCustomItem(tableRow("box_detailed_lab", tableWidth_,
                                      {i18nText("TreasureBox_lab_opponent"), "", i18nText("TreasureBox_lab_integral")},
                                      3, true));
    // The point table has its full height at once; its rows come one at a time.
    auto table = plat::ui::Layout::create();
    table->setName("panel_point_table");
    // One row height per source: 4 sources give 4 * 35 = 140. The list can thus lay itself out now
    // and needn't move when rows arrive.
    table->setContentSize({tableWidth_, kRowHeight * float(sources_.size())});
    // A plain pointer for the timer's use; the list holds the table.
    pointTable_ = table.get();
    list->pushBackCustomItem(table);
    list->doLayout();
    rowTimer_ = schedule([this](double) { addPointRow(); }, 0.1);
}

// Adds the next row at each call of the timer. The call after the last row finds nothing left and
// cancels it; with no sources at all that is the very first call.
void TreasureBoxDetailedView::addPointRow() {
    if (pointRowsAdded_ >= sources_.size()) {
        rowTimer_.cancel();
        return;
    }
    const int64_t id = sources_[pointRowsAdded_];
    const auto& band = ChestsLT::GetChestDropoutHeroTowerLv(id);
    std::string levels;
    if (band.is_array() && band.size() >= 2)
        levels = chests::rangeText(plat::numberAs<int64_t>(band[0]).value_or(0),
                                   plat::numberAs<int64_t>(band[1]).value_or(0));
    const auto points = static_cast<int64_t>(ChestsLT::GetChestDropoutIntegral(id));
    auto row = tableRow("box_detailed_info", tableWidth_,
                        {levels, "", i18nText("TreasureBox_time", {{"time", points}})}, pointRowsAdded_ + 1, false);
    // Raised before the position is worked out, as y counts from the bottom and marks the row's
    // lower edge. In a table 140 high the first row stands at 140 - 35 = 105 and the fourth at 0.
    ++pointRowsAdded_;
    row->setPosition(0, pointTable_->getContentSize().height - kRowHeight * float(pointRowsAdded_));
    pointTable_->addChild(row);
}

namespace {
// args: {chestID, countdown, isActivate, isUnlock, lockState, slot}; the
// demo shows the demo account's unlocking chest of slot 1.
ChestsMgr::DropChest chestOfArgs(const plat::Record& a) {
    // The values are given by position, so they must follow the field order of DropChest. Missing
    // fields become 0 or false, except isUnlock, which is true.
    return {plat::field<int64_t>(a, "chestID", 0), plat::field<int64_t>(a, "countdown", 0),
            plat::field<bool>(a, "isActivate", false), plat::field<bool>(a, "isUnlock", true),
            plat::field<int64_t>(a, "lockState", 0)};
}
const ScreenRegistration VARO_UNIQUE_NAME(drop){
    "TreasureBoxDropView", ScreenKind::Window,
    [](const plat::Record& args) {
        // The slot counts from 1 here too, so a call without one gets the first slot.
        return TreasureBoxDropView::create(chestOfArgs(args), plat::field<int64_t>(args, "slot", 1));
    },
    ScreenOptions()
        .demo(R"({"chestID": 138031, "countdown": 3600, "isActivate": true, "isUnlock": true, "slot": 1})")
        .z(100)
        .before([](const plat::Record&) { mgr<ChestsMgr>().ReqChestsData(); })
        .delay(1)};
const ScreenRegistration VARO_UNIQUE_NAME(interim){
    "TreasureBoxInterimView", ScreenKind::Window, [](const plat::Record&) { return TreasureBoxInterimView::create(); },
    ScreenOptions().z(100).before([](const plat::Record&) { mgr<ChestsMgr>().ReqChestsData(); }).delay(1)};
// Unlike the other two it requests no chest data beforehand, since this window reads only the
// tables.
const ScreenRegistration VARO_UNIQUE_NAME(detailed){
    "TreasureBoxDetailedView", ScreenKind::Window,
    [](const plat::Record&) { return TreasureBoxDetailedView::create(); }, ScreenOptions().z(100)};
}  // namespace

}  // namespace varo
