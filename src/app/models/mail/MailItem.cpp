/*
 * Turns a mail from the server into what the mailbox shows: a row title, a subtitle and, for many
 * kinds, a body. The constructor calls initData, which copies the parts and composes no text.
 * setExtProperty then composes by message type, searching kFixedMails, kOwnHeroMails and
 * kCompositions in that order, and the first matching row ends the search. Names come from the
 * cache of other players, so a composition may run again once more names are known. It must
 * therefore start from fields it does not overwrite, or from a copy kept at its first run.
 */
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
    // GetHeroName gives a value that may be absent. An absent one falls through to the name
    // DescriptionLT holds for the hero's ObjectID.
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
    // Unlike GetPlayerName, a miss gives an empty string and not the mail_unknown text, so a
    // notice composed before the player is cached has a blank where the name belongs.
    if (auto p = mgr<OtherMgr>().GetPlayerData(playerID)) return p->playerName;
    return {};
}

std::vector<int64_t> fortressIds() {
    std::vector<int64_t> ids;
    for (const auto& [id, row] : WorldMapLT::GetFortressWorldMap()) ids.push_back(id);
    // Sorting makes the result independent of the order in which the table is walked.
    std::sort(ids.begin(), ids.end());
    return ids;
}

// A text whose key is built from the server's title: a title with no text
// of its own shows the default text.
std::string keyedText(const std::string& prefix, const std::string& title) {
    // The key is the prefix with the title appended: title "7" under "mail_send_item_title_" looks
    // up "mail_send_item_title_7". The lookup that may come back empty is used here so that a
    // missing text can be logged and replaced.
    if (auto text = i18n(prefix + title)) return *text;
    plat::logInfof("MailItem: no text \"{}\" for a stock mail; the default shown", prefix + title);
    return i18nText("mail_unknown");
}

// A system mail: the system's title over `subtitle`.
void systemMail(MailItem& m, const std::string& subtitle) {
    m.tabTitle_ = systemText();
    m.tabSubTitle_ = subtitle;
}

// An event's reward mail names its event where it has one.
std::string eventTitle(int64_t actTitle, const char* key, const char* eventType, const char* fallback) {
    // An actTitle of 0 means the mail names no event. The fallback text is then used alone, and
    // neither key nor eventType is looked up.
    if (actTitle != 0)
        return i18nText(key, {{"activityName", mailObjectName(actTitle)}, {"eventType", i18nText(eventType)}});
    return i18nText(fallback);
}

// Title and body both turn on goal.actTitle, so they always agree: with an event the body states
// the goal number, without one both are fixed texts. The solo flag picks the personal or the
// alliance wording.
void eventGoal(MailItem& m, bool solo) {
    const auto& goal = m.goalReward_;
    systemMail(
        m,
        eventTitle(goal.actTitle, solo ? "activity_title_personal_reward_type" : "activity_title_alliance_reward_type",
                   "point_event_reard", solo ? "text_email_soloevent_goal_title" : "text_email_allevent_goal_title"));
    m.content_ = goal.actTitle != 0
                     ? i18nText("phrase_obtain_rewards", {{"num", goal.goal}})
                     : i18nText(solo ? "text_email_soloevent_goal_content" : "text_email_allevent_goal_content");
}

// A ransom or blackmail mail: its fixed title, and the player it names asked for.
void ransomMail(MailItem& m, const char* title, int64_t playerID) {
    systemMail(m, i18nText(title));
    // The record returned is dropped. The call is made so that a player not yet cached is asked
    // for, and his name can be there when the mail is opened.
    cachedOrAsked(playerID);
}

// The system mails whose subtitle and text are fixed keys (a text of none
// keeps the mail's own).
struct FixedMail {
    int64_t type;
    const char* subtitle;
    const char* content;
};
// This table is searched first, so a type listed here never reaches the two tables below. A null
// content leaves content_ as the server sent it, while a key replaces it on every composition.
constexpr FixedMail kFixedMails[] = {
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
// What befell an own hero, and the player who did it.
constexpr FixedMail kOwnHeroMails[] = {
    {MT::MAIL_HERO_BECAPTURED, "text_emial_hero_be_captured", "text_emial_hero_be_captured_details"},
    {MT::MAIL_HERO_RELEASE, "text_email_hero_rescued", "text_email_hero_rescued_details"},
    {MT::MAIL_HERO_RESCUE, "text_email_hero_escape", "text_email_myhero_escape_details"},
    {MT::MAIL_HERO_DEATH, "text_emial_hero_death", "text_emial_hero_death_details"},
};

// Every other kind's composition, a row a kind; the reports are set up by
// their own readers of their bodies.
struct Composition {
    int64_t type;
    void (*compose)(MailItem&);
};
// The lambdas capture nothing, which lets them convert to the plain function pointer of
// Composition. Whatever a row needs must therefore come from the mail passed in. A type given two
// rows would use the first.
const Composition kCompositions[] = {
    {MT::MAIL_BATTLE_RESULT, [](MailItem& m) { m.SetBattleResultExt(); }},
    {MT::MAIL_INVESTIGATE, [](MailItem& m) { m.SetInvestigateExt(); }},
    {MT::MAIL_INVESTIGATE_EARLYWAPEN, [](MailItem& m) { m.SetInvestigateEarlywapenExt(); }},
    {MT::MAIL_EARLYWARN, [](MailItem& m) { m.SetEarlyaWarnExt(); }},
    {MT::MAIL_ALLIANCE_HELP, [](MailItem& m) { m.SetHelpMailExt(); }},
    {MT::MAIL_SYN_BATTLE, [](MailItem& m) { m.SetSynBattle(); }},
    {MT::MAIL_GATHER, [](MailItem& m) { m.SetGatherExt(); }},
    {MT::MAIL_ALLIANCE_DECLARE, [](MailItem& m) { m.SetAllianceDeclareExt(); }},
    {MT::MAIL_CANCEL_ALLIANCE_DECLARE, [](MailItem& m) { m.SetCancelAllDeclareExt(); }},
    {MT::MAIL_CHAT,
     [](MailItem& m) {
         // A chat mail is titled by its sender and not by the system. The written title moves to
         // the subtitle, and the body stays as it came.
         m.tabTitle_ = MailItem::GetPlayerName(m.sender_);
         m.tabSubTitle_ = m.title_;
     }},
    {MT::MAIL_SYSTEM, [](MailItem& m) { systemMail(m, m.title_); }},
    {MT::MAIL_ITEM, [](MailItem& m) { systemMail(m, m.title_); }},
    {MT::MAIL_SOLO_EVENT_RANK,
     [](MailItem& m) {
         systemMail(m, eventTitle(m.rankInfo_.actTitle, "activity_title_personal_reward_type", "rank_event_reward",
                                  "text_email_soloevent_title"));
     }},
    {MT::MAIL_ALLIANCE_EVENT_RANK,
     [](MailItem& m) {
         systemMail(m, eventTitle(m.rankInfo_.actTitle, "activity_title_alliance_reward_type", "rank_event_reward",
                                  "text_email_allevent_title"));
     }},
    {MT::MAIL_SOLO_EVENT_GOAL, [](MailItem& m) { eventGoal(m, true); }},
    {MT::MAIL_ALLIANCE_EVENT_GOAL, [](MailItem& m) { eventGoal(m, false); }},
    {MT::MAIL_HERO_CAPTURED,
     [](MailItem& m) {
         const auto& hero = m.heroRelease_;
         systemMail(m, i18nText("text_emial_hero_captured"));
         // The hero belongs to another player here, so its data name is used. ownHeroName would
         // look among the player's own heroes.
         m.content_ = i18nText(
             "text_emial_hero_captured_details",
             {{"hero", mailObjectName(hero.heroID.ObjectID)}, {"pName", MailItem::GetPlayerName(hero.bePlayerID)}});
     }},
    {MT::MAIL_HERO_FLEE,
     [](MailItem& m) {
         const auto& hero = m.heroRelease_;
         systemMail(m, i18nText("text_email_hero_escape"));
         // Three names go into this text: the player at bePlayerID as pName, the hero, and the
         // player at playerID as bName. Swapping the two ids would tell the story the wrong way
         // round.
         m.content_ = i18nText("text_email_hero_escape_details", {{"pName", MailItem::GetPlayerName(hero.bePlayerID)},
                                                                  {"hero", mailObjectName(hero.heroID.ObjectID)},
                                                                  {"bName", MailItem::GetPlayerName(hero.playerID)}});
     }},
    {MT::MAIL_GETGOLD_GIFT,
     [](MailItem& m) {
         systemMail(m, i18nText("text_mail_getgold_title"));
         m.content_ = i18nText("text_mail_getgold_content", {{"lv", m.getgoldgift_.lv}});
     }},
    {MT::MAIL_CANCEL_ALLIANCE_HELP,
     [](MailItem& m) {
         systemMail(m, i18nText("text_email_cancelhelp_title"));
         m.content_ =
             i18nText("text_email_cancelhelp_content", {{"name", MailItem::GetPlayerName(m.earlyWarn_.playerID)}});
     }},
    {MT::MAIL_SEND_DEFAULT_ITEM,
     [](MailItem& m) {
         // The server's title_ is a key suffix for this kind and not a text to show. It is read
         // for both title and body and left unchanged, so a later composition finds the same keys.
         systemMail(m, keyedText("mail_send_item_title_", m.title_));
         m.content_ = keyedText("mail_send_item_desc_", m.title_);
     }},
    {MT::MAIL_VERSION,
     [](MailItem& m) {
         systemMail(m, m.title_);
         // The attachments of this kind come from its own part and reach item_ at composition, not
         // in initData. Until setExtProperty has run, item_ still holds the mail's general list.
         m.item_ = m.version_.itemList;
     }},
    {MT::MAIL_THRONE_TAX,
     [](MailItem& m) {
         systemMail(m, i18nText("tax_title_str"));
         // As with the version mail, item_ is replaced at composition time by the list in the
         // kind's own part.
         m.item_ = m.throneTax_.itemList;
     }},
    {MT::MAIL_CHANGENAME,
     [](MailItem& m) {
         systemMail(m, i18nText("text_email_changeName_title"));
         const auto& c = m.changeName_;
         // A hero that never had a given name arrives with an empty oldName, and its data name
         // then stands for the name before the change.
         const std::string before = !c.oldName.empty() ? c.oldName : mailObjectName(c.heroID.ObjectID);
         auto cached = mgr<OtherMgr>().GetPlayerData(c.playerID);
         // A player not cached is shown by his id number and not as unknown. Both branches are
         // wrapped in I18nValue because one is a string and the other an integer, and the
         // conditional needs a common type.
         const I18nValue player = cached ? I18nValue(cached->playerName) : I18nValue(c.playerID);
         m.content_ = i18nText("text_email_changeName_content",
                               {{"beforname", before}, {"playername", player}, {"aftername", c.newName}});
     }},
    {MT::MAIL_ZERG_ALLIANCE_RANK,
     [](MailItem& m) {
         systemMail(m, i18nText("rank_reach_str", {{"name", i18nText("zerg_invade_str")}}));
     }},
    {MT::MAIL_ZERG_GOAL,
     [](MailItem& m) {
         systemMail(m, i18nText("goal_reach_str", {{"name", i18nText("zerg_invade_str")}}));
         m.content_ = i18nText("zerg_invade_task_reach_str",
                               {{"points1", m.goalReward_.goal}, {"points2", m.goalReward_.allianceGoal}});
     }},
    {MT::MAIL_RANSOM, [](MailItem& m) { ransomMail(m, "receive_ransom_title", m.ransom_.playerID); }},
    {MT::MAIL_HERORASOM, [](MailItem& m) { ransomMail(m, "pay_ransom_title", m.heroRelease_.playerID); }},
    {MT::MAIL_BEBLACKMAIL, [](MailItem& m) { ransomMail(m, "command_black_mail", m.heroRelease_.playerID); }},
    {MT::MAIL_RED_PACK_TIME_OUT, [](MailItem& m) { m.tabTitle_ = m.tabSubTitle_ = i18nText("mail_redPack_title"); }},
    {MT::MAIL_ALLIANCE_EVENT_MSG,
     [](MailItem& m) {
         m.tabTitle_ = systemText();
         // composeAllianceMessage sets the subtitle and body but not the row title, which is why
         // the title is set just before.
         m.composeAllianceMessage();
     }},
    {MT::MAIL_TURRET_ATTACK_PLAYER,
     [](MailItem& m) {
         // Content is saved once, at the first composition. Later runs hand addTurretAttackPlayer
         // the same server content, whatever content_ holds by then.
         if (!m.cacahePlayerContent_) m.cacahePlayerContent_ = m.content_;
         m.addTurretAttackPlayer(*m.cacahePlayerContent_);
     }},
    {MT::MAIL_TURRET_WILL_REMOVE,
     [](MailItem& m) {
         m.tabTitle_ = systemText();
         // Same rule as for the turret attack, with its own saved copy: the notice is built from
         // the content as first received, never from an earlier result.
         if (!m.cacaheContent_) m.cacaheContent_ = m.content_;
         m.addTurretNotice(*m.cacaheContent_);
     }},
};

}  // namespace

// Runs from the constructor after mailID_ is set. The order matters at the end: the checks on
// messageType_ and the replacements of item_ read members that the lines above have just filled.
void MailItem::initData(const MailCmd::Mail& mail) {
    mailType_ = mail.mailType;
    mailStatus_ = mail.mailStatus;
    // Emoji are filtered from the title and content before anything reads them, so later
    // compositions, translations and size counts work on the filtered texts.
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
    // The order must follow the fields of SentNames: attacker's name and city, then defender's
    // name and city. All four are strings, so a swapped pair would still compile.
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
    // The round by round record is fetched separately through MailMgr::GetMailBattleRecord. False
    // makes that call ask the server for it.
    battleRecordDataBack_ = false;
    // Only a battle report names fortress opponents.
    if (messageType_ == MT::MAIL_BATTLE_RESULT) FortressID = fortressIds();
    if (messageType_ == MT::MAIL_EARLYWARN || messageType_ == MT::MAIL_ALLIANCE_HELP ||
        messageType_ == MT::MAIL_SYN_BATTLE)
        CountTroop();
    // For these kinds the attachments arrive in a part of their own, and item_ is pointed at them
    // here so that readers find every such list in one place. The general list copied above is
    // overwritten.
    if (messageType_ == MT::MAIL_ADD_EQUIPMENT) item_ = equipment_;
    if (messageType_ == MT::MAIL_GETGOLD_GIFT || messageType_ == MT::MAIL_VOUCHER_GIFT) item_ = getgoldgift_.reward;
}

// Changes this record alone. MailMgr keeps unread counts beside its mails and moves them in
// MailMgr::setStatus, so a mail held there has to be marked through that method.
void MailItem::setReadMail() { mailStatus_ = WholeDefine::MailStatus::READ_MAIL; }

std::string MailItem::GetPlayerName(int64_t playerID) {
    if (auto p = cachedOrAsked(playerID)) return p->playerName;
    return i18nText("mail_unknown");
}

std::shared_ptr<MailItem::PlayerData> MailItem::GetSendPlayerData() const {
    return mgr<OtherMgr>().GetPlayerData(sender_);
}

// The server's content is overwritten too, so an unknown kind never shows a raw body. The log line
// is written again at each composition of such a mail.
void MailItem::unknownType() {
    plat::logInfof("MailItem: mail {} of message type {} is not known; shown as unknown", mailID_, messageType_);
    tabTitle_ = tabSubTitle_ = content_ = i18nText("mail_unknown");
}

void MailItem::setExtProperty() {
    // Set for every type before the tables are searched, so a row's compose function can already
    // read it. For a mail without a hero part it holds whatever that empty part holds.
    objID = {heroRelease_.bePlayerID, heroRelease_.heroID.ObjectID, heroRelease_.heroID.PrivateID};
    for (const FixedMail& row : kFixedMails)
        if (row.type == messageType_) {
            // i18nText is called here without parameters, so a kind whose text needs a name or a
            // number belongs in one of the other tables.
            systemMail(*this, i18nText(row.subtitle));
            if (row.content) content_ = i18nText(row.content);
            return;
        }
    for (const FixedMail& row : kOwnHeroMails)
        if (row.type == messageType_) {
            systemMail(*this, i18nText(row.subtitle));
            // Unlike the loop above, there is no test for a null content, so every row of
            // kOwnHeroMails must give one. The hero is the player's own, hence ownHeroName with
            // its given name first.
            content_ = i18nText(row.content, {{"hero", ownHeroName(heroRelease_.heroID)},
                                              {"pName", GetPlayerName(heroRelease_.playerID)}});
            return;
        }
    // compose returns nothing, so this return just ends the search. Reaching the end of the loop
    // means that no table knows the type.
    for (const Composition& row : kCompositions)
        if (row.type == messageType_) return row.compose(*this);
    unknownType();
}

// Expects the caller to have set tabTitle_. The names and the level are looked up before the
// switch although no case uses them all. playerID is the one who acts and playerIDT the other
// player named.
void MailItem::composeAllianceMessage() {
    const auto& m = allianceMessage_;
    const std::string actor = cachedNameOrEmpty(m.playerID);
    const std::string target = cachedNameOrEmpty(m.playerIDT);
    const std::string level = mailObjectName(m.lv);
    // Every case sets subtitle and body together through this helper, so one cannot change without
    // the other.
    auto set = [this](const std::string& subtitle, const std::string& body) {
        tabSubTitle_ = subtitle;
        content_ = body;
    };
    switch (m.opType) {
        case MailOp::opType_Demise_BE:
            set(i18nText("text_email_all_be_demise_title"),
                i18nText("text_email_all_be_demise_content", {{"name", target}}));
            break;
        // Two names appear in this body: demise is filled with the target and name with the actor.
        // The case above tells the target of the same event and needs his name alone.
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
        // Names the second player of the message, where opType_Out above names the first.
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
