#include "app/command/pbfiles.h"

#include "app/command/CmdPB.h"

#include <gtest/gtest.h>

namespace {

// Every list names files that the build made, in an order in which each
// file's imports are registered before it.
TEST(PbFilesTest, EveryListRegistersFromAFreshStart) {
    for (const auto& [key, files] : varo::pbfiles::all()) {
        varo::CmdPB::reset();
        EXPECT_TRUE(varo::CmdPB::registerpbformodule(key)) << key;
        EXPECT_EQ(varo::CmdPB::registeredfiles().size(), std::set<std::string>(files.begin(), files.end()).size())
            << key;
    }
    varo::CmdPB::reset();
}

TEST(PbFilesTest, KeysOfTheLoginAndEmptyLists) {
    ASSERT_NE(varo::pbfiles::find("login"), nullptr);
    EXPECT_EQ(*varo::pbfiles::find("login"), varo::PbFiles{"LoginPB.pb"});
    ASSERT_NE(varo::pbfiles::find("VIP"), nullptr);
    EXPECT_TRUE(varo::pbfiles::find("VIP")->empty());
    EXPECT_EQ(varo::pbfiles::find("vip"), nullptr);
    EXPECT_EQ(varo::pbfiles::all().size(), 39u);
}

}  // namespace
