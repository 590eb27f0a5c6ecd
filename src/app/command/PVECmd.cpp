/*
 * Requests the campaign state and converts its reply into a ChapterList. The request function
 * returns nothing; ZoneDataBack pairs the reply's command and action with readChapterListPB, which
 * lets readbody apply chapterListOf to the body.
 */
#include "app/command/PVECmd.h"

#include <nlohmann/json.hpp>

#include "app/command/CmdPB.h"
#include "app/command/DecodeAhead.h"
#include "app/command/RecordFields.h"
#include "app/constant/globalcmd.h"

namespace varo::PVECmd {

namespace {

constexpr const char* kChapterListPB = "tutorial.ChapterListPB";

// Keeps the order and number of the entries; one with just chapterID 3 and open true becomes {3,
// true, false}.
std::vector<ChapterState> chaptersOf(const plat::Record& list) {
    std::vector<ChapterState> out;
    for (const auto& c : list)
        out.push_back({plat::field<int64_t>(c, "chapterID", 0), plat::field<bool>(c, "open", false),
                       plat::field<bool>(c, "cross", false)});
    return out;
}

// Filled by position: the two lists share a type, so swapping them would still compile.
ChapterList chapterListOf(const plat::Record& body) {
    return {plat::field<int64_t>(body, "vitality", 0), plat::field<int64_t>(body, "money", 0),
            chaptersOf(listField(body, "chapterList")), chaptersOf(listField(body, "exploreList"))};
}

}  // namespace

void registerallpbfiles() { CmdPB::registerpbformodule("PVE"); }

void sendPVEData() { CmdPB::sendcmdcallback(globalcmd::CMD_GAME_ZONEBATTLE, globalcmd::CTS_REQUEST_ZONEDATA, nullptr); }

std::optional<ChapterList> readChapterListPB(plat::CommandMessage& message) {
    return CmdPB::readbody(kChapterListPB, message, chapterListOf);
}

constinit const CmdReply<ChapterList> ZoneDataBack{globalcmd::CMD_GAME_ZONEBATTLE, globalcmd::STC_REQUEST_ZONEDATA_BACK,
                                                   readChapterListPB};

namespace {
// Large bodies of these replies are decoded on the network thread.
const bool decodedAhead = CmdPB::decodeAhead({CmdPB::aheadBody(ZoneDataBack, kChapterListPB)});
}  // namespace

}  // namespace varo::PVECmd
