// Effects and music against the recording audio backend: the file of a key,
// the rotation of variants, the two switches of the settings read at every
// call, and the tune chosen by where the player is.
#include <gtest/gtest.h>

#include "app/constant/global.h"
#include "app/widgets/Sounds.h"
#include "app/widgets/ToolkitFixture.h"
#include "platform/store/Settings.h"

using namespace varo;
namespace fc = varo::functionCommon;
using toolkit_test::ToolkitTest;

namespace {

// The tests check which files reached the recording audio engine, so no sound device is needed.
class SoundsTest : public ToolkitTest {
protected:
    plat::audio::NullAudioEngine& audio() { return kit.audio(); }
    void set(const char* key, const char* value) { plat::Settings::shared().setString(key, value); }
};

TEST_F(SoundsTest, AKeyPlaysItsFileAndRotatingKeysTakeTheirVariantsInTurn) {
    for (int i = 0; i < 3; ++i) fc::playSoundDeffect("put_bag");
    fc::playSoundDeffect(int64_t(20004));
    fc::playSoundDeffect(int64_t(20008));  // a variant table entry of size 1
    fc::playSoundDeffect(int64_t(20008));
    fc::playSoundDeffect("victory", true);
    fc::playSoundDeffect("");  // no key: nothing
    EXPECT_EQ(effects(), (std::vector<std::string>{"put_bag.mp3", "put_bag_1.mp3", "put_bag.mp3", "20004.mp3",
                                                   "20008.mp3", "20008.mp3", "victory.mp3"}));
    EXPECT_TRUE(audio().effects().back().loop);
    // The index names the variant that comes next. With two variants, three plays take it from 0
    // through 1 and 0 back to 1, so a fourth would play put_bag_1.mp3.
    EXPECT_EQ(fc::sound().at("N_put_bag").index, 1);
}

TEST_F(SoundsTest, AKeyIsNeverReadAsAFormat) {
    // The key holds printf conversions. They must end up in the file name unchanged, since
    // formatting with them would read arguments that were not passed.
    fc::playSoundDeffect("%s%d%n");
    EXPECT_EQ(effects(), std::vector<std::string>{"%s%d%n.mp3"});
}

TEST_F(SoundsTest, TheEffectSwitchIsReadAtEveryCall) {
    struct Case {
        const char* setting;  // null: absent
        bool plays;
    };
    // An absent setting counts as on, but a setting that is present must be exactly "on": "yes" is
    // silent just like "off".
    for (const Case c : {Case{nullptr, true}, Case{"on", true}, Case{"off", false}, Case{"yes", false}}) {
        SCOPED_TRACE(c.setting ? c.setting : "absent");
        // The recorder keeps what earlier cases played, so it is emptied to make the count belong
        // to this case alone.
        audio().clear();
        if (c.setting)
            set(fc::kSoundSettingKey, c.setting);
        else
            plat::Settings::shared().remove(fc::kSoundSettingKey);
        fc::playSoundDeffect("mail");
        // This call takes a whole file name, not a key, and gives back a handle only if the effect
        // was started. Together with the call before it, that makes two effects or none.
        const auto handle = fc::playSoundDeffectWithName("levelup.aac");
        EXPECT_EQ(effects().size(), c.plays ? 2u : 0u);
        EXPECT_EQ(handle.has_value(), c.plays);
    }
}

TEST_F(SoundsTest, EffectsStopByHandleOrAll) {
    // Both effects loop because the checks read the list of active loops.
    const auto a = fc::playSoundDeffectWithName("getreward.aac", true);
    const auto b = fc::playSoundDeffectWithName("levelup.aac", true);
    ASSERT_TRUE(a && b);
    fc::stopSoundEffect(*a);
    EXPECT_EQ(audio().activeLoops(), std::vector<plat::audio::EffectHandle>{*b});
    fc::stopAllDeffect();
    EXPECT_TRUE(audio().activeLoops().empty());
}

TEST_F(SoundsTest, TheTuneFollowsThePlaceAndTheMusicSwitch) {
    global().inMainCity = false;
    fc::playBackgroudMusic();
    EXPECT_EQ(audio().music(), fc::kWorldMusic);
    EXPECT_TRUE(audio().musicLoops());
    global().inMainCity = true;
    fc::playBackgroudMusic();
    EXPECT_EQ(audio().music(), fc::kCityMusic);

    set(fc::kMusicSettingKey, "off");
    fc::playBackgroudMusic();
    EXPECT_EQ(audio().music(), "") << "music off stops the tune and starts none";
    // The history has two entries although three calls were made, so the call with music off
    // started nothing. It is read before the music is switched on again, which would add a third.
    EXPECT_EQ(audio().musicHistory(), (std::vector<std::string>{fc::kWorldMusic, fc::kCityMusic}));

    set(fc::kMusicSettingKey, "on");
    fc::playBackgroudMusic();
    fc::stopBackgroundMusic();
    EXPECT_EQ(audio().music(), "");
    // Stopping the music also leaves no audio id behind.
    EXPECT_FALSE(fc::audioID().has_value());
}

}  // namespace
