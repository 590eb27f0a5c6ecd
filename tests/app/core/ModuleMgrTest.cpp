/*
 * Covers the registry that makes managers, core objects and modules on demand and drives them
 * through refresh, server switch and language reload. The fixture replaces the managers with
 * recorders that write each call to a shared trace, so the tests can compare whole sequences. The
 * GameRegistry tests use the real managers instead. A reset of the global registry stands for a
 * new run of the game, and the game state tests rely on this to show what survives in a file.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <typeindex>

#include <unistd.h>

#include "app/ModuleCatalogue.h"
#include "app/ModuleMgr.h"
#include "app/component/ModuleEvent.h"
#include "app/config/ltable/TechnologyLT.h"
#include "app/constant/objectCate.h"
#include "app/constant/whole/Heroes.h"
#include "app/models/Item.h"
#include "app/models/gViewEvent.h"
#include "app/models/general/ItemHolder.h"
#include "app/util/I18n.h"
#include "app/util/TextCatalogue.h"
#include "platform/core/Assert.h"
#include "platform/core/ComponentRegistry.h"
#include "platform/core/Log.h"
#include "platform/core/Paths.h"
#include "platform/core/WeakCallback.h"
#include "platform/store/Settings.h"

namespace {

using varo::Manager;
using varo::ModuleMgr;

// A manager that records what the registry asks of it.
struct RecordingMgr : Manager {
    // Keeps a reference to the fixture's trace. The fixture has no TearDown, so the managers last
    // until the next reset, when that trace is already gone; nothing that runs during destruction
    // may write to it.
    RecordingMgr(const plat::Record& p, std::vector<std::string>& trace) : Manager(p), trace_(trace) {
        trace_.push_back("new:" + id());
    }
    void Refresh() override { trace_.push_back("Refresh:" + id()); }
    void clearData() override { trace_.push_back("clearData:" + id()); }
    std::vector<std::string>& trace_;
};

class ModuleMgrTest : public ::testing::Test {
protected:
    void SetUp() override {
        // The registry is global and still holds the managers of the test before, so it is emptied
        // before the recorders are registered.
        varo::resetModuleMgrForTests();
        for (const char* name :
             {"DataLoadMgr", "BuffMgr", "TaskMgr", "ArmyMgr", "WorldMapMgr", "GuideMgr", "AllianceBaseMgr",
              "AllianceExtMgr", "ChatMgr", "ItemMgr", "PVEMgr", "OtherMgr", "CityMgr", "ActivityMgr", "ToDoMgr"})
            mgr().registerManager(name,
                                  [this](const plat::Record& p) { return std::make_shared<RecordingMgr>(p, trace); });
        // The real event bus, not a recorder, because the server switch test listens on it.
        mgr().registerManager("gViewEvent",
                              [](const plat::Record& p) { return std::make_shared<varo::ViewEventBus>(p); });
    }
    ModuleMgr& mgr() { return varo::gModuleMgr(); }
    std::vector<std::string> trace;
};

TEST_F(ModuleMgrTest, AManagerIsMadeOncePerName) {
    auto& a = mgr().mgrNamedForTests("BuffMgr");
    auto& b = mgr().mgrNamedForTests("BuffMgr");
    EXPECT_EQ(&a, &b);
    EXPECT_EQ(a.id(), "BuffMgr");
    // The second request found the existing manager: a single "new" entry, although it was asked
    // for twice.
    EXPECT_EQ(trace, (std::vector<std::string>{"new:BuffMgr"}));
    EXPECT_THROW(mgr().mgrNamedForTests("NoSuchMgr"), plat::AssertionFailure);
}

// A reply that comes after its manager ended (a server switch, the tests'
// reset) reaches nothing.
TEST_F(ModuleMgrTest, AManagersWeakCallbackEndsWithTheManager) {
    auto& buff = static_cast<RecordingMgr&>(mgr().mgrNamedForTests("BuffMgr"));
    int calls = 0;
    // The callback does not keep the manager alive. It receives the manager as an argument, so the
    // body need not capture a pointer that could outlive it.
    auto reply = plat::weakly(&buff, [&calls](RecordingMgr& self) {
        ++calls;
        EXPECT_EQ(self.id(), "BuffMgr");
    });
    reply();
    EXPECT_EQ(calls, 1);
    varo::resetModuleMgrForTests();
    EXPECT_FALSE(reply.alive());
    // Calling it after the reset is allowed and does nothing, so the counter stays at 1.
    reply();
    EXPECT_EQ(calls, 1);
}

// A game made per run (the fuzz targets'): the dropped registry takes its
// managers with it; one that a going manager still asked for, or any used
// since, is replaced at the fresh start, so each run starts from an empty one.
TEST_F(ModuleMgrTest, AGameMadePerRunStartsFromAnEmptyRegistry) {
    struct LateMgr : Manager {
        using Manager::Manager;
        // Asks for the registry while the registry is being dropped, which brings a new one into
        // being that holds "late".
        ~LateMgr() override { varo::gModuleMgr().setObject("late", std::make_shared<int>(1)); }
    };
    mgr().registerManager("LateMgr", [](const plat::Record& p) { return std::make_shared<LateMgr>(p); });
    mgr().mgrNamedForTests("LateMgr");
    mgr().mgrNamedForTests("BuffMgr");
    varo::dropModuleMgrForTests();
    // The object stored by the destructor landed in the registry that replaced the dropped one, so
    // dropping alone does not guarantee an empty start.
    EXPECT_TRUE(mgr().hasObject("late"));
    varo::freshModuleMgrForTests();
    EXPECT_FALSE(mgr().hasObject("late"));
    EXPECT_TRUE(mgr().managerNames().empty());
    mgr().setObject("used", std::make_shared<int>(2));
    // No drop came before this fresh start; a registry that has merely been used is replaced just
    // the same.
    varo::freshModuleMgrForTests();
    EXPECT_FALSE(mgr().hasObject("used"));
    // The plain case: no manager asks for the registry as it goes, and the fresh start still
    // yields an empty one.
    varo::dropModuleMgrForTests();
    varo::freshModuleMgrForTests();
    EXPECT_TRUE(mgr().managerNames().empty());
    EXPECT_FALSE(mgr().hasObject("used"));
}

TEST_F(ModuleMgrTest, RefreshAllMgrCoversOnlyExistingManagers) {
    plat::LogCapture log;
    // No manager has been asked for yet, so there is nothing to refresh, and the call must not
    // make any.
    mgr().RefreshAllMgr();
    EXPECT_TRUE(trace.empty());
    mgr().mgrNamedForTests("TaskMgr");
    mgr().mgrNamedForTests("CityMgr");
    // Removes the two "new" entries, so that what follows is the refresh alone.
    trace.clear();
    mgr().RefreshAllMgr();
    // Checks the number of refreshes and the two names, not their order.
    EXPECT_EQ(trace.size(), 2u);
    EXPECT_TRUE(log.contains("mgrname=TaskMgr"));
    EXPECT_TRUE(log.contains("mgrname=CityMgr"));
}

TEST_F(ModuleMgrTest, CrossServerResetRunsFifteenStepsInOrder) {
    mgr().mgrNamedForTests("ChatMgr");  // exists before; the rest are made on demand
    trace.clear();
    int enterAlliance = 0;
    // The subscription has to be held until the reset has run, or the event would go unheard.
    auto heard = varo::gViewEvent().addEventListener<varo::ViewEvents::EnterAlliance>([&] { ++enterAlliance; });

    mgr().RefreshCrossSeverMgr();

    // Fourteen managers take a step each, and the EnterAlliance event is the fifteenth.
    // DataLoadMgr and ItemMgr are refreshed while the others are cleared. ChatMgr has no "new"
    // entry because it already existed.
    const std::vector<std::string> expected = {"new:DataLoadMgr",      "Refresh:DataLoadMgr",
                                               "new:BuffMgr",          "clearData:BuffMgr",
                                               "new:TaskMgr",          "clearData:TaskMgr",
                                               "new:ArmyMgr",          "clearData:ArmyMgr",
                                               "new:WorldMapMgr",      "clearData:WorldMapMgr",
                                               "new:GuideMgr",         "clearData:GuideMgr",
                                               "new:AllianceBaseMgr",  "clearData:AllianceBaseMgr",
                                               "new:AllianceExtMgr",   "clearData:AllianceExtMgr",
                                               "clearData:ChatMgr",    "new:ItemMgr",
                                               "Refresh:ItemMgr",      "new:PVEMgr",
                                               "clearData:PVEMgr",     "new:OtherMgr",
                                               "clearData:OtherMgr",   "new:CityMgr",
                                               "clearData:CityMgr",    "new:ActivityMgr",
                                               "clearData:ActivityMgr"};
    EXPECT_EQ(trace, expected);
    EXPECT_EQ(enterAlliance, 1);
}

TEST_F(ModuleMgrTest, CoreObjectsAndTheirAssertions) {
    mgr().setObject("svrconn", std::make_shared<int>(5));
    EXPECT_EQ(mgr().getObject<int>("svrconn"), 5);
    try {
        // An id can be set once; a second object under the same id is refused, not swapped in.
        mgr().setObject("svrconn", std::make_shared<int>(6));
        FAIL();
    } catch (const plat::AssertionFailure& e) {
        EXPECT_STREQ(e.what(), "gModuleMgr.setObject() - id \"svrconn\" already exists");
    }
    try {
        // Asking for a core object that was never set is an assertion, not a null result;
        // hasObject is the way to ask first.
        mgr().getObjectPtr("gametop");
        FAIL();
    } catch (const plat::AssertionFailure& e) {
        EXPECT_STREQ(e.what(), "gModuleMgr.getObject() - id \"gametop\" not exists");
    }
}

TEST_F(ModuleMgrTest, InitRegistersComponentsAndCoreObjectsInOrder) {
    std::vector<std::string> order;
    // Registered in a different order from the one expected below, which shows that init() follows
    // its own order and not that of registration.
    for (const char* id : {"playerRecord", "gametop", "svrconn", "modulecontroller", "CmdPB"})
        mgr().registerCoreObject(id, [&order, id](ModuleMgr& m) {
            // The game top exists before the start-of-play controller.
            if (std::string(id) == "modulecontroller") {
                EXPECT_TRUE(m.hasObject("gametop"));
            }
            order.push_back(id);
            return std::make_shared<int>(0);
        });
    // Puts an unrelated int under the component's name beforehand, so that init() has something to
    // replace.
    plat::ComponentRegistry::shared().registerComponent("app.component.ModuleEvent",
                                                        [](const void*) { return std::make_shared<int>(1); });
    mgr().init();
    EXPECT_EQ(order, (std::vector<std::string>{"svrconn", "CmdPB", "gametop", "modulecontroller", "playerRecord"}));
    EXPECT_TRUE(mgr().hasObject("emitter"));
    auto names = plat::ComponentRegistry::shared().names();
    // The component registry is shared by the whole program and may hold other names, so the last
    // three are compared. The size check has to come first, since end() - 3 needs three elements.
    ASSERT_GE(names.size(), 3u);
    EXPECT_EQ(std::vector<std::string>(names.end() - 3, names.end()),
              (std::vector<std::string>{"app.component.IDEvent", "app.component.ModuleEvent",
                                        "app.component.CMPEventsTrigger"}));
    // The system's own component replaced the earlier registration.
    auto me = plat::ComponentRegistry::shared().makeAs<varo::ModuleEvent>("app.component.ModuleEvent", nullptr);
    struct Changed {};
    // Handle "1" shows that a new, working ModuleEvent was made and not the int registered above.
    EXPECT_EQ(me->addModuleEventListener<Changed>([] {}).handle(), "1");
}

TEST_F(ModuleMgrTest, IncludeByShortNameOrFullPathLoadsOnce) {
    int loads = 0;
    mgr().registerModule("app.constant.objectCate", [&] {
        ++loads;
        return std::make_shared<std::string>("categories");
    });
    mgr().registerModule("app.models.ModuleCntr", [] { return std::make_shared<std::string>("cntr"); });
    // The short name need not be the last part of the path: "objectCateID" stands for
    // app.constant.objectCate.
    EXPECT_EQ(mgr().includeAs<std::string>("objectCateID"), "categories");
    EXPECT_EQ(mgr().includeAs<std::string>("app.constant.objectCate"), "categories");
    EXPECT_EQ(loads, 1);
    EXPECT_EQ(mgr().includeAs<std::string>("app.models.ModuleCntr"), "cntr");
    EXPECT_EQ(mgr().getfullname("objectCateID"), "app.constant.objectCate");
    // The full name is known although this test registers no loader for it; finding a path and
    // loading a module are separate steps.
    EXPECT_EQ(mgr().getfullname("ErrDefine"), "app.constant.ErrDefine");
    // An unknown short name gives an empty result here, while include() below treats the same name
    // as an error.
    EXPECT_EQ(mgr().getfullname("nothing"), std::nullopt);
    EXPECT_THROW(mgr().include("nothing"), plat::AssertionFailure);
}

TEST_F(ModuleMgrTest, LanguageReloadRebuildsTextModulesAndRefreshes) {
    int builds = 0;
    int hookLanguage = -1;
    mgr().registerModule("app.config.ltable.DescriptionLT", [&] {
        // The module's value is its own build number, so reading it tells whether a reload made a
        // new one.
        ++builds;
        return std::make_shared<int>(builds);
    });
    mgr().setLanguageHook([&](int language) { hookLanguage = language; });
    EXPECT_EQ(mgr().includeAs<int>("DescriptionLT"), 1);
    mgr().reloadLanguageVersion(12);
    EXPECT_EQ(hookLanguage, 12);
    // The reload dropped the first build, and a new one takes its place as number 2.
    EXPECT_EQ(mgr().includeAs<int>("DescriptionLT"), 2);
    EXPECT_EQ(trace, (std::vector<std::string>{"new:ToDoMgr", "Refresh:ToDoMgr", "new:ChatMgr", "Refresh:ChatMgr"}));
}

// Every manager the game asks for by name is there to be made, each once,
// with its name as its id.
TEST(GameRegistry, EveryManagerNameOfTheGameIsRegistered) {
    const std::vector<std::string> names = {"ActivityMgr",
                                            "AllianceBaseMgr",
                                            "AllianceExtMgr",
                                            "ArmyMgr",
                                            "BagMgr",
                                            "BarracksMgr",
                                            "BlockStanceRule",
                                            "BuffMgr",
                                            "BuildingBattryMgr",
                                            "ChatMgr",
                                            "ChestsMgr",
                                            "CityMgr",
                                            "CommentMgr",
                                            "CountryIntrusionMgr",
                                            "DataAnalysisMgr",
                                            "DataLoadMgr",
                                            "EmbassyMgr",
                                            "EquipCardMgr",
                                            "FightMgr",
                                            "FileUploadMgr",
                                            "GuideMgr",
                                            "HeroMgr",
                                            "ItemCenter",
                                            "ItemMgr",
                                            "MailMgr",
                                            "MarchAppearanceMgr",
                                            "NewhandActMgr",
                                            "OtherMgr",
                                            "PVEMgr",
                                            "PlayerMgr",
                                            "RankingMgr",
                                            "RechargeMgr",
                                            "ResLoadMgr",
                                            "ResearchInstituteMgr",
                                            "RouletteMgr",
                                            "RoundMgr",
                                            "ScienceCardMgr",
                                            "ServerMgr",
                                            "SharedMgr",
                                            "ShopMgr",
                                            "TaiTanMgr",
                                            "TaskMgr",
                                            "TimeQueueMgr",
                                            "ToDoMgr",
                                            "TurnTableMgr",
                                            "WorldMapMgr",
                                            "ZergInvadeMgr",
                                            "gViewEvent"};
    // Guards the list itself: a line lost or added by mistake fails here before any manager is
    // made.
    ASSERT_EQ(names.size(), 48u);
    varo::resetModuleMgrForTests();
    // Managers register their replies with the connection: the core objects first.
    varo::gModuleMgr().init();
    for (const auto& name : names) {
        SCOPED_TRACE(name);
        // Looks in the catalogue first, so a name that nobody registered is reported as such and
        // not as a failed creation.
        ASSERT_NE(varo::ModuleCatalogue::global().manager(name), nullptr);
        Manager& made = varo::gModuleMgr().mgrNamedForTests(name);
        EXPECT_EQ(made.id(), name);
        // typeid of a reference to a polymorphic object gives the type actually made, which has to
        // match the one registered.
        EXPECT_EQ(std::type_index(typeid(made)), varo::ModuleCatalogue::global().manager(name)->type);
        EXPECT_EQ(&varo::gModuleMgr().mgrNamedForTests(name), &made);
    }
    // Every one refreshes and, for the server switch, clears.
    varo::gModuleMgr().RefreshAllMgr();
    // Runs after the loop, so each listed manager exists and is the real one; the test passes if
    // neither round throws.
    varo::gModuleMgr().RefreshCrossSeverMgr();
    varo::resetModuleMgrForTests();
}

// The constant table's one text-built member follows the language: filled
// when the registry starts, rebuilt by every language reload; and the
// research categories are built again in the new language.
TEST(GameRegistry, TheLanguageReloadRebuildsPostNamesAndResearchCategories) {
    auto& texts = varo::TextCatalogue::shared();
    // The catalogue is shared by the whole program, so it is cleared here and again at the end,
    // lest locales leak between tests.
    texts.reset();
    texts.registerLocale("en_us", {{"position_commander", "Commander"}, {"tech_combat", "Combat"}});
    texts.registerLocale("zh_cn", {{"position_commander", "统帅"}, {"tech_combat", "战斗"}});
    varo::resetModuleMgrForTests();
    auto& registry = varo::gModuleMgr();
    // The language hook of the tests: the catalogue's locale only.
    registry.setLanguageHook([&](int language) { texts.setLocale(language == 0 ? "zh_cn" : "en_us"); });
    registry.init();
    // A function and not a stored value, because the name has to be read afresh after each reload.
    const auto post = [] {
        return varo::WholeDefine::City_Position_Name()[varo::WholeDefine::City_Position::Commander];
    };
    const auto combat = [] {
        auto list = varo::TechConfig::list();
        for (const auto& c : *list)
            if (c.cate == varo::objectCateID::ARMY_TECH) return c.title;
        // Without the combat category the result is an empty string, which fails the comparison
        // and leaves the rest of the test running.
        return std::string();
    };
    // No reload has happened yet, so this text can come from init() alone.
    EXPECT_EQ(post(), "Commander");
    registry.reloadLanguageVersion(1);
    EXPECT_EQ(combat(), "Combat");
    const auto before = varo::TechConfig::list();
    registry.reloadLanguageVersion(0);
    EXPECT_EQ(post(), "统帅");
    EXPECT_EQ(combat(), "战斗");
    // Compares the pointers, not the contents: the reload must put a new list in place, not alter
    // the old one.
    EXPECT_NE(varo::TechConfig::list(), before) << "built anew by the reload";
    EXPECT_TRUE(registry.isLoaded("TechConfig"));
    registry.reloadLanguageVersion(1);
    EXPECT_EQ(post(), "Commander");
    // Reloading the same language builds the categories again too: the
    // registry reloads the module, not a cache keyed on the locale.
    const auto english = varo::TechConfig::list();
    registry.reloadLanguageVersion(1);
    EXPECT_NE(varo::TechConfig::list(), english);
    texts.reset();
    varo::resetModuleMgrForTests();
}

class GameStateTest : public ModuleMgrTest {
protected:
    void SetUp() override {
        // The override hides the base SetUp, which must still run to reset the registry and
        // register the recorders.
        ModuleMgrTest::SetUp();
        // The process id keeps two runs of the tests at the same time out of each other's
        // directory.
        dir_ = std::filesystem::temp_directory_path() / ("varo-gamestate-test-" + std::to_string(::getpid()));
        std::filesystem::remove_all(dir_);
        // Set before any state is read or saved, because the state file is kept in this directory.
        // The registry was reset above, so no state from another place is still held.
        plat::setWritablePath(dir_.string());
        plat::Settings::shared().load();
    }
    void TearDown() override { std::filesystem::remove_all(dir_); }
    std::filesystem::path dir_;
};

TEST_F(GameStateTest, RoundTripAcrossTwoRunsAndBadFiles) {
    plat::LogCapture log;
    // Run 1: no file yet.
    EXPECT_TRUE(mgr().getGameState().empty());
    // Code 1 is reported when there is no file; the caller still gets an empty state to work with.
    EXPECT_TRUE(log.contains("game state errorcode=1"));
    // The call returns a reference to the registry's own record, so this write is what the save
    // puts into the file.
    mgr().getGameState()["username"] = "bob";
    EXPECT_TRUE(mgr().saveGameState());
    EXPECT_TRUE(log.contains("game state saved file"));

    // Run 2 loads it.
    varo::resetModuleMgrForTests();
    EXPECT_EQ(mgr().getGameState()["username"], "bob");
    // Later calls return the same record.
    EXPECT_EQ(&mgr().getGameState(), &mgr().getGameState());

    // A tampered file: reported, empty state, no crash.
    const std::string path = (dir_ / "localdata.varo").string();
    std::string text;
    ASSERT_TRUE(plat::readFile(path, text));
    // The name stands in the file as readable text. Its replacement has the same length, so the
    // content changes and the size does not; the load notices all the same.
    text.replace(text.find("bob"), 3, "eve");
    ASSERT_TRUE(plat::writeFileAtomic(path, text));
    varo::resetModuleMgrForTests();
    // Drops the lines of the first run, so that the code found below belongs to this load.
    log.clear();
    EXPECT_TRUE(mgr().getGameState().empty());
    EXPECT_TRUE(log.contains("game state errorcode=3"));
    // ...and a save replaces it with a good file.
    mgr().getGameState()["username"] = "carol";
    mgr().saveGameState();
    // Another restart, to show that the state read next comes from the newly saved file and not
    // from memory.
    varo::resetModuleMgrForTests();
    EXPECT_EQ(mgr().getGameState()["username"], "carol");
}

TEST(ItemTest, IdentityPair) {
    // An item made without a record has 0 for both ids.
    varo::Item empty;
    EXPECT_EQ(empty.GetObjectID(), 0);
    EXPECT_EQ(empty.GetPrivateID(), 0);
    varo::Item item(plat::Record{{"ObjectID", 20000}, {"PrivateID", 3}});
    EXPECT_EQ(item.ObjectID_, 20000);
    item.SetPrivateID(4);
    EXPECT_EQ(item.GetPrivateID(), 4);

    varo::ItemHolder holder({100001, 2});
    // Works on a copy: changing the pair leaves the holder at 100001, and a change has to go
    // through SetObjectID, which sets both ids together.
    auto pair = holder.GetObjectID();
    pair.ObjectID = 5;
    EXPECT_EQ(pair.ObjectID, 5);
    EXPECT_EQ(holder.GetObjectID().ObjectID, 100001);
    holder.SetObjectID({7, 8});
    EXPECT_EQ(holder.ObjectID_, 7);
    EXPECT_EQ(holder.PrivateID_, 8);
}

}  // namespace
