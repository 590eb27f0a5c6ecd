/*
 * Shows the outcome of opening a red pack and the lists of who got what from it. Each window is
 * filled once, in its init: the single-pack window from its Param, the list windows from what
 * RouletteMgr holds at that moment. The list windows turn that data into rows_ first and then call
 * buildList, which draws heading, total and rows alike for all of them. The panels come from
 * makePanel, which also loads the sprite sheet that onCleanup gives back. None of the windows asks
 * the server itself, so the data has to be in the manager before one is created.
 */
#include "app/views/lottery/RedPackWindows.h"
#include "app/views/lottery/LotteryParts.h"

#include "app/Mgr.h"
#include "app/controllers/ScreenRegistry.h"
#include "app/controllers/WidgetPlacing.h"
#include "app/kit/images/UpdateCustomAvatar.h"
#include "app/kit/window/WindowParts.h"
#include "app/models/player/PlayerMgr.h"
#include "app/resmgr/ResLoadMgr.h"
#include "app/util/I18n.h"
#include "app/util/functionCommon/Language.h"
#include "app/widgets/CommonLook.h"
#include "app/widgets/PopupPlacement.h"
#include "app/widgets/TapHandling.h"
#include "app/widgets/WidgetFactories.h"
#include "platform/core/WeakCallback.h"
#include "platform/engine/Director.h"
#include "platform/engine/Label.h"
#include "platform/ui/ImageView.h"
#include "platform/ui/Layout.h"
#include "platform/ui/ListView.h"

namespace varo {

namespace {

// Loading and unloading both use this name, so the two calls stay paired.
constexpr const char* kRedPackWindowSheet = "rechargetp";
// The list windows take both measures; the single-pack window shares the width but sets its own
// height.
constexpr float kRedPackPanelW = 560, kRedPackPanelH = 640;
constexpr float kRedPackListRow = 50;

// Avatars 777 and 888 are the system's: their picture is drawn 110 high.
void redPackAvatar(plat::Node& parent, int64_t iconID, int64_t playerID, plat::Vec2 at) {
    auto image = plat::ui::ImageView::create("head_default.png");
    image->setName("img_head");
    image->setContentSize({100, 100});
    image->setPosition(at);
    parent.addChild(image, 2);
    UpdateCustomAvatar::updateIcon(image, iconID, playerID);
    // Done after updateIcon, so the scale follows the height the image has by then: 100 gives 1.1.
    // The height test keeps the division from running on zero.
    if ((iconID == 777 || iconID == 888) && image->getContentSize().height > 0)
        image->setScale(110 / image->getContentSize().height);
}

}  // namespace

// ---- the frame ----

plat::ui::Layout& RedPackWindow::makePanel(const char* name, plat::Size size, const std::string& title) {
    mgr<ResLoadMgr>().loadUITexturePacker(kRedPackWindowSheet);
    // Remembers that this window holds a load of the sheet. One flag covers one load, so makePanel
    // is to be called once per window.
    sheet_ = true;
    setContentSize(plat::Director::shared().getWinSize());
    auto body = titledBody(name, size, title, &widgets_);
    addToWindowCenter(body);
    // The local pointer ends here; the reference stays good because the window now holds the body.
    return *body;
}

void RedPackWindow::onCleanup() {
    WindowNewStyleBase::onCleanup();
    // A window cleaned up before makePanel ran has loaded nothing and must not unload. Clearing
    // the flag afterwards keeps a second cleanup from unloading twice.
    if (sheet_) mgr<ResLoadMgr>().unloadUITexturePacker(kRedPackWindowSheet);
    sheet_ = false;
}

// ---- RedPackRobWindow ----

std::shared_ptr<RedPackRobWindow> RedPackRobWindow::create(const Param& param) {
    return plat::makeNode<RedPackRobWindow>(param);
}

void RedPackRobWindow::init(const Param& param) {
    // One class serves two screens, and the name tells them apart: with nothing set it reports
    // that no share was won.
    setName(param.nothing ? "RedPackReceiveWindow" : "RedPackRobWindow");
    // Stored before build(), which takes its texts, amount and mode from param_.
    param_ = param;
    initWindow();
    build();
}

std::string RedPackRobWindow::message() const {
    // Reads the label back, so the result is the shortened text as displayed, not param_.content.
    // It is empty while the label does not exist.
    auto* label = widgets_.get<plat::Label>("lab_content");
    return label ? label->getString() : std::string();
}

void RedPackRobWindow::build() {
    constexpr float kW = kRedPackPanelW, kH = 520;
    const bool nothing = param_.nothing;
    auto& panel =
        makePanel("get_diamonds_window", {kW, kH}, i18nText(nothing ? "RedEnvelopes_title" : "lab_get_window_title"));
    redPackAvatar(panel, param_.iconID, param_.playerID, {kW / 2, kH - 130});
    lottery::putLabel(panel, &widgets_, "lab_name",
                      i18nText(nothing ? "Package_name" : "redPack_window_playerName", {{"name", param_.playerName}}),
                      22, plat::colors::White, {kW / 2, kH - 205}, kW - 40);
    // The message shortened to its line; a long one wraps smaller.
    const std::string text = param_.content.empty() ? i18nText("redPack_massege") : param_.content;
    const auto shortened = functionCommon::convertOmissionText(nothing ? 660 : 670, text, 22).text;
    auto* content =
        lottery::putLabel(panel, &widgets_, "lab_content", shortened, 22, plat::colors::White, {kW / 2, kH - 250});
    // Measured on the shortened text at size 22. 368 is both the threshold and the wrap width: a
    // text 368 wide stays on one line, one 400 wide drops to size 20 and wraps, aligned to the
    // side its language starts from.
    if (content->getContentSize().width > 368) {
        content->setSystemFontSize(20);
        content->setDimensions(368, 0);
        content->setAlignment(functionCommon::isArabLanguageVersion() ? plat::TextHAlignment::Right
                                                                      : plat::TextHAlignment::Left);
    }
    // Built in both modes and merely hidden when nothing was won, so panel_price, lab_price and
    // img_luck can be looked up either way. The children's positions are relative to this node.
    auto amount = plat::Node::create();
    amount->setName("panel_price");
    amount->setPosition(kW / 2, kH - 330);
    amount->setVisible(!nothing);
    panel.addChild(amount, 2);
    widgets_.put("panel_price", *amount);
    auto diamond = plat::ui::ImageView::create("icon_gold.png");
    diamond->setContentSize({40, 40});
    diamond->setPosition(-50, 0);
    amount->addChild(diamond);
    auto* price =
        lottery::putLabel(*amount, &widgets_, "lab_price", std::to_string(param_.money), 30, look::kGold, {20, 0});
    auto luck = plat::ui::ImageView::create("luck.png");
    luck->setName("img_luck");
    luck->setContentSize({60, 40});
    luck->setScale(0.9f);
    // Follows the width of the price, so it needs the finished label: a price 60 wide puts the
    // icon at x 100, one 100 wide at x 120.
    luck->setPosition(price->getContentSize().width / 2 + 70, 0);
    luck->setVisible(!nothing && param_.isLuck);
    amount->addChild(luck);
    widgets_.put("img_luck", *luck);
    auto record = WindowParts::button(look::kConfirmNormal, look::kConfirmNormal, look::kConfirmDisabled,
                                      i18nText(nothing ? "Package_look_receive" : "redPack_allData"));
    record->setName("btn_record");
    record->setButtonSize(260, 64);
    record->setPosition(kW / 2, 70);
    // The button belongs to the window, so its callback holds the window only weakly; a strong
    // hold would keep both alive.
    record->onButtonClicked(plat::weakly(this, [](RedPackRobWindow& self, ButtonEvent&) { self.tapRecord(); }));
    panel.addChild(record, 3);
    widgets_.put("btn_record", *record);
}

void RedPackRobWindow::tapRecord() {
    // With false the new window ignores the empty pack given here and reads the grabbed pack from
    // the manager, as it stands at the time of the tap.
    functionCommon::addWidgetToCurWindow(RedPackReceiveDetailedWindow::create(false, {}),
                                         functionCommon::PopupZ::kRedPackDetail);
}

// ---- the records windows ----

void RedPackListWindow::buildList(const char* name, const std::string& title, const std::string& nameLine,
                                  int64_t total) {
    // rows_, and packs_ where rows can be tapped, must be complete before this call: the rows are
    // made once, and later changes to either do not reach the screen. An empty rows_ gives an
    // empty list under the heading.
    constexpr float kW = kRedPackPanelW, kH = kRedPackPanelH;
    auto& panel = makePanel(name, {kW, kH}, title);
    lottery::putLabel(panel, &widgets_, "lab_name", nameLine, 22, plat::colors::White, {kW / 2, kH - 85}, kW - 40);
    lottery::putLabel(panel, &widgets_, "lab_gold", std::to_string(total), 26, look::kGold, {kW / 2, kH - 125});
    auto list = plat::ui::ListView::create({kW - 40, kH - 180});
    list->setName("panel_view");
    list->setPosition(20, 20);
    panel.addChild(list, 2);
    widgets_.put("panel_view", *list);
    // Arabic mirrors the columns. In a row 520 wide the name sits at 156 and the amount at 390; in
    // Arabic they sit at 364 and 130, and the luck icon moves from 490 to 30.
    const bool arabic = functionCommon::isArabLanguageVersion();
    for (size_t i = 0; i < rows_.size(); ++i) {
        const auto& r = rows_[i];
        auto row = plat::ui::Layout::create();
        row->setName("receive_detailed_info");
        row->setContentSize({kW - 40, kRedPackListRow});
        auto bg = WindowParts::stretched("img_info_bg.png", {kW - 50, kRedPackListRow - 4});
        bg->setName("img_info_bg");
        bg->setPosition((kW - 40) / 2, kRedPackListRow / 2);
        // The strip is made for each row and only its visibility differs, so all rows have the
        // same children.
        bg->setVisible(r.background);
        row->addChild(bg, 0);
        const plat::Color color = r.heading ? look::kGold : plat::colors::White;
        auto left = factory::newLabel(r.name, 20, color);
        left->setName("lab_receive_name");
        left->setPosition(arabic ? (kW - 40) * 0.7f : (kW - 40) * 0.3f, kRedPackListRow / 2);
        row->addChild(left, 1);
        auto right = factory::newLabel(r.amount, 20, color);
        right->setName("lab_receive_num");
        right->setPosition(arabic ? (kW - 40) * 0.25f : (kW - 40) * 0.75f, kRedPackListRow / 2);
        row->addChild(right, 1);
        auto luck = plat::ui::ImageView::create("luck.png");
        luck->setName("img_luck");
        luck->setContentSize({44, 30});
        luck->setPosition(arabic ? 30 : kW - 70, kRedPackListRow / 2);
        luck->setVisible(r.luck);
        row->addChild(luck, 1);
        // Row i opens pack i, so a window that fills packs_ must add exactly one row per pack and
        // no heading row; a heading would shift each tap by one. The other list windows leave
        // packs_ empty and their rows stay untouchable.
        if (!packs_.empty() && i < packs_.size()) {
            row->setTouchEnabled(true);
            functionCommon::registerWidgetTouchEventListener(
                row.get(), plat::weakly(this, [i](RedPackListWindow& self, plat::ui::Widget&) {
                    // The callback is typed to the shared base, while tapPack belongs to the grant
                    // window alone; for another window the cast gives null and the tap does
                    // nothing.
                    if (auto* grant = dynamic_cast<RedPackGrantDetailedWindow*>(&self)) grant->tapPack(i);
                }));
        }
        list->pushBackCustomItem(row);
    }
    // Once, after the last row is in, so the layout covers all of them.
    list->doLayout();
}

std::vector<RedPackRow> RedPackReceiveDetailedWindow::rowsOf(const RouletteMgr::Pack& pack) {
    // The three flags are background, luck and heading, in that order.
    std::vector<RedPackRow> rows{{i18nText("redPack_player"), i18nText("redPack_gold"), true, false, true}};
    // Counts the rows shown rather than the shares, so the stripes alternate even where shares are
    // skipped. With shares taken, untaken, taken, the third share is the second one shown and gets
    // the background.
    size_t shown = 0;
    for (const auto& share : pack.data) {
        // A share nobody has taken yet has no player to list.
        if (!share.isGet) continue;
        ++shown;
        rows.push_back({share.nameStr, std::to_string(share.money), shown % 2 == 0, share.isLuck, false});
    }
    return rows;
}

std::shared_ptr<RedPackReceiveDetailedWindow> RedPackReceiveDetailedWindow::create(bool isGrant,
                                                                                   const RouletteMgr::Pack& given) {
    return plat::makeNode<RedPackReceiveDetailedWindow>(isGrant, given);
}

void RedPackReceiveDetailedWindow::init(bool isGrant, const RouletteMgr::Pack& given) {
    setName("RedPackReceiveDetailedWindow");
    initWindow();
    // A copy, so the rows, the name and the total come from one state of the pack. The given pack
    // counts only when isGrant is true.
    const RouletteMgr::Pack pack = isGrant ? given : mgr<RouletteMgr>().GetRobRedDataList();
    rows_ = rowsOf(pack);
    buildList("redPack_detailed_view", i18nText("Package_money"), i18nText("Package_name", {{"name", pack.nameStr}}),
              pack.totleMoney);
}

std::shared_ptr<RedPackGrantDetailedWindow> RedPackGrantDetailedWindow::create() {
    return plat::makeNode<RedPackGrantDetailedWindow>();
}

void RedPackGrantDetailedWindow::init() {
    setName("RedPackGrantDetailedWindow");
    initWindow();
    const auto& sent = mgr<RouletteMgr>().GetRedPackDataList();
    // Kept in the window, so a later tap opens the pack its row was made from even if the
    // manager's list has changed since.
    packs_ = sent.list;
    // No heading row here: the indices of rows_ and packs_ must match. The name column carries the
    // pack's diamonds and the amount column the text that invites the tap.
    for (const auto& pack : sent.list)
        rows_.push_back({std::to_string(pack.totleMoney), i18nText("Package_look"), true, false, false});
    buildList("redPack_detailed_view", i18nText("Package_me"), i18nText("Package_num"), sent.totleMoney);
}

void RedPackGrantDetailedWindow::tapPack(size_t index) {
    // An index past the list is ignored.
    if (index >= packs_.size()) return;
    // With true the shares come from the tapped pack, not from the grabbed pack the manager holds.
    functionCommon::addWidgetToCurWindow(RedPackReceiveDetailedWindow::create(true, packs_[index]),
                                         functionCommon::PopupZ::kRedPackDetail);
}

std::shared_ptr<RedPackDeteilWindow> RedPackDeteilWindow::create() { return plat::makeNode<RedPackDeteilWindow>(); }

void RedPackDeteilWindow::init() {
    setName("RedPackDeteilWindow");
    initWindow();
    auto& roulette = mgr<RouletteMgr>();
    const auto& grabs = roulette.getAllRedPackData();
    auto& rows = rows_;
    // Two tables share the one list: a heading with the number of grabs and of lucky ones below
    // it, then a heading with one row per grab. Three grabs give six rows.
    rows.push_back({i18nText("lab_get_window_title"), i18nText("redPack_lucky"), true, false, true});
    rows.push_back({std::to_string(grabs.size()), std::to_string(roulette.getLuckyCount()), false, false, false});
    rows.push_back({i18nText("redPack_player"), i18nText("redPack_gold"), true, false, true});
    // The stripe starts at the second grab, as the heading above the first already has a
    // background. The luck flag stays false; luck appears here only as the count in the second
    // row.
    for (size_t i = 0; i < grabs.size(); ++i)
        rows.push_back({grabs[i].nameStr, std::to_string(grabs[i].money), i % 2 == 1, false, false});
    buildList("redPack_detailed_view", i18nText("lab_get_window_title"),
              i18nText("Package_get_money", {{"name", mgr<PlayerMgr>().GetName()}}), roulette.getTotleMoney());
}

namespace {
RedPackRobWindow::Param robParamOf(const plat::Record& args, bool nothing) {
    // A field absent from args falls back to 0, false or an empty text, so a caller may leave some
    // out. The mode is not read from args: each registration passes its own.
    RedPackRobWindow::Param p;
    p.playerID = plat::field<int64_t>(args, "playerID", 0);
    p.iconID = plat::field<int64_t>(args, "iconID", 0);
    p.playerName = plat::textField(args, "playerName");
    p.money = plat::field<int64_t>(args, "money", 0);
    p.content = plat::textField(args, "content");
    p.isLuck = plat::field<bool>(args, "isLuck", false);
    p.redPackID = plat::field<int64_t>(args, "redPackID", 0);
    p.nothing = nothing;
    return p;
}
// args: {playerID, iconID, playerName, money, content, isLuck, redPackID}.
const ScreenRegistration VARO_UNIQUE_NAME(rob){
    "RedPackRobWindow", ScreenKind::Window,
    [](const plat::Record& args) { return RedPackRobWindow::create(robParamOf(args, false)); },
    ScreenOptions()
        .demo(
            R"({"playerID": 5002, "iconID": 2, "playerName": "Brannoc", "money": 120, "content": "Happy new year!", "isLuck": true, "redPackID": 88})")
        .z(99)};
// args: {playerID, iconID, playerName, content (the reason), redPackID}.
const ScreenRegistration VARO_UNIQUE_NAME(receive){
    "RedPackReceiveWindow", ScreenKind::Window,
    [](const plat::Record& args) { return RedPackRobWindow::create(robParamOf(args, true)); },
    // The reason as the manager gives it: the pack's shares are all taken.
    ScreenOptions()
        .demoFrom([] {
            // Built inside a function because the registration is constructed during static
            // initialisation; the translated text is looked up only when the demo is asked for.
            return plat::Record{{"playerID", 5002},
                                {"iconID", 2},
                                {"playerName", "Brannoc"},
                                {"content", i18nText("tip_errdefine_1726")},
                                {"redPackID", 90}};
        })
        .z(99)};
// The window only reads the manager, so the pack is requested beforehand and the delay leaves time
// for the answer. 88 is the pack id of the RedPackRobWindow demo.
const ScreenRegistration VARO_UNIQUE_NAME(detailed){
    "RedPackReceiveDetailedWindow", ScreenKind::Window,
    [](const plat::Record&) { return RedPackReceiveDetailedWindow::create(false, {}); },
    ScreenOptions()
        .z(functionCommon::PopupZ::kRedPackDetail)
        .before([](const plat::Record&) { mgr<RouletteMgr>().getRobRedBack(88); })
        .delay(1)};
// Requests the sent packs first, since init copies them once and a later answer would not show.
const ScreenRegistration VARO_UNIQUE_NAME(grant){
    "RedPackGrantDetailedWindow", ScreenKind::Window,
    [](const plat::Record&) { return RedPackGrantDetailedWindow::create(); },
    ScreenOptions().z(99).before([](const plat::Record&) { mgr<RouletteMgr>().getRedPackData(); }).delay(1)};
// The same order for the grab records: the request, the delay, then the window that reads them.
const ScreenRegistration VARO_UNIQUE_NAME(deteil){
    "RedPackDeteilWindow", ScreenKind::Window, [](const plat::Record&) { return RedPackDeteilWindow::create(); },
    ScreenOptions().z(99).before([](const plat::Record&) { mgr<RouletteMgr>().getRedPackRecord(); }).delay(1)};
}  // namespace

}  // namespace varo
