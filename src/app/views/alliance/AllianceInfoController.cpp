/*
 * Shows the card of one alliance, chosen by id when the screen is created. The init step lays out
 * empty labels and buttons; viewDidLoad then subscribes to player and alliance changes and asks
 * for the record. Each change of this alliance leads to refreshView, which fills the card from the
 * manager's cache and copies the few fields that later callbacks need. Until the first record has
 * been drawn, hasRow_ is false and the button callbacks do nothing. The leader's name comes from a
 * separate player cache and may arrive later than the rest.
 */
#include "app/views/alliance/AllianceInfoController.h"

#include "app/Mgr.h"
#include "app/controllers/ScreenRegistry.h"
#include "app/kit/screen/OpenByName.h"
#include "app/kit/text/TitleStrips.h"
#include "app/kit/window/WindowParts.h"
#include "app/models/alliance/AllianceBaseMgr.h"
#include "app/models/alliance/AllianceLogic.h"
#include "app/models/player/other/OtherMgr.h"
#include "app/util/I18n.h"
#include "app/util/functionCommon/Language.h"
#include "app/util/functionCommon/Text.h"
#include "app/views/alliance/AllianceScreenRules.h"
#include "app/widgets/CommonLook.h"
#include "app/widgets/TapHandling.h"
#include "app/widgets/UIPushButton.h"
#include "app/widgets/WidgetFactories.h"
#include "app/widgets/list/UIListView.h"
#include "platform/core/WeakCallback.h"
#include "platform/engine/Director.h"
#include "platform/engine/Label.h"

namespace varo {

namespace {
constexpr float kHeader = 420, kDescriptionWidth = 580;
// The heading's strip is sized here: without its art it would have no
// height, and its text would stand above the list's top edge.
constexpr float kHeadingHeight = 50;
// A value stands this far from its caption.
constexpr float kCaptionGap = 5;
const plat::Size kRowButton(145, 56);

}  // namespace

std::shared_ptr<AllianceInfoController> AllianceInfoController::create(std::optional<int64_t> aid) {
    return plat::makeNode<AllianceInfoController>(aid);
}

void AllianceInfoController::init(std::optional<int64_t> aid) {
    setName("AllianceInfoController");
    setContentSize(plat::Director::shared().getWinSize());
    // An absent id and an id of 0 both mean the player's own alliance. This is settled once, so
    // the card stays with that id even if the player changes alliance while it is open.
    aid_ = aid && *aid != 0 ? *aid : mgr<AllianceBaseMgr>().GetAllianceID();
    const plat::Size screen = getContentSize();
    const float top = screen.height - look::kTitleBarHeight;
    const bool arab = functionCommon::isArabLanguageVersion();
    const plat::Color gold{255, 214, 102}, white{255, 255, 255};
    auto label = [this](const std::string& name, const std::string& text, float x, float y, float size,
                        plat::Color color, float anchorX) {
        auto l = factory::newLabel(text, size, color);
        l->setName(name);
        l->setAnchorPoint({anchorX, 0.5f});
        l->setPosition(x, y);
        addChild(l, 2);
        return l.get();
    };
    auto panel = plat::Node::create();
    panel->setName("panel_badge");
    panel->setContentSize({150, 150});
    // In Arabic the badge moves to the other side of the 640 point layout: it spans 30 to 180, or
    // 460 to 610, with 30 left to the edge both times.
    panel->setPosition(arab ? 460 : 30, top - 190);
    badge_ = panel.get();
    addChild(panel, 2);
    const float textX = arab ? 440 : 200;
    const float anchor = arab ? 1.f : 0.f;
    name_ = label("lab_name", "", textX, top - 30, 28, gold, anchor);
    // Each value beside its caption: to its right, to its left in Arabic.
    auto pair = [&](int n, const std::string& caption, float y) {
        auto* cap = label("lab_title_" + std::to_string(n), caption, textX, y, 22, gold, anchor);
        // The caption already has its text here, so its width can be measured. With a caption 100
        // wide the value starts at 200 + 105 = 305, or in Arabic ends at 440 - 105 = 335.
        const float w = cap->getContentSize().width + kCaptionGap;
        return label("lab_info_" + std::to_string(n), "", arab ? textX - w : textX + w, y, 22, white, anchor);
    };
    leader_ = pair(1, alliancescreens::caption("alliance_leader"), top - 75);
    power_ = pair(2, alliancescreens::caption("alliance_power"), top - 110);
    members_ = pair(3, alliancescreens::caption("alliance_member"), top - 145);
    language_ = label("lab_language_value", "", textX, top - 180, 22, white, anchor);
    auto button = [this](const std::string& name, const std::string& title, float x, float y, auto handler) {
        auto b = WindowParts::button(look::kConfirmNormal, look::kConfirmNormal, look::kConfirmDisabled, title);
        // Four to a row, 155 points apart: each keeps to its place whatever
        // size its picture is drawn at, and a long title shrinks to it.
        b->setButtonSize(kRowButton.width, kRowButton.height);
        // Leaves 6 points free on either side of the title.
        b->fitButtonLabels(kRowButton.width - 12);
        b->setName(name);
        b->setPosition(x, y);
        // The handler gets the screen as an argument instead of capturing it, so a button, itself
        // a child of the screen, does not own its parent.
        functionCommon::registerButtonEvent(b.get(), plat::weakly(this, handler));
        addChild(b, 2);
        return b.get();
    };
    apply_ = button("btn_apply", i18nText("btn_title_apply"), 530, top - 230,
                    [](AllianceInfoController& self, UIButton&) { self.btnApplyCallback(); });
    // Whether the player may apply is known only with a record, so refreshView decides on showing
    // it.
    apply_->setVisible(false);
    // The centres 90, 245, 400 and 555 with buttons 145 wide leave 10 points between neighbours.
    const float row = top - 320;
    review_ = button("btn_review", i18nText("btn_title_review"), 90, row,
                     [](AllianceInfoController& self, UIButton&) { self.btnReviewCallback(); });
    member_ = button("btn_member", i18nText("alliance_member"), 245, row,
                     [](AllianceInfoController& self, UIButton&) { self.btnMemberCallback(); });
    leaderBtn_ = button("btn_leader", i18nText("btn_title_leader"), 400, row,
                        [](AllianceInfoController& self, UIButton&) { self.btnLeaderCallback(); });
    property_ = button("btn_property", i18nText("btn_title_property"), 555, row,
                       [](AllianceInfoController& self, UIButton&) { self.btnPropertyCallback(); });
    factory::ListParams lp;
    // The top edge comes to kHeader, 420 points, below the title bar, clear of the button row
    // centred at 320.
    lp.viewRect = plat::Rect(0, 20, 640, screen.height - look::kTitleBarHeight - kHeader - 20);
    auto list = factory::newListView(lp);
    list->setName("list_description");
    list_ = list.get();
    addChild(list, 1);
    translateWidget();
}

void AllianceInfoController::translateWidget() { setTitle(i18nText("alliance_info")); }

void AllianceInfoController::viewDidLoad() {
    auto title =
        titlestrips::createTitle(i18nText("alliance_describe"), true, plat::Size{kDescriptionWidth, kHeadingHeight});
    // The heading and the gap go in before any record is drawn, so the description that
    // refreshView inserts lands below them.
    list_->insertCustomItem(title.strip);
    list_->putBlankLayer(15);
    list_->reload();
    // Both subscriptions are handed to own and are in place before the request below, so its
    // answer cannot be missed.
    own(mgr<OtherMgr>().addModuleEventListener([this](const OtherMgr::PlayerChanged& e) {
        // presidentID_ is 0 until a record is drawn; the first test keeps an event with player id
        // 0 from matching it.
        if (presidentID_ != 0 && e.PlayerID == presidentID_) setLeaderName();
    }));
    own(mgr<AllianceBaseMgr>().addModuleEventListener([this](const AllianceBaseMgr::AllianceChanged& e) {
        if (e.aid == aid_) refreshView();
    }));
    // Always a fresh record, so that the member count is current.
    mgr<AllianceBaseMgr>().ReqAllianceInfoByAID(aid_);
}

void AllianceInfoController::setLeaderName() {
    // When the leader is not cached the label keeps its text, and the listener in viewDidLoad
    // calls this again once the player's data changes.
    if (auto p = mgr<OtherMgr>().GetPlayerData(presidentID_)) leader_->setString(p->playerName);
}

void AllianceInfoController::refreshView() {
    auto got = mgr<AllianceBaseMgr>().GetAllianceInfoByAID(aid_);
    // Without a cached record the card stays as it is, and hasRow_ is not touched.
    if (!got) return;
    const auto& row = got.value->row;
    hasRow_ = true;
    technologyLv_ = row.technologyLv;
    // Each call builds a new badge picture, so the old one is removed first, or they would pile up
    // in the panel.
    badge_->removeAllChildren();
    auto image = AllianceLogic::getAllianceBadgeImage(row.bottomUrl, row.topUrl);
    if (image.layer) {
        // The middle of the 150 by 150 panel.
        image.layer->setPosition(75, 75);
        badge_->addChild(image.layer);
    }
    // Emoji leave only the shown copy; the cached row keeps what came.
    name_->setString(i18nText("alliance_player", {{"alliance", functionCommon::filterEmoji(row.sign)},
                                                  {"name", functionCommon::filterEmoji(row.name)}}));
    // Set before setLeaderName, which looks up this id. The player listener and the mail button
    // use it later too.
    presidentID_ = row.presidentID;
    setLeaderName();
    power_->setString(std::to_string(row.power));
    // The cap is worked out from the technology level, so it changes with the record and is not
    // stored in it as a number.
    members_->setString(std::to_string(row.headCount) + "/" +
                        std::to_string(AllianceLogic::GetMemberLimit(technologyLv_)));
    language_->setString(i18nText("languageValue_str", {{"value", alliancescreens::languageName(row.language)}}));
    // The label is made with the first record and reused afterwards; inserting one on every
    // refresh would repeat the description in the list.
    if (!description_) {
        factory::LabelParams lp;
        lp.text = row.introduction;
        lp.size = 26;
        lp.align = functionCommon::isArabLanguageVersion() ? plat::TextHAlignment::Right : plat::TextHAlignment::Left;
        lp.dimensions = {kDescriptionWidth, 0};
        auto l = factory::newLabel(lp);
        l->setName("lab_description");
        description_ = l.get();
        list_->insertCustomItem(l);
        list_->reload();
    } else {
        description_->setString(row.introduction);
        if (auto* item = description_->getParent()) {
            // A new text can have another height, so the label's parent takes the label's size,
            // the label is centred in it again, and the reload lets the list use the new height.
            item->setContentSize(description_->getContentSize());
            description_->setPosition(item->getContentSize().width / 2, item->getContentSize().height / 2);
        }
        list_->reload();
    }
    // The decision weighs whether the player already has an alliance, whether an application to
    // this one is pending, the head count, the technology level and the automatic joining. Caption
    // and enabled state are set only when the button shows.
    const auto state = alliancescreens::applyButton(AllianceLogic::CheckCurrPlayerInAlliance(),
                                                    AllianceLogic::CheckAllianceIsInApplyList(aid_), row.headCount,
                                                    technologyLv_, row.isAutoJoin != 0);
    apply_->setVisible(state.visible);
    if (state.visible) {
        apply_->setButtonLabelString(i18nText(state.key));
        apply_->setButtonEnabled(state.enabled);
    }
}

void AllianceInfoController::btnApplyCallback() {
    if (!hasRow_) return;
    // The button is not changed here; its state is worked out again in the next refreshView.
    mgr<AllianceBaseMgr>().ApplyAlliance(aid_);
}

void AllianceInfoController::btnReviewCallback() {
    if (hasRow_) playerscreens::openByName(VARO_SCREEN("AllianceReviewController"), {{"aid", aid_}});
}

void AllianceInfoController::btnMemberCallback() {
    // The member screen gets a mode besides the id; "member_look" is passed on as plain text and
    // has to match what that screen expects.
    if (hasRow_)
        playerscreens::openByName(VARO_SCREEN("AllianceMemberController"),
                                  {{"aid", aid_}, {"layerTypeCate", "member_look"}});
}

void AllianceInfoController::btnLeaderCallback() {
    if (!hasRow_) return;
    // The receivers go as an array even for a single one, so the leader's id is wrapped.
    plat::Record receivers = plat::Record::array();
    receivers.push_back(presidentID_);
    playerscreens::openByName(VARO_SCREEN("MailSendController"), {{"receiveList", std::move(receivers)}});
}

void AllianceInfoController::btnPropertyCallback() {
    // The name is the key under which the screen is looked up, so its spelling has to stay equal
    // to the registered one.
    if (hasRow_) playerscreens::openByName(VARO_SCREEN("AlianceStaAndPropertyController"), {{"aid", aid_}});
}

namespace {
// args: {aid} the alliance to show (absent: the own).
const ScreenRegistration VARO_UNIQUE_NAME(registration){
    "AllianceInfoController", ScreenKind::Screen,
    [](const plat::Record& args) { return AllianceInfoController::create(integerArg(args, "aid")); }};
// The ranking's alliance rows open the card of their alliance ({id}).
const ScreenRegistration VARO_UNIQUE_NAME(fromRanking){
    "AllianceInfoWindow", ScreenKind::Screen,
    [](const plat::Record& args) { return AllianceInfoController::create(integerArg(args, "id")); }};
}  // namespace

}  // namespace varo
