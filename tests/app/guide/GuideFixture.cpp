/*
 * Builds the state a guide test starts from and gives it the two ends of the server link. Outgoing
 * commands reach the sink and pile up in `sent`, which finishesSent() decodes and empties;
 * serverList() plays the server's reply.
 */
#include "app/guide/GuideFixture.h"

#include "app/Mgr.h"
#include "app/ModuleMgr.h"
#include "app/command/CmdPB.h"
#include "app/command/Svrconn.h"
#include "app/constant/globalcmd.h"
#include "app/models/gViewEvent.h"
#include "app/support/HandedReplies.h"
#include "app/support/ShownToPlayer.h"

namespace guidetest {

using namespace varo;
namespace gc = globalcmd;

// As a base class this runs before the fixture's members, so the registry is reset before `kit` is
// constructed.
FreshRegistry::FreshRegistry() { resetModuleMgrForTests(); }

GuideFixture::GuideFixture() { setUpManagers(); }

void GuideFixture::newManagerSet() {
    dropModuleMgrForTests();
    setUpManagers();
}

void GuideFixture::setUpManagers() {
    gModuleMgr().registerManager("gViewEvent", [](const plat::Record& p) { return std::make_shared<ViewEventBus>(p); });
    gModuleMgr().setObject("svrconn", std::make_shared<Svrconn>(plat::Record{{"id", "svrconn"}}));
    CmdPB::setSvrConn(&sink);
    testutil::useShippedTexts();
    mgr<GuideMgr>();
    // A new player's list: nothing finished.
    serverList({});
}

// CmdPB was handed the address of `sink`; this body runs while `sink` and `sent` still exist.
GuideFixture::~GuideFixture() { CmdPB::reset(); }

GuideMgr& GuideFixture::guides() { return mgr<GuideMgr>(); }

std::shared_ptr<plat::Node> GuideFixture::target(plat::Vec2 centre, plat::Size size) {
    auto node = plat::Node::create();
    node->setName("guide_test_target");
    node->setContentSize(size);
    // Centres the node on its position: size 100x60 at (320, 480) spans x 270 to 370, y 450 to
    // 510.
    node->setAnchorPoint({0.5f, 0.5f});
    node->setPosition(centre);
    kit.scene().addChild(node, 1);
    return node;
}

plat::Node* GuideFixture::overlay(const std::string& name) const { return kit.scene().getChildByName(name); }

std::vector<int64_t> GuideFixture::finishesSent() {
    std::vector<int64_t> ids;
    for (auto& m : sent) {
        if (m.Cmd() != uint32_t(gc::CMD_GAME_GUILD) || m.Action() != uint32_t(gc::CTS_GUILD_FINISH_STEP)) continue;
        auto body = CmdPB::readbody("tutorial.StepStatePB", m).value_or(nullptr);
        if (!body.is_object()) continue;
        for (const auto& e : body["stepstate"]) ids.push_back(e.value("step", int64_t(0)));
    }
    // Drops the skipped commands too, so read other messages from `sent` before calling this.
    sent.clear();
    return ids;
}

void GuideFixture::serverList(const std::vector<std::pair<int64_t, bool>>& states) {
    // Made an array explicitly, so no states still gives an empty list.
    plat::Record list = plat::Record::array();
    for (auto [id, done] : states) list.push_back({{"step", id}, {"state", done}});
    ASSERT_TRUE(testutil::handReply(gc::CMD_GAME_GUILD, gc::STC_GUILD_UPDATE_STEP_BACK, "tutorial.StepStatePB",
                                    {{"stepstate", list}}));
}

}  // namespace guidetest
