/*
 * Builds the alliance hub and keeps it in step with the managers' data. create runs init, which
 * sends the first requests, lays out the header, the three buttons and the menu, and registers the
 * tutorial's rows. viewDidLoad then asks for the alliance's records, subscribes to the managers'
 * events and draws once from what is already held; later events call the same refresh methods
 * again. Those methods read the managers afresh and write into widgets made by init, so init must
 * have run first. Menu positions count from 1 throughout, and a tap ends in openRow, which picks
 * the screen from kMenu.
 */
#include "app/views/alliance/AllianceViewController.h"
#include "app/util/functionCommon/GameRules.h"

#include <climits>
#include <random>

#include "app/Mgr.h"
#include "app/constant/Build_Cate.h"
#include "app/constant/whole/Guide.h"
#include "app/constant/whole/Modules.h"
#include "app/controllers/BuildingOpeners.h"
#include "app/controllers/GameRuleHelpers.h"
#include "app/controllers/ScreenRegistry.h"
#include "app/controllers/UINavigationController.h"
#include "app/controllers/WidgetPlacing.h"
#include "app/kit/menus/MenuCell.h"
#include "app/kit/menus/MenuScrollView.h"
#include "app/kit/screen/OpenByName.h"
#include "app/kit/window/WindowParts.h"
#include "app/models/ErrHandle.h"
#include "app/models/TipWindow.h"
#include "app/models/alliance/AllianceBaseMgr.h"
#include "app/models/alliance/AllianceExtLogic.h"
#include "app/models/alliance/AllianceExtMgr.h"
#include "app/models/alliance/AllianceLogic.h"
#include "app/models/city/CityItem.h"
#include "app/models/city/CityMgr.h"
#include "app/models/gViewEvent.h"
#include "app/models/guide/GuideMgr.h"
#include "app/models/player/other/OtherMgr.h"
#include "app/models/task/TaskMgr.h"
#include "app/models/worldmap/WorldMapMgr.h"
#include "app/util/I18n.h"
#include "app/util/functionCommon/Language.h"
#include "app/views/alliance/AllianceScreenRules.h"
#include "app/widgets/CommonLook.h"
#include "app/widgets/PopupPlacement.h"
#include "app/widgets/TapHandling.h"
#include "app/widgets/UIPushButton.h"
#include "app/widgets/WidgetFactories.h"
#include "platform/core/WeakCallback.h"
#include "platform/engine/Action.h"
#include "platform/engine/Director.h"
#include "platform/engine/Label.h"
#include "platform/ui/ListView.h"

namespace varo {

namespace {
// Marks the gift button's hop, so that a refresh can stop that action alone and leave other
// actions of the button running.
constexpr int kHopTag = 0x686f;
constexpr float kViewBottomMargin = 20;
// The three buttons stand this far above the menu, their badges clear of it.
constexpr float kButtonsUp = 40;

// One menu line: title is a text key that init translates, icon a picture name, and screen the
// target openRow uses for positions without a branch of their own.
struct Row {
    const char* title;
    const char* icon;
    DeclaredScreen screen;  // opened by name
};
// The menu in its order; the badges and the tutorial count positions in it.
const Row kMenu[AllianceViewController::kRows] = {
    // Rows 1 and 9 go through the building opener (openRow).
    {"alliance_battle", "icon_alliance_help.png", VARO_SCREEN("PalaceOfWarController")},
    {"alliance_shop", "alliance_shop.png", VARO_SCREEN("AllianceShopListController")},
    {"Alliance_pay_title", "icon_alliance_pay.png", VARO_SCREEN("AlliancePayLayer")},
    {"alliance_science_title", "alliance_scientific.png", VARO_SCREEN("AllianceScienceLayer")},
    {"alliance_fortress_title", "icon_fortress_ranking.png", VARO_SCREEN("AllianceFortressController")},
    {"alliance_bulid", "icon_alliance_bulid.png", VARO_SCREEN("AllianceBulidController")},
    {"alliance_member", "icon_member.png", VARO_SCREEN("AllianceMemberController")},
    {"alliance_alliance_help", "icon_invite_code.png", VARO_SCREEN("AllianceHelpController")},
    {"alliance_resource_help", "icon_res_help.png", VARO_SCREEN("MarketController")},
    {"alliance_reinfoce", "icon_support.png", VARO_SCREEN("AllianceSupportController")},
    {"alliance_statistic_property", "icon_statistics.png", VARO_SCREEN("AlianceStaAndPropertyController")},
    {"alliance_discuss", "icon_alliance_discuss.png", VARO_SCREEN("AllianceReviewController")},
    {"alliance_manage", "icon_alliance_settings.png", VARO_SCREEN("AllianceManageController")},
};

// Beside the button's upper right corner, clear of its title, on the hub
// (the button hops).
BadgeSlot::Place badgeBeside(const UIPushButton* button, float buttonsY) {
    // The x is read once, here, and the height comes from the caller as the resting height, so a
    // badge placed while its button is in mid hop still lands in the same spot. For the gift
    // button at x 530 the badge's centre is at 610, 15 points inside the button's right edge at
    // 625 and 2 above its top edge.
    const float x = button->getPositionX();
    return [x, buttonsY](BadgeLayer& badge, plat::Node&) {
        badge.setAnchorPoint({0.5f, 0.5f});
        badge.setPosition(x + 80, buttonsY + 30);
    };
}

plat::Label* setText(plat::Label* label, const std::string& text) {
    if (label) label->setString(text);
    return label;
}
}  // namespace

std::shared_ptr<AllianceViewController> AllianceViewController::create(std::optional<int> index) {
    return plat::makeNode<AllianceViewController>(index);
}

// The menu's view ends kHeaderHeight below the screen's top, so this is that edge plus kButtonsUp.
// On a screen 960 high it gives 960 - 400 + 40 = 600, with the menu's top edge at 560. The badges
// and the hop's reset use the same value, which keeps them in line with init.
float AllianceViewController::buttonsY() const { return getContentSize().height - kHeaderHeight + kButtonsUp; }

// Offsets are those of a content whose origin is at the bottom: visible - content shows the first
// row, and each further row adds one row height. With 520 visible, 1300 of content and 13 rows, a
// row is 100 high; row 1 gives -780 and row 4 gives -780 + 300 = -480. The rows must be of equal
// height and rows must not be 0.
float AllianceViewController::offsetFor(int index, float visible, float content, int rows) {
    return (visible - content) + float(index - 1) * content / float(rows);
}

void AllianceViewController::init(std::optional<int> index) {
    setName("AllianceViewController");
    setContentSize(plat::Director::shared().getWinSize());
    // A position outside 1 to kRows is treated as if none had been given: the hub opens unscrolled
    // and index() returns nothing.
    if (index && (*index < 1 || *index > kRows)) index.reset();
    index_ = index;
    // These requests fill the lists that the badges and the opened pages read. Their answers are
    // not awaited here; the listeners set in viewDidLoad redraw the badges when the data changes.
    mgr<AllianceExtMgr>().RequestAllianceShop();
    mgr<AllianceExtMgr>().GetAlliancePay();
    mgr<AllianceExtMgr>().getAllianceScienceList();
    mgr<TaskMgr>().getAllanceTaskList();
    // The buildings page reads the alliance's turrets from this list.
    mgr<WorldMapMgr>().ReqTurretList();
    const plat::Size screen = getContentSize();
    const float top = screen.height - 110;
    // The head reads from the right in Arabic, as the menu's rows: laid out
    // left to right here, then turned over as one.
    std::vector<functionCommon::MirrorEntry> head;
    // Makes a header label anchored at its left middle and notes it in head for the mirroring
    // below. A label added without this helper must be put into head by hand, or it stays on the
    // left in Arabic. The plain pointers in head stay valid because addChild has made the screen
    // the owner.
    auto label = [this, &head](const std::string& name, float x, float y, float size, plat::Color color) {
        auto l = factory::newLabel("", size, color);
        l->setName(name);
        l->setAnchorPoint({0, 0.5f});
        l->setPosition(x, y);
        addChild(l, 2);
        head.push_back({l.get(), mirrorkind::mLabel, true});
        return l.get();
    };
    const plat::Color gold{255, 214, 102}, white{255, 255, 255};
    name_ = label("lab_name", 200, top - 20, 28, gold);
    // Each value stands just after its caption.
    auto pair = [&](const std::string& name, const std::string& caption, float y) {
        // The caption's text has to be set before its width is read. A caption 90 wide puts the
        // value at 200 + 90 + 8 = 298. The value keeps that x when its own text changes later, as
        // it grows away from the caption.
        auto* cap = label("lab_" + name, 200, y, 22, gold);
        cap->setString(caption);
        return label("lab_" + name + "_value", 200 + cap->getContentSize().width + 8, y, 22, white);
    };
    // 32 points a line: the last stays clear of the buttons' badges below.
    // Each caption ends with its language's colon, as the gift level and
    // the language lines below do.
    leader_ = pair("leader", alliancescreens::caption("alliance_leader"), top - 56);
    power_ = pair("power", alliancescreens::caption("alliance_power"), top - 88);
    members_ = pair("members", alliancescreens::caption("alliance_member"), top - 120);
    giftLevel_ = label("lab_gift_level", 200, top - 152, 22, white);
    language_ = label("lab_lang_value", 200, top - 184, 22, white);
    auto panel = plat::Node::create();
    panel->setName("panel_badge");
    panel->setContentSize({150, 150});
    panel->setPosition(30, top - 190);
    badgePanel_ = panel.get();
    addChild(panel, 2);
    head.push_back({badgePanel_, mirrorkind::mAnchor});
    // Turns the collected entries over in one go, so it must come after the last header label and
    // the badge panel have been placed and added to head.
    functionCommon::setAraVersionbPosition(head);
    auto button = [this](const std::string& name, const std::string& title, float x, float y, auto handler) {
        // Buttons 190 wide at 210 point steps leave gaps of 20: centred at 110, 320 and 530 they
        // span 15 to 205, 225 to 415 and 435 to 625. The caption limit of 178 keeps 6 points free
        // at either side.
        auto b = WindowParts::button(look::kConfirmNormal, look::kConfirmNormal, look::kConfirmDisabled, title);
        // Three to a row, 210 points apart, each of its place's size.
        b->setButtonSize(190, 56);
        b->fitButtonLabels(178);
        b->setName(name);
        b->setPosition(x, y);
        functionCommon::registerButtonEvent(b.get(), plat::weakly(this, handler));
        addChild(b, 2);
        return b.get();
    };
    const float buttonsY = this->buttonsY();
    mail_ = button("btn_mail_all", i18nText("mail_all"), 110, buttonsY,
                   [](AllianceViewController& self, UIButton&) { self.btnMailAllCallback(); });
    apply_ = button("btn_apply_list", i18nText("alliance_application"), 320, buttonsY,
                    [](AllianceViewController& self, UIButton&) { self.jumpToApplyList(); });
    gift_ = button("btn_get_gift", i18nText("btn_title_gift"), 530, buttonsY,
                   [](AllianceViewController& self, UIButton&) { self.btnGetGiftCallback(); });
    MenuScrollParam param;
    // The menu reaches from the bottom margin up to the header: on a screen 960 high it starts at
    // 20 and is 960 - 400 - 20 = 540 high, ending at 560.
    param.viewRect = plat::Rect(0, kViewBottomMargin, 640, screen.height - kHeaderHeight - kViewBottomMargin);
    std::vector<MenuRecord> records;
    for (int i = 0; i < kRows; ++i) {
        MenuRecord r;
        r.title = i18nText(kMenu[i].title);
        r.icon = kMenu[i].icon;
        // The loop counts from 0 while openRow counts from 1, hence the i + 1. The number is
        // captured by value, as i is gone by the time a row is tapped.
        r.callback = plat::weakly(this, [i](AllianceViewController& self, const std::any&) { self.openRow(i + 1); });
        records.push_back(std::move(r));
    }
    param.itemlist = std::move(records);
    auto menu = MenuScrollView::create(param);
    menu_ = menu.get();
    addChild(menu, 1);
    // The guide looks its rows up through menu_, so it has to come after the menu is made; before
    // that menuRow returns null and no row would be registered. The scroll needs the menu for the
    // same reason.
    addGuide();
    if (index_) scrollToPosition(*index_);
    translateWidget();
}

namespace {
// The tutorial's guides that point at menu rows: the row of the step lit
// on every opening and the row of the step lit after the tutorial's scroll.
struct MenuGuide {
    int64_t guideID;
    int openingRow;
    int scrolledRow;
};
// Row numbers are menu positions counted from 1. For the last guide the two steps light different
// rows, 4 on opening and 5 after the scroll, so the columns can't be merged. Moving a line in
// kMenu means changing these numbers too.
constexpr MenuGuide kMenuGuides[] = {
    {WholeDefine::guideID::op_alliancePay_64016, 10, 10},
    {WholeDefine::guideID::op_alliancePay_64018, 8, 8},
    {WholeDefine::guideID::op_alliancePay_64019, 4, 5},
};
constexpr int64_t kOpeningStep = 4, kScrolledStep = 6;
}  // namespace

// One pass over the table serves both steps: scrolled picks the column of rows and the step number
// together. A row the menu can't give is skipped, and the remaining guides are still registered.
void AllianceViewController::registerGuideRows(bool scrolled) {
    auto& guides = mgr<GuideMgr>();
    for (const auto& g : kMenuGuides)
        if (auto* row = menuRow(scrolled ? g.scrolledRow : g.openingRow))
            guides.SetGuideWidget(g.guideID, scrolled ? kScrolledStep : kOpeningStep, row->background());
}

void AllianceViewController::addGuide() {
    mgr<GuideMgr>().StartTriggerGuide(WholeDefine::guideID::op_Alliance);
    registerGuideRows(false);
}

void AllianceViewController::addNewGuide() { registerGuideRows(true); }

void AllianceViewController::translateWidget() { setTitle(i18nText("alliance_title")); }

void AllianceViewController::viewDidLoad() {
    mgr<AllianceBaseMgr>().ReqAllianceAllInfo();
    mgr<AllianceBaseMgr>().ReqAllianceMemberList();
    mgr<AllianceBaseMgr>().requestalliancextinfo();
    // The event's alliance id is handed on, since CHANGE events also come for alliances other than
    // the player's own; refreshView sorts those out. Subscriptions given to own need no cancelling
    // in onCleanup here.
    own(mgr<AllianceBaseMgr>().addModuleEventListener([this](const AllianceBaseMgr::AllianceChanged& e) {
        if (e.type != WholeDefine::OperateType::CHANGE) return;
        refreshView(e.aid);
    }));
    own(mgr<AllianceExtMgr>().addEventListener<AllianceExtMgr::AllianceHelpListRefresh>(
        [this] { refreshAllianceHelpCount(); }));
    own(mgr<AllianceExtMgr>().addEventListener<AllianceExtMgr::DeclareDataBack>(
        [this] { refreshAllianceDeclareCount(); }));
    own(mgr<AllianceExtMgr>().addEventListener<AllianceExtMgr::AllianceGiftListRefresh>(
        [this] { refreshAllianceGiftCount(); }));
    own(mgr<AllianceBaseMgr>().addEventListener<AllianceBaseMgr::BeRemoveAlliance>([this] { showLeaveTip(false); }));
    own(mgr<AllianceBaseMgr>().addEventListener<AllianceBaseMgr::BeDismissAlliance>([this] { showLeaveTip(true); }));
    own(mgr<AllianceExtMgr>().addEventListener<AllianceExtMgr::AlliancePayBack>([this] { refreshEffectState(); }));
    // Draws what the managers hold right now, which may be nothing yet; the events above bring the
    // rest.
    refreshView();
    refreshAllianceGiftCount();
    refreshAllianceHelpCount();
    refreshAllianceDeclareCount();
    refreshEffectState();
}

void AllianceViewController::refreshView(std::optional<int64_t> eventAid) {
    // The id is read anew before the comparison, so an event is measured against the player's
    // present alliance and not the one held at the last refresh.
    aid_ = mgr<AllianceBaseMgr>().GetAllianceID();
    // Another alliance's record (a card looked at) leaves the header alone.
    if (eventAid && *eventAid != aid_) return;
    auto got = mgr<AllianceBaseMgr>().GetAllianceInfo();
    // Without a cached record the header keeps its last texts instead of being blanked.
    if (!got) return;
    const auto& row = got.value->row;
    presidentID_ = row.presidentID;
    // Assigning the subscription replaces the one from the previous refresh, so repeated refreshes
    // leave a single listener. It compares with the member presidentID_, not a captured id, and so
    // follows a change of leader. It is set before GetPlayerData below, so an event raised from
    // that call onwards finds it in place.
    presidentKey_ = mgr<OtherMgr>().addModuleEventListener([this](const OtherMgr::PlayerChanged& e) {
        if (e.PlayerID != presidentID_) return;
        if (auto p = mgr<OtherMgr>().GetPlayerDataNotRequest(presidentID_)) setText(leader_, p->playerName);
    });
    if (auto p = mgr<OtherMgr>().GetPlayerData(presidentID_)) setText(leader_, p->playerName);
    setText(power_, std::to_string(row.power));
    setText(members_, std::to_string(row.headCount));
    setText(name_, alliancescreens::taggedName(row.sign, row.name));
    setText(giftLevel_, i18nText("alliance_gift_level", {{"level", std::to_string(row.giftlevel)}}));
    // The panel is emptied first, or the badges of successive refreshes would pile up on each
    // other. The new image goes to 75, 75, the middle of the 150 point panel.
    badgePanel_->removeAllChildren();
    auto image = AllianceLogic::getAllianceBadgeImage(row.bottomUrl, row.topUrl);
    if (image.layer) {
        image.layer->setPosition(75, 75);
        badgePanel_->addChild(image.layer);
    }
    setText(language_, i18nText("languageValue_str", {{"value", alliancescreens::languageName(row.language)}}));
    const bool mayApprove = mgr<AllianceBaseMgr>().CheckPositionAuthority(AllianceLogic::Operation::ApproveApply);
    apply_->setButtonEnabled(mayApprove);
    // A member without the right to approve gets the count 0 even when a list is held, in line
    // with the disabled button. A missing list counts as 0 as well.
    const long long pending = mayApprove && got.value->applylist ? (long long)got.value->applylist->size() : 0;
    applyBadge_.setCount(*this, pending, badgeBeside(apply_, buttonsY()), 3);
}

void AllianceViewController::refreshAllianceGiftCount() {
    const auto n = (long long)mgr<AllianceExtMgr>().GetAllianceGiftList().size();
    giftBadge_.setCount(*this, n, badgeBeside(gift_, buttonsY()), 3);
    // One hop animation at a time, always from the resting place.
    gift_->stopActionByTag(kHopTag);
    // A hop stopped half way leaves the button up to 10 points too high, so it is put back before
    // a new one starts. The x must stay the same as the one given in init.
    gift_->setPosition(530, buttonsY());
    if (n <= 0) return;
    // The pause is drawn once a refresh and then repeats with the loop: a draw of 3 gives 3 s of
    // rest and 4 x 0.75 = 3 s of hopping, 6 s a round. The ups and downs cancel out, so the button
    // does not drift however long the loop runs.
    const int pause = std::uniform_int_distribution<int>(2, 5)(functionCommon::randomGenerator());
    std::vector<plat::FinitePtr> parts{plat::DelayTime::create(pause)};
    for (int i = 0; i < 4; ++i) {
        parts.push_back(plat::MoveBy::create(0.5, {0, 10}));
        parts.push_back(plat::MoveBy::create(0.25, {0, -10}));
    }
    auto hops = plat::RepeatForever::create(plat::Sequence::create(std::move(parts)));
    hops->setTag(kHopTag);
    gift_->runAction(hops);
}

// Does nothing when the menu has no such row, so the refresh methods may run whatever state the
// menu is in.
void AllianceViewController::setRowBadge(int position, long long count) {
    if (auto* row = menuRow(position)) row->setBadgeCount(double(count));
}

void AllianceViewController::refreshAllianceHelpCount() {
    setRowBadge(kHelpRow, (long long)mgr<AllianceExtMgr>().AllianceHelpList().size());
}

void AllianceViewController::refreshAllianceDeclareCount() {
    setRowBadge(kBattleRow, (long long)(AllianceExtLogic::GetDeclareSize() + AllianceExtLogic::GetBeDeclareSize()));
}

void AllianceViewController::refreshEffectState() {
    // The collected flags of the three reward lists are put into one vector, and welfareCount
    // turns them, with the state of the full reward, into the number on the welfare row. The row
    // has one badge for both, so a change to either needs this whole recount.
    std::vector<bool> collected;
    for (const auto* list :
         {&mgr<AllianceExtMgr>().getLoginRewadList(), &mgr<AllianceExtMgr>().getAllianceActivityRewadList(),
          &mgr<AllianceExtMgr>().getAllianceloyalRewardList()})
        for (const auto& r : *list) collected.push_back(r.isGet);
    setRowBadge(kWelfareRow, alliancescreens::welfareCount(collected, mgr<AllianceExtMgr>().getAllianceFullReaward()));
}

// Position 0 and negative ones are refused before the cast to size_t, which would turn -1 into a
// huge index.
MenuCell* AllianceViewController::menuRow(int position) const {
    if (!menu_ || position < 1) return nullptr;
    return MenuScrollView::cellOf(menu_->menuCell(size_t(position)));
}

void AllianceViewController::showLeaveTip(bool dismissed) {
    SimpleTipParam p;
    p.title = i18nText("btn_tittle_notity");
    p.textKey = dismissed ? "alliance_bedismiss_notify" : "alliance_beremove_notify";
    p.content = i18nText(p.textKey);
    // The tip may outlive the hub's place on the stack: it closes the stack.
    p.callback = [] {
        if (auto stack = gNavigationController()) stack->popToRootViewControllerAnimated(true);
    };
    functionCommon::popTipWindow(p);
}

void AllianceViewController::exitAlliance() {
    if (auto stack = gNavigationController()) stack->popToRootViewControllerAnimated(true);
}

void AllianceViewController::jumpToApplyList() {
    playerscreens::openByName(VARO_SCREEN("AllianceApplicationController"), {{"tab", 1}});
}

void AllianceViewController::btnMailAllCallback() {
    auto* own = mgr<AllianceBaseMgr>().cachedAlliance(mgr<AllianceBaseMgr>().GetAllianceID());
    // Without a held member list the press just asks for it and opens nothing; the player has to
    // press again once it has come. A list that is there but empty still opens the mail screen,
    // with no receivers.
    if (!own || !own->memberlist) {
        mgr<AllianceBaseMgr>().ReqAllianceMemberList();
        return;
    }
    plat::Record receivers = plat::Record::array();
    for (const auto& m : *own->memberlist)
        if (m) receivers.push_back(m->pid);
    playerscreens::openByName(VARO_SCREEN("MailSendController"), {{"receiveList", std::move(receivers)}});
}

void AllianceViewController::btnGetGiftCallback() { playerscreens::openByName(VARO_SCREEN("AllianceGiftController")); }

void AllianceViewController::openRow(int position) {
    // The range check guards the kMenu[position - 1] below. The battle and market rows leave
    // before that lookup, so their screen entries are not used here.
    if (position < 1 || position > kRows) return;
    if (position == kBattleRow) {
        auto* city = mgr<CityMgr>().GetCurrentCityItem();
        // No current city is handled like a city without the War Halls: the player gets the tip.
        if (city && city->IsBuildingExist(Build_Cate::Build_WarHalls))
            functionCommon::openBuildingLayerByObjID(Build_Cate::Build_WarHalls, true);
        else
            ErrHandle::PopupTip(ErrHandle::tipOfKey("tip_warhalls_tip"));
        return;
    }
    // The opener shows its own tip when the city has no Market.
    if (position == kMarketRow) return functionCommon::openBuildingLayerByObjID(Build_Cate::Build_Market);
    plat::Record args = plat::Record::object();
    // Position 7 is the member row, the one row that passes an argument to its screen.
    if (position == 7) args["layerTypeCate"] = "member_manage";
    playerscreens::openByName(kMenu[position - 1].screen, args);
}

void AllianceViewController::scrollToPosition(int index) {
    auto* list = menu_ ? menu_->listview() : nullptr;
    if (!list) return;
    const float visible = list->getContentSize().height;
    const float content = list->getInnerContainerSize().height;
    // A content that fits into the view is left alone, as there is nothing to scroll. The guide's
    // rows are registered in either case, and at once, without waiting for the 2 seconds to pass.
    if (content > visible) list->moveContentTo({0, offsetFor(index, visible, content, kRows)}, 2);
    addNewGuide();
}

void AllianceViewController::onCleanup() {
    // This subscription is held in a member and not given to own, so it is ended here by hand,
    // before the base class cleans up.
    presidentKey_.cancel();
    SimpleControllerBase::onCleanup();
}

namespace {
// args: {index} the menu position to bring to the top.
const ScreenRegistration VARO_UNIQUE_NAME(registration){
    "AllianceViewController", ScreenKind::Screen, [](const plat::Record& args) {
        std::optional<int> index;
        // The number is checked against the limits of int before it is narrowed, as a larger one
        // would come out as some other position. Whether it names a row is checked in init.
        if (auto n = integerArg(args, "index"); n && *n >= INT_MIN && *n <= INT_MAX) index = int(*n);
        return AllianceViewController::create(index);
    }};
}  // namespace

}  // namespace varo
