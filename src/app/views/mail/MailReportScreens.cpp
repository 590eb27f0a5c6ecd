/*
 * Builds the read-only mail screens as lists of rows on one shared base. The base's loadView
 * fetches the mail, hands it to the fill of the concrete screen, which adds rows through the
 * base's builders, and then reloads the list and subscribes to changes. The header and the last
 * button added are remembered, so later events can rewrite their text without building the rows
 * again. Registered factories create the screens by name from a mail id.
 */
#include "app/views/mail/MailReportScreens.h"

#include <algorithm>

#include "app/ModuleMgr.h"
#include "app/config/ltable/DescriptionLT.h"
#include "app/constant/objectCate.h"
#include "app/constant/whole/Mail.h"
#include "app/constant/whole/Modules.h"
#include "app/controllers/ScreenRegistry.h"
#include "app/controllers/UINavigationController.h"
#include "app/kit/overlays/WaitingView.h"
#include "app/models/mail/MailMgr.h"
#include "app/models/player/other/OtherMgr.h"
#include "app/util/I18n.h"
#include "app/util/functionCommon/Format.h"
#include "app/views/mail/MailBodies.h"
#include "app/views/mail/ReportRows.h"
#include "app/widgets/BindButton.h"
#include "app/widgets/UIPushButton.h"
#include "app/widgets/WidgetFactories.h"
#include "app/widgets/WidgetText.h"
#include "app/widgets/list/UIListView.h"
#include "platform/core/Log.h"
#include "platform/core/Record.h"
#include "platform/engine/Director.h"

namespace varo {

namespace {
namespace MT = WholeDefine::MessageType;
namespace Attach = WholeDefine::AttachmentStatus;
namespace OpT = WholeDefine::OperateType;

// The amount passes through a double, which holds whole numbers exactly up to 2^53.
std::string reportNumber(int64_t n) { return functionCommon::convertNumberWithUnit(double(n)); }

}  // namespace

void composeBeforeOpen(const plat::Record& args) {
    // The result is dropped on purpose: the call is made for its effect on the mail before the
    // screen opens. Without an integer id nothing happens.
    if (auto id = integerArg(args, "mailID")) mgr<MailMgr>().GetMailItem(*id);
}

// ---- the list screen ----

MailReportScreen::MailReportScreen(const char* name, const char* titleKey, float listLess, bool hearsRemoval)
    : titleKey_(titleKey), listLess_(listLess), hearsRemoval_(hearsRemoval) {
    setName(name);
}

void MailReportScreen::translateWidget() { setTitle(i18nText(titleKey_)); }

void MailReportScreen::loadView() {
    // A second call would add all rows and subscriptions again.
    if (list_) return;
    list_ = mailview::addScreenList(*this, listLess_, "list_report");
    auto mail = mgr<MailMgr>().GetMailItem(mailID_);
    // Leaves an empty list and no subscriptions behind; the screen itself stays open.
    if (!mail) {
        plat::logInfof("{}: mail {} is not held", getName(), mailID_);
        return;
    }
    // Must run before the subscriptions below, because it sets the head_ that the player handler
    // depends on, and before the reload, which lays out the rows it adds.
    fill(*mail);
    list_->reload();
    // Only a screen that names a player and has a header listens here. The id is copied into the
    // handler because the local optional is gone by the time an event comes.
    if (const auto named = namedPlayer(*mail); named && head_)
        players_ = mgr<OtherMgr>().addModuleEventListener([this, id = *named](const OtherMgr::PlayerChanged& e) {
            if (e.PlayerID != id) return;
            // The mail is fetched again, not captured, since it may have been removed meanwhile.
            // Only the header's text is rewritten; the other rows stay as fill made them.
            auto composed = mgr<MailMgr>().GetMailItem(mailID_);
            if (auto* head = dynamic_cast<MailMessageLayere*>(head_); head && composed)
                setText(head->widgets(), "lab_content", headContent(*composed));
        });
    changes_ = mgr<MailMgr>().addModuleEventListener([this](const MailMgr::MailChanged& e) {
        // Passed on for a change of any mail, so an onChanged must read the state of its own mail
        // and not assume that it was the one changed.
        if (e.op == OpT::CHANGE) onChanged();
        if (e.op != OpT::REMOVE || !hearsRemoval_) return;
        if (std::find(e.mailID.begin(), e.mailID.end(), mailID_) == e.mailID.end()) return;
        if (auto stack = gNavigationController(); stack && stack->topViewController() == this)
            stack->popViewControllerAnimated(true);
    });
}

void MailReportScreen::add(const std::shared_ptr<plat::Node>& row) {
    // The row builders all come through here, which keeps rows_ in the order of insertion. It
    // holds bare pointers and does not keep a row alive.
    rows_.push_back(row.get());
    list_->insertCustomItem(row);
}

void MailReportScreen::addHeader(const MailItem& mail, const std::string& content) {
    auto head = MailMessageLayere::create({mail.tabSubTitle_, content, mail.mailID_});
    // Remembered for the player handler in loadView; a fill that adds no header gets no update
    // when a player's data arrives.
    head_ = head.get();
    add(head);
}

void MailReportScreen::addTitle(const std::string& left, const std::string& right, const std::string& title) {
    // The parameters run left, right, title, but the row's data starts with the title. All three
    // are strings, so a mix-up would still compile.
    add(TitleLayer::create({title, left, right, false}));
}

void MailReportScreen::addContent(const std::string& left, const std::string& right, std::optional<int64_t> troopLevel,
                                  const std::string& title) {
    add(ContentLayer::create({title, left, right, troopLevel}));
}

void MailReportScreen::addResource(int64_t key, const std::string& amount) {
    add(MailResourceCell::create({key, amount}));
}

// The action is a pointer to a member of the base, so a handler of a derived screen has to be cast
// by the caller, and only for a screen that really is of that class. button_ keeps the last button
// added.
UIPushButton* MailReportScreen::addButton(const std::string& text, void (MailReportScreen::*action)()) {
    auto row = factory::newLayer();
    row->setName("row_button");
    row->setContentSize({getContentSize().width, kButtonRow});
    factory::ButtonParams p;
    p.normal = p.pressed = "#button_confirm_normal_mid_1.png";
    p.disabled = "#button_confirm_normal_disable_mid_1.png";
    p.text = text;
    auto button = factory::newButton(p);
    button->setName("btn_report");
    button->setButtonSize(200, 64);
    // Centred in a row as wide as the screen; the row's size must be set before this.
    button->setPosition(row->getContentSize().width / 2, kButtonRow / 2);
    functionCommon::bindButton(button.get(), this, action);
    row->addChild(button);
    button_ = button.get();
    add(row);
    return button_;
}

void MailReportScreen::addDeleteButton() { addButton(i18nText("btn_delete_mail"), &MailReportScreen::btnDeleteClick); }

void MailReportScreen::btnDeleteClick() {
    mgr<MailMgr>().DeleteMail({mailID_});
    // Closes here and does not wait for the removal event, because a screen made with
    // hearsRemoval_ off would not react to it.
    if (auto stack = gNavigationController(); stack && stack->topViewController() == this)
        stack->popViewControllerAnimated(true);
}

void MailReportScreen::onCleanup() {
    // These handlers use this screen and its header through bare pointers, so they end before the
    // base class cleans up.
    changes_.cancel();
    players_.cancel();
    SimpleControllerBase::onCleanup();
}

// ---- the notice ----

std::shared_ptr<MailNoticeController> MailNoticeController::create(int64_t mailID) {
    return showing(new MailNoticeController(), mailID);
}

std::string MailNoticeController::noticeText(const MailItem& m) {
    // Shared by the rank texts below; the cases that need other values build their own.
    const I18nVars rank{{"rank", m.rankInfo_.ranking}};
    switch (m.messageType_) {
        case MT::MAIL_SOLO_EVENT_RANK:
            return i18nText("ranking_persion_activity_desc", rank);
        case MT::MAIL_ALLIANCE_EVENT_RANK:
        case MT::MAIL_ZERG_ALLIANCE_RANK:
            return i18nText("ranking_alliance_activity_desc", rank);
        case MT::MAIL_THRONE_WAR:
            return i18nText("throne_award_mail_content", rank);
        case MT::MAIL_LUCKY_DRAW_COUNT_REWARD:
            return i18nText("truntable_email_content", rank);
        case MT::MAIL_MVIP_RANK_REWARD:
            return i18nText("Mvip_mail_content_1", rank);
        case MT::MAIL_MVIP_ENDED_REWARD:
            return i18nText("Mvip_mail_title_2");
        case MT::MAIL_RED_PACK_TIME_OUT:
            return i18nText("mail_redPack_content");
        case MT::MAIL_SEND_DEFAULT_ITEM:
            // The record composed it from the title, with the default text
            // for a title that has none, as the mailbox row shows it.
            return m.content_;
        case MT::MAIL_THRONE_MEDAL_OF_HONOR:
            // Without a medal record the composed text is used. Otherwise "HONOR" takes the honour
            // text and any other type takes the attack text.
            if (!m.throneMedalOfHonor_) return m.content_;
            return i18nText(m.throneMedalOfHonor_->type == "HONOR" ? "text_email_throne_honor_title"
                                                                   : "text_email_throne_attack_title",
                            {{"value", m.throneMedalOfHonor_->value}});
        case MT::MAIL_THRONE_TAX: {
            auto p = mgr<OtherMgr>().GetPlayerData(m.throneTax_.otherID);
            // A player the manager has no data for is named by id: 42 becomes "Player.42".
            const std::string name = p ? p->playerName : "Player." + std::to_string(m.throneTax_.otherID);
            return i18nText(m.throneTax_.isTax ? "throne_tax_mail_content1" : "throne_tax_mail_content2",
                            {{"name", name}});
        }
        case MT::MAIL_HERORASOM: {
            const auto& h = m.heroRelease_;
            // The name sent with the mail is used if nameFlag is set, otherwise the one in the
            // description table.
            return i18nText("pay_ransom_get_back_command",
                            {{"playerName", MailItem::GetPlayerName(h.playerID)},
                             {"commandName", h.nameFlag ? h.nameStr : DescriptionLT::GetName(h.heroID.ObjectID)}});
        }
        case MT::MAIL_RANSOM: {
            const auto& r = m.ransom_;
            // The money is the value of the last entry, not a sum: values 100 and 250 show 250,
            // and an empty list shows 0.
            return i18nText("receive_ransom_from_otherside", {{"playerName", MailItem::GetPlayerName(r.playerID)},
                                                              {"money", r.item.empty() ? 0 : r.item.back().value}});
        }
        case MT::MAIL_VOUCHER_GIFT: {
            int64_t gold = 0;
            // A later gold entry replaces an earlier one: 50 followed by 30 gives 30. Without any
            // gold entry the count is 0.
            for (const auto& e : m.getgoldgift_.reward)
                if (e.key == objectCateID::GOLD) gold = e.value;
            // The voucher's name goes in as it is, percent signs and all.
            const std::string name = m.getgoldgift_.lv ? DescriptionLT::GetName(m.getgoldgift_.lv) : std::string();
            return i18nText("voucher_mail_content", {{"name", name}, {"count", gold}});
        }
        default:
            return m.content_;
    }
}

bool MailNoticeController::waiting() const {
    // Asks the manager each time, so the answer follows the mail's present state. A mail that is
    // no longer held counts as not waiting, which turns the button into delete.
    auto mail = mgr<MailMgr>().storedMail(mailID_);
    return mail && mail->attachmentStatus_ == Attach::UNPROCESSOR;
}

void MailNoticeController::fill(MailItem& m) {
    addHeader(m, noticeText(m));
    // Every mail carries a rank record: the heading always stands.
    addTitle({}, {}, i18nText(m.messageType_ == MT::MAIL_ADD_EQUIPMENT ? "text_mail_equip_title" : "mail_attachment"));
    const MailCmd::Amounts* goods = nullptr;
    // The order of the lists is their priority and only the first one with entries is shown: with
    // item_ empty and two rank rewards, those two appear and a ransom list after them is ignored.
    for (const auto* list : {&m.item_, &m.rankInfo_.reward, &m.goalReward_.reward, &m.ransom_.item})
        if (!list->empty()) {
            goods = list;
            break;
        }
    if (goods)
        for (const auto& e : *goods) addResource(e.key, reportNumber(e.value));
    if (m.messageType_ == MT::MAIL_THRONE_MEDAL_OF_HONOR) {
        const auto* honour = m.throneMedalOfHonor_ && !m.throneMedalOfHonor_->itemList.empty()
                                 ? &m.throneMedalOfHonor_->itemList
                             : !m.rankInfo_.reward.empty() ? &m.rankInfo_.reward
                                                           : nullptr;
        if (honour)
            for (const auto& e : *honour) addResource(e.key, reportNumber(e.value));
    }
    // The caption shows the state at this moment; the handler checks it again at the tap, so one
    // button serves for both collecting and deleting.
    addButton(i18nText(waiting() ? "btn_get_attachment" : "btn_delete_mail"),
              static_cast<void (MailReportScreen::*)()>(&MailNoticeController::btnActionClick));
}

void MailNoticeController::btnActionClick() {
    if (!waiting()) {
        btnDeleteClick();
        return;
    }
    // The waiting sign starts before the request, so it already stands when the answer arrives.
    WaitingView::startWaiting(button(), kWaitSeconds);
    mgr<MailMgr>().GetItemMail(mailID_);
}

void MailNoticeController::onChanged() {
    // Runs once the attachment's status has changed, and turns the caption from collect to delete.
    // It may also run for other mails, which does no harm because waiting reads this screen's own
    // mail.
    if (auto* b = button()) b->setButtonLabelString(i18nText(waiting() ? "btn_get_attachment" : "btn_delete_mail"));
}

// ---- help, gathering, ransom demand ----

std::shared_ptr<MailHelpController> MailHelpController::create(int64_t mailID) {
    return showing(new MailHelpController(), mailID);
}

void MailHelpController::fill(MailItem& m) {
    addHeader(m, m.content_);
    // Each section gets its title only if it has entries, so a mail with troops alone shows no
    // resource heading.
    if (!m.earlyWarn_.army.empty()) {
        addTitle(i18nText("mail_help_army"), i18nText("mail_resourcecount"));
        // The level goes along with the name, as the same troop key may come with its own level in
        // each entry.
        for (const auto& t : m.earlyWarn_.army)
            addContent(DescriptionLT::GetName(t.key), reportNumber(t.value), t.level);
    }
    if (!m.earlyWarn_.armyData.resource.empty()) {
        addTitle(i18nText("mail_help_resource"), i18nText("mail_resourcecount"));
        for (const auto& e : m.earlyWarn_.armyData.resource) addResource(e.key, reportNumber(e.value));
    }
    addDeleteButton();
}

std::shared_ptr<MailGatherController> MailGatherController::create(int64_t mailID) {
    return showing(new MailGatherController(), mailID);
}

void MailGatherController::fill(MailItem& m) {
    addHeader(m, m.content_);
    // Unlike in the help screen, this title stands even when nothing was gathered.
    addTitle(i18nText("mail_title_get"), i18nText("mail_resourcecount"));
    for (const auto& e : m.gatherData_.resource) addResource(e.key, reportNumber(e.value));
    addDeleteButton();
}

std::shared_ptr<MailBeBlackmailController> MailBeBlackmailController::create(int64_t mailID) {
    return showing(new MailBeBlackmailController(), mailID);
}

namespace {
std::string ransomHero(const MailItem& m) {
    const auto& h = m.heroRelease_;
    return h.nameFlag ? h.nameStr : DescriptionLT::GetName(h.heroID.ObjectID);
}
}  // namespace

std::optional<int64_t> MailBeBlackmailController::namedPlayer(const MailItem& mail) const {
    // Makes the base listen for this player, so the header is written again through headContent
    // once the player's data changes.
    return mail.heroRelease_.playerID;
}

// Used both by fill and by the base's player handler, so the first text and the updated one cannot
// differ in wording.
std::string MailBeBlackmailController::headContent(const MailItem& m) const {
    return i18nText("black_mail_request",
                    {{"heroName", ransomHero(m)}, {"playerNmae", MailItem::GetPlayerName(m.heroRelease_.playerID)}});
}

void MailBeBlackmailController::fill(MailItem& m) {
    const auto& h = m.heroRelease_;
    // Kept for btnLookClick, which runs long after the mail reference passed to this function is
    // gone.
    heroID_ = h.heroID.ObjectID;
    const std::string hero = ransomHero(m);
    // Same rule as in the notice: the last entry's value, or 0 for an empty list.
    const int64_t ransom = h.item.empty() ? 0 : h.item.back().value;
    addHeader(m, headContent(m));
    addTitle({}, {}, i18nText("details"));
    add(MailBlackmailLayer::create({h.heroID.ObjectID, h.heroLv, hero, ransom, h.star}));
    factory::LabelParams tipText;
    tipText.text = i18nText("need_pay_ransom_tips");
    tipText.size = 22;
    tipText.dimensions = {400, 0};
    auto tip = factory::newLabel(tipText);
    auto tipRow = factory::newLayer();
    tipRow->setName("row_tip");
    // The label wraps at 400, so its height is known only after it is made. The row takes that
    // height plus 20: a text 60 high gives a row of 80 with the label's centre at 40.
    tipRow->setContentSize({getContentSize().width, tip->getContentSize().height + 20});
    tip->setPosition(getContentSize().width / 2, tipRow->getContentSize().height / 2);
    tipRow->addChild(tip);
    add(tipRow);
    // This screen has a look button in place of the delete button the other reports end with.
    addButton(i18nText("btn_tittle_look"),
              static_cast<void (MailReportScreen::*)()>(&MailBeBlackmailController::btnLookClick));
}

void MailBeBlackmailController::btnLookClick() {
    ScreenRegistry::global().open(VARO_SCREEN("HeroController"), {{"heroID", heroID_}});
}

// ---- troop losses ----

std::shared_ptr<MailTroopDeathController> MailTroopDeathController::create(int64_t mailID) {
    return showing(new MailTroopDeathController(), mailID);
}

void MailTroopDeathController::fill(MailItem& m) {
    addHeader(m, m.content_);
    const auto& d = m.deathTroop_;
    // Builds one block of losses and is used twice: for the player's own troops and for those
    // under the embassy caption.
    auto section = [&](const MailCmd::Amounts& troops, const std::vector<int64_t>& levels, const char* caption) {
        if (troops.empty()) return;
        addTitle(i18nText(caption), i18nText("mail_resourcecount"));
        for (size_t i = 0; i < troops.size(); ++i) {
            // Skipping leaves i in step with the levels, which match the troops by position.
            // Values 5, 0, 3 with levels 2, 4 give a row of 5 at level 2 and a row of 3 without a
            // level.
            if (troops[i].value <= 0) continue;
            std::optional<int64_t> level;
            if (i < levels.size()) level = levels[i];
            addContent(DescriptionLT::GetName(troops[i].key), reportNumber(troops[i].value), level);
        }
    };
    section(d.troop, d.myLevelList, "mail_troop_death");
    section(d.otherTroop, d.otherLevelList, "mail_troop_death_embassy");
    addDeleteButton();
}

namespace {
// args of each: {mailID}.
template <class Screen>
ScreenEntry::Factory reportScreenByMail() {
    return [](const plat::Record& args) -> std::shared_ptr<plat::Node> {
        // A missing id becomes 0; if no mail is held under it, loadView logs that and shows an
        // empty list.
        return Screen::create(integerArg(args, "mailID").value_or(0));
    };
}
const ScreenRegistration VARO_UNIQUE_NAME(notice){"MailNoticeController", ScreenKind::Screen,
                                                  reportScreenByMail<MailNoticeController>(),
                                                  ScreenOptions().demo(R"({"mailID": 20019})").delay(3)};
// This screen and the ransom one have the mail fetched before they open; the other three leave
// that to loadView.
const ScreenRegistration VARO_UNIQUE_NAME(help){
    "MailHelpController", ScreenKind::Screen, reportScreenByMail<MailHelpController>(),
    ScreenOptions().demo(R"({"mailID": 20044})").delay(3).before(composeBeforeOpen)};
const ScreenRegistration VARO_UNIQUE_NAME(gather){"MailGatherController", ScreenKind::Screen,
                                                  reportScreenByMail<MailGatherController>(),
                                                  ScreenOptions().demo(R"({"mailID": 20043})").delay(3)};
const ScreenRegistration VARO_UNIQUE_NAME(ransom){
    "MailBeBlackmailController", ScreenKind::Screen, reportScreenByMail<MailBeBlackmailController>(),
    ScreenOptions().demo(R"({"mailID": 20068})").delay(3).before(composeBeforeOpen)};
const ScreenRegistration VARO_UNIQUE_NAME(losses){"MailTroopDeathController", ScreenKind::Screen,
                                                  reportScreenByMail<MailTroopDeathController>(),
                                                  ScreenOptions().demo(R"({"mailID": 20069})").delay(3)};
}  // namespace

}  // namespace varo
