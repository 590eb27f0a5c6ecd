// The channel records of the maker's own channels as the launcher reads them.
#include <gtest/gtest.h>

#include "app/launcher/L_ChannelUrl.h"
#include "app/launcher/Launcher.h"

namespace {

// The channel type sent with the push token is the maker's own on both
// entries (a build for another channel sets "CHID").
TEST(ChannelRecord, TheMakersChannelsCarryTheirOwnChannelType) {
    for (const char* channel : {varo::kDeveloperIosChannel, varo::kDeveloperAndroidChannel}) {
        SCOPED_TRACE(channel);
        EXPECT_EQ(varo::L_ChannelUrl().at(channel).CHID, static_cast<int64_t>(varo::ChannelType::VANDREL_CH));
        EXPECT_EQ(varo::Launcher::forChannel(channel).CHID, 0);
    }
}

}  // namespace
