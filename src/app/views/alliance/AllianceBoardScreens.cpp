/*
 * Shows the own alliance's blacklist, edits its badge and writes a message to an alliance's board.
 * The first two screens follow one pattern: read the alliance record, fill the widgets from it,
 * and do both again when the manager reports success. The message screen keeps its text in a
 * visible label and borrows a hidden edit box for the keyboard, so edits pass from the box through
 * a byte limit into the label, and posting reads the label. In each init the widgets come before
 * the step that fills them, because the filling code uses their pointers unchecked.
 */
#include "app/views/alliance/AllianceBoardScreens.h"

#include "app/Mgr.h"
#include "app/controllers/ScreenRegistry.h"
#include "app/controllers/UINavigationController.h"
#include "app/kit/window/WindowParts.h"
#include "app/logic/FilterIllegalLogic.h"
#include "app/models/alliance/AllianceBaseMgr.h"
#include "app/models/alliance/AllianceExtMgr.h"
#include "app/models/player/PlayerMgr.h"
#include "app/util/I18n.h"
#include "app/util/functionCommon/Language.h"
#include "app/views/alliance/AllianceApplication.h"
#include "app/views/alliance/AllianceScreenRules.h"
#include "app/views/alliance/CreateAllianceView.h"
#include "app/widgets/CommonLook.h"
#include "app/widgets/TapHandling.h"
#include "app/widgets/UIPushButton.h"
#include "app/widgets/WidgetFactories.h"
#include "app/widgets/list/UIListView.h"
#include "platform/core/WeakCallback.h"
#include "platform/engine/Director.h"
#include "platform/engine/Label.h"
#include "platform/ui/EditBox.h"
#include "platform/ui/ImageView.h"

namespace varo {

namespace {
constexpr float kBottomMargin = 20;

// Finds the alliance through the player's id, not through an alliance id. Null means there is no
// record to read, and callers have to test for it.
const AllianceBaseMgr::AllianceInfo* ownAlliance() {
    auto got = mgr<AllianceBaseMgr>().GetAllianceInfo(mgr<PlayerMgr>().GetPlayerid());
    return got ? got.value : nullptr;
}

// The action is a member function of the screen, called through a weak callback, so a tap does not
// reach a screen that is gone. The screen owns the button as its child; the returned pointer is
// for later use and must not be deleted.
template <class Screen>
UIPushButton* addButton(Screen& screen, const std::string& name, const std::string& title, plat::Vec2 at,
                        void (Screen::*action)()) {
    auto b = WindowParts::button(look::kConfirmNormal, look::kConfirmNormal, look::kConfirmDisabled, title);
    b->setName(name);
    b->setPosition(at.x, at.y);
    functionCommon::registerButtonEvent(b.get(),
                                        plat::weakly(&screen, [action](Screen& self, UIButton&) { (self.*action)(); }));
    screen.addChild(b, 2);
    return b.get();
}
}  // namespace

// ---- the blacklist ----

std::shared_ptr<AllianceShieldController> AllianceShieldController::create() {
    return plat::makeNode<AllianceShieldController>();
}

void AllianceShieldController::translateWidget() { setTitle(i18nText("alliance_right_2")); }

void AllianceShieldController::init() {
    setName("AllianceShieldController");
    setContentSize(plat::Director::shared().getWinSize());
    aid_ = mgr<AllianceBaseMgr>().GetAllianceID();
    own(mgr<AllianceBaseMgr>().addEventListener<AllianceBaseMgr::AddBlacklistSuccess>(
        [this] { refreshAllianceInfo(); }));
    initData();
    factory::ListParams lp;
    // The bottom margin is both the list's starting height and part of what is taken off its
    // height, so the top edge meets the title bar.
    lp.viewRect = plat::Rect(10, kBottomMargin, 620, getContentSize().height - look::kTitleBarHeight - kBottomMargin);
    auto list = factory::newListView(lp);
    list->setName("list_blacklist");
    list_ = list.get();
    addChild(list, 1);
    initItem();
    translateWidget();
}

// Clearing first means that having no alliance, or a record without a blacklist, gives an empty
// list and not the previous one.
void AllianceShieldController::initData() {
    dataList_.clear();
    if (const auto* own = ownAlliance(); own && own->blacklist)
        for (const auto& p : *own->blacklist) dataList_.push_back(p.pid);
}

void AllianceShieldController::initItem() {
    list_->removeAllItems();
    for (int64_t pid : dataList_) list_->insertCustomItem(AllianceApplicationCell::create(4, pid));
    // The count follows dataList_, one row for each id, so it has to be set again whenever the
    // rows are rebuilt.
    rows_ = dataList_.size();
    list_->reload();
}

// The ids are read again before the rows are built; the other way round the list would show the
// state before the change.
void AllianceShieldController::refreshAllianceInfo() {
    initData();
    initItem();
}

// ---- the badge editor ----

std::shared_ptr<AllianceSignController> AllianceSignController::create() {
    return plat::makeNode<AllianceSignController>();
}

void AllianceSignController::translateWidget() { setTitle(i18nText("alliance_right_8")); }

void AllianceSignController::init() {
    setName("AllianceSignController");
    setContentSize(plat::Director::shared().getWinSize());
    const float w = getContentSize().width;
    const float top = getContentSize().height - look::kTitleBarHeight;
    auto picker = AllianceChangeBadgeWidget::create();
    // Offsets run from the middle and from under the title bar: on a screen 640 wide the picker
    // starts at x 70 and the two buttons stand at 180 and 460.
    picker->setPosition(w / 2 - 250, top - 330);
    picker_ = picker.get();
    addChild(picker, 1);
    addButton(*this, "btn_reset", i18nText("btn_title_reset"), {w / 2 - 140, top - 400},
              &AllianceSignController::btnResetCheck);
    confirm_ = addButton(*this, "btn_confirm", i18nText("btn_title_accept"), {w / 2 + 140, top - 400},
                         &AllianceSignController::btnConfirmCheck);
    own(mgr<AllianceExtMgr>().addEventListener<AllianceExtMgr::SetAllianceBadgeSuccess>([this] { refreshLayer(); }));
    // Comes after the picker and the confirm button are made, as it writes to both.
    initData();
    translateWidget();
}

// Without an alliance record the ids keep their last values, 0 on the first call. The top picture
// is the badge and the bottom one the flag. Confirm is enabled again here, which is how it comes
// back after btnConfirmCheck has turned it off.
void AllianceSignController::initData() {
    if (const auto* own = ownAlliance()) {
        topUrl_ = own->row.topUrl;
        bottomUrl_ = own->row.bottomUrl;
    }
    // The record's ids go through the picker's clamping lookup, never
    // straight into a frame name.
    picker_->setFlagTexture(double(bottomUrl_));
    picker_->setBadgeTexture(double(topUrl_));
    confirm_->setButtonEnabled(true);
}

// Goes back to the ids of the alliance record, dropping whatever was picked since.
void AllianceSignController::btnResetCheck() { initData(); }

void AllianceSignController::btnConfirmCheck() {
    // Turned off before the request so that a second tap does not send it twice. The success event
    // leads to initData, which turns it on again.
    confirm_->setButtonEnabled(false);
    mgr<AllianceExtMgr>().SetAllianceBadge(picker_->getCurBadgeID(), picker_->getCurFlagID());
}

// Runs on the success event and loads the picker from the record again, not from what was picked.
void AllianceSignController::refreshLayer() { initData(); }

// ---- the message-board input ----

std::shared_ptr<InputAllianceDiscussController> InputAllianceDiscussController::create(int64_t aid) {
    return plat::makeNode<InputAllianceDiscussController>(aid);
}

void InputAllianceDiscussController::translateWidget() { setTitle(i18nText("input_discuss")); }

void InputAllianceDiscussController::init(int64_t aid) {
    setName("InputAllianceDiscussController");
    setContentSize(plat::Director::shared().getWinSize());
    aid_ = aid;
    const float w = getContentSize().width;
    const float top = getContentSize().height - look::kTitleBarHeight - 20;
    const bool arab = functionCommon::isArabLanguageVersion();
    auto frame = WindowParts::stretched("#common_bk_1.png", {520, 290});
    frame->setPosition(w / 2, top - 145);
    addChild(frame, 0);
    auto label = WindowParts::label("", 23, {255, 255, 255},
                                    arab ? plat::TextHAlignment::Right : plat::TextHAlignment::Left, {500, 270});
    label->setName("lab_content");
    label->setPosition(w / 2, top - 145);
    text_ = label.get();
    addChild(label, 1);
    // One unit in size and hidden: it takes the keyboard's input, while the label above shows the
    // text.
    auto box = plat::ui::EditBox::create({1, 1}, "");
    box->setName("txt_content");
    box->setMaxLength(int(alliancescreens::kBoardBytes));
    box->setVisible(false);
    box_ = box.get();
    addChild(box);
    box_->registerEditHandler(
        [this](plat::ui::EditBox::EditEvent e, plat::ui::EditBox&) { onEdit(static_cast<int>(e)); });
    auto tap = factory::newLayer();
    tap->setName("panel_touch");
    tap->setContentSize({500, 270});
    // Covers the label's area: 500 by 270 centred at top - 145 reaches down 135 more, to top -
    // 280, and 250 to the left of the middle.
    tap->setPosition(w / 2 - 250, top - 280);
    addChild(tap, 2);
    functionCommon::addWidgetTouchEventListener(
        tap.get(), plat::weakly(this, [](InputAllianceDiscussController& self, plat::Node&) { self.openKeyboard(); }));
    auto len = factory::newLabel("", 22, plat::Color{255, 255, 255});
    len->setName("lab_len");
    len->setAnchorPoint({1, 0.5f});
    len->setPosition(w / 2 + 250, top - 305);
    len_ = len.get();
    addChild(len, 1);
    post_ = addButton(*this, "btn_post", i18nText("alliance_discuss_review"), {w / 2, top - 370},
                      &InputAllianceDiscussController::postDiscuss);
    // Needs the label, the counter and the post button, so it runs after the last of them is made.
    // With the label still empty it shows a count of 0.
    refreshCounter();
    translateWidget();
}

void InputAllianceDiscussController::viewDidLoad() {
    // posting_ stays set on success, so the button remains off while the screen is being popped.
    own(mgr<AllianceExtMgr>().addEventListener<AllianceExtMgr::LeaveMessageBoardSuccess>([] {
        if (auto stack = gNavigationController()) stack->popViewControllerAnimated(true);
    }));
    // A refused post keeps the text and may be sent again.
    own(mgr<AllianceExtMgr>().addEventListener<AllianceExtMgr::LeaveMessageBoardRefused>([this] {
        posting_ = false;
        refreshCounter();
    }));
}

void InputAllianceDiscussController::openKeyboard() { box_->beginEditing(); }

// The label is the lasting copy of the text. Began loads it into the box, Changed checks each edit
// and mirrors it back, and Return stores the final text and empties the box.
void InputAllianceDiscussController::onEdit(int event) {
    using E = plat::ui::EditBox::EditEvent;
    const auto e = static_cast<E>(event);
    if (e == E::Began) {
        box_->setText(text_->getString());
        oldText_ = text_->getString();
        oldLen_ = oldText_.size();
        return;
    }
    if (e == E::Changed) {
        std::string t = box_->getText();
        // oldLen_ counts the bytes kept from the last accepted text, and the tail beyond that text
        // counts as added. From "hello" to "hello you" is 5 + 4 = 9; cutting back to "hel" lowers
        // it to 3 with nothing added. After an accepted edit it equals the size of oldText_.
        if (t.size() < oldLen_) oldLen_ = t.size();
        const std::string added = t.size() > oldText_.size() ? t.substr(oldText_.size()) : std::string();
        // Sizes are bytes, not characters: with two bytes left, a character of three bytes is
        // refused although it is a single one.
        if (oldLen_ + added.size() > alliancescreens::kBoardBytes) {
            t = oldText_;  // the whole edit is refused
        } else {
            oldText_ = t;
            oldLen_ += added.size();
        }
        text_->setString(t);
        // The box is written back only where it differs, which is after a refused edit; otherwise
        // it already holds this text.
        if (box_->getText() != t) box_->setText(t);
        refreshCounter();
        return;
    }
    if (e == E::Return) {
        // Taken before the box is emptied, and cut once more because this text comes straight from
        // the box and not from the last accepted edit.
        const std::string cut = alliancescreens::cutBytes(box_->getText());
        box_->setText("");
        text_->setString(cut);
        refreshCounter();
    }
}

void InputAllianceDiscussController::refreshCounter() {
    const std::string& t = text_->getString();
    len_->setString(std::to_string(t.size()) + "/" + std::to_string(alliancescreens::kBoardBytes));
    // Off while a post waits for its answer.
    post_->setButtonEnabled(!posting_ && alliancescreens::hasContent(t));
}

void InputAllianceDiscussController::postDiscuss() {
    const std::string t = text_->getString();
    // Checked here as well as on the button, since this method is public and can be called without
    // a tap.
    if (posting_ || !alliancescreens::hasContent(t)) return;
    // Set before refreshCounter, which reads it to turn the button off, and before the request, so
    // that a refusal can clear it afterwards.
    posting_ = true;
    refreshCounter();
    // The text is cut to the byte limit first and filtered after that, so the filter sees just
    // what fits on the board.
    mgr<AllianceExtMgr>().LeaveAllianceMessage(FilterIllegalLogic::filter(alliancescreens::cutBytes(t)), aid_);
}

namespace {
const ScreenRegistration VARO_UNIQUE_NAME(shield){
    "AllianceShieldController", ScreenKind::Screen,
    [](const plat::Record&) { return AllianceShieldController::create(); },
    ScreenOptions().fills("list_blacklist").waits()};
const ScreenRegistration VARO_UNIQUE_NAME(sign){"AllianceSignController", ScreenKind::Screen,
                                                [](const plat::Record&) { return AllianceSignController::create(); }};
// args: {aid} the alliance whose board receives the post (absent: the own).
const ScreenRegistration VARO_UNIQUE_NAME(input){
    "InputAllianceDiscussController", ScreenKind::Screen, [](const plat::Record& args) {
        // The own alliance stands unless an integer is given: an "aid" passed as text is ignored,
        // while an integer 0 is taken as it is.
        int64_t aid = mgr<AllianceBaseMgr>().GetAllianceID();
        if (args.is_object() && args.contains("aid") && args["aid"].is_number_integer())
            aid = args["aid"].get<int64_t>();
        return InputAllianceDiscussController::create(aid);
    }};
}  // namespace

}  // namespace varo
