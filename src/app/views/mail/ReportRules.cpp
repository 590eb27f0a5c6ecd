/*
 * Turns mail battle data and plain numbers into the values the report screens print, with no
 * widgets and no state kept between calls. Both resourceRows and shareFields depend on who won and
 * what kind of enemy it was, and shareFields goes through sidesOf so that "own" and "enemy" follow
 * the mail owner rather than the attacker. detailRows and bonusOf flatten nested army and buff
 * data into lists in display order. sidesOf copies nothing: its pointers lead into the battle
 * result it was given, which has to outlive them.
 */
#include "app/views/mail/ReportRules.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

#include "app/constant/PropertyAdditionID.h"
#include "app/constant/objectCate.h"
#include "app/constant/whole/Mail.h"
#include "app/constant/whole/Troops.h"
#include "app/constant/whole/WorldMap.h"
#include "app/util/functionCommon/Format.h"

namespace varo::reportrules {

namespace {
namespace BT = WholeDefine::BattleType;
namespace TT = WholeDefine::TroopType;
namespace WF = WholeDefine::winOrFail;
constexpr int64_t kReportFirstPlayer = 1000000;
// Properties the new form's titan groups carry that show no line.
constexpr int64_t kReportTitanHidden = 3022;
constexpr size_t kBuffGroup = 5;

// The four properties that bonusOf lists among the skills instead of giving them a line with a
// value.
bool reportActiveSkill(int64_t id) {
    return id == objectCateID::RangeShield || id == objectCateID::BLOOD_SUCKING_DES ||
           id == objectCateID::HURT_REBOUND_DES || id == objectCateID::MOBILIZ_WHOLE_ARMY;
}

// Kind 2 with suffix 4 gives "property_buff_2_4".
std::string reportBuffKey(int64_t kind, int suffix) {
    return "property_buff_" + std::to_string(kind) + "_" + std::to_string(suffix);
}
}  // namespace

// Each bound belongs to the larger size: 9,999 is few, 10,000 medium, 50,000 large. A negative
// count reads as none.
const char* roughSize(int64_t count) {
    if (count <= 0) return "troop_lab_no_strongvs";
    if (count < 10000) return "mail_army_few";
    if (count < 50000) return "mail_army_medium";
    return "mail_army_large";
}

std::string percentText(double fraction) {
    // Cut, not rounded: a hair added first so that 0.05 is not 4.99.
    const double hundredths = std::floor((fraction + 0.00000001) * 10000);
    // Hundredths of a percent, so the two remainder tests below can pick the shortest form: 500
    // prints as 5%, 1250 as 12.5% and 1234 as 12.34%.
    const int64_t whole = int64_t(hundredths);
    char buf[32];
    if (whole % 100 == 0)
        std::snprintf(buf, sizeof buf, "%lld%%", static_cast<long long>(whole / 100));
    else if (whole % 10 == 0)
        std::snprintf(buf, sizeof buf, "%.1f%%", double(whole) / 100);
    else
        std::snprintf(buf, sizeof buf, "%.2f%%", double(whole) / 100);
    return buf;
}

// The bounds are exclusive: levels 5 to 8 give Text, 9 to 12 RoughArmy, 13 to 16 TroopsRough, 17
// and 18 TroopsExact, and 19 upwards Buffs.
WarnTier warnTier(int64_t level) {
    if (level < 5) return WarnTier::Notice;
    if (level < 9) return WarnTier::Text;
    if (level < 13) return WarnTier::RoughArmy;
    if (level < 17) return WarnTier::TroopsRough;
    if (level < 19) return WarnTier::TroopsExact;
    return WarnTier::Buffs;
}

bool cityBuffShown(int64_t id) {
    return id > 0 && id != PropertyAdditionID::GoldGathering && id != PropertyAdditionID::CityEfffect && id != 472 &&
           id != 490;
}

int64_t scoutLevel(int64_t researchLevel) { return std::clamp<int64_t>(researchLevel, 1, 10); }

// Strictly above: the id 1,000,000 itself is not a player's.
bool isPlayerID(int64_t id) { return id > kReportFirstPlayer; }

Sides sidesOf(const MailCmd::BattleResult& b) {
    Sides s;
    s.ownAttacked = b.armyCate == 0;
    s.own = s.ownAttacked ? &b.atkInfo : &b.defInfo;
    s.enemy = s.ownAttacked ? &b.defInfo : &b.atkInfo;
    s.ownArmies = s.ownAttacked ? &b.atkArmyList : &b.defArmyList;
    s.enemyArmies = s.ownAttacked ? &b.defArmyList : &b.atkArmyList;
    return s;
}

std::vector<ResourceRow> resourceRows(const MailCmd::BattleResult& b) {
    std::vector<ResourceRow> rows;
    const bool lostToPlayer = !b.win && !b.isNPC;
    for (const auto& e : b.resourceList) {
        if (e.value == 0) continue;
        // Negated before formatting, so the minus sign is part of the amount text.
        const int64_t shown = lostToPlayer ? -e.value : e.value;
        rows.push_back({e.key, functionCommon::convertNumberWithUnit(double(shown)), lostToPlayer});
    }
    return rows;
}

std::optional<ShareFields> shareFields(const MailCmd::BattleResult& b, const OtherCmd::PlayerData* enemyPlayer) {
    const Sides s = sidesOf(b);
    ShareFields f;
    const MailCmd::BattleSide& enemy = *s.enemy;
    // Fills the enemy from the cached record. Without one it leaves the fields alone and returns
    // false, which makes shareFields return nothing.
    auto fromPlayer = [&]() -> bool {
        if (!enemyPlayer) return false;
        f.enemyID = enemyPlayer->playerID;
        f.enemyName =
            enemyPlayer->InAlliance ? enemyPlayer->allianceTay + enemyPlayer->playerName : enemyPlayer->playerName;
        return true;
    };
    if (s.ownAttacked) {
        f.result = b.win ? WF::attack_win : WF::attack_fail;
        // The order of these tests matters. An NPC's Fortress is kept out of the second test so
        // that it reaches the third and is shared by its name, not by its number.
        if (b.isNPC && b.battleType == BT::FortressNPC) {
            f.enemyID = -2;
        } else if (b.isNPC && b.battleType != BT::Fortress) {
            f.enemyName = std::to_string(enemy.id);
        } else if (b.battleType == BT::Fortress) {
            f.enemyName = enemy.name;
            // An attacked Fortress gives -1 with its name, or -2 when the name is empty. When
            // defending, both fortress types give -1 whatever the name.
            f.enemyID = enemy.name.empty() ? -2 : -1;
        } else if (!fromPlayer()) {
            return std::nullopt;
        }
    } else {
        f.result = b.win ? WF::defend_win : WF::defend_fail;
        if (b.isNPC && b.battleType != BT::Fortress && b.battleType != BT::FortressNPC) {
            f.enemyName = std::to_string(enemy.id);
        } else if (b.battleType == BT::Fortress || b.battleType == BT::FortressNPC) {
            f.enemyName = enemy.name;
            f.enemyID = -1;
        } else if (!fromPlayer()) {
            return std::nullopt;
        }
    }
    // Comparing the ids confines the 10 to an enemy who is the player of the record; the NPC and
    // fortress branches leave enemyID at 0, -1 or -2.
    if (enemyPlayer && f.enemyID == enemyPlayer->playerID && enemyPlayer->InAlliance) f.result += 10;
    return f;
}

std::vector<DetailRow> detailRows(const std::vector<MailCmd::BattleArmy>& armies, bool isNPC,
                                  std::optional<int64_t> playerIcon) {
    std::vector<DetailRow> rows;
    for (size_t i = 0; i < armies.size(); ++i) {
        const auto& a = armies[i];
        DetailRow head;
        head.id = a.id;
        if (isNPC) {
            head.kind = DetailRow::Kind::Monster;
        } else {
            head.kind = DetailRow::Kind::Player;
            head.name = a.name;
            head.heroID = a.heroID;
            head.lv = a.lv;
            head.playerIcon = playerIcon;
            head.icon = a.icon;
            // The first army of the list is the host, so the order of the input matters.
            head.isHost = i == 0;
        }
        rows.push_back(std::move(head));
        for (const auto& [troop, totals] : a.totalTroops) {
            // The kind is not set because a DetailRow is a Troop row by default.
            DetailRow row;
            row.troopID = troop;
            row.totals = totals;
            rows.push_back(row);
        }
    }
    return rows;
}

// The forms are tried in order and the first that is not empty returns at once, so two forms are
// never mixed. Skills come only from the last one.
Bonus bonusOf(const MailCmd::BattleSide& side, bool attacking) {
    Bonus out;
    if (!side.troopBuffData.empty()) {
        for (const auto& e : side.troopBuffData) {
            out.lines.push_back({reportBuffKey(e.TroopID, 1), 0, e.AtkBuff});
            out.lines.push_back({reportBuffKey(e.TroopID, 2), 0, e.SkyAtkBuff});
            out.lines.push_back({reportBuffKey(e.TroopID, 3), 0, e.DefBuff});
            out.lines.push_back({reportBuffKey(e.TroopID, 4), 0, e.HPBuff});
        }
        return out;
    }
    if (!side.troopsPropertyBuff.empty()) {
        const auto& list = side.troopsPropertyBuff;
        // Entries 1 to 5 of a group give the suffixes 4, 1, 2, 5 and 3.
        constexpr int kSuffix[kBuffGroup] = {4, 1, 2, 5, 3};
        // Groups start at 0, 5, 10 and so on, and the first entry's armyType stands for the whole
        // group. A last group of fewer than five entries gives only the lines it has.
        for (size_t start = 0; start < list.size(); start += kBuffGroup) {
            const int64_t type = list[start].armyType;
            // Trap groups count for a defending side only; a group of a type not named here is
            // passed over whole.
            const bool used = type == TT::Infantry || type == TT::Cavalry || type == TT::Ranged || type == TT::TaiTan ||
                              (type == TT::Trap && !attacking);
            if (!used) continue;
            for (size_t k = 0; k < kBuffGroup && start + k < list.size(); ++k) {
                const auto& e = list[start + k];
                // Suffix 5 is the fourth entry of a group, so a defender's full group gives four
                // lines where an attacker's gives five.
                if (kSuffix[k] == 5 && !attacking) continue;
                if (type == TT::TaiTan && e.propertyCate == kReportTitanHidden) continue;
                out.lines.push_back({reportBuffKey(type, kSuffix[k]), 0, e.value});
            }
        }
        return out;
    }
    for (const auto& e : side.buffList) {
        if (reportActiveSkill(e.addPropertyID))
            out.skills.push_back(e.addPropertyID);
        else
            out.lines.push_back({std::string(), e.addPropertyID, e.value});
    }
    // An id already taken from buffList is not listed twice; new ones follow in skillList order.
    for (int64_t id : side.skillList)
        if (std::find(out.skills.begin(), out.skills.end(), id) == out.skills.end()) out.skills.push_back(id);
    return out;
}

bool bannerShown(int64_t battleType, bool replaying, bool loading, bool guide) {
    if (battleType == BT::Fortress || battleType == BT::FortressNPC || battleType == BT::TurretNPC) return false;
    return !replaying && !loading && !guide;
}

}  // namespace varo::reportrules
