/*
 * Asks for a player by id and turns message bodies about other players into plain structs. The
 * request is built from a small key-value table, while an incoming message goes through a read
 * function, which hands readbody a message type name and a converter that fills the struct field
 * by field. Each reply object ties a command pair to its read function. The code keeps no state
 * that changes; its last step runs during static initialization and lists the replies for decoding
 * ahead.
 */
#include "app/command/player/OtherCmd.h"

#include "platform/core/Record.h"

#include "app/command/CmdPB.h"
#include "app/command/DecodeAhead.h"
#include "app/command/RecordFields.h"
#include "app/constant/globalcmd.h"

namespace varo::OtherCmd {

namespace {

using plat::field;

// Each name serves both the read function and the decode-ahead entry of its reply, so the two must
// keep using the same constant; this one also goes with the request.
constexpr const char* kPersonInfoPB = "tutorial.PersonInfoPB";
constexpr const char* kPlayerListPB = "tutorial.NotityPlayerListPB";
constexpr const char* kCityListPB = "tutorial.NotityCityListPB";

PlayerData playerOf(const plat::Record& r) {
    PlayerData p;
    p.playerID = wholeField(r, "playerID");
    p.playerName = plat::textField(r, "playerName");
    p.icon = wholeField(r, "icon");
    p.power = wholeField(r, "power");
    p.kills = wholeField(r, "kills");
    p.kingdom = wholeField(r, "kingdom");
    p.aid = wholeField(r, "aid");
    p.allianceName = plat::textField(r, "allianceName");
    p.allianceTay = plat::textField(r, "allianceTay");
    p.InAlliance = field<bool>(r, "InAlliance", false);
    p.alliancePost = wholeField(r, "alliancePost");
    p.AllHeraldryTop = wholeField(r, "AllHeraldryTop");
    p.AllHeraldryBottom = wholeField(r, "AllHeraldryBottom");
    p.vipLv = wholeField(r, "vipLv");
    p.vipBuff = wholeField(r, "vipBuff");
    p.marchIcon = wholeField(r, "marchIcon");
    p.throneTitleID = wholeField(r, "throneTitleID");
    p.AllianceLoyalty = wholeField(r, "AllianceLoyalty");
    p.BattleWin = wholeField(r, "BattleWin");
    p.BattleLost = wholeField(r, "BattleLost");
    p.AttackWin = wholeField(r, "AttackWin");
    p.AttackLost = wholeField(r, "AttackLost");
    p.DefenseWin = wholeField(r, "DefenseWin");
    p.DefenseLost = wholeField(r, "DefenseLost");
    // Read as a double, unlike the counters around it, because a whole number would not keep the
    // fraction.
    p.BattleRatio = field<double>(r, "BattleRatio", 0);
    p.TroopSkilled = wholeField(r, "TroopSkilled");
    p.TroopsLost = wholeField(r, "TroopsLost");
    p.CityDestroy = wholeField(r, "CityDestroy");
    p.CityLost = wholeField(r, "CityLost");
    p.KillMonster = wholeField(r, "KillMonster");
    return p;
}

CityData cityOf(const plat::Record& r) {
    const plat::Record& point = recordField(r, "point");
    CityData c;
    c.playerID = wholeField(r, "playerID");
    c.cityID = objectIdField(recordField(r, "cityID"));
    c.cityName = plat::textField(r, "cityName");
    // The braces fill the point by position: kingdom, then x, then y. Another order would still
    // compile and put the city on a different tile.
    c.point = {wholeField(point, "kingdom"), wholeField(point, "x"), wholeField(point, "y")};
    c.cityLv = wholeField(r, "cityLv");
    c.surFace = wholeField(r, "surFace");
    c.cityState = wholeField(r, "cityState");
    c.warFree = wholeField(r, "warFree");
    c.embassyMarchSize = wholeField(r, "embassyMarchSize");
    c.embassyCapacity = wholeField(r, "embassyCapacity");
    return c;
}

// Filled by position as well: err is the first member of PersonInfo and playerID the second, both
// of one type, so the compiler would not notice a swap.
PersonInfo personOf(const plat::Record& b) { return {wholeField(b, "err"), wholeField(b, "playerID")}; }

PlayerList playersOf(const plat::Record& b) {
    PlayerList out;
    // Records are appended in the order they arrive and are not merged by playerID, so a player
    // sent twice appears twice.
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

// The struct read from the answer holds just an error code and the id; the full player and city
// records are read from the two pushes, which use another command group.
void sendGetPlayerByID(int64_t playerID) {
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

// constinit has these objects ready before any dynamic initialization, so decodedAhead below can
// use them at startup. The extern declarations in the header give these const objects external
// linkage.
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
