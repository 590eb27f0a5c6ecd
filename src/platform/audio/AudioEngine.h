#pragma once
// Sound effects (by file name, with a loop flag, stopped by handle) and one
// music track. The backend is swappable; the null backend plays nothing and
// records what was asked of it.
#include <memory>
#include <string>
#include <vector>

namespace plat::audio {

using EffectHandle = unsigned;

class AudioEngine {
public:
    virtual ~AudioEngine() = default;
    // 0 when nothing plays.
    virtual EffectHandle playEffect(const std::string& file, bool loop = false) = 0;
    virtual void stopEffect(EffectHandle handle) = 0;
    virtual void stopAllEffects() = 0;
    virtual void setEffectsVolume(float volume) = 0;
    virtual float getEffectsVolume() const = 0;

    virtual void playMusic(const std::string& file, bool loop = true) = 0;
    virtual void stopMusic() = 0;
    virtual void pauseMusic() = 0;
    virtual void resumeMusic() = 0;
    virtual bool isMusicPlaying() const = 0;
    virtual void setMusicVolume(float volume) = 0;
    virtual float getMusicVolume() const = 0;
};

AudioEngine& audioEngine();
// Null restores the null backend.
void setAudioEngine(std::shared_ptr<AudioEngine> engine);

class NullAudioEngine : public AudioEngine {
public:
    struct Played {
        std::string file;
        bool loop = false;
        EffectHandle handle = 0;
    };

    EffectHandle playEffect(const std::string& file, bool loop = false) override;
    void stopEffect(EffectHandle handle) override;
    void stopAllEffects() override;
    void setEffectsVolume(float v) override { effectsVolume_ = v; }
    float getEffectsVolume() const override { return effectsVolume_; }
    void playMusic(const std::string& file, bool loop = true) override;
    void stopMusic() override;
    void pauseMusic() override { musicPaused_ = true; }
    void resumeMusic() override { musicPaused_ = false; }
    bool isMusicPlaying() const override { return !music_.empty() && !musicPaused_; }
    void setMusicVolume(float v) override { musicVolume_ = v; }
    float getMusicVolume() const override { return musicVolume_; }

    // Every effect asked for, in order.
    const std::vector<Played>& effects() const { return effects_; }
    std::vector<std::string> effectFiles() const;
    // Handles of looping effects not yet stopped.
    const std::vector<EffectHandle>& activeLoops() const { return loops_; }
    const std::string& music() const { return music_; }
    bool musicLoops() const { return musicLoop_; }
    // Every music track asked for, in order.
    const std::vector<std::string>& musicHistory() const { return musicHistory_; }
    void clear();

private:
    std::vector<Played> effects_;
    std::vector<EffectHandle> loops_;
    EffectHandle next_ = 0;
    std::string music_;
    bool musicLoop_ = false, musicPaused_ = false;
    std::vector<std::string> musicHistory_;
    float effectsVolume_ = 1, musicVolume_ = 1;
};

}  // namespace plat::audio
