/*
 * Draws a row of the mail list and the two bars that act on many mails. A row keeps the mail's id
 * and flags and reads the mail from MailMgr whenever it draws or is tapped, so it can be refilled
 * for another mail. Ticks leave the row through its two listeners, and a tap marks the mail read
 * and opens its detail screen. The selection bar gathers ids and reports when none are left;
 * deleting and collecting are passed on to MailMgr.
 */
#include "app/views/mail/MailCells.h"

#include "app/ModuleMgr.h"
#include "app/constant/whole/Guide.h"
#include "app/constant/whole/Mail.h"
#include "app/controllers/ScreenRegistry.h"
#include "app/models/ErrHandle.h"
#include "app/models/guide/GuideMgr.h"
#include "app/models/mail/MailLogic.h"
#include "app/models/mail/MailMgr.h"
#include "app/util/I18n.h"
#include "app/util/functionCommon/Language.h"
#include "app/views/mail/MailRules.h"
#include "app/widgets/BindButton.h"
#include "app/widgets/CommonLook.h"
#include "app/widgets/UIButton.h"
#include "app/widgets/WidgetFactories.h"
#include "app/widgets/WidgetText.h"
#include "platform/core/Log.h"
#include "platform/core/WeakCallback.h"
#include "platform/engine/Sprite.h"
#include "platform/ui/CheckBox.h"
#include "platform/ui/Text.h"

namespace varo {

namespace {
namespace MT = WholeDefine::MessageType;
constexpr plat::Color kWinColour{255, 205, 2, 255};
constexpr plat::Color kLossColour{255, 0, 0, 255};
constexpr plat::Color kMailColour{76, 219, 207, 255};
}  // namespace

// ---- the row ----

std::shared_ptr<MailCellLayer> MailCellLayer::create(TickListener check, TickListener cancel) {
    return plat::makeNode<MailCellLayer>(std::move(check), std::move(cancel));
}

void MailCellLayer::init(TickListener check, TickListener cancel) {
    setName("MailCellLayer");
    check_ = std::move(check);
    cancel_ = std::move(cancel);
    setContentSize({640, kHeight});
    if (auto loaded = factory::loadLayer(kLayout, &widgets_)) {
        // A plain pointer, used to hide the whole content for a spacer; the root itself is handed
        // to this row as a child.
        content_ = loaded->root.get();
        setContentSize(loaded->root->getContentSize());
        addChild(loaded->root);
    }
    box_ = &widgets_.require<plat::ui::CheckBox>("btn_check");
    // Every event but Selected counts as taking the tick away.
    box_->addEventListener(
        plat::weakly(this, [](MailCellLayer& self, plat::ui::CheckBox&, plat::ui::CheckBox::EventType e) {
            self.btnCheckClick(e == plat::ui::CheckBox::EventType::Selected);
        }));
}

void MailCellLayer::setData(const std::any& param, bool) {
    // The pointer form of any_cast gives null for any other type, so a foreign param leaves the
    // row as it was instead of throwing.
    if (const auto* row = std::any_cast<Row>(&param)) resetData(*row);
}

void MailCellLayer::listenerHandler(UIListViewEx&, std::string_view, plat::Vec2) {
    if (!row_.spacer) btnClickCheck();
}

// A row may turn from spacer to mail and back, so visibility and size are set on both paths. A
// spacer returns early, as it has no mail to look up and no tick to show.
void MailCellLayer::resetData(const Row& row) {
    row_ = row;
    if (content_) content_->setVisible(!row.spacer);
    if (row.spacer) {
        setContentSize({kSpacerWidth, kSpacerHeight});
        return;
    }
    setContentSize({640, kHeight});
    // The tick shown comes from the Row. A tap on the box does not change row_.select, so the
    // owner must put the new state into the Row it passes next.
    setCheckBoxState(row.select);
    initData();
}

void MailCellLayer::initData() {
    auto mail = mgr<MailMgr>().GetMailItem(row_.mailID);
    if (!mail) return;
    setText(widgets_, "lab_time", mail->sendTime_);
    setText(widgets_, "lab_tittle", mail->tabTitle_);
    setText(widgets_, "lab_content", mail->tabSubTitle_);
    if (auto* title = widgets_.get<plat::ui::Text>("lab_tittle")) {
        // A battle report's title tells the outcome by colour, gold for a win and red for a loss;
        // other mails share one colour.
        const bool battle = mail->messageType_ == MT::MAIL_BATTLE_RESULT;
        title->setTextColor(battle ? (mail->battleResult_.win ? kWinColour : look::onSlate(kLossColour)) : kMailColour);
    }
    // Comes after the title's text, whose width decides where the gift stands.
    refreshGiftImage();
}

void MailCellLayer::refreshView() { refreshGiftImage(); }

void MailCellLayer::refreshGiftImage() {
    auto mail = mgr<MailMgr>().storedMail(row_.mailID);
    if (!mail || row_.spacer) return;
    // Despite its name, img_read is shown while the mail is not yet read.
    setShown(widgets_, "img_read", mail->mailStatus_ != WholeDefine::MailStatus::READ_MAIL);
    auto gift = gift_.lock();
    // Without an attachment still to be collected the gift is hidden, not removed, so the same
    // sprite can serve the row's next mail.
    if (mail->attachmentStatus_ != WholeDefine::AttachmentStatus::UNPROCESSOR) {
        if (gift) gift->setVisible(false);
        return;
    }
    auto* title = widgets_.get<plat::ui::Text>("lab_tittle");
    if (!title || !title->getParent()) return;
    // Made on first need and then reused. gift_ is a weak reference, so the title's parent keeps
    // the sprite alive.
    if (!gift) {
        auto made = plat::Sprite::create("#icon_mini_gift.png", {48, 48});
        made->setName("img_gift");
        made->setScale(kGiftScale);
        title->getParent()->addChild(made, 2);
        gift_ = made;
        gift = made;
    }
    // Beyond the end of the title, on the reading side.
    const bool arabic = functionCommon::isArabLanguageVersion();
    // Counts on a title anchored at its reading start: at x 100 and 200 wide it ends at 300, and
    // in Arabic one at x 500 ends at 300 from the other side. kGiftGap is added beyond that.
    const float width = title->getContentSize().width * title->getScaleX();
    gift->setAnchorPoint({arabic ? 1.0f : 0.0f, 0.5f});
    gift->setPosition(arabic ? title->getPositionX() - width - kGiftGap : title->getPositionX() + width + kGiftGap,
                      kGiftY);
    gift->setVisible(true);
}

bool MailCellLayer::giftShown() const {
    // False both before the sprite was first made and while it is hidden.
    auto gift = gift_.lock();
    return gift && gift->isVisible();
}

void MailCellLayer::setCheckBoxState(bool state) {
    if (box_) box_->setSelected(state);
}

void MailCellLayer::btnCheckClick(bool selected) {
    // Either listener may be empty, in which case that change goes unreported.
    if (selected && check_) check_(row_.mailID);
    if (!selected && cancel_) cancel_(row_.mailID);
}

void MailCellLayer::btnClickCheck() {
    auto& mails = mgr<MailMgr>();
    auto mail = mails.storedMail(row_.mailID);
    if (!mail) return;
    // Sent just for a mail not yet read, so opening it again makes no further request.
    if (mail->mailStatus_ != WholeDefine::MailStatus::READ_MAIL) mails.MakeReadMail({row_.mailID});
    // The screen depends on the mail's type and on whether scouting data is present.
    const bool scouted = mail->investigate_.invData;
    ScreenRegistry::global().open(mailrules::detailScreenOf(mail->messageType_, scouted), {{"mailID", row_.mailID}});
}

// ---- the selection bar ----

std::shared_ptr<MailClearLayer> MailClearLayer::create(int64_t mailType, CloseListener closeListen) {
    return plat::makeNode<MailClearLayer>(mailType, std::move(closeListen));
}

void MailClearLayer::init(int64_t mailType, CloseListener closeListen) {
    setName("MailClearLayer");
    mailType_ = mailType;
    close_ = std::move(closeListen);
    if (auto loaded = factory::loadLayer(kLayout, &widgets_)) {
        setContentSize(loaded->root->getContentSize());
        addChild(loaded->root);
    }
    setText(widgets_, "lab_delete", i18nText("mail_delete"));
    setText(widgets_, "lab_clean", i18nText("mail_clear"));
    functionCommon::bindButton(widgets_.get<UIButton>("btn_delete"), this, &MailClearLayer::btnDeleteClick);
    functionCommon::bindButton(widgets_.get<UIButton>("btn_deleteall"), this, &MailClearLayer::btnDeleteAllClick);
    // Writes the count at once, so the bar does not show the layout's own text until the first
    // tick.
    showCount();
}

void MailClearLayer::showCount() {
    setText(widgets_, "lab_mail_num", i18nText("mail_selected_count", {{"num", int64_t(selection_.size())}}));
}

void MailClearLayer::addSelectMail(int64_t mailID) {
    selection_.insert(mailID);
    showCount();
}

void MailClearLayer::removeSelectMail(const std::vector<int64_t>& mailIDList) {
    // Ids that are not selected are ignored: with 4 and 7 selected, removing 7 and 9 leaves 4 and
    // the bar stays. Removing 4 as well calls the close listener.
    for (int64_t id : mailIDList) selection_.erase(id);
    showCount();
    // The listener removes this bar: it is held until the call returns.
    auto held = shared_from_this();
    if (selection_.empty() && close_) close_(selection_);
}

void MailClearLayer::btnDeleteClick() {
    if (selection_.empty()) return;
    // Passes a copy of the ids and leaves the selection as it is; they leave it through
    // removeSelectMail.
    mgr<MailMgr>().DeleteMail(std::vector<int64_t>(selection_.begin(), selection_.end()));
}

void MailClearLayer::btnDeleteAllClick() {
    auto& mails = mgr<MailMgr>();
    // Copied so that the confirm callback needs no `this`: the bar may be gone by the time the
    // player answers.
    const int64_t type = mailType_;
    ErrHandle::SureParam p;
    p.title = i18nText("mail_clear");
    p.textKey = "mail_delete_all_confirm";
    // The numbers cover the whole mail type, whatever is ticked, and are taken when the question
    // opens.
    p.content = i18nText(p.textKey, {{"num", int64_t(mails.mailIds(type).size())},
                                     {"unread", mails.unreadCount(type)},
                                     {"gifts", mails.uncollectedCount(type)}});
    // The question's confirm deletes; its cancel only closes it.
    p.lBtnCallback = [type] { mgr<MailMgr>().DeleteAllMail(type); };
    ErrHandle::SureTip(p);
}

// ---- the collect-all bar ----

std::shared_ptr<MailGetAllRewardBottomLayer> MailGetAllRewardBottomLayer::create() {
    return plat::makeNode<MailGetAllRewardBottomLayer>();
}

void MailGetAllRewardBottomLayer::init() {
    setName("MailGetAllRewardBottomLayer");
    if (auto loaded = factory::loadLayer(kLayout, &widgets_)) {
        setContentSize(loaded->root->getContentSize());
        addChild(loaded->root);
    }
    setText(widgets_, "lab_receive", i18nText("get_all_reward"));
    // The bar has no bin.
    setShown(widgets_, "img_trash", false);
    auto* button = widgets_.get<UIButton>("btn_receive");
    functionCommon::bindButton(button, this, &MailGetAllRewardBottomLayer::btnReceiveCheck);
    // The guide is given the button only when the layout has one.
    if (button) mgr<GuideMgr>().SetGuideWidget(WholeDefine::guideID::op_GetMailReward, 4, button);
}

// Collects for the whole mail type in one call, without listing mails.
void MailGetAllRewardBottomLayer::btnReceiveCheck() { mgr<MailMgr>().GetMailAllReward(mailType_); }

}  // namespace varo
