#pragma once
// The rules of the report screens that need no widget: rough sizes, the
// watchtower's tiers of an early warning, the scouting level of a scout
// report, a battle report's sides, resource rows and share fields, the
// battle detail's rows and bonus lines, and when the new-battle banner
// shows.
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "app/command/mail/MailCmd.h"
#include "app/command/player/OtherCmd.h"
#include "app/models/mail/MailItem.h"

namespace varo::reportrules {

// ---- counts ----

// The text key of a count's rough size: none, few (below 10,000), medium
// (below 50,000) or large.
const char* roughSize(int64_t count);
// A fraction as a percentage cut (not rounded) to two decimals, in its
// shortest form: 0.05 "5%", 0.125 "12.5%", 0.12349 "12.34%".
std::string percentText(double fraction);

// ---- early warnings ----

enum class WarnTier { Notice, Text, RoughArmy, TroopsRough, TroopsExact, Buffs };
WarnTier warnTier(int64_t watchtowerLevel);
// Bonuses an early warning or a scout report leaves out (gold gathering,
// the city effects) and ids that name no property.
bool cityBuffShown(int64_t propertyID);

// ---- scout reports ----

// The reader's scouting research, as the report shows it: 1 to 10.
int64_t scoutLevel(int64_t researchLevel);

// ---- the rows of the list reports ----

struct ReportLine {
    enum class Kind { Title, Content, Resource } kind = Kind::Content;
    std::string left, title, right;  // a resource row's amount is `right`
    std::optional<int64_t> level;    // a troop level after the left text
    int64_t key = 0;                 // a resource row's object
    bool operator==(const ReportLine&) const = default;
};
// What an early warning shows below its head at the watchtower's level.
std::vector<ReportLine> warningLines(const MailItem& mail, int64_t watchtowerLevel);
// What a scout report shows below its head at the reader's research level
// (the scouted armies' players attached by the mail's composition).
std::vector<ReportLine> scoutLines(const MailItem& mail, int64_t researchLevel);

// ---- the battle report ----

struct Sides {
    const MailCmd::BattleSide* own = nullptr;
    const MailCmd::BattleSide* enemy = nullptr;
    const std::vector<MailCmd::BattleArmy>* ownArmies = nullptr;
    const std::vector<MailCmd::BattleArmy>* enemyArmies = nullptr;
    bool ownAttacked = true;
};
// The mail owner's side is the attacker when `armyCate` is 0.
Sides sidesOf(const MailCmd::BattleResult& b);

struct ResourceRow {
    int64_t key = 0;
    std::string amount;
    bool red = false;
};
// The resources moved, but those of amount 0: lost to a player they show
// negated and red.
std::vector<ResourceRow> resourceRows(const MailCmd::BattleResult& b);

struct ShareFields {
    int64_t result = 0;
    int64_t enemyID = 0;
    std::string enemyName;
};
// What a share sends. A player enemy is named from his cached record; none
// while that record is not in (nothing is sent with empty fields).
std::optional<ShareFields> shareFields(const MailCmd::BattleResult& b, const OtherCmd::PlayerData* enemyPlayer);

// The enemy of the mail owner is a player's army: ids above a million.
bool isPlayerID(int64_t id);

// ---- the battle detail ----

struct DetailRow {
    enum class Kind { Player, Monster, Troop } kind = Kind::Troop;
    // Player and monster rows.
    int64_t id = 0;
    std::string name;
    ObjectIdPair heroID;
    int64_t lv = 0;
    std::optional<int64_t> playerIcon;
    int64_t icon = 0;
    bool isHost = false;
    bool fortressSite = false;  // a monster row of a world map fortress
    // Troop rows.
    int64_t troopID = 0;
    MailCmd::TroopTotals totals;
};
// One head row per army (a player's, or a monster's on an NPC side), then
// a row per troop kind of it.
std::vector<DetailRow> detailRows(const std::vector<MailCmd::BattleArmy>& armies, bool isNPC,
                                  std::optional<int64_t> playerIcon);
// How many rows the detail shows after opening and each scroll to its end.
inline constexpr size_t kDetailFirst = 7, kDetailStep = 5;

struct BonusLine {
    std::string key;         // a text key, or
    int64_t propertyID = 0;  // the property named by its object name
    double value = 0;
};
struct Bonus {
    std::vector<int64_t> skills;
    std::vector<BonusLine> lines;
};
// The side's bonuses from the first of its three forms that holds any.
Bonus bonusOf(const MailCmd::BattleSide& side, bool attacking);

// ---- the new-battle banner ----

inline constexpr double kBannerSeconds = 3;
// Not for fortress or turret battles, nor over a replay, the loading screen
// or the tutorial.
bool bannerShown(int64_t battleType, bool replaying, bool loading, bool guide);

}  // namespace varo::reportrules
