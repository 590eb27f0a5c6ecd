/*
 * Shows an alliance's message board and the window of actions for one message. The board is drawn
 * from the messages held by the alliance manager, is rebuilt when a refresh is reported, and gets
 * its rows in batches as the player scrolls to the end. Writing a message first fetches the
 * board's block list, and the answer decides between a tip and the input screen. Tapping a row
 * opens the action window, whose buttons depend on the player's rights and on whose board it is.
 */
#include "app/views/alliance/AllianceReviewController.h"

#include "app/Mgr.h"
#include "app/controllers/GameRuleHelpers.h"
#include "app/controllers/ScreenRegistry.h"
#include "app/kit/screen/OpenByName.h"
#include "app/kit/window/WindowParts.h"
#include "app/models/TipWindow.h"
#include "app/models/alliance/AllianceBaseMgr.h"
#include "app/models/alliance/AllianceExtMgr.h"
#include "app/models/alliance/AllianceLogic.h"
#include "app/models/hero/HeroMgr.h"
#include "app/models/player/PlayerMgr.h"
#include "app/util/I18n.h"
#include "app/views/alliance/AllianceReviewCell.h"
#include "app/widgets/BindButton.h"
#include "app/widgets/CommonLook.h"
#include "app/widgets/PopupPlacement.h"
#include "app/widgets/TapHandling.h"
#include "app/widgets/UIPushButton.h"
#include "app/widgets/WidgetFactories.h"
#include "app/widgets/list/UIListView.h"
#include "platform/core/WeakCallback.h"
#include "platform/engine/Director.h"
#include "platform/engine/Label.h"

namespace varo {

namespace {
constexpr int kReviewPopupZ = 99;

int64_t reviewOwnPlayer() { return mgr<PlayerMgr>().GetPlayerid(); }
}  // namespace

// ---- the board ----

std::shared_ptr<AllianceReviewController> AllianceReviewController::create(int64_t aid) {
    return plat::makeNode<AllianceReviewController>(aid);
}

void AllianceReviewController::translateWidget() { setTitle(i18nText("alliance_discuss")); }

void AllianceReviewController::init(int64_t aid) {
    setName("AllianceReviewController");
    setContentSize(plat::Director::shared().getWinSize());
    // An id of 0 stands for the own alliance. The resolved id is used for each later request, so
    // the board stays with that alliance.
    aid_ = aid != 0 ? aid : mgr<AllianceBaseMgr>().GetAllianceID();
    auto send = WindowParts::button(look::kConfirmNormal, look::kConfirmNormal, look::kConfirmDisabled,
                                    i18nText("alliance_review"));
    send->setName("btn_send");
    send->setPosition(getContentSize().width / 2, kListBottom / 2);
    functionCommon::bindButton(send.get(), this, &AllianceReviewController::btnSendCheck);
    send_ = send.get();
    addChild(send, 2);
    translateWidget();
    // Messages loaded earlier show at once; the answer rebuilds them.
    refreshBoard();
}

void AllianceReviewController::viewDidLoad() {
    SimpleControllerBase::viewDidLoad();
    // A repeated call finds the listener active and stops here, which avoids loading the board a
    // second time.
    if (boardListener_.active()) return;
    auto& ext = mgr<AllianceExtMgr>();
    // Both listeners are in place before the load below, so its answer can't arrive unheard. A
    // successful post loads the board anew, and the refresh event then redraws it.
    boardListener_ = ext.addEventListener<AllianceExtMgr::MessageBoardRefresh>([this] { refreshBoard(); });
    postedListener_ = ext.addEventListener<AllianceExtMgr::LeaveMessageBoardSuccess>(
        [this] { mgr<AllianceExtMgr>().LoadAllianceMessageBoard(0, aid_); });
    ext.LoadAllianceMessageBoard(0, aid_);
}

// Starts again from the first message: the counter and the row pointers are reset along with the
// list that held the rows. A player who had scrolled down is back at the first batch afterwards.
void AllianceReviewController::refreshBoard() {
    messages_ = mgr<AllianceExtMgr>().AllianceMessageList(aid_);
    shown_ = 0;
    rows_.clear();
    // There is no list yet on the first call, which comes from init.
    if (list_) list_->removeFromParent();
    const plat::Size screen = getContentSize();
    factory::ListParams params;
    params.viewRect = plat::Rect(0, kListBottom, screen.width, screen.height - look::kTitleBarHeight - kListShorter);
    list_ = factory::newListView(params);
    list_->setName("list_review");
    list_->onTouch(plat::weakly(this, [](AllianceReviewController& self, const ListViewEvent& event) {
        if (event.name == "scrollToBottomEnd") self.showMore();
    }));
    addChild(list_, 1);
    addRows(LOAD_COUNT_FIRST);
}

void AllianceReviewController::showMore() { addRows(LOAD_COUNT_ONCE); }

// Adds up to count rows, continuing where the last batch ended. With 13 messages, 10 of them
// shown, a call for 10 adds 3 and brings shown_ to 13; the next call adds none and skips the
// reload.
void AllianceReviewController::addRows(size_t count) {
    if (!list_) return;
    size_t added = 0;
    while (added < count && shown_ < messages_.size()) {
        auto row = AllianceReviewCell::create(messages_[shown_++]);
        row->addDetailsEventListener(
            plat::weakly(this, [](AllianceReviewController& self, const Message& m) { self.openDetails(m); }));
        rows_.push_back(row.get());
        list_->insertCustomItem(row);
        ++added;
    }
    // One reload for the whole batch, not one per row.
    if (added) list_->reload();
}

void AllianceReviewController::btnSendCheck() {
    // One listener waits, however often the button is tapped meanwhile.
    blacklistListener_ =
        mgr<AllianceBaseMgr>().addEventListener<AllianceBaseMgr::AddBlacklistSuccess>([this] { blacklistArrived(); });
    mgr<AllianceBaseMgr>().RsqAllianceBlockList(aid_);
}

void AllianceReviewController::blacklistArrived() {
    // Cancelled first, so one tap leads to one result: a later arrival of a block list does not
    // open the input screen again.
    blacklistListener_.cancel();
    // Asks whether the player is on the block list of the board's alliance, which need not be the
    // player's own.
    if (AllianceLogic::CheckAllianceBlockList(aid_, reviewOwnPlayer())) {
        SimpleTipParam p;
        p.title = i18nText("tip_default_title");
        p.textKey = "tip_error_be_screened";
        p.content = i18nText(p.textKey);
        functionCommon::popTipWindow(p);
        return;
    }
    playerscreens::openByName(VARO_SCREEN("InputAllianceDiscussController"), {{"aid", aid_}});
}

void AllianceReviewController::openDetails(const Message& message) {
    // The window gets the board's id along with the message, because it has to compare it with the
    // player's own alliance.
    functionCommon::addWidgetToCurWindow(ReviewInfoWindow::create(aid_, message), kReviewPopupZ);
}

void AllianceReviewController::onCleanup() {
    // The three listeners hold a bare pointer to this screen, so they end before the base class
    // cleans up.
    boardListener_.cancel();
    postedListener_.cancel();
    blacklistListener_.cancel();
    SimpleControllerBase::onCleanup();
}

// ---- a message's actions ----

ReviewInfoWindow::Buttons ReviewInfoWindow::buttonsFor(int64_t ownAid, int64_t boardAid, bool authorShielded,
                                                       bool mayShield, bool mayDelete) {
    Buttons b;
    b.deleteEnabled = mayDelete;
    // Shielding applies to the own alliance's board alone. The test for more than 0 keeps a player
    // without an alliance from matching a board id of 0. With own 71 and board 71, an author not
    // yet shielded can be shielded if the rank allows it; with board 72 both shield fields keep
    // their defaults.
    if (ownAid > 0 && ownAid == boardAid) {
        b.alreadyShielded = authorShielded;
        b.shieldEnabled = !authorShielded && mayShield;
    }
    return b;
}

std::shared_ptr<ReviewInfoWindow> ReviewInfoWindow::create(int64_t aid, const Message& message) {
    return plat::makeNode<ReviewInfoWindow>(
        plat::beforeInit([&](ReviewInfoWindow& window) {
            // The window frame, titled with the author's name, is set up before init runs, because
            // init reads the view size and adds its content to the window.
            window.initWindow({message.playerName, std::string("Medium"), std::nullopt, true});
        }),
        aid, message);
}

void ReviewInfoWindow::init(int64_t aid, const Message& message) {
    setName("ReviewInfoWindow");
    aid_ = aid;
    message_ = message;
    auto content = plat::Node::create();
    // Holds two rows of two buttons, centred at heights 150 and 50, with each pair placed evenly
    // about the middle.
    content->setContentSize({getViewSize().width, 200});
    const float w = content->getContentSize().width;
    auto button = [&](const char* name, const char* title, plat::Vec2 at, void (ReviewInfoWindow::*action)()) {
        auto b =
            WindowParts::button(look::kConfirmNormal, look::kConfirmNormal, look::kConfirmDisabled, i18nText(title));
        b->setName(name);
        b->setPosition(at.x, at.y);
        WindowParts::sizeForPair(*b);
        functionCommon::bindButton(b.get(), this, action);
        content->addChild(b);
        return b.get();
    };
    info_ = button("btn_info", "review_info_detail", {w / 2 - WindowParts::kPairOffset, 150},
                   &ReviewInfoWindow::btnInfoCheck);
    reply_ = button("btn_invite", "review_info_reply", {w / 2 + WindowParts::kPairOffset, 150},
                    &ReviewInfoWindow::btnReplyCheck);
    delete_ = button("btn_mail", "review_info_delete", {w / 2 - WindowParts::kPairOffset, 50},
                     &ReviewInfoWindow::btnDeleteCheck);
    shield_ = button("btn_shield", "review_info_shield", {w / 2 + WindowParts::kPairOffset, 50},
                     &ReviewInfoWindow::btnShieldCheck);
    addToWindowBottom(content);

    auto& base = mgr<AllianceBaseMgr>();
    // Without an alliance the id is not above 0, and the block list lookup below is skipped.
    const int64_t ownAid = base.GetAllianceID();
    const Buttons b =
        buttonsFor(ownAid, aid_, ownAid > 0 && AllianceLogic::CheckAllianceBlockList(ownAid, message_.playerID),
                   base.CheckPositionAuthority(AllianceLogic::Operation::AddToBlackList),
                   base.CheckPositionAuthority(AllianceLogic::Operation::RemoveReview));
    delete_->setButtonEnabled(b.deleteEnabled);
    shield_->setButtonEnabled(b.shieldEnabled);
    // The changed label tells an author who is already shielded apart from a missing right, since
    // the button is disabled in both cases.
    if (b.alreadyShielded) shield_->setButtonLabelString(i18nText("btn_title_shielde_already"));
}

void ReviewInfoWindow::btnInfoCheck() {
    playerscreens::openByName(VARO_SCREEN("PlayerInfoController"), {{"playerID", message_.playerID}});
    // Requests the author's heroes in addition to opening the player screen. Closing comes last,
    // as the calls before it still read the window's message.
    mgr<HeroMgr>().ReqOtherHeroList(message_.playerID);
    closeWindow();
}

void ReviewInfoWindow::btnReplyCheck() {
    // The mail screen takes a list of receivers, so the single author is wrapped in an array.
    plat::Record receivers = plat::Record::array();
    receivers.push_back(message_.playerID);
    playerscreens::openByName(VARO_SCREEN("MailSendController"), {{"receiveList", std::move(receivers)}});
    closeWindow();
}

void ReviewInfoWindow::btnDeleteCheck() {
    // The message is named by its own id, not by its place on the board. The window closes without
    // waiting for the outcome.
    mgr<AllianceExtMgr>().DelAllianceMessage(message_.messageID);
    closeWindow();
}

void ReviewInfoWindow::btnShieldCheck() {
    // The button states are worked out in init, so the new shielding shows when a window is next
    // opened for this author, not in this one.
    mgr<AllianceBaseMgr>().AddToBlackList(message_.playerID);
    closeWindow();
}

namespace {
// args: {aid}; the own alliance without one.
const ScreenRegistration VARO_UNIQUE_NAME(registration){
    "AllianceReviewController", ScreenKind::Screen,
    [](const plat::Record& args) { return AllianceReviewController::create(integerArg(args, "aid").value_or(0)); },
    ScreenOptions().demo(R"({"aid": 71})")};

// args: {aid, messageID, playerID, playerName, content, interval}.
const ScreenRegistration VARO_UNIQUE_NAME(windowRegistration){
    "ReviewInfoWindow", ScreenKind::Window,
    [](const plat::Record& args) {
        ReviewInfoWindow::Message m;
        m.messageID = integerArg(args, "messageID").value_or(0);
        m.playerID = integerArg(args, "playerID").value_or(0);
        m.playerName = plat::field<std::string>(args, "playerName", "");
        m.content = plat::field<std::string>(args, "content", "");
        m.interval = integerArg(args, "interval").value_or(0);
        // A missing id becomes 0 here, and unlike the board the window does not replace it with
        // the own alliance. As 0 matches no own alliance, the shield branch of buttonsFor is then
        // passed over.
        return ReviewInfoWindow::create(integerArg(args, "aid").value_or(0), m);
    },
    ScreenOptions().demo(
        R"({"aid": 71, "messageID": 115, "playerID": 5002, "playerName": "Brannoc", "content": "Rally at dawn", "interval": 60})")};
}  // namespace

}  // namespace varo
