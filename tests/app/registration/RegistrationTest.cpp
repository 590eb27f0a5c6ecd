// Self-registration: the test feature under feature/ (a manager, a command
// module and a screen, each in its own folder) is compiled by its folder
// alone and reached here only through the registries, as the game reaches
// its own; then the game's own registrations by name and type.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <typeindex>
#include <utility>
#include <vector>

#include "app/ModuleMgr.h"
#include "app/command/CmdPB.h"
#include "app/command/Svrconn.h"
#include "app/controllers/ScreenRegistry.h"
#include "app/models/DataLoadMgr.h"
#include "app/models/gViewEvent.h"
#include "app/models/general/ItemCenter.h"
#include "app/models/httpnet/ServerMgr.h"
#include "app/models/player/PlayerMgr.h"
#include "app/models/task/TaskMgr.h"
#include "app/resmgr/ResLoadMgr.h"
#include "command/notebookcmd.h"
#include "models/notebook/NotebookMgr.h"
#include "platform/core/Assert.h"
#include "platform/core/Log.h"
#include "platform/net/CommandMessage.h"
#include "platform/ui/Text.h"

namespace {

using varo::ScreenKind;
using varo::ScreenRegistry;

// Runs the feature without a server: conn_ takes in replies, sink_ catches requests, and each test
// starts and ends with a fresh module registry.
class SelfRegistration : public ::testing::Test {
protected:
    // A connection that is never opened: the feature's reply rows register
    // with it, the test hands it the replies, and requests are kept.
    void SetUp() override {
        // The reset comes first, as the connection set below belongs to the new registry. It must
        // be in place before a test first asks for NotebookMgr, whose constructor adds its reply
        // rows.
        varo::resetModuleMgrForTests();
        conn_ = std::make_shared<varo::Svrconn>(plat::Record{{"id", "svrconn"}});
        varo::gModuleMgr().setObject("svrconn", conn_);
        varo::CmdPB::setSvrConn(&sink_);
    }
    void TearDown() override {
        // CmdPB holds a plain pointer to sink_, so it is cleared before the fixture goes.
        varo::CmdPB::setSvrConn(nullptr);
        // A test's host captures that test's local variables by reference, so it must not outlive
        // the test body.
        ScreenRegistry::global().setHost({});
        ScreenRegistry::global().clearOpened();
        varo::resetModuleMgrForTests();
    }

    // The server's reply to an add-note request; `cutShort` leaves its text out.
    void confirmNote(const std::string& text, bool cutShort = false) {
        // Built with the numbers of AddNoteBack itself, so the test does not repeat them. Without
        // the text, ReadString runs past the end and readAddNote returns nothing.
        plat::CommandMessage reply;
        reply.PutCmd(static_cast<uint32_t>(varo::notebookcmd::AddNoteBack.cmd));
        reply.PutAction(static_cast<uint32_t>(varo::notebookcmd::AddNoteBack.action));
        if (!cutShort) reply.WriteString(text);
        conn_->dispatch(reply);
    }

    std::shared_ptr<varo::Svrconn> conn_;
    std::vector<plat::CommandMessage> sent_;
    // Keeps a copy of each message, so sent_ stays valid after the sender's own message is gone.
    varo::CommandSinkFn sink_{[this](const plat::CommandMessage& m) { sent_.push_back(m); }};
};

// Looks up a child by name; a missing child or one that is not a Text gives "<no lbl_title>", say,
// so the comparison fails with a readable message instead of a crash.
std::string textOf(const plat::Node& node, const std::string& name) {
    auto* text = dynamic_cast<plat::ui::Text*>(node.getChildByName(name));
    return text ? text->getString() : "<no " + name + ">";
}

TEST_F(SelfRegistration, TheFeatureManagerIsOneInstanceUnderItsName) {
    auto& byType = varo::mgr<varo::NotebookMgr>();
    EXPECT_EQ(&varo::mgr<varo::NotebookMgr>(), &byType);
    EXPECT_EQ(byType.id(), "NotebookMgr");
    // Lists only managers already made: the game's own are registered too, but nothing has asked
    // for them since the reset.
    EXPECT_EQ(varo::gModuleMgr().managerNames(), std::vector<std::string>{"NotebookMgr"});
    EXPECT_EQ(varo::ModuleMgr::managerName(typeid(varo::NotebookMgr)), "NotebookMgr");

    byType.AddNote("buy milk");
    ASSERT_EQ(sent_.size(), 1u);
    // Request and reply share the command number and differ in the action, so the reply's cmd
    // serves to check the request.
    EXPECT_EQ(sent_[0].Cmd(), static_cast<uint32_t>(varo::notebookcmd::AddNoteBack.cmd));
    EXPECT_TRUE(byType.notes().empty()) << "a note counts once the server confirms it";
    confirmNote("buy milk");
    EXPECT_EQ(byType.notes(), std::vector<std::string>{"buy milk"});
    // Calls Refresh on the managers, which for the notebook empties the notes.
    varo::gModuleMgr().RefreshAllMgr();
    EXPECT_TRUE(byType.notes().empty());
}

TEST_F(SelfRegistration, TheFeatureDropsAReplyCutShort) {
    // The manager must exist before the reply comes, since its constructor adds the row that reads
    // it.
    auto& notebook = varo::mgr<varo::NotebookMgr>();
    plat::LogCapture log;
    confirmNote("", true);
    EXPECT_TRUE(notebook.notes().empty());
    EXPECT_TRUE(log.contains("add-note reply cut short, dropped"));
}

TEST_F(SelfRegistration, TheFeatureCommandModuleLoadsOnceByItsShortName) {
    auto& registry = varo::gModuleMgr();
    EXPECT_TRUE(registry.hasModule("notebookcmd"));
    EXPECT_EQ(registry.getfullname("notebookcmd"), "app.command.notebookcmd");
    auto module = registry.include("notebookcmd");
    // The short and the full name lead to the same module object, so including it under both does
    // not load it twice.
    EXPECT_EQ(registry.include("app.command.notebookcmd"), module);
}

TEST_F(SelfRegistration, TheFeatureScreenOpensByNameThroughTheHost) {
    std::vector<std::shared_ptr<plat::Node>> shown;
    // Stands in for the game's host: it keeps the node alive in shown for the checks below and
    // returns true to accept the screen.
    ScreenRegistry::global().setHost(
        [&](const varo::ScreenEntry& entry, const std::shared_ptr<plat::Node>& node, const plat::Record&) {
            EXPECT_EQ(entry.kind, ScreenKind::Screen);
            shown.push_back(node);
            return true;
        });
    // Called only to create the manager; a reply dispatched before that would find no row, and the
    // count would stay at 0.
    varo::mgr<varo::NotebookMgr>();
    confirmNote("call home");

    ASSERT_TRUE(ScreenRegistry::global().open(VARO_SCREEN("NotebookController"), {{"title", "My notes"}}));
    ASSERT_EQ(shown.size(), 1u);
    EXPECT_EQ(shown[0]->getName(), "NotebookController");
    EXPECT_EQ(textOf(*shown[0], "lbl_title"), "My notes");
    EXPECT_EQ(textOf(*shown[0], "lbl_count"), "Notes: 1");
}

// The game's managers under the names the rest of the code asks for.
TEST_F(SelfRegistration, TheGameManagersAreFoundByTypeUnderTheirNames) {
    // Looks names up by type alone, so the test needs no instance of these managers.
    const std::vector<std::pair<std::type_index, const char*>> managers = {
        {typeid(varo::PlayerMgr), "PlayerMgr"},     {typeid(varo::ItemCenter), "ItemCenter"},
        {typeid(varo::TaskMgr), "TaskMgr"},         {typeid(varo::DataLoadMgr), "DataLoadMgr"},
        {typeid(varo::ServerMgr), "ServerMgr"},     {typeid(varo::ResLoadMgr), "ResLoadMgr"},
        {typeid(varo::ViewEventBus), "gViewEvent"},
    };
    for (const auto& [type, name] : managers) EXPECT_EQ(varo::ModuleMgr::managerName(type), name);
    // The base class is not registered itself, and asking for its name is a programming error, not
    // an empty result.
    EXPECT_THROW(varo::ModuleMgr::managerName(typeid(varo::Manager)), plat::AssertionFailure);
}

TEST_F(SelfRegistration, TheGameScenesWindowsAndOverlaysAreRegisteredByKind) {
    const std::vector<std::pair<const char*, ScreenKind>> screens = {
        {"LoginScene", ScreenKind::Scene},           {"MainScene", ScreenKind::Scene},
        {"EnterForegroundScene", ScreenKind::Scene}, {"SimpleTipWindow", ScreenKind::Window},
        {"SimpleWindow", ScreenKind::Window},        {"SelectAccountWindow", ScreenKind::Window},
        {"CloudLayer", ScreenKind::Overlay},         {"LoadingIndicatorLayer", ScreenKind::Overlay},
    };
    for (const auto& [name, kind] : screens) {
        const auto* entry = ScreenRegistry::global().find(name);
        // ASSERT, because entry is dereferenced on the next line.
        ASSERT_NE(entry, nullptr) << name;
        EXPECT_EQ(entry->kind, kind) << name;
    }
}

}  // namespace
