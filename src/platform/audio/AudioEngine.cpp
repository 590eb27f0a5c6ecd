/*
 * Holds the one current audio backend and implements the silent one, which keeps lists of requests
 * instead of playing them.
 */
#include "platform/audio/AudioEngine.h"

#include <algorithm>

namespace plat::audio {

namespace {
std::shared_ptr<AudioEngine>& current() {
    static std::shared_ptr<AudioEngine> e = std::make_shared<NullAudioEngine>();
    return e;
}
}  // namespace

AudioEngine& audioEngine() { return *current(); }
void setAudioEngine(std::shared_ptr<AudioEngine> e) {
    // Null becomes a fresh silent backend, so audioEngine() can dereference without a check.
    // References taken earlier may dangle after a swap.
    current() = e ? std::move(e) : std::make_shared<NullAudioEngine>();
}

EffectHandle NullAudioEngine::playEffect(const std::string& file, bool loop) {
    if (file.empty()) return 0;
    // Incremented before use: the first handle is 1, leaving 0 to mean that nothing plays.
    EffectHandle h = ++next_;
    effects_.push_back({file, loop, h});
    if (loop) loops_.push_back(h);
    return h;
}

void NullAudioEngine::stopEffect(EffectHandle handle) { std::erase(loops_, handle); }
void NullAudioEngine::stopAllEffects() { loops_.clear(); }

void NullAudioEngine::playMusic(const std::string& file, bool loop) {
    music_ = file;
    musicLoop_ = loop;
    musicPaused_ = false;
    musicHistory_.push_back(file);
}

void NullAudioEngine::stopMusic() {
    music_.clear();
    musicPaused_ = false;
}

std::vector<std::string> NullAudioEngine::effectFiles() const {
    std::vector<std::string> out;
    for (auto& p : effects_) out.push_back(p.file);
    return out;
}

// Volumes and the handle counter survive: after handles 1 and 2, the next effect gets 3.
void NullAudioEngine::clear() {
    effects_.clear();
    loops_.clear();
    musicHistory_.clear();
    music_.clear();
}

}  // namespace plat::audio
