#include "app/models/pve/PVEMgr.h"
#include "app/ModuleCatalogue.h"

#include "app/constant/ViewEventEnum.h"
#include "app/constant/globalcmd.h"
#include "app/models/ManagerSupport.h"
#include "app/models/RecordFields.h"
#include "app/models/general/CmdPB.h"
#include "app/util/gViewEvent.h"

namespace varo {

namespace {

std::vector<ChapterState> readChapters(const plat::Record& list) {
    std::vector<ChapterState> out;
    for (const auto& c : list)
        out.push_back({plat::field<int64_t>(c, "chapterID", 0), plat::field<bool>(c, "open", false),
                       plat::field<bool>(c, "cross", false)});
    return out;
}

}  // namespace

PVEMgr::PVEMgr(const plat::Record& properties) : Manager(properties), WithModuleEvent(this), WithIDEvent(this) {
    using namespace globalcmd;
    addReplyRows({replyRow(CMD_GAME_ZONEBATTLE, STC_REQUEST_ZONEDATA_BACK, "tutorial.ChapterListPB",
                           [this](const plat::Record& body) { ZoneDataRsp(body); })});
    CmdPB::registerpbformodule("PVE");
}

void PVEMgr::ReqPVEData() { sendHeaderOnly(globalcmd::CMD_GAME_ZONEBATTLE, globalcmd::CTS_REQUEST_ZONEDATA); }

void PVEMgr::clearData() {
    vitality_ = 0;
    money_ = 0;
    chapters_.clear();
    explores_.clear();
}

void PVEMgr::ZoneDataRsp(const plat::Record& body) {
    vitality_ = plat::field<int64_t>(body, "vitality", 0);
    money_ = plat::field<int64_t>(body, "money", 0);
    chapters_ = readChapters(listField(body, "chapterList"));
    explores_ = readChapters(listField(body, "exploreList"));
    sendInitNotice("PVEMgr");
    gViewEvent().dispatchEvent(plat::Event::named(ViewEventEnum::event_pve_get_reward_success));
}

namespace {
const ManagerRegistration<PVEMgr> registration{"PVEMgr"};
}  // namespace

}  // namespace varo
