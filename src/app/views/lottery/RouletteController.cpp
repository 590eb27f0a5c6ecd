/*
 * Runs the roulette screen and the two windows that show its prizes. The screen asks the manager
 * for the list when made, and each answer comes back through onData, which fills the ring and
 * either gives the buttons back or drives a spin. A spin is a chain of timed phases: step moves
 * the highlight, nextPhase changes the pace and endSpin opens the reward window. The state they
 * share is phase_ (0 when idle), highlight_ and the pair stopKnown_ and stop_. A chip prize is
 * collected as its window opens, a diamond prize when a card is picked.
 */
#include "app/views/lottery/RouletteController.h"

#include <algorithm>

#include "app/Mgr.h"
#include "app/constant/ErrDefine.h"
#include "app/constant/objectCate.h"
#include "app/constant/whole/Events.h"
#include "app/constant/whole/Sound.h"
#include "app/controllers/ScreenRegistry.h"
#include "app/kit/items/ItemLayers.h"
#include "app/kit/window/WindowParts.h"
#include "app/models/dataAnalysis/DataAnalysisMgr.h"
#include "app/models/player/PlayerMgr.h"
#include "app/resmgr/ResLoadMgr.h"
#include "app/util/I18n.h"
#include "app/util/functionCommon/Format.h"
#include "app/util/functionCommon/Language.h"
#include "app/views/lottery/LotteryParts.h"
#include "app/views/lottery/LotteryRules.h"
#include "app/widgets/CommonLook.h"
#include "app/widgets/PopupPlacement.h"
#include "app/widgets/Sounds.h"
#include "app/widgets/TapHandling.h"
#include "app/widgets/WidgetFactories.h"
#include "platform/core/WeakCallback.h"
#include "platform/engine/Director.h"
#include "platform/engine/DrawNode.h"
#include "platform/engine/Label.h"
#include "platform/ui/ImageView.h"

namespace varo {

namespace {

// init loads this sheet and onCleanup unloads it, so both must use the same name.
constexpr const char* kRouletteSheet = "lotterytp";
constexpr int64_t kCells = WholeDefine::RouletteItemCount;
constexpr float kRouletteCell = 120;
constexpr float kRouletteCellWide = 114;
// Places along one side, corners included. The edge then has 4 * (5 - 1) = 16 places, so a larger
// cell count needs a longer side.
constexpr int kRouletteRingSide = 5;
// A card of the extra reward window before its 0.7 scale.
constexpr float kRouletteCardW = 180, kRouletteCardH = 240;  // a ring of 5 by 5 places holds the 16 cells

// The place of ring cell `i` (1..16), clockwise from the top left corner.
plat::Vec2 rouletteRingPlace(int64_t i, plat::Vec2 topLeft) {
    // A side is 4 steps long, and each corner belongs to the side that starts there, so no place
    // is used twice. Cell 1 is at column 0, row 0; cell 5 (k = 4) at column 4, row 0; cell 9 at
    // column 4, row 4; cell 13 at column 0, row 4; and cell 16 at column 0, row 1, just under cell
    // 1.
    const int side = kRouletteRingSide - 1;
    int col = 0, row = 0;
    const int k = int(i - 1);
    if (k < side) {
        col = k;
    } else if (k < 2 * side) {
        col = side;
        row = k - side;
    } else if (k < 3 * side) {
        col = side - (k - 2 * side);
        row = side;
    } else {
        row = side - (k - 3 * side);
    }
    // The half cell gives the centre of the place, and y falls as the row grows. Cell 1 is centred
    // 60 right of and 60 below topLeft.
    return {topLeft.x + kRouletteCell * (float(col) + 0.5f), topLeft.y - kRouletteCell * (float(row) + 0.5f)};
}

// An item icon (its layer drawn from its corner) centred on a point at a width.
void placeRouletteIcon(plat::Node& icon, plat::Vec2 centre, float width) {
    const plat::Size size = icon.getContentSize();
    // An icon with no width keeps scale 1 instead of dividing by zero. A 200 wide icon asked for
    // at 100 gets scale 0.5, and its corner goes 50 left of the centre.
    const float scale = size.width > 0 ? width / size.width : 1;
    icon.setScale(scale);
    icon.setPosition(centre.x - size.width * scale / 2, centre.y - size.height * scale / 2);
}

// The screen-wide dark backdrop of the reward windows.
void addRouletteBackdrop(plat::ui::Layout& window) {
    // The window takes the full screen size and turns touch on because both reward windows
    // register their closing tap on themselves.
    const plat::Size win = plat::Director::shared().getWinSize();
    window.setContentSize(win);
    auto shade = plat::DrawNode::create();
    shade->setName("img_backdrop");
    shade->drawSolidRect({0, 0}, {win.width, win.height}, {0, 0, 0, 180});
    window.addChild(shade, 0);
    window.setTouchEnabled(true);
}

// A reward icon with its count under it, centred on `at`.
plat::Node::Ptr rouletteRewardIcon(int64_t key, int64_t value, bool count, float scale) {
    // The holder's origin is the centre of the icon, so callers place it by that point. If the
    // item has no layer, the holder still comes back with its count.
    auto holder = plat::Node::create();
    holder->setName("item_icon");
    if (auto icon = itemicon::createItemLayer(key, 0, false).layer) {
        placeRouletteIcon(*icon, {0, 0}, 100 * scale);
        icon->setName("img_item");
        holder->addChild(icon);
    }
    if (count) {
        auto label = factory::newLabel(i18nText("roulette_count", {{"count", value}}), 22, plat::colors::White);
        label->setName("lab_count");
        label->setPosition(0, -70 * scale);
        holder->addChild(label);
    }
    return holder;
}

}  // namespace

// ---- RouletteController ----

std::shared_ptr<RouletteController> RouletteController::create() { return plat::makeNode<RouletteController>(); }

// Listeners are in place before the list is requested, so the answer can't arrive unheard. The
// refreshCounts call in between shows what the player owns while the prizes are still awaited.
void RouletteController::init() {
    setName("RouletteController");
    setTitle(i18nText("roulette_title"));
    mgr<ResLoadMgr>().loadUITexturePacker(kRouletteSheet);
    sheet_ = true;
    build();
    auto& roulette = mgr<RouletteMgr>();
    // This callback and the one below hold a bare `this`, so they must not outlive the screen.
    // Their subscriptions are kept in listening_, which onCleanup empties.
    listening_ += roulette.addEventListener([this](const RouletteMgr::RouletteData& e) { onData(e.err); });
    for (int64_t goods : {objectCateID::GOLD, objectCateID::CHIP_COIN})
        listening_ +=
            mgr<PlayerMgr>().addObjectIDEventListener<PlayerMgr::GoodsChanged>(goods, 0, [this] { refreshCounts(); });
    refreshCounts();
    roulette.RequestRouletteList();
}

// Makes every fixed widget once and stores it by name; the later methods find them through
// widgets_. The ring panels stay empty until fillCells puts cells in them.
void RouletteController::build() {
    const plat::Size win = plat::Director::shared().getWinSize();
    setContentSize(win);
    auto layout = plat::Node::create();
    layout->setName("roulette_layout");
    // Hidden until onData gets its first answer without an error, so an empty ring with no prices
    // isn't shown.
    layout->setVisible(false);
    layout_ = layout.get();
    addChild(layout, 1);
    const float top = win.height - look::kTitleBarHeight - 10;
    const plat::Vec2 topLeft{(win.width - kRouletteCell * kRouletteRingSide) / 2, top};
    for (int64_t i = 1; i <= kCells; ++i) {
        auto panel = plat::Node::create();
        const std::string name = "panl_item_" + std::to_string(i);
        panel->setName(name);
        panel->setPosition(rouletteRingPlace(i, topLeft));
        layout->addChild(panel, 1);
        widgets_.put(name, *panel);
    }
    const float middle = top - kRouletteCell * kRouletteRingSide / 2;
    const bool russian = functionCommon::isRussiaLanguageVersion();
    lottery::putLabel(*layout, &widgets_, "lab_lucky_count", "", 22, look::kGold, {win.width / 2, middle + 150});
    lottery::putLabel(*layout, &widgets_, "lab_gold_count", "", 22, look::kGold, {win.width / 2, middle + 115});
    struct SpinButton {
        const char* name;
        const char* price;
        int64_t kind;
        const char* title;
        float y;
    };
    for (const SpinButton& b :
         {SpinButton{"btn_lucky", "lab_lucky_btn_count", RouletteMgr::RouletteBase, "roulette_lucky_btn", middle + 40},
          SpinButton{"btn_gold", "lab_gold_btn_count", RouletteMgr::RouletteEx, "roulette_gold_btn", middle - 80}}) {
        auto button =
            WindowParts::button(look::kConfirmNormal, look::kConfirmNormal, look::kConfirmDisabled, i18nText(b.title));
        button->setName(b.name);
        button->setButtonSize(200, 64);
        button->setPosition(win.width / 2, b.y);
        // Copied to a local so that the click handler keeps its own value after the loop entry is
        // gone.
        const int64_t kind = b.kind;
        button->onButtonClicked(
            plat::weakly(this, [kind](RouletteController& self, ButtonEvent&) { self.tapSpin(kind); }));
        // Off until refreshCounts knows both prices and what the player can pay.
        button->setButtonEnabled(false);
        layout->addChild(button, 2);
        widgets_.put(b.name, *button);
        lottery::putLabel(*layout, &widgets_, b.price, "", 20, plat::colors::White, {win.width / 2, b.y - 46});
    }
    const float below = top - kRouletteCell * kRouletteRingSide - 20;
    lottery::putLabel(*layout, &widgets_, "lab_lucky_dec", i18nText("roulette_lucky_dec"), russian ? 20 : 21,
                      plat::colors::White, {win.width / 2, below - 20}, 600);
    lottery::putLabel(*layout, &widgets_, "lab_gold_lucky", i18nText("roulette_gold_dec"), 21, plat::colors::White,
                      {win.width / 2, below - 110}, 600);
    // Anchored at the top centre, so a text that wraps to more lines grows downwards, away from
    // the ring.
    for (auto* label : {widgets_.get<plat::Label>("lab_lucky_dec"), widgets_.get<plat::Label>("lab_gold_lucky")})
        if (label) label->setAnchorPoint({0.5f, 1});
}

// Handles the answer to the list request as well as later ones. The cells are filled before
// refreshCounts, which moves the highlight and needs the cell to exist.
void RouletteController::onData(int64_t err) {
    const auto& data = mgr<RouletteMgr>().getRouletteData();
    if (err == ErrDefine::Err_None) {
        fillCells(data);
        widgets_.require<plat::Label>("lab_lucky_btn_count")
            .setString(data.baseCost ? i18nText("roulette_price", {{"count", data.baseCost->value}}) : "");
        widgets_.require<plat::Label>("lab_gold_btn_count")
            .setString(data.exCost ? i18nText("roulette_price", {{"count", data.exCost->value}}) : "");
        refreshCounts();
        layout_->setVisible(true);
        if (data.rewardFlag) {
            // A reward already waiting in the first answer comes from an earlier spin, so its
            // window opens at once with no run round the ring.
            if (!firstHandled_) {
                firstHandled_ = true;
                endSpin();
                return;
            }
            // Does nothing to a spin that the tap already began, beyond keeping the buttons off.
            // It must come before the two lines below, because a fresh start clears stopKnown_.
            startSpin();
            // The place where the fast phase may end, not the prize itself. If the slower phases
            // add up to 27 steps on 16 cells, a prize at 14 needs the fast phase to end on 3, as 3
            // + 27 - 16 = 14.
            stop_ = lottery::rouletteStopPosition(data.index, kCells);
            stopKnown_ = true;
        }
    } else {
        // Must come before refreshCounts, which leaves the buttons alone while a spin is on.
        halt();
        refreshCounts();
    }
    // Set after any first answer, an error too, so a reward flag that comes later is played as a
    // spin.
    firstHandled_ = true;
}

// Cells are keyed by the entry's own index, while the panel is chosen by the entry's position in
// the list. A cell whose reward id is unchanged is kept and only gets its new amount and rank.
// Entries beyond kCells are ignored.
void RouletteController::fillCells(const RouletteMgr::Roulette& data) {
    for (size_t i = 0; i < data.rouletteList.size() && i < size_t(kCells); ++i) {
        const auto& entry = data.rouletteList[i];
        auto held = cells_.find(entry.index);
        // A different reward needs a new icon, so the old cell goes. Its node leaves the tree
        // before the record that points to it is erased, and highlight_ returns to 0 if the lit
        // mark went with it.
        if (held != cells_.end() && held->second.rewardID != entry.reward.key) {
            held->second.node->removeFromParent();
            if (highlight_ == entry.index) highlight_ = 0;
            cells_.erase(held);
            held = cells_.end();
        }
        if (held == cells_.end()) {
            auto* panel = widgets_.get("panl_item_" + std::to_string(i + 1));
            if (!panel) continue;
            auto cell = plat::Node::create();
            cell->setName("RouletteItem");
            if (auto icon = itemicon::createItemLayer(entry.reward.key, 0, true).layer) {
                placeRouletteIcon(*icon, {0, 0}, kRouletteCellWide - 14);
                cell->addChild(icon, 1);
            }
            auto mark = plat::ui::ImageView::create("equip_selected_bk.png");
            mark->setName("img_selected");
            mark->setContentSize({kRouletteCellWide + 6, kRouletteCellWide + 6});
            mark->setPosition(0, 2);
            mark->setVisible(false);
            cell->addChild(mark, 2);
            panel->addChild(cell);
            // The record holds plain pointers; the panel owns the cell and the cell owns its mark.
            // A record must therefore be erased whenever its node is removed.
            held = cells_.emplace(entry.index, CellView{cell.get(), mark.get(), entry.reward.key, 0, 0}).first;
        }
        held->second.amount = entry.reward.value;
        held->second.rank = entry.rank;
    }
}

// The two count labels are updated on every call. The highlight and the buttons follow only when
// there is data with both prices and no spin is running.
void RouletteController::refreshCounts() {
    auto& player = mgr<PlayerMgr>();
    const int64_t chips = player.GetGoodsCount(objectCateID::CHIP_COIN);
    const int64_t diamonds = player.GetGoodsCount(objectCateID::GOLD);
    widgets_.require<plat::Label>("lab_lucky_count")
        .setString(i18nText("roulette_lucky_count", {{"count", functionCommon::convertSousandToK(double(chips))}}));
    widgets_.require<plat::Label>("lab_gold_count")
        .setString(i18nText("roulette_gold_count", {{"count", functionCommon::convertSousandToK(double(diamonds))}}));
    const auto& data = mgr<RouletteMgr>().getRouletteData();
    // A payment changes the goods and calls this in the middle of a spin. Without the spinning
    // test the highlight would jump to data.index and the buttons could come back too early.
    if (!data.held || !data.baseCost || !data.exCost || spinning()) return;
    auto& lucky = widgets_.require<UIPushButton>("btn_lucky");
    auto& gold = widgets_.require<UIPushButton>("btn_gold");
    // A reward not yet collected blocks both spins; the buttons return on a later call that finds
    // the flag cleared.
    if (data.rewardFlag) {
        lucky.setButtonEnabled(false);
        gold.setButtonEnabled(false);
        return;
    }
    moveHighlight(data.index);
    // Owning exactly the price is enough: a price of 10 with 10 chips enables the button.
    lucky.setButtonEnabled(data.baseCost->value <= chips);
    gold.setButtonEnabled(data.exCost->value <= diamonds);
}

// If there is no cell at the clamped place, the old mark and highlight_ stay as they were.
void RouletteController::moveHighlight(int64_t position) {
    const int64_t p = lottery::clampRoulettePosition(position, kCells);
    auto it = cells_.find(p);
    if (it == cells_.end()) return;
    // The old mark is hidden before the new one is shown, so moving to the cell already lit leaves
    // it lit.
    if (auto old = cells_.find(highlight_); old != cells_.end()) old->second.mark->setVisible(false);
    it->second.mark->setVisible(true);
    highlight_ = p;
}

// Being public, it checks the button state itself. The highlight starts without waiting for the
// answer; onData later supplies the stop, or halts the spin on an error.
void RouletteController::tapSpin(int64_t kind) {
    auto& button = widgets_.require<UIPushButton>(kind == RouletteMgr::RouletteBase ? "btn_lucky" : "btn_gold");
    if (!button.isButtonEnabled() || spinning()) return;
    mgr<RouletteMgr>().RequestStartRoulette(kind);
    mgr<DataAnalysisMgr>().Roulette(kind);
    startSpin();
}

void RouletteController::startSpin() {
    // Done before the spinning test so that the buttons go off even when a spin is already
    // running.
    widgets_.require<UIPushButton>("btn_lucky").setButtonEnabled(false);
    widgets_.require<UIPushButton>("btn_gold").setButtonEnabled(false);
    if (spinning()) return;
    functionCommon::playSoundDeffect(WholeDefine::Sound::RouletteBegin, true);
    // nextPhase adds one, so the spin begins in phase 1. Clearing stopKnown_ keeps the stop of the
    // last spin from ending this one.
    phase_ = 0;
    stopKnown_ = false;
    nextPhase();
}

// Phases count from 1, so phase 1 uses kRoulettePhases[0]. Going past the last entry ends the
// spin.
void RouletteController::nextPhase() {
    stepTimer_ = {};
    ++phase_;
    steps_ = 0;
    if (phase_ > int(lottery::kRoulettePhases.size())) {
        endSpin();
        return;
    }
    stepTimer_ = schedule([this](double) { step(); }, lottery::kRoulettePhases[size_t(phase_ - 1)].step);
    // 0 means that no cell is lit. Starting from cell 1 gives step a real place to count from.
    if (highlight_ == 0) moveHighlight(1);
    if (phase_ == int(lottery::kRoulettePhases.size())) {
        // The last phase swaps the sound that has run since startSpin for the closing one.
        functionCommon::stopAllDeffect();
        functionCommon::playSoundDeffect(WholeDefine::Sound::RouletteEnd);
    }
}

// Moves first and tests afterwards, so a later phase of n steps makes exactly n moves, which the
// stop place relies on.
void RouletteController::step() {
    ++steps_;
    moveHighlight(lottery::nextRoulettePosition(highlight_, kCells));
    if (steps_ < lottery::kRoulettePhases[size_t(phase_ - 1)].steps) return;
    // The first phase treats its step count as a minimum and keeps circling until the stop is
    // known and the highlight stands on it. The later phases end by count alone.
    if (phase_ > 1 || (stopKnown_ && highlight_ == stop_)) nextPhase();
}

void RouletteController::halt() {
    stepTimer_ = {};
    // Has to run before phase_ is cleared, because spinning() reads phase_.
    if (spinning()) functionCommon::stopAllDeffect();
    phase_ = 0;
    stopKnown_ = false;
}

// Reached after the last phase, or straight from onData for a reward left waiting. The phase is
// cleared first, so the screen counts as idle by the time a window opens.
void RouletteController::endSpin() {
    stepTimer_ = {};
    phase_ = 0;
    stopKnown_ = false;
    auto& roulette = mgr<RouletteMgr>();
    // A copy, so the values used below don't change if the manager's data does.
    const auto data = roulette.getRouletteData();
    moveHighlight(data.index);
    auto it = cells_.find(data.index);
    // With no cell at the index the rank falls back to 0, and a chip spin then opens no window.
    const int64_t rank = it == cells_.end() ? 0 : it->second.rank;
    if (data.rewardType == RouletteMgr::RouletteBase) {
        if (it != cells_.end())
            functionCommon::addWidgetToCurWindow(
                RouletteBaseRewardWin::create(it->second.rewardID, it->second.amount, rank),
                functionCommon::PopupZ::kWindow);
        // Sent even when no window could be shown, so the chip prize is still collected.
        roulette.RequestGetReward();
    } else {
        // No collect request here: the window sends it when a card is picked, so until then the
        // prize stays uncollected.
        functionCommon::addWidgetToCurWindow(
            RouletteExRewardWin::create(data.reward.value_or(RouletteMgr::Pair{}), data.exRewardList, rank),
            functionCommon::PopupZ::kWindow);
    }
}

// Stops the sounds, the step timer and the listeners before the base class cleans up, as the
// callbacks use this screen. sheet_ makes sure the sheet is unloaded once only.
void RouletteController::onCleanup() {
    functionCommon::stopAllDeffect();
    stepTimer_ = {};
    listening_ = {};
    if (sheet_) mgr<ResLoadMgr>().unloadUITexturePacker(kRouletteSheet);
    sheet_ = false;
    SimpleControllerBase::onCleanup();
}

// ---- RouletteBaseRewardWin ----

std::shared_ptr<RouletteBaseRewardWin> RouletteBaseRewardWin::create(int64_t rewardID, int64_t amount, int64_t rank) {
    return plat::makeNode<RouletteBaseRewardWin>(rewardID, amount, rank);
}

void RouletteBaseRewardWin::init(int64_t rewardID, int64_t amount, int64_t rank) {
    setName("RouletteBaseRewardWin");
    addRouletteBackdrop(*this);
    const plat::Size win = plat::Director::shared().getWinSize();
    auto icon = rouletteRewardIcon(rewardID, amount, true, 1);
    icon->setPosition(win.width / 2, win.height / 2 - 20);
    addChild(icon, 1);
    functionCommon::registerWidgetTouchEventListener(
        this, plat::weakly(this, [](RouletteBaseRewardWin& self, plat::ui::Widget&) { self.close(); }));
    // The rank picks the sound by name: rank 2 plays roulette_rank_2.
    functionCommon::playSoundDeffect("roulette_rank_" + std::to_string(rank));
}

void RouletteBaseRewardWin::close() {
    // A second tap on a window already closing does nothing.
    if (closed_) return;
    closed_ = true;
    removeFromParent();
}

// ---- RouletteExRewardWin ----

std::shared_ptr<RouletteExRewardWin> RouletteExRewardWin::create(const RouletteMgr::Pair& reward,
                                                                 std::vector<RouletteMgr::Pair> rewardList,
                                                                 int64_t rank) {
    // The fields are set before init runs, because init reads reward_ to fill the faces.
    return plat::makeNode<RouletteExRewardWin>(plat::beforeInit([&](RouletteExRewardWin& n) {
        n.reward_ = reward;
        n.list_ = std::move(rewardList);
        n.rank_ = rank;
    }));
}

void RouletteExRewardWin::init() {
    setName("RouletteExRewardWin");
    addRouletteBackdrop(*this);
    const plat::Size win = plat::Director::shared().getWinSize();
    // The faces must exist before the loop, as drawCard reads them. All four begin turned down
    // with an amount of 0.
    faces_.assign(4, Face{true, reward_.key, 0, false});
    for (size_t card = 1; card <= 4; ++card) {
        auto holder = plat::ui::Layout::create();
        holder->setName("card_" + std::to_string(card));
        holder->setContentSize({kRouletteCardW, kRouletteCardH});
        holder->setAnchorPoint({0.5f, 1});
        // Two rows of two, hung from their top centre 170 above and below the middle.
        const float x = (card % 2 == 1 ? 0.25f : 0.75f) * win.width;
        // At scale 0.7 a card is 240 * 0.7 = 168 high, so the upper row reaches from 170 to 2
        // above the middle and the lower row from 170 to 338 below it.
        const float y = card <= 2 ? win.height / 2 + 170 : win.height / 2 - 170;
        holder->setPosition(x, y);
        holder->setScale(0.7f);
        holder->setTouchEnabled(true);
        functionCommon::registerWidgetTouchEventListener(
            holder.get(),
            plat::weakly(this, [card](RouletteExRewardWin& self, plat::ui::Widget&) { self.pickCard(card); }));
        // Must come before drawCard, which finds the holder at cards_[card - 1]. The pointers are
        // plain, as the window owns the holders as children.
        cards_.push_back(holder.get());
        addChild(holder, 1);
        drawCard(card);
    }
    functionCommon::registerWidgetTouchEventListener(
        this, plat::weakly(this, [](RouletteExRewardWin& self, plat::ui::Widget&) { self.tapBackdrop(); }));
}

// Redraws a card from its entry in faces_, so a caller changes the face first and then calls this.
// The old children are removed, or the back would stay under the prize.
void RouletteExRewardWin::drawCard(size_t card) {
    auto* holder = cards_[card - 1];
    holder->removeAllChildren();
    const Face& face = faces_[card - 1];
    if (face.turned) {
        auto back = plat::ui::ImageView::create("roulette_card_back.png");
        back->setName("img_turn");
        back->setContentSize({kRouletteCardW, kRouletteCardH});
        back->setPosition(kRouletteCardW / 2, kRouletteCardH / 2);
        holder->addChild(back);
        return;
    }
    auto icon = rouletteRewardIcon(face.key, face.value, true, 1.2f);
    icon->setPosition(kRouletteCardW / 2, kRouletteCardH / 2 + 20);
    holder->addChild(icon, 1);
    if (face.selected) {
        auto mark = plat::ui::ImageView::create("equip_selected_bk.png");
        mark->setName("img_select");
        mark->setContentSize({130, 130});
        mark->setPosition(kRouletteCardW / 2, kRouletteCardH / 2 + 20);
        holder->addChild(mark, 2);
    }
}

// The prize is settled beforehand, so whichever card is picked shows reward_. picked_ lets one
// pick through, which keeps the collect request and the sound to one each.
void RouletteExRewardWin::pickCard(size_t card) {
    if (picked_ || closed_ || card < 1 || card > 4) return;
    picked_ = true;
    functionCommon::playSoundDeffect("roulette_rank_" + std::to_string(rank_));
    mgr<RouletteMgr>().RequestGetReward();
    // Marked as selected so that turnOthers passes over it.
    faces_[card - 1] = {false, reward_.key, reward_.value, true};
    drawCard(card);
    for (auto* c : cards_) c->setTouchEnabled(false);
    turn_ = scheduleOnce([this] { turnOthers(); }, kTurnDelay);
}

// Removes one copy of the won prize from the list, so a second equal prize can still appear. With
// the list A, B, C, D, prize B and card 3 picked, cards 1, 2 and 4 show A, C and D.
void RouletteExRewardWin::turnOthers() {
    auto won = std::find(list_.begin(), list_.end(), reward_);
    if (won != list_.end()) list_.erase(won);
    size_t next = 0;
    for (size_t card = 1; card <= 4; ++card) {
        if (faces_[card - 1].selected) continue;
        // A list that ran out leaves the card turned down.
        if (next >= list_.size()) continue;
        faces_[card - 1] = {false, list_[next].key, list_[next].value, false};
        ++next;
        drawCard(card);
    }
    // Set even if the list ran out, so the window can be closed in that case too.
    open_ = true;
}

// Taps are ignored until the other cards have been handled, so the window can't close before a
// card is picked.
void RouletteExRewardWin::tapBackdrop() {
    if (!open_ || closed_) return;
    closed_ = true;
    removeFromParent();
}

namespace {
// Registers the screen under its name with a maker that ignores the record it is given.
const ScreenRegistration VARO_UNIQUE_NAME(registration){
    "RouletteController", ScreenKind::Screen, [](const plat::Record&) { return RouletteController::create(); },
    ScreenOptions().waits()};
}  // namespace

}  // namespace varo
