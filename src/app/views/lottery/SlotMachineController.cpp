/*
 * Builds the slot machine screen, its reel rows and the reward list window, and turns the reel
 * after a paid spin. init() lays out the widgets, subscribes to RouletteMgr and ends with
 * initView(), which fills the reel. tapSpin() only sends the request; the SlotMachineBack event
 * leads to resultBack(), which plans the step times, and runStep() then calls itself through a
 * timer until stop(). Reel positions count from 1, so the row at position p is rows_[p - 1].
 * bottom_, landing_, nextPos_ and topPosY_ carry over from one spin to the next and have to change
 * together.
 */
#include "app/views/lottery/SlotMachineController.h"

#include <algorithm>

#include "app/Mgr.h"
#include "app/controllers/GameRuleHelpers.h"
#include "app/controllers/NodeActions.h"
#include "app/controllers/ScreenRegistry.h"
#include "app/controllers/UINavigationController.h"
#include "app/kit/items/ItemLayers.h"
#include "app/kit/window/WindowParts.h"
#include "app/resmgr/ResLoadMgr.h"
#include "app/util/I18n.h"
#include "app/views/lottery/CircelRouletteController.h"
#include "app/views/lottery/LotteryParts.h"
#include "app/views/lottery/LotteryRules.h"
#include "app/widgets/CommonLook.h"
#include "app/widgets/PopupPlacement.h"
#include "app/widgets/Sounds.h"
#include "app/widgets/WidgetFactories.h"
#include "platform/core/Log.h"
#include "platform/core/WeakCallback.h"
#include "platform/engine/Action.h"
#include "platform/engine/Director.h"
#include "platform/engine/Label.h"
#include "platform/ui/ImageView.h"
#include "platform/ui/ListView.h"

namespace varo {

namespace {
constexpr const char* kSlotSheet = "slotmachine";
// The reel panel: 77 of margin at either end, the buttons over the lower
// one, the reel's window above them.
constexpr float kReelPanelHeight = 760;
constexpr float kReelMargin = 77;
// 760 - 77 - 97 * 5 = 198: the window's lower edge, so that five full rows end at the upper
// margin.
constexpr float kReelBottom = kReelPanelHeight - kReelMargin - SlotMachineItem::kHeight * 5;
}  // namespace

// ---- SlotMachineItem ----

std::shared_ptr<SlotMachineItem> SlotMachineItem::create(const RouletteMgr::Wheel& wheel, int64_t position,
                                                         int64_t threshold) {
    // init() reads these three fields to build the row, so they have to be set before it runs.
    return plat::makeNode<SlotMachineItem>(plat::beforeInit([&](SlotMachineItem& n) {
        n.wheel_ = wheel;
        n.position_ = position;
        n.threshold_ = threshold;
    }));
}

void SlotMachineItem::init() {
    setName("SlotMachineItem_" + std::to_string(wheel_.index));
    setContentSize({kWidth, kHeight});
    auto bg = WindowParts::stretched("cell_l_bk_2.png", {kWidth, kHeight});
    bg->setPosition(kWidth / 2, kHeight / 2);
    addChild(bg, 0);
    auto cost = factory::newLabel(std::to_string(wheel_.cost.value), 24, look::kGold);
    cost->setName("lab_cost");
    cost->setPosition(67, 48);
    addChild(cost, 1);
    // The top three rows are out of sight at first: their icons come a
    // second later, so the screen opens quicker.
    if (position_ <= 3)
        functionCommon::delayrunAction(*this, 1, [this] { addIcons(); });
    else
        addIcons();
}

void SlotMachineItem::addIcons() {
    // At most four icons fit the row, at x = 110, 189, 268 and 347. A reward without an icon layer
    // leaves its place empty, since i still moves on.
    for (size_t i = 0; i < wheel_.wheelRewardList.size() && i < 4; ++i) {
        const auto& r = wheel_.wheelRewardList[i].reward;
        if (auto icon = itemicon::createItemLayer(r.key, 0, false).layer) {
            icon->setScale(0.55f);
            icon->setPosition(110 + 79 * float(i), 18);
            addChild(icon, 1);
        }
    }
}

bool SlotMachineItem::playGoodiesSound() const {
    // A cost equal to the threshold counts as reaching it. The threshold comes from initView(),
    // worked out over the costs of the whole list, so the rows of one reel share it.
    if (threshold_ > wheel_.cost.value) return false;
    functionCommon::playSoundDeffect("roulette_rank_0");
    return true;
}

// ---- SlotMachineRewardLayer ----

std::shared_ptr<SlotMachineRewardLayer> SlotMachineRewardLayer::create() {
    return plat::makeNode<SlotMachineRewardLayer>();
}

void SlotMachineRewardLayer::init() {
    setName("SlotMachineRewardLayer");
    initWindow();
    constexpr float kW = 560, kH = 680, kRowH = 205;
    auto& panel = makePanel("tai_tan_detail_info_window", {kW, kH}, i18nText("activity_reward_title"));
    auto list = plat::ui::ListView::create({kW - 40, kH - 100});
    list->setName("list_wheels");
    list->setPosition(20, 20);
    panel.addChild(list, 2);
    // A copy, because the sort below would otherwise reorder the manager's own list, whose order
    // the reel is built from.
    auto wheels = mgr<RouletteMgr>().getWheelData().wheelList;
    // Stable, so wheels of equal cost keep their order in the wheel list.
    std::stable_sort(wheels.begin(), wheels.end(), [](const RouletteMgr::Wheel& a, const RouletteMgr::Wheel& b) {
        return a.cost.value > b.cost.value;
    });
    auto spacer = plat::ui::Layout::create();
    spacer->setContentSize({kW - 40, 10});
    list->pushBackCustomItem(spacer);
    for (const auto& wheel : wheels) {
        order_.push_back(wheel.index);
        auto row = plat::ui::Layout::create();
        row->setName("wheel_" + std::to_string(wheel.index));
        row->setContentSize({kW - 40, kRowH});
        lottery::putLabel(*row, nullptr, "lab_cost", std::to_string(wheel.cost.value), 24, look::kGold,
                          {(kW - 40) / 2, 185});
        // Rounds up to full lines of five: 7 rewards give (7 + 4) / 5 = 2 lines, 10 also give 2,
        // and none give 0.
        const size_t rows = (wheel.wheelRewardList.size() + 4) / 5;
        for (size_t i = 0; i < wheel.wheelRewardList.size(); ++i) {
            const auto& r = wheel.wheelRewardList[i].reward;
            auto icon = itemicon::createItemLayer(r.key, r.value, true).layer;
            // The column and line come from i, so a reward without an icon leaves a gap and the
            // others keep their places.
            if (!icon) continue;
            icon->setScale(0.6f);
            const size_t column = i % 5, line = i / 5;
            icon->setPosition(56 + 78 * float(column) - 30, 13 + 70 * float(rows - 1 - line));
            row->addChild(icon, 1);
        }
        auto div = WindowParts::stretched("icon_div.png", {kW - 60, 4});
        div->setPosition((kW - 40) / 2, 6);
        row->addChild(div);
        list->pushBackCustomItem(row);
    }
    list->doLayout();
}

// ---- SlotMachineController ----

std::shared_ptr<SlotMachineController> SlotMachineController::create() {
    return plat::makeNode<SlotMachineController>();
}

void SlotMachineController::init() {
    setName("SlotMachineController");
    setTitle(i18nText("slot_machine_str"));
    // Paired with the unload in onCleanup(); sheet_ records that the sheet is held, so that it is
    // given back once.
    mgr<ResLoadMgr>().loadUITexturePacker(kSlotSheet);
    sheet_ = true;
    const plat::Size win = plat::Director::shared().getWinSize();
    setContentSize(win);
    // The header: the top 371 points, under the title bar.
    const float top = win.height - look::kTitleBarHeight;
    // The lower edge of the header, measured from the bottom of the screen. The mask and the reel
    // panel both hang from it.
    const float line = win.height - lottery::kShopHeaderHeight;
    lottery::putLabel(*this, &widgets_, "lab_price", "", 24, look::kGold, {win.width / 2, top - 30});
    const std::string text = i18nText("circle_roulette_desrc");
    // The font is fitted to the same width of 350 that the label wraps at, so the two numbers have
    // to change together. The anchor at the top makes longer text grow downwards, away from the
    // price.
    auto* describe = lottery::putLabel(*this, &widgets_, "lab_desc", text, lottery::fittingFontSize(text, 350, 100),
                                       plat::colors::White, {win.width / 2, top - 60}, 350);
    describe->setAnchorPoint({0.5f, 1});
    auto list = WindowParts::button(look::kConfirmNormal, look::kConfirmNormal, look::kConfirmDisabled,
                                    i18nText("activity_reward_title"));
    list->setName("btn_reward_list");
    list->setButtonSize(200, 56);
    list->setPosition(win.width / 2, line + 34);
    list->onButtonClicked(plat::weakly(this, [](SlotMachineController& self, ButtonEvent&) { self.tapRewardList(); }));
    addChild(list, 2);
    widgets_.put("btn_reward_list", *list);

    // The reel panel hangs from the header's line, scaled to the room left.
    const lottery::ReelFit fit = lottery::reelFit(win.height, kReelPanelHeight);
    auto overlay = WindowParts::stretched("slotmachine_blur_mask.png", {win.width, lottery::kReelOverlayHeight});
    overlay->setName("img_blur");
    // Anchored at the top centre, so the scale below shrinks or grows it downwards and its upper
    // edge stays on the line. The panel is anchored the same way.
    overlay->setAnchorPoint({0.5f, 1});
    overlay->setPosition(win.width / 2, line);
    overlay->setScale(fit.overlay);
    addChild(overlay, 0);
    widgets_.put("img_blur", *overlay);
    auto panel = plat::ui::Layout::create();
    panel->setName("panel_reel");
    panel->setContentSize({win.width, kReelPanelHeight});
    panel->setAnchorPoint({0.5f, 1});
    panel->setPosition(win.width / 2, line + fit.raise);
    panel->setScale(fit.panel);
    addChild(panel, 1);
    widgets_.put("panel_reel", *panel);
    // Five rows show; the landing line is the third from the bottom.
    const float reelX = (win.width - SlotMachineItem::kWidth) / 2;
    auto window = plat::ui::Layout::create();
    window->setName("panel_window");
    window->setContentSize({SlotMachineItem::kWidth, SlotMachineItem::kHeight * 5});
    // Rows move past the window's edges and are lifted from the bottom to the top while the reel
    // turns; clipping keeps that out of sight.
    window->setClippingEnabled(true);
    window->setPosition(reelX, kReelBottom);
    panel->addChild(window, 1);
    widgets_.put("panel_window", *window);
    // The rows are children of this node and the spin moves the node, not the rows one by one.
    auto inner = plat::Node::create();
    inner->setName("panel_inner");
    inner_ = inner.get();
    window->addChild(inner);
    // The middle of the third row from the bottom: rows start 35 below the window's edge, so it is
    // 198 + 97 * 2.5 - 35 = 405.5. Rows are placed with the same 35 in initView(), and the two
    // must agree or the bulbs leave the landing line.
    const float landingY = kReelBottom + SlotMachineItem::kHeight * 2.5f - 35;
    for (const char* name : {"img_bulb_left", "img_bulb_right"}) {
        auto bulb = plat::ui::ImageView::create("slotmachine_bulb_light.png");
        bulb->setName(name);
        const bool left = std::string_view(name) == "img_bulb_left";
        bulb->setPosition(left ? reelX - 28 : reelX + SlotMachineItem::kWidth + 28, landingY);
        bulb->setOpacity(0);
        panel->addChild(bulb, 2);
        (left ? bulbs_[0] : bulbs_[1]) = bulb.get();
        widgets_.put(name, *bulb);
    }
    struct Button {
        const char* name;
        const char* title;
        float x;
    };
    // The start button gets no title here because refreshView() writes the price of a spin on it.
    for (const Button& b :
         {Button{"btn_start", "", win.width / 4 + 20}, Button{"btn_enter", "enter_into", win.width * 3 / 4 - 20}}) {
        auto button = WindowParts::button(look::kConfirmNormal, look::kConfirmNormal, look::kConfirmDisabled,
                                          *b.title ? i18nText(b.title) : std::string());
        button->setName(b.name);
        button->setButtonSize(220, 64);
        button->setPosition(b.x, kReelMargin + 50);
        // Worked out before the handler is made and captured by value, since b ends with its turn
        // of the loop.
        const bool start = std::string_view(b.name) == "btn_start";
        button->onButtonClicked(plat::weakly(
            this, [start](SlotMachineController& self, ButtonEvent&) { start ? self.tapSpin() : self.tapEnter(); }));
        panel->addChild(button, 2);
        widgets_.put(b.name, *button);
    }
    // Both listeners capture a bare this and are dropped in onCleanup(). A list change during a
    // turn is left alone, because refreshView() would give the buttons back too early; stop()
    // refreshes them afterwards.
    auto& roulette = mgr<RouletteMgr>();
    listening_ += roulette.addEventListener([this](const RouletteMgr::SlotMachineBack&) { resultBack(); });
    listening_ += roulette.addEventListener([this](const RouletteMgr::WheelListChanged&) {
        if (!running_) refreshView();
    });
    // A refused spin keeps both buttons off (the manager shows its tip) until
    // the next wheel list or a new opening.
    initView();
}

// Fills the reel once, at opening; later list changes reach refreshView() only. It looks up
// widgets by name, so init() has to create them first. On the early return rows_ stays empty,
// which is what reelBuilt() tests, and the spin button stays off.
void SlotMachineController::initView() {
    auto& roulette = mgr<RouletteMgr>();
    const auto& list = roulette.getWheelData();
    const int64_t n = int64_t(list.wheelList.size());
    if (!roulette.isWheelDataBack() || n < int64_t(lottery::kReelFewestWheels)) {
        if (roulette.isWheelDataBack())
            plat::logWarnf("SlotMachineController: {} wheels build no reel (three at least)", n);
        refreshView();
        return;
    }
    widgets_.require<plat::Label>("lab_price").setString(list.wheelCost ? std::to_string(list.wheelCost->value) : "");
    // The selected wheel's place in the list, counted from 1. With no match the first wheel takes
    // the landing line.
    int64_t s = 1;
    for (int64_t i = 0; i < n; ++i)
        if (list.wheelList[size_t(i)].index == roulette.getWheelID()) s = i + 1;
    std::vector<int64_t> costs;
    for (const auto& w : list.wheelList) costs.push_back(w.cost.value);
    const int64_t threshold = lottery::reelSoundThreshold(costs);
    for (int64_t p = 1; p <= n; ++p) {
        // The shift puts the selected wheel on the landing row n - 2. With n = 5 and s = 2, p = 3
        // gives (2 + 3 + 2 - 1) % 5 = 1, the index of the second wheel; p = 4 gives 2, the wheel
        // after it.
        const int64_t at = (s + p + 2 - 1) % n;  // list position s + p + 2, wrapped into 1..N
        auto row = SlotMachineItem::create(list.wheelList[size_t(at)], p, threshold);
        // Position 1 is the highest row and n the lowest. With five rows, y runs from 353 for p =
        // 1 down to -35 for p = 5, and the landing row p = 3 stands at 159.
        row->setPosition(0, SlotMachineItem::kHeight * float(n - p) - 35);
        // rows_ holds bare pointers; the rows live as children of inner_ and are not taken out
        // while the screen stands.
        rows_.push_back(row.get());
        inner_->addChild(row);
    }
    // The state of a reel at rest: the height of the top row, the lowest row, the row on the line
    // two above it, and the first target of inner_, one row down. n - 2 is a real position only
    // from three rows on.
    topPosY_ = rows_.front()->getPositionY();
    bottom_ = n;
    landing_ = n - 2;
    nextPos_ = -SlotMachineItem::kHeight;
    refreshView();
}

// Positions start at 1, hence the check for landing_ < 1 and the -1 in the index.
int64_t SlotMachineController::landedWheel() const {
    if (rows_.empty() || landing_ < 1) return 0;
    return rows_[size_t(landing_ - 1)]->getItemWheelID();
}

// Sets both buttons from the current state without asking whether the reel turns, so callers have
// to keep it away from a running spin. Enter depends only on a selected wheel, not on a built
// reel.
void SlotMachineController::refreshView() {
    // Idle, the spin button shows the price of a spin.
    const auto& cost = mgr<RouletteMgr>().getWheelData().wheelCost;
    auto& start = widgets_.require<UIPushButton>("btn_start");
    start.setButtonLabelString(reelBuilt() && cost ? std::to_string(cost->value) : std::string());
    start.setButtonEnabled(reelBuilt());
    widgets_.require<UIPushButton>("btn_enter").setButtonEnabled(mgr<RouletteMgr>().getSelectWheelData() != nullptr);
}

void SlotMachineController::tapSpin() {
    auto& start = widgets_.require<UIPushButton>("btn_start");
    // running_ turns true only when the answer arrives. Until then the disabled button is what
    // stops a second paid request.
    if (!start.isButtonEnabled() || running_ || !reelBuilt()) return;
    const auto& cost = mgr<RouletteMgr>().getWheelData().wheelCost;
    if (!cost || !functionCommon::checkDiamondIsEnough(double(cost->value))) return;
    mgr<RouletteMgr>().StartSlotMachine();
    start.setButtonEnabled(false);
    start.setButtonLabelString(i18nText("switch_operating"));
    widgets_.require<UIPushButton>("btn_enter").setButtonEnabled(false);
}

void SlotMachineController::tapEnter() {
    if (running_ || !mgr<RouletteMgr>().getSelectWheelData()) return;
    if (auto stack = gNavigationController()) stack->pushViewController(CircelRouletteController::create(), true);
}

void SlotMachineController::tapRewardList() {
    functionCommon::addWidgetToCurWindow(SlotMachineRewardLayer::create(), functionCommon::PopupZ::kWindow);
}

void SlotMachineController::resultBack() {
    // Starting again here would replace steps_ while runStep() is still working through it, so the
    // extra answer is dropped.
    if (running_) {
        plat::logWarnf("SlotMachineController: a spin answered while the reel turns");
        return;
    }
    if (!reelBuilt()) {
        refreshView();
        return;
    }
    // Positions start at 1, so 0 can stand for "not found". If a wheel has several rows, the one
    // with the lowest position is taken.
    int64_t goal = 0;
    for (auto* row : rows_)
        if (row->getItemWheelID() == mgr<RouletteMgr>().getWheelID()) {
            goal = row->getItemPos();
            break;
        }
    if (goal == 0) {
        plat::logWarnf("SlotMachineController: the selected wheel {} has no row", mgr<RouletteMgr>().getWheelID());
        refreshView();
        return;
    }
    // The plan starts from the row now on the line, so landing_ has to be the one stop() left
    // behind. It yields one time in seconds for each row the reel moves.
    const auto plan = lottery::reelPlan(int64_t(rows_.size()), landing_, goal, lottery::draw(6, 10));
    steps_ = plan.steps;
    lastSteps_ = steps_.size();
    running_ = true;
    widgets_.require<UIPushButton>("btn_start").setButtonLabelString(i18nText("switch_operating"));
    // The bulbs blink with the rows and light fully on the last one.
    for (auto* bulb : bulbs_) {
        bulb->stopAllActions();
        bulb->setOpacity(0);
        std::vector<plat::FinitePtr> fades;
        // One fade for each step, as long as the step itself, so the bulbs keep time with the
        // rows. i + 1 counts the steps from 1.
        for (size_t i = 0; i < steps_.size(); ++i)
            fades.push_back(plat::FadeTo::create(steps_[i], lottery::reelBulbOpacity(i + 1, steps_.size())));
        bulb->runAction(plat::Sequence::create(std::move(fades)));
    }
    runStep(0);
}

// Moves the reel down by one row, then books the next step for when the move ends. An empty plan
// goes straight to stop().
void SlotMachineController::runStep(size_t step) {
    if (step >= steps_.size()) {
        stop();
        return;
    }
    const double time = steps_[step];
    inner_->stopAllActions();
    // The target is an absolute height, not a distance. Should the timer fire a little before the
    // move is done, the next move still aims at the exact row line and no error adds up.
    inner_->runAction(plat::MoveTo::create(time, {0, nextPos_}));
    stepTimer_ = scheduleOnce(
        [this, step] {
            // The bottom row goes to the top.
            const int64_t n = int64_t(rows_.size());
            // After the move this row lies wholly below the window, from -132 to -35, so it can
            // jump unseen. Its new height is one row above the highest, which keeps the rows
            // evenly spaced inside inner_ as that sinks.
            auto* row = rows_[size_t(bottom_ - 1)];
            topPosY_ += SlotMachineItem::kHeight;
            row->setPosition(row->getPositionX(), topPosY_);
            // The row above becomes the lowest; above position 1 comes n again, as the rows form a
            // ring.
            bottom_ = bottom_ == 1 ? n : bottom_ - 1;
            nextPos_ -= SlotMachineItem::kHeight;
            runStep(step + 1);
        },
        time);
}

void SlotMachineController::stop() {
    running_ = false;
    // The line is two rows above the lowest one, counted round the ring: with five rows and
    // bottom_ at 1, row 4 stands on it. This comes before the sound, which belongs to the landed
    // row, and the next spin plans from it.
    landing_ = lottery::reelLanding(bottom_, int64_t(rows_.size()));
    rows_[size_t(landing_ - 1)]->playGoodiesSound();
    refreshView();
    for (auto* bulb : bulbs_) {
        // Ends what is left of the blinking first, so it can't work against the full light and the
        // fade out.
        bulb->stopAllActions();
        bulb->setOpacity(255);
        bulb->runAction(plat::Sequence::create(
            {plat::DelayTime::create(lottery::kReelBulbWait), plat::FadeTo::create(lottery::kReelBulbFade, 0)}));
    }
}

void SlotMachineController::onCleanup() {
    // The timer and the listeners call into this screen through a bare this, so they are let go
    // before the rest is torn down.
    stepTimer_ = {};
    listening_ = {};
    if (sheet_) mgr<ResLoadMgr>().unloadUITexturePacker(kSlotSheet);
    sheet_ = false;
    SimpleControllerBase::onCleanup();
}

namespace {
const ScreenRegistration VARO_UNIQUE_NAME(rewards){"SlotMachineRewardLayer", ScreenKind::Window,
                                                   [](const plat::Record&) { return SlotMachineRewardLayer::create(); },
                                                   ScreenOptions().z(99).delay(2)};
const ScreenRegistration VARO_UNIQUE_NAME(registration){
    "SlotMachineController", ScreenKind::Screen, [](const plat::Record&) { return SlotMachineController::create(); },
    ScreenOptions().delay(2)};
}  // namespace

}  // namespace varo
