/*
 * Asks the server for a player by id and turns three message bodies into plain structs: a person,
 * a list of players and a list of cities. Each read function hands CmdPB::readbody a type name and
 * a converter, and the converters copy fields by name, so a missing field becomes a default
 * instead of failing the read. The CmdReply constants tie each command and action pair to its read
 * function, and the same constants are given to decodeAhead during static initialisation.
 */
#include "app/command/OtherCmd.h"

#include <nlohmann/json.hpp>

#include "app/command/CmdPB.h"
#include "app/command/DecodeAhead.h"
#include "app/command/RecordFields.h"
#include "app/constant/globalcmd.h"

namespace varo::OtherCmd {

namespace {

using plat::field;

// Each of these names serves both the read function and the decodeAhead entry of its reply, and
// this one the request too; the uses must agree on the type.
constexpr const char* kPersonInfoPB = "tutorial.PersonInfoPB";
constexpr const char* kPlayerListPB = "tutorial.NotityPlayerListPB";
constexpr const char* kCityListPB = "tutorial.NotityCityListPB";

// Gives 0 for an absent field, so callers cannot tell it from a 0 that was sent.
int64_t whole(const plat::Record& r, const char* key) { return field<int64_t>(r, key, 0); }

PlayerData playerOf(const plat::Record& r) {
    PlayerData p;
    p.playerID = whole(r, "playerID");
    p.playerName = plat::textField(r, "playerName");
    p.icon = whole(r, "icon");
    p.power = whole(r, "power");
    p.kills = whole(r, "kills");
    p.kingdom = whole(r, "kingdom");
    p.aid = whole(r, "aid");
    p.allianceName = plat::textField(r, "allianceName");
    p.allianceTay = plat::textField(r, "allianceTay");
    p.InAlliance = field<bool>(r, "InAlliance", false);
    p.alliancePost = whole(r, "alliancePost");
    p.AllHeraldryTop = whole(r, "AllHeraldryTop");
    p.AllHeraldryBottom = whole(r, "AllHeraldryBottom");
    p.vipLv = whole(r, "vipLv");
    p.vipBuff = whole(r, "vipBuff");
    p.marchIcon = whole(r, "marchIcon");
    p.throneTitleID = whole(r, "throneTitleID");
    p.AllianceLoyalty = whole(r, "AllianceLoyalty");
    p.BattleWin = whole(r, "BattleWin");
    p.BattleLost = whole(r, "BattleLost");
    p.AttackWin = whole(r, "AttackWin");
    p.AttackLost = whole(r, "AttackLost");
    p.DefenseWin = whole(r, "DefenseWin");
    p.DefenseLost = whole(r, "DefenseLost");
    p.BattleRatio = field<double>(r, "BattleRatio", 0);
    p.TroopSkilled = whole(r, "TroopSkilled");
    p.TroopsLost = whole(r, "TroopsLost");
    p.CityDestroy = whole(r, "CityDestroy");
    p.CityLost = whole(r, "CityLost");
    p.KillMonster = whole(r, "KillMonster");
    return p;
}

CityData cityOf(const plat::Record& r) {
    // Refers into r, or to a shared empty record when there is no point; in that case all three
    // coordinates below become 0.
    const plat::Record& point = recordField(r, "point");
    CityData c;
    c.playerID = whole(r, "playerID");
    c.cityID = objectIdField(recordField(r, "cityID"));
    c.cityName = plat::textField(r, "cityName");
    c.point = {whole(point, "kingdom"), whole(point, "x"), whole(point, "y")};
    c.cityLv = whole(r, "cityLv");
    c.surFace = whole(r, "surFace");
    c.cityState = whole(r, "cityState");
    c.warFree = whole(r, "warFree");
    c.embassyMarchSize = whole(r, "embassyMarchSize");
    c.embassyCapacity = whole(r, "embassyCapacity");
    return c;
}

// The values are placed by position, err first; err is passed on unexamined, so the caller has to
// look at it.
PersonInfo personOf(const plat::Record& b) { return {whole(b, "err"), whole(b, "playerID")}; }

PlayerList playersOf(const plat::Record& b) {
    PlayerList out;
    // An absent listData is read as an empty list, so the result is an empty PlayerList, not a
    // failure.
    for (const auto& r : listField(b, "listData")) out.listData.push_back(playerOf(r));
    return out;
}

CityList citiesOf(const plat::Record& b) {
    CityList out;
    for (const auto& r : listField(b, "listData")) out.listData.push_back(cityOf(r));
    return out;
}

}  // namespace

void registerallpbfiles() { CmdPB::registerpbformodule("Notity"); }

void sendGetPlayerByID(int64_t playerID) {
    // Only playerID is filled in; the reply comes separately, under the action named in
    // GetPlayerByIDBack.
    CmdPB::sendpbtable(globalcmd::CMD_GAME_INIT, globalcmd::CTS_GET_PLAYER_BYID, {{"playerID", playerID}},
                       kPersonInfoPB);
}

std::optional<PersonInfo> readGetPlayerByID(plat::CommandMessage& message) {
    return CmdPB::readbody(kPersonInfoPB, message, personOf);
}

std::optional<PlayerList> readPlayerData(plat::CommandMessage& message) {
    return CmdPB::readbody(kPlayerListPB, message, playersOf);
}

std::optional<CityList> readCityData(plat::CommandMessage& message) {
    return CmdPB::readbody(kCityListPB, message, citiesOf);
}

// Constant initialisation makes these three ready before dynamic initialisation runs, which is
// when decodedAhead below reads them.
constinit const CmdReply<PersonInfo> GetPlayerByIDBack{globalcmd::CMD_GAME_INIT, globalcmd::STC_GET_PLAYER_BYID_BACK,
                                                       readGetPlayerByID};
constinit const CmdReply<PlayerList> PlayerDataPush{globalcmd::CMD_NOTITY_MODULE, globalcmd::STC_NOTITY_PLAYERDATA,
                                                    readPlayerData};
constinit const CmdReply<CityList> CityDataPush{globalcmd::CMD_NOTITY_MODULE, globalcmd::STC_NOTITY_CITYDATA,
                                                readCityData};

namespace {
// Large bodies of these replies are decoded on the network thread.
const bool decodedAhead =
    CmdPB::decodeAhead({CmdPB::aheadBody(GetPlayerByIDBack, kPersonInfoPB),
                        CmdPB::aheadBody(PlayerDataPush, kPlayerListPB), CmdPB::aheadBody(CityDataPush, kCityListPB)});
}  // namespace

}  // namespace varo::OtherCmd
