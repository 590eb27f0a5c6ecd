/*
 * Lets the king enter a map position and go there or launch the bomb at it, and shows a cool-down
 * bar while launching is closed. The state comes from the throne block at the opening point and
 * later from ThroneBlockUpdate events. In both cases take() builds a new bar and applyState() then
 * decides whether the bar or the controls are seen. Both buttons pass through checked(), which
 * turns the two input boxes into a point or shows why it can't. When the bar runs out, the
 * controls open at once and the block is requested again.
 */
#include "app/views/throne/LauncherBombWindow.h"

#include "app/Mgr.h"
#include "app/controllers/ScreenRegistry.h"
#include "app/kit/bars/TimeLoadingBarBase.h"
#include "app/kit/main/MainScreen.h"
#include "app/kit/window/WindowParts.h"
#include "app/models/buff/BuffMgr.h"
#include "app/models/worldmap/WorldMapMgr.h"
#include "app/util/I18n.h"
#include "app/util/functionCommon/Language.h"
#include "app/views/throne/ThroneParts.h"
#include "app/views/throne/ThroneValues.h"
#include "app/widgets/UIButton.h"
#include "app/widgets/WidgetFactories.h"
#include "platform/core/WeakCallback.h"
#include "platform/engine/Label.h"
#include "platform/ui/EditBox.h"
#include "platform/ui/Text.h"

namespace varo {

namespace {
constexpr plat::Color kBombMessageRed{255, 60, 60, 255};
constexpr float kBombBarWidth = 390, kBombBarHeight = 40;
// Room for the description above the message line; a longer one grows the
// window, which is never smaller than this.
constexpr float kBombTextRoom = 165;
const plat::Size kBombLeast{648, 542};
}  // namespace

std::shared_ptr<LauncherBombWindow> LauncherBombWindow::create(const MapPoint& point) {
    return plat::makeNode<LauncherBombWindow>(plat::beforeInit([](LauncherBombWindow& window) {
                                                  window.setName(kName);
                                                  window.initWindow();
                                              }),
                                              point);
}

// Returns a reference, so the case without a label needs a string that outlives the call; a
// temporary would leave the caller with a dangling reference.
const std::string& LauncherBombWindow::message() const {
    static const std::string none;
    return message_ ? message_->getString() : none;
}

void LauncherBombWindow::init(const MapPoint& point) {
    point_ = point;
    // Starts as a fresh object, so that the code below has a TimeInfo to read even if the point
    // has no throne block.
    std::shared_ptr<TimeInfo> bomb = std::make_shared<TimeInfo>();
    if (auto block = mgr<WorldMapMgr>().GetPointData(point); block && block->getThroneData()) {
        launchFlag_ = block->getThroneData()->isCanUseNWeapon;
        bomb = block->bombTimInfo();
    }
    loadView();
    take(launchFlag_, bomb);
    // With no time left to wait, launching is open whatever the flag says; with 40 left, the flag
    // decides. This must follow take(), which makes the bar that is shown or hidden here.
    applyState(bomb->remaining == 0 ? true : launchFlag_);
    events_ += mgr<WorldMapMgr>().addEventListener([this](const WorldMapMgr::ThroneBlockUpdate& e) {
        // The king's one weapon: every throne-war block carries its state.
        if (!e.blockData || !e.blockData->getThroneData()) return;
        launchFlag_ = e.blockData->getThroneData()->isCanUseNWeapon;
        // The order matters: take() replaces the bar, and applyState() then sets the new one's
        // visibility.
        take(launchFlag_, e.blockData->bombTimInfo());
        applyState(launchFlag_);
    });
}

void LauncherBombWindow::loadView() {
    auto* body = addCentredLayout(kLayout, widgets_);
    if (!body) return;
    widgets_.require<plat::ui::Text>("lab_title").setString(i18nText("btn_stararms"));
    auto& desc = widgets_.require<plat::ui::Text>("lab_desc");
    desc.setString(i18nText("bomb_debuff_desc"));
    if (functionCommon::isArabLanguageVersion()) desc.setTextHorizontalAlignment(plat::TextHAlignment::Right);
    // Runs once the text is set and before the positions below are read, as the window may grow
    // here.
    throneparts::growWithText(*body, widgets_.require("img_bg"), desc, kBombTextRoom,
                              {&desc, widgets_.get("lab_title"), widgets_.get("btn_close"), widgets_.get("img_icon")},
                              kBombLeast);
    // Sets up a button in one go; a null key, as for the close button, leaves its label alone.
    const auto hook = [this](const char* name, const char* key, void (LauncherBombWindow::*fn)()) {
        auto& b = widgets_.require<UIButton>(name);
        if (key) b.setButtonLabelString(i18nText(key));
        b.onButtonClicked(plat::weakly(this, [fn](LauncherBombWindow& self, ButtonEvent&) { (self.*fn)(); }));
    };
    hook("btn_goto", "btn_title_goto", &LauncherBombWindow::btnGoto);
    hook("btn_launcher", "launcher_bomb_str", &LauncherBombWindow::btnLauncher);
    hook("btn_close", nullptr, &LauncherBombWindow::closeWindow);

    auto& bottom = widgets_.require("panel_bottom");
    // The upper edge of the input panel, from which the message line is placed 75 higher: a panel
    // at 20 with a height of 100 gives 120, and the message sits at 195.
    const float over = bottom.getPositionY() + bottom.getContentSize().height;
    const float mid = body->getContentSize().width / 2;
    message_ = WindowParts::label("", 22, kBombMessageRed, plat::TextHAlignment::Center, {0, 0});
    message_->setName("lab_message");
    message_->setPosition(mid, over + 75);
    body->addChild(message_);

    // Fills a layout panel with an edit box of the same size. The panel owns the box, so the plain
    // pointer returned is good for as long as the panel keeps it.
    const auto box = [this](const char* panelName, const char* placeholder) {
        auto& panel = widgets_.require(panelName);
        auto edit = plat::ui::EditBox::create(panel.getContentSize());
        edit->setName(std::string("edit_") + placeholder);
        edit->setPlaceHolder(placeholder);
        // Three characters allow values up to 999.
        edit->setMaxLength(3);
        edit->setFontSize(20);
        edit->setAnchorPoint({0, 0});
        edit->registerEditHandler(
            plat::weakly(this, [](LauncherBombWindow& self, plat::ui::EditBox::EditEvent e, plat::ui::EditBox& b) {
                if (e == plat::ui::EditBox::EditEvent::Changed) {
                    const std::string kept = thronevalues::digitsOnly(b.getText());
                    // Written back just when something was dropped, as from "1a2" to "12". If
                    // setting the text reports a change in turn, the second round finds nothing to
                    // drop and stops.
                    if (kept != b.getText()) b.setText(kept);
                } else if (e == plat::ui::EditBox::EditEvent::Return) {
                    // The number itself is thrown away; the check is made for the message it shows
                    // when the entry is bad.
                    int64_t value = 0;
                    self.checkOne(b, value);
                }
            }));
        panel.addChild(edit);
        return edit.get();
    };
    x_ = box("panel_input_x", "x");
    y_ = box("panel_input_y", "y");
}

// Stores the flag and swaps the bar for one that runs on the given time. The visibility is left to
// applyState(), so callers run that next.
void LauncherBombWindow::take(bool launchFlag, const std::shared_ptr<TimeInfo>& bomb) {
    launchFlag_ = launchFlag;
    auto* root = widgets_.get("panel_bottom");
    // The bar is placed against this panel and added to its parent, so without them none is built;
    // applyState() allows for a missing bar.
    if (!root || !root->getParent()) return;
    if (bar_) {
        bar_->removeFromParent(true);
        bar_.reset();
    }
    TimeBarParam p;
    p.timeInfo = bomb ? bomb : std::make_shared<TimeInfo>();
    p.size = plat::Size{kBombBarWidth, kBombBarHeight};
    bar_ = TimeLoadingBarBase::create(p);
    bar_->setName("bar_bomb");
    // Centres the bar: in a parent 648 wide, 324 less half of 390 puts its left edge at 129. It
    // sits 10 above the input panel.
    bar_->setPosition(root->getParent()->getContentSize().width / 2 - kBombBarWidth / 2,
                      root->getPositionY() + root->getContentSize().height + 10);
    bar_->addLBFinishEventListener(
        plat::weakly(this, [](LauncherBombWindow& self, TimeLoadingBarBase&) { self.onCoolDownOver(); }));
    root->getParent()->addChild(bar_);
}

// Switches between the two faces of the window. The input panel needs both a king and an open
// launch, while the buttons and the bar go by canLaunch alone, so a viewer who is not the king
// sees neither panel nor bar while launching is open.
void LauncherBombWindow::applyState(bool canLaunch) {
    canLaunch_ = canLaunch;
    const bool king = mgr<BuffMgr>().isKing();
    widgets_.require("panel_bottom").setVisible(king && canLaunch);
    widgets_.require<UIButton>("btn_goto").setButtonEnabled(canLaunch);
    widgets_.require<UIButton>("btn_launcher").setButtonEnabled(canLaunch);
    if (bar_) bar_->setVisible(!canLaunch);
}

// Writes value on success alone; on failure it is left as it was and the reason goes to the
// message line.
bool LauncherBombWindow::checkOne(const plat::ui::EditBox& box, int64_t& value) {
    const thronevalues::CoordinateCheck got = thronevalues::checkCoordinate(box.getText());
    if (!got.value) {
        if (message_) message_->setString(i18nText(got.message));
        return false;
    }
    value = *got.value;
    return true;
}

std::optional<MapPoint> LauncherBombWindow::checked() {
    // The kingdom is that of the point the window was opened for: in kingdom 2, entries 175 and 30
    // give the point 2, 175, 30.
    MapPoint p{point_.kingdom, 0, 0};
    // x is checked first and a failure ends the test, so with two bad entries the message is about
    // x.
    if (!x_ || !y_ || !checkOne(*x_, p.x) || !checkOne(*y_, p.y)) return std::nullopt;
    // Clears the complaint left by an earlier failed try.
    if (message_) message_->setString("");
    return p;
}

void LauncherBombWindow::btnGoto() {
    // Tested here too, because the launch may be closed without the button's own state being
    // asked. The window stays open after the jump, unlike after a launch.
    if (!canLaunch_) return;
    auto target = checked();
    if (!target) return;
    if (auto* main = mainScreen()) main->gotoWorldMapPos(*target);
}

void LauncherBombWindow::btnLauncher() {
    if (!canLaunch_) return;
    auto target = checked();
    if (!target) return;
    mgr<WorldMapMgr>().ReqLauncherBomb(*target);
    // Closes without waiting for the answer to the request.
    closeWindow();
}

void LauncherBombWindow::onCoolDownOver() {
    // Opens the controls straight away, so the player need not wait for the reply to the request
    // below.
    applyState(true);
    // The fresh block sets the controls from the server's flag.
    mgr<WorldMapMgr>().ReqMapData(point_);
}

void LauncherBombWindow::onCleanup() {
    // The listener points at this window, so it is dropped before the base class cleans up.
    events_.clear();
    WindowNewStyleBase::onCleanup();
}

namespace {
const ScreenRegistration VARO_UNIQUE_NAME(registration){
    LauncherBombWindow::kName, ScreenKind::Window,
    [](const plat::Record& args) { return LauncherBombWindow::create(throneparts::pointOfArgs(args)); },
    ScreenOptions()
        .demo(R"({"kingdom": 2, "x": 175, "y": 175})")
        .before([](const plat::Record& args) { mgr<WorldMapMgr>().ReqMapData(throneparts::pointOfArgs(args)); })
        .delay(1)
        .z(LauncherBombWindow::kZOrder)};
}  // namespace

}  // namespace varo
