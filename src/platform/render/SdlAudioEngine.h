#pragma once
// The engine's audio interface on SDL2_mixer: effects on mixer channels with
// handles, one music track. A sound file that is missing or that the mixer
// cannot play is logged once and then skipped.
#include <map>
#include <set>
#include <string>
#include <vector>

#include "platform/audio/AudioEngine.h"

struct Mix_Chunk;
typedef struct _Mix_Music Mix_Music;

namespace plat::render {

class SdlAudioEngine : public audio::AudioEngine {
public:
    SdlAudioEngine();
    ~SdlAudioEngine() override;
    SdlAudioEngine(const SdlAudioEngine&) = delete;
    SdlAudioEngine& operator=(const SdlAudioEngine&) = delete;
    // False when no audio device could be opened; then nothing plays.
    bool ok() const { return open_; }

    audio::EffectHandle playEffect(const std::string& file, bool loop = false) override;
    void stopEffect(audio::EffectHandle handle) override;
    void stopAllEffects() override;
    void setEffectsVolume(float volume) override;
    float getEffectsVolume() const override { return effectsVolume_; }

    void playMusic(const std::string& file, bool loop = true) override;
    void stopMusic() override;
    void pauseMusic() override;
    void resumeMusic() override;
    bool isMusicPlaying() const override;
    void setMusicVolume(float volume) override;
    float getMusicVolume() const override { return musicVolume_; }

    // Whether the effect of this handle still sounds.
    bool isEffectPlaying(audio::EffectHandle handle) const;
    const std::string& currentMusic() const { return musicFile_; }

private:
    Mix_Chunk* chunk(const std::string& file);
    std::string resolve(const std::string& file);
    void reportOnce(const std::string& file, const char* what);
    int channelOf(audio::EffectHandle handle) const;

    bool open_ = false;
    std::map<std::string, Mix_Chunk*> chunks_;  // null: failed before
    std::set<std::string> reported_;
    std::vector<audio::EffectHandle> channelHandles_;
    audio::EffectHandle next_ = 0;
    Mix_Music* music_ = nullptr;
    std::string musicFile_;
    float effectsVolume_ = 1, musicVolume_ = 1;
};

}  // namespace plat::render
