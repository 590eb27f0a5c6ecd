/*
 * Builds a message window with one confirm button and, on request, the lines of an alliance task
 * or a price. init() sets up the labelled frame, stores the callback, then adds the button and the
 * lines that the parameters ask for. The button leads to btnSureCallback(), and so does a tap
 * outside once setCloseWithOkCallBack() has been called. That method runs the callback held at
 * that moment and closes the window; a listener given later replaces the callback instead of
 * joining it.
 */
#include "app/kit/window/SimpleTipWindow.h"
#include "app/config/ltable/DescriptionLT.h"
#include "app/controllers/ScreenRegistry.h"

#include <algorithm>
#include <cmath>

#include "app/Mgr.h"
#include "app/config/ltable/TaskLT.h"
#include "app/constant/macros.h"
#include "app/kit/window/WindowParts.h"
#include "app/models/alliance/AllianceExtMgr.h"
#include "app/util/I18n.h"
#include "app/widgets/TapHandling.h"
#include "app/widgets/UIPushButton.h"
#include "app/widgets/WidgetFactories.h"
#include "platform/core/Record.h"
#include "platform/core/WeakCallback.h"
#include "platform/engine/Sprite.h"

namespace varo {

namespace {
constexpr const char* kButtonImage = "button_confirm_normal_1.png";

plat::Label::Ptr whiteLine(const std::string& text) { return factory::newLabel(text, 22, macros::COLOR_WHITE); }

// The points of one completion: the amount of the reward's one entry
// ("372=0=30").
std::optional<double> pointsPerCompletion(int64_t taskID) {
    auto reward = TaskLT::GetAllianceActivenessReward(taskID);
    if (!reward) return std::nullopt;
    // Without a comma find() gives npos and substr() takes the whole text, so a single entry works
    // too. From "372=0=30,5=0=1" this keeps "372=0=30", and the part after its last '=' is 30.
    auto firstEntry = reward->substr(0, reward->find(','));
    auto last = firstEntry.rfind('=');
    if (last == std::string::npos) return std::nullopt;
    char* end = nullptr;
    const std::string amount = firstEntry.substr(last + 1);
    const double value = std::strtod(amount.c_str(), &end);
    // strtod() leaves end at the start when it finds no number, as in "372=0=". A written 0 moves
    // end and is returned as a value, so it is not mistaken for a missing one.
    if (end == amount.c_str()) return std::nullopt;
    return value;
}

std::string countText(double value) {
    return value == std::floor(value) ? std::to_string(static_cast<int64_t>(value)) : std::to_string(value);
}
}  // namespace

std::shared_ptr<SimpleTipWindow> SimpleTipWindow::create(Param param) {
    return plat::makeNode<SimpleTipWindow>(std::move(param));
}

void SimpleTipWindow::init(Param param) {
    initLabelWindow({param.title, param.content, param.wType, std::nullopt, false, false});
    setName("SimpleTipWindow");
    callback_ = std::move(param.callback);
    techID_ = param.techID;

    // The view size is set while the frame is built, so this has to come after initLabelWindow().
    const auto view = getViewSize();
    auto button = WindowParts::button(kButtonImage, kButtonImage, kButtonImage,
                                      param.btnTitle ? *param.btnTitle : i18nText("btn_title_sure"));
    button->setName("btn_sure");
    button->setPosition(view.cx, kButtonY);
    btn_sure_ = button.get();
    addToWindow(button, 99);
    // The button belongs to the window's own tree. A weak callback keeps its handler from holding
    // the window alive.
    functionCommon::registerButtonEvent(
        button.get(), [sure = plat::weakly(this, &SimpleTipWindow::btnSureCallback)](UIButton&) { sure(); });

    if (param.isAllianceActivityNeed) addAllianceActivityNeedLabel(param.taskID, param.curCompleteCount);
    if (param.allianceActivity) AddAllianceScienceActivity();
}

void SimpleTipWindow::addAllianceActivityNeedLabel(int64_t taskID, int64_t completed) {
    const auto points = pointsPerCompletion(taskID);
    const auto most = TaskLT::GetAllianceActivenessMaxCount(taskID);
    // Both lines are left out when either table value is missing.
    if (!points || !most) return;
    const float cx = getViewSize().cx;
    // With 30 points a completion and 4 completions the count is "120"; the line below then reads
    // "4/10" for a maximum of 10.
    auto gained = whiteLine(i18nText("alliance_activity_point_get", {{"count", countText(*points * completed)}}));
    gained->setName("lab_activity_point");
    gained->setPosition(cx, 116);
    addToWindow(gained, 99);
    auto done = whiteLine(
        i18nText("alliance_activity_get_num", {{"count", std::to_string(completed) + "/" + countText(*most)}}));
    done->setName("lab_activity_num");
    done->setPosition(cx, 146);
    addToWindow(done, 99);
}

void SimpleTipWindow::AddAllianceScienceActivity() {
    const int64_t seconds = mgr<AllianceExtMgr>().getAllianceTechTimer();
    // Rounds up to started minutes: 1 s gives 1, 60 s gives 1, 61 s gives 2. Zero or a negative
    // time gives 0.
    const int64_t minutes = seconds > 0 ? (seconds + 59) / 60 : 0;
    const float cx = getViewSize().cx;
    const float y = kButtonY + 53;
    auto price = whiteLine(std::to_string(minutes));
    price->setName("lab_price");
    // Anchored at its left edge, the number grows to the right, away from the icon, as it gets
    // longer.
    price->setAnchorPoint({0, 0.5f});
    price->setPosition(cx + 10, y);
    addToWindow(price, 99);
    auto icon = plat::Sprite::create("#icon_price.png", {40, 40});
    icon->setName("img_price");
    icon->setScale(0.5f);
    icon->setPosition(cx - 20, y);
    addToWindow(icon, 99);
}

// callThenClose() returns at once on a closed window, so a second press does not run the callback
// again.
void SimpleTipWindow::btnSureCallback() { callThenClose(callback_); }

void SimpleTipWindow::addButtonSureEventListener(std::function<void()> listener) {
    if (listener) callback_ = std::move(listener);
}

// setOutsideTap() removes the handler put in by initWindow(), so a tap runs this action alone.
void SimpleTipWindow::setCloseWithOkCallBack() { setOutsideTap(plat::weakly(this, &SimpleTipWindow::btnSureCallback)); }

namespace {
// args: {title, content, btnTitle, wType, isAllianceActivityNeed, taskID,
// curCompleteCount, allianceActivity}.
const ScreenRegistration VARO_UNIQUE_NAME(registration){
    "SimpleTipWindow", ScreenKind::Window,
    [](const plat::Record& args) {
        // The callback and techID are not taken from args; the button of a window opened by name
        // just closes it.
        SimpleTipWindow::Param param;
        param.title = screenArg(args, "title");
        param.content = plat::textField(args, "content");
        param.btnTitle = screenArg(args, "btnTitle");
        param.wType = screenArg(args, "wType");
        param.isAllianceActivityNeed = plat::field<bool>(args, "isAllianceActivityNeed", false);
        param.taskID = plat::field<int64_t>(args, "taskID", 0);
        param.curCompleteCount = plat::field<int64_t>(args, "curCompleteCount", 0);
        param.allianceActivity = plat::field<bool>(args, "allianceActivity", false);
        return SimpleTipWindow::create(std::move(param));
    },
    ScreenOptions().demoFrom([] {
        return plat::Record{{"title", i18nText("tip_default_title")},
                            {"content", i18nText("push_troop_complete", {{"name", DescriptionLT::GetName(80000)}})}};
    })};
}  // namespace

}  // namespace varo
