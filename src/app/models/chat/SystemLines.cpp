/*
 * Turns chat lines that report game events into localised text, choosing the wording by messageId.
 * InitSystemChat splits the content at its commas, builds the text and writes it back into the
 * line, marking it as a system line; a shared battle report is rewritten too but stays its
 * sender's line. announcementOf builds a separate text and leaves the line alone. The announcement
 * kinds that read the content have no case of their own in InitSystemChat, so their content is
 * still the wire form whichever of the two runs first.
 */
#include "app/models/chat/SystemLines.h"

#include "app/config/ltable/DescriptionLT.h"
#include "app/config/ltable/Quality.h"
#include "app/constant/whole/Chat.h"
#include "app/constant/whole/Quality.h"
#include "app/models/chat/ChatContent.h"
#include "app/util/I18n.h"
#include "app/util/functionCommon/Time.h"

namespace varo::systemlines {

namespace {

namespace cate = WholeDefine::ChatCate;
namespace colors = WholeDefine::Colors;
using chatcontent::strictNumber;

// Counts fields from 1, so n must be at least 1. A field past the end reads as empty: of "7,1203",
// field 2 is "1203" and field 3 is "". This lets the cases below ask for fields without checking
// the count first.
std::string field(const std::vector<std::string>& f, size_t n) { return n <= f.size() ? f[n - 1] : std::string(); }
std::string objectName(const std::string& id) { return DescriptionLT::GetName(ObjectKey(id)); }

// An id that is not a number, or that has no colour, counts as white, which byColour treats like
// any other colour without a text.
int64_t colourOf(const std::string& id) {
    auto n = strictNumber(id);
    if (!n) return colors::WHITE;
    return functionCommon::GetPropertyColor(*n).value_or(colors::WHITE);
}

// Picks the text key by the item's colour; only blue and purple have one. For the rest the caller
// leaves its text unset, so the line's content stays as it came.
std::optional<std::string> byColour(const std::string& id, const char* blue, const char* purple) {
    const auto c = colourOf(id);
    if (c == colors::BLUE) return blue;
    if (c == colors::PURPLE) return purple;
    return std::nullopt;
}

std::string positionText(const char* key, const char* nameKey, const std::string& content) {
    auto p = chatcontent::positionOf(content);
    if (!p) return content;  // too short for the form: the content as it came
    return i18nText(key, {{nameKey, p->name}, {"xPos", p->x}, {"yPos", p->y}});
}

// Reads "<kind digit><xxx><yyy>,<text>,<alliance>". For "2123456,Bob,ABC" the kind is '2', x is
// 123, y is 456, the text is "Bob" and the alliance is "ABC". Only the first two commas split, so
// an alliance name may contain commas itself.
std::string turretMarchText(const std::string& content) {
    const auto first = content.find(',');
    const std::string part1 = content.substr(0, first);
    std::string part2, alliance;
    if (first != std::string::npos) {
        const auto second = content.find(',', first + 1);
        part2 = content.substr(first + 1, second == std::string::npos ? std::string::npos : second - first - 1);
        if (second != std::string::npos) alliance = content.substr(second + 1);
    }
    // A short first part falls back piece by piece: kind '0' when it is empty, and 0 for a
    // coordinate whose three digits are missing or not a number.
    const char kind = part1.empty() ? '0' : part1[0];
    const int64_t x = part1.size() >= 4 ? strictNumber(part1.substr(1, 3)).value_or(0) : 0;
    const int64_t y = part1.size() >= 7 ? strictNumber(part1.substr(4, 3)).value_or(0) : 0;
    const char* key = nullptr;
    if (!part2.empty()) {
        if (kind == '2') key = "turret_chat_attack_player_line";
        if (kind == '1') key = "turret_chat_attack_alliance_line";
        if (kind == '3') key = "turret_chat_attack_player_state";
    }
    // Reached by an unknown kind and also by a known one whose second part is empty, as this
    // wording has no place for content1.
    if (!key) return i18nText("turret_chat_attack_player_none", {{"allianceName", alliance}, {"xPos", x}, {"yPos", y}});
    return i18nText(key, {{"allianceName", alliance}, {"xPos", x}, {"yPos", y}, {"content1", part2}});
}

// Each troop takes three fields: object id, level, count. "501,3,20" gives one entry with level 3
// and count 20. Fields left over after the last full triple are ignored, and a list without a full
// triple gives the text of noneKey.
std::string troopsText(const std::string& list, const char* noneKey) {
    const auto f = chatcontent::splitAll(list);
    std::string out;
    const size_t triples = list.empty() ? 0 : f.size() / 3;
    for (size_t i = 0; i < triples; ++i)
        out += i18nText("mail_turret_attack_other_content",
                        {{"lv", f[i * 3 + 1]}, {"name", objectName(f[i * 3])}, {"count", f[i * 3 + 2]}});
    return triples ? out : i18nText(noneKey);
}

// Reads five parts split by ';': two troop lists, the position, a text and the alliance. In
// "501,3,20;;2123456;Bob;ABC" the second list is empty and gives the "mail_no_dead_solider" text,
// the position is 123, 456, content3 is "Bob" and the alliance is "ABC".
std::string turretBattleText(const std::string& content) {
    std::vector<std::string> parts;
    size_t start = 0;
    for (int i = 0; i < 4; ++i) {
        const auto at = content.find(';', start);
        // When a separator is missing, the rest of the content becomes this part and the later
        // ones are empty. The loop therefore always leaves four entries, and parts[0] to parts[3]
        // can be read without a size check.
        if (at == std::string::npos) {
            parts.push_back(content.substr(std::min(start, content.size())));
            start = content.size();
            continue;
        }
        parts.push_back(content.substr(start, at - start));
        start = at + 1;
    }
    // Everything after the fourth ';' belongs to the alliance name, further semicolons included.
    const std::string alliance = content.substr(std::min(start, content.size()));
    const std::string& p3 = parts[2];
    const int64_t x = p3.size() >= 4 ? strictNumber(p3.substr(1, 3)).value_or(0) : 0;
    const int64_t y = p3.size() >= 7 ? strictNumber(p3.substr(4, 3)).value_or(0) : 0;
    return i18nText("turret_chat_attack_player", {{"allianceName", alliance},
                                                  {"xPos", x},
                                                  {"yPos", y},
                                                  {"content1", troopsText(parts[0], "mail_no_hert_solider")},
                                                  {"content2", troopsText(parts[1], "mail_no_dead_solider")},
                                                  {"content3", parts[3]}});
}

// The shared report's text and its changed fields; a content short of its
// fields, or with fields that are not numbers, stays plain text.
bool sharedReport(ChatRecord& line, const Context& context) {
    auto report = chatcontent::sharedReportOf(line.content);
    if (!report) return false;
    std::string name = report->enemyName;
    std::string resultText = std::to_string(report->result);
    std::string key;
    I18nVars vars;
    // enemyId selects the wording: 0 is a monster, whose name field holds an object id to look up;
    // -1 is a fortress, named by its alliance; other values go to the last branch. The first two
    // use the result whole in the key, without the split into tens and units made below.
    if (report->enemyId == 0) {
        const std::string monster = objectName(name);
        name = context.arabic ? monster + ")" : i18nText("chat_name1", {{"aname", monster}, {"pname", ""}});
        key = "shared_mail_battle_str" + resultText;
        vars = {{"playerName", name}};
    } else if (report->enemyId == -1) {
        key = "shared_mail_fortress_str" + resultText;
        vars = {{"allianceName", name}};
    } else {
        // A result of 10 or more says that the enemy's name starts with an alliance tag, and its
        // last digit is the real result. So 12 with the name "ABCBob" gives result 2, tag "ABC"
        // and player "Bob", and the key ends in "str2".
        const bool inAlliance = report->result >= 10;
        const int64_t reduced = report->result % 10;
        resultText = std::to_string(reduced);
        if (inAlliance) {
            auto [tag, player] = chatcontent::splitCodePoints(name, 3);
            name = i18nText("chat_name1", {{"aname", tag}, {"pname", player}});
        }
        // The key for -2 takes no variables, so the name is not part of that text; it is still
        // stored in table_content below.
        if (report->enemyId == -2) {
            key = "shared_mail_fortress_npc_str" + resultText;
        } else if (context.arabic && !inAlliance) {
            key = "shared_mail_battle_str_" + resultText;
            vars = {{"playerName", name}};
        } else {
            key = "shared_mail_battle_str" + resultText;
            vars = {{"playerName", name}};
        }
    }
    line.content = i18nText(key, vars);
    // Replaces the comma fields of the raw content with five in a fixed order: sharer, mail id,
    // reduced result, enemy id, and the name as displayed. Code that reads them by position
    // depends on this order.
    line.table_content = {std::to_string(report->sharer), report->mailId, resultText, std::to_string(report->enemyId),
                          name};
    return true;
}

// Resolves a player id to a name: the own player first, then the context's lookup if one is set.
// An id that is not a number, or that nobody knows, is returned as it is, so the text never loses
// the field. An own id of 0 means there is none to compare with.
std::string playerNameOr(const Context& context, const std::string& id) {
    if (auto n = strictNumber(id)) {
        if (context.ownPlayerID != 0 && *n == context.ownPlayerID) return context.ownName;
        if (context.playerName)
            if (auto name = context.playerName(*n)) return *name;
    }
    return id;
}

}  // namespace

// Returns false only for a gem drop from the hidden monster. By then table_content is already
// filled, but the content, isSys and the icon are untouched.
bool InitSystemChat(ChatRecord& line, const Context& context) {
    const std::string raw = line.content;
    line.table_content = chatcontent::splitAll(raw);
    // This is a reference into the line, not a copy. sharedReport replaces table_content, so after
    // that call f shows the rewritten fields and no longer those of raw.
    const auto& f = line.table_content;
    const std::string& name = line.name;
    std::optional<std::string> text;
    bool system = true;
    switch (line.messageId) {
        case cate::MergeGemstone:
            text = i18nText("chat_show_merge_gem", {{"pName", name}, {"itemName", objectName(field(f, 2))}});
            break;
        case cate::MergeMaterial:
            text = i18nText("chat_show_merge_mat", {{"pName", name}, {"itemName", objectName(field(f, 2))}});
            break;
        case cate::MergeEquipment:
            if (auto key = byColour(field(f, 2), "chat_show_merge_equ1", "chat_show_merge_equ2"))
                text = i18nText(*key, {{"pName", name}, {"itemName", objectName(field(f, 2))}});
            break;
        case cate::GatherMaterial:
            if (auto key = byColour(field(f, 2), "chat_show_gather_mat1", "chat_show_gather_mat2"))
                text = i18nText(*key, {{"pName", name}, {"itemName", objectName(field(f, 2))}});
            break;
        case cate::KillSaveGem:
            // A missing or non-numeric third field yields no number and so never equals the
            // constant; such a line is kept.
            if (strictNumber(field(f, 3)) == kHiddenGemMonster) return false;
            if (auto key = byColour(field(f, 2), "chat_show_get_gem1", "chat_show_get_gem2"))
                text = i18nText(
                    *key,
                    {{"pName", name}, {"itemName", objectName(field(f, 2))}, {"monName", objectName(field(f, 3))}});
            break;
        case cate::OpenMaterial:
            text = i18nText("chat_show_open_mat", {{"pName", name}, {"itemName", objectName(field(f, 2))}});
            break;
        case cate::OpenGem:
            text = i18nText("chat_show_open_gem", {{"pName", name}, {"itemName", objectName(field(f, 2))}});
            break;
        case cate::CompleteQuest:
            text = i18nText("chat_show_task", {{"pName", name}});
            break;
        case cate::KillMonster:
            text = i18nText("chat_show_kill_monster", {{"pName", name}, {"monName", objectName(field(f, 2))}});
            break;
        case cate::Chat_Demise:
            text = i18nText("text_email_all_demise_content",
                            {{"demise", name}, {"name", playerNameOr(context, field(f, 2))}});
            break;
        case cate::Chat_Join:
            text = i18nText("text_email_all_join_content", {{"name", name}});
            break;
        case cate::Chat_Quit:
            text = i18nText("text_email_all_quit_content", {{"name", name}});
            break;
        case cate::Chat_Out:
            text = i18nText("text_email_all_out_content", {{"name", name}});
            break;
        case cate::Chat_BeHit:
            text = i18nText("enemy_attack_allies",
                            {{"allies", name}, {"enemy", field(f, 2)}, {"x", field(f, 4)}, {"y", field(f, 5)}});
            break;
        case cate::Chat_LostFortress:
            text = positionText("fortress_our_def_fail", "allianceNameAtk", raw);
            break;
        case cate::Chat_GetFortress:
            text = positionText("fortress_our_atck_success", "allianceNameDef", raw);
            break;
        case cate::Chat_FortressChange:
            // A content without a readable position leaves text unset, so the line keeps its
            // content but is still marked as a system line.
            if (auto p = chatcontent::positionOf(raw))
                text = i18nText("fortress_occupy_info",
                                {{"allianceNameDef", line.allianceName}, {"allianceNameAtk", p->name}});
            break;
        case cate::Chat_FortressWarning:
            text =
                i18nText("fortress_our_def_warn", {{"playerName", name}, {"xPos", field(f, 2)}, {"yPos", field(f, 3)}});
            break;
        case cate::Chat_FortressDefence:
            text = positionText("fortress_our_def_success", "playerName", raw);
            break;
        case cate::Chat_TurretDestory:
            text = positionText("turret_chat_destroy", "allianceName", raw);
            break;
        case cate::Chat_TurretBeAttack:
            text = positionText("turret_chat_beAttack", "allianceName", raw);
            break;
        case cate::Chat_TurretAttackMarch:
            text = turretMarchText(raw);
            break;
        case cate::Chat_TurretAttackPlayer:
            text = turretBattleText(raw);
            break;
        case cate::Chat_AllianceHornMarquee:
            text = i18nText("Horn_name", {{"name", line.allianceName}});
            break;
        // Fields are the player id, a value carried along, and the level. For "55,9001,4" the
        // level is 4, player 55 is named, and ",9001" is appended to the finished text, so the
        // content ends with that value. With a single field nothing is appended.
        case cate::Chat_system_RedPack: {
            std::string who = field(f, 1).empty() ? " " : playerNameOr(context, field(f, 1));
            std::string t = i18nText("chat_show_redPack", {{"lv", field(f, 3)}, {"pName", who}});
            if (f.size() >= 2) t += "," + field(f, 2);
            text = std::move(t);
            break;
        }
        case cate::Chat_AllianceMember_ShareMail:
            // The line remains the sharer's own, so isSys and the icon are not touched.
            // sharedReport writes the content itself and text stays unset, which keeps the
            // assignment after the switch from overwriting it.
            system = false;
            sharedReport(line, context);
            break;
        // Any other messageId is an ordinary line: its content and icon stay, and only
        // table_content has been filled.
        default:
            system = false;
            break;
    }
    if (text) line.content = std::move(*text);
    if (system) {
        line.isSys = true;
        line.iconID = kSystemIcon;
    }
    return true;
}

// The first value of the result is true for the king's login alone. A kind without an announcement
// gives a single space as its text, not an empty string.
Announcement announcementOf(const ChatRecord& line) {
    const auto f = chatcontent::splitAll(line.content);
    // A value that is not a number counts as 0 seconds.
    auto duration = [](const std::string& s) {
        return functionCommon::getTimeStringBySeconds(double(strictNumber(s).value_or(0)));
    };
    switch (line.messageId) {
        case cate::Chat_Throne_King_Login:
            return {true, i18nText("lab_king_pop_content", {{"name", line.name}})};
        case cate::Chat_Throne_Begin:
            // Unlike the other timed kinds, this one needs a number: without it the blank text is
            // returned instead of a start time of 0 seconds.
            if (!strictNumber(line.content)) return {false, " "};
            return {false, i18nText("throne_announcement_start", {{"time", duration(line.content)}})};
        case cate::Chat_Throne_Winner:
            return {false, i18nText("throne_announcement_win", {{"name", line.name}})};
        case cate::Chat_Throne_Win_NPC:
            return {false, i18nText("throne_announcement_win_npc", {{"allianceName", line.allianceName},
                                                                    {"playerName", line.name},
                                                                    {"npcName", objectName(line.content)}})};
        case cate::Chat_Throne_NPC_Begin_Attack: {
            // A time of 0, and equally a missing or unreadable one, selects the wording for an
            // attack that starts now; any other value selects the one that counts down to it.
            const char* key = strictNumber(field(f, 2)).value_or(0) == 0 ? "throne_defense_startoff"
                                                                         : "throne_announcement_npc_attack";
            return {false, i18nText(key, {{"npcName", objectName(field(f, 1))}, {"time", duration(field(f, 2))}})};
        }
        case cate::Chat_Throne_NPC_Begin_Refresh:
            return {false, i18nText("throne_announcement_npc_refresh",
                                    {{"npcName", objectName(field(f, 1))}, {"time", duration(field(f, 2))}})};
        case cate::Chat_LuckDraw_Faicaile6666:
            return {false, i18nText("happy_coin_news_pop_content", {{"pName", line.content}, {"pNum", 6666}})};
        case cate::Chat_AllianceHornMarquee:
            return {false, i18nText("chat_horn_marquee", {{"name", line.allianceName}})};
        case cate::Chat_MonsterPoint:
            // Field 2 is skipped: "88,5,120,340" names object 88 at x 120, y 340. The coordinates
            // are passed on as text, so a missing one shows as empty.
            return {false, i18nText("boss_activity_notice",
                                    {{"name", objectName(field(f, 1))}, {"x", field(f, 3)}, {"y", field(f, 4)}})};
        default:
            return {false, " "};
    }
}

}  // namespace varo::systemlines
