/*
 * Builds three full-window screens that change settings of the player's own alliance: a text
 * editor, a language picker and an on/off switch. Each init reads the alliance row cached in
 * AllianceBaseMgr, adds its widgets as children and keeps raw pointers to the ones it updates
 * later. A button then sends the new value through a manager. The text editor also serves as the
 * editor of the battle notice, which goes through WorldMapMgr instead. Answers come back as
 * manager events, for which the editor and the language screen listen. The registrations at the
 * end let the screens be made by name.
 */
#include "app/views/alliance/AllianceSettingScreens.h"

#include "app/Mgr.h"
#include "app/controllers/ScreenRegistry.h"
#include "app/kit/overlays/WaitingView.h"
#include "app/kit/window/WindowParts.h"
#include "app/logic/FilterIllegalLogic.h"
#include "app/models/ErrHandle.h"
#include "app/models/alliance/AllianceBaseMgr.h"
#include "app/models/player/PlayerMgr.h"
#include "app/models/worldmap/WorldMapMgr.h"
#include "app/util/I18n.h"
#include "app/util/functionCommon/Language.h"
#include "app/views/alliance/AllianceScreenRules.h"
#include "app/views/alliance/CreateAllianceView.h"
#include "app/widgets/BindButton.h"
#include "app/widgets/CommonLook.h"
#include "app/widgets/PopupPlacement.h"
#include "app/widgets/TapHandling.h"
#include "app/widgets/UIPushButton.h"
#include "app/widgets/WidgetFactories.h"
#include "platform/core/WeakCallback.h"
#include "platform/engine/Director.h"
#include "platform/engine/Label.h"
#include "platform/ui/EditBox.h"
#include "platform/ui/ImageView.h"

namespace varo {

namespace {

// Looks the alliance up by the player's id. The result is null when the manager has no info for
// that player, so a caller must test it before it reads `row`.
const AllianceBaseMgr::AllianceInfo* settingOwnAlliance() {
    auto got = mgr<AllianceBaseMgr>().GetAllianceInfo(mgr<PlayerMgr>().GetPlayerid());
    return got ? got.value : nullptr;
}
}  // namespace

// ---- the text editor ----

std::shared_ptr<AllianceDescribeController> AllianceDescribeController::create(bool battleNotice,
                                                                               const std::string& contentStr) {
    return plat::makeNode<AllianceDescribeController>(battleNotice, contentStr);
}

void AllianceDescribeController::translateWidget() {
    setTitle(i18nText(notice_ ? "battle_notice_str" : "alliance_right_6"));
}

// Everything here hangs on `notice_`: the length limit, the size of the text area, where the first
// text comes from and whether the tips are shown. It is therefore set before anything else reads
// it, and translateWidget, which picks the title by it, runs last.
void AllianceDescribeController::init(bool battleNotice, const std::string& contentStr) {
    setName("AllianceDescribeController");
    setContentSize(plat::Director::shared().getWinSize());
    notice_ = battleNotice;
    longest_ = notice_ ? kNoticeChars : kDescriptionChars;
    const bool arab = functionCommon::isArabLanguageVersion();
    const plat::Size area = notice_ ? plat::Size{550, 500} : plat::Size{550, 190};
    const float w = getContentSize().width;
    const float top = getContentSize().height - look::kTitleBarHeight - 20;
    // The frame is 20 larger than the text area both ways and shares its centre, which leaves a
    // margin of 10 on each side.
    auto frame = WindowParts::stretched("#common_bk_1.png", {area.width + 20, area.height + 20});
    frame->setPosition(w / 2, top - area.height / 2 - 10);
    addChild(frame, 0);
    std::string initial = contentStr;
    // `contentStr` counts for the battle notice alone. The description starts from the cached
    // introduction, or from the literal "text" when there is no alliance row.
    if (!notice_) {
        const auto* own = settingOwnAlliance();
        initial = own ? own->row.introduction : "text";
    }
    auto label = WindowParts::label(initial, 26, {255, 255, 255},
                                    arab ? plat::TextHAlignment::Right : plat::TextHAlignment::Left, area);
    label->setName("lab_text");
    label->setPosition(w / 2, top - area.height / 2 - 10);
    text_ = label.get();
    addChild(label, 1);
    // The edit box is one unit in size and hidden. It lends the keyboard and the length limit,
    // while the label shows the text, so the two are kept in step by the handler below.
    auto box = plat::ui::EditBox::create({1, 1}, "");
    box->setName("editbox_text");
    box->setMaxLength(int(longest_));
    box->setVisible(false);
    box_ = box.get();
    addChild(box);
    // Text goes from label to box when editing begins and from box to label on each change and on
    // return.
    box_->registerEditHandler([this](plat::ui::EditBox::EditEvent e, plat::ui::EditBox& b) {
        using E = plat::ui::EditBox::EditEvent;
        if (e == E::Began) b.setText(text_->getString());
        if (e == E::Changed || e == E::Return) text_->setString(b.getText());
        // The box is emptied only after its text has reached the label; the other way round,
        // return would wipe the label. The next Began fills the box again.
        if (e == E::Return) b.setText("");
        refreshCounter();
    });
    // The touch layer covers the text area exactly and is placed by its lower left corner: the
    // label's centre is at top - height / 2 - 10, so its lower edge is at top - height - 10. It
    // lies above the label and the frame to catch the tap that opens the keyboard.
    auto tap = factory::newLayer();
    tap->setName("panel_touch");
    tap->setContentSize(area);
    tap->setPosition(w / 2 - area.width / 2, top - area.height - 10);
    addChild(tap, 2);
    functionCommon::addWidgetTouchEventListener(
        tap.get(), plat::weakly(this, [](AllianceDescribeController& self, plat::Node&) { self.beginEdit(); }));
    // `y` runs down the screen to the save button. The battle notice puts the button at top - 500
    // - 50 - 20 = top - 570. The description first places the tips at top - 240 and then moves
    // down by half their height plus 60, so longer tips push the button lower.
    float y = top - area.height - 50;
    if (!notice_) {
        auto tips = WindowParts::label(i18nText("alliance_describe_tips"), 22, {200, 200, 200},
                                       arab ? plat::TextHAlignment::Right : plat::TextHAlignment::Left, {550, 0});
        tips->setName("lab_tips");
        tips->setPosition(w / 2, y);
        y -= tips->getContentSize().height / 2 + 60;
        addChild(tips, 1);
    }
    auto counter = factory::newLabel("", 22, plat::Color{255, 255, 255});
    counter->setName("lab_num");
    // Anchored at its right end, so the counter grows to the left and stays flush with the text
    // area.
    counter->setAnchorPoint({1, 0.5f});
    counter->setPosition(w / 2 + area.width / 2, top - area.height - 25);
    counter_ = counter.get();
    addChild(counter, 1);
    auto save = WindowParts::button(look::kConfirmNormal, look::kConfirmNormal, look::kConfirmDisabled,
                                    i18nText("btn_title_update"));
    save->setName("btn_check");
    save->setPosition(w / 2, y - 20);
    functionCommon::bindButton(save.get(), this, &AllianceDescribeController::btnCheckCallback);
    addChild(save, 1);
    // An updated battle notice leaves the editor for the main screen. This event ends the wait
    // that btnCheckCallback starts.
    own(mgr<WorldMapMgr>().addEventListener<WorldMapMgr::UpdateBattleNotice>([] { functionCommon::popToMain(); }));
    refreshCounter();
    translateWidget();
}

// Shows the used length over the limit, such as 12/120 when charCount gives 12 for a description.
// It needs the label, the counter and `longest_`, so init calls it only once all three are set.
void AllianceDescribeController::refreshCounter() {
    counter_->setString(std::to_string(alliancescreens::charCount(text_->getString())) + "/" +
                        std::to_string(longest_));
}

void AllianceDescribeController::beginEdit() { box_->beginEditing(); }

// Takes the text from the label, not from the edit box, which is empty once editing has ended with
// return. The empty check comes before the filter, so it judges what the player typed and not what
// the filter makes of it.
void AllianceDescribeController::btnCheckCallback() {
    const std::string text = text_->getString();
    // An empty text is never sent; blanks are.
    if (text.empty()) return;
    const std::string filtered = FilterIllegalLogic::filter(text);
    // The notice shows the waiting view until its event arrives. The description is sent without a
    // waiting view, and the screen stays open.
    if (notice_) {
        mgr<WorldMapMgr>().ReqBattleNoticeUpdate(filtered);
        WaitingView::startWaiting();
        return;
    }
    mgr<AllianceBaseMgr>().EditIntroduction(filtered);
}

// ---- the language ----

std::shared_ptr<AllianceLanguageChangeController> AllianceLanguageChangeController::create() {
    return plat::makeNode<AllianceLanguageChangeController>();
}

void AllianceLanguageChangeController::translateWidget() { setTitle(i18nText("alliance_right_change_language")); }

// The picker has to exist before selectCached runs, both at the end of this method and in the
// event handler.
void AllianceLanguageChangeController::init() {
    setName("AllianceLanguageChangeController");
    setContentSize(plat::Director::shared().getWinSize());
    const float w = getContentSize().width;
    auto picker = AllianceLanguageSetItem::create();
    picker->setPosition(w / 2 - 250, getContentSize().height - look::kTitleBarHeight - 5 - 80);
    picker_ = picker.get();
    addChild(picker, 1);
    auto sure = WindowParts::button("button_l_confirm_normal_1.png", "button_l_confirm_normal_1.png",
                                    "button_l_confirm_normal_1.png", i18nText("btn_title_sure"));
    sure->setName("btn_sure");
    sure->setPosition(w / 2, picker->getPositionY() - 50 - 40);
    functionCommon::bindButton(sure.get(), this, &AllianceLanguageChangeController::btnSureCallback);
    addChild(sure, 1);
    // The change is confirmed by the manager's event and not by the tap. The picker is then set
    // again from the cached row, so it shows what the manager holds.
    own(mgr<AllianceBaseMgr>().addEventListener<AllianceBaseMgr::AllianceLanguageChange>([this] {
        ErrHandle::PopupTip(ErrHandle::tipOfKey("tip_change_success"));
        selectCached();
    }));
    selectCached();
    translateWidget();
}

// Without an alliance row the picker keeps the choice it has.
void AllianceLanguageChangeController::selectCached() {
    if (const auto* own = settingOwnAlliance()) picker_->setDefaultLanguage(own->row.language);
}

// Sends whatever the picker holds, even when it equals the cached language.
void AllianceLanguageChangeController::btnSureCallback() {
    mgr<AllianceBaseMgr>().SetAllianceLanguage(picker_->getLanguageValue());
}

// ---- the recruitment switch ----

std::shared_ptr<AllianceSetRecruitController> AllianceSetRecruitController::create() {
    return plat::makeNode<AllianceSetRecruitController>();
}

void AllianceSetRecruitController::translateWidget() { setTitle(i18nText("alliance_right_7")); }

void AllianceSetRecruitController::init() {
    setName("AllianceSetRecruitController");
    setContentSize(plat::Director::shared().getWinSize());
    // Without an alliance row `on_` keeps its default, true.
    if (const auto* own = settingOwnAlliance()) on_ = own->row.isAutoJoin != 0;
    const float w = getContentSize().width;
    const float y = getContentSize().height - 370;
    auto tips = factory::newLabel(i18nText("alliance_recruit_tips"), 24, plat::Color{255, 255, 255});
    tips->setName("lab_tips");
    tips->setAnchorPoint({0, 0.5f});
    tips->setPosition(40, y + 80);
    addChild(tips, 1);
    auto track = WindowParts::stretched("#common_bk_1.png", {120, 50});
    track->setName("panel_btn");
    track->setPosition(w - 120, y + 80);
    track->setTouchEnabled(true);
    functionCommon::addWidgetTouchEventListener(
        track.get(),
        plat::weakly(this, [](AllianceSetRecruitController& self, plat::Node&) { self.btnTurnOnCallback(); }));
    track_ = track.get();
    addChild(track, 1);
    auto knob = WindowParts::stretched("#common_bk_1.png", {50, 46});
    knob->setName("img_switch");
    knob_ = knob.get();
    // The knob is a child of the track, so draw places it in the track's own coordinates. Both
    // pointers must be set before draw is called.
    track_->addChild(knob);
    draw();
    translateWidget();
}

// Puts the knob flush with the right end when on and the left end when off. With a track of 120
// and a knob of 50 its centre is at 120 - 25 = 95 or at 25.
void AllianceSetRecruitController::draw() {
    const float trackW = track_->getContentSize().width, knobW = knob_->getContentSize().width;
    knob_->setPosition(on_ ? trackW - knobW / 2 : knobW / 2, track_->getContentSize().height / 2);
}

// The switch moves at once, without waiting for an answer, and the new state is sent as 1 or 0.
// After init, `on_` changes only here.
void AllianceSetRecruitController::btnTurnOnCallback() {
    on_ = !on_;
    draw();
    mgr<AllianceBaseMgr>().SetAutoJoin(on_ ? 1 : 0);
}

namespace {
// Reads an optional argument as a number: true gives 1, false gives 0 and an integer comes back as
// it is. A missing key, arguments that are no object and a value of another type, such as the
// string "1", all give 0.
int64_t flag(const plat::Record& args, const char* key) {
    if (!args.is_object() || !args.contains(key)) return 0;
    const auto& v = args[key];
    if (v.is_boolean()) return v.get<bool>() ? 1 : 0;
    return v.is_number_integer() ? v.get<int64_t>() : 0;
}
// args: {isBattleNoticeType, contentStr}; none: the description.
const ScreenRegistration VARO_UNIQUE_NAME(describe){
    "AllianceDescribeController", ScreenKind::Screen, [](const plat::Record& args) {
        // A missing `contentStr`, or one that is not a string, leaves the text empty instead of
        // failing.
        std::string content;
        if (args.is_object() && args.contains("contentStr") && args["contentStr"].is_string())
            content = args["contentStr"].get<std::string>();
        return AllianceDescribeController::create(flag(args, "isBattleNoticeType") != 0, content);
    }};
const ScreenRegistration VARO_UNIQUE_NAME(language){
    "AllianceLanguageChangeController", ScreenKind::Screen,
    [](const plat::Record&) { return AllianceLanguageChangeController::create(); }};
const ScreenRegistration VARO_UNIQUE_NAME(recruit){
    "AllianceSetRecruitController", ScreenKind::Screen,
    [](const plat::Record&) { return AllianceSetRecruitController::create(); }};
}  // namespace

}  // namespace varo
