/*
 * Shows one player's comments in a list that grows as it is scrolled, and posts new ones from an
 * input bar. init builds the bar, subscribes and then requests the wall; the list itself is first
 * made in refreshList, when CommentListRefresh names this player. refreshList copies the wall into
 * CommentList, and addComments turns it into cells, with cellIndex_ marking the next comment to
 * show. Sending and deleting only call the comment manager, and the rows change when the next
 * refresh arrives. Each cell looks up its author on its own and redraws the avatar when that
 * player's record changes.
 */
#include "app/views/comment/PlayerReviewController.h"

#include "app/Mgr.h"
#include "app/config/ltable/PlayerLT.h"
#include "app/constant/ViewEventEnum.h"
#include "app/controllers/ScreenRegistry.h"
#include "app/controllers/TopLayer.h"
#include "app/controllers/UINavigationController.h"
#include "app/kit/images/SizedImage.h"
#include "app/kit/window/WindowParts.h"
#include "app/models/ErrHandle.h"
#include "app/models/player/CommentMgr.h"
#include "app/models/player/PlayerMgr.h"
#include "app/models/player/other/OtherMgr.h"
#include "app/util/I18n.h"
#include "app/util/functionCommon/Language.h"
#include "app/views/comment/CommentInput.h"
#include "app/widgets/BindButton.h"
#include "app/widgets/CommonLook.h"
#include "app/widgets/TapHandling.h"
#include "app/widgets/UIPushButton.h"
#include "app/widgets/WidgetFactories.h"
#include "app/widgets/list/UIListView.h"
#include "platform/core/FrameLoop.h"
#include "platform/core/WeakCallback.h"
#include "platform/engine/Director.h"
#include "platform/engine/Label.h"
#include "platform/ui/EditBox.h"
#include "platform/ui/ImageView.h"

namespace varo {

namespace {
constexpr float kCellHeight = 120;  // the row's own height; the list adds 4
constexpr float kAvatarX = 60;
constexpr float kAvatarSize = 90;
constexpr float kTextX = 130;

// Decides whether the wall is the player's own, which shows the delete buttons, and serves as the
// default wall when the screen is opened without an id.
int64_t ownID() { return mgr<PlayerMgr>().GetPlayerid(); }
}  // namespace

// ---- one comment ----

std::shared_ptr<PlayerReviewCell> PlayerReviewCell::create(const CommentCmd::Message& messageInfo, bool isMyself) {
    return plat::makeNode<PlayerReviewCell>(messageInfo, isMyself);
}

void PlayerReviewCell::init(const CommentCmd::Message& messageInfo, bool isMyself) {
    message_ = messageInfo;
    setName("PlayerReviewCell");
    // The row is 124 high with a background of 120, so centred parts sit 2 higher to leave an even
    // gap above and below.
    setContentSize({kWidth, kCellHeight + 4});
    auto bg = WindowParts::stretched("#common_bk_1.png", {kWidth, kCellHeight});
    bg->setPosition(kWidth / 2, kCellHeight / 2 + 2);
    addChild(bg, -1);
    auto avatar = plat::ui::ImageView::create();
    avatar->setName("img_head");
    avatar->setPosition(kAvatarX, kCellHeight / 2 + 2);
    avatar->setVisible(false);
    avatar_ = avatar.get();
    addChild(avatar);
    auto vip = plat::ui::ImageView::create();
    vip->setName("img_vip");
    vip->setAnchorPoint({0, 0.5f});
    vip->setPosition(kTextX, kCellHeight - 22);
    vip->setVisible(false);
    vip_ = vip.get();
    addChild(vip);
    auto name = factory::newLabel(message_.playerName, 22, plat::Color{255, 214, 102});
    name->setName("lab_name");
    name->setAnchorPoint({0, 0.5f});
    name->setPosition(kTextX, kCellHeight - 22);
    name_ = name.get();
    addChild(name);
    // Only the alignment inside the text box changes for Arabic; the box and the other parts keep
    // their places.
    const bool arabic = functionCommon::isArabLanguageVersion();
    auto content =
        WindowParts::label(message_.content, 20, plat::Color{255, 255, 255},
                           arabic ? plat::TextHAlignment::Right : plat::TextHAlignment::Left, {kTextWidth, 70});
    content->setName("lab_content");
    content->setAnchorPoint({0, 1});
    content->setPosition(kTextX, kCellHeight - 40);
    addChild(content);
    auto remove = WindowParts::button(look::kConfirmNormal, look::kConfirmNormal, look::kConfirmDisabled,
                                      i18nText("mail_delete"));
    remove->setName("btn_delete");
    remove->setPosition(kWidth - 70, kCellHeight / 2 + 2);
    // The button exists in each cell and is merely hidden on other players' walls, so delete_ is
    // set either way.
    remove->setVisible(isMyself);
    functionCommon::bindButton(remove.get(), this, &PlayerReviewCell::deleteComment);
    delete_ = remove.get();
    addChild(remove);

    const int64_t author = message_.playerID;
    // Subscribed before drawAuthor looks the author up, so a change raised by that lookup is not
    // missed.
    cacheListener_ = mgr<OtherMgr>().addModuleEventListener([this, author](const OtherMgr::PlayerChanged& e) {
        if (e.PlayerID != author) return;
        // A record that arrives later draws the avatar; the VIP mark stays as
        // it was first drawn.
        if (auto record = mgr<OtherMgr>().GetPlayerDataNotRequest(author))
            showSizedImage(*avatar_, PlayerLT::GetIcon(record->icon), {kAvatarSize, kAvatarSize});
    });
    drawAuthor();
}

// Needs the avatar, the VIP mark and the name to exist, which is why init calls it last. Without a
// record the avatar stays hidden as init left it, and the name starts at the text edge.
void PlayerReviewCell::drawAuthor() {
    auto record = mgr<OtherMgr>().GetPlayerData(message_.playerID);
    if (!record) {
        vip_->setVisible(false);
        name_->setPosition(kTextX, name_->getPositionY());
        return;
    }
    showSizedImage(*avatar_, PlayerLT::GetIcon(record->icon), {kAvatarSize, kAvatarSize});
    if (record->vipBuff == 1) {
        // The level figure at its picture's own size: a box of another
        // shape stretches its digits.
        vip_->loadTexture("vip_num" + std::to_string(record->vipLv) + ".png");
        vip_->setVisible(true);
        // The width is read after the texture is loaded, since the mark's size comes from its
        // picture. A mark 40 wide puts the name at 130 + 40 + 6 = 176.
        name_->setPosition(kTextX + vip_->getContentSize().width + 6, name_->getPositionY());
    } else {
        vip_->setVisible(false);
        name_->setPosition(kTextX, name_->getPositionY());
    }
}

// Asks for the deletion and leaves the row alone; the row goes when the refreshed wall is drawn.
void PlayerReviewCell::deleteComment() { mgr<CommentMgr>().DelComment(message_.messageID); }

// ---- the wall ----

std::shared_ptr<PlayerReviewController> PlayerReviewController::create(int64_t playerID) {
    return plat::makeNode<PlayerReviewController>(playerID);
}

// Runs from init, on each refresh and whenever the owner's record changes. Until a record is known
// the title is empty.
void PlayerReviewController::translateWidget() {
    auto record = mgr<OtherMgr>().GetPlayerDataNotRequest(playerID_);
    setTitle(record ? record->playerName : std::string());
    // The owner's record may come after the push: the bar follows it.
    auto* stack = navigationController();
    // The navigation bar is shared by the stack's screens, so only the top one may write its
    // title; otherwise a covered screen would rename the one above it.
    if (stack && stack->topViewController() == this && stack->navigationBar())
        stack->navigationBar()->setTitle(title());
}

void PlayerReviewController::init(int64_t playerID) {
    playerID_ = playerID;
    setName("PlayerReviewController");
    setContentSize(plat::Director::shared().getWinSize());
    translateWidget();
    const plat::Size screen = getContentSize();

    auto bar = factory::newLayer();
    bar->setContentSize({screen.width, kBarHeight});
    auto barBg = WindowParts::stretched("#common_bk_1.png", {screen.width, kBarHeight});
    barBg->setPosition(screen.width / 2, kBarHeight / 2);
    bar->addChild(barBg, -1);
    auto box = plat::ui::EditBox::create({440, 56}, "EditBoxBg.png");
    box->setName("comment_edit");
    // The box is given the byte limit as its length; checkInput still cuts by bytes, because one
    // character may take several.
    box->setMaxLength(static_cast<int>(comment::kMaxBytes));
    box->setPlaceHolder(i18nText("comment_content"));
    box->setPosition(240, kBarHeight / 2);
    edit_ = box.get();
    bar->addChild(box);
    auto sendButton = WindowParts::button(look::kConfirmNormal, look::kConfirmNormal, look::kConfirmDisabled,
                                          i18nText("comment_btn_send"));
    sendButton->setName("comment_send");
    sendButton->setPosition(545, kBarHeight / 2);
    functionCommon::bindButton(sendButton.get(), this, &PlayerReviewController::send);
    bar->addChild(sendButton);
    addChild(bar, 2);

    const int64_t owner = playerID_;
    // Walls of other players raise the same event, so the id is compared before the list is
    // rebuilt.
    listener_ = mgr<CommentMgr>().addEventListener([this, owner](const CommentMgr::CommentListRefresh& e) {
        if (e.PlayerID == owner) refreshList();
    });
    titleListener_ = mgr<OtherMgr>().addModuleEventListener([this, owner](const OtherMgr::PlayerChanged& e) {
        if (e.PlayerID == owner) translateWidget();
    });
    // The result is dropped: the title follows through PlayerChanged. Both requests come after the
    // listeners are in place, so that an early answer is still heard.
    mgr<OtherMgr>().GetPlayerData(playerID_);
    mgr<CommentMgr>().RequestOtherComments(playerID_);
}

// Starts over instead of merging: the old list is taken off the screen, and the cell pointers and
// the index are reset before the new list is filled. A list scrolled further down therefore begins
// again at its first ten comments.
void PlayerReviewController::refreshList() {
    translateWidget();
    const auto* wall = mgr<CommentMgr>().GetComments(playerID_);
    // A wall the manager does not hold counts as one without comments.
    CommentList = wall ? wall->messageList : std::vector<CommentCmd::Message>{};
    if (list_) list_->removeFromParent();
    // These are bare pointers to rows that the old list held, so they must not outlive it.
    cells_.clear();
    cellIndex_ = 0;
    const plat::Size screen = getContentSize();
    factory::ListParams params;
    params.viewRect = plat::Rect(10, kBarHeight, 620, screen.height - kTopHeight - kBarHeight);
    list_ = factory::newListView(params);
    list_->onTouch(plat::weakly(this, [](PlayerReviewController& self, const ListViewEvent& event) {
        if (event.name == "scrollToBottomEnd") self.showMore();
    }));
    addChild(list_, 1);
    addComments(LOAD_COUNT_FIRST);
}

void PlayerReviewController::showMore() { addComments(LOAD_COUNT_ONCE); }

// Adds up to count cells from where the last call stopped. A wall of 13 comments shows 10, then
// 12, then 13; a further scroll to the end adds nothing and skips the reload.
void PlayerReviewController::addComments(size_t count) {
    if (!list_) return;
    const bool mine = playerID_ == ownID();
    size_t added = 0;
    while (added < count && cellIndex_ < CommentList.size()) {
        auto cell = PlayerReviewCell::create(CommentList[cellIndex_++], mine);
        cells_.push_back(cell.get());
        list_->insertCustomItem(cell);
        ++added;
    }
    if (added) list_->reload();
}

// A refusal returns early, so the typed text stays in the box and the cool-down is not prolonged.
// After a post at second 100, a try at 103 is refused and one at 105 goes through.
void PlayerReviewController::send() {
    const double now = plat::sharedScheduler().elapsed();
    const comment::InputResult checked = comment::checkInput(edit_->getText(), now, lastSend_);
    if (!checked.text) {
        ErrHandle::PopupParam tip;
        tip.title = i18nText(checked.tipTitle);
        tip.content = i18nText(checked.tipContent);
        tip.textKey = checked.tipContent;
        ErrHandle::PopupTip(tip);
        return;
    }
    // The checked text is sent, not the box's own, as it may have been masked or cut.
    mgr<CommentMgr>().Comment(playerID_, *checked.text);
    edit_->setText("");
    lastSend_ = now;
}

// Both listeners hold a bare pointer to this screen and are cancelled before the base class cleans
// up.
void PlayerReviewController::onCleanup() {
    listener_.cancel();
    titleListener_.cancel();
    SimpleControllerBase::onCleanup();
}

namespace {
// args: {playerID}; the own wall without one.
const ScreenRegistration VARO_UNIQUE_NAME(registration){
    "PlayerReviewController", ScreenKind::Screen,
    [](const plat::Record& args) {
        return PlayerReviewController::create(plat::field<int64_t>(args, "playerID", ownID()));
    },
    ScreenOptions().demo(R"({"playerID": 5002})")};
}  // namespace

}  // namespace varo
