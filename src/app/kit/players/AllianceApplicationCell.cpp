/*
 * Builds a list row for one player, with avatar, name, power and kills, and offers the actions
 * that fit the row's type. init lays out the nodes, shows the buttons for the type, subscribes to
 * player changes and then calls initData, which fills the row from the player data held by
 * OtherMgr. If that data is not there yet, a later change event fills it. A button press starts
 * the waiting display on that button and passes the player id to the manager concerned; the row
 * does not alter itself in response.
 */
#include "app/kit/players/AllianceApplicationCell.h"

#include "app/ModuleMgr.h"
#include "app/config/ltable/PlayerLT.h"
#include "app/constant/ErrDefine.h"
#include "app/controllers/ScreenRegistry.h"
#include "app/kit/images/UpdateCustomAvatar.h"
#include "app/kit/overlays/WaitingView.h"
#include "app/kit/window/WindowParts.h"
#include "app/models/ErrHandle.h"
#include "app/models/alliance/AllianceBaseMgr.h"
#include "app/models/alliance/AllianceExtMgr.h"
#include "app/models/alliance/AllianceLogic.h"
#include "app/models/gViewEvent.h"
#include "app/models/player/CommentMgr.h"
#include "app/models/player/other/OtherMgr.h"
#include "app/util/I18n.h"
#include "app/util/functionCommon/Language.h"
#include "app/widgets/CommonLook.h"
#include "app/widgets/TapHandling.h"
#include "app/widgets/UIPushButton.h"
#include "app/widgets/WidgetFactories.h"
#include "app/widgets/list/UIListView.h"
#include "platform/core/WeakCallback.h"
#include "platform/engine/Director.h"
#include "platform/engine/Label.h"
#include "platform/ui/ImageView.h"

namespace varo {

namespace {
constexpr float kAvatarSide = 105;
// The row's buttons: the confirm picture's own 280 points ran past the row's
// end; two stand one above the other in its height.
constexpr float kCellButtonWidth = 200, kCellButtonHeight = 56, kCellButtonMargin = 20;
}  // namespace

std::shared_ptr<AllianceApplicationCell> AllianceApplicationCell::create(int type, int64_t pid) {
    return plat::makeNode<AllianceApplicationCell>(type, pid);
}

void AllianceApplicationCell::init(int type, int64_t pid) {
    setName("AllianceApplicationCell");
    setContentSize({kWidth, kHeight});
    type_ = type;
    pid_ = pid;
    // Arabic versions mirror the row: positions are measured from the opposite edge, and the
    // labels' anchors change sides with them.
    const bool arab = functionCommon::isArabLanguageVersion();
    auto bg = WindowParts::stretched("#common_bk_1.png", {kWidth, kHeight - 8});
    bg->setName("img_bg");
    bg->setPosition(kWidth / 2, kHeight / 2);
    addChild(bg, -1);
    auto head = plat::Node::create();
    head->setName("img_head_bg");
    head->setContentSize({128, 128});
    // 138 is the head's width of 128 plus the margin of 10, so the mirrored head keeps the same
    // distance from its edge.
    head->setPosition(arab ? kWidth - 138 : 10, 6);
    head_ = head.get();
    addChild(head);
    auto label = [this, arab](const std::string& name, float y, float size) {
        auto l = factory::newLabel("", size, plat::Color{255, 255, 255});
        l->setName(name);
        // With anchor 1 the text grows leftwards from its point, with anchor 0 rightwards; either
        // way it runs away from the avatar.
        l->setAnchorPoint({arab ? 1.f : 0.f, 0.5f});
        l->setPosition(arab ? kWidth - 150 : 150, y);
        addChild(l);
        // The row keeps plain pointers to its labels and buttons; they stay valid because the row
        // owns these nodes as children, so none may be removed on its own.
        return l.get();
    };
    name_ = label("lab_name", kHeight - 35, 26);
    points_ = label("lab_points", kHeight / 2, 22);
    kills_ = label("lab_killed_num", 35, 22);
    inviting_ = label("lab_inviting", 35, 22);
    // Shares the row's lower line with the kills label when created, so it is moved to the top
    // line near the far end.
    inviting_->setPosition(arab ? 260 : kWidth - 260, kHeight - 35);
    inviting_->setVisible(false);
    auto button = [this, arab](const std::string& name, float y, void (AllianceApplicationCell::*action)()) {
        auto b = WindowParts::button(look::kConfirmNormal, look::kConfirmNormal, look::kConfirmDisabled);
        b->setName(name);
        // The centre lies 20 + 200 / 2 = 120 points from the end, so a button spans 20 to 220.
        const float fromEnd = kCellButtonMargin + kCellButtonWidth / 2;
        b->setPosition(arab ? fromEnd : kWidth - fromEnd, y);
        functionCommon::registerButtonEvent(
            b.get(), plat::weakly(this, [action](AllianceApplicationCell& self, UIButton&) { (self.*action)(); }));
        // Buttons start hidden and the type reveals its own; a type not handled below, such as 3,
        // shows none.
        b->setVisible(false);
        addChild(b);
        return b.get();
    };
    check_ = button("btn_check", kHeight / 2, &AllianceApplicationCell::btnCheck);
    // Refuse and agree are centred 35 points from the bottom and the top. At 56 points high they
    // cover 7 to 63 from their edges, so they stay apart while the row is at least 126 high.
    refuse_ = button("btn_refuse", 35, &AllianceApplicationCell::btnRefuseCheck);
    agree_ = button("btn_agree", kHeight - 35, &AllianceApplicationCell::btnAgreeCheck);
    refuse_->setButtonLabelString(i18nText("btn_title_refuse"));
    agree_->setButtonLabelString(i18nText("btn_title_agree"));
    if (type_ == 0) {
        check_->setVisible(true);
        check_->setButtonLabelString(i18nText("btn_title_invite"));
    } else if (type_ == 1) {
        refuse_->setVisible(true);
        agree_->setVisible(true);
    } else if (type_ == 2 || type_ == 4 || type_ == 5) {
        check_->setVisible(true);
        check_->setButtonLabelString(i18nText("btn_title_revoke"));
        // Types 4 and 5 share the revoke title, but only a pending invitation carries the inviting
        // text.
        if (type_ == 2) {
            inviting_->setVisible(true);
            inviting_->setString(i18nText("alliance_inviting"));
        }
    }
    // The titles of the longer languages shrink to the buttons.
    for (auto* b : {check_, refuse_, agree_}) WindowParts::sizeButton(*b, {kCellButtonWidth, kCellButtonHeight});
    handle_ = mgr<OtherMgr>().addModuleEventListener([this](const OtherMgr::PlayerChanged& e) {
        if (pid_ != 0 && e.PlayerID == pid_) initData();
    });
    // Comes last because it writes to the labels made above; subscribing first means that data
    // arriving later is picked up as well.
    initData();
}

// Runs again on each change of this player. Without an id or data it leaves the row as it is; the
// avatar is created only with the first data, while the three texts are rewritten each time.
void AllianceApplicationCell::initData() {
    if (pid_ == 0) return;
    auto player = mgr<OtherMgr>().GetPlayerData(pid_);
    if (!player) return;
    if (!icon_) {
        // The avatar through the checked download: a custom picture only
        // when the web service vouches for it.
        icon_ = UpdateCustomAvatar::newAvatarView(kAvatarSide);
        icon_->setName("img_head");
        icon_->setPosition(head_->getContentSize().width / 2 - 1, head_->getContentSize().height / 2);
        head_->addChild(icon_);
        UpdateCustomAvatar::updateIcon(icon_, player->icon, pid_, kAvatarSide);
    }
    name_->setString(player->playerName);
    points_->setString(std::to_string(player->power));
    kills_->setString(i18nText("killed_num", {{"num", std::to_string(player->kills)}}));
}

// One button serves four lists, so the type chosen at creation decides the request. Type 1 uses
// the other two buttons, and falls through to the default here without starting a wait.
void AllianceApplicationCell::btnCheck() {
    if (pid_ == 0) return;
    switch (type_) {
        case 0:
            WaitingView::startWaiting(check_);
            mgr<AllianceBaseMgr>().InvitePlayer(pid_);
            break;
        case 2:
            WaitingView::startWaiting(check_);
            mgr<AllianceBaseMgr>().CancelInvitePlayer(pid_);
            break;
        case 4:
            WaitingView::startWaiting(check_);
            mgr<AllianceBaseMgr>().RemoveFromBlackList(pid_);
            break;
        case 5:
            WaitingView::startWaiting(check_);
            // Type 5 concerns the comment block list, kept by a different manager from the
            // alliance's black list of type 4.
            mgr<CommentMgr>().RemoveBlockList(pid_);
            break;
        default:
            break;
    }
}

void AllianceApplicationCell::btnRefuseCheck() {
    if (pid_ == 0) return;
    // The wait starts before the request is sent, so an answer cannot come ahead of it.
    WaitingView::startWaiting(refuse_);
    mgr<AllianceBaseMgr>().RejectApply(pid_);
}

void AllianceApplicationCell::btnAgreeCheck() {
    if (pid_ == 0) return;
    WaitingView::startWaiting(agree_);
    mgr<AllianceBaseMgr>().AgreeApply(pid_);
}

void AllianceApplicationCell::onCleanup() {
    // The listener holds a bare pointer to this row, so it must end with the node. Only init
    // subscribes: a row cleaned up once no longer follows changes of its player.
    handle_.cancel();
    plat::Node::onCleanup();
}

}  // namespace varo
