// The parts one feature makes for another's screen, by name: the features'
// own parts are there, a part gets its holder's room and host, an unknown
// name gives nothing with a log line, and a second maker under a taken name
// is refused while the first stays.
#include <gtest/gtest.h>

#include "app/kit/ViewsFixture.h"
#include "app/kit/screen/ViewParts.h"
#include "platform/core/Log.h"
#include "platform/engine/Node.h"

using namespace varo;

namespace {
using ViewPartsTest = views_test::ViewsTest;
// What the test's part was given (a static: the registration outlives the
// test).
PartArgs seen;
}  // namespace

TEST_F(ViewPartsTest, TheFeaturesPartsAreMadeByName) {
    for (const char* name : {"BuffShopController", "HeroTalentExpandButton"})
        EXPECT_NE(makePart(name), nullptr) << name;
    EXPECT_FALSE(log.contains("ViewParts:"));
}

TEST(ViewParts, APartGetsItsHoldersRoomAndHostAndNamesAreOneMakerEach) {
    plat::LogCapture log;
    const PartRegistration first{"ViewPartsTestPart", [](const PartArgs& args) {
                                     seen = args;
                                     return plat::Node::create();
                                 }};
    const PartRegistration second{"ViewPartsTestPart", [](const PartArgs&) { return std::shared_ptr<plat::Node>(); }};
    EXPECT_TRUE(log.contains("ViewParts: the part ViewPartsTestPart is registered twice"));

    auto host = plat::Node::create();
    EXPECT_NE(makePart("ViewPartsTestPart", {{300, 200}, host.get()}), nullptr);
    EXPECT_FLOAT_EQ(seen.size.width, 300);
    EXPECT_FLOAT_EQ(seen.size.height, 200);
    EXPECT_EQ(seen.host, host.get());

    EXPECT_EQ(makePart("NoSuchPart"), nullptr);
    EXPECT_TRUE(log.contains("ViewParts: no part NoSuchPart"));
}
