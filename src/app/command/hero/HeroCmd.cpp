/*
 * Builds the hero requests and decodes their answers into the plain structs of the header. Most
 * requests are assembled as a Record and encoded under a schema name; adding experience writes its
 * fields straight into the body instead. Each reply constant joins a module, an action and a
 * reader, and the reader hands readbody a function that copies one Record into a struct. Those
 * functions share the helpers for skills, talents and equipment, so a change in one helper reaches
 * several replies. The only state kept between calls is the field table in sendAddHeroEXP.
 */
#include "app/command/hero/HeroCmd.h"

#include "platform/core/Record.h"

#include "app/ModuleCatalogue.h"
#include "app/command/BodyFields.h"
#include "app/command/CmdPB.h"
#include "app/command/DecodeAhead.h"
#include "app/command/RecordFields.h"
#include "app/constant/globalcmd.h"

namespace varo::HeroCmd {

namespace {

// Each of these names serves both directions: a request is encoded and its answer decoded under
// the same one. A schema therefore holds the fields of both, and a sender fills just those its
// request needs.
constexpr const char* kHeroData = "tutorial.HeroData";
constexpr const char* kAddExpPB = "tutorial.AddExpPB";
constexpr const char* kReviveHeroPB = "tutorial.ReviveHeroPB";
constexpr const char* kHeroDetailPB = "tutorial.HeroDetailPB";
constexpr const char* kHeroDetailListPB = "tutorial.HeroDetailListPB";
constexpr const char* kHeroPostPB = "tutorial.HeroPostPB";
constexpr const char* kNamePB = "tutorial.NamePB";
constexpr const char* kChangeNamePB = "tutorial.ChangeNamePB";
constexpr const char* kBlackMailPB = "tutorial.BlackailHeroPB";

using plat::field;
namespace gc = globalcmd;

// These two key names are the nested form of an id in every request here that is built as a
// Record.
plat::Record pairRecord(ObjectIdPair pair) { return {{"ObjectID", pair.ObjectID}, {"PrivateID", pair.PrivateID}}; }

// Used for the full hero row and for the short HeroReply alike. A missing number reads as 0, so an
// absent skillPoint looks the same as having none left.
SkillList skillListOf(const plat::Record& r) {
    SkillList out;
    for (const auto& s : listField(r, "skillData"))
        out.skillData.push_back({field<int64_t>(s, "key", 0), field<int64_t>(s, "value", 0)});
    out.skillPoint = field<int64_t>(r, "skillPoint", 0);
    return out;
}

// Takes the list itself, not the record around it. In each element the index lies at the top,
// while the time and the bonuses lie one level down under "skillData", which here is a single
// record and not the list of that name in skillListOf.
std::vector<TalentSlot> talentSlotsOf(const plat::Record& list) {
    std::vector<TalentSlot> out;
    for (const auto& s : list) {
        TalentSlot slot;
        slot.index = field<int64_t>(s, "index", 0);
        const plat::Record& data = recordField(s, "skillData");
        slot.timeInfo = timeInfoField(recordField(data, "timeInfo"));
        const plat::Record& battle = recordField(data, "battleData");
        // Tells a slot that carried an empty bonus list from one that carried none: {"buffList":
        // []} gives true with no buffs, a missing battleData gives false with no buffs. The size
        // of buffList alone could not show this.
        slot.hasBattleData = battle.is_object() && battle.contains("buffList");
        for (const auto& b : listField(battle, "buffList"))
            slot.buffList.push_back({field<int64_t>(b, "buffID", 0), field<double>(b, "value", 0)});
        out.push_back(std::move(slot));
    }
    return out;
}

// The two lists of a row start empty and are filled before the row is moved into the result. An
// element of belongList is an id pair itself, unlike the equipSlot elements in heroRowOf, which
// wrap theirs in "Object".
std::vector<EquipRow> equipRowsOf(const plat::Record& list) {
    std::vector<EquipRow> out;
    for (const auto& e : list) {
        EquipRow row{objectIdField(recordField(e, "equipID")), field<int64_t>(e, "lv", 0), {}, {}};
        for (const auto& b : listField(e, "belongList")) row.belongList.push_back(objectIdField(b));
        for (const auto& g : listField(e, "gemSlot"))
            row.gemSlot.push_back({field<int64_t>(g, "index", 0), field<int64_t>(g, "gemID", 0)});
        out.push_back(std::move(row));
    }
    return out;
}

// Serves the answer about one hero and each element of the list answer. The braces fill HeroDetail
// in the order its members are declared, so a member moved in the header must be moved here too.
HeroDetail detailOf(const plat::Record& r) {
    return {field<int64_t>(r, "playerID", 0), objectIdField(recordField(r, "heroID")),
            heroRowOf(recordField(r, "heroData")), equipRowsOf(listField(r, "equipData")),
            field<int64_t>(r, "post", 0)};
}

// Decodes all the answers sent under the HeroData schema: skill raises, point resets, stars and
// talents. What an answer leaves out becomes 0 or an empty list, so a caller should take just the
// parts that belong to its request. shopID and err are both plain numbers, and exchanging them
// would still compile.
HeroReply heroReplyOf(const plat::Record& r) {
    return {objectIdField(recordField(r, "Object")), skillListOf(recordField(r, "skillList")),
            field<int64_t>(r, "shopID", 0), talentSlotsOf(listField(r, "skillSoltDataList")),
            field<int64_t>(r, "err", 0)};
}

// The presence of the key decides, not the text: a reply with an empty nameStr gives a set but
// empty string, one without the key gives nullopt.
NameReply nameReplyOf(const plat::Record& r) {
    NameReply out{field<int64_t>(r, "err", 0), std::nullopt};
    if (r.is_object() && r.contains("nameStr")) out.nameStr = plat::textField(r, "nameStr");
    return out;
}

// The "Object" key belongs to the HeroData schema. The bodies of other schemas name the hero under
// "heroID" or "objectID", so this helper does not fit them.
plat::Record heroBody(int64_t oid, int64_t pid) { return {{"Object", pairRecord({oid, pid})}}; }

// Fixes the module and the schema, leaving the action to the caller. The body must therefore use
// the HeroData fields.
void sendHero(int action, const plat::Record& body) {
    CmdPB::sendpbtable(gc::CMD_HERO_MODULE, action, body, kHeroData);
}

}  // namespace

// Walks the row part by part: base property, name, equipment, skills, talents. It is outside the
// unnamed namespace because the header offers it to other modules; detailOf uses it here as well.
HeroRow heroRowOf(const plat::Record& r) {
    HeroRow out;
    const plat::Record& base = recordField(r, "baseProperty");
    // Filled by position in the order HeroBaseProperty declares its members. The first five are
    // all whole numbers, so a changed order there would compile and mix up the values.
    out.baseProperty = {field<int64_t>(base, "exp", 0),
                        field<int64_t>(base, "layer", 0),
                        field<int64_t>(base, "lv", 0),
                        field<int64_t>(base, "state", 0),
                        field<int64_t>(base, "star", 0),
                        objectIdField(recordField(base, "capturedCityID")),
                        field<int64_t>(base, "capturedPlayerID", 0),
                        field<bool>(base, "isBlackmail", false),
                        timeInfoField(recordField(base, "reviveTime"))};
    const plat::Record& name = recordField(r, "heroName");
    out.heroName = {field<int64_t>(name, "flag", 0), plat::textField(name, "nameStr")};
    // No element is skipped, because the position is the slot number: element 0 is slot 1 and
    // element 2 is slot 3. Dropping the empty ones would shift every later piece to a wrong slot.
    for (const auto& slot : listField(r, "equipSlot"))
        out.equipSlot.push_back(objectIdField(recordField(slot, "Object")));
    out.skillList = skillListOf(recordField(r, "skillList"));
    out.skillSoltDataList = talentSlotsOf(listField(r, "skillSoltDataList"));
    return out;
}

void registerallpbfiles() { CmdPB::registerpbformodule("Hero"); }

namespace {
// A skill raise names the skill alone: the server knows its level.
void sendSkillRaise(int action, int64_t oid, int64_t pid, int64_t skillID) {
    // For hero (5, 9) and skill 12 the body is {"Object": {"ObjectID": 5, "PrivateID": 9},
    // "skillList": {"skillData": [{"key": 12}]}}. The skill sits in a list of one because the
    // schema shares that field with the answer, which skillListOf reads.
    plat::Record body = heroBody(oid, pid);
    body["skillList"] = {{"skillData", plat::Record::array({{{"key", skillID}}})}};
    sendHero(action, body);
}
}  // namespace

void sendUpgradeSkill(int64_t oid, int64_t pid, int64_t skillID) {
    sendSkillRaise(gc::CTS_UPGRADE_SKILL, oid, pid, skillID);
}

// Differs from sendUpgradeSkill in the action alone; the answer has its own action too but goes
// through the same reader.
void sendUpgradeSkillFull(int64_t oid, int64_t pid, int64_t skillID) {
    sendSkillRaise(gc::CTS_UPGRADE_SKILL_ALL, oid, pid, skillID);
}

void sendResetSkillPoint(int64_t oid, int64_t pid) { sendHero(gc::CTS_RESET_SKILL_POINT, heroBody(oid, pid)); }

// The reset body with the shop id added at the top level, beside "Object", where heroReplyOf also
// looks for it in the answer.
void sendBuyUseResetSkillPoint(int64_t oid, int64_t pid, int64_t shopID) {
    plat::Record body = heroBody(oid, pid);
    body["shopID"] = shopID;
    sendHero(gc::CTS_BUYUSE_RESET_SKILL_POINT, body);
}

void sendAddHeroEXP(ObjectIdPair hero, std::optional<ObjectIdPair> item, bool buy, std::optional<int64_t> shopID,
                    int64_t count) {
    // Built once, at the first call, and reused. The numbers passed to the writer below are
    // positions in this list: 0 is heroID, 1 propID, 2 buy, 3 shopID and 4 count, so reordering
    // the names means renumbering the writes. With no item but a shop id, positions 0, 2, 3 and 4
    // are written and propID stays out, rather than being sent as a pair of zeros.
    static const plat::pb::WriteFields exp(kAddExpPB, {"heroID", "propID", "buy", "shopID", "count"});
    CmdPB::sendpbbody(gc::CMD_HERO_MODULE, gc::CTS_ADD_EXP_OBJECT, exp, [&](plat::pb::BodyWriter& w) {
        bodyfields::writeObjectId(w, 0, hero);
        if (item) bodyfields::writeObjectId(w, 1, *item);
        w.truth(2, buy);
        if (shopID) w.whole(3, *shopID);
        w.whole(4, count);
    });
}

void sendReviveHero(ObjectIdPair hero) {
    CmdPB::sendpbtable(gc::CMD_HERO_MODULE, gc::CTS_REVIVE_HERO, {{"heroID", pairRecord(hero)}}, kReviveHeroPB);
}

void sendReqOtherHeroData(int64_t playerID, ObjectIdPair hero) {
    CmdPB::sendpbtable(gc::CMD_HERO_MODULE, gc::CTS_OTHER_HEOR_DATA,
                       {{"playerID", playerID}, {"heroID", pairRecord(hero)}}, kHeroDetailPB);
}

void sendReqOtherHeroListData(int64_t playerID) {
    CmdPB::sendpbtable(gc::CMD_HERO_MODULE, gc::CTS_OTHER_HEORLIST_DATA, {{"playerID", playerID}}, kHeroDetailListPB);
}

// Goes to the city module, unlike the other requests here. SetHeroPositionBack is bound to that
// module as well, and the two must stay in step.
void sendSetHeroPosition(ObjectIdPair hero, int64_t position) {
    CmdPB::sendpbtable(gc::CMD_CITY_MODULE, gc::CTS_SET_CITY_POSITION,
                       {{"heroID", pairRecord(hero)}, {"position", position}}, kHeroPostPB);
}

// The key here is "objectID" with a small first letter, neither "heroID" nor "Object" as in the
// other bodies.
void sendChangeHeroName(ObjectIdPair hero, const std::string& name) {
    CmdPB::sendpbtable(gc::CMD_HERO_MODULE, gc::CTS_CHANGE_HERONAME,
                       {{"objectID", pairRecord(hero)}, {"nameStr", name}}, kNamePB);
}

// Names its target by an index and a city instead of a hero id, the same way sendBlackMailHero
// does.
void sendChangeOtherHeroName(int64_t index, ObjectIdPair cityID, const std::string& name) {
    CmdPB::sendpbtable(gc::CMD_HERO_MODULE, gc::CTS_CHANGE_OTHER_HERONAME,
                       {{"index", index}, {"cityID", pairRecord(cityID)}, {"nameStr", name}}, kChangeNamePB);
}

void sendUpDateHeroStar(ObjectIdPair hero) {
    sendHero(gc::CTS_UPDATE_HEROSTAR, heroBody(hero.ObjectID, hero.PrivateID));
}

// The talent id travels as the index of a single slot, the key talentSlotsOf reads back: talent 4
// gives "skillSoltDataList": [{"index": 4}].
void sendUseActiveSkill(ObjectIdPair hero, int64_t talentID) {
    plat::Record body = heroBody(hero.ObjectID, hero.PrivateID);
    body["skillSoltDataList"] = plat::Record::array({{{"index", talentID}}});
    sendHero(gc::CTS_USEACTIVE_SKILL, body);
}

void sendBlackMailHero(ObjectIdPair cityID, int64_t index) {
    CmdPB::sendpbtable(gc::CMD_HERO_MODULE, gc::CTS_BLACKMAIL_HERO, {{"index", index}, {"cityID", pairRecord(cityID)}},
                       kBlackMailPB);
}

// Shares its schema with sendBlackMailHero but fills other fields: the payment names the hero, the
// demand an index and a city.
void sendPayRansomHero(ObjectIdPair hero) {
    CmdPB::sendpbtable(gc::CMD_HERO_MODULE, gc::CTS_PAYRANSOM, {{"heroID", pairRecord(hero)}}, kBlackMailPB);
}

// Also the reader of UpgradeSkillFullBack, so a change here affects both kinds of raise.
std::optional<HeroReply> readUpgradeSkill(plat::CommandMessage& m) {
    return CmdPB::readbody(kHeroData, m, heroReplyOf);
}
std::optional<HeroReply> readResetSkillPoint(plat::CommandMessage& m) {
    return CmdPB::readbody(kHeroData, m, heroReplyOf);
}
std::optional<HeroReply> readBuyUseResetSkillPoint(plat::CommandMessage& m) {
    return CmdPB::readbody(kHeroData, m, heroReplyOf);
}
std::optional<AddExpReply> readAddHeroEXP(plat::CommandMessage& m) {
    // The plus sign turns the lambda into an ordinary function pointer, the same kind of argument
    // as the named functions passed elsewhere. This works only while the lambda captures nothing.
    return CmdPB::readbody(
        kAddExpPB, m, +[](const plat::Record& r) {
            return AddExpReply{objectIdField(recordField(r, "heroID")),
                               objectIdField(recordField(r, "propID")),
                               field<bool>(r, "buy", false),
                               field<int64_t>(r, "shopID", 0),
                               field<int64_t>(r, "count", 0),
                               field<int64_t>(r, "err", 0)};
        });
}
std::optional<ReviveReply> readReviveHero(plat::CommandMessage& m) {
    return CmdPB::readbody(
        kReviveHeroPB, m, +[](const plat::Record& r) {
            return ReviveReply{objectIdField(recordField(r, "heroID")), field<int64_t>(r, "err", 0)};
        });
}
std::optional<HeroDetail> readReqOtherHeroData(plat::CommandMessage& m) {
    return CmdPB::readbody(kHeroDetailPB, m, detailOf);
}
// The posts come in a list of their own beside the heroes, so a hero's post is found by matching
// heroID in heroPostList. The post inside each HeroDetail is not filled from that list.
std::optional<HeroDetailList> readReqOtherHeroListData(plat::CommandMessage& m) {
    return CmdPB::readbody(
        kHeroDetailListPB, m, +[](const plat::Record& r) {
            HeroDetailList out{field<int64_t>(r, "playerID", 0), {}, {}};
            for (const auto& h : listField(r, "heroList")) out.heroList.push_back(detailOf(h));
            for (const auto& p : listField(r, "heroPostList"))
                out.heroPostList.push_back({objectIdField(recordField(p, "heroID")), field<int64_t>(p, "position", 0)});
            return out;
        });
}
std::optional<PostReply> readSetHeroPosition(plat::CommandMessage& m) {
    return CmdPB::readbody(
        kHeroPostPB, m, +[](const plat::Record& r) {
            return PostReply{objectIdField(recordField(r, "heroID")), field<int64_t>(r, "position", 0),
                             field<int64_t>(r, "err", 0)};
        });
}
std::optional<NameReply> readChangeHeroName(plat::CommandMessage& m) {
    return CmdPB::readbody(kNamePB, m, nameReplyOf);
}
// Yields just the error and the name. The index and city of the request are not passed on, so a
// caller that needs them must remember them.
std::optional<NameReply> readChangeOtherHeroName(plat::CommandMessage& m) {
    return CmdPB::readbody(kChangeNamePB, m, nameReplyOf);
}
std::optional<HeroReply> readUpDateHeroStar(plat::CommandMessage& m) {
    return CmdPB::readbody(kHeroData, m, heroReplyOf);
}
std::optional<HeroReply> readUseActiveSkill(plat::CommandMessage& m) {
    return CmdPB::readbody(kHeroData, m, heroReplyOf);
}
// Reads three messages: the answer to a demand, the answer to a payment and the push. Fields that
// a message leaves out read as zeros, so which ones count depends on the message. The braces
// follow the member order of BlackMailReply, where err stands in the middle and not at the end.
std::optional<BlackMailReply> readBlackailHeroPB(plat::CommandMessage& m) {
    return CmdPB::readbody(
        kBlackMailPB, m, +[](const plat::Record& r) {
            return BlackMailReply{field<int64_t>(r, "index", 0), objectIdField(recordField(r, "cityID")),
                                  field<int64_t>(r, "err", 0), objectIdField(recordField(r, "heroID")),
                                  field<int64_t>(r, "playerID", 0)};
        });
}

// These constants are initialised before any dynamic initialiser runs, so start-up code such as
// decodedAhead below can use them whatever the order of the source files.
constinit const CmdReply<HeroReply> UpgradeSkillBack{gc::CMD_HERO_MODULE, gc::STC_UPGRADE_SKILL_BACK, readUpgradeSkill};
constinit const CmdReply<HeroReply> UpgradeSkillFullBack{gc::CMD_HERO_MODULE, gc::STC_UPGRADE_SKILL_ALL_BACK,
                                                         readUpgradeSkill};
constinit const CmdReply<HeroReply> ResetSkillPointBack{gc::CMD_HERO_MODULE, gc::STC_RESET_SKILL_POINT_BACK,
                                                        readResetSkillPoint};
constinit const CmdReply<HeroReply> BuyUseResetSkillPointBack{
    gc::CMD_HERO_MODULE, gc::STC_BUYUSE_RESET_SKILL_POINT_BACK, readBuyUseResetSkillPoint};
constinit const CmdReply<AddExpReply> AddHeroEXPBack{gc::CMD_HERO_MODULE, gc::STC_ADD_EXP_OBJECT_BACK, readAddHeroEXP};
constinit const CmdReply<ReviveReply> ReviveHeroBack{gc::CMD_HERO_MODULE, gc::STC_REVIVE_HERO_BACK, readReviveHero};
constinit const CmdReply<HeroDetail> OtherHeroDataBack{gc::CMD_HERO_MODULE, gc::STC_OTHER_HEOR_DATA_BACK,
                                                       readReqOtherHeroData};
constinit const CmdReply<HeroDetailList> OtherHeroListDataBack{gc::CMD_HERO_MODULE, gc::STC_OTHER_HEORLIST_DATA_BACK,
                                                               readReqOtherHeroListData};
constinit const CmdReply<PostReply> SetHeroPositionBack{gc::CMD_CITY_MODULE, gc::STC_SET_CITY_POSITION_BACK,
                                                        readSetHeroPosition};
constinit const CmdReply<NameReply> ChangeHeroNameBack{gc::CMD_HERO_MODULE, gc::STC_CHANGE_HERONAME_BACK,
                                                       readChangeHeroName};
constinit const CmdReply<NameReply> ChangeOtherHeroNameBack{gc::CMD_HERO_MODULE, gc::STC_CHANGE_OTHER_HERONAME_BACK,
                                                            readChangeOtherHeroName};
constinit const CmdReply<HeroReply> UpDateHeroStarBack{gc::CMD_HERO_MODULE, gc::STC_UPDATE_HEROSTAR_BACK,
                                                       readUpDateHeroStar};
constinit const CmdReply<HeroReply> UseActiveSkillBack{gc::CMD_HERO_MODULE, gc::STC_USEACTIVE_SKILL_BACK,
                                                       readUseActiveSkill};
// The one reply of this module that is handed to decodeAhead below. The schema name given there
// has to be the one its reader uses, kBlackMailPB.
constinit const CmdReply<BlackMailReply> BlackMailHeroBack{gc::CMD_HERO_MODULE, gc::STC_BLACKMAIL_HERO_BACK,
                                                           readBlackailHeroPB};
constinit const CmdReply<BlackMailReply> BeBlackMailed{gc::CMD_HERO_MODULE, gc::STC_BE_BLACKMAILED, readBlackailHeroPB};
constinit const CmdReply<BlackMailReply> PayRansomBack{gc::CMD_HERO_MODULE, gc::STC_PAYRANSOM_BACK, readBlackailHeroPB};

namespace {
// Constructed during start-up and before decodedAhead, since objects of one source file are
// initialised in the order of their definition. The order against those of other source files is
// not fixed.
const ModuleRegistration VARO_UNIQUE_NAME(registration){"app.command.HeroCmd"};
}  // namespace

namespace {
// Large bodies of these replies are decoded on the network thread.
const bool decodedAhead = CmdPB::decodeAhead({CmdPB::aheadBody(BlackMailHeroBack, kBlackMailPB)});
}  // namespace

}  // namespace varo::HeroCmd
