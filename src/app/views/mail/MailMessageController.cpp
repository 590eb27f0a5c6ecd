/*
 * Builds the screen of one player mail by loading a layout into a one-item list and filling its
 * named widgets. Only the mail id is kept from creation; loadView fetches the mail, copies the
 * sender and binds the buttons. showContent reads the stored mail anew each time, so a translation
 * that arrives later is picked up from there. Deleting here and a removal reported by the manager
 * both end in closing the screen.
 */
#include "app/views/mail/MailMessageController.h"

#include <algorithm>

#include "app/ModuleMgr.h"
#include "app/constant/whole/Modules.h"
#include "app/controllers/ScreenRegistry.h"
#include "app/controllers/UINavigationController.h"
#include "app/controllers/WidgetPlacing.h"
#include "app/kit/overlays/WaitingView.h"
#include "app/models/gViewEvent.h"
#include "app/models/hero/HeroMgr.h"
#include "app/models/mail/MailMgr.h"
#include "app/util/I18n.h"
#include "app/util/functionCommon/Language.h"
#include "app/views/mail/MailBodies.h"
#include "app/widgets/BindButton.h"
#include "app/widgets/UIButton.h"
#include "app/widgets/WidgetFactories.h"
#include "app/widgets/WidgetText.h"
#include "app/widgets/list/UIListView.h"
#include "platform/core/Record.h"
#include "platform/engine/Director.h"
#include "platform/ui/Text.h"

namespace varo {

std::shared_ptr<MailMessageController> MailMessageController::create(int64_t mailID) {
    std::shared_ptr<MailMessageController> screen(new MailMessageController());
    screen->setName("MailMessageController");
    screen->mailID_ = mailID;
    return screen;
}

void MailMessageController::translateWidget() { setTitle(i18nText("btn_title_message")); }

void MailMessageController::loadView() {
    if (list_) return;
    list_ = mailview::addScreenList(*this, kTopHeight, "list_message");
    auto loaded = factory::loadLayer(kLayout, &widgets_);
    if (loaded) {
        list_->insertCustomItem(loaded->root);
        list_->reload();
    }
    auto mail = mgr<MailMgr>().GetMailItem(mailID_);
    // If the mail is not held, the layout stays unfilled, the buttons are not bound and nothing is
    // subscribed.
    if (!mail) return;
    sender_ = mail->sender_;
    setText(widgets_, "lab_name", mail->tabTitle_);
    setText(widgets_, "lab_title_str", i18nText("mail_title_str"));
    setText(widgets_, "lab_sender_str", i18nText("mail_sender"));
    auto* name = widgets_.get<plat::ui::Text>("lab_name");
    auto* title = widgets_.get<plat::ui::Text>("lab_tittle");
    // Both values in one column, after the wider caption.
    auto* sender = widgets_.get<plat::ui::Text>("lab_sender_str");
    auto* subject = widgets_.get<plat::ui::Text>("lab_title_str");
    if (sender && subject) {
        // Both values follow the wider of the two captions, so they line up in any language:
        // captions 80 and 120 wide put both values after the one of 120.
        const auto* wider = sender->getContentSize().width >= subject->getContentSize().width ? sender : subject;
        if (name) mailview::placeAfterCaption(*wider, *name);
        if (title) mailview::placeAfterCaption(*wider, *title);
    }
    // The title is cut to fit its line: 570 wide, less what its caption takes.
    const float nameSize = name ? name->getFontSize() : 24;
    float room = kTitleWidth;
    if (title) {
        const bool arabic = functionCommon::isArabLanguageVersion();
        // Reads the title's position, so it must come after the title was placed. A title at x 200
        // gets 620 - 200 = 420; one at x 40 would get 580 and is held to 570. In the Arabic layout
        // the room lies to the left: x 500 gives 500 - 20 = 480.
        room = std::min(room, arabic ? title->getPositionX() - kMargin : kLineEnd - title->getPositionX());
    }
    setText(widgets_, "lab_tittle", functionCommon::convertOmissionText(room, mail->tabSubTitle_, nameSize).text);
    // Set before showContent, which fills the label and reloads the list, so the reload finds the
    // text at its final width.
    if (auto* content = widgets_.get<plat::ui::Text>("lab_content")) content->setTextAreaSize({kContentWidth, 0});
    // A mail translated earlier opens with its translation.
    translationShown_ = mail->isTranslate;
    showContent();
    auto* del = widgets_.get<UIButton>("btn_delete");
    if (del) del->setButtonLabelString(i18nText("btn_delete_mail"));
    functionCommon::bindButton(del, this, &MailMessageController::btnDeleteClick);
    auto* reply = widgets_.get<UIButton>("btn_reply");
    if (reply) reply->setButtonLabelString(i18nText("btn_reply_mail"));
    functionCommon::bindButton(reply, this, &MailMessageController::btnReplyClick);
    functionCommon::bindButton(widgets_.get<UIButton>("btn_translate"), this,
                               &MailMessageController::btnTranslateClick);
    auto* info = widgets_.get<UIButton>("btn_info");
    // Shown only for a sender the cache holds now; it is not shown later.
    if (info) info->setVisible(mail->GetSendPlayerData() != nullptr);
    functionCommon::bindButton(info, this, &MailMessageController::btnInfoClick);
    removals_ = mgr<MailMgr>().addModuleEventListener([this](const MailMgr::MailChanged& e) {
        if (e.op == WholeDefine::OperateType::REMOVE) closeIfGone(e.mailID);
    });
}

void MailMessageController::showContent() {
    auto mail = mgr<MailMgr>().storedMail(mailID_);
    if (!mail) return;
    // Once isTranslate is set, content_ holds the translation and origialContent the text as
    // written; before that content_ is the written text. The button's caption names the other
    // choice: back to the original while the translation shows, translate otherwise.
    const bool translated = mail->isTranslate && translationShown_;
    setText(widgets_, "lab_content", translated || !mail->isTranslate ? mail->content_ : mail->origialContent);
    setText(widgets_, "lab_origial", i18nText(translated ? "origial_language" : "search_translate"));
    // The two texts differ in length, so the list has to lay out its item again.
    if (list_) list_->reload();
}

void MailMessageController::btnDeleteClick() {
    mgr<MailMgr>().DeleteMail({mailID_});
    // Without the check for the top screen, this would close whichever screen happens to lie
    // above.
    if (auto stack = gNavigationController(); stack && stack->topViewController() == this)
        stack->popViewControllerAnimated(true);
}

void MailMessageController::btnReplyClick() {
    plat::Record receivers = plat::Record::array();
    // The sender was copied in loadView, so replying does not need the mail to be held still.
    receivers.push_back(sender_);
    ScreenRegistry::global().open(VARO_SCREEN("MailSendController"),
                                  {{"title", i18nText("btn_reply_mail")}, {"receiveList", std::move(receivers)}});
}

void MailMessageController::btnInfoClick() {
    ScreenRegistry::global().open(VARO_SCREEN("PlayerInfoController"), {{"playerID", sender_}});
    mgr<HeroMgr>().ReqOtherHeroList(sender_);
}

void MailMessageController::btnTranslateClick() {
    auto mail = mgr<MailMgr>().storedMail(mailID_);
    if (!mail) return;
    // The translation is already stored, so a tap only switches between the two texts and sends no
    // request.
    if (mail->isTranslate) {
        translationShown_ = !translationShown_;
        showContent();
        return;
    }
    // A second tap while an answer is due must not subscribe again. Listening and the waiting sign
    // both start before the request, so even an immediate answer is heard and ends the wait.
    if (!translating_.active())
        translating_ = mgr<MailMgr>().addEventListener(
            [this](const MailMgr::MailTranslateRefresh& e) { translationIn(e.mailID); });
    WaitingView::startWaiting(widgets_.get("btn_translate"), kTranslateWait);
    mgr<MailMgr>().requestTranslate(mailID_);
}

void MailMessageController::translationIn(int64_t mailID) {
    WaitingView::stopWaiting();
    if (mailID == mailID_) {
        // This flag alone does not bring up a translation: showContent also needs isTranslate on
        // the stored mail, so without it the written text stays.
        translationShown_ = true;
        showContent();
    }
    // Comes last because it ends the subscription whose handler is running this function.
    translating_.cancel();
}

void MailMessageController::closeIfGone(const std::vector<int64_t>& removed) {
    // One removal can name many mails; the screen closes only if its own is among them.
    if (std::find(removed.begin(), removed.end(), mailID_) == removed.end()) return;
    if (auto stack = gNavigationController(); stack && stack->topViewController() == this)
        stack->popViewControllerAnimated(true);
}

void MailMessageController::onCleanup() {
    // Both handlers hold a bare pointer to this screen, so they are cut before the base class
    // cleans up.
    translating_.cancel();
    removals_.cancel();
    SimpleControllerBase::onCleanup();
}

namespace {
// args: {mailID}.
const ScreenRegistration VARO_UNIQUE_NAME(registration){
    "MailMessageController", ScreenKind::Screen,
    [](const plat::Record& args) { return MailMessageController::create(plat::field<int64_t>(args, "mailID", 0)); },
    ScreenOptions().demo(R"({"mailID": 20060})").delay(3)};
}  // namespace

}  // namespace varo
