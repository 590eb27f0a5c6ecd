#pragma once
// One mail as the client holds it: the header and every part the server
// sends with it (the typed mail of the command module), and the display
// texts the client composes from them (the row title and subtitle, and for
// most system kinds the body). The composition reads the cache of other
// players and the texts by key; it runs again on every list build and
// lookup, so a name that was not cached yet is right the next time.
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "app/command/mail/MailCmd.h"
#include "app/command/player/OtherCmd.h"

namespace varo {

class MailItem {
public:
    using PlayerData = OtherCmd::PlayerData;
    using CityData = OtherCmd::CityData;

    // The record of the server's mail; composes no text.
    explicit MailItem(const MailCmd::Mail& mail) : mailID_(mail.mailID) { initData(mail); }

    void setReadMail();
    // Composes the display fields from the message type (a type the client
    // does not know shows "mail_unknown" in all three).
    void setExtProperty();

    // A player's cached name, else the texts' "Unknown" (the cache then asks
    // for him, once; the screens redraw on its answer). Id 0 is asked for by
    // nobody.
    static std::string GetPlayerName(int64_t playerID);
    // The sender's cached record, or none after asking for it.
    std::shared_ptr<PlayerData> GetSendPlayerData() const;

    // ---- the header ----
    int64_t mailID_ = 0;
    int64_t mailType_ = 0;
    int64_t mailStatus_ = 0;
    std::string title_;
    std::string content_;
    int64_t messageType_ = 0;
    int64_t sender_ = 0;
    std::string sendTime_;
    int64_t attachmentStatus_ = 0;
    MailCmd::Amounts item_;
    bool battleRecordDataBack_ = false;
    std::string tabTitle_;
    std::string tabSubTitle_;
    // The world map's fortress ids, sorted, when the record was filled.
    std::vector<int64_t> FortressID;

    // ---- the parts ----
    MailCmd::Investigate investigate_;
    MailCmd::EarlyWarn earlyWarn_;
    MailCmd::RankInfo rankInfo_;
    MailCmd::BattleResult battleResult_;
    MailCmd::HeroRelease heroRelease_;
    MailCmd::AllianceMessage allianceMessage_;
    MailCmd::Gather gatherData_;
    MailCmd::AllianceDec allianceDec_;
    MailCmd::DeathTroop deathTroop_;
    MailCmd::Amounts equipment_;
    MailCmd::GoldGift getgoldgift_;
    MailCmd::GoalReward goalReward_;
    MailCmd::Version version_;
    MailCmd::ChangeName changeName_;
    MailCmd::ThroneTax throneTax_;
    MailCmd::Ransom ransom_;
    std::optional<MailCmd::ThroneMedal> throneMedalOfHonor_;

    // ---- derived by the composition ----
    // The hero a hero notice names: its owner and the hero's pair.
    struct HeroRef {
        int64_t playerID = 0;
        int64_t ObjectID = 0;
        int64_t PrivateID = 0;
    } objID;
    // The cached records of a battle's sides that have a city.
    struct SideRecords {
        std::shared_ptr<PlayerData> playerData;
        std::shared_ptr<CityData> cityData;
    } atkRecords_, defRecords_;
    // The cached record of each scouted army's player, in the armies' order.
    std::vector<std::shared_ptr<PlayerData>> investigatePlayers_;
    // The sides' names and city names as the server sent them: every
    // composition names the sides from these again.
    struct SentNames {
        std::string atkName, atkCity, defName, defCity;
    } sentNames_;
    // The turret mails' server content, kept at the first composition.
    std::optional<std::string> cacahePlayerContent_;
    std::optional<std::string> cacaheContent_;

    // ---- translation ----
    std::string origialContent;
    bool isTranslate = false;

    // ---- the report compositions ----
    void SetBattleResultExt();
    void SetInvestigateExt();
    void SetInvestigateEarlywapenExt();
    void SetEarlyaWarnExt();
    void SetHelpMailExt();
    void SetSynBattle();
    void SetGatherExt();
    void SetAllianceDeclareExt();
    void SetCancelAllDeclareExt();
    void addTurretAttackPlayer(const std::string& content);
    void addTurretNotice(const std::string& content);
    // The legion's notices, by what befell whom.
    void composeAllianceMessage();
    // Army totals of one side's armies.
    static void DealWithArmy(std::vector<MailCmd::BattleArmy>& armyList);
    // The approaching march's troops summed by kind.
    void CountTroop();
    // Both sides had troops: a titan or a troop counts.
    bool canReplay() const;

private:
    void initData(const MailCmd::Mail& mail);
    void unknownType();
};

}  // namespace varo
