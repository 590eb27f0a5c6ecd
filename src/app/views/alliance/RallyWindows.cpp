/*
 * Builds two pop-up windows for alliance rallies and registers both with the screen registry. The
 * declaration window keeps one waiting time chosen among six boxes and hands it, with the target
 * point and a troop ceiling, to the march opener. The slot window compares the items owned with
 * the items needed, sends one request and stays until the manager's answer event closes it. Both
 * put their widgets in a WidgetStore under names, and later steps find them again by those names.
 */
#include "app/views/alliance/RallyWindows.h"

#include "app/Mgr.h"
#include "app/config/ltable/BuildLT.h"
#include "app/config/ltable/DescriptionLT.h"
#include "app/constant/Build_Cate.h"
#include "app/constant/objectCate.h"
#include "app/constant/whole/WorldMap.h"
#include "app/controllers/ScreenRegistry.h"
#include "app/kit/march/MarchOpener.h"
#include "app/kit/overlays/WaitingView.h"
#include "app/kit/window/WindowParts.h"
#include "app/models/alliance/AllianceExtMgr.h"
#include "app/models/city/CityItem.h"
#include "app/models/city/CityMgr.h"
#include "app/models/general/BagMgr.h"
#include "app/util/I18n.h"
#include "app/util/functionCommon/Language.h"
#include "app/views/alliance/AllianceWidgets.h"
#include "app/widgets/BindButton.h"
#include "app/widgets/CommonLook.h"
#include "app/widgets/UIPushButton.h"
#include "platform/core/WeakCallback.h"
#include "platform/engine/Label.h"
#include "platform/ui/CheckBox.h"
#include "platform/ui/ImageView.h"

namespace varo {

namespace {
plat::Label* rallyLabel(plat::Node& parent, WidgetStore& widgets, const char* name, const std::string& text, float size,
                        plat::Vec2 at, plat::Vec2 anchor = {0.5f, 0.5f}) {
    auto* l = alliancewidgets::label(parent, widgets, name, size, plat::Color{255, 255, 255}, at, anchor);
    l->setString(text);
    return l;
}

// Both windows stand their two buttons side by side.
UIPushButton* rallyButton(plat::Node& parent, WidgetStore& widgets, const char* name, const std::string& title,
                          float centreX, bool right) {
    // The pair stands evenly about centreX: the right button is shifted by plus kPairOffset, the
    // left one by minus the same amount.
    auto* b = alliancewidgets::button(parent, widgets, name, title,
                                      {centreX + (right ? WindowParts::kPairOffset : -WindowParts::kPairOffset), 45});
    WindowParts::sizeForPair(*b);
    return b;
}

// Arguments without a point give a default MapPoint, and a coordinate that is missing becomes 0,
// so the caller gets a point in either case.
MapPoint rallyPointOf(const plat::Record& args) {
    MapPoint p;
    if (!args.contains("point")) return p;
    const auto& r = args.at("point");
    p.kingdom = integerArg(r, "kingdom").value_or(0);
    p.x = integerArg(r, "x").value_or(0);
    p.y = integerArg(r, "y").value_or(0);
    return p;
}
}  // namespace

// ---- the declaration ----

std::shared_ptr<AllianceDeclareWindow> AllianceDeclareWindow::create(const MapPoint& point, bool isThroneWar) {
    return plat::makeNode<AllianceDeclareWindow>(point, isThroneWar);
}

// Indexes count from 0 while the widget names count from 1: index 2 looks up "btn_check_3". An
// index past the last time gives nullptr.
plat::ui::CheckBox* AllianceDeclareWindow::box(size_t index) const {
    return index < kTimes.size() ? widgets_.get<plat::ui::CheckBox>("btn_check_" + std::to_string(index + 1)) : nullptr;
}

void AllianceDeclareWindow::init(const MapPoint& point, bool isThroneWar) {
    point_ = point;
    isThroneWar_ = isThroneWar;
    initWindow({i18nText("alliance_declare"), std::string("Medium"), std::nullopt, false});
    setName("AllianceDeclareWindow");
    auto* view = contentView();
    const auto size = getViewSize();
    const bool arab = functionCommon::isArabLanguageVersion();
    auto* content = rallyLabel(*view, widgets_, "lab_content", i18nText("alliance_declare_content"), 22,
                               {size.width / 2, size.height - 60}, {0.5f, 1});
    // The fixed width wraps the text and the 0 leaves its height free to grow. This has to be set
    // before the height is read for boxesTop, or the boxes would be placed for an unwrapped text.
    content->setDimensions(440, 0);
    content->setAlignment(arab ? plat::TextHAlignment::Right : plat::TextHAlignment::Left);
    // The boxes start below the text, however many lines it takes: a view 500 high with a text of
    // 60 gives 500 - 80 - 60 - 30 = 330, so the rows lie at 330 and 270.
    const float boxesTop = size.height - 80 - content->getContentSize().height - 30;
    for (size_t i = 0; i < kTimes.size(); ++i) {
        // Three boxes to a row, by whole-number division: index 4 is column 1, row 1.
        const float column = float(i % 3), row = float(i / 3);
        // Mirrored in Arabic: the choices read from the right, each box
        // before its time.
        const float across = 70 + column * (size.width - 100) / 3;
        // In a view 640 wide the columns lie at 70, 250 and 430, and mirrored at 570, 390 and 210.
        const float x = arab ? size.width - across : across, y = boxesTop - row * 60;
        // The box's frame and tick stand as pictures of their own, sized,
        // so that the choice shows without the box's art.
        auto frame = plat::ui::ImageView::create("#check_box_bg.png");
        frame->setName("img_check_" + std::to_string(i + 1));
        frame->setContentSize({44, 44});
        frame->setPosition(x, y);
        view->addChild(frame, 1);
        auto tick = plat::ui::ImageView::create("#check_box_tick.png");
        tick->setName("img_tick_" + std::to_string(i + 1));
        tick->setContentSize({34, 34});
        tick->setPosition(x, y);
        // The drawing order is frame 1, check box 2, tick 3, so the tick is not covered by the box
        // that takes the taps.
        view->addChild(tick, 3);
        // The tick is stored by name because btnCheck() looks it up to show or hide it; the frame
        // does not change and is not stored.
        widgets_.put(tick->getName(), *tick);
        auto box = plat::ui::CheckBox::create("#check_box_bg.png", "#check_box_tick.png");
        const std::string name = "btn_check_" + std::to_string(i + 1);
        box->setName(name);
        box->setContentSize({44, 44});
        box->setTag(int(kTimes[i]));
        box->setPosition(x, y);
        // The index is captured by value, since the loop variable is gone when a tap comes. The
        // window is held weakly, so the box does not keep it alive.
        box->addEventListener(plat::weakly(this, [i](AllianceDeclareWindow& self, plat::ui::CheckBox&,
                                                     plat::ui::CheckBox::EventType) { self.btnCheck(i); }));
        view->addChild(box, 2);
        widgets_.put(name, *box);
        const std::string label = "lab_time_" + std::to_string(i + 1);
        // The times are in seconds and shown in minutes: 300 reads as 5 and 3600 as 60. The label
        // stands 30 beside the box, and its anchor flips in Arabic so that the text runs away from
        // the box.
        rallyLabel(*view, widgets_, label.c_str(),
                   i18nText("alliance_declare_time", {{"time", std::to_string(kTimes[i] / 60)}}), 22,
                   {arab ? x - 30 : x + 30, y}, {arab ? 1.f : 0.f, 0.5f});
    }
    auto* cancel = rallyButton(*view, widgets_, "btn_cancel", i18nText("btn_title_cancel"), size.width / 2, false);
    functionCommon::bindButton(cancel, this, &WindowBase::closeWindow);
    auto* ok = rallyButton(*view, widgets_, "btn_ok", i18nText("btn_title_assembly"), size.width / 2, true);
    functionCommon::bindButton(ok, this, &AllianceDeclareWindow::btnOk);
    // Comes after the loop, because btnCheck() sets the state of boxes and ticks that must already
    // be in the store.
    btnCheck(0);
}

void AllianceDeclareWindow::btnCheck(size_t index) {
    // An index out of range changes nothing: the earlier time and its tick stay.
    if (index >= kTimes.size()) return;
    time_ = kTimes[index];
    for (size_t i = 0; i < kTimes.size(); ++i)
        if (auto* b = box(i)) {
            b->setSelected(i == index);
            // The chosen box is disabled, so a second tap cannot untick it and leave the group
            // without a choice.
            b->setEnabled(i != index);
            if (auto* tick = widgets_.get("img_tick_" + std::to_string(i + 1))) tick->setVisible(i == index);
        }
}

// Collects the march parameters, opens the march screen and closes this window. The parameters are
// a local copy, so they do not depend on the window's fields once it closes.
void AllianceDeclareWindow::btnOk() {
    MarchParam p;
    p.point = point_;
    p.mType = WholeDefine::BattleQueue_Cate::BattleQueue_AllianceBattle;
    // The war hall's capacity at its present level becomes the troop ceiling. Without a current
    // city, with level 0 or with no capacity in the table, maxCount keeps the default of
    // MarchParam.
    if (auto* city = mgr<CityMgr>().GetCurrentCityItem()) {
        const int64_t level = city->GetBuildingLevel(Build_Cate::Build_WarHalls).first;
        if (level > 0)
            if (auto capacity = BuildLT::GetCapacity(Build_Cate::Build_WarHalls, level))
                p.maxCount = int64_t(*capacity);
    }
    p.time = time_;
    // A throne war is the one case in which the flag is false.
    p.isEnenmy = !isThroneWar_;
    marchopener::march(p);
    closeWindow();
}

// ---- one more slot ----

std::shared_ptr<OpenHelpSlotWindow> OpenHelpSlotWindow::create(int64_t oid, int64_t need) {
    return plat::makeNode<OpenHelpSlotWindow>(oid, need);
}

UIPushButton* OpenHelpSlotWindow::openButton() const { return widgets_.get<UIPushButton>("btn_jiesuo"); }

void OpenHelpSlotWindow::init(int64_t oid, int64_t need) {
    oid_ = oid;
    need_ = need;
    // The count is read once here; both the label and the check in btnOpenCheck() use this number
    // for as long as the window stands.
    owned_ = int64_t(mgr<BagMgr>().GetCountByOID(oid_));
    initWindow({i18nText("open_slot"), std::string("Medium"), std::nullopt, true});
    setName("OpenHelpSlotWindow");
    auto* view = contentView();
    const auto size = getViewSize();
    const std::string name = DescriptionLT::GetName(oid_);
    auto icon = plat::ui::ImageView::create(DescriptionLT::GetIcon(oid_).value_or("na.png"));
    icon->setName("img_icon");
    icon->setContentSize({90, 90});
    icon->setPosition(size.width / 2, size.height - 70);
    view->addChild(icon, 2);
    widgets_.put("img_icon", *icon);
    rallyLabel(*view, widgets_, "lab_name", name, 24, {size.width / 2, size.height - 135});
    auto* desc = rallyLabel(*view, widgets_, "lab_desc",
                            i18nText("open_slot_desc", {{"name", name}, {"num", std::to_string(need_)}}), 22,
                            {size.width / 2, size.height - 175});
    // Wraps the description to the window's width less 30 on either side, with the height left
    // free.
    desc->setDimensions(size.width - 60, 0);
    desc->setAlignment(plat::TextHAlignment::Center);
    rallyLabel(*view, widgets_, "lab_own", i18nText("items_lab_own", {{"num", owned_}}), 22,
               {size.width / 2, size.height - 220});
    auto* open = rallyButton(*view, widgets_, "btn_jiesuo", i18nText("open_slot_btn_text"), size.width / 2, true);
    // Having exactly enough will do: 5 owned of 5 needed turns the button on, 4 of 5 leaves it
    // off.
    open->setButtonEnabled(owned_ >= need_);
    functionCommon::bindButton(open, this, &OpenHelpSlotWindow::btnOpenCheck);
    auto* get = rallyButton(*view, widgets_, "btn_get", i18nText("btn_title_getresource"), size.width / 2, false);
    functionCommon::bindButton(get, this, &OpenHelpSlotWindow::btnGetCheck);
    // The answer ends the wait and closes the window: held weakly, as the
    // close takes it away.
    auto answered = [](OpenHelpSlotWindow& w) {
        // The event reaches this window even when it has asked for nothing. Without this check
        // such an event would stop a wait that was not begun here and close the window under the
        // player.
        if (!w.waiting_) return;
        WaitingView::stopWaiting();
        w.closeWindow();
    };
    answer_ =
        mgr<AllianceExtMgr>().addEventListener<AllianceExtMgr::OpenHelpSlotAnswered>(plat::weakly(this, answered));
}

void OpenHelpSlotWindow::btnOpenCheck() {
    // Repeats the button's condition, because the method is public and can be called without a
    // tap.
    if (waiting_ || owned_ < need_) return;
    // One request a tap: the items are spent once, and the answer closes.
    waiting_ = true;
    openButton()->setButtonEnabled(false);
    // The waiting display is paired with stopWaiting() in the answer handler, which acts only
    // while waiting_ is set. So waiting_ is set before the request goes out, in case the answer
    // comes at once.
    WaitingView::startWaiting(openButton());
    mgr<AllianceExtMgr>().OpenHelpSlot();
}

void OpenHelpSlotWindow::btnGetCheck() {
    ScreenRegistry::global().open(VARO_SCREEN("PropGetController"),
                                  {{"managerid", objectCateID::BATTLE_SLOT_SHOP_ITEM},
                                   {"title", DescriptionLT::GetName(objectCateID::BATTLE_SLOT_SHOP_ITEM)}});
    closeWindow();
}

void OpenHelpSlotWindow::onCleanup() {
    // Ends the subscription before the base class cleans up, so no answer reaches a window that is
    // being taken down.
    answer_.cancel();
    WindowBase::onCleanup();
}

namespace {
// args: {point {kingdom, x, y}[, fortressID][, isThroneWar]}.
const ScreenRegistration VARO_UNIQUE_NAME(declareRegistration){
    "AllianceDeclareWindow", ScreenKind::Window,
    [](const plat::Record& args) {
        // The value counts only if it is a real boolean: a missing key, a number or a string all
        // mean no throne war, and get<bool>() is not tried on another type.
        const bool throne =
            args.contains("isThroneWar") && args["isThroneWar"].is_boolean() && args["isThroneWar"].get<bool>();
        return AllianceDeclareWindow::create(rallyPointOf(args), throne);
    },
    ScreenOptions().demo(R"({"point": {"kingdom": 2, "x": 102, "y": 103}})").z(100)};

// args: {oid, need}.
const ScreenRegistration VARO_UNIQUE_NAME(slotRegistration){
    "OpenHelpSlotWindow", ScreenKind::Window,
    [](const plat::Record& args) {
        // A missing id or amount becomes 0.
        return OpenHelpSlotWindow::create(integerArg(args, "oid").value_or(0), integerArg(args, "need").value_or(0));
    },
    ScreenOptions().demo(R"({"oid": 102020, "need": 5})")};
}  // namespace

}  // namespace varo
