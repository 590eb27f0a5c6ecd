// The compositions of the reports that carry troops, players and map
// positions: battles, scouting, early warnings, reinforcements, joint
// battles, gathering, alliance declarations and the alliance turret mails.
#include <algorithm>
#include <charconv>
#include <map>

#include "app/ModuleMgr.h"
#include "app/config/ltable/DescriptionLT.h"
#include "app/constant/whole/Alliance.h"
#include "app/constant/whole/Throne.h"
#include "app/constant/whole/WorldMap.h"
#include "app/models/mail/MailItem.h"
#include "app/models/player/PlayerMgr.h"
#include "app/models/player/other/OtherMgr.h"
#include "app/util/I18n.h"
#include "app/util/functionCommon/Text.h"
#include "platform/core/Log.h"

namespace varo {

namespace {

namespace Th = WholeDefine::Thorne;
namespace ReportOp = WholeDefine::OpType;

std::string reportObjectName(int64_t id) { return DescriptionLT::GetName(id); }

int64_t reportOwnID() { return mgr<PlayerMgr>().GetPlayerid(); }

// Callers either test the pointer before reading it or hand it to playerReference, which accepts
// null.
std::shared_ptr<OtherCmd::PlayerData> cachedPlayer(int64_t playerID) { return mgr<OtherMgr>().GetPlayerData(playerID); }

// A player named by one of the four reference texts (with or without the
// alliance, with or without the position).
std::string playerReference(const OtherCmd::PlayerData* p, const MapPoint* at) {
    // A null player counts as one without an alliance, so the result is a plain name text with an
    // empty name.
    const bool alliance = p && p->InAlliance;
    const char* key = at ? (alliance ? "text_player_all_name_pos" : "text_player_name_pos")
                         : (alliance ? "text_player_all_name" : "text_player_name");
    // The names are all passed whichever text was picked, so the choice of key alone decides which
    // of them show.
    I18nVars vars{{"name", p ? p->playerName : std::string()},
                  {"alltag", p ? p->allianceTay : std::string()},
                  {"allname", p ? p->allianceName : std::string()}};
    if (at) {
        vars.insert_or_assign("K", I18nValue(at->kingdom));
        vars.insert_or_assign("X", I18nValue(at->x));
        vars.insert_or_assign("Y", I18nValue(at->y));
    }
    return i18nText(key, vars);
}

// For texts that call the kingdom K. The battle and scouting subtitles call it Z, so they build
// their own variables.
I18nVars pointVars(const MapPoint& p) { return {{"K", p.kingdom}, {"X", p.x}, {"Y", p.y}}; }

bool isGuardian(int64_t id) {
    return id == Th::EastGuardian || id == Th::WestGuardian || id == Th::SouthGuardian || id == Th::NorthGuardian;
}

// The name of a throne-war defender whose name is empty, by its block id.
std::string throneWarName(int64_t id) {
    // Only barracks and the throne have a text of their own here. Guardians share one text, and an
    // id that is none of these falls back to its object name.
    switch (id) {
        case Th::EastBarrack:
            return i18nText("throne_barrack_east_title");
        case Th::WestBarrack:
            return i18nText("throne_barrack_west_title");
        case Th::SouthBarrack:
            return i18nText("throne_barrack_south_title");
        case Th::NorthBarrack:
            return i18nText("throne_barrack_north_title");
        case Th::Throne:
            return i18nText("starfield_name");
        default:
            return isGuardian(id) ? i18nText("str_NPCprotect") : reportObjectName(id);
    }
}

// Both names are set together, so that a side without a city reads the same wherever either is
// shown.
void nameSide(MailCmd::BattleSide& side, const std::string& text) { side.name = side.cityName = text; }

// Comma-separated triples of troop id, level and count; a trailing
// incomplete triple is left out. Each becomes one text of the troop.
std::string turretTroopTexts(std::string_view list) {
    // The parts are views into the caller's text, so nothing is copied. An empty list gives no
    // parts, and a comma at the very end adds none.
    std::vector<std::string_view> parts;
    while (!list.empty()) {
        const size_t comma = list.find(',');
        parts.push_back(list.substr(0, comma));
        if (comma == std::string_view::npos) break;
        list.remove_prefix(comma + 1);
    }
    // A part that does not start with a number leaves n at 0, and so does one too large for 64
    // bits; "12x" reads as 12.
    auto number = [](std::string_view s) {
        int64_t n = 0;
        std::from_chars(s.data(), s.data() + s.size(), n);
        return n;
    };
    std::string out;
    // The bound i + 2 keeps all three reads inside the parts: with 7 parts the loop runs at 0 and
    // 3, and stops at 6 because 8 is not below 7.
    for (size_t i = 0; i + 2 < parts.size(); i += 3)
        out += i18nText("mail_turret_attack_other_content", {{"lv", number(parts[i + 1])},
                                                             {"name", reportObjectName(number(parts[i]))},
                                                             {"count", number(parts[i + 2])}});
    return out;
}

}  // namespace

// ---- battle reports ----

void MailItem::SetBattleResultExt() {
    auto& b = battleResult_;
    auto& atk = b.atkInfo;
    auto& def = b.defInfo;
    tabTitle_ = i18nText(b.win ? "text_email_battle_win" : "text_email_battle_fail");
    // The names start again from those the server sent, because the steps below overwrite these
    // same fields. Without this a second composition, say after a language change, would build on
    // the first one's texts.
    atk.name = sentNames_.atkName;
    atk.cityName = sentNames_.atkCity;
    def.name = sentNames_.defName;
    def.cityName = sentNames_.defCity;
    // The sent name only decides which lookup is used; the text itself comes from the defender's
    // id in both cases.
    if (b.isNPC && !def.hasCity()) nameSide(def, def.name.empty() ? throneWarName(def.id) : reportObjectName(def.id));
    if (b.isNPC) {
        // Still needed after the line above: a defender that has a city skips that line and may
        // have come with an empty name.
        if (def.name.empty()) nameSide(def, throneWarName(def.id));
        // Guardians are tested before the city, so the shared protector text wins over the object
        // name.
        if (isGuardian(atk.id))
            nameSide(atk, i18nText("str_NPCprotect"));
        else if (!atk.hasCity())
            nameSide(atk, reportObjectName(atk.id));
        // The binary search relies on FortressID being in ascending order. A match replaces
        // whatever name the steps above gave the defender.
        if (std::binary_search(FortressID.begin(), FortressID.end(), def.id)) nameSide(def, i18nText("fortress"));
        // In a turret battle the side that is not the reader is the turret: if the reader
        // attacked, the defender gets the turret's name, and the other way round. It comes last so
        // that it overrides the names set before.
        if (b.battleType == WholeDefine::BattleType::TurretNPC) {
            if (atk.id == reportOwnID()) nameSide(def, i18nText("alliance_turret"));
            if (def.id == reportOwnID()) nameSide(atk, i18nText("alliance_turret"));
        }
    }
    // Composed only now that both names are final. Emoji are filtered for the subtitle alone; the
    // sides keep their names unfiltered.
    tabSubTitle_ = i18nText("text_email_battle_subtitle", {{"Z", b.pos.kingdom},
                                                           {"X", b.pos.x},
                                                           {"Y", b.pos.y},
                                                           {"A", functionCommon::filterEmoji(atk.name)},
                                                           {"B", functionCommon::filterEmoji(def.name)}});
    // A side without a city has its records emptied, so that nothing from an earlier composition
    // stays behind.
    auto records = [](const MailCmd::BattleSide& side, SideRecords& into) {
        if (!side.hasCity()) {
            into = {};
            return;
        }
        into.playerData = cachedPlayer(side.id);
        into.cityData = mgr<OtherMgr>().GetCityData(side.id, side.cityID);
    };
    records(atk, atkRecords_);
    records(def, defRecords_);
    // These calls fill the totalArmy that canReplay adds up, so a report has to be composed before
    // canReplay can answer for it.
    DealWithArmy(b.atkArmyList);
    DealWithArmy(b.defArmyList);
}

// Sums each army's troops, dead and wounded by kind and overall. The sums are built in locals and
// then replace the army's old ones, so running it again does not double them.
void MailItem::DealWithArmy(std::vector<MailCmd::BattleArmy>& armyList) {
    for (auto& army : armyList) {
        std::vector<std::pair<int64_t, MailCmd::TroopTotals>> kinds;
        // Finds the kind's totals or appends new ones, keeping the order of first appearance.
        // Appending may move the vector's storage, so a returned reference must not be used after
        // the next call.
        auto kind = [&kinds](int64_t id) -> MailCmd::TroopTotals& {
            for (auto& [k, t] : kinds)
                if (k == id) return t;
            return kinds.emplace_back(id, MailCmd::TroopTotals{}).second;
        };
        MailCmd::TroopTotals all;
        for (size_t i = 0; i < army.troops.size(); ++i) {
            const auto& e = army.troops[i];
            auto& t = kind(e.key);
            // levelList runs parallel to troops by index, and a troop past its end gets level 0. A
            // kind that already has a level keeps it when it turns up again.
            if (!t.level) t.level = i < army.levelList.size() ? army.levelList[i] : 0;
            t.survive += e.value;
            all.survive += e.value;
        }
        // A kind found only among the dead or wounded still gets an entry, but no level from
        // levelList.
        for (const auto& e : army.death) {
            kind(e.key).death += e.value;
            all.death += e.value;
        }
        for (const auto& e : army.wounded) {
            kind(e.key).wounded += e.value;
            all.wounded += e.value;
        }
        // Totals are taken once all three lists are in: 60 surviving, 30 dead and 10 wounded give
        // 100.
        all.total = all.death + all.wounded + all.survive;
        for (auto& [k, t] : kinds) t.total = t.death + t.wounded + t.survive;
        army.totalArmy = all;
        army.totalTroops = std::move(kinds);
    }
}

// A replay needs something on both sides. A titan counts as one, so a side with a titan and no
// troops still gives 1 and passes.
bool MailItem::canReplay() const {
    auto troopsOf = [](const std::vector<MailCmd::BattleArmy>& side) {
        int64_t n = 0;
        for (const auto& a : side) n += (a.titanID.ObjectID != 0 ? 1 : 0) + a.totalArmy.total;
        return n;
    };
    return troopsOf(battleResult_.atkArmyList) > 0 && troopsOf(battleResult_.defArmyList) > 0;
}

// ---- scouting ----

void MailItem::SetInvestigateExt() {
    const auto& v = investigate_;
    tabTitle_ = i18nText("text_email_investigate_success");
    tabSubTitle_ =
        i18nText("text_email_investigate_pos_report", {{"Z", v.point.kingdom}, {"X", v.point.x}, {"Y", v.point.y}});
    // Cleared before the early return below, so that players of an earlier composition are not
    // left when the scouted player is not held.
    investigatePlayers_.clear();
    auto scouted = cachedPlayer(v.invPlayerID);
    // Without the player only the title and subtitle are set, and content_ keeps what it had.
    if (!scouted) return;
    I18nVars vars = pointVars(v.point);
    vars.insert_or_assign("pName", I18nValue(scouted->playerName));
    if (scouted->InAlliance) {
        vars.insert_or_assign("aName", I18nValue(scouted->allianceName));
        content_ = i18nText("text_email_investigate1", vars);
    } else {
        content_ = i18nText("text_email_investigate2", vars);
    }
    // With no scouting data the protection text replaces the one just composed.
    if (!v.invData) content_ = i18nText("text_mail_investigate_protection");
    // One entry for each army, in the order of armyData. An entry is null when that player is not
    // held, so readers must test it; skipping it would shift the ones after it.
    for (const auto& army : v.armyData) investigatePlayers_.push_back(cachedPlayer(army.playerID));
}

void MailItem::SetInvestigateEarlywapenExt() {
    const auto& v = investigate_;
    tabTitle_ = i18nText("text_email_investigate_report");
    tabSubTitle_ = i18nText("text_email_investigate_notice");
    auto scout = cachedPlayer(v.playerID);
    auto city = mgr<OtherMgr>().GetCityData(v.playerID, v.city);
    // The text needs the scout's name and the city's position, so with either absent content_
    // stays as it was.
    if (!scout || !city) return;
    I18nVars vars = pointVars(city->point);
    vars.insert_or_assign("time", I18nValue(sendTime_));
    vars.insert_or_assign("pName", I18nValue(scout->playerName));
    if (scout->InAlliance) {
        vars.insert_or_assign("aName", I18nValue(scout->allianceName));
        content_ = i18nText("text_email_investigate_earlywapen1", vars);
    } else {
        content_ = i18nText("text_email_investigate_earlywapen2", vars);
    }
}

// ---- marches ----

void MailItem::CountTroop() {
    // Starts from empty, since the loop adds to the entries it finds and a second run would
    // otherwise double the counts.
    earlyWarn_.army.clear();
    for (const auto& army : earlyWarn_.armyData.armyData)
        for (size_t i = 0; i < army.troop.size(); ++i) {
            const auto& e = army.troop[i];
            // Troops are merged by key across all armies of the march: 30 in one army and 20 in
            // another become a single entry of 50. The level is that of the first one met.
            auto it = std::find_if(earlyWarn_.army.begin(), earlyWarn_.army.end(),
                                   [&](const MailCmd::WarnTroop& t) { return t.key == e.key; });
            if (it != earlyWarn_.army.end()) {
                it->value += e.value;
                continue;
            }
            earlyWarn_.army.push_back({e.key, e.value, i < army.levelList.size() ? army.levelList[i] : 0});
        }
}

void MailItem::SetEarlyaWarnExt() {
    const auto& march = earlyWarn_.armyData;
    tabTitle_ = i18nText("text_email_system");
    tabSubTitle_ = i18nText("text_email_earlywarn_title", pointVars(march.targetPoint));
    std::string who;
    if (auto p = cachedPlayer(march.playerID)) {
        who = playerReference(p.get(), &march.outPoint);
    } else {
        // As the game shows a marcher it does not know yet.
        who = i18nText(
            "text_player_all_name_pos",
            {{"K", "nil"}, {"X", "nil"}, {"Y", "nil"}, {"name", "nil"}, {"alltag", "nil"}, {"allname", "nil"}});
    }
    content_ = i18nText("text_email_earlywarn_content", {{"name", who}});
}

void MailItem::SetHelpMailExt() {
    const auto& march = earlyWarn_.armyData;
    tabTitle_ = i18nText("text_email_system");
    tabSubTitle_ = i18nText("text_email_help_title");
    // No null test is needed: for an unknown player playerReference gives an empty name with the
    // march's starting position.
    auto p = cachedPlayer(march.playerID);
    content_ = i18nText("text_email_help_content", {{"name", playerReference(p.get(), &march.outPoint)}});
}

void MailItem::SetSynBattle() {
    const auto& march = earlyWarn_.armyData;
    tabTitle_ = i18nText("text_email_system");
    tabSubTitle_ = i18nText("text_email_help_title");
    auto p = cachedPlayer(march.playerID);
    content_ = i18nText("text_email_syn_battle_content", {{"name", playerReference(p.get(), &march.outPoint)}});
}

void MailItem::SetGatherExt() {
    tabTitle_ = i18nText("text_email_system");
    tabSubTitle_ = i18nText("text_email_gather_title", {{"name", reportObjectName(gatherData_.blockID)}});
    content_ = i18nText("text_email_gather_content", pointVars(gatherData_.pos));
}

// ---- alliance battles ----

void MailItem::SetAllianceDeclareExt() {
    tabTitle_ = i18nText("text_email_system");
    auto atk = cachedPlayer(allianceDec_.atkPlayerID);
    // An unknown attacker leaves the subtitle and content untouched; only the title is set.
    if (!atk) return;
    tabSubTitle_ = i18nText("text_email_alldec_title", {{"name", playerReference(atk.get(), nullptr)}});
    content_ = i18nText("text_email_alldec_content", {{"name", playerReference(atk.get(), &allianceDec_.atkPos)}});
}

void MailItem::SetCancelAllDeclareExt() {
    const auto& d = allianceDec_;
    tabTitle_ = i18nText("text_email_system");
    auto atk = cachedPlayer(d.atkPlayerID);
    if (!atk) return;
    // The subtitle takes the name alone, the content the name with the attacker's position.
    const std::string bare = playerReference(atk.get(), nullptr);
    const std::string placed = playerReference(atk.get(), &d.atkPos);
    // When the reader is the one the declaration was against, the texts without a target are used.
    if (d.defPlayerID == reportOwnID()) {
        tabSubTitle_ = i18nText("text_email_cancel_alldec_title1", {{"name", bare}});
        content_ = i18nText("text_email_cancel_alldec_content1", {{"name", placed}});
        return;
    }
    // Player ids stand above a million; below, the target is an object.
    constexpr int64_t kFirstPlayerID = 1000000;
    std::string target;
    // The limit itself falls on the object side: 1000000 is looked up as an object, 1000001 as a
    // player.
    if (d.defPlayerID > kFirstPlayerID) {
        auto def = cachedPlayer(d.defPlayerID);
        target = playerReference(def.get(), &d.defPos);
    } else {
        target = reportObjectName(d.defPlayerID);
    }
    tabSubTitle_ = i18nText("text_email_cancel_alldec_title2", {{"name", bare}});
    content_ = i18nText("text_email_cancel_alldec_content2", {{"name", placed}, {"target", target}});
}

// ---- alliance turrets ----

void MailItem::addTurretAttackPlayer(const std::string& content) {
    tabTitle_ = tabSubTitle_ = i18nText("mail_turret_title");
    std::vector<std::string_view> fields;
    std::string_view rest = content;
    // Cuts at the first three semicolons only. What remains is the alliance's name, which may
    // therefore hold semicolons itself: "a;b;c;N;M" leaves "N;M".
    for (int i = 0; i < 3; ++i) {
        const size_t semi = rest.find(';');
        if (semi == std::string_view::npos) break;
        fields.push_back(rest.substr(0, semi));
        rest.remove_prefix(semi + 1);
    }
    // The count logged includes the remainder: a text with one semicolon has one cut field and is
    // reported as holding 2.
    if (fields.size() < 3) {
        plat::logErrorf("MailItem: turret mail {} holds {} of its four fields; shown as unknown", mailID_,
                        fields.size() + 1);
        content_ = i18nText("mail_unknown");
        return;
    }
    const std::string wounded = turretTroopTexts(fields[0]);
    const std::string dead = turretTroopTexts(fields[1]);
    const std::string third(fields[2]);
    const std::string alliance(rest);
    // The third field is shown as sent; its number serves only the test below, where text that is
    // not a number counts as 0.
    int64_t thirdNumber = 0;
    std::from_chars(third.data(), third.data() + third.size(), thirdNumber);
    // The short text is used only when there are no wounded, no dead and a third value of 0. If
    // just one list is empty, that list gets its own "none" text further down.
    if (wounded.empty() && dead.empty() && thirdNumber == 0) {
        content_ = i18nText("mail_turret_no_solider", {{"allianceName", alliance}});
        return;
    }
    content_ = i18nText("mail_turret_attack_content",
                        {{"allianceName", alliance},
                         {"content1", wounded.empty() ? i18nText("mail_no_hert_solider") : wounded},
                         {"content2", dead.empty() ? i18nText("mail_no_dead_solider") : dead},
                         {"content3", third}});
}

void MailItem::addTurretNotice(const std::string& content) {
    // Read by code point: a side marker, x in three, y in three, one
    // unread, then the alliance's name.
    const size_t length = functionCommon::calcCharCount(content);
    // Takes an index from 0, while utf8sub is given positions from 1. Going by code point keeps
    // the positions right when characters take several bytes.
    auto at = [&](size_t i) { return functionCommon::utf8sub(content, i + 1, 1); };
    // Characters that are not digits are skipped and do not end the number, so "045" gives 45 and
    // "0-5" gives 5.
    auto digits = [&](size_t from, size_t count) {
        int64_t n = 0;
        for (size_t i = from; i < from + count && i < length; ++i) {
            const std::string c = at(i);
            if (c.size() == 1 && c[0] >= '0' && c[0] <= '9') n = n * 10 + (c[0] - '0');
        }
        return n;
    };
    const auto op = allianceMessage_.opType;
    // Other operations return before anything is set, so the subtitle and content stay as they
    // were.
    if (op != ReportOp::opType_Turret_Will_Remove && op != ReportOp::opType_Turret_Removed) return;
    // The position ends at index 6, so seven characters are the least that can hold it. The
    // alliance's name may be absent.
    if (length < 7) {
        plat::logErrorf("MailItem: turret notice {} is {} characters, short of its position; shown as unknown", mailID_,
                        length);
        tabSubTitle_ = content_ = i18nText("mail_unknown");
        return;
    }
    // For "20450127Name" the marker is 2, x is 45 from "045" and y is 12 from "012"; the 7 is
    // passed over and the name starts at the ninth character.
    const int64_t x = digits(1, 3), y = digits(4, 3);
    // The length test also keeps length - 8 from wrapping round, as it is unsigned.
    const std::string alliance = length > 8 ? functionCommon::utf8sub(content, 9, length - 8) : std::string();
    if (op == ReportOp::opType_Turret_Removed) {
        tabSubTitle_ = i18nText("mail_turret_destroy");
        content_ = i18nText("mail_turret_destroy_content", {{"x", x}, {"y", y}, {"allianceName", alliance}});
        return;
    }
    // The marker matters only for a turret about to be removed: "2" picks one text, and any other
    // character the other.
    const bool second = at(0) == "2";
    tabSubTitle_ = i18nText("mail_turret_will_destroy");
    content_ = i18nText(second ? "mail_turret_timeout_content_1" : "mail_turret_timeout_content", {{"x", x}, {"y", y}});
}

}  // namespace varo
