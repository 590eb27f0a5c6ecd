/*
 * Builds two alliance screens, the list of members' help requests and the list of gifts, and
 * registers both by name. Each screen fills its list from AllianceExtMgr and subscribes to that
 * manager's refresh event, which rebuilds the rows from scratch. Taps go the other way: a button
 * shows a waiting view and sends a request through the manager, and the rows themselves are not
 * edited. Child nodes are kept as raw pointers beside the tree that owns them, so such a pointer
 * is good only while its node stays in the tree. The subscriptions capture this and are cancelled
 * in onCleanup, ahead of the base class's cleanup.
 */
#include "app/views/alliance/AllianceHelpScreens.h"

#include <algorithm>
#include <cmath>

#include "app/Mgr.h"
#include "app/config/ltable/AllianceLT.h"
#include "app/config/ltable/DescriptionLT.h"
#include "app/controllers/ScreenRegistry.h"
#include "app/kit/bars/LoadingBarBase.h"
#include "app/kit/bars/LoadingBarWithTip.h"
#include "app/kit/buttons/BottomButtonTwo.h"
#include "app/kit/images/SizedImage.h"
#include "app/kit/overlays/WaitingView.h"
#include "app/kit/window/WindowParts.h"
#include "app/kit/window/WindowWithALabel.h"
#include "app/models/alliance/AllianceBaseMgr.h"
#include "app/models/alliance/AllianceExtMgr.h"
#include "app/models/player/other/OtherMgr.h"
#include "app/util/I18n.h"
#include "app/util/functionCommon/Language.h"
#include "app/util/functionCommon/Time.h"
#include "app/views/alliance/AllianceWidgets.h"
#include "app/widgets/BindButton.h"
#include "app/widgets/CommonLook.h"
#include "app/widgets/TapHandling.h"
#include "app/widgets/UIPushButton.h"
#include "app/widgets/WidgetFactories.h"
#include "app/widgets/list/UIListView.h"
#include "platform/core/WeakCallback.h"
#include "platform/engine/Director.h"
#include "platform/engine/Label.h"
#include "platform/ui/ImageView.h"
#include "platform/ui/LoadingBar.h"

namespace varo {

namespace {
// From a help row's end to its help button's.
constexpr float kRowEndMargin = 10;
constexpr int kHelpPopupZ = 99;
// The list stands over the bottom bar.
constexpr float kHelpListBottom = 113, kHelpBarRoom = 92, kHelpListGap = 23;
constexpr float kGiftListBottom = 20;

plat::Label* helpLabel(plat::Node& parent, const std::string& name, float size, plat::Color color, plat::Vec2 at,
                       float anchorX) {
    auto l = factory::newLabel("", size, color);
    l->setName(name);
    l->setAnchorPoint({anchorX, 0.5f});
    l->setPosition(at.x, at.y);
    parent.addChild(l);
    return l.get();
}

// A row's button at the row size, its end a margin inside the row's end
// (the start in Arabic, where the row's texts read from the other side).
void placeAtRowEnd(UIPushButton& button, float rowWidth, float rowHeight, bool arab) {
    // The size comes first because the position below counts on a button kRowButtonWidth wide: its
    // centre lies half that width plus 10 from the row's end.
    alliancewidgets::fitRowButton(button);
    constexpr float kButtonX = kRowEndMargin + alliancewidgets::kRowButtonWidth / 2;
    button.setPosition(arab ? kButtonX : rowWidth - kButtonX, rowHeight / 2);
}
}  // namespace

// ---- one help request ----

int AllianceHelpCell::helpPercent(int64_t helpTime, int64_t maxTime) {
    // This also keeps a zero divisor out of the line below.
    if (maxTime <= 0) return 100;
    // The casts matter, since 1 / 30 in integers would be 0. Rounding up lets the first help show
    // on a long request: 1 of 30 is 3.33 and gives 4.
    return int(std::ceil(double(helpTime) / double(maxTime) * 100));
}

std::shared_ptr<AllianceHelpCell> AllianceHelpCell::create(const HelpRow& data) {
    return plat::makeNode<AllianceHelpCell>(data);
}

void AllianceHelpCell::init(const HelpRow& data) {
    // The row keeps its own copy, so a tap or a player event that comes later does not depend on
    // the manager's list staying as it was.
    data_ = data;
    setName("AllianceHelpCell");
    setContentSize({kWidth, kHeight});
    const bool arab = functionCommon::isArabLanguageVersion();
    // Six points less than the row's height, centred, leaves 3 free above and below, so that
    // neighbouring rows do not touch.
    auto bg = WindowParts::stretched("#common_bk_1.png", {kWidth, kHeight - 6});
    bg->setName("img_bg");
    bg->setPosition(kWidth / 2, kHeight / 2);
    addChild(bg, -1);
    auto icon = plat::ui::ImageView::create();
    icon->setName("img_icon");
    icon->setPosition(arab ? kWidth - 50 : 50, kHeight - 34);
    // Stays hidden until initData finds a picture for the asker's post.
    icon->setVisible(false);
    icon_ = icon.get();
    addChild(icon);
    // The layout is mirrored in Arabic: the texts start 90 points from the left edge, or at 620 -
    // 90 = 530 and run leftwards from there.
    const float textX = arab ? kWidth - 90 : 90;
    const float anchor = arab ? 1.f : 0.f;
    player_ = helpLabel(*this, "lab_player", 22, {255, 214, 102}, {textX, kHeight - 30}, anchor);
    type_ = helpLabel(*this, "lab_help_type", 20, {255, 255, 255}, {textX, kHeight - 62}, anchor);
    // The tree's bar, drawn at its width under the count.
    auto bar = LoadingBarBase::sized({300, 22});
    bar->setName("loadingbar");
    bar->setPosition(arab ? kWidth - 250 : 250, 24);
    bar_ = bar.get();
    addChild(bar);
    // Takes the same point as the bar and is added after it, so the count is drawn over the fill.
    count_ = helpLabel(*this, "lab_help_time", 18, {255, 255, 255}, {arab ? kWidth - 250 : 250, 24}, 0.5f);
    auto help =
        WindowParts::button(look::kConfirmNormal, look::kConfirmNormal, look::kConfirmDisabled, i18nText("help"));
    help->setName("btn_help");
    placeAtRowEnd(*help, kWidth, kHeight, arab);
    functionCommon::bindButton(help.get(), this, &AllianceHelpCell::btnHelpCheck);
    help_ = help.get();
    addChild(help);
    // Runs once before the subscription, so an asker who is already cached is shown without
    // waiting for an event.
    initData();
    const int64_t asker = data_.playerID;
    // The event reports changes of any player, hence the comparison with the asker. The id is
    // captured by value.
    playerListener_ = mgr<OtherMgr>().addModuleEventListener([this, asker](const OtherMgr::PlayerChanged& e) {
        if (e.PlayerID == asker) initData();
    });
}

// Fills the labels that need only the request first, then those that need the asker's record. It
// only sets values on existing nodes, so it can run again on every change of that player.
void AllianceHelpCell::initData() {
    count_->setString(std::to_string(data_.helpTime) + "/" + std::to_string(data_.maxTime));
    bar_->setLBPercent(helpPercent(data_.helpTime, data_.maxTime));
    type_->setString(i18nText("alliance_help_type_" + std::to_string(data_.type)));
    // Not cached yet: the name and icon wait for the cache's news.
    auto player = mgr<OtherMgr>().GetPlayerData(data_.playerID);
    if (!player) return;
    player_->setString(player->playerName);
    const auto image = player->alliancePost != 0 ? DescriptionLT::GetIcon(player->alliancePost) : std::nullopt;
    // Set on each call and not only when a picture exists, so that the icon goes away again when
    // the player's post drops to 0 or has no picture.
    icon_->setVisible(bool(image));
    if (image) showSizedImage(*icon_, *image, {40, 40});
}

// Sends the asker together with timeID to name the request. The count in this row is not raised
// here; a new one arrives with the rows of the next list refresh.
void AllianceHelpCell::btnHelpCheck() {
    WaitingView::startWaiting(help_);
    mgr<AllianceExtMgr>().GetAllianceAcceptHelp(data_.playerID, data_.timeID);
}

void AllianceHelpCell::onCleanup() {
    playerListener_.cancel();
    plat::Node::onCleanup();
}

// ---- the help screen ----

std::shared_ptr<AllianceHelpController> AllianceHelpController::create() {
    return plat::makeNode<AllianceHelpController>();
}

void AllianceHelpController::translateWidget() { setTitle(i18nText("alliance_alliance_help")); }

void AllianceHelpController::init() {
    setName("AllianceHelpController");
    setContentSize(plat::Director::shared().getWinSize());
    listListener_ =
        mgr<AllianceExtMgr>().addEventListener<AllianceExtMgr::AllianceHelpListRefresh>([this] { refreshList(); });
    auto bottom = BottomButtonTwo::create();
    bottom->setBtnLabelString(i18nText("btn_title_moreinfo"), i18nText("alliance_help_all"));
    // The bar is a child of this screen, so callbacks that owned the screen would tie the two into
    // a cycle; weakly binds them without owning.
    bottom->setBtnCallBack(plat::weakly(this, &AllianceHelpController::btnMoreInfoCheck),
                           plat::weakly(this, &AllianceHelpController::btnHelpAllCheck));
    bottom_ = bottom.get();
    addChild(bottom, 2);
    const plat::Size screen = getContentSize();
    factory::ListParams params;
    // The top edge comes to 113 + (height - 92 - title bar - 23), which is 2 points below the
    // title bar. A change to one of the three constants moves that edge too.
    params.viewRect = plat::Rect(0, kHelpListBottom, screen.width,
                                 screen.height - kHelpBarRoom - look::kTitleBarHeight - kHelpListGap);
    list_ = factory::newListView(params);
    list_->setName("list_help");
    addChild(list_, 1);
    translateWidget();
}

void AllianceHelpController::viewDidLoad() {
    SimpleControllerBase::viewDidLoad();
    // The first fill, from what the manager holds already; later ones come through listListener_.
    refreshList();
}

UIPushButton* AllianceHelpController::helpAllButton() const { return bottom_ ? bottom_->rightButton() : nullptr; }

void AllianceHelpController::refreshList() {
    const auto& rows = mgr<AllianceExtMgr>().AllianceHelpList();
    // A new list ends the wait of a help-all, whichever request brought it. From here
    // btnHelpAllCheck accepts a tap again if there are rows.
    helpAllWaiting_ = false;
    bottom_->setBtnHide(false, !rows.empty());
    list_->removeAllItems();
    // The pointers in rows_ belong to the cells just removed from the list, so they are dropped in
    // the same step and must not be used in between.
    rows_.clear();
    for (const auto& row : rows) {
        auto cell = AllianceHelpCell::create(row);
        rows_.push_back(cell.get());
        list_->insertCustomItem(cell);
    }
    // Called once, after all rows are in, and also for an empty list, so that the removal takes
    // effect.
    list_->reload();
}

void AllianceHelpController::btnMoreInfoCheck() {
    WindowWithALabel::LabelParam p;
    p.title = i18nText("alliance_help_title");
    p.content = i18nText("alliance_help_desc");
    functionCommon::addWidgetToCurWindow(WindowWithALabel::create(p), kHelpPopupZ);
}

void AllianceHelpController::btnHelpAllCheck() {
    // The flag stops a second request between the tap and the next list. The manager is asked
    // again at the tap because rows_ shows only the state of the last refresh.
    if (helpAllWaiting_ || mgr<AllianceExtMgr>().AllianceHelpList().empty()) return;
    // One request for every row; the button waits for the list it brings.
    helpAllWaiting_ = true;
    bottom_->setBtnHide(false, false);
    WaitingView::startWaiting(helpAllButton());
    mgr<AllianceExtMgr>().AcceptAllAllianceHelp();
}

void AllianceHelpController::onCleanup() {
    listListener_.cancel();
    SimpleControllerBase::onCleanup();
}

// ---- one gift ----

std::shared_ptr<AllianceGiftCell> AllianceGiftCell::create(GiftRow gift) {
    return plat::makeNode<AllianceGiftCell>(std::move(gift));
}

void AllianceGiftCell::init(GiftRow gift) {
    // The parameter is empty after the move, so everything below reads gift_.
    gift_ = std::move(gift);
    setName("AllianceGiftCell");
    setContentSize({kWidth, kHeight});
    const bool arab = functionCommon::isArabLanguageVersion();
    auto bg = WindowParts::stretched("#common_bk_1.png", {kWidth, kHeight - 6});
    bg->setPosition(kWidth / 2, kHeight / 2);
    addChild(bg, -1);
    auto icon = plat::ui::ImageView::create();
    icon->setName("img_gift");
    icon->setPosition(arab ? kWidth - 60 : 60, kHeight / 2);
    // With no picture for the item the view stays in place without one, and the texts keep their
    // position.
    if (auto image = DescriptionLT::GetIcon(gift_.itemID)) showSizedImage(*icon, *image, {90, 90});
    addChild(icon);
    const float textX = arab ? kWidth - 120 : 120;
    const float anchor = arab ? 1.f : 0.f;
    name_ = helpLabel(*this, "lab_name", 22, {255, 214, 102}, {textX, kHeight - 36}, anchor);
    name_->setString(DescriptionLT::GetName(gift_.itemID));
    desc_ = helpLabel(*this, "lab_desc", 20, {255, 255, 255}, {textX, 40}, anchor);
    desc_->setString(i18nText("alliance_gift_pass"));
    // The countdown follows the text, 5 points after its end.
    const float after = desc_->getContentSize().width + 5;
    countdown_ =
        helpLabel(*this, "lab_countdown", 20, {120, 230, 120}, {arab ? textX - after : textX + after, 40}, anchor);
    countdown_->setString("00:00:00");
    auto open =
        WindowParts::button(look::kConfirmNormal, look::kConfirmNormal, look::kConfirmDisabled, i18nText("get"));
    open->setName("btn_open");
    placeAtRowEnd(*open, kWidth, kHeight, arab);
    functionCommon::bindButton(open.get(), this, &AllianceGiftCell::btnOpenCheck);
    open_ = open.get();
    addChild(open);
    // Replaces the placeholder at once instead of leaving it until the timer first fires.
    timeUpdate();
    timer_ = schedule([this](double) { timeUpdate(); }, 1.0);
}

void AllianceGiftCell::timeUpdate() {
    // The row counts nothing itself: it reads the shared record each time, so it follows whatever
    // the manager writes there. A missing record shows as 0, and so does a negative rest such as
    // -3.
    const int64_t left = gift_.timeInfo ? std::max<int64_t>(gift_.timeInfo->remaining, 0) : 0;
    countdown_->setString(functionCommon::getTimeStringBySeconds(double(left)));
}

void AllianceGiftCell::btnOpenCheck() {
    // An index of 0, the default of GiftRow, counts as no gift: nothing is sent and no waiting
    // view appears.
    if (gift_.index == 0) return;
    WaitingView::startWaiting(open_);
    mgr<AllianceExtMgr>().ReqGetAllianceGift(gift_.index);
}

void AllianceGiftCell::onCleanup() {
    // The timer's callback captures this, so it has to stop before the row goes.
    timer_.cancel();
    plat::Node::onCleanup();
}

// ---- the gift screen ----

std::shared_ptr<AllianceGiftController> AllianceGiftController::create() {
    return plat::makeNode<AllianceGiftController>();
}

void AllianceGiftController::translateWidget() { setTitle(i18nText("alliance_gift")); }

void AllianceGiftController::init() {
    setName("AllianceGiftController");
    setContentSize(plat::Director::shared().getWinSize());
    const plat::Size screen = getContentSize();
    const float top = screen.height - look::kTitleBarHeight;
    auto desc = WindowParts::label(
        i18nText("alliance_gift_level_desc"), functionCommon::isRussiaLanguageVersion() ? 21 : 22,
        plat::Color{255, 255, 255},
        functionCommon::isArabLanguageVersion() ? plat::TextHAlignment::Right : plat::TextHAlignment::Left, {600, 0});
    desc->setName("lab_desc");
    // Anchored at its top edge, so a text that wraps to more lines grows downwards, away from the
    // title bar.
    desc->setAnchorPoint({0.5f, 1});
    desc->setPosition(screen.width / 2, top - 20);
    addChild(desc, 1);
    LoadingBarTipParam bp;
    bp.size = plat::Size{520, 30};
    auto bar = LoadingBarWithTip::create(bp);
    // The level bar shows no light: at a low fill it lay over the tip.
    bar->removeLightEffect();
    bar->setName("panel_loadingbar");
    // Half of the bar's width of 520 to the left of the middle.
    bar->setPosition(screen.width / 2 - 260, top - 200);
    bar_ = bar.get();
    addChild(bar, 1);
    factory::ListParams params;
    params.viewRect =
        plat::Rect(10, kGiftListBottom, 620, screen.height - kGiftListBottom - look::kTitleBarHeight - 225);
    list_ = factory::newListView(params);
    list_->setName("list_gift");
    addChild(list_, 1);
    translateWidget();
}

void AllianceGiftController::viewDidLoad() {
    SimpleControllerBase::viewDidLoad();
    // giftListener_ is set last and so marks the setup as done: a second call neither rebuilds the
    // list nor subscribes again.
    if (giftListener_.active()) return;
    refreshLevel();
    refreshList();
    allianceListener_ = mgr<AllianceBaseMgr>().addModuleEventListener(
        [this](const AllianceBaseMgr::AllianceChanged&) { refreshLevel(); });
    giftListener_ =
        mgr<AllianceExtMgr>().addEventListener<AllianceExtMgr::AllianceGiftListRefresh>([this] { refreshList(); });
}

void AllianceGiftController::refreshLevel() {
    auto& base = mgr<AllianceBaseMgr>();
    const auto* own = base.cachedAlliance(base.GetAllianceID());
    if (!own) return;
    // Capped at the highest level of the table, so the lookups below find a row: with a maximum of
    // 10, level 12 is shown and counted as 10.
    const int64_t level = std::min(own->row.giftlevel, AllianceLT::GetMaxGiftLevel());
    bar_->setTipText(i18nText(
        "alliance_gift_level_count",
        {{"level", std::to_string(level)}, {"count", std::to_string(int64_t(AllianceLT::GetGiftCount(level)))}}));
    const double need = AllianceLT::GetEXP(level).value_or(0);
    // A level without an EXP entry, or with 0, would divide by zero. The tip text is already new
    // by then; only the fill and its numbers stay as they were.
    if (need <= 0) return;
    // Rounded down, so the bar is not full before the level is reached: 999 of 1000 is 99.9 and
    // shows 99, while the text gives the exact numbers.
    bar_->refreshView(std::floor(double(own->row.giftExp) / need * 100),
                      std::to_string(own->row.giftExp) + "/" + std::to_string(int64_t(need)));
}

void AllianceGiftController::refreshList() {
    list_->removeAllItems();
    rows_.clear();
    for (const auto& gift : mgr<AllianceExtMgr>().GetAllianceGiftList()) {
        // The first reward stands for the whole gift, and 0 for a gift without rewards, as front()
        // must not be called on an empty list. Copying timeInfo shares the countdown record.
        AllianceGiftCell::GiftRow row{gift.index, gift.reward.empty() ? 0 : gift.reward.front().key, gift.timeInfo};
        auto cell = AllianceGiftCell::create(std::move(row));
        rows_.push_back(cell.get());
        list_->insertCustomItem(cell);
    }
    auto footer = WindowParts::label(i18nText("alliance_gift_desc"), 20, plat::Color{255, 255, 255},
                                     plat::TextHAlignment::Center, {620, 0});
    footer->setName("lab_gift_desc");
    // The note is the last item of the list and scrolls with it, also when there are no gifts. It
    // is not in rows_, so the list holds one item more than rows_.
    list_->insertCustomItem(footer);
    list_->reload();
}

void AllianceGiftController::onCleanup() {
    giftListener_.cancel();
    allianceListener_.cancel();
    SimpleControllerBase::onCleanup();
}

namespace {
// A namespace-scope object, so the registration happens during static initialisation. The
// arguments are ignored, as the screen takes its data from the managers.
const ScreenRegistration VARO_UNIQUE_NAME(giftRegistration){
    "AllianceGiftController", ScreenKind::Screen, [](const plat::Record&) { return AllianceGiftController::create(); },
    ScreenOptions().demo("{}")};

const ScreenRegistration VARO_UNIQUE_NAME(registration){
    "AllianceHelpController", ScreenKind::Screen, [](const plat::Record&) { return AllianceHelpController::create(); },
    ScreenOptions().demo("{}")};
}  // namespace

}  // namespace varo
