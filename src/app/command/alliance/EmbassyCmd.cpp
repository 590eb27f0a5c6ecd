/*
 * Requests the embassy's contents, sends one ally's troops home, and turns the answers into an
 * EmbassyList. Both answers have the same body, so one converter and one reader serve them, and a
 * disband is handled as a fresh list.
 */
#include "app/command/alliance/EmbassyCmd.h"

#include "platform/core/Record.h"

#include "app/command/CmdPB.h"
#include "app/command/RecordFields.h"
#include "app/constant/globalcmd.h"
#include "platform/net/CommandMessage.h"

namespace varo::EmbassyCmd {

namespace {

namespace gc = globalcmd;

constexpr const char* kCityDataPB = "tutorial.CityDataPB";
constexpr const char* kDetailPB = "tutorial.EmbassyDetailInfoPB";

EmbassyList embassyListOf(const plat::Record& body) {
    EmbassyList list;
    list.cityID = objectIdField(recordField(body, "cityID"));
    for (const auto& d : listField(recordField(body, "embassyData"), "embassyDetailList")) {
        // The troop list starts empty and is filled below; the row is moved into the result only
        // after its last troop is added.
        EmbassyDetail detail{plat::field<int64_t>(d, "playerID", 0), plat::field<bool>(d, "isArrived", false), {}};
        for (const auto& t : listField(d, "troopDataList"))
            detail.troopDataList.push_back({plat::field<int64_t>(t, "troopID", 0), plat::field<int64_t>(t, "count", 0),
                                            plat::field<int64_t>(t, "lv", 0)});
        list.embassyDetailList.push_back(std::move(detail));
    }
    return list;
}

}  // namespace

void registerallpbfiles() { CmdPB::registerpbformodule("Army"); }

void sendRequestEmbassyList() { CmdPB::sendcmdcallback(gc::CMD_CITY_MODULE, gc::CTS_REQUEST_EMBASSY_LIST, nullptr); }

void sendDisbandEmbassyArmy(int64_t playerID) {
    // Only playerID is filled in, so the request names an ally's whole reinforcement; single
    // troops cannot be chosen.
    CmdPB::sendpbtable(gc::CMD_CITY_MODULE, gc::CTS_DISBAND_EMBASSY_ARMY_LIST, {{"playerID", playerID}}, kDetailPB);
}

std::optional<EmbassyList> readRequestEmbassyList(plat::CommandMessage& message) {
    return CmdPB::readbody(kCityDataPB, message, embassyListOf);
}

constinit const CmdReply<EmbassyList> RequestEmbassyListBack{gc::CMD_CITY_MODULE, gc::STC_REQUEST_EMBASSY_LIST_BACK,
                                                             readRequestEmbassyList};
// Shares the list reader: the body is again a whole embassy, so it can replace the list held
// instead of being merged.
constinit const CmdReply<EmbassyList> DisbandEmbassyArmyBack{
    gc::CMD_CITY_MODULE, gc::STC_DISBAND_EMBASSY_ARMY_LIST_BACK, readRequestEmbassyList};

}  // namespace varo::EmbassyCmd
