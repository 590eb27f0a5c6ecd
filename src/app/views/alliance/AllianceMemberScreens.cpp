/*
 * Builds four screens of window size and registers each under a name, so that other code can open
 * it through ScreenRegistry with a record of arguments. Every create goes through plat::makeNode
 * with the arguments that init takes. The member screen makes an empty table in init and fills it
 * in viewDidLoad, then rebuilds its rows whenever the member list is refreshed. The other three
 * put rows into a list view: the ranks screen opens the rights screen with the chosen rank, and
 * the transfer screen fills its members once, at once or when they arrive.
 */
#include "app/views/alliance/AllianceMemberScreens.h"

#include "app/Mgr.h"
#include "app/config/ltable/DescriptionLT.h"
#include "app/controllers/ScreenRegistry.h"
#include "app/controllers/WidgetPlacing.h"
#include "app/kit/text/TitleStrips.h"
#include "app/kit/window/WindowParts.h"
#include "app/models/alliance/AllianceBaseMgr.h"
#include "app/models/alliance/AllianceLogic.h"
#include "app/models/player/PlayerMgr.h"
#include "app/util/I18n.h"
#include "app/util/functionCommon/Language.h"
#include "app/views/alliance/AllianceMemberCells.h"
#include "app/widgets/CommonLook.h"
#include "app/widgets/TapHandling.h"
#include "app/widgets/UIPushButton.h"
#include "app/widgets/WidgetFactories.h"
#include "app/widgets/list/UIListView.h"
#include "platform/core/WeakCallback.h"
#include "platform/engine/Director.h"
#include "platform/engine/Label.h"
#include "platform/ui/ImageView.h"
#include "platform/ui/TableView.h"

namespace varo {

namespace {
// The rank heading's strip is sized here: without its art it would have no
// height, and its text would stand in the title bar above it.
constexpr float kStripWidth = 620, kStripHeight = 50;
constexpr float kBarTrim = 8;
// The side of a right's tick or cross.
constexpr float kMarkSide = 44;

// The list starts at the screen's bottom edge and is height tall, so callers pass what is left
// below the title bar. It is already a child of the screen on return, which is why
// AllianceDemiseController can keep just a plain pointer to it.
std::shared_ptr<UIListView> screenList(plat::Node& screen, float height) {
    factory::ListParams lp;
    lp.viewRect = plat::Rect(0, 0, screen.getContentSize().width, height);
    auto list = factory::newListView(lp);
    screen.addChild(list, 1);
    return list;
}

std::shared_ptr<plat::Node> rankIcon(int64_t post, float scale) {
    auto image = DescriptionLT::GetIcon(post);
    // The table gives the picture's name without the leading "#" that the image view is given
    // here. A rank that has no icon gets roma_1.png instead.
    auto img = factory::newImageView(image ? "#" + *image : std::string("#roma_1.png"));
    img->setName("img_rank");
    img->setScale(scale);
    return img;
}
}  // namespace

// ---- the member list ----

std::shared_ptr<AllianceMemberController> AllianceMemberController::create(std::optional<int64_t> aid, int layerType) {
    return plat::makeNode<AllianceMemberController>(aid, layerType);
}

// Only the empty table is made here. viewDidLoad needs the table, the alliance id and the kind in
// place when it builds the rows.
void AllianceMemberController::init(std::optional<int64_t> aid, int layerType) {
    setName("AllianceMemberController");
    setContentSize(plat::Director::shared().getWinSize());
    aid_ = aid;
    layerType_ = layerType;
    table_ = plat::ui::TableView::create({640, getContentSize().height - look::kTitleBarHeight});
    table_->setName("table_members");
    table_->setVerticalFillOrder(plat::ui::TableView::FillOrder::TopDown);
    addChild(table_, 1);
    translateWidget();
}

void AllianceMemberController::translateWidget() { setTitle(i18nText("alliance_member_title")); }

std::vector<alliancescreens::MemberEntry> AllianceMemberController::buildRows() {
    auto got = mgr<AllianceBaseMgr>().GetAllianceInfoByAID(aid_);
    // members_ is overwritten only when a list is really there. If a later call finds none, the
    // last known members stay on show instead of the table going empty.
    if (got && got.value->memberlist) members_ = *got.value->memberlist;
    // Turns the optional into a pointer: null as long as no list has ever come, which memberRows
    // must accept.
    return alliancescreens::memberRows(members_ ? &*members_ : nullptr);
}

void AllianceMemberController::viewDidLoad() {
    // Shows what is known now; the listener below brings the later lists. Its handler captures
    // this, so the subscription is handed to own and must not outlast the screen.
    source_ = TableViewDataSourceBase::make<AllianceMemberDataSource>(table_, buildRows(), layerType_);
    own(mgr<AllianceBaseMgr>().addEventListener<AllianceBaseMgr::AllianceMemberListRefresh>([this] { refresh(); }));
}

void AllianceMemberController::refresh() {
    // There is no source before viewDidLoad, and a refresh then does nothing; viewDidLoad builds
    // current rows anyway.
    if (source_) source_->refresh(buildRows());
}

// ---- the ranks ----

std::shared_ptr<AlianceRightController> AlianceRightController::create() {
    return plat::makeNode<AlianceRightController>();
}

void AlianceRightController::translateWidget() { setTitle(i18nText("alliance_right_3")); }

void AlianceRightController::init() {
    setName("AlianceRightController");
    setContentSize(plat::Director::shared().getWinSize());
    auto list = screenList(*this, getContentSize().height - look::kTitleBarHeight);
    list->setName("list_ranks");
    using namespace AllianceLogic::PositionNum;
    for (int64_t post : {AORG_APOS_MEMBER, AORG_APOS_ELITE, AORG_APOS_VICEPRESIDENT, AORG_APOS_PRESIDENT}) {
        auto row = plat::Node::create();
        row->setName("AllianceRightCell");
        row->setContentSize({640, 110});
        // The plate is smaller than its 640 by 110 row, which leaves 10 points at either side and
        // 5 above and below, so neighbouring plates stand 10 apart. It goes in at order -1 to lie
        // behind the icon, name and button.
        auto bg = WindowParts::stretched("#common_bk_1.png", {620, 100});
        bg->setPosition(320, 55);
        row->addChild(bg, -1);
        auto icon = rankIcon(post, 0.6f);
        icon->setPosition(70, 55);
        row->addChild(icon);
        auto name = factory::newLabel(DescriptionLT::GetName(post), 26, plat::Color{255, 214, 102});
        name->setName("lab_name");
        // Anchored at the left edge, so names of different lengths all begin at x 130.
        name->setAnchorPoint({0, 0.5f});
        name->setPosition(130, 55);
        row->addChild(name);
        auto detail = WindowParts::button("button_confirm_normal_1.png", "button_confirm_normal_1.png",
                                          "button_confirm_disabled_1.png", i18nText("btn_title_info"));
        detail->setName("btn_detail");
        detail->setPosition(530, 55);
        // The rank is captured by value, since the loop variable is gone by the time of a tap. It
        // travels under the key "data" as an integer, which is the form intArg reads when the
        // rights screen is made.
        functionCommon::registerButtonEvent(detail.get(), [post](UIButton&) {
            ScreenRegistry::global().open(VARO_SCREEN("AllianceRightInfoController"), {{"data", post}});
        });
        row->addChild(detail);
        // Read from the right in Arabic, as the member list's rows.
        functionCommon::setAraVersionbPosition({{icon.get(), mirrorkind::mAnchor},
                                                {name.get(), mirrorkind::mLabel, true},
                                                {detail.get(), mirrorkind::mAnchor}});
        list->insertCustomItem(row);
    }
    list->reload();
    translateWidget();
}

// ---- the rights of one rank ----

std::shared_ptr<AllianceRightInfoController> AllianceRightInfoController::create(std::optional<int64_t> post) {
    return plat::makeNode<AllianceRightInfoController>(post);
}

void AllianceRightInfoController::translateWidget() { setTitle(i18nText("alliance_right_3")); }

void AllianceRightInfoController::init(std::optional<int64_t> post) {
    setName("AllianceRightInfoController");
    setContentSize(plat::Director::shared().getWinSize());
    translateWidget();
    // Without a rank the screen keeps its title only: no strip, no list, and no entries in rows_.
    if (!post) return;
    // Below the title bar's lower trim, which hangs a few points under the bar.
    const float top = getContentSize().height - look::kTitleBarHeight - kBarTrim;
    auto title = titlestrips::createTitle(DescriptionLT::GetName(*post), true, plat::Size{kStripWidth, kStripHeight});
    title.strip->setName("title_rank");
    // Anchored at the middle of its top edge, so the strip hangs down from top whatever its
    // height.
    title.strip->setAnchorPoint({0.5f, 1});
    title.strip->setPosition(getContentSize().width / 2, top);
    addChild(title.strip, 2);
    if (title.label) {
        auto icon = rankIcon(*post, 0.45f);
        icon->setAnchorPoint({1, 0.5f});
        // Puts the icon's right edge 4 points left of the text. With the label's centre at x 310
        // and a width of 120, that is 310 - 60 - 4 = 246. The sum is in the coordinates of the
        // label's parent, so the icon has to be added to that same parent.
        icon->setPosition(title.label->getPositionX() - title.label->getContentSize().width / 2 - 4,
                          title.label->getPositionY());
        // Beside the name on the plate the name stands on (the strip's inner
        // layer, raised over the strip's foot).
        title.label->getParent()->addChild(icon);
        // Before the name in the reading order: at its right in Arabic.
        functionCommon::setAraVersionbPosition({{icon.get(), mirrorkind::mAnchor}});
    }
    // Uses the strip's real height, so the list ends exactly at its foot: with top at 1000 and a
    // strip of 50, the list is 950 high.
    const float listHeight = top - title.strip->getContentSize().height;
    auto list = screenList(*this, listHeight);
    list->setName("list_rights");
    // std::less<> lets find below take op as it is, without first making a std::string of it. The
    // type must also match entry.limit, which is assigned to it.
    std::map<std::string, bool, std::less<>> limit;
    // The search does not stop at a match, so of several entries for one rank the last would
    // count. With no match the map stays empty and the list has no rows.
    for (const auto& entry : AllianceLogic::GetLimitByPosition())
        if (entry.position == *post) limit = entry.limit;
    // The map has no order: the operations' own order serves.
    for (auto op : AllianceLogic::operations()) {
        auto it = limit.find(op);
        // An operation missing from the map gets no row at all, which differs from one present
        // with false: that one is listed with a cross.
        if (it == limit.end()) continue;
        // Keeps what is shown, in the order shown, as pairs of operation and permission.
        rows_.emplace_back(std::string(op), it->second);
        auto row = plat::Node::create();
        row->setName("lian_meng_tequan_huadong");
        row->setContentSize({640, 60});
        auto label = factory::newLabel(i18nText("alliance_right_" + std::string(op)), 22);
        label->setName("lab_name");
        label->setAnchorPoint({0, 0.5f});
        label->setPosition(40, 30);
        row->addChild(label);
        auto mark = factory::newImageView(it->second ? "#yes.png" : "#no.png");
        mark->setName("img_yes");
        // The two pictures differ in size: both drawn at one.
        mark->setContentSize({kMarkSide, kMarkSide});
        mark->setPosition(590, 30);
        row->addChild(mark);
        // Read from the right in Arabic, as the member list's rows.
        functionCommon::setAraVersionbPosition(
            {{label.get(), mirrorkind::mLabel, true}, {mark.get(), mirrorkind::mAnchor}});
        list->insertCustomItem(row);
    }
    list->reload();
}

// ---- the leadership transfer ----

std::shared_ptr<AllianceDemiseController> AllianceDemiseController::create() {
    return plat::makeNode<AllianceDemiseController>();
}

void AllianceDemiseController::translateWidget() { setTitle(i18nText("alliance_right_9")); }

void AllianceDemiseController::init() {
    setName("AllianceDemiseController");
    setContentSize(plat::Director::shared().getWinSize());
    translateWidget();
    auto list = screenList(*this, getContentSize().height - look::kTitleBarHeight);
    list->setName("list_members");
    const bool arab = functionCommon::isArabLanguageVersion();
    // The width is fixed at 600 and the height left at 0, so the text wraps and the label's height
    // follows from it. The holder adds 30 to that: a text 52 high gives a holder of 82 with the
    // text centred at 41, 15 points clear above and below.
    auto tips = WindowParts::label(i18nText("alliance_demise_tips"), 22, plat::Color{120, 200, 255},
                                   arab ? plat::TextHAlignment::Right : plat::TextHAlignment::Left, {600, 0});
    tips->setName("lab_tips");
    auto holder = plat::Node::create();
    holder->setContentSize({640, tips->getContentSize().height + 30});
    tips->setPosition(320, holder->getContentSize().height / 2);
    holder->addChild(tips);
    list->insertCustomItem(holder);
    // Has to be set before fillMembers runs, as that adds its cells through list_.
    list_ = list.get();
    // The list as it stands now; later changes do not follow. A list not at
    // hand yet is asked for and shown once it comes.
    if (!fillMembers()) {
        mgr<AllianceBaseMgr>().ReqAllianceMemberList();
        waitForMembers_ =
            mgr<AllianceBaseMgr>().addModuleEventListener([this](const AllianceBaseMgr::AllianceChanged&) {
                // Each change of the alliance tries again until a list is there. The subscription
                // must then end, because fillMembers appends without clearing and another run
                // would show every member twice.
                if (fillMembers()) waitForMembers_.cancel();
            });
    }
    // Needed for the tips row when the members are still awaited, since fillMembers reloads only
    // when it succeeds.
    list->reload();
}

// Appends a cell per member and tells whether a list was there, not whether cells were added: an
// alliance with the player as its only member gives true, and the waiting ends. False leaves the
// list untouched, so the call can be repeated.
bool AllianceDemiseController::fillMembers() {
    auto got = mgr<AllianceBaseMgr>().GetAllianceInfo(mgr<PlayerMgr>().GetPlayerid());
    if (!got || !got.value->memberlist) return false;
    for (const auto& m : *got.value->memberlist) {
        // Empty records are passed over, and so is the player, as the leadership goes to somebody
        // else.
        if (!m || m->pid == mgr<PlayerMgr>().GetPlayerid()) continue;
        auto cell = DemiseCell::create(m);
        // cells_ holds plain pointers only; the shared pointer goes to the list, so the entries
        // are valid no longer than the list keeps its cells.
        cells_.push_back(cell.get());
        list_->insertCustomItem(cell);
    }
    list_->reload();
    return true;
}

namespace {
// Accepts the kind as a number or by name: 1 stays 1 and "member_look" becomes 2. A missing key,
// an unknown name or a value of another type falls back to member_manage, which is 0.
int layerTypeOf(const plat::Record& args) {
    if (!args.is_object() || !args.contains("layerTypeCate")) return AllianceMemInfoCell::member_manage;
    const auto& v = args["layerTypeCate"];
    if (v.is_number_integer()) return v.get<int>();
    if (v.is_string() && v.get<std::string>() == "member_look") return AllianceMemInfoCell::member_look;
    if (v.is_string() && v.get<std::string>() == "member_reinfoce") return AllianceMemInfoCell::member_reinfoce;
    return AllianceMemInfoCell::member_manage;
}
// A missing key and a value that is not an integer give the same empty result, so "2511" as a
// string counts as absent. The caller decides what that means: the own alliance for the member
// list, a bare title for the rights.
std::optional<int64_t> intArg(const plat::Record& args, const char* key) {
    if (args.is_object() && args.contains(key) && args[key].is_number_integer()) return args[key].get<int64_t>();
    return std::nullopt;
}

// args: {aid} (absent: the own alliance), {layerTypeCate} "member_manage" or "member_look".
const ScreenRegistration VARO_UNIQUE_NAME(members){
    "AllianceMemberController", ScreenKind::Screen,
    [](const plat::Record& args) { return AllianceMemberController::create(intArg(args, "aid"), layerTypeOf(args)); },
    ScreenOptions().fills("table_members").waits()};
// These registrations are objects at namespace scope, so constructing them at program start is
// what registers the screens; no function here has to be called.
const ScreenRegistration VARO_UNIQUE_NAME(ranks){"AlianceRightController", ScreenKind::Screen,
                                                 [](const plat::Record&) { return AlianceRightController::create(); }};
// args: {data} the rank (2509 to 2512).
const ScreenRegistration VARO_UNIQUE_NAME(rights){
    "AllianceRightInfoController", ScreenKind::Screen,
    [](const plat::Record& args) { return AllianceRightInfoController::create(intArg(args, "data")); },
    ScreenOptions().demo(R"({"data": 2511})")};
// Ignores its arguments, since fillMembers finds the alliance by the player's own id.
const ScreenRegistration VARO_UNIQUE_NAME(demise){
    "AllianceDemiseController", ScreenKind::Screen,
    [](const plat::Record&) { return AllianceDemiseController::create(); }};
}  // namespace

}  // namespace varo
