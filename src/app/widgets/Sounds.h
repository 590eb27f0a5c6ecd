#pragma once
// Sound effects and the background music, honouring the player's two
// switches in the settings ("sound_setting", "music_setting": "on" or "off",
// "on" when absent; anything but "on" is off). An effect is named by a sound
// key (a text, or a number written in decimals) whose file is the key
// followed by ".mp3"; a few keys rotate through numbered variants. The tune
// is the city's or the world map's, by where the player is.
#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <string_view>

#include "platform/audio/AudioEngine.h"

namespace varo::functionCommon {

inline constexpr const char* kSoundSettingKey = "sound_setting";
inline constexpr const char* kMusicSettingKey = "music_setting";
inline constexpr const char* kCityMusic = "backgroundmusic.mp3";
inline constexpr const char* kWorldMusic = "worldbackgroundmusic.mp3";

// A key with variants plays key, key_1, ..., key_(size-1) in turn; index is
// the variant to play next.
struct SoundVariant {
    int size = 1;
    int index = 0;
};
// The variant table, entries named "N_" followed by the key.
std::map<std::string, SoundVariant>& sound();
// Every index back to 0 (a fresh run; tests).
void resetSoundVariants();

bool soundEffectsOn();
bool musicOn();

void playSoundDeffect(std::string_view key, bool loop = false);
void playSoundDeffect(int64_t key, bool loop = false);
// The effect's handle; nothing when effects are off.
std::optional<plat::audio::EffectHandle> playSoundDeffectWithName(const std::string& fileName, bool loop = false);
void stopAllDeffect();
void stopSoundEffect(plat::audio::EffectHandle handle);
// The right tune, or no music when it is off.
void playBackgroudMusic();
void stopBackgroundMusic();
// The handle of the tune where the platform plays it as an effect (not on
// this platform: the music track serves, and this stays absent).
std::optional<plat::audio::EffectHandle>& audioID();

}  // namespace varo::functionCommon
