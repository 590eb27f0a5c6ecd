/*
 * Shows who attacks and who defends in a cross-server invasion, its start and end, and a button to
 * take part. init builds the panel and the bottom bar with placeholder texts, subscribes to two
 * manager events, and then calls refreshView to fill in the real state. From there tick rewrites
 * one of the two time labels once a second: the end time when the invasion has begun, the start
 * time when it has not. The values come from CountryIntrusionMgr on each reading; the screen keeps
 * no copy of them.
 */
#include "app/views/activity/CountryIntrusionController.h"

#include "app/Mgr.h"
#include "app/constant/macros.h"
#include "app/controllers/ScreenRegistry.h"
#include "app/controllers/UINavigationController.h"
#include "app/kit/window/WindowParts.h"
#include "app/models/DataLoadMgr.h"
#include "app/models/activity/CountryIntrusionMgr.h"
#include "app/models/httpnet/ServerMgr.h"
#include "app/util/I18n.h"
#include "app/util/functionCommon/Language.h"
#include "app/util/functionCommon/Time.h"
#include "app/widgets/BindButton.h"
#include "app/widgets/CommonLook.h"
#include "app/widgets/UIPushButton.h"
#include "app/widgets/WidgetFactories.h"
#include "platform/engine/Director.h"
#include "platform/engine/Label.h"
#include "platform/ui/ImageView.h"
#include "platform/ui/ListView.h"

namespace varo {

namespace {
constexpr float kIntrusionSideX = 150, kIntrusionTimeGap = 56;

bool intrusionArabic() { return functionCommon::isArabLanguageVersion(); }

// Arabic reads from the right: a place on the panel mirrored.
float intrusionX(float x) { return intrusionArabic() ? CountryIntrusionController::kPanelWidth - x : x; }

// The same text serves both the time until the start and the time until the end; the label it is
// written to tells which is meant.
std::string intrusionTime() {
    const double left = double(mgr<CountryIntrusionMgr>().getRemainingTemp());
    return i18nText("CountryIntrusion_time", {{"time", functionCommon::getTimeStringBySeconds(left)}});
}
}  // namespace

std::shared_ptr<CountryIntrusionController> CountryIntrusionController::create() {
    return plat::makeNode<CountryIntrusionController>();
}

std::string CountryIntrusionController::kingdomName(int64_t svrID) {
    // A server that is unknown, or known without a name, is shown by its number through the
    // general kingdom text, so the label is never left blank for want of a name.
    if (auto server = mgr<ServerMgr>().GetServerInfoByID(svrID); server && !server->Name.empty()) return server->Name;
    return i18nText("cross_server_kingdom", {{"id", svrID}});
}

void CountryIntrusionController::init() {
    setName("CountryIntrusionController");
    setTitle(i18nText("lab_countruintrysion"));
    const plat::Size win = plat::Director::shared().getWinSize();
    setContentSize(win);
    // The list takes the height between the title bar and the bottom bar, and is placed at
    // kDownHeight so that its last row is not covered by the button.
    auto list = plat::ui::ListView::create({win.width, win.height - look::kTitleBarHeight - kDownHeight});
    list->setName("list_intrusion");
    list->setGravity(plat::ui::ListView::Gravity::Center);
    list->setPosition(0, kDownHeight);
    list_ = list.get();
    addChild(list, 1);
    // Both build steps must come before refreshView, which writes to their labels and button
    // without checking for null.
    buildPanel();
    buildDown();
    list_->doLayout();

    auto& intrusion = mgr<CountryIntrusionMgr>();
    // The handles are the screen's own: they end with it.
    end_ = intrusion.addEventListener<CountryIntrusionMgr::CrossServiceEnd>([] {
        // When the invasion ends, the player is taken back to the root screen from wherever the
        // stack stands. Without a navigation controller there is nothing to pop.
        if (auto nav = gNavigationController()) nav->popToRootViewControllerAnimated();
    });
    // The move to the other server's world waits for this event, so it starts when the game data
    // has been loaded and not at the tap on the button.
    ready_ = mgr<DataLoadMgr>().addEventListener<DataLoadMgr::GameDataReady>(
        [] { mgr<CountryIntrusionMgr>().acrossServerToWorld(); });
    refreshView();
}

void CountryIntrusionController::buildPanel() {
    const bool arab = intrusionArabic();
    const auto align = arab ? plat::TextHAlignment::Right : plat::TextHAlignment::Left;
    auto panel = plat::ui::Layout::create();
    panel->setName("Conuntry_Intrusion_Layer");
    panel->setContentSize({kPanelWidth, kPanelHeight});
    auto bg = WindowParts::stretched("#cell_l_bk_2.png", {kPanelWidth, kPanelHeight});
    bg->setName("img_bk");
    bg->setPosition(kPanelWidth / 2, kPanelHeight / 2);
    panel->addChild(bg, 0);

    auto heading = factory::newLabel(i18nText("lab_title"), 28, macros::COLOR_YELLOW);
    heading->setName("lab_title");
    heading->setPosition(kPanelWidth / 2, kPanelHeight - 40);
    panel->addChild(heading, 1);

    // The two sides: the attacker first in the reading direction.
    const struct {
        const char* caption;
        float x;
        plat::Label** name;
    } sides[] = {{"lab_attack", kIntrusionSideX, &lab_attack_name_},
                 {"lab_defense", kPanelWidth - kIntrusionSideX, &lab_defense_name_}};
    // The table holds the addresses of the member pointers, so the loop both builds a side and
    // stores its name label for refreshView. A side added to the table needs a member of its own.
    for (const auto& side : sides) {
        auto caption = factory::newLabel(i18nText(side.caption), 26, plat::colors::White);
        caption->setName(side.caption);
        // In Arabic the attacker's 150 becomes kPanelWidth - 150 and the defender's place becomes
        // 150, so the two sides change places while the heights stay the same.
        caption->setPosition(intrusionX(side.x), kPanelHeight - 110);
        panel->addChild(caption, 1);
        // Starts as a single space; refreshView puts in the kingdom's name and hides the label
        // until the invasion has begun.
        auto name = WindowParts::label(" ", 24, macros::COLOR_GREEN, plat::TextHAlignment::Center, {240, 0});
        name->setName(std::string(side.caption) + "_name");
        name->setPosition(intrusionX(side.x), kPanelHeight - 160);
        *side.name = name.get();
        panel->addChild(name, 1);
    }

    // The start and the end, each a caption and its value on a ground.
    const struct {
        const char* caption;
        const char* value;
        plat::Label** label;
    } times[] = {{"lab_start_time1", "lab_start_time", &lab_start_time_},
                 {"lab_end_time1", "lab_end_time", &lab_end_time_}};
    // The first line stands 240 below the top of the panel and the second 56 lower, at 296.
    // Caption, value and ground share the same y.
    float y = kPanelHeight - 240;
    for (const auto& t : times) {
        auto ground = WindowParts::stretched("#cell_s_bk_1.png", {kPanelWidth - 40, 48});
        ground->setName(std::string(t.caption) + "_bg");
        ground->setPosition(kPanelWidth / 2, y);
        panel->addChild(ground, 1);
        auto caption = WindowParts::label(i18nText(t.caption), 22, macros::COLOR_YELLOW, align, {200, 0}, {},
                                          plat::TextVAlignment::Center);
        caption->setName(t.caption);
        caption->setPosition(intrusionX(130), y);
        panel->addChild(caption, 2);
        // Both values start out with the remaining time. refreshView then gives one of them a
        // fixed text, and the other goes on showing the time.
        auto value = WindowParts::label(intrusionTime(), 22, plat::colors::White, align, {330, 0}, {},
                                        plat::TextVAlignment::Center);
        value->setName(t.value);
        value->setPosition(intrusionX(405), y);
        *t.label = value.get();
        panel->addChild(value, 2);
        y -= kIntrusionTimeGap;
    }
    list_->pushBackCustomItem(panel);

    // The help row under the panel.
    auto help = plat::ui::Layout::create();
    help->setName("panel_tip");
    help->setContentSize({kPanelWidth, 150});
    auto tip = WindowParts::label(i18nText("lab_tip"), 22, plat::colors::White, align, {kPanelWidth - 40, 0});
    tip->setName("lab_tip");
    tip->setPosition(kPanelWidth / 2, 75);
    help->addChild(tip, 1);
    list_->pushBackCustomItem(help);
}

void CountryIntrusionController::buildDown() {
    const plat::Size win = plat::Director::shared().getWinSize();
    auto down = plat::ui::Layout::create();
    down->setName("Country_Intrusion_Down");
    down->setContentSize({win.width, kDownHeight});
    auto bar = WindowParts::stretched("#cell_l_bk_2.png", {win.width, kDownHeight});
    bar->setName("img_down_bk");
    bar->setPosition(win.width / 2, kDownHeight / 2);
    down->addChild(bar, 0);
    auto button = WindowParts::button("#button_confirm_normal_1.png", "#button_confirm_normal_1.png",
                                      "#button_confirm_disabled_1.png", i18nText("btn_intrusion"));
    button->setName("btn_intrusion");
    button->setButtonSize(220, 70);
    // Russian gets the smaller size; the button keeps its 220 by 70 in all languages.
    button->setTitleFontSize(functionCommon::isRussiaLanguageVersion() ? 20 : 24);
    button->setPosition(win.width / 2, kDownHeight / 2);
    functionCommon::bindButton(button.get(), this, &CountryIntrusionController::invade);
    btn_intrusion_ = button.get();
    down->addChild(button, 1);
    addChild(down, 2);
}

void CountryIntrusionController::invade() { mgr<CountryIntrusionMgr>().btnCallBack(); }

void CountryIntrusionController::refreshView() {
    auto& intrusion = mgr<CountryIntrusionMgr>();
    // No answer yet counts as not begun, so names and button stay hidden until the manager knows
    // better.
    const bool begun = intrusion.getCountryIntrusionBegin().value_or(false);
    lab_attack_name_->setString(kingdomName(intrusion.getIntrusionSvrID()));
    lab_defense_name_->setString(kingdomName(intrusion.getDefenSvrID()));
    lab_attack_name_->setVisible(begun);
    lab_defense_name_->setVisible(begun);
    // Two conditions must hold: the invasion has begun and getRole allows this player to take
    // part.
    btn_intrusion_->setVisible(begun && intrusion.getRole());
    if (begun)
        lab_start_time_->setString(i18nText("lab_start_time2"));
    else
        lab_end_time_->setString(i18nText("Counry_unbegin"));
    // Stops an earlier countdown first, so that calling this again never leaves two running. With
    // no time left none is started, and the time text set by buildPanel stays.
    refresh_.cancel();
    if (intrusion.getRemainingTemp() <= 0) return;
    // Called once by hand because the timer first fires after a full second, and the label would
    // show an older time until then.
    tick();
    refresh_ = schedule([this](double) { tick(); }, 1.0);
}

// Writes to the label that refreshView left without a fixed text: once begun, the start label
// holds its fixed text and the end label counts; before that it is the other way round.
void CountryIntrusionController::tick() {
    const bool begun = mgr<CountryIntrusionMgr>().getCountryIntrusionBegin().value_or(false);
    (begun ? lab_end_time_ : lab_start_time_)->setString(intrusionTime());
    // At 0 the last text stays.
    if (mgr<CountryIntrusionMgr>().getRemainingTemp() <= 0) refresh_.cancel();
}

void CountryIntrusionController::onCleanup() {
    // The timer's callback uses this screen's labels through a plain pointer, so it stops first.
    // The other two use no member, but left active they would still pop the navigation stack or
    // change worlds after the screen has closed.
    refresh_.cancel();
    end_.cancel();
    ready_.cancel();
    SimpleControllerBase::onCleanup();
}

namespace {
// No arguments; the demo shows the demo account's invasion of Kingdom 3.
const ScreenRegistration VARO_UNIQUE_NAME(registration){
    "CountryIntrusionController", ScreenKind::Screen,
    [](const plat::Record&) { return CountryIntrusionController::create(); }, ScreenOptions().delay(3)};
}  // namespace

}  // namespace varo
