/*
 * Plays effects on a fixed set of mixer channels and one music track beside them. The constructor
 * sets open_ only once the device is open, and without it playback calls return early while
 * volumes are still stored. Effects are decoded once into chunks_ and reused, whereas music is
 * loaded anew for each playMusic call. An effect's handle is written into the slot of the channel
 * it got, and later calls find the channel again by searching for that handle.
 */
#include "platform/render/SdlAudioEngine.h"

#include <SDL2/SDL.h>
#include <SDL2/SDL_mixer.h>

#include <algorithm>
#include <cmath>

#include "platform/core/Log.h"
#include "platform/engine/FileUtils.h"

namespace plat::render {

namespace {
constexpr int kChannels = 16;
// Clamps to 0..1 and scales to the mixer's integer range, so 0.5 becomes 64 of 128 and 1.7 becomes
// 128.
int mixerVolume(float v) { return int(std::lround(std::clamp(v, 0.0f, 1.0f) * MIX_MAX_VOLUME)); }
}  // namespace

SdlAudioEngine::SdlAudioEngine() {
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
        logErrorf("audio: no audio system ({}); sounds are off", SDL_GetError());
        return;
    }
    Mix_Init(MIX_INIT_OGG | MIX_INIT_MP3);
    if (Mix_OpenAudio(44100, MIX_DEFAULT_FORMAT, 2, 1024) != 0) {
        logErrorf("audio: no audio device ({}); sounds are off", Mix_GetError());
        Mix_Quit();
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        return;
    }
    // Both failure paths above undo what they started and leave open_ false, so the destructor has
    // nothing to close then.
    open_ = true;
    Mix_AllocateChannels(kChannels);
    channelHandles_.assign(kChannels, 0);
}

SdlAudioEngine::~SdlAudioEngine() {
    if (!open_) return;
    Mix_HaltChannel(-1);
    Mix_HaltMusic();
    if (music_) Mix_FreeMusic(music_);
    // Chunks are freed only after every channel is halted, and before the mixer that plays them
    // closes.
    for (auto& [file, c] : chunks_)
        if (c) Mix_FreeChunk(c);
    Mix_CloseAudio();
    Mix_Quit();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

std::string SdlAudioEngine::resolve(const std::string& file) {
    std::string path = FileUtils::shared().fullPathForFilename(file);
    if (path.empty()) reportOnce(file, "is missing");
    return path;
}

void SdlAudioEngine::reportOnce(const std::string& file, const char* what) {
    if (reported_.insert(file).second) logErrorf("audio: sound \"{}\" {}; it is skipped", file, what);
}

Mix_Chunk* SdlAudioEngine::chunk(const std::string& file) {
    auto it = chunks_.find(file);
    if (it != chunks_.end()) return it->second;
    Mix_Chunk* c = nullptr;
    const std::string path = resolve(file);
    if (!path.empty()) {
        c = Mix_LoadWAV(path.c_str());
        if (!c) reportOnce(file, (std::string("cannot be played (") + Mix_GetError() + ")").c_str());
    }
    // A failure is stored too, as null, so a bad file is not looked up or decoded again on later
    // plays.
    chunks_.emplace(file, c);
    return c;
}

int SdlAudioEngine::channelOf(audio::EffectHandle handle) const {
    // 0 marks a free slot in channelHandles_; without this check it would match the first free
    // channel.
    if (handle == 0) return -1;
    auto it = std::find(channelHandles_.begin(), channelHandles_.end(), handle);
    return it == channelHandles_.end() ? -1 : int(it - channelHandles_.begin());
}

audio::EffectHandle SdlAudioEngine::playEffect(const std::string& file, bool loop) {
    if (!open_) return 0;
    Mix_Chunk* c = chunk(file);
    if (!c) return 0;
    // For channels the last argument counts extra repeats: 0 plays once, -1 repeats without end.
    const int ch = Mix_PlayChannel(-1, c, loop ? -1 : 0);
    if (ch < 0 || ch >= int(channelHandles_.size())) return 0;  // every channel busy
    Mix_Volume(ch, mixerVolume(effectsVolume_));
    // Incremented before use, so the first handle is 1. An effect that ends by itself leaves its
    // handle in the slot until the channel is reused, which is why isEffectPlaying also asks the
    // mixer.
    channelHandles_[size_t(ch)] = ++next_;
    return next_;
}

bool SdlAudioEngine::isEffectPlaying(audio::EffectHandle handle) const {
    const int ch = channelOf(handle);
    return ch >= 0 && Mix_Playing(ch);
}

void SdlAudioEngine::stopEffect(audio::EffectHandle handle) {
    const int ch = channelOf(handle);
    if (ch < 0) return;
    // A channel reused by a later effect carries that effect's handle, so
    // an old handle never stops a new sound.
    Mix_HaltChannel(ch);
    channelHandles_[size_t(ch)] = 0;
}

void SdlAudioEngine::stopAllEffects() {
    if (!open_) return;
    Mix_HaltChannel(-1);
    std::fill(channelHandles_.begin(), channelHandles_.end(), 0);
}

void SdlAudioEngine::setEffectsVolume(float v) {
    effectsVolume_ = std::clamp(v, 0.0f, 1.0f);
    if (open_) Mix_Volume(-1, mixerVolume(effectsVolume_));
}

void SdlAudioEngine::playMusic(const std::string& file, bool loop) {
    if (!open_) return;
    const std::string path = resolve(file);
    if (path.empty()) return;
    Mix_Music* m = Mix_LoadMUS(path.c_str());
    if (!m) return reportOnce(file, (std::string("cannot be played (") + Mix_GetError() + ")").c_str());
    // The old track stops only after the new one has loaded, so a missing or unreadable file
    // leaves the current music playing.
    stopMusic();
    music_ = m;
    musicFile_ = file;
    Mix_VolumeMusic(mixerVolume(musicVolume_));
    if (Mix_PlayMusic(music_, loop ? -1 : 1) != 0) reportOnce(file, "cannot be played");
}

void SdlAudioEngine::stopMusic() {
    if (!open_) return;
    Mix_HaltMusic();
    if (music_) Mix_FreeMusic(music_);
    music_ = nullptr;
    musicFile_.clear();
}

void SdlAudioEngine::pauseMusic() {
    if (open_) Mix_PauseMusic();
}

void SdlAudioEngine::resumeMusic() {
    if (open_) Mix_ResumeMusic();
}

// The mixer counts paused music as playing, hence the separate pause test.
bool SdlAudioEngine::isMusicPlaying() const { return open_ && music_ && Mix_PlayingMusic() && !Mix_PausedMusic(); }

void SdlAudioEngine::setMusicVolume(float v) {
    musicVolume_ = std::clamp(v, 0.0f, 1.0f);
    if (open_) Mix_VolumeMusic(mixerVolume(musicVolume_));
}

}  // namespace plat::render
