// What files register about themselves (ModuleCatalogue) as the registry
// sees it: managers by name and type, modules by path, the registry's own
// registrations first, and the view interfaces the program provides.
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "app/ModuleCatalogue.h"
#include "app/ModuleMgr.h"
#include "platform/core/Assert.h"
#include "platform/core/Record.h"

namespace {

using varo::ModuleCatalogue;

// Counts every probe manager made, fakes included, because FakeProbeMgr is built through the
// ProbeMgr constructor.
int probesMade = 0;

struct ProbeMgr : varo::Manager {
    explicit ProbeMgr(const plat::Record& p) : Manager(p) { ++probesMade; }
};
struct SecondProbeMgr : varo::Manager {
    using Manager::Manager;
};
// What a test puts in place of the probe manager.
struct FakeProbeMgr : ProbeMgr {
    using ProbeMgr::ProbeMgr;
};

// As a manager's own file does; the second and third are refused, the
// first stays.
const varo::ManagerRegistration<ProbeMgr> VARO_UNIQUE_NAME(probe){"ProbeMgr"};
// Objects at namespace scope in one file are initialised in the order they are written, so the
// ProbeMgr registration above is already in place. This one reuses its name for another type; once
// refused, SecondProbeMgr has no name at all and can't be found by type.
const varo::ManagerRegistration<SecondProbeMgr> VARO_UNIQUE_NAME(sameName){"ProbeMgr"};
// A type that already has a name can't take a second one, so the catalogue does not know
// "ProbeMgrAgain".
const varo::ManagerRegistration<ProbeMgr> VARO_UNIQUE_NAME(sameType){"ProbeMgrAgain"};

int probeModuleLoads = 0;
const varo::ModuleRegistration VARO_UNIQUE_NAME(probeModule){"app.probe.probemodule", [] { ++probeModuleLoads; }};

class ModuleCatalogueTest : public ::testing::Test {
protected:
    // Empties the registry but leaves the catalogue, whose entries were made once at program start
    // and must serve each test.
    void SetUp() override {
        varo::resetModuleMgrForTests();
        probesMade = 0;
    }
    void TearDown() override { varo::resetModuleMgrForTests(); }
    varo::ModuleMgr& registry() { return varo::gModuleMgr(); }
};

TEST_F(ModuleCatalogueTest, ARegisteredManagerIsMadeOnceOnFirstUseUnderItsName) {
    // Being in the catalogue makes nothing yet; the name appears in the registry after the first
    // mgr<ProbeMgr>().
    EXPECT_TRUE(registry().managerNames().empty());
    auto& made = varo::mgr<ProbeMgr>();
    EXPECT_EQ(&varo::mgr<ProbeMgr>(), &made);
    EXPECT_EQ(made.id(), "ProbeMgr");
    EXPECT_EQ(probesMade, 1);
    EXPECT_EQ(registry().managerNames(), std::vector<std::string>{"ProbeMgr"});

    const auto& catalogue = ModuleCatalogue::global();
    ASSERT_NE(catalogue.manager("ProbeMgr"), nullptr);
    EXPECT_EQ(catalogue.manager("ProbeMgr")->type, std::type_index(typeid(ProbeMgr)));
    EXPECT_EQ(catalogue.managerOf(typeid(SecondProbeMgr)), nullptr);
    EXPECT_EQ(catalogue.manager("ProbeMgrAgain"), nullptr);
}

TEST_F(ModuleCatalogueTest, TheRegistrysOwnMakerComesFirstAndMustMakeTheAskedType) {
    registry().registerManager("ProbeMgr", [](const plat::Record& p) { return std::make_shared<FakeProbeMgr>(p); });
    EXPECT_NE(dynamic_cast<FakeProbeMgr*>(&varo::mgr<ProbeMgr>()), nullptr) << "a fake of a derived type stands in";
    // One construction in all: the catalogue's maker was not run beside the fake.
    EXPECT_EQ(probesMade, 1);
}

TEST_F(ModuleCatalogueTest, AManagerOfTheWrongTypeOrOfNoNameIsAProgrammingError) {
    struct Case {
        const char* what;
        varo::ManagerFactory maker;  // for "ProbeMgr"; none: the catalogue's
        std::function<void()> ask;
        const char* message;
    };
    // The first two cases put a faulty maker in front of the catalogue's. The third needs none,
    // since the refused registration left its type without a name.
    const std::vector<Case> cases = {
        {"a maker of another type", [](const plat::Record& p) { return std::make_shared<SecondProbeMgr>(p); },
         [] { varo::mgr<ProbeMgr>(); }, "gModuleMgr.mgr() - \"ProbeMgr\" is not of the requested type"},
        {"a maker that makes nothing", [](const plat::Record&) { return std::shared_ptr<varo::Manager>(); },
         [] { varo::mgr<ProbeMgr>(); }, "gModuleMgr.mgr() - \"ProbeMgr\" was not created"},
        {"a type whose name was refused",
         {},
         [] { varo::mgr<SecondProbeMgr>(); },
         "gModuleMgr.mgr() - no manager registered for type"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // Drops the maker of the previous case, which would otherwise still answer for "ProbeMgr".
        varo::resetModuleMgrForTests();
        if (c.maker) registry().registerManager("ProbeMgr", c.maker);
        for (int attempt = 0; attempt < 2; ++attempt) {  // a refusal is not remembered as a success
            try {
                c.ask();
                ADD_FAILURE() << "no error";
            } catch (const plat::AssertionFailure& e) {
                EXPECT_NE(std::string(e.what()).find(c.message), std::string::npos) << e.what();
            }
        }
    }
}

TEST_F(ModuleCatalogueTest, AModuleIsFoundByItsShortNameAndLoadsAgainAfterAnUnload) {
    // The counter belongs to the whole program, so it starts from zero here whichever tests ran
    // before.
    probeModuleLoads = 0;
    EXPECT_EQ(registry().getfullname("probemodule"), "app.probe.probemodule");
    auto module = registry().include("probemodule");
    // Short name and full path lead to the same loaded object, so the loader has run once for
    // both.
    EXPECT_EQ(registry().include("app.probe.probemodule"), module);
    EXPECT_EQ(probeModuleLoads, 1);
    registry().unloadModule("probemodule");
    // An unload forgets the loaded object but not the registration, so the next include runs the
    // loader again.
    registry().include("probemodule");
    EXPECT_EQ(probeModuleLoads, 2);
}

// Empty types do here, because the type itself is the key under which a view interface is
// provided.
struct ProbeViews {};
struct OtherViews {};

TEST_F(ModuleCatalogueTest, ProvidedViewsAreFoundByTheirInterface) {
    ProbeViews views;
    EXPECT_EQ(registry().provided<ProbeViews>(), nullptr);
    // The registry hands back the very address it was given, and a type nobody provided yields
    // null.
    registry().provide<ProbeViews>(&views);
    EXPECT_EQ(registry().provided<ProbeViews>(), &views);
    EXPECT_EQ(registry().provided<OtherViews>(), nullptr);
}

}  // namespace
