/*
 * Writes the mail requests and turns mail replies into plain structs. Replies take one of two
 * forms, a single Mail or a MailList, so readMail and readMailList serve all the CmdReply
 * constants, through mailOf and mailListOf. mailOf builds a mail from one helper per large section
 * and reads the small ones in place. Most requests are built as records and sent with sendpbtable;
 * written mails and id lists go through a field writer instead, because they can carry long lists.
 */
#include "app/command/mail/MailCmd.h"

#include "platform/core/Record.h"

#include "app/command/CmdPB.h"
#include "app/command/DecodeAhead.h"
#include "app/command/RecordFields.h"
#include "app/constant/globalcmd.h"
#include "platform/core/Log.h"
#include "platform/pb/PbWriter.h"

namespace varo::MailCmd {

namespace {

using plat::Record;
namespace gc = globalcmd;

// Requests and replies share these two types, so some requests borrow a field whose name does not
// fit what it carries, as sendShareMail does.
constexpr const char* kMailPB = "tutorial.Mail";
constexpr const char* kMailListPB = "tutorial.MailList";

bool flagField(const Record& r, const char* key) { return plat::field<bool>(r, key, false); }

// Gives exactly one amount per row, in order and with duplicate keys kept. battleOf relies on that
// when it cuts resourceList by the row count.
Amounts amountsOf(const Record& list) {
    Amounts out;
    out.reserve(list.size());
    for (const auto& e : list) out.push_back({wholeField(e, "key"), wholeField(e, "value")});
    return out;
}
Amounts amountsField(const Record& r, const char* key) { return amountsOf(listField(r, key)); }

// An element that yields no number becomes 0 instead of being dropped, so later elements keep
// their positions: a bad second element of three still leaves three values.
std::vector<int64_t> wholeList(const Record& r, const char* key) {
    std::vector<int64_t> out;
    for (const auto& v : listField(r, key)) out.push_back(plat::numberAs<int64_t>(v).value_or(0));
    return out;
}

// The property id is a whole number but its value is read as a double, so a fractional bonus is
// not cut off.
std::vector<PropertyValue> propertyValues(const Record& r, const char* key) {
    std::vector<PropertyValue> out;
    for (const auto& e : listField(r, key))
        out.push_back({wholeField(e, "addPropertyID"), plat::field<double>(e, "value", 0)});
    return out;
}

ObjectIdPair pairField(const Record& r, const char* key) { return objectIdField(recordField(r, key)); }
MapPoint pointField(const Record& r, const char* key) { return mapPointField(recordField(r, key)); }

// Used for both sides of a battle report; the side is known only from the list the army is put in.
BattleArmy armyOf(const Record& r) {
    BattleArmy a;
    a.id = wholeField(r, "id");
    a.heroID = pairField(r, "heroID");
    a.name = plat::textField(r, "name");
    a.exp = wholeField(r, "exp");
    a.titanID = pairField(r, "titanID");
    a.titanLv = wholeField(r, "titanLv");
    a.lostHP = wholeField(r, "lostHP");
    // Each battery keeps its own lostHP, apart from the army's lostHP read above.
    for (const auto& b : listField(r, "batteryDetailPB"))
        a.batteryDetailPB.push_back({wholeField(b, "batteryID"), wholeField(b, "lostHP")});
    a.troops = amountsField(r, "troops");
    a.death = amountsField(r, "death");
    a.wounded = amountsField(r, "wounded");
    a.levelList = wholeList(r, "levelList");
    a.icon = wholeField(r, "icon");
    a.lv = wholeField(r, "lv");
    return a;
}

// A report's list past its bound keeps its first rows (the leading army
// first), logged.
size_t reportRows(const Record& list, const char* key) {
    // A list exactly at the bound passes whole and unlogged; one row more is cut and logged. The
    // key serves only to name the list in the log.
    if (list.size() <= kMostReportRows) return list.size();
    plat::logWarnf("MailCmd: a report's {} of {} rows is cut to {}", key, list.size(), kMostReportRows);
    return kMostReportRows;
}

// Takes the row count first, so rows past the bound are never converted, and an oversized report
// costs no more than a full one.
std::vector<BattleArmy> armiesOf(const Record& list, const char* key) {
    std::vector<BattleArmy> out;
    const size_t n = reportRows(list, key);
    out.reserve(n);
    for (size_t i = 0; i < n; ++i) out.push_back(armyOf(list[i]));
    return out;
}

// Describes a side as a whole, its player, city and bonuses; the side's armies are separate lists
// in the battle result.
BattleSide sideOf(const Record& r) {
    BattleSide s;
    s.id = wholeField(r, "id");
    s.name = plat::textField(r, "name");
    s.cityName = plat::textField(r, "cityName");
    s.cityID = pairField(r, "cityID");
    s.pos = pointField(r, "pos");
    s.power = wholeField(r, "power");
    s.heroID = pairField(r, "heroID");
    // Reads bonuses as doubles: 0.15 has to stay 0.15, where a whole-number read would lose it.
    auto fraction = [](const Record& e, const char* key) { return plat::field<double>(e, key, 0); };
    for (const auto& e : listField(r, "troopBuffData"))
        s.troopBuffData.push_back({wholeField(e, "TroopID"), fraction(e, "AtkBuff"), fraction(e, "SkyAtkBuff"),
                                   fraction(e, "DefBuff"), fraction(e, "HPBuff")});
    // Rows here are keyed by army type and property, while troopBuffData above has one row per
    // troop with four fixed bonuses.
    for (const auto& e : listField(r, "troopsPropertyBuff"))
        s.troopsPropertyBuff.push_back(
            {wholeField(e, "armyType"), wholeField(e, "propertyCate"), fraction(e, "value")});
    s.buffList = propertyValues(r, "buffList");
    s.skillList = wholeList(r, "skillList");
    return s;
}

// Joins both sides, their armies and the spoils into one result. The army lists and resourceList
// are bounded by reportRows; the lists inside a side or an army are not.
BattleResult battleOf(const Record& r) {
    BattleResult b;
    b.win = flagField(r, "win");
    b.isNPC = flagField(r, "isNPC");
    b.battleType = wholeField(r, "battleType");
    b.armyCate = wholeField(r, "armyCate");
    b.pos = pointField(r, "pos");
    b.atkInfo = sideOf(recordField(r, "atkInfo"));
    b.defInfo = sideOf(recordField(r, "defInfo"));
    b.atkArmyList = armiesOf(listField(r, "atkArmyList"), "atkArmyList");
    b.defArmyList = armiesOf(listField(r, "defArmyList"), "defArmyList");
    b.resourceList = amountsField(r, "resourceList");
    // Converts all rows and then shortens the result. The list has one amount per row, so resize
    // never grows it and cannot add empty amounts; a list within the bound keeps its size.
    b.resourceList.resize(reportRows(listField(r, "resourceList"), "resourceList"));
    b.starNum = wholeField(r, "starNum");
    // The combat record is converted by BattleRecordRead, so its layout is handled there and not
    // among these helpers.
    b.allBattleRecordList = BattleRecordRead::newerFormOf(recordField(r, "allBattleRecordList"));
    return b;
}

// A scouting report: whom it concerns, where, and the armies, resources, heroes and bonuses found
// there.
Investigate investigateOf(const Record& r) {
    Investigate v;
    v.point = pointField(r, "point");
    v.invPlayerID = wholeField(r, "invPlayerID");
    v.invData = flagField(r, "invData");
    v.playerID = wholeField(r, "playerID");
    v.city = pairField(r, "city");
    // armyData is a list directly under the report here; in an early warning the same name is a
    // single record holding a list.
    for (const auto& a : listField(r, "armyData"))
        v.armyData.push_back({wholeField(a, "playerID"), amountsField(a, "troop"), wholeList(a, "levelList")});
    // Of blockData only the category is kept.
    v.blockCate = wholeField(recordField(r, "blockData"), "blockCate");
    v.resource = amountsField(r, "resource");
    for (const auto& h : listField(r, "heroData")) {
        // The level and state lie in the nested heroProperty, while the hero's id is on the outer
        // row. The early warning keeps all its hero fields on the row itself.
        const Record& p = recordField(h, "heroProperty");
        v.heroData.push_back({pairField(h, "heroID"), wholeField(p, "lv"), wholeField(p, "state")});
    }
    v.buffData = propertyValues(r, "buffData");
    return v;
}

// Describes an approaching march: its player and city, its heroes, and the army with its start and
// target.
EarlyWarn earlyWarnOf(const Record& r) {
    EarlyWarn w;
    w.playerID = wholeField(r, "playerID");
    w.cityID = pairField(r, "cityID");
    for (const auto& h : listField(r, "heroData"))
        w.heroData.push_back({pairField(h, "heroID"), wholeField(h, "lv"), wholeField(h, "star"),
                              wholeField(h, "state"), flagField(h, "nameFlag"), plat::textField(h, "nameStr")});
    // The name armyData occurs twice: the outer one is the march with its points and load, the
    // inner one the list of troop groups read from it below.
    const Record& march = recordField(r, "armyData");
    w.armyData.playerID = wholeField(march, "playerID");
    w.armyData.outPoint = pointField(march, "outPoint");
    w.armyData.targetPoint = pointField(march, "targetPoint");
    for (const auto& a : listField(march, "armyData"))
        w.armyData.armyData.push_back({amountsField(a, "troop"), wholeList(a, "levelList")});
    w.armyData.resource = amountsField(march, "resource");
    w.armyData.buffData = propertyValues(march, "buffData");
    return w;
}

HeroRelease heroReleaseOf(const Record& r) {
    HeroRelease h;
    h.heroID = pairField(r, "heroID");
    h.playerID = wholeField(r, "playerID");
    h.bePlayerID = wholeField(r, "bePlayerID");
    h.heroLv = wholeField(r, "heroLv");
    h.star = wholeField(r, "star");
    // The name is a record of its own with a flag and a text; both are carried over, and choosing
    // how to show the name is left to the caller.
    const Record& name = recordField(r, "heroName");
    h.nameFlag = flagField(name, "flag");
    h.nameStr = plat::textField(name, "nameStr");
    h.item = amountsField(r, "item");
    return h;
}

// A mail written with no record: an alliance mail lists every member.
void sendWrittenMail(int cmd, int action, const std::string& title, const std::string& content, int64_t mailType,
                     int64_t messageType, int64_t sender, const std::vector<int64_t>& receivers) {
    // The numbers passed to the writer below are positions in this name list, so 0 is mailType and
    // 5 is receiver. Inserting a name in the middle shifts the later ones and would put values
    // into the wrong fields. Being static, the list is built on the first call only.
    static const plat::pb::WriteFields mail(kMailPB,
                                            {"mailType", "title", "content", "messageType", "sender", "receiver"});
    CmdPB::sendpbbody(cmd, action, mail, [&](plat::pb::BodyWriter& w) {
        w.whole(0, mailType);
        w.text(1, title);
        w.text(2, content);
        w.whole(3, messageType);
        w.whole(4, sender);
        w.list(5, receivers);
    });
}

// A list of mails by id, written with no record: a player deletes or marks
// a whole page at once.
void sendMailIds(int action, int64_t playerID, const std::vector<int64_t>& ids) {
    // One field table for each level of the message: the outer list and the mail nested in it.
    static const plat::pb::WriteFields list(kMailListPB, {"playerID", "mail"});
    static const plat::pb::WriteFields mail(kMailPB, {"mailID"});
    CmdPB::sendpbbody(gc::CMD_GAME_MAIL, action, list, [&](plat::pb::BodyWriter& w) {
        w.whole(0, playerID);
        for (int64_t id : ids) {
            // Between open and close, position 0 means the nested mailID; outside it means
            // playerID. For ids 7 and 9 the body holds the player and two mails, one with each id.
            // An empty list sends the player alone.
            w.open(1, mail);
            w.whole(0, id);
            w.close();
        }
    });
}

}  // namespace

// Reads every section regardless of the mail's type, so a section holding defaults says nothing by
// itself. Callers have to choose the section by the mail's own type fields.
Mail mailOf(const Record& r) {
    Mail m;
    m.mailID = wholeField(r, "mailID");
    m.mailType = wholeField(r, "mailType");
    m.mailStatus = wholeField(r, "mailStatus");
    m.title = plat::textField(r, "title");
    m.content = plat::textField(r, "content");
    m.messageType = wholeField(r, "messageType");
    m.sender = wholeField(r, "sender");
    m.sendTime = plat::textField(r, "sendTime");
    m.attachmentStatus = wholeField(r, "attachmentStatus");
    m.item = amountsField(r, "item");
    m.receiver = wholeList(r, "receiver");
    m.err = wholeField(r, "err");
    m.battleResult = battleOf(recordField(r, "battleResult"));
    m.investigate = investigateOf(recordField(r, "investigate"));
    m.earlyWarn = earlyWarnOf(recordField(r, "earlyWarn"));
    const Record& rank = recordField(r, "rankInfo");
    // Filled by member order, as are the sections below. Where neighbours are both whole numbers,
    // a swapped pair compiles without complaint and only shows as wrong data.
    m.rankInfo = {wholeField(rank, "actTitle"), wholeField(rank, "ranking"), amountsField(rank, "reward")};
    m.heroRelease = heroReleaseOf(recordField(r, "heroRelease"));
    const Record& am = recordField(r, "allianceMessage");
    // Four whole numbers in a row: their order must follow the member order of the struct exactly.
    m.allianceMessage = {wholeField(am, "opType"), wholeField(am, "playerID"), wholeField(am, "playerIDT"),
                         wholeField(am, "lv")};
    const Record& gather = recordField(r, "gatherData");
    m.gatherData = {wholeField(gather, "blockID"), pointField(gather, "pos"), amountsField(gather, "resource")};
    const Record& dec = recordField(r, "allianceDec");
    m.allianceDec = {wholeField(dec, "atkPlayerID"), wholeField(dec, "defPlayerID"), pointField(dec, "atkPos"),
                     pointField(dec, "defPos")};
    const Record& death = recordField(r, "deathTroop");
    m.deathTroop = {amountsField(death, "troop"), amountsField(death, "otherTroop"), wholeList(death, "myLevelList"),
                    wholeList(death, "otherLevelList")};
    // Keeps just the amounts in equipData, without the record around them.
    m.equipment = amountsField(recordField(r, "equipment"), "equipData");
    const Record& gold = recordField(r, "getGoldGift");
    m.getGoldGift = {wholeField(gold, "lv"), amountsField(gold, "reward")};
    const Record& goal = recordField(r, "goalReward");
    m.goalReward = {wholeField(goal, "actTitle"), wholeField(goal, "goal"), wholeField(goal, "allianceGoal"),
                    amountsField(goal, "reward")};
    const Record& version = recordField(r, "version");
    m.version = {plat::textField(version, "version"), plat::textField(version, "iosDownloadLink"),
                 plat::textField(version, "androidDownloadLink"), amountsField(version, "itemList")};
    const Record& rename = recordField(r, "changeName");
    m.changeName = {wholeField(rename, "playerID"), pairField(rename, "heroID"), plat::textField(rename, "oldName"),
                    plat::textField(rename, "newName")};
    const Record& tax = recordField(r, "throneTax");
    m.throneTax = {flagField(tax, "isTax"), wholeField(tax, "otherID"), amountsField(tax, "itemList")};
    const Record& ransom = recordField(r, "ransom");
    m.ransom = {wholeField(ransom, "playerID"), amountsField(ransom, "item")};
    // The medal is assigned only when the body really holds a record for it; otherwise the member
    // stays as Mail initializes it. The is_object test comes first because the const lookup with
    // [] is valid only on an object that has the key.
    if (r.is_object() && r.contains("throneMedalOfHonor") && r["throneMedalOfHonor"].is_object()) {
        const Record& medal = r["throneMedalOfHonor"];
        m.throneMedalOfHonor =
            ThroneMedal{plat::textField(medal, "type"), wholeField(medal, "value"), amountsField(medal, "itemList")};
    }
    return m;
}

// Also serves replies that are not pages, such as deletions and the new-mail count, so which
// fields matter depends on the reply that carried it.
MailList mailListOf(const Record& r) {
    MailList l;
    l.playerID = wholeField(r, "playerID");
    l.start = wholeField(r, "start");
    l.size = wholeField(r, "size");
    l.type = wholeField(r, "type");
    l.version = plat::textField(r, "version");
    // Mails keep the order of the body. Their number is not bounded here; the row bound applies
    // inside each battle report.
    for (const auto& m : listField(r, "mail")) l.mail.push_back(mailOf(m));
    l.err = wholeField(r, "err");
    return l;
}

void registerallpbfiles() { CmdPB::registerpbformodule("Mail"); }

// Asks for a window of the list by start and size. mailListOf reads the same five names back, so a
// reply can be matched to the window that was asked for.
void sendReqMailList(int64_t playerID, int64_t start, int64_t size, int64_t etype, const std::string& gameVersion) {
    CmdPB::sendpbtable(
        gc::CMD_GAME_MAIL, gc::CTS_MAIL_GET_MAIL_LIST,
        {{"playerID", playerID}, {"start", start}, {"size", size}, {"type", etype}, {"version", gameVersion}},
        kMailListPB);
}

// Takes the field writer's path, so a long list of receivers never becomes a record.
void sendSendMail(const std::string& title, const std::string& content, int64_t mailType, int64_t messageType,
                  int64_t sender, const std::vector<int64_t>& receivers) {
    sendWrittenMail(gc::CMD_GAME_MAIL, gc::CTS_MAIL_SEND_MAIL, title, content, mailType, messageType, sender,
                    receivers);
}

// All ids go out in one request, answered by DelMailBack.
void sendDelMail(int64_t playerID, const std::vector<int64_t>& mailidlist) {
    sendMailIds(gc::CTS_MAIL_DEL_MAIL, playerID, mailidlist);
}

// Names a type instead of ids, so the caller need not have loaded the mails it deletes.
void sendDelAllMail(int64_t playerID, int64_t etype) {
    CmdPB::sendpbtable(gc::CMD_GAME_MAIL, gc::CTS_MAIL_DEL_ALL_MAIL, {{"playerID", playerID}, {"type", etype}},
                       kMailListPB);
}

void sendMakeReadMail(int64_t playerID, const std::vector<int64_t>& mailidlist) {
    sendMailIds(gc::CTS_MAIL_MAKE_MAIL_AS_READ, playerID, mailidlist);
}

void sendNewMailSize() {
    // Record::object() is an explicit empty object; a default-constructed record would be null
    // instead.
    CmdPB::sendpbtable(gc::CMD_GAME_MAIL, gc::CTS_MAIL_GET_NEW_MAIL_SIZE, Record::object(), kMailListPB);
}

void sendGetItemMail(int64_t mailid) {
    CmdPB::sendpbtable(gc::CMD_GAME_MAIL, gc::CTS_MAIL_GET_ITEM_MAIL, {{"mailID", mailid}}, kMailPB);
}

// Has the same body as sendSendMail but goes to the throne war command, so its answer is
// ThroneMailBack and not SendMailBack. The receiver list is empty because the caller names none.
void sendBattleMail(const std::string& title, const std::string& content, int64_t mailType, int64_t messageType,
                    int64_t sender) {
    sendWrittenMail(gc::CMD_THRONE_WAR_PLAYER_MODULE, gc::CTS_THRONE_MAIL, title, content, mailType, messageType,
                    sender, {});
}

void sendGetAllMailReward(int64_t playerID, int64_t etype) {
    CmdPB::sendpbtable(gc::CMD_GAME_MAIL, gc::CTS_MAIL_GETITEM_ALL_MAIL, {{"playerID", playerID}, {"type", etype}},
                       kMailListPB);
}

// A sharer of 0 means the mail is the player's own, and the receiver field is then left out of the
// request.
void sendGetMailBattleRecord(int64_t mailid, int64_t sharer) {
    Record body = {{"mailID", mailid}};
    // The field is a list, so even a single id is wrapped: sharer 42 is sent as the array [42].
    if (sharer != 0) body["receiver"] = Record::array({sharer});
    CmdPB::sendpbtable(gc::CMD_GAME_MAIL, gc::CTS_MAIL_GET_MAIL_BATTLERECORD, body, kMailPB);
}

void sendShareMail(int64_t mailid, int64_t isWin, int64_t enemyPlayerID, const std::string& enemyName) {
    // Borrows fields of the mail type: err carries the battle's outcome, sender the enemy's id and
    // title the enemy's name. Here err is not an error code.
    CmdPB::sendpbtable(gc::CMD_GAME_MAIL, gc::CTS_SHARE_MAIL,
                       {{"mailID", mailid}, {"err", isWin}, {"sender", enemyPlayerID}, {"title", enemyName}}, kMailPB);
}

// Unlike sendGetMailBattleRecord, this always sends the player id, again as a list of one.
void sendGetShareMail(int64_t mailid, int64_t playerID) {
    Record body = {{"mailID", mailid}};
    body["receiver"] = Record::array({playerID});
    CmdPB::sendpbtable(gc::CMD_GAME_MAIL, gc::CTS_GET_SHARE_MAIL, body, kMailPB);
}

std::optional<MailList> readMailList(plat::CommandMessage& message) {
    return CmdPB::readbody(kMailListPB, message, mailListOf);
}

std::optional<Mail> readMail(plat::CommandMessage& message) { return CmdPB::readbody(kMailPB, message, mailOf); }

// Each constant pairs a reply action with the reader of the form that reply has; a reader for the
// other form would look for fields under the wrong message type. constinit has them ready before
// decodedAhead below is built from them.
constinit const CmdReply<MailList> MailListBack{gc::CMD_GAME_MAIL, gc::STC_MAIL_GET_MAIL_LIST_BACK, readMailList};
constinit const CmdReply<Mail> SendMailBack{gc::CMD_GAME_MAIL, gc::STC_MAIL_SEND_MAIL_BACK, readMail};
// Deletions and read marks answer with a MailList, matching the type their requests are sent in.
constinit const CmdReply<MailList> DelMailBack{gc::CMD_GAME_MAIL, gc::STC_MAIL_DEL_MAIL_BACK, readMailList};
constinit const CmdReply<MailList> DelAllMailBack{gc::CMD_GAME_MAIL, gc::STC_MAIL_DEL_ALL_MAIL_BACK, readMailList};
constinit const CmdReply<MailList> MakeReadBack{gc::CMD_GAME_MAIL, gc::STC_MAIL_MAKE_MAIL_AS_READ_BACK, readMailList};
constinit const CmdReply<MailList> NewMailSizeBack{gc::CMD_GAME_MAIL, gc::STC_MAIL_GET_NEW_MAIL_SIZE_BACK,
                                                   readMailList};
// A notice and not the answer to a request, so it can arrive at any time, also between a list
// request and its reply.
constinit const CmdReply<MailList> NewMailPush{gc::CMD_GAME_MAIL, gc::STC_NOTICE_NEW_MAIL, readMailList};
constinit const CmdReply<Mail> GetItemMailBack{gc::CMD_GAME_MAIL, gc::STC_MAIL_GET_ITEM_MAIL_BACK, readMail};
// The one reply here that comes under the throne war command; all the others use the mail command.
constinit const CmdReply<Mail> ThroneMailBack{gc::CMD_THRONE_WAR_PLAYER_MODULE, gc::STC_THRONE_MAIL_BACK, readMail};
constinit const CmdReply<MailList> GetAllRewardBack{gc::CMD_GAME_MAIL, gc::STC_MAIL_GETITEM_ALL_MAIL_BACK,
                                                    readMailList};
constinit const CmdReply<Mail> BattleRecordBack{gc::CMD_GAME_MAIL, gc::STC_MAIL_GET_MAIL_BATTLERECORD_BACK, readMail};
constinit const CmdReply<Mail> ShareMailBack{gc::CMD_GAME_MAIL, gc::STC_SHARE_MAIL_BACK, readMail};
constinit const CmdReply<Mail> GetShareMailBack{gc::CMD_GAME_MAIL, gc::STC_GET_SHARE_MAIL_BACK, readMail};

namespace {
// A page of full mails or a battle record can be large: decoded off the
// game thread.
const bool decodedAhead =
    CmdPB::decodeAhead({CmdPB::aheadBody(MailListBack, kMailListPB), CmdPB::aheadBody(NewMailPush, kMailListPB),
                        CmdPB::aheadBody(BattleRecordBack, kMailPB), CmdPB::aheadBody(GetShareMailBack, kMailPB)});
}  // namespace

}  // namespace varo::MailCmd
