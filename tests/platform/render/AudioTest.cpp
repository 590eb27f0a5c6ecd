// Sound through SDL2_mixer on SDL's silent audio driver, with real files.
#include <gtest/gtest.h>

#include <cstdlib>

#include "platform/core/Log.h"
#include "platform/render/RenderSupport.h"
#include "platform/render/SdlAudioEngine.h"
#include "platform/testkit/ScreenKit.h"

using namespace plat;
using namespace plat::render;
using namespace plat::render::testing;

namespace {

// Half a second of a 440 Hz square wave, 16-bit mono PCM.
std::string waveFile() {
    // 11025 samples of two bytes each make 22050 bytes of sound.
    const int rate = 22050, samples = rate / 2;
    std::string d;
    // WAV numbers are stored lowest byte first: 22050, or 0x5622, goes out as 22 56 00 00.
    auto u32 = [&](uint32_t v) {
        for (int i = 0; i < 4; ++i) d.push_back(char(v >> (8 * i)));
    };
    auto u16 = [&](uint16_t v) { d.push_back(char(v)), d.push_back(char(v >> 8)); };
    d += "RIFF";
    // The size counts what follows this field: 36 bytes of headers and the samples.
    u32(36 + samples * 2);
    d += "WAVEfmt ";
    // The format chunk is 16 bytes: PCM, one channel, samples a second, bytes a second, bytes per
    // sample frame, bits per sample. Its order is fixed.
    u32(16), u16(1), u16(1), u32(rate), u32(rate * 2), u16(2), u16(16);
    d += "data";
    u32(samples * 2);
    for (int i = 0; i < samples; ++i) u16(uint16_t((i / 25) % 2 ? 8000 : -8000));
    return d;
}

class AudioTest : public ::testing::Test {
protected:
    // The driver must be chosen before the engine is built, because SDL reads the variable when it
    // opens audio. Skipping here keeps the test body from running.
    void SetUp() override {
        setenv("SDL_AUDIODRIVER", "dummy", 1);
        assets.writeText("click.wav", waveFile());
        assets.writeText("noise.wav", "not a sound at all");
        engine = std::make_unique<SdlAudioEngine>();
        if (!engine->ok()) GTEST_SKIP() << "no SDL audio driver";
    }
    testkit::ScreenKit kit;
    AssetFolder assets;
    std::unique_ptr<SdlAudioEngine> engine;
};

// Both effects loop, so neither can run out between the calls and look stopped.
TEST_F(AudioTest, EffectsPlayWithHandlesAndStopByHandle) {
    const auto a = engine->playEffect("click.wav", true);
    const auto b = engine->playEffect("click.wav", true);
    ASSERT_NE(a, 0u);
    ASSERT_NE(b, 0u);
    EXPECT_NE(a, b);
    EXPECT_TRUE(engine->isEffectPlaying(a));
    engine->stopEffect(a);
    EXPECT_FALSE(engine->isEffectPlaying(a));
    EXPECT_TRUE(engine->isEffectPlaying(b)) << "stopping one leaves the other";
    engine->stopEffect(a);  // twice is harmless
    engine->stopAllEffects();
    EXPECT_FALSE(engine->isEffectPlaying(b));
}

// Each bad name is tried three times but logged once; handle 0 means nothing was started.
TEST_F(AudioTest, MissingOrUnplayableSoundsAreLoggedOnceAndSkipped) {
    LogCapture log;
    for (int i = 0; i < 3; ++i) {
        EXPECT_EQ(engine->playEffect("sound/absent.mp3"), 0u);
        EXPECT_EQ(engine->playEffect("noise.wav"), 0u);
    }
    EXPECT_EQ(log.count("\"sound/absent.mp3\" is missing"), 1u);
    EXPECT_EQ(log.count("\"noise.wav\" cannot be played"), 1u);
    EXPECT_NE(engine->playEffect("click.wav"), 0u) << "other sounds still play";
}

TEST_F(AudioTest, OneMusicTrackPausesResumesAndSurvivesABadOne) {
    engine->playMusic("click.wav", true);
    EXPECT_TRUE(engine->isMusicPlaying());
    EXPECT_EQ(engine->currentMusic(), "click.wav");
    engine->pauseMusic();
    EXPECT_FALSE(engine->isMusicPlaying());
    engine->resumeMusic();
    EXPECT_TRUE(engine->isMusicPlaying());
    LogCapture log;
    // A failed start must leave the looping track and its name as they were.
    engine->playMusic("music/absent.ogg");
    engine->playMusic("music/absent.ogg");
    EXPECT_EQ(log.count("absent.ogg"), 1u);
    EXPECT_EQ(engine->currentMusic(), "click.wav") << "the track playing goes on";
    // A volume above the range is held at 1.
    engine->setMusicVolume(2);
    EXPECT_FLOAT_EQ(engine->getMusicVolume(), 1);
    engine->stopMusic();
    EXPECT_FALSE(engine->isMusicPlaying());
}

}  // namespace
