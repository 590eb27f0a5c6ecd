// What files register about themselves (ModuleCatalogue) as the registry
// sees it: managers by name and type, modules by path, the registry's own
// registrations first, and the view interfaces the program provides.
#include <gtest/gtest.h>

#include "app/ModuleCatalogue.h"
#include "app/ModuleMgr.h"
#include "platform/core/Assert.h"

namespace {

using varo::ModuleCatalogue;

int probesMade = 0;

struct ProbeMgr : varo::Manager {
    explicit ProbeMgr(const plat::Record& p) : Manager(p) { ++probesMade; }
};
struct SecondProbeMgr : varo::Manager {
    using Manager::Manager;
};

// As a manager's own file does; the second and third are refused, the
// first stays.
const varo::ManagerRegistration<ProbeMgr> probe{"ProbeMgr"};
const varo::ManagerRegistration<SecondProbeMgr> sameName{"ProbeMgr"};
const varo::ManagerRegistration<ProbeMgr> sameType{"ProbeMgrAgain"};

int probeModuleLoads = 0;
const varo::ModuleRegistration probeModule{"app.probe.probemodule", [] { ++probeModuleLoads; }};

class ModuleCatalogueTest : public ::testing::Test {
protected:
    void SetUp() override {
        varo::resetModuleMgrForTests();
        probesMade = 0;
    }
    void TearDown() override { varo::resetModuleMgrForTests(); }
    varo::ModuleMgr& registry() { return varo::gModuleMgr(); }
};

TEST_F(ModuleCatalogueTest, ARegisteredManagerIsMadeOnceAndFoundByNameAndByType) {
    auto& byName = registry().sharedMgr("ProbeMgr");
    auto& byType = varo::mgr<ProbeMgr>();
    EXPECT_EQ(&byName, &byType);
    EXPECT_EQ(byType.id(), "ProbeMgr");
    EXPECT_EQ(probesMade, 1);

    const auto& catalogue = ModuleCatalogue::global();
    ASSERT_NE(catalogue.manager("ProbeMgr"), nullptr);
    EXPECT_EQ(catalogue.manager("ProbeMgr")->type, std::type_index(typeid(ProbeMgr)));
    EXPECT_EQ(catalogue.managerOf(typeid(SecondProbeMgr)), nullptr);
    EXPECT_EQ(catalogue.manager("ProbeMgrAgain"), nullptr);
}

TEST_F(ModuleCatalogueTest, TheRegistrysOwnRegistrationComesFirst) {
    registry().registerManager("ProbeMgr", [](const plat::Record& p) { return std::make_shared<varo::Manager>(p); });
    auto& fake = registry().sharedMgr("ProbeMgr");
    EXPECT_EQ(probesMade, 0);
    EXPECT_EQ(dynamic_cast<ProbeMgr*>(&fake), nullptr);
    // Asked for by type, the fake is not of the type.
    EXPECT_THROW(varo::mgr<ProbeMgr>(), plat::AssertionFailure);
}

TEST_F(ModuleCatalogueTest, AModuleIsFoundByItsShortNameAndLoadsAgainAfterAnUnload) {
    probeModuleLoads = 0;
    EXPECT_EQ(registry().getfullname("probemodule"), "app.probe.probemodule");
    auto module = registry().include("probemodule");
    EXPECT_EQ(registry().include("app.probe.probemodule"), module);
    EXPECT_EQ(probeModuleLoads, 1);
    registry().unloadModule("probemodule");
    registry().include("probemodule");
    EXPECT_EQ(probeModuleLoads, 2);
}

struct ProbeViews {};
struct OtherViews {};

TEST_F(ModuleCatalogueTest, ProvidedViewsAreFoundByTheirInterface) {
    ProbeViews views;
    EXPECT_EQ(registry().provided<ProbeViews>(), nullptr);
    registry().provide<ProbeViews>(&views);
    EXPECT_EQ(registry().provided<ProbeViews>(), &views);
    EXPECT_EQ(registry().provided<OtherViews>(), nullptr);
}

}  // namespace
