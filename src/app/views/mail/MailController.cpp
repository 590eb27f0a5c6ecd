/*
 * Feeds a list widget that pulls its rows from this screen: it asks for a row count, a row node
 * and then the data for that row. The mails of the tab, the number shown and the spacer flag are
 * the state behind those answers, so they are set before the list is told to reload or refresh. A
 * tick in a row opens the selection bar, which calls back once its selection is empty. After
 * loading, events of the mail manager drive the rows, the badges and the two bottom bars.
 */
#include "app/views/mail/MailController.h"

#include <algorithm>

#include "app/ModuleMgr.h"
#include "app/constant/whole/Guide.h"
#include "app/constant/whole/Mail.h"
#include "app/constant/whole/Modules.h"
#include "app/controllers/ScreenRegistry.h"
#include "app/kit/tabs/TabBarThreeBtnLayer.h"
#include "app/models/gViewEvent.h"
#include "app/models/guide/GuideMgr.h"
#include "app/models/mail/MailMgr.h"
#include "app/resmgr/ResLoadMgr.h"
#include "app/util/I18n.h"
#include "app/views/mail/MailRules.h"
#include "app/widgets/CommonLook.h"
#include "platform/core/Record.h"
#include "platform/core/WeakCallback.h"
#include "platform/engine/Director.h"

namespace varo {

namespace {
namespace MType = WholeDefine::MailType;
namespace OpT = WholeDefine::OperateType;
// Loaded in loadView and given back in onCleanup, so both calls must name the same sheets.
constexpr const char* kMailSheets = "mailtp";
}  // namespace

std::shared_ptr<MailController> MailController::create(std::optional<int64_t> mailType) {
    std::shared_ptr<MailController> screen(new MailController());
    screen->setName("MailController");
    // An absent type and a type without a tab end the same way: listedType turns them down and the
    // three unread counts choose the tab.
    const int64_t given = mailType.value_or(MType::ALL_MAIL);
    screen->mailType_ = MailMgr::listedType(given)
                            ? given
                            : mailrules::defaultMailType(MailLogic::GetNewSize(MType::PERSON_MAIL),
                                                         MailLogic::GetNewSize(MType::BATTLE_MAIL),
                                                         MailLogic::GetNewSize(MType::NOTICE_MAIL));
    return screen;
}

void MailController::translateWidget() { setTitle(i18nText("mail_tittle")); }

void MailController::loadView() {
    // The list doubles as the sign that the view is built. Without this check a second call would
    // subscribe again and load the sheets again.
    if (list_) return;
    auto& mails = mgr<MailMgr>();
    listening_ += mails.addModuleEventListener(
        [this](const MailMgr::MailChanged& e) { onMailChanged(e.op, e.mailType, e.mailID); });
    // The collect-all bar is updated for a gift event of any type, since updateRewardBar looks at
    // the tab itself. The gift marks are redrawn only when the event concerns the type on screen.
    listening_ += mgr<MailMgr>().addEventListener([this](const MailMgr::RefreshMailGift& e) {
        updateRewardBar();
        if (e.mailType == mailType_) forEachRow([](MailCellLayer& row) { row.refreshGiftImage(); });
    });
    mgr<ResLoadMgr>().loadUITexturePacker(kMailSheets);
    mgr<GuideMgr>().StartTriggerGuide(WholeDefine::guideID::op_Mail);

    const plat::Size win = plat::Director::shared().getWinSize();
    setContentSize(win);
    auto bar = TabBarThreeBtnLayer::create();
    // The list reaches from the bottom edge to listTop and the tabs stand directly on it, with
    // kBadgeRoom left below the title bar. For instance, a window 960 high with a title bar of 80
    // and tabs of 64 leaves 960 - 80 - 64 - 16 = 800 for the list.
    const float listTop = win.height - look::kTitleBarHeight - bar->getContentSize().height - kBadgeRoom;
    UIListViewEx::Options o;
    o.viewRect = plat::Rect(0, 0, win.width, listTop);
    o.async = true;
    list_ = UIListViewEx::create(o);
    list_->setName("list_mail");
    list_->setBounceEnabled(true);
    list_->setDelegateClass(this);
    list_->onTouch(plat::weakly(this, [](MailController& self, const ListViewEvent& e) {
        if (e.name == "scrollToBottomEnd") self.onScrolledToBottom();
    }));
    addChild(list_, 1);

    // Has to exist before selectTab runs below: updateRewardBar does nothing without the bar, and
    // its first visibility would not be set.
    rewardBar_ = MailGetAllRewardBottomLayer::create();
    rewardBar_->setPosition(0, 0);
    addChild(rewardBar_, 3);

    bar->setPosition(0, listTop);
    tabBar_ = bar.get();
    addChild(bar, 3);
    TabBarBase::Titles titles;
    titles.title[0] = i18nText("btn_title_message");
    titles.title[1] = i18nText("btn_tittle_battleresult");
    titles.title[2] = i18nText("btn_tittle_notity");
    // The listener gets the button and not its number, so the tab is found by comparing addresses;
    // a button that is none of the three changes nothing.
    titles.listener = plat::weakly(this, [](MailController& self, plat::ui::Widget& button) {
        for (int i = 0; i < 3; ++i)
            if (self.tabBar_->tab(i) == &button) self.selectTab(i);
    });
    tabBar_->setTitle(titles);
    const int tab = mailrules::tabOfType(mailType_);
    tabBar_->switchTab(tab);
    // Called directly, so the first rows are read whether or not switchTab calls the listener.
    selectTab(tab);
    updateBadges();
}

// The selection bar goes first because its ticks belong to the old type. The type and the mails
// must both be set before updateRewardBar and rebuildRows, which read them.
void MailController::selectTab(int tab) {
    spacer_ = false;
    removeClearLayer();
    mailType_ = mailrules::typeOfTab(tab);
    mails_ = MailLogic::GetMailList(mailType_);
    updateRewardBar();
    rebuildRows();
}

void MailController::rebuildRows() {
    // Never more rows than mails: with a first step of seven, 4 mails give 4 rows and 20 give 7.
    // GetData counts on this when it turns an index into a mail.
    shown_ = std::min(mailrules::kLoadCountFirst, mails_.size());
    if (list_) list_->reloadAsyn();
}

void MailController::addRows(size_t count) {
    shown_ = std::min(mails_.size(), shown_ + count);
    if (list_) list_->refreshData();
}

void MailController::onScrolledToBottom() {
    // Past the last mail held: the older ones the bound let go come by page.
    if (shown_ >= mails_.size() && mgr<MailMgr>().ReqOlderMails()) return;
    // Reached with all held mails shown only if no older page was asked for. With 10 mails the
    // rows go 7, 9, 10; the next scroll asks for older ones and, if that is refused, adds the
    // spacer. Further scrolls then change nothing.
    if (shown_ >= mails_.size()) {
        if (spacer_) return;
        spacer_ = true;
        if (list_) list_->refreshData();
        return;
    }
    addRows(mailrules::kLoadCountOnce);
}

int MailController::GetDataArrCount() { return int(shown_) + (spacer_ ? 1 : 0); }

// The index is not used: a row is made blank and gets its mail through GetData. The callbacks hold
// the screen weakly, so a row that outlives it does not call into a dead object.
plat::Node::Ptr MailController::GetItem(int) {
    return MailCellLayer::create(
        plat::weakly(this, [](MailController& self, int64_t id) { self.checkMail(id); }),
        plat::weakly(this, [](MailController& self, int64_t id) { self.cancelCheckMail(id); }));
}

std::any MailController::GetData(int index) {
    MailCellLayer::Row row;
    // The list counts from 1. With 7 mails shown and the spacer, index 7 is the mail at position 6
    // and index 8 is the spacer.
    if (index > int(shown_)) {
        row.spacer = true;
        return row;
    }
    row.mailID = mails_.idAt(size_t(index - 1));
    // The tick is read from the selection bar, so a row reused for another mail shows that mail's
    // state and not the one it had.
    row.select = clearBar_ && clearBar_->checkMailSelect(row.mailID);
    return row;
}

// Visits just the rows the list holds at this moment; empty items and items with other content are
// skipped.
template <class F>
void MailController::forEachRow(F&& f) const {
    if (!list_) return;
    for (const auto& item : list_->getItems())
        if (auto* row = item ? dynamic_cast<MailCellLayer*>(item->getContent()) : nullptr) f(*row);
}

MailCellLayer* MailController::rowOf(int64_t mailID) const {
    MailCellLayer* found = nullptr;
    // The spacer is passed over because its mail id is the default 0 and names no mail.
    forEachRow([&](MailCellLayer& row) {
        if (!row.spacer() && row.mailID() == mailID) found = &row;
    });
    return found;
}

// ---- what the manager tells ----

void MailController::onMailChanged(std::string_view op, std::optional<int64_t> type, const std::vector<int64_t>& ids) {
    if (op == OpT::ADD) {
        // A new mail of any tab starts the shown tab from its first page.
        updateRewardBar();
        rebuildRows();
    } else if (op == OpT::REMOVE) {
        // Removed mails leave the selection too. If that empties it, the bar calls closeClearLayer
        // from inside this call, so clearBar_ may be null afterwards. An event without a type
        // never equals mailType_.
        if (type == mailType_ && clearBar_) clearBar_->removeSelectMail(ids);
        updateRewardBar();
        rebuildRows();
    } else if (op == OpT::CHANGE) {
        if (type == mailType_)
            for (int64_t id : ids)
                if (auto* row = rowOf(id)) row->refreshView();
        updateRewardBar();
    } else if (op == MailMgr::kOlderPage) {
        // Older mails are in: the rows go on where the player is.
        updateRewardBar();
        addRows(mailrules::kLoadCountOnce);
    } else if (op == OpT::REFRESHLIST) {
        // The whole list is in: the tab is read again from its first page.
        removeClearLayer();
        updateRewardBar();
        rebuildRows();
    }
    // Done for every operation, since mails of a tab that is not shown change its badge as well.
    updateBadges();
}

void MailController::updateBadges() {
    if (!tabBar_) return;
    tabBar_->setNotice1(MailLogic::GetNewSize(MType::PERSON_MAIL));
    tabBar_->setNotice2(MailLogic::GetNewSize(MType::BATTLE_MAIL));
    tabBar_->setNotice3(MailLogic::GetNewSize(MType::NOTICE_MAIL));
}

void MailController::updateRewardBar() {
    if (!rewardBar_) return;
    rewardBar_->setMailType(mailType_);
    // Both bottom bars sit at the same place, so this one gives way while a selection is open.
    // Callers must therefore have set or dropped clearBar_ before they call.
    rewardBar_->setVisible(!clearBar_ && mailType_ == MType::NOTICE_MAIL &&
                           mgr<MailMgr>().uncollectedCount(MType::NOTICE_MAIL) > 0);
}

bool MailController::rewardBarShown() const { return rewardBar_ && rewardBar_->isVisible(); }

// ---- selection ----

void MailController::openClearBar() {
    if (clearBar_) return;
    // The bar is bound to the type shown now. It stays right because selectTab removes it before
    // switching to another type.
    clearBar_ = MailClearLayer::create(
        mailType_, plat::weakly(this, [](MailController& self, const std::set<int64_t>&) { self.closeClearLayer(); }));
    clearBar_->setPosition(0, 0);
    addChild(clearBar_, 4);
    updateRewardBar();
}

void MailController::checkMail(int64_t mailID) {
    openClearBar();
    clearBar_->addSelectMail(mailID);
}

// Without an open bar this opens one and closes it at once.
void MailController::cancelCheckMail(int64_t mailID) {
    openClearBar();
    clearBar_->removeSelectMail({mailID});
}

void MailController::closeClearLayer() {
    // Unticks without calling back; otherwise each row would report its untick to cancelCheckMail
    // while the bar is being closed.
    forEachRow([](MailCellLayer& row) { row.setCheckBoxState(false); });
    removeClearLayer();
    updateRewardBar();
}

void MailController::removeClearLayer() {
    // The pointer is moved out first, so clearBar_ is null at once for whoever asks, while the
    // local one keeps the bar alive to the end of this function.
    if (!clearBar_) return;
    // The bar may be closing itself from its own call: it goes on the next frame.
    auto bar = std::move(clearBar_);
    bar->setVisible(false);
    bar->removeFromParent(true);
}

void MailController::onCleanup() {
    // The manager's handlers hold a bare pointer to this screen and must be gone before it is.
    listening_.clear();
    mgr<ResLoadMgr>().unloadUITexturePacker(kMailSheets);
    SimpleControllerBase::onCleanup();
}

namespace {
// args: {mailType} (optional: the tab of the unread mails).
const ScreenRegistration VARO_UNIQUE_NAME(registration){"MailController", ScreenKind::Screen,
                                                        [](const plat::Record& args) {
                                                            std::optional<int64_t> type;
                                                            // The key is looked up only in an object. Without it
                                                            // the type stays empty, and create makes the choice.
                                                            if (args.is_object() && args.contains("mailType"))
                                                                type = plat::field<int64_t>(args, "mailType", 0);
                                                            return MailController::create(type);
                                                        },
                                                        ScreenOptions().demo("{}").delay(3)};
}  // namespace

}  // namespace varo
