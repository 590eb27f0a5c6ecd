/*
 * Builds the ground the campaign tests stand on and carries messages both ways. The constructor
 * registers the view event bus and a connection object, routes outgoing commands into `sent` and
 * subscribes `heard` to the campaign's events. A test then plays the server through zoneData or
 * reply and reads what the client asked with sentBody. The free functions at the end make the
 * records such messages carry.
 */
#include "app/campaign/CampaignFixture.h"

#include "app/ModuleMgr.h"
#include "app/command/CmdPB.h"
#include "app/command/Svrconn.h"
#include "app/command/march/ArmyCmd.h"
#include "app/constant/globalcmd.h"
#include "app/models/battle/FightMgr.h"
#include "app/models/campaign/PVEMgr.h"
#include "app/models/gViewEvent.h"
#include "app/support/HandedReplies.h"
#include "app/support/HeardEvents.h"

namespace campaigntest {

using namespace varo;
namespace gc = globalcmd;

FreshRegistry::FreshRegistry() { resetModuleMgrForTests(); }

CampaignFixture::CampaignFixture() {
    gModuleMgr().registerManager("gViewEvent", [](const plat::Record& p) { return std::make_shared<ViewEventBus>(p); });
    gModuleMgr().setObject("svrconn", std::make_shared<Svrconn>(plat::Record{{"id", "svrconn"}}));
    // CmdPB gets the address of a member, so the destructor resets it before that member goes.
    CmdPB::setSvrConn(&sink);
    testutil::useShippedTexts();
    // The army manager registers the zone battle's message type in the game.
    ArmyCmd::registerallpbfiles();
    mgr<PVEMgr>();
    // Heard in the order sent, whichever carries them.
    testutil::hearNames<PVEMgr::UnlockNewZonePve, PVEMgr::UnlockNewChapterPve, PVEMgr::PveGetRewardSuccess,
                        PVEMgr::PveRefreshCount>(mgr<PVEMgr>(), heard, listening_);
    testutil::hearNames<ViewEvents::InitNotice>(gViewEvent(), heard, listening_);
    testutil::hearNames<FightMgr::ZoneBattleFinish>(mgr<FightMgr>(), heard, listening_);
}

CampaignFixture::~CampaignFixture() {
    listening_.clear();
    CmdPB::reset();
}

void CampaignFixture::zoneData(const plat::Record& body) {
    reply(gc::STC_REQUEST_ZONEDATA_BACK, "tutorial.ChapterListPB", body);
}

// A failed assertion here ends this helper, not the test that called it.
void CampaignFixture::reply(int action, const std::string& type, const plat::Record& body) {
    ASSERT_TRUE(testutil::handReply(gc::CMD_GAME_ZONEBATTLE, action, type, body));
}

// Swapping empties `sent`, so the next call sees later requests alone. With no request or several,
// `action` keeps the caller's value; an empty type skips decoding and gives an empty object.
plat::Record CampaignFixture::sentBody(const std::string& type, int* action) {
    std::vector<plat::CommandMessage> got;
    got.swap(sent);
    if (got.size() != 1) return nullptr;
    if (action) *action = static_cast<int>(got[0].Action());
    EXPECT_EQ(got[0].Cmd(), static_cast<uint32_t>(gc::CMD_GAME_ZONEBATTLE));
    if (type.empty()) return plat::Record::object();
    return CmdPB::readbody(type, got[0]).value_or(nullptr);
}

plat::Record zone(int64_t id, bool open, bool cross, int64_t stars) {
    return {{"zoneID", id}, {"open", open}, {"cross", cross}, {"starNum", stars}};
}

plat::Record chapter(int64_t id, bool open, bool cross, plat::Record zones) {
    return {{"chapterID", id}, {"open", open}, {"cross", cross}, {"zoneList", std::move(zones)}};
}

// Takes 0 to 16: firstChapter(2, 3) gives 300000 and 300001 won with 3 stars and 300002 open,
// while 16 marks the chapter won and adds no open zone.
plat::Record firstChapter(int passed, int64_t stars) {
    plat::Record zones = plat::Record::array();
    for (int i = 0; i < passed; ++i) zones.push_back(zone(300000 + i, true, true, stars));
    if (passed < 16) zones.push_back(zone(300000 + passed, true));
    return chapter(310000, true, passed == 16, zones);
}

}  // namespace campaigntest
