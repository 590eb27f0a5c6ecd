#include "platform/engine/ParticleSystem.h"

#include <nlohmann/json.hpp>

#include "platform/core/Log.h"
#include "platform/engine/FileUtils.h"

namespace plat {

ParticleSystem::Ptr ParticleSystem::create(const std::string& file) {
    auto p = std::make_shared<ParticleSystem>();
    p->file_ = file;
    std::string text;
    if (!FileUtils::shared().getContents(file, text)) {
        logErrorf("ParticleSystem: definition \"{}\" is missing", file);
        return p;
    }
    auto doc = nlohmann::json::parse(text, nullptr, false);
    if (doc.is_discarded() || !doc.is_object() || !doc.contains("duration") || !doc["duration"].is_number()) {
        logErrorf("ParticleSystem: definition \"{}\" has no duration", file);
        return p;
    }
    p->duration_ = doc["duration"].get<double>();
    if (doc.contains("texture") && doc["texture"].is_string()) p->texture_ = doc["texture"];
    p->valid_ = true;
    p->active_ = true;
    return p;
}

void ParticleSystem::onEnter() {
    // A timer from an earlier stay on stage resumes with the node.
    if (!active_ || duration_ < 0 || timerStarted_) return;
    timerStarted_ = true;
    const int run = run_;
    scheduleOnce(
        [this, run] {
            if (run == run_) finish();
        },
        duration_);
}

void ParticleSystem::finish() {
    active_ = false;
    if (autoRemove_) removeFromParent(true);
}

void ParticleSystem::onCleanup() { timerStarted_ = false; }

void ParticleSystem::stopSystem() {
    ++run_;
    timerStarted_ = false;
    finish();
}

void ParticleSystem::resetSystem() {
    ++run_;
    timerStarted_ = false;
    active_ = valid_;
    if (isRunning()) onEnter();
}

}  // namespace plat
