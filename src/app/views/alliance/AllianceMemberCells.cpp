/*
 * Draws the rows of the alliance member lists and the pop-ups that act on a member. The data
 * source turns a mixed list of headings, members and spacers into recycled cells, and member rows
 * redraw themselves when OtherMgr reports a change of their player. From a row the path goes on by
 * layer type, to a mail or to the manage pop-up, and from there to gift, message, rank or removal.
 * Pop-ups check the own rank when they open to enable their buttons, and send through
 * AllianceBaseMgr without waiting for a reply.
 */
#include "app/views/alliance/AllianceMemberCells.h"

#include <tuple>
#include <utility>

#include "app/Mgr.h"
#include "app/config/ltable/DescriptionLT.h"
#include "app/constant/macros.h"
#include "app/controllers/ScreenRegistry.h"
#include "app/controllers/UINavigationController.h"
#include "app/controllers/WidgetPlacing.h"
#include "app/kit/screen/OpenByName.h"
#include "app/kit/window/SimpleWindow.h"
#include "app/kit/window/WindowParts.h"
#include "app/models/activity/ActivityMgr.h"
#include "app/models/alliance/AllianceBaseMgr.h"
#include "app/models/alliance/AllianceLogic.h"
#include "app/models/player/PlayerMgr.h"
#include "app/models/player/other/OtherMgr.h"
#include "app/models/shop/RechargeMgr.h"
#include "app/util/I18n.h"
#include "app/util/functionCommon/Language.h"
#include "app/util/functionCommon/Time.h"
#include "app/views/alliance/AllianceWidgets.h"
#include "app/widgets/BindButton.h"
#include "app/widgets/CommonLook.h"
#include "app/widgets/PopupPlacement.h"
#include "app/widgets/TapHandling.h"
#include "app/widgets/UIPushButton.h"
#include "app/widgets/WidgetFactories.h"
#include "platform/core/WeakCallback.h"
#include "platform/engine/Label.h"
#include "platform/ui/ImageView.h"
#include "platform/ui/TableView.h"

namespace varo {

namespace {
constexpr int kPopupZ = 99;

plat::Label* addLabel(plat::Node& parent, const std::string& name, float x, float y, float size,
                      plat::Color color = {255, 255, 255}, float anchorX = 0) {
    auto l = factory::newLabel("", size, color);
    l->setName(name);
    l->setAnchorPoint({anchorX, 0.5f});
    l->setPosition(x, y);
    parent.addChild(l);
    return l.get();
}

// Owner and parent are separate because a pop-up's buttons sit in its content node while the
// handler is a method of the window. For a row both are the row itself.
template <class Owner, class Handler>
UIPushButton* addButton(Owner& owner, plat::Node& parent, const std::string& name, const std::string& title,
                        plat::Vec2 at, Handler handler) {
    auto b = WindowParts::button(look::kConfirmNormal, look::kConfirmNormal, look::kConfirmDisabled, title);
    b->setName(name);
    b->setPosition(at.x, at.y);
    functionCommon::bindButton(b.get(), &owner, handler);
    parent.addChild(b);
    return b.get();
}

// Two buttons side by side in a pop-up's body, each at the pair's size so
// that neither lies over the other.
template <class Owner, class Left, class Right>
std::pair<UIPushButton*, UIPushButton*> addPair(Owner& owner, plat::Node& body, float y, const std::string& leftName,
                                                const std::string& leftTitle, Left onLeft, const std::string& rightName,
                                                const std::string& rightTitle, Right onRight) {
    // The two centres lie the same distance left and right of the middle, so the body needs its
    // content size before the pair is added.
    const float middle = body.getContentSize().width / 2;
    auto* left = addButton(owner, body, leftName, leftTitle, {middle - WindowParts::kPairOffset, y}, onLeft);
    auto* right = addButton(owner, body, rightName, rightTitle, {middle + WindowParts::kPairOffset, y}, onRight);
    WindowParts::sizeForPair(*left);
    WindowParts::sizeForPair(*right);
    return {left, right};
}

// The mail screen takes a list of receivers, so even a single id is wrapped in an array.
void mailTo(int64_t pid) {
    plat::Record receivers = plat::Record::array();
    receivers.push_back(pid);
    playerscreens::openByName(VARO_SCREEN("MailSendController"), {{"receiveList", std::move(receivers)}});
}

// The rank strip spans the list less a 10-point margin each side; its help
// button keeps as much inside its end.
constexpr float kStripLeft = 10, kStripRight = 630, kRowButtonMargin = 10;

// Sets a smaller title size for Russian. It has to run after the title is set and before the
// button is fitted, as its callers do. A null button or a missing label is passed over.
void russianTitle(UIPushButton* button) {
    if (!functionCommon::isRussiaLanguageVersion() || !button) return;
    if (auto* l = button->getButtonLabel()) l->setSystemFontSize(20);
}

// A window's body: the layout's place under its title.
std::shared_ptr<plat::Node> body(WindowBase& window, float height) {
    // The width comes from the window, so initWindow must have run before. The pop-ups see to that
    // with plat::beforeInit.
    auto node = plat::Node::create();
    node->setContentSize({window.getViewSize().width, height});
    return node;
}
}  // namespace

// ---- the rank heading ----

std::shared_ptr<AlliacneMemberTitleCell> AlliacneMemberTitleCell::create(int64_t post) {
    return plat::makeNode<AlliacneMemberTitleCell>(post);
}

// Builds the strip with its icon holder, rank name and help button, mirrors them for Arabic, and
// then fills in the post. The mirroring is done once here and not in resetData, as it moves the
// widgets.
void AlliacneMemberTitleCell::init(int64_t post) {
    setName("AlliacneMemberTitleCell");
    setContentSize({640, kHeight});
    auto bg = WindowParts::stretched("#common_title_bk.png", {kStripRight - kStripLeft, kHeight - 6});
    bg->setName("img_bg");
    bg->setPosition(320, kHeight / 2);
    addChild(bg, -1);
    auto icon = plat::Node::create();
    icon->setName("img_rank");
    icon->setPosition(50, kHeight / 2);
    icon_ = icon.get();
    addChild(icon);
    rank_ = addLabel(*this, "lab_rank", 90, kHeight / 2, 26, {255, 214, 102});
    auto help = WindowParts::button("btn_help.png", "btn_help.png", "btn_help.png");
    help->setName("btn_help");
    // Inside the strip's end by the picture's own width.
    help->setPosition(kStripRight - kRowButtonMargin - help->drawnButtonSize().width / 2, kHeight / 2);
    functionCommon::bindButton(help.get(), this, &AlliacneMemberTitleCell::btnHelpCheck);
    addChild(help);
    // Read from the right in Arabic, as the member rows below it.
    functionCommon::setAraVersionbPosition(
        {{icon_, mirrorkind::mAnchor}, {rank_, mirrorkind::mLabel, true}, {help.get(), mirrorkind::mAnchor}});
    post_ = post;
    translateWidget();
}

// Sets name and icon from post_, so it serves a change of post as well as a change of language.
void AlliacneMemberTitleCell::translateWidget() {
    rank_->setString(DescriptionLT::GetName(post_));
    // Cleared first, since a reused heading would otherwise show the icons of two ranks. A post
    // without an icon leaves the place empty.
    icon_->removeAllChildren();
    if (auto image = DescriptionLT::GetIcon(post_)) {
        auto img = factory::newImageView("#" + *image);
        img->setScale(0.5f);
        icon_->addChild(img);
    }
}

// Called when a table cell that already holds a heading is used for another rank.
void AlliacneMemberTitleCell::resetData(int64_t post) {
    post_ = post;
    translateWidget();
}

// Hands over the post shown at the time of the tap, which after a reuse is not the one the cell
// was created with.
void AlliacneMemberTitleCell::btnHelpCheck() {
    playerscreens::openByName(VARO_SCREEN("AllianceRightInfoController"), {{"data", post_}});
}

// ---- the member row ----

std::shared_ptr<AllianceMemInfoCell> AllianceMemInfoCell::create(int layerType, MemberRecord info) {
    return plat::makeNode<AllianceMemInfoCell>(layerType, std::move(info));
}

// Creates the empty widgets and the listener, then fills the row through resetData, the same way a
// recycled row is filled.
void AllianceMemInfoCell::init(int layerType, MemberRecord info) {
    setName("AllianceMemInfoCell");
    setContentSize({kWidth, kHeight});
    const bool arab = functionCommon::isArabLanguageVersion();
    auto bg = WindowParts::stretched("#common_bk_1.png", {kWidth - 20, kHeight - 8});
    bg->setName("img_bg");
    bg->setPosition(kWidth / 2, kHeight / 2);
    addChild(bg, -1);
    // Arabic is handled by choosing the places here, not by mirroring afterwards. The anchor
    // changes along with x, so a text at kWidth - 40 grows to the left and does not run out of the
    // row.
    const float x = arab ? kWidth - 40 : 40;
    const float anchor = arab ? 1.f : 0.f;
    name_ = addLabel(*this, "lab_name", x, kHeight - 35, 26, {255, 214, 102}, anchor);
    power_ = addLabel(*this, "lab_power", x, kHeight / 2, 22, {255, 255, 255}, anchor);
    lastLogin_ = addLabel(*this, "lab_last_login", x, 32, 22, macros::COLOR_GRAY, anchor);
    manage_ = addButton(*this, *this, "btn_manage", "", {arab ? 120.f : kWidth - 120, kHeight / 2},
                        &AllianceMemInfoCell::btnManageCheck);
    // The listener reads info_ at the time of the event, so after a reuse it follows the new
    // member without a new subscription. Changes of other players are ignored.
    listener_ = mgr<OtherMgr>().addModuleEventListener([this](const OtherMgr::PlayerChanged& e) {
        if (info_ && e.PlayerID == info_->pid) refreshData();
    });
    resetData(layerType, std::move(info));
}

// Both fields must be set before the two calls, as the button title depends on layerType_ and the
// texts on info_.
void AllianceMemInfoCell::resetData(int layerType, MemberRecord info) {
    layerType_ = layerType;
    info_ = std::move(info);
    translateWidget();
    initData();
}

// The one button is titled by layer type: mail in the look list, manage otherwise. This must agree
// with the branches in btnManageCheck.
void AllianceMemInfoCell::translateWidget() {
    manage_->setButtonLabelString(i18nText(layerType_ == member_look ? "player_info_btn_mail" : "btn_title_manage"));
    russianTitle(manage_);
    // Comes last, so that the title is already set, in its final font size, when the button is
    // fitted.
    alliancewidgets::fitRowButton(*manage_);
}

// The button state is set here and not in refreshData, because it depends on who the member is and
// not on data that arrives later.
void AllianceMemInfoCell::initData() {
    refreshData();
    // The player's own row stays in the list but cannot be managed or mailed. An empty record
    // disables the button as well.
    manage_->setButtonEnabled(info_ && info_->pid != mgr<PlayerMgr>().GetPlayerid());
}

// Runs on a reset and again when the player's data changes. The name and power come from OtherMgr,
// the login time from the member record.
void AllianceMemInfoCell::refreshData() {
    if (!info_) return;
    auto player = mgr<OtherMgr>().GetPlayerData(info_->pid);
    // Until the public data is there the id stands in for the name and the power is 0. A
    // PlayerChanged event for this id replaces both.
    if (!player) {
        name_->setString(std::to_string(info_->pid));
        power_->setString("0");
        return;
    }
    name_->setString(player->playerName);
    power_->setString(std::to_string(player->power));
    // Text and colour on the same clock, the server's; an unreadable time
    // is unknown rather than years ago.
    const auto seen = alliancescreens::lastLogin(info_->loginTime, mgr<ActivityMgr>().getServerTimeSeconds());
    if (!seen.known) {
        lastLogin_->setString(i18nText("alliance_login_unknown"));
        lastLogin_->setTextColor(macros::COLOR_GRAY);
        return;
    }
    // Text and colour both come from the one result in seen, so they cannot contradict each other.
    lastLogin_->setString(functionCommon::convertTimeToTimeBeforeString(seen.elapsed));
    lastLogin_->setTextColor(seen.recent ? macros::COLOR_GREEN : macros::COLOR_GRAY);
}

// A look row goes straight to a mail, a manage row to the pop-up. Any other layer type does
// nothing.
void AllianceMemInfoCell::btnManageCheck() {
    if (!info_) return;
    if (layerType_ == member_look) return mailTo(info_->pid);
    if (layerType_ != member_manage) return;
    // The pop-up names the member; without the public data, by the id.
    auto player = mgr<OtherMgr>().GetPlayerData(info_->pid);
    functionCommon::addWidgetToCurWindow(
        AllianceManagePopWin::create(player ? player->playerName : std::to_string(info_->pid), info_), kPopupZ);
}

// The listener holds a plain this, so it is cancelled before the base class cleans up.
void AllianceMemInfoCell::onCleanup() {
    listener_.cancel();
    plat::Node::onCleanup();
}

// ---- the data source ----

AllianceMemberDataSource::AllianceMemberDataSource(std::shared_ptr<plat::ui::TableView> table,
                                                   std::vector<alliancescreens::MemberEntry> rows, int layerType)
    : TableViewDataSourceBase(std::move(table)), infoList_(std::move(rows)), layerType_(layerType) {}

size_t AllianceMemberDataSource::numberOfCellsInTableView(plat::ui::TableView&) { return infoList_.size(); }

// Heights differ by type of entry, so the table has to ask for each index. An index past the list
// gets the spacer height and infoList_ is not read.
std::pair<float, float> AllianceMemberDataSource::cellSizeForTable(plat::ui::TableView&, size_t index) {
    if (index >= infoList_.size()) return {alliancescreens::kSpacerHeight, 0};
    return {alliancescreens::memberRowHeight(infoList_[index].cellType), 0};
}

// A recycled cell may have held a different type of entry before, so it goes through refreshCell,
// while a new one is filled by addCell directly.
plat::ui::TableViewCell::Ptr AllianceMemberDataSource::tableCellAtIndex(plat::ui::TableView& table, size_t index) {
    auto cell = table.dequeueCell();
    const bool reused = cell != nullptr;
    if (!cell) cell = plat::ui::TableViewCell::create();
    if (index >= infoList_.size()) return cell;
    if (reused)
        refreshCell(infoList_[index], *cell);
    else
        addCell(infoList_[index], *cell);
    return cell;
}

// Fills a cell from nothing. Headings and members carry different tags, by which refreshCell later
// tells what the cell holds; any other type is a spacer and leaves the cell empty.
void AllianceMemberDataSource::addCell(const alliancescreens::MemberEntry& info, plat::ui::TableViewCell& cell) {
    cell.removeAllChildren();
    if (info.cellType == 1) {
        // cellIndex counts from 1 while kPosts counts from 0, so index 1 stands for kPosts[0].
        auto title = AlliacneMemberTitleCell::create(alliancescreens::kPosts[info.cellIndex - 1]);
        title->setTag(kContentTag);
        cell.addChild(title);
    } else if (info.cellType == 2) {
        auto row = AllianceMemInfoCell::create(layerType_, info.data);
        row->setTag(kSecondTag);
        cell.addChild(row);
    }
}

// Keeps the row if the cell holds the right type and builds a new one if not. A cell that held a
// heading and now gets a member has no child under kSecondTag, so it falls through to addCell,
// which clears the heading first.
void AllianceMemberDataSource::refreshCell(const alliancescreens::MemberEntry& info, plat::ui::TableViewCell& cell) {
    if (info.cellType == 1) {
        if (auto* title = dynamic_cast<AlliacneMemberTitleCell*>(cell.getChildByTag(kContentTag)))
            return title->resetData(alliancescreens::kPosts[info.cellIndex - 1]);
    } else if (info.cellType == 2) {
        if (auto* row = dynamic_cast<AllianceMemInfoCell*>(cell.getChildByTag(kSecondTag)))
            return row->resetData(layerType_, info.data);
    } else {
        // A spacer has no widget of its own, so whatever the cell showed before must go.
        cell.removeAllChildren();
        return;
    }
    addCell(info, cell);
}

// Takes the new list before the reload, during which the table may ask for counts, heights and
// cells.
void AllianceMemberDataSource::refresh(std::vector<alliancescreens::MemberEntry> rows) {
    infoList_ = std::move(rows);
    reloadTable();
}

// ---- the manage pop-up ----

std::shared_ptr<AllianceManagePopWin> AllianceManagePopWin::create(std::string name, MemberRecord info) {
    return plat::makeNode<AllianceManagePopWin>(
        plat::beforeInit([](AllianceManagePopWin& window) {
            // Done ahead of init, because init already reads the window's width and puts its
            // content into the window.
            window.initWindow({i18nText("btn_title_manage"), std::string("Medium"), std::nullopt, false});
        }),
        std::move(name), std::move(info));
}

// Builds two pairs of buttons over each other. The rank and removal buttons are kept as fields
// because their state depends on the ranks; gift and message are open to everyone.
void AllianceManagePopWin::init(std::string name, MemberRecord info) {
    setName("AllianceManagePopWin");
    name_ = std::move(name);
    info_ = std::move(info);
    auto content = body(*this, 260);
    const float w = content->getContentSize().width;
    addLabel(*content, "lab_name", w / 2, 220, 26, {255, 214, 102}, 0.5f)->setString(name_);
    addPair(*this, *content, 140, "btn_gift", i18nText("btn_title_gift"), &AllianceManagePopWin::btnGiftCheck,
            "btn_message", i18nText("btn_title_message"), &AllianceManagePopWin::btnMessageCheck);
    std::tie(rank_, outof_) =
        addPair(*this, *content, 50, "btn_rank", i18nText("btn_title_rank"), &AllianceManagePopWin::btnRankCheck,
                "btn_outof", i18nText("btn_title_outof"), &AllianceManagePopWin::btnOutofCheck);
    addToWindowBottom(content);
    auto own = mgr<AllianceBaseMgr>().GetPlayerInfo();
    // The test of info_ comes first, so the post of an empty record is not read. Without an own
    // record mayManage gets no rank at all rather than a made-up one.
    const bool may =
        info_ && alliancescreens::mayManage(own ? std::optional<int64_t>(own.value->post) : std::nullopt, info_->post);
    rank_->setButtonEnabled(may);
    outof_->setButtonEnabled(may);
}

// The gift window needs nothing about the member, so it is made without arguments.
void AllianceManagePopWin::btnGiftCheck() {
    functionCommon::addWidgetToCurWindow(AllianceMemGiftPopWin::create(), kPopupZ);
    closeWindow();
}

// Closes the pop-up even when there is no record and so no mail to open.
void AllianceManagePopWin::btnMessageCheck() {
    if (info_) mailTo(info_->pid);
    closeWindow();
}

// The next window gets its own copies of name and record, so it does not depend on this one, which
// closes right after.
void AllianceManagePopWin::btnRankCheck() {
    functionCommon::addWidgetToCurWindow(AllianceMemChangeRankPop::create(name_, info_), kPopupZ);
    closeWindow();
}

// Asks first and leaves this pop-up open below the question. It closes in btnOutofSureCheck, so a
// player who declines comes back to it.
void AllianceManagePopWin::btnOutofCheck() {
    SimpleWindow::Param p;
    p.title = i18nText("btn_title_outof");
    p.content = i18nText("alliance_outof_message");
    p.wType = "Medium";
    p.lBtnCallback = plat::weakly(this, &AllianceManagePopWin::btnOutofSureCheck);
    functionCommon::addWidgetToCurWindow(SimpleWindow::create(std::move(p)), kPopupZ);
}

// Runs from the question's left button. The request is sent without waiting for the answer, and
// the list is not changed here.
void AllianceManagePopWin::btnOutofSureCheck() {
    if (info_) mgr<AllianceBaseMgr>().RemoveMember(info_->pid);
    closeWindow();
}

// ---- the change-rank pop-up ----

std::shared_ptr<AllianceMemChangeRankPop> AllianceMemChangeRankPop::create(std::string name, MemberRecord info) {
    return plat::makeNode<AllianceMemChangeRankPop>(
        plat::beforeInit([](AllianceMemChangeRankPop& window) {
            // As in the manage pop-up, the window has to be set up before init measures it.
            window.initWindow({i18nText("btn_title_rank"), std::string("Medium"), std::nullopt, false});
        }),
        std::move(name), std::move(info));
}

// Shows the name and the two steps, up and down. The name is used for the label alone and not
// kept, unlike the record, which change needs later.
void AllianceMemChangeRankPop::init(std::string name, MemberRecord info) {
    setName("AllianceMemChangeRankPop");
    info_ = std::move(info);
    auto content = body(*this, 200);
    const float w = content->getContentSize().width;
    addLabel(*content, "lab_name_0", w / 2, 160, 26, {255, 214, 102}, 0.5f)->setString(name);
    std::tie(up_, down_) =
        addPair(*this, *content, 60, "btn_up", i18nText("btn_title_rankup"), &AllianceMemChangeRankPop::btnUpCheck,
                "btn_down", i18nText("btn_title_rankdown"), &AllianceMemChangeRankPop::btnDownCheck);
    addToWindowBottom(content);
    auto own = mgr<AllianceBaseMgr>().GetPlayerInfo();
    // Which steps are open depends on both ranks, the own one and the member's. A missing own
    // record goes in as no value, a missing member as post 0.
    const auto buttons = alliancescreens::rankButtons(own ? std::optional<int64_t>(own.value->post) : std::nullopt,
                                                      info_ ? info_->post : 0);
    up_->setButtonEnabled(buttons.up);
    down_->setButtonEnabled(buttons.down);
}

// Works out the post one step up or down and sends the request that belongs to it. There is a
// separate request per target post, so a result of AORG_APOS_ELITE leads to AppointElite. Where
// rankAfter gives no post, nothing is sent; the window closes in either case.
void AllianceMemChangeRankPop::change(bool up) {
    using namespace AllianceLogic::PositionNum;
    if (info_)
        if (auto to = alliancescreens::rankAfter(info_->post, up)) {
            if (*to == AORG_APOS_VICEPRESIDENT)
                mgr<AllianceBaseMgr>().AppointVice(info_->pid);
            else if (*to == AORG_APOS_ELITE)
                mgr<AllianceBaseMgr>().AppointElite(info_->pid);
            else
                mgr<AllianceBaseMgr>().AppointMember(info_->pid);
        }
    closeWindow();
}

void AllianceMemChangeRankPop::btnUpCheck() { change(true); }
void AllianceMemChangeRankPop::btnDownCheck() { change(false); }

// ---- the gift pop-up ----

std::shared_ptr<AllianceMemGiftPopWin> AllianceMemGiftPopWin::create() {
    return plat::makeNode<AllianceMemGiftPopWin>(plat::beforeInit([](AllianceMemGiftPopWin& window) {
        window.initWindow({i18nText("alliance_gift_mode"), std::string("Medium"), std::nullopt, false});
    }));
}

// Explains how gifts work and offers the way to the shop. Nothing in this window refers to a
// certain member.
void AllianceMemGiftPopWin::init() {
    setName("AllianceMemGiftPopWin");
    auto content = body(*this, 260);
    const float w = content->getContentSize().width;
    auto message = WindowParts::label(i18nText("alliance_gift_message"), 22, {255, 255, 255},
                                      plat::TextHAlignment::Left, {470, 0});
    message->setName("lab_message");
    message->setPosition(w / 2, 170);
    content->addChild(message);
    addButton(*this, *content, "btn_goto_goldshop", i18nText("btn_title_goldshop"), {w / 2, 50},
              &AllianceMemGiftPopWin::btnGotoGoldShopCheck);
    addToWindowBottom(content);
}

void AllianceMemGiftPopWin::btnGotoGoldShopCheck() {
    // Without recharge data there is nothing to open, so the tap is ignored and the window stays.
    if (mgr<RechargeMgr>().getTopRechargeData().empty()) return;
    // The gift pack's window shows the first timed pack without arguments.
    ScreenRegistry::global().open(VARO_SCREEN("RechargeCell"));
    closeWindow();
}

// ---- the transfer row ----

std::shared_ptr<DemiseCell> DemiseCell::create(MemberRecord data) {
    return plat::makeNode<DemiseCell>(std::move(data));
}

// Builds a row for handing the leadership to a member. Unlike AllianceMemInfoCell it places
// everything for reading from the left and lets the helper below turn it over.
void DemiseCell::init(MemberRecord data) {
    setName("DemiseCell");
    setContentSize({kWidth, kHeight});
    data_ = std::move(data);
    auto bg = WindowParts::stretched("#common_bk_1.png", {kWidth - 20, kHeight - 8});
    bg->setName("img_bg");
    bg->setPosition(kWidth / 2, kHeight / 2);
    addChild(bg, -1);
    name_ = addLabel(*this, "lab_name", 40, kHeight - 40, 26, {255, 214, 102});
    points_ = addLabel(*this, "lab_points", 40, 35, 22);
    auto* button = addButton(*this, *this, "btn_check", i18nText("btn_title_demise"), {kWidth - 120, kHeight / 2},
                             &DemiseCell::btnCheck);
    // Font size first and fitting second, as in the member row, and both before the mirroring,
    // which needs the button in its final shape.
    russianTitle(button);
    alliancewidgets::fitRowButton(*button);
    // Read from the right in Arabic, as the member list's rows.
    functionCommon::setAraVersionbPosition(
        {{name_, mirrorkind::mLabel, true}, {points_, mirrorkind::mLabel, true}, {button, mirrorkind::mAnchor}});
    // Filtered by id, so a change of one player redraws that player's row and leaves the others
    // alone.
    listener_ = mgr<OtherMgr>().addModuleEventListener([this](const OtherMgr::PlayerChanged& e) {
        if (data_ && e.PlayerID == data_->pid) refreshData();
    });
    refreshData();
}

// Falls back to the id and a power of 0 while the public data is missing; the listener calls again
// when it arrives.
void DemiseCell::refreshData() {
    if (!data_) return;
    if (auto player = mgr<OtherMgr>().GetPlayerData(data_->pid)) {
        // The name is cut to kNameWidth as measured at size 26, the font size lab_name was given
        // in init. Change the two together.
        name_->setString(functionCommon::convertOmissionText(kNameWidth, player->playerName, 26).text);
        points_->setString(std::to_string(player->power));
    } else {
        name_->setString(std::to_string(data_->pid));
        points_->setString("0");
    }
}

// Nothing is sent on the tap itself. The left button of the question leads to demiseAlliance, held
// through plat::weakly because the row can go while the question is open.
void DemiseCell::btnCheck() {
    SimpleWindow::Param p;
    p.title = i18nText("btn_tittle_notity");
    p.content = i18nText("alliance_demise_notity");
    p.lBtnCallback = plat::weakly(this, [](DemiseCell& self) { self.demiseAlliance(); });
    functionCommon::addWidgetToCurWindow(SimpleWindow::create(std::move(p)), kPopupZ);
}

void DemiseCell::demiseAlliance() {
    // The request has to go out before the screens are popped, as popping may take this row and
    // its data_ with it. The pop happens even with an empty record.
    if (data_) mgr<AllianceBaseMgr>().Demise(data_->pid);
    // Back to the main screen at once, before the reply.
    if (auto stack = gNavigationController()) stack->popToRootViewControllerAnimated(true);
}

// Ends the subscription before the base class cleans up, since its handler uses this row directly.
void DemiseCell::onCleanup() {
    listener_.cancel();
    plat::Node::onCleanup();
}

}  // namespace varo
