/*
 * Plays sound effects and background music through the audio engine, each under its own on/off
 * setting. An effect played by key first goes through a shared table that rotates between variants
 * of the same sound; one played by file name skips the table. The settings are read at each call,
 * so a change takes effect with the next sound.
 */
#include "app/widgets/Sounds.h"

#include "app/constant/global.h"
#include "platform/core/Log.h"
#include "platform/store/Settings.h"

namespace varo::functionCommon {

namespace {
std::map<std::string, SoundVariant> startVariants() {
    return {{"N_victory", {1, 0}},    {"N_put_bag", {2, 0}},       {"N_lose", {1, 0}},  {"N_expedition", {1, 0}},
            {"N_equip_gems", {1, 0}}, {"N_button_common", {1, 0}}, {"N_21001", {1, 0}}, {"N_20014", {1, 0}},
            {"N_20012", {1, 0}},      {"N_20010", {1, 0}},         {"N_20008", {1, 0}}};
}

// A setting never stored counts as on; a stored value other than "on" counts as off.
bool settingOn(const char* key) { return plat::Settings::shared().getString(key, "on") == "on"; }

// The key of the variant to play now; the entry moves on to the next one.
std::string variantOf(const std::string& key) {
    // Table keys carry the prefix "N_", file names do not. A key without an entry plays as it
    // stands.
    auto it = sound().find("N_" + key);
    if (it == sound().end() || it->second.size <= 0) return key;
    SoundVariant& v = it->second;
    const int variant = v.index % v.size;
    v.index = (variant + 1) % v.size;
    // Variant 0 is the plain key. With size 2 and index 0, the key "a" gives "a", then "a_1", then
    // "a" again; size 1 gives "a" each time.
    return variant == 0 ? key : key + "_" + std::to_string(variant);
}
}  // namespace

std::map<std::string, SoundVariant>& sound() {
    static std::map<std::string, SoundVariant> table = startVariants();
    return table;
}

void resetSoundVariants() { sound() = startVariants(); }

bool soundEffectsOn() { return settingOn(kSoundSettingKey); }
bool musicOn() { return settingOn(kMusicSettingKey); }

void playSoundDeffect(std::string_view key, bool loop) {
    // Checked before variantOf, so a muted sound does not move the rotation on.
    if (!soundEffectsOn() || key.empty()) return;
    // The key goes into the name as it stands: it is never a format.
    const std::string fileName = variantOf(std::string(key)) + ".mp3";
    plat::logDebug("playSoundDeffect fileName = " + fileName);
    plat::audio::audioEngine().playEffect(fileName, loop);
}

void playSoundDeffect(int64_t key, bool loop) { playSoundDeffect(std::to_string(key), loop); }

// The name is used whole, with its extension. The handle returned can go to stopSoundEffect; it is
// absent when effects are off.
std::optional<plat::audio::EffectHandle> playSoundDeffectWithName(const std::string& fileName, bool loop) {
    const std::string setting = plat::Settings::shared().getString(kSoundSettingKey, "on");
    plat::logDebug("playSoundDeffectWithName " + setting);
    if (setting != "on") return std::nullopt;
    return plat::audio::audioEngine().playEffect(fileName, loop);
}

void stopAllDeffect() { plat::audio::audioEngine().stopAllEffects(); }

void stopSoundEffect(plat::audio::EffectHandle handle) { plat::audio::audioEngine().stopEffect(handle); }

void playBackgroudMusic() {
    const std::string setting = plat::Settings::shared().getString(kMusicSettingKey, "on");
    plat::logInfo("playBackgroudMusic music_setting = " + setting);
    // Stops before looking at the setting, so a call made after music was switched off silences
    // what still plays. The track follows inMainCity at the time of the call.
    stopBackgroundMusic();
    if (setting != "on") return;
    plat::audio::audioEngine().playMusic(global().inMainCity ? kCityMusic : kWorldMusic, true);
}

void stopBackgroundMusic() {
    plat::logInfo("functionCommon.stopBackgroundMusic");
    audioID().reset();
    plat::audio::audioEngine().stopMusic();
}

std::optional<plat::audio::EffectHandle>& audioID() {
    static std::optional<plat::audio::EffectHandle> id;
    return id;
}

}  // namespace varo::functionCommon
