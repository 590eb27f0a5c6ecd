#include "app/models/mail/MailItem.h"

#include <algorithm>

#include "app/ModuleMgr.h"
#include "app/config/ltable/DescriptionLT.h"
#include "app/config/ltable/WorldMapLT.h"
#include "app/constant/whole/Alliance.h"
#include "app/constant/whole/Mail.h"
#include "app/models/hero/HeroMgr.h"
#include "app/models/player/other/OtherMgr.h"
#include "app/util/I18n.h"
#include "app/util/functionCommon/Text.h"
#include "platform/core/Log.h"

namespace varo {

namespace {

namespace MT = WholeDefine::MessageType;
namespace MailOp = WholeDefine::OpType;

std::string systemText() { return i18nText("text_email_system"); }

std::string mailObjectName(int64_t id) { return DescriptionLT::GetName(id); }

// The given name of one of the player's own heroes, else its data name.
std::string ownHeroName(const ObjectIdPair& hero) {
    if (auto name = mgr<HeroMgr>().GetHeroName(hero)) return *name;
    return mailObjectName(hero.ObjectID);
}

// A player's cached record; one not cached is asked for. Id 0 names no
// player, so there is nobody to ask the server for.
std::shared_ptr<OtherMgr::PlayerData> cachedOrAsked(int64_t playerID) {
    return playerID == 0 ? nullptr : mgr<OtherMgr>().GetPlayerData(playerID);
}

// A cached player's name, empty when not cached (the alliance notices).
std::string cachedNameOrEmpty(int64_t playerID) {
    if (auto p = mgr<OtherMgr>().GetPlayerData(playerID)) return p->playerName;
    return {};
}

std::vector<int64_t> fortressIds() {
    std::vector<int64_t> ids;
    for (const auto& [id, row] : WorldMapLT::GetFortressWorldMap()) ids.push_back(id);
    std::sort(ids.begin(), ids.end());
    return ids;
}

// A text whose key is built from the server's title: a title with no text
// of its own shows the default text.
std::string keyedText(const std::string& prefix, const std::string& title) {
    if (auto text = i18n(prefix + title)) return *text;
    plat::logInfof("MailItem: no text \"{}\" for a stock mail; the default shown", prefix + title);
    return i18nText("mail_unknown");
}

}  // namespace

void MailItem::initData(const MailCmd::Mail& mail) {
    mailType_ = mail.mailType;
    mailStatus_ = mail.mailStatus;
    title_ = functionCommon::filterEmoji(mail.title);
    content_ = functionCommon::filterEmoji(mail.content);
    messageType_ = mail.messageType;
    sender_ = mail.sender;
    sendTime_ = mail.sendTime;
    attachmentStatus_ = mail.attachmentStatus;
    item_ = mail.item;
    investigate_ = mail.investigate;
    earlyWarn_ = mail.earlyWarn;
    rankInfo_ = mail.rankInfo;
    battleResult_ = mail.battleResult;
    sentNames_ = {mail.battleResult.atkInfo.name, mail.battleResult.atkInfo.cityName, mail.battleResult.defInfo.name,
                  mail.battleResult.defInfo.cityName};
    heroRelease_ = mail.heroRelease;
    allianceMessage_ = mail.allianceMessage;
    gatherData_ = mail.gatherData;
    allianceDec_ = mail.allianceDec;
    deathTroop_ = mail.deathTroop;
    equipment_ = mail.equipment;
    getgoldgift_ = mail.getGoldGift;
    goalReward_ = mail.goalReward;
    version_ = mail.version;
    changeName_ = mail.changeName;
    throneTax_ = mail.throneTax;
    ransom_ = mail.ransom;
    throneMedalOfHonor_ = mail.throneMedalOfHonor;
    battleRecordDataBack_ = false;
    // Only a battle report names fortress opponents.
    if (messageType_ == MT::MAIL_BATTLE_RESULT) FortressID = fortressIds();
    if (messageType_ == MT::MAIL_EARLYWARN || messageType_ == MT::MAIL_ALLIANCE_HELP ||
        messageType_ == MT::MAIL_SYN_BATTLE)
        CountTroop();
    if (messageType_ == MT::MAIL_ADD_EQUIPMENT) item_ = equipment_;
    if (messageType_ == MT::MAIL_GETGOLD_GIFT || messageType_ == MT::MAIL_VOUCHER_GIFT) item_ = getgoldgift_.reward;
}

void MailItem::setReadMail() { mailStatus_ = WholeDefine::MailStatus::READ_MAIL; }

std::string MailItem::GetPlayerName(int64_t playerID) {
    if (auto p = cachedOrAsked(playerID)) return p->playerName;
    return i18nText("mail_unknown");
}

std::shared_ptr<MailItem::PlayerData> MailItem::GetSendPlayerData() const {
    return mgr<OtherMgr>().GetPlayerData(sender_);
}

void MailItem::unknownType() {
    plat::logInfof("MailItem: mail {} of message type {} is not known; shown as unknown", mailID_, messageType_);
    tabTitle_ = tabSubTitle_ = content_ = i18nText("mail_unknown");
}

void MailItem::setExtProperty() {
    objID = {heroRelease_.bePlayerID, heroRelease_.heroID.ObjectID, heroRelease_.heroID.PrivateID};
    const std::string sys = systemText();
    auto systemMail = [&](const std::string& subtitle) {
        tabTitle_ = sys;
        tabSubTitle_ = subtitle;
    };
    // The system mails whose subtitle and text are fixed keys (a text of
    // none keeps the mail's own).
    struct FixedMail {
        int64_t type;
        const char* subtitle;
        const char* content;
    };
    static constexpr FixedMail kFixedMails[] = {
        {MT::MAIL_THRONE_WAR, "text_email_throne_war", nullptr},
        {MT::MAIL_ALLIANCE_REVENUE, "text_email_kingdom_tax", "text_email_kingdom_details"},
        {MT::MAIL_TROOP_DEATH, "text_email_death_title", "text_email_death_content"},
        {MT::MAIL_ADD_EQUIPMENT, "text_mail_equip_title", "text_mail_equip_content"},
        {MT::MAIL_THRONE_MEDAL_OF_HONOR, "text_email_throne_title", "text_email_throne_title"},
        {MT::MAIL_MONTHCARD, "month_card_title", "mail_month_card_expire"},
        {MT::MAIL_ZERG_SOLO_RANK, "zerg_invade_str", nullptr},
        {MT::MAIL_LUCKY_DRAW_COUNT_REWARD, "truntable_ranking_email", nullptr},
        {MT::MAIL_MVIP_RANK_REWARD, "Mvip_mail_title", nullptr},
        {MT::MAIL_MVIP_ENDED_REWARD, "Mvip_mail_title_2", nullptr},
        {MT::MAIL_VOUCHER_GIFT, "Voucher_title", nullptr},
    };
    for (const FixedMail& row : kFixedMails)
        if (row.type == messageType_) {
            systemMail(i18nText(row.subtitle));
            if (row.content) content_ = i18nText(row.content);
            return;
        }
    // The reports, each set up by its own reader of its body.
    struct ReportMail {
        int64_t type;
        void (MailItem::*setUp)();
    };
    static constexpr ReportMail kReportMails[] = {
        {MT::MAIL_BATTLE_RESULT, &MailItem::SetBattleResultExt},
        {MT::MAIL_INVESTIGATE, &MailItem::SetInvestigateExt},
        {MT::MAIL_INVESTIGATE_EARLYWAPEN, &MailItem::SetInvestigateEarlywapenExt},
        {MT::MAIL_EARLYWARN, &MailItem::SetEarlyaWarnExt},
        {MT::MAIL_ALLIANCE_HELP, &MailItem::SetHelpMailExt},
        {MT::MAIL_SYN_BATTLE, &MailItem::SetSynBattle},
        {MT::MAIL_GATHER, &MailItem::SetGatherExt},
        {MT::MAIL_ALLIANCE_DECLARE, &MailItem::SetAllianceDeclareExt},
        {MT::MAIL_CANCEL_ALLIANCE_DECLARE, &MailItem::SetCancelAllDeclareExt},
    };
    for (const ReportMail& row : kReportMails)
        if (row.type == messageType_) return (this->*row.setUp)();
    const auto& hero = heroRelease_;
    // What befell an own hero, and the player who did it.
    static constexpr FixedMail kOwnHeroMails[] = {
        {MT::MAIL_HERO_BECAPTURED, "text_emial_hero_be_captured", "text_emial_hero_be_captured_details"},
        {MT::MAIL_HERO_RELEASE, "text_email_hero_rescued", "text_email_hero_rescued_details"},
        {MT::MAIL_HERO_RESCUE, "text_email_hero_escape", "text_email_myhero_escape_details"},
        {MT::MAIL_HERO_DEATH, "text_emial_hero_death", "text_emial_hero_death_details"},
    };
    for (const FixedMail& row : kOwnHeroMails)
        if (row.type == messageType_) {
            systemMail(i18nText(row.subtitle));
            content_ =
                i18nText(row.content, {{"hero", ownHeroName(hero.heroID)}, {"pName", GetPlayerName(hero.playerID)}});
            return;
        }
    auto eventTitle = [&](int64_t actTitle, const char* key, const char* eventType, const char* fallback) {
        if (actTitle != 0)
            return i18nText(key, {{"activityName", mailObjectName(actTitle)}, {"eventType", i18nText(eventType)}});
        return i18nText(fallback);
    };
    switch (messageType_) {
        case MT::MAIL_CHAT:
            tabTitle_ = GetPlayerName(sender_);
            tabSubTitle_ = title_;
            break;
        case MT::MAIL_SYSTEM:
        case MT::MAIL_ITEM:
            systemMail(title_);
            break;
        case MT::MAIL_SOLO_EVENT_RANK:
            systemMail(eventTitle(rankInfo_.actTitle, "activity_title_personal_reward_type", "rank_event_reward",
                                  "text_email_soloevent_title"));
            break;
        case MT::MAIL_ALLIANCE_EVENT_RANK:
            systemMail(eventTitle(rankInfo_.actTitle, "activity_title_alliance_reward_type", "rank_event_reward",
                                  "text_email_allevent_title"));
            break;
        case MT::MAIL_SOLO_EVENT_GOAL:
        case MT::MAIL_ALLIANCE_EVENT_GOAL: {
            const bool solo = messageType_ == MT::MAIL_SOLO_EVENT_GOAL;
            systemMail(eventTitle(goalReward_.actTitle,
                                  solo ? "activity_title_personal_reward_type" : "activity_title_alliance_reward_type",
                                  "point_event_reard",
                                  solo ? "text_email_soloevent_goal_title" : "text_email_allevent_goal_title"));
            content_ = goalReward_.actTitle != 0
                           ? i18nText("phrase_obtain_rewards", {{"num", goalReward_.goal}})
                           : i18nText(solo ? "text_email_soloevent_goal_content" : "text_email_allevent_goal_content");
            break;
        }
        case MT::MAIL_HERO_CAPTURED:
            systemMail(i18nText("text_emial_hero_captured"));
            content_ = i18nText("text_emial_hero_captured_details", {{"hero", mailObjectName(hero.heroID.ObjectID)},
                                                                     {"pName", GetPlayerName(hero.bePlayerID)}});
            break;
        case MT::MAIL_HERO_FLEE:
            systemMail(i18nText("text_email_hero_escape"));
            content_ = i18nText("text_email_hero_escape_details", {{"pName", GetPlayerName(hero.bePlayerID)},
                                                                   {"hero", mailObjectName(hero.heroID.ObjectID)},
                                                                   {"bName", GetPlayerName(hero.playerID)}});
            break;
        case MT::MAIL_GETGOLD_GIFT:
            systemMail(i18nText("text_mail_getgold_title"));
            content_ = i18nText("text_mail_getgold_content", {{"lv", getgoldgift_.lv}});
            break;
        case MT::MAIL_CANCEL_ALLIANCE_HELP:
            systemMail(i18nText("text_email_cancelhelp_title"));
            content_ = i18nText("text_email_cancelhelp_content", {{"name", GetPlayerName(earlyWarn_.playerID)}});
            break;
        case MT::MAIL_SEND_DEFAULT_ITEM:
            systemMail(keyedText("mail_send_item_title_", title_));
            content_ = keyedText("mail_send_item_desc_", title_);
            break;
        case MT::MAIL_VERSION:
            systemMail(title_);
            item_ = version_.itemList;
            break;
        case MT::MAIL_THRONE_TAX:
            systemMail(i18nText("tax_title_str"));
            item_ = throneTax_.itemList;
            break;
        case MT::MAIL_CHANGENAME: {
            systemMail(i18nText("text_email_changeName_title"));
            const auto& c = changeName_;
            const std::string before = !c.oldName.empty() ? c.oldName : mailObjectName(c.heroID.ObjectID);
            auto cached = mgr<OtherMgr>().GetPlayerData(c.playerID);
            const I18nValue player = cached ? I18nValue(cached->playerName) : I18nValue(c.playerID);
            content_ = i18nText("text_email_changeName_content",
                                {{"beforname", before}, {"playername", player}, {"aftername", c.newName}});
            break;
        }
        case MT::MAIL_ZERG_ALLIANCE_RANK:
            systemMail(i18nText("rank_reach_str", {{"name", i18nText("zerg_invade_str")}}));
            break;
        case MT::MAIL_ZERG_GOAL:
            systemMail(i18nText("goal_reach_str", {{"name", i18nText("zerg_invade_str")}}));
            content_ = i18nText("zerg_invade_task_reach_str",
                                {{"points1", goalReward_.goal}, {"points2", goalReward_.allianceGoal}});
            break;
        case MT::MAIL_RANSOM:
            systemMail(i18nText("receive_ransom_title"));
            cachedOrAsked(ransom_.playerID);
            break;
        case MT::MAIL_HERORASOM:
            systemMail(i18nText("pay_ransom_title"));
            cachedOrAsked(hero.playerID);
            break;
        case MT::MAIL_BEBLACKMAIL:
            systemMail(i18nText("command_black_mail"));
            cachedOrAsked(hero.playerID);
            break;
        case MT::MAIL_RED_PACK_TIME_OUT:
            tabTitle_ = tabSubTitle_ = i18nText("mail_redPack_title");
            break;
        case MT::MAIL_ALLIANCE_EVENT_MSG:
            tabTitle_ = sys;
            composeAllianceMessage();
            break;
        case MT::MAIL_TURRET_ATTACK_PLAYER:
            if (!cacahePlayerContent_) cacahePlayerContent_ = content_;
            addTurretAttackPlayer(*cacahePlayerContent_);
            break;
        case MT::MAIL_TURRET_WILL_REMOVE:
            tabTitle_ = sys;
            if (!cacaheContent_) cacaheContent_ = content_;
            addTurretNotice(*cacaheContent_);
            break;
        default:
            unknownType();
            break;
    }
}

void MailItem::composeAllianceMessage() {
    const auto& m = allianceMessage_;
    const std::string actor = cachedNameOrEmpty(m.playerID);
    const std::string target = cachedNameOrEmpty(m.playerIDT);
    const std::string level = mailObjectName(m.lv);
    auto set = [this](const std::string& subtitle, const std::string& body) {
        tabSubTitle_ = subtitle;
        content_ = body;
    };
    switch (m.opType) {
        case MailOp::opType_Demise_BE:
            set(i18nText("text_email_all_be_demise_title"),
                i18nText("text_email_all_be_demise_content", {{"name", target}}));
            break;
        case MailOp::opType_Demise:
            set(i18nText("text_email_all_demise_title", {{"name", actor}}),
                i18nText("text_email_all_demise_content", {{"demise", target}, {"name", actor}}));
            break;
        case MailOp::opType_UpLv:
            set(i18nText("text_email_all_uplv_title"), i18nText("text_email_all_uplv_content", {{"lv", level}}));
            break;
        case MailOp::opType_Join:
            set(i18nText("text_email_all_join_title"), i18nText("text_email_all_join_content", {{"name", actor}}));
            break;
        case MailOp::opType_Quit:
            set(i18nText("text_email_all_quit_title"), i18nText("text_email_all_quit_content", {{"name", actor}}));
            break;
        case MailOp::opType_Out:
            set(i18nText("text_email_all_out_title"), i18nText("text_email_all_out_content", {{"name", actor}}));
            break;
        case MailOp::opType_BeOut:
            set(i18nText("text_email_all_be_out_title"), i18nText("text_email_all_be_out_content", {{"name", target}}));
            break;
        case MailOp::opType_Dismiss_Alliance:
            set(i18nText("text_email_all_dismiss_title"), i18nText("text_email_all_dismiss_content"));
            break;
        case MailOp::opType_DownLv:
            set(i18nText("text_email_all_downlv_tittle"), i18nText("text_email_all_downlv_content", {{"lv", level}}));
            break;
        case MailOp::opType_ShopItem:
            set(i18nText("text_email_all_newitem_title"), i18nText("text_email_all_newitem_content"));
            break;
        default:
            break;  // the subtitle and body stay as they were
    }
}

}  // namespace varo
