/*
 * Sends the titan requests and decodes the titan list and the single-titan answers. Both kinds of
 * answer meet in dataOf, which flattens a titan's two nested records into one TitanData; replyOf
 * and listOf differ in where they find those records. Reform, skill, experience and reset answers
 * all decode as the same titan message, so a caller gets the titan's full state back whichever
 * request it made. The experience request is written field by field, the others go out as records
 * or with no body.
 */
#include "app/command/titan/TaiTanCmd.h"

#include "platform/core/Record.h"

#include "app/ModuleCatalogue.h"
#include "app/command/BodyFields.h"
#include "app/command/CmdPB.h"
#include "app/command/RecordFields.h"
#include "app/constant/globalcmd.h"

namespace varo::TaiTanCmd {

namespace {

constexpr const char* kTitanPB = "tutorial.TitanDataPB";
constexpr const char* kAddExpPB = "tutorial.AddTitanExpPB";
constexpr const char* kListPB = "tutorial.TitanDetailListPB";
namespace gc = globalcmd;

// The fields of "baseProperty" and "titanSkillList" of a titan's record.
TitanData dataOf(const plat::Record& r) {
    const plat::Record& base = recordField(r, "baseProperty");
    const plat::Record& skills = recordField(r, "titanSkillList");
    TitanData d;
    d.lv = wholeField(base, "lv");
    d.exp = wholeField(base, "exp");
    d.hpSum = wholeField(base, "hpSum");
    d.state = wholeField(base, "state");
    d.reformNum = wholeField(base, "reformNum");
    // The three factors are read as doubles, since a whole-number read could not carry a fraction.
    d.groundAtkBuff = plat::field<double>(base, "groundAtkBuff", 0.0);
    d.skyAtkBuff = plat::field<double>(base, "skyAtkBuff", 0.0);
    d.hpAtkBuff = plat::field<double>(base, "hpAtkBuff", 0.0);
    d.skillPoint = wholeField(skills, "titanSkillPoint");
    // Pairs are appended as they come, with no sorting or merging, so a skill id sent twice would
    // appear twice.
    for (const plat::Record& s : listField(skills, "titanSkillData"))
        d.skills.emplace_back(wholeField(s, "key"), wholeField(s, "value"));
    return d;
}

// In a single-titan message the error, the id and the two nested records sit side by side at the
// top, so the same record is passed on to dataOf.
TitanReply replyOf(const plat::Record& r) {
    return {wholeField(r, "err"), objectIdField(recordField(r, "titanID")), dataOf(r)};
}

TitanList listOf(const plat::Record& r) {
    TitanList list;
    // Here the titan's records lie one level deeper, under titanData, with the id beside it;
    // passing e itself to dataOf would look for them at the wrong level.
    for (const plat::Record& e : listField(r, "titanList"))
        list.titanList.push_back({objectIdField(recordField(e, "titanID")), dataOf(recordField(e, "titanData"))});
    return list;
}

}  // namespace

void registerallpbfiles() { CmdPB::registerpbformodule("Titan"); }

void sendReqAllTaiTanData() { CmdPB::sendcmdcallback(gc::CMD_TITAN_MODULE, gc::CTS_TITANLIST_DATA, nullptr); }

void sendReqRepairTaiTan(ObjectIdPair titanID) {
    CmdPB::sendpbtable(gc::CMD_TITAN_MODULE, gc::CTS_REFORM_TITAN, {{"titanID", objectIdRecord(titanID)}}, kTitanPB);
}

// The request reuses the titan message, so the skill has to sit where a titan's skills do: skill 7
// becomes titanSkillList holding a titanSkillData array with the single entry {key: 7}.
void sendReqUpgradeSkill(ObjectIdPair titanID, int64_t skillID) {
    plat::Record skill{{"key", skillID}};
    CmdPB::sendpbtable(
        gc::CMD_TITAN_MODULE, gc::CTS_UPGRADE_TITANSKILL,
        {{"titanID", objectIdRecord(titanID)}, {"titanSkillList", {{"titanSkillData", plat::Record::array({skill})}}}},
        kTitanPB);
}

void sendReqAddTaiTanExp(ObjectIdPair titanID, ObjectIdPair propID, std::optional<ExpPurchase> purchase,
                         std::optional<int64_t> count) {
    static const plat::pb::WriteFields exp(kAddExpPB, {"titanID", "propID", "buy", "shopID", "count"});
    // The numbers in the writes are positions in the name list above: 0 titanID, 1 propID, 2 buy,
    // 3 shopID, 4 count.
    CmdPB::sendpbbody(gc::CMD_TITAN_MODULE, gc::CTS_ADD_TITANEXP_OBJECT, exp, [&](plat::pb::BodyWriter& w) {
        bodyfields::writeObjectId(w, 0, titanID);
        // An item and a shop row exclude each other: with a purchase propID is left out of the
        // body, whatever the caller passed, and without one shopID is.
        if (!purchase) bodyfields::writeObjectId(w, 1, propID);
        w.truth(2, purchase.has_value());
        if (purchase) w.whole(3, purchase->key);
        // The purchase's number wins over count. A purchase {12, 5} with count 3 sends shopID 12
        // and count 5; no purchase and no count sends 1.
        w.whole(4, purchase ? purchase->num : count.value_or(1));
    });
}

std::optional<TitanList> readReqAllTaiTanData(plat::CommandMessage& m) { return CmdPB::readbody(kListPB, m, listOf); }
std::optional<TitanReply> readReqRepairTaiTan(plat::CommandMessage& m) { return CmdPB::readbody(kTitanPB, m, replyOf); }
std::optional<TitanReply> readReqUpgradeSkill(plat::CommandMessage& m) { return CmdPB::readbody(kTitanPB, m, replyOf); }
// The answer to an experience request is a whole titan, not the request's type.
std::optional<TitanReply> readReqAddTaiTanExp(plat::CommandMessage& m) { return CmdPB::readbody(kTitanPB, m, replyOf); }
// Reads the answers of both reset actions, the plain one and the one that buys the item.
std::optional<TitanReply> readReqRetTaiTanSkill(plat::CommandMessage& m) {
    return CmdPB::readbody(kTitanPB, m, replyOf);
}

constinit const CmdReply<TitanList> TitanListBack{gc::CMD_TITAN_MODULE, gc::STC_TITANLIST_DATA_BACK,
                                                  readReqAllTaiTanData};
constinit const CmdReply<TitanReply> ReformBack{gc::CMD_TITAN_MODULE, gc::STC_REFORM_TITAN_BACK, readReqRepairTaiTan};
constinit const CmdReply<TitanReply> UpgradeSkillBack{gc::CMD_TITAN_MODULE, gc::STC_UPGRADE_TITANSKILL_BACK,
                                                      readReqUpgradeSkill};
constinit const CmdReply<TitanReply> AddExpBack{gc::CMD_TITAN_MODULE, gc::STC_ADD_TIANEXP_OBJECT_BACK,
                                                readReqAddTaiTanExp};
constinit const CmdReply<TitanReply> ResetSkillBack{gc::CMD_TITAN_MODULE, gc::STC_RESET_TITANSKILL_POINT_BACK,
                                                    readReqRetTaiTanSkill};
constinit const CmdReply<TitanReply> BuyResetSkillBack{gc::CMD_TITAN_MODULE, gc::STC_BUYUSE_RESET_TITANSKILL_POINT_BACK,
                                                       readReqRetTaiTanSkill};

namespace {
const ModuleRegistration VARO_UNIQUE_NAME(registration){"app.command.TaiTanCmd"};
}  // namespace

}  // namespace varo::TaiTanCmd
