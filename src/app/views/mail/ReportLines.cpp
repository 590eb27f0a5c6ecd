// The lines of the early warning, by the warned city's watchtower, and of
// the scout report, by the reader's scouting research: both tell more the
// higher the level.
#include <algorithm>

#include "app/ModuleMgr.h"
#include "app/config/ltable/BatteryLT.h"
#include "app/config/ltable/DescriptionLT.h"
#include "app/config/ltable/ItemLibClassify.h"
#include "app/config/ltable/TroopLT.h"
#include "app/constant/StateDefine.h"
#include "app/constant/objectCate.h"
#include "app/constant/whole/Troops.h"
#include "app/constant/whole/WorldMap.h"
#include "app/util/I18n.h"
#include "app/util/functionCommon/Format.h"
#include "app/views/mail/ReportRules.h"

namespace varo::reportrules {

namespace {
namespace TT = WholeDefine::TroopType;
namespace OC = objectCateID;

std::string warnNumber(int64_t n) { return functionCommon::convertNumberWithUnit(double(n)); }
// roughSize answers with a text key, not a number, so the reader sees a phrase for the size and
// the exact count stays hidden.
std::string warnRough(int64_t n) { return i18nText(reportrules::roughSize(n)); }

// An unlisted state gives nullptr, which reportHeroState turns into an empty text, so the hero's
// row still appears, with its state left blank.
const char* reportHeroStateKey(int64_t state) {
    namespace HS = StateDefine::HeroState;
    switch (state) {
        case HS::Idle:
            return "mail_hero_idle";
        case HS::InMarch:
            return "march";
        case HS::BeCaptured:
            return "mail_hero_becaptured";
        case HS::Dead:
            return "mail_hero_dead";
        default:
            return nullptr;
    }
}
std::string reportHeroState(int64_t state) {
    const char* key = reportHeroStateKey(state);
    return key ? i18nText(key) : std::string();
}

// An ID for which the table has no troop category counts as type 0.
int64_t reportTroopType(int64_t troopID) { return TroopLT::GetTroopCate(troopID).value_or(0); }
bool reportIsTitan(int64_t id) { return ItemLibClassify::GetCateIDOID(id) == OC::TAITAN; }

// The rows of a report as they are listed.
struct ReportLineSink {
    std::vector<reportrules::ReportLine> lines;
    // The parameters run left, right, title, while ReportLine is filled in the order left, title,
    // right. All three are strings, so a swap here would compile and put texts in the wrong
    // column.
    void addTitle(const std::string& left, const std::string& right, const std::string& title = {}) {
        lines.push_back({reportrules::ReportLine::Kind::Title, left, title, right, std::nullopt, 0});
    }
    void addContent(const std::string& left, const std::string& right, std::optional<int64_t> level = {},
                    const std::string& title = {}) {
        lines.push_back({reportrules::ReportLine::Kind::Content, left, title, right, level, 0});
    }
    // Stores the key alone; the name and the picture are looked up when the row is built.
    void addResource(int64_t key, const std::string& amount) {
        lines.push_back({reportrules::ReportLine::Kind::Resource, {}, {}, amount, std::nullopt, key});
    }
};

// Gives the property's name, a plus sign and the value as a percentage. If the conversion yields
// nothing, the text ends at the plus sign.
std::string reportBuffText(const MailCmd::PropertyValue& b) {
    return DescriptionLT::GetName(b.addPropertyID) + "+" + functionCommon::convertPercent(b.value, 2).value_or("");
}
}  // namespace

// The blocks build on each other through >=, so the order of WarnTier's enumerators is part of the
// rule: a tier placed elsewhere in the enum changes what the reader is told. A tier that meets
// none of the conditions gives an empty list, and the screen then shows just its head and the
// delete button.
std::vector<ReportLine> warningLines(const MailItem& m, int64_t level) {
    ReportLineSink out;
    const WarnTier tier = warnTier(level);
    const auto& army = m.earlyWarn_.army;
    // Compared with == because the list by troop below replaces this one; with >= the army would
    // be listed twice.
    if (tier == WarnTier::RoughArmy) {
        out.addTitle(i18nText("mail_army"), i18nText("mail_resourcecount"));
        // Stacks of one type are added up before the size is made rough: infantry stacks of 300
        // and 200 give one row for roughSize(500), not two rows. A type with no troops gets no
        // row.
        for (int64_t kind : {TT::Infantry, TT::Cavalry, TT::Ranged, TT::Siege}) {
            int64_t sum = 0;
            for (const auto& t : army)
                if (reportTroopType(t.key) == kind) sum += t.value;
            if (sum > 0) out.addContent(DescriptionLT::GetName(kind), warnRough(sum));
        }
        // Titans are outside the four types above, so they get a row of their own. It says 1
        // however many entries match or whatever value they carry.
        if (std::any_of(army.begin(), army.end(), [](const auto& t) { return t.value > 0 && reportIsTitan(t.key); }))
            out.addContent(DescriptionLT::GetName(TT::TaiTan), "1");
    }
    if (tier >= WarnTier::TroopsRough) {
        out.addTitle(i18nText("mail_army"), i18nText("mail_resourcecount"));
        const bool exact = tier >= WarnTier::TroopsExact;
        for (const auto& t : army) {
            if (t.value <= 0) continue;
            // The titan test comes first, so a titan reads 1 in the rough and in the exact tiers
            // alike.
            const std::string count = reportIsTitan(t.key) ? "1" : exact ? warnNumber(t.value) : warnRough(t.value);
            out.addContent(DescriptionLT::GetName(t.key), count, t.level);
        }
    }
    if (tier >= WarnTier::TroopsExact) {
        out.addTitle(i18nText("text_moreinfo_castle_hero"), i18nText("support_state"), i18nText("level"));
        MailCmd::WarnHero hero;
        // Just the first hero of the warning is shown, even when heroData holds more.
        if (!m.earlyWarn_.heroData.empty()) hero = m.earlyWarn_.heroData.front();
        // nameFlag selects the name sent with the mail; otherwise the name comes from the table by
        // the hero's ID.
        const std::string name = hero.nameFlag ? hero.nameStr : DescriptionLT::GetName(hero.heroID.ObjectID);
        out.addContent(name, reportHeroState(hero.state), std::nullopt, std::to_string(hero.lv));
    }
    if (tier == WarnTier::Buffs && !m.earlyWarn_.armyData.buffData.empty()) {
        out.addTitle({}, {}, i18nText("mail_city_buff"));
        for (const auto& b : m.earlyWarn_.armyData.buffData)
            if (cityBuffShown(b.addPropertyID)) out.addContent({}, {}, std::nullopt, reportBuffText(b));
    }
    // A member of a local object is not moved implicitly on return, so without std::move the whole
    // list would be copied.
    return std::move(out.lines);
}

namespace {

// What the scouts saw, split into the defender's own armies and the
// reinforcements.
struct ScoutedArmies {
    // These point into the mail's own armyData and own nothing. The vector must not grow or be
    // replaced while they are in use.
    std::vector<const MailCmd::InvestigateArmy*> own, helpers;
    size_t armies = 0;

    // Adds up the troops of category ARMY, or with traps set the TRAP_ARMY ones. A battery counts
    // as one trap whatever its value, because that value is its hit points: 200 traps and a
    // battery of 5000 make 201.
    static int64_t categoryCount(const std::vector<const MailCmd::InvestigateArmy*>& armies, bool traps) {
        int64_t n = 0;
        for (const auto* a : armies)
            for (const auto& t : a->troop) {
                if (traps && BatteryLT::isBattery(t.key)) {
                    ++n;
                    continue;
                }
                if (ItemLibClassify::GetCateIDOID(t.key) == (traps ? OC::TRAP_ARMY : OC::ARMY)) n += t.value;
            }
        return n;
    }
    static int64_t typeCount(const std::vector<const MailCmd::InvestigateArmy*>& armies, int64_t type) {
        int64_t n = 0;
        for (const auto* a : armies)
            for (const auto& t : a->troop)
                if (reportTroopType(t.key) == type) n += t.value;
        return n;
    }
};

}  // namespace

// The lambdas below each append one section to out, and the switch at the end picks which ones a
// level gets and in what order. They capture by reference, so they are usable only inside this
// call.
std::vector<ReportLine> scoutLines(const MailItem& m, int64_t researchLevel) {
    ReportLineSink out;
    const auto& v = m.investigate_;
    const int64_t shown = scoutLevel(researchLevel);
    ScoutedArmies s;
    // An army belongs to the defender when its playerID is that of the scouted player; the others
    // are helpers. Taking the address is sound because a is a reference to the mail's element, not
    // a copy.
    for (const auto& a : v.armyData) (a.playerID == v.invPlayerID ? s.own : s.helpers).push_back(&a);
    s.armies = v.armyData.size();
    const bool city = v.blockCate == WholeDefine::MapBlockCate::Block_City;
    const int64_t ownTroops = ScoutedArmies::categoryCount(s.own, false);
    const int64_t ownTraps = ScoutedArmies::categoryCount(s.own, true);
    const int64_t helpers = int64_t(s.armies) - 1;
    auto have = [](bool yes) { return i18nText(yes ? "mail_have" : "troop_lab_no_strongvs"); };
    const std::vector<int64_t> roughKinds{TT::Infantry, TT::Cavalry, TT::Ranged};
    const std::vector<int64_t> allKinds{TT::Infantry, TT::Cavalry, TT::Ranged, TT::Siege, TT::Trap};

    auto resources = [&] {
        if (v.resource.empty()) return;
        out.addTitle(i18nText("items_type_resource"), i18nText("mail_resourcecount"));
        // At level 1 the silver row stays but its amount reads as unknown; other resources show
        // theirs from the first level on.
        for (const auto& e : v.resource)
            out.addResource(e.key, shown == 1 && e.key == OC::SILVER ? i18nText("mail_unknown") : warnNumber(e.value));
    };
    // The presence sections are a title alone, with have or none on the right and no rows beneath.
    auto defenderPresence = [&] { out.addTitle(i18nText("mail_defarmy"), have(ownTroops > 0)); };
    auto trapPresence = [&] { out.addTitle(i18nText("mail_traparmy"), have(ownTraps > 0)); };
    auto helpPresence = [&] { out.addTitle(i18nText("mail_helparmy"), have(s.armies >= 2)); };
    auto roughDefenders = [&] {
        out.addTitle(i18nText("mail_defarmy"), warnRough(ownTroops));
        for (int64_t kind : roughKinds)
            if (int64_t n = ScoutedArmies::typeCount(s.own, kind); n > 0)
                out.addContent(DescriptionLT::GetName(kind), warnRough(n));
    };
    auto helpTitle = [&](bool numberShown) {
        out.addTitle(i18nText("mail_helparmy"),
                     numberShown ? i18nText("mail_helparmy_count", {{"count", helpers}}) : i18nText("mail_unknown"));
    };
    // The two flags are independent: countsHidden covers the amount of each troop type,
    // numberShown the number of armies in the title. Levels 4 and 5 hide both, level 6 gives rough
    // amounts, and level 7 adds the number.
    auto roughHelpers = [&](bool countsHidden, bool numberShown) {
        helpTitle(numberShown);
        for (int64_t kind : allKinds)
            if (int64_t n = ScoutedArmies::typeCount(s.helpers, kind); n > 0)
                out.addContent(DescriptionLT::GetName(kind), countsHidden ? i18nText("mail_unknown") : warnRough(n));
    };
    // levelList runs parallel to troop but may be shorter. With three troops and levels {4, 2},
    // the third is shown at level 1.
    auto levelAt = [](const MailCmd::InvestigateArmy& a, size_t i) -> int64_t {
        return i < a.levelList.size() ? a.levelList[i] : 1;
    };
    auto defendersByTroop = [&](bool exact) {
        // The total stays rough even when exact is set; only the rows below turn into numbers.
        out.addTitle(i18nText("mail_defarmy"), warnRough(ownTroops));
        for (const auto* a : s.own)
            for (size_t i = 0; i < a->troop.size(); ++i) {
                const auto& t = a->troop[i];
                // An army's list can mix troops with traps and batteries, which trapsByTroop shows
                // in a section of its own.
                if (ItemLibClassify::GetCateIDOID(t.key) != OC::ARMY) continue;
                out.addContent(DescriptionLT::GetName(t.key), exact ? warnNumber(t.value) : warnRough(t.value),
                               levelAt(*a, i));
            }
    };
    auto trapsByTroop = [&](bool exact) {
        out.addTitle(i18nText("mail_traparmy"), warnRough(ownTraps));
        for (const auto* a : s.own)
            for (size_t i = 0; i < a->troop.size(); ++i) {
                const auto& t = a->troop[i];
                if (BatteryLT::isBattery(t.key)) {
                    // For a battery the value is shown as hit points, and below the exact levels
                    // it is left blank, since a rough size would read as a count.
                    out.addContent(DescriptionLT::GetName(t.key),
                                   exact ? i18nText("battery_str_hp_format", {{"value", t.value}}) : std::string(),
                                   levelAt(*a, i));
                } else if (ItemLibClassify::GetCateIDOID(t.key) == OC::TRAP_ARMY) {
                    out.addContent(DescriptionLT::GetName(t.key), exact ? warnNumber(t.value) : warnRough(t.value),
                                   levelAt(*a, i));
                }
            }
    };
    auto heroes = [&](bool levels) {
        if (v.heroData.empty()) return;
        out.addTitle(i18nText("text_moreinfo_castle_hero"), i18nText("support_state"), i18nText("level"));
        for (const auto& h : v.heroData)
            out.addContent(DescriptionLT::GetName(h.heroID.ObjectID), reportHeroState(h.state), std::nullopt,
                           levels ? std::to_string(h.lv) : i18nText("mail_unknown"));
    };
    // Groups the rows under a name row for each player. With exact set, each troop has its own
    // number; otherwise the player's troops are summed by type and given a rough size.
    auto helpersByPlayer = [&](bool exact) {
        helpTitle(true);
        for (size_t k = 0; k < s.helpers.size(); ++k) {
            const auto* a = s.helpers[k];
            if (a->troop.empty()) continue;
            // The players the composition attached, in the armies' order.
            const auto index = size_t(a - v.armyData.data());
            // investigatePlayers_ follows the order of armyData, not of helpers, so the index
            // comes from the army's place there. If the scouted player is entry 0, helper 0 is
            // entry 1. Using k would put names on the wrong armies. With no player attached, the
            // ID stands in for the name.
            const auto& p = index < m.investigatePlayers_.size() ? m.investigatePlayers_[index] : nullptr;
            out.addContent({}, {}, std::nullopt, p ? p->playerName : std::to_string(a->playerID));
            if (exact) {
                for (size_t i = 0; i < a->troop.size(); ++i) {
                    // Unlike levelAt, a missing entry stays empty here, and the row then carries
                    // no level label instead of claiming level 1.
                    std::optional<int64_t> level;
                    if (i < a->levelList.size()) level = a->levelList[i];
                    out.addContent(DescriptionLT::GetName(a->troop[i].key), warnNumber(a->troop[i].value), level);
                }
            } else {
                for (int64_t kind : allKinds)
                    if (int64_t n = ScoutedArmies::typeCount({a}, kind); n > 0)
                        out.addContent(DescriptionLT::GetName(kind), warnRough(n));
            }
        }
    };
    auto cityBuffs = [&] {
        if (v.buffData.empty()) return;
        out.addTitle({}, {}, i18nText("mail_city_buff"));
        for (const auto& b : v.buffData)
            if (cityBuffShown(b.addPropertyID)) out.addContent({}, {}, std::nullopt, reportBuffText(b));
    };

    // Resources come first at every level, ahead of what the switch adds.
    resources();
    switch (shown) {
        case 1:
            if (city) trapPresence();
            if (v.blockCate == WholeDefine::MapBlockCate::Block_BeStationed)
                out.addContent({}, {}, std::nullopt, i18nText("mail_investigatelv"));
            break;
        case 2:
            defenderPresence();
            if (city) trapPresence();
            break;
        case 3:
            defenderPresence();
            // The comma keeps both calls under the one if; split by a semicolon, the second would
            // also run for places that are not cities.
            if (city) trapPresence(), helpPresence();
            break;
        case 4:
            roughDefenders();
            if (city) trapPresence(), roughHelpers(true, false);
            break;
        case 5:
        case 6:
        case 7:
            defendersByTroop(false);
            if (city) trapsByTroop(false);
            heroes(false);
            // Level 5 passes (true, false), 6 passes (false, false) and 7 passes (false, true), so
            // the three shared cases differ in this section alone.
            if (city) roughHelpers(shown == 5, shown == 7);
            break;
        default:
            // From level 8 the helpers are listed by player. Level 9 makes the defender's troops,
            // traps and hero levels exact, and level 10 does the same for the helpers and adds the
            // buffs.
            defendersByTroop(shown >= 9);
            if (city) trapsByTroop(shown >= 9);
            heroes(shown >= 9);
            if (city) helpersByPlayer(shown >= 10);
            if (shown >= 10) cityBuffs();
            break;
    }
    return std::move(out.lines);
}

}  // namespace varo::reportrules
