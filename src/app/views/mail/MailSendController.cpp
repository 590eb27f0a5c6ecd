/*
 * Runs the compose screen for a mail to a list of receivers or, with isBattleType, a battle mail
 * without one. The title is kept in title_ and the content in its label; typing, a chosen phrase
 * and the reset button change them, then call refreshSendState to decide whether the send button
 * works. btnSendClick filters both texts and hands them to MailMgr, whose SendAnswered event
 * reaches answered: an error leaves the texts, success closes the screen. loadView has to come
 * first, since the later steps use the widgets it loads.
 */
#include "app/views/mail/MailSendController.h"

#include "app/ModuleMgr.h"
#include "app/config/ltable/PlayerLT.h"
#include "app/controllers/ScreenRegistry.h"
#include "app/controllers/UINavigationController.h"
#include "app/controllers/WidgetPlacing.h"
#include "app/logic/FilterIllegalLogic.h"
#include "app/models/ErrHandle.h"
#include "app/models/gViewEvent.h"
#include "app/models/mail/MailMgr.h"
#include "app/models/player/other/OtherMgr.h"
#include "app/resmgr/ResLoadMgr.h"
#include "app/util/I18n.h"
#include "app/util/functionCommon/Language.h"
#include "app/views/mail/MailBodies.h"
#include "app/views/mail/MailRules.h"
#include "app/widgets/BindButton.h"
#include "app/widgets/TapHandling.h"
#include "app/widgets/UIButton.h"
#include "app/widgets/UIPushButton.h"
#include "app/widgets/WidgetFactories.h"
#include "app/widgets/WidgetText.h"
#include "platform/core/FrameLoop.h"
#include "platform/core/Record.h"
#include "platform/core/WeakCallback.h"
#include "platform/engine/Director.h"
#include "platform/ui/Layout.h"
#include "platform/ui/Text.h"

namespace varo {

namespace {
using plat::ui::EditBox;
constexpr float kTitleFieldX = 366, kTitleFieldXArabic = 272, kTitleFieldY = 640;
constexpr float kPhraseY = 150, kPhraseScale = 0.6f;
// The display no taller than this lifts the panel while the keyboard is up.
constexpr float kShortDisplay = 856, kKeyboardLift = -126;
constexpr double kTouchBackDelay = 1;
}  // namespace

std::shared_ptr<MailSendController> MailSendController::create(Param param) {
    std::shared_ptr<MailSendController> screen(new MailSendController());
    screen->setName("MailSendController");
    screen->param_ = std::move(param);
    // title_ is what gets sent, whatever the box shows, so a title given by the caller counts even
    // before the box exists or is touched.
    screen->title_ = screen->param_.mailTittle;
    return screen;
}

// Looks through the whole navigation stack, not just its top. loadView and onCleanup use the
// answer to leave kChatSheets alone while a chat screen is open.
bool MailSendController::chatOpen() const {
    auto stack = gNavigationController();
    if (!stack) return false;
    for (const auto& c : stack->viewControllers())
        if (c && c->getName() == "ChatController") return true;
    return false;
}

void MailSendController::loadView() {
    // panel_ marks a finished load: a second call ends here, and after a failed load it stays
    // null, which makes bindWidget return at once.
    if (panel_) return;
    if (!chatOpen()) {
        mgr<ResLoadMgr>().loadUITexturePacker(kChatSheets);
        // Remembered so that onCleanup unloads the sheets only if this screen loaded them.
        sheetsLoaded_ = true;
    }
    const plat::Size win = plat::Director::shared().getWinSize();
    setContentSize(win);
    auto loaded = factory::loadLayer(kLayout, &widgets_);
    if (!loaded) return;
    // The layout's top edge stands below the title bar.
    loaded->root->setPosition(0, win.height - kTopGap - loaded->root->getContentSize().height);
    addChild(loaded->root, 1);
    panel_ = &widgets_.require("panel_temp");
}

void MailSendController::bindWidget() {
    if (!panel_) return;
    const bool arabic = functionCommon::isArabLanguageVersion();
    titleBox_ = EditBox::create({400, 40}, "spr9_gray_2.png");
    titleBox_->setName("edit_title");
    titleBox_->setFontSize(24);
    titleBox_->setMaxLength(mailrules::kTitleMax);
    titleBox_->setPosition(arabic ? kTitleFieldXArabic : kTitleFieldX, kTitleFieldY);
    titleBox_->registerEditHandler(plat::weakly(
        this, [](MailSendController& self, EditBox::EditEvent e, EditBox& box) { self.titleEvent(e, box); }));
    panel_->addChild(titleBox_, 2);
    titleOverlay_ = &widgets_.require<plat::ui::Text>("lab_title_show");

    // The content is typed into an input nobody sees and shown in the label.
    contentBox_ = EditBox::create({1, 1});
    contentBox_->setName("edit_content");
    // The limit holds for typing in this box only. Content from the parameters or from a phrase
    // goes straight to the label through setContent, which cuts nothing.
    contentBox_->setMaxLength(mailrules::kContentMax);
    contentBox_->setOpacity(0);
    contentBox_->registerEditHandler(plat::weakly(
        this, [](MailSendController& self, EditBox::EditEvent e, EditBox& box) { self.contentEvent(e, box); }));
    panel_->addChild(contentBox_, 2);
    contentLabel_ = &widgets_.require<plat::ui::Text>("lab_content_show");
    touchArea_ = &widgets_.require<plat::ui::Layout>("panel_touch");
    touchArea_->setTouchEnabled(true);
    // The tap is taken by the panel over the shown text, since the input itself is only 1 by 1 and
    // transparent.
    functionCommon::registerWidgetTouchEventListener(
        touchArea_,
        plat::weakly(this, [](MailSendController& self, plat::ui::Widget&) { self.openContentKeyboard(); }));

    factory::ButtonParams phrase;
    phrase.normal = phrase.pressed = phrase.disabled = "#icon_chat_help_word.png";
    auto button = factory::newButton(phrase);
    button->setName("btn_phrase");
    button->setScale(kPhraseScale);
    button->setPosition(panel_->getContentSize().width / 2, kPhraseY);
    functionCommon::bindButton(button.get(), this, &MailSendController::openPhrases);
    panel_->addChild(button, 3);

    functionCommon::bindButton(widgets_.get<UIButton>("btn_send"), this, &MailSendController::btnSendClick);
    functionCommon::bindButton(widgets_.get<UIButton>("btn_reset"), this, &MailSendController::btnRestClick);
    // Both listeners capture this directly, so their subscriptions are kept as members and
    // cancelled in onCleanup.
    answer_ = mgr<MailMgr>().addEventListener([this](const MailMgr::SendAnswered& e) { answered(e.err); });
    phrases_ = gViewEvent().addEventListener(
        [this](const ViewEvents::QuickPhraseChosen& e) { phraseChosen(e.title, e.phrase); });
}

void MailSendController::translateWidget() {
    setTitle(param_.title.empty() ? i18nText("mail_tittle") : param_.title);
    setText(widgets_, "lab_rec_str", i18nText("mail_receive"));
    setText(widgets_, "lab_title_str", i18nText("mail_title_str"));
    if (auto* send = widgets_.get<UIButton>("btn_send")) send->setButtonLabelString(i18nText("btn_send_mail"));
    if (auto* reset = widgets_.get<UIButton>("btn_reset")) reset->setButtonLabelString(i18nText("btn_title_reset"));
    if (titleBox_) {
        titleBox_->setPlaceHolder(i18nText("mail_send_title"));
        if (!param_.mailTittle.empty()) titleBox_->setText(param_.mailTittle);
    }
    // A title from the parameters shows in the box, so the overlay starts empty; phraseChosen is
    // what fills it.
    if (titleOverlay_) titleOverlay_->setString("");
    setContent(param_.mailContent);
}

void MailSendController::viewDidLoad() {
    std::string receivers;
    if (param_.isBattleType) {
        receivers = i18nText("all_player_str");
    } else {
        auto& others = mgr<OtherMgr>();
        receivers = mailrules::receiversText(param_.receiveList, [&others](int64_t id) -> std::optional<std::string> {
            if (auto p = others.GetPlayerData(id)) return p->playerName;
            return std::nullopt;
        });
    }
    // The receivers line is fitted to kReceiversWidth at the label's own font size; 24 serves only
    // when the layout has no such label.
    float size = 24;
    if (auto* label = widgets_.get<plat::ui::Text>("lab_receive")) size = label->getFontSize();
    setText(widgets_, "lab_receive", functionCommon::convertOmissionText(kReceiversWidth, receivers, size).text);
    if (auto* caption = widgets_.get<plat::ui::Text>("lab_rec_str"))
        if (auto* label = widgets_.get<plat::ui::Text>("lab_receive")) mailview::placeAfterCaption(*caption, *label);
    // translateWidget fills in the texts without touching the send button, so its first state is
    // set here.
    refreshSendState();
}

const std::string& MailSendController::contentText() const {
    // The function returns a reference, so a missing label needs an empty string that outlives the
    // call.
    static const std::string none;
    return contentLabel_ ? contentLabel_->getString() : none;
}

// Label and counter are written together here so that they agree. The send button is not
// refreshed; a caller that changes the content has to call refreshSendState afterwards.
void MailSendController::setContent(const std::string& text) {
    if (contentLabel_) contentLabel_->setString(text);
    setText(widgets_, "lab_count", mailrules::counterText(text));
}

void MailSendController::refreshSendState() {
    // A title of blanks alone keeps the button off, and so does a mail still out, whatever the
    // texts; answered asks again once the reply is in.
    sendEnabled_ =
        mailrules::hasVisibleText(title_) && mailrules::hasVisibleText(contentText()) && !mgr<MailMgr>().sendOut();
    if (auto* send = widgets_.get<UIButton>("btn_send")) send->setButtonEnabled(sendEnabled_);
}

void MailSendController::titleEvent(EditBox::EditEvent e, EditBox& box) {
    // The first event hides the overlay, and nothing here shows it again. The box takes over
    // title_ at that moment, so editing goes on from the current title, a phrase's title included.
    if (titleOverlay_ && titleOverlay_->isVisible()) {
        titleOverlay_->setVisible(false);
        box.setText(title_);
    }
    if (e == EditBox::EditEvent::Changed || e == EditBox::EditEvent::Return || e == EditBox::EditEvent::Ended) {
        title_ = box.getText();
        refreshSendState();
    }
}

void MailSendController::openContentKeyboard() {
    if (!contentBox_ || !touchArea_) return;
    // Off until kTouchBackDelay after editing ends: another tap in between would begin editing
    // again and shift the panel a second time.
    touchArea_->setTouchEnabled(false);
    if (panel_ && plat::Director::shared().getWinSize().height <= kShortDisplay)
        panel_->setPosition(panel_->getPositionX(), panel_->getPositionY() + kKeyboardLift);
    contentBox_->beginEditing();
}

void MailSendController::contentEvent(EditBox::EditEvent e, EditBox& box) {
    switch (e) {
        case EditBox::EditEvent::Began:
            // Typing goes on after what the label shows.
            box.setText(contentText());
            break;
        case EditBox::EditEvent::Changed:
            setContent(box.getText());
            refreshSendState();
            break;
        case EditBox::EditEvent::Ended: {
            // The text must reach the label before the box is emptied. The label then holds the
            // only copy, which the next Began puts back into the box.
            setContent(box.getText());
            box.setText("");
            refreshSendState();
            // Undoes the shift made by openContentKeyboard, by the same height test and the same
            // amount: a panel at y 0 goes to -126 and back to 0. Change both places together.
            if (panel_ && plat::Director::shared().getWinSize().height <= kShortDisplay)
                panel_->setPosition(panel_->getPositionX(), panel_->getPositionY() - kKeyboardLift);
            // The touch that closed the keyboard must not open it again.
            touchBack_ = plat::sharedScheduler().performWithDelay(
                [this] {
                    if (touchArea_) touchArea_->setTouchEnabled(true);
                },
                kTouchBackDelay);
            break;
        }
        // Nothing to do, as Changed and Ended already carry the text over.
        case EditBox::EditEvent::Return:
            break;
    }
}

void MailSendController::btnRestClick() {
    title_.clear();
    // The box has to be emptied along with title_, or its next event would copy the old text back.
    if (titleBox_) titleBox_->setText("");
    if (titleOverlay_) titleOverlay_->setString("");
    if (contentBox_) contentBox_->setText("");
    setContent("");
    refreshSendState();
}

// The choice comes back as a QuickPhraseChosen event, which bindWidget routes to phraseChosen.
void MailSendController::openPhrases() { ScreenRegistry::global().open(kPhraseScreen, {{"target", "mail"}}); }

void MailSendController::phraseChosen(const std::string& title, const std::string& phrase) {
    // A phrase's title only fills an empty title and never replaces one, while its text is added
    // at the end in either case: "Hi " and "there" give "Hi there".
    if (title_.empty() && !title.empty()) {
        title_ = title;
        if (titleBox_) {
            titleBox_->setPlaceHolder("");
            titleBox_->setText(title);
        }
        if (titleOverlay_) titleOverlay_->setString(title);
    }
    // A phrase may take the content past its limit: the counter shows it.
    setContent(contentText() + phrase);
    refreshSendState();
}

void MailSendController::btnSendClick() {
    // The button shows the state of the last refresh, so this is asked again before another mail
    // is handed over.
    if (mgr<MailMgr>().sendOut()) return;
    // The second filter works on the result of the first. Only these local copies change; title_
    // and the label keep the player's wording.
    const std::string title = FilterIllegalLogic::filter(PlayerLT::CheckLeachKeyWord(title_).text);
    const std::string content = FilterIllegalLogic::filter(PlayerLT::CheckLeachKeyWord(contentText()).text);
    // Tested again although the button required visible text, because filtering may have changed
    // what is left.
    if (!mailrules::hasVisibleText(title) || !mailrules::hasVisibleText(content)) {
        ErrHandle::PopupTip(ErrHandle::tipOfKey("tip_error_title_content_null"));
        return;
    }
    if (param_.isBattleType)
        mgr<MailMgr>().SendBattleMail(title, content);
    else
        mgr<MailMgr>().SendMail(title, content, param_.receiveList);
    // Lets the button follow sendOut() at once, without waiting for the answer.
    refreshSendState();
}

void MailSendController::answered(int64_t err) {
    refreshSendState();
    if (err != 0) return;  // the tip is shown; the texts stay for another try
    // Pops only while this screen is on top; otherwise the pop would close a screen lying over it,
    // such as the phrase screen.
    if (auto stack = gNavigationController(); stack && stack->topViewController() == this)
        stack->popViewControllerAnimated(true);
}

void MailSendController::onCleanup() {
    // These three hold callbacks that use this, so they are cancelled before the rest is taken
    // down.
    answer_.cancel();
    phrases_.cancel();
    touchBack_.cancel();
    // A chat screen may be in the stack by now even if none was when the sheets were loaded; they
    // then stay loaded for it.
    if (sheetsLoaded_ && !chatOpen()) mgr<ResLoadMgr>().unloadUITexturePacker(kChatSheets);
    SimpleControllerBase::onCleanup();
}

namespace {
std::vector<int64_t> receiverIds(const plat::Record& args) {
    // Missing or malformed arguments give an empty list. An entry that does not read as a number
    // is skipped, and the others keep their order.
    std::vector<int64_t> ids;
    if (!args.is_object() || !args.contains("receiveList") || !args["receiveList"].is_array()) return ids;
    for (const auto& v : args["receiveList"])
        if (auto id = plat::numberAs<int64_t>(v)) ids.push_back(*id);
    return ids;
}

// args: {title, receiveList, mailTittle, mailContent, isBattleType}.
const ScreenRegistration VARO_UNIQUE_NAME(registration){
    "MailSendController", ScreenKind::Screen,
    [](const plat::Record& args) {
        MailSendController::Param p;
        // An empty title makes translateWidget use the mail_tittle text for the title bar.
        p.title = plat::textField(args, "title");
        p.receiveList = receiverIds(args);
        p.mailTittle = plat::textField(args, "mailTittle");
        p.mailContent = plat::textField(args, "mailContent");
        p.isBattleType = plat::field<bool>(args, "isBattleType", false);
        return MailSendController::create(std::move(p));
    },
    ScreenOptions()
        .demo(R"({"receiveList": [5002, 5003]})")
        // As a player writes to players met before (from their cards): the
        // receivers' records are at hand, or the label would show their ids.
        .before([](const plat::Record& args) {
            for (int64_t id : receiverIds(args)) mgr<OtherMgr>().GetPlayerData(id);
        })
        .delay(1)};
}  // namespace

}  // namespace varo
