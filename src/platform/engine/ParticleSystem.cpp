/*
 * Turns definition files into emitters and steps their particles. Creation resolves the file name,
 * takes the parsed definition from a cache shared by all emitters, and copies it into the emitter.
 * Once on stage, the frame clock calls update, which ages and moves the living particles, then
 * emits new ones from a fractional counter, then checks for the end. Two flags steer this: one
 * says a definition was loaded, the other that emission is running.
 */
#include "platform/engine/ParticleSystem.h"

#include <algorithm>
#include <cmath>
#include <set>

#include "platform/core/FrameLoop.h"
#include "platform/core/Log.h"
#include "platform/engine/FileUtils.h"
#include "platform/engine/JsonFields.h"

namespace plat {

namespace {
// Emission that ends within this of its duration ends on that frame.
constexpr double kParticleEpsilon = 1e-9;
constexpr int kMostParticles = 10000;
// Every definition of the game is some 14 KB of text.
constexpr size_t kDefinitionTextBytes = 256 * 1024;

// An empty name leaves the type as it was, so the definition's default stands. The caller ignores
// the result, since a wrong name is recorded in f and shows in f.ok().
bool readPositionType(JsonFields& f, ParticleDefinition::PositionType& out) {
    std::string t;
    if (!f.text("positionType", t)) return false;
    if (t.empty()) return true;
    if (t == "free")
        out = ParticleDefinition::PositionType::Free;
    else if (t == "relative")
        out = ParticleDefinition::PositionType::Relative;
    else if (t == "grouped")
        out = ParticleDefinition::PositionType::Grouped;
    else
        return f.fail("positionType: expected free, relative or grouped");
    return true;
}

// Draws evenly around the value: 10 with variance 3 gives 7 to 13. A variance of 0 takes nothing
// from the generator, so which variances are set also decides the numbers later draws get.
float spread(std::minstd_rand& r, float value, float variance) {
    if (variance == 0) return value;
    return value + variance * std::uniform_real_distribution<float>(-1, 1)(r);
}

std::string fullPathOf(const std::string& file) {
    auto& fu = FileUtils::shared();
    std::string path = fu.fullPathForFilename(file);
    // A bare name gets a second try in the particle folder; a name that already starts with it
    // does not. If the path is still empty, stampOf gives none and create treats the file as
    // missing.
    if (path.empty() && file.rfind("particle/", 0) != 0) path = fu.fullPathForFilename("particle/" + file);
    return path;
}
}  // namespace

// The checks that go beyond a single range run only while f.ok() holds, so they judge values that
// were read properly. On failure d may be partly filled; create throws it away in that case.
bool ParticleSystem::parseDefinition(const std::string& text, ParticleDefinition& d, std::string& error) {
    const std::optional<Record> doc = parseJsonDocument(text, error);
    if (!doc) return false;
    JsonFields f(*doc, "", error);
    int version = 1;
    f.integer("particle", version, 1, 1);
    f.number("duration", d.duration, -1, 1e6, true);
    // The range above lets -0.5 through, and this turns it down: -1 is the only negative duration
    // with a meaning.
    if (f.ok() && d.duration < 0 && d.duration != -1) f.fail("duration: expected -1 (endless) or a number of seconds");
    f.text("texture", d.texture);
    f.integer("maxParticles", d.maxParticles, 0, kMostParticles);
    f.number("emissionRate", d.emissionRate, 0, 1e5);
    f.number("life", d.life, 0, 1e4);
    f.number("lifeVariance", d.lifeVariance, 0, 1e4);
    f.number("speed", d.speed, -1e5, 1e5);
    f.number("speedVariance", d.speedVariance, 0, 1e5);
    f.number("angle", d.angle, -3600, 3600);
    f.number("angleVariance", d.angleVariance, 0, 3600);
    f.vec2("gravity", d.gravity);
    f.vec2("positionVariance", d.positionVariance);
    f.number("startSize", d.startSize, 0, 1e4);
    f.number("startSizeVariance", d.startSizeVariance, 0, 1e4);
    f.number("endSize", d.endSize, -1, 1e4);
    f.number("endSizeVariance", d.endSizeVariance, 0, 1e4);
    f.color("startColor", d.startColor);
    f.color("startColorVariance", d.startColorVariance);
    f.color("endColor", d.endColor);
    f.color("endColorVariance", d.endColorVariance);
    f.boolean("additive", d.additive);
    readPositionType(f, d.positionType);
    // The variance does not count here: life 0 with lifeVariance 2 is refused as soon as the rate
    // is above 0.
    if (f.ok() && d.emissionRate > 0 && d.life <= 0) f.fail("life: particles that are emitted need a life above 0");
    f.finish();
    return f.ok();
}

namespace {
// Definitions found missing, each logged once: views make their effects
// again at every redraw.
std::set<std::string>& missingFiles() {
    static std::set<std::string> files;
    return files;
}
}  // namespace

ParsedFiles<ParticleDefinition>& ParticleSystem::definitionFiles() {
    static ParsedFiles<ParticleDefinition> files(kDefinitionTextBytes);
    return files;
}

ParticleSystem::Ptr ParticleSystem::create(const std::string& file) {
    auto p = std::make_shared<ParticleSystem>();
    p->file_ = file;
    // The seed comes from the file name, so within a run emitters of the same file start with the
    // same random sequence. Setting the lowest bit keeps the seed from being 0.
    p->random_.seed(uint32_t(std::hash<std::string>{}(file)) | 1u);
    const auto got = definitionFiles().get(
        fullPathOf(file), [](const std::string& text, std::string& error) -> std::optional<ParticleDefinition> {
            ParticleDefinition def;
            if (!parseDefinition(text, def, error)) return std::nullopt;
            return def;
        });
    if (!got.readable) {
        if (missingFiles().insert(file).second) logErrorf("ParticleSystem: definition \"{}\" is missing", file);
        // Returned with valid_ and active_ still false, so callers need no null check, and
        // resetSystem cannot start it either.
        return p;
    }
    if (!got.value) {
        logErrorf("ParticleSystem: definition \"{}\" is not valid: {}", file, got.error);
        return p;
    }
    // A copy, so setPositionType on one emitter leaves the cached definition and the other
    // emitters alone.
    p->def_ = *got.value;
    p->valid_ = true;
    p->active_ = true;
    return p;
}

ParticleSystem::Ptr ParticleSystem::createWithDefinition(const ParticleDefinition& definition) {
    auto p = std::make_shared<ParticleSystem>();
    p->def_ = definition;
    p->random_.seed(1);
    p->valid_ = true;
    p->active_ = true;
    return p;
}

void ParticleSystem::onEnter() {
    // Stepping pauses off stage and resumes with the node; only a cleanup
    // ends it.
    if (update_.active()) return;
    update_ = scheduleUpdate([this](double dt) { update(dt); });
}

// A particle's shift is its start minus this point now. In Free, an emitter that moved from x 100
// to 130 gives -30, which cancels the move and leaves the particle where it was. Grouped gives 0
// both times, so particles travel with the emitter.
Vec2 ParticleSystem::referencePoint() const {
    switch (def_.positionType) {
        case PositionType::Free:
            return convertToWorldSpace({0, 0});
        case PositionType::Relative:
            return getPosition();
        case PositionType::Grouped:
            break;
    }
    return {0, 0};
}

void ParticleSystem::emit() {
    Particle p;
    auto& r = random_;
    // The floor matters because lifeTotal divides the size and colour changes below, and life 1
    // with variance 2 can draw a negative number.
    p.lifeTotal = p.life = std::max(0.001f, spread(r, def_.life, def_.lifeVariance));
    p.pos = Vec2(spread(r, 0, def_.positionVariance.x), spread(r, 0, def_.positionVariance.y));
    p.start = referencePoint();
    const float a = spread(r, def_.angle, def_.angleVariance) * 3.14159265f / 180.0f;
    const float v = spread(r, def_.speed, def_.speedVariance);
    p.velocity = Vec2(std::cos(a), std::sin(a)) * v;
    const float s0 = std::max(0.0f, spread(r, def_.startSize, def_.startSizeVariance));
    // A negative end size copies the size just drawn, variance included, so sizeDelta is 0.
    const float s1 = def_.endSize < 0 ? s0 : std::max(0.0f, spread(r, def_.endSize, def_.endSizeVariance));
    p.size = s0;
    p.sizeDelta = (s1 - s0) / p.lifeTotal;
    const uint8_t sc[4] = {def_.startColor.r, def_.startColor.g, def_.startColor.b, def_.startColor.a};
    const uint8_t sv[4] = {def_.startColorVariance.r, def_.startColorVariance.g, def_.startColorVariance.b,
                           def_.startColorVariance.a};
    const uint8_t ec[4] = {def_.endColor.r, def_.endColor.g, def_.endColor.b, def_.endColor.a};
    const uint8_t ev[4] = {def_.endColorVariance.r, def_.endColorVariance.g, def_.endColorVariance.b,
                           def_.endColorVariance.a};
    for (int c = 0; c < 4; ++c) {
        const float from = std::clamp(spread(r, sc[c], sv[c]), 0.0f, 255.0f);
        const float to = std::clamp(spread(r, ec[c], ev[c]), 0.0f, 255.0f);
        p.color[c] = from;
        // Change per second: from 255 to 0 over a life of 2 s is -127.5.
        p.colorDelta[c] = (to - from) / p.lifeTotal;
    }
    particles_.push_back(p);
}

void ParticleSystem::update(double dt) {
    const float step = float(dt);
    for (size_t i = 0; i < particles_.size();) {
        Particle& p = particles_[i];
        p.life -= step;
        if (p.life <= 0) {
            // The last particle fills the gap, which avoids shifting the rest but does not keep
            // their order. The index stays put so that the moved particle gets its step in this
            // frame too.
            p = particles_.back();
            particles_.pop_back();
            continue;
        }
        p.velocity = p.velocity + def_.gravity * step;
        p.pos = p.pos + p.velocity * step;
        p.size = std::max(0.0f, p.size + p.sizeDelta * step);
        for (int c = 0; c < 4; ++c) p.color[c] = std::clamp(p.color[c] + p.colorDelta[c] * step, 0.0f, 255.0f);
        ++i;
    }
    // Emitted after the others moved: a new particle lives its whole life
    // from the next frame on.
    if (active_) {
        elapsed_ += dt;
        // The counter carries fractions between frames: a rate of 30 at 60 frames a second adds
        // 0.5 each time, so one particle leaves every second frame.
        emitCounter_ += def_.emissionRate * dt;
        while (emitCounter_ >= 1 - kParticleEpsilon && int(particles_.size()) < def_.maxParticles) {
            emit();
            emitCounter_ -= 1;
        }
        // A full emitter does not save up particles for later.
        if (int(particles_.size()) >= def_.maxParticles) emitCounter_ = std::min(emitCounter_, 1.0);
        // An endless emitter has duration -1 and fails the first test, so only stopSystem ends it.
        if (def_.duration >= 0 && elapsed_ >= def_.duration - kParticleEpsilon) active_ = false;
    }
    if (!active_ && particles_.empty() && autoRemove_ && getParent()) {
        // The parent may hold the last reference; this one keeps the emitter alive until removal
        // has returned.
        auto keep = shared_from_this();
        removeFromParent(true);
    }
}

void ParticleSystem::stopSystem() {
    active_ = false;
    // With nothing left alive the emitter goes at once, which also covers one off stage, where
    // update is not running.
    if (particles_.empty() && autoRemove_ && getParent()) {
        auto keep = shared_from_this();
        removeFromParent(true);
    }
}

void ParticleSystem::resetSystem() {
    particles_.clear();
    elapsed_ = 0;
    emitCounter_ = 0;
    // An emitter whose definition failed to load stays inactive.
    active_ = valid_;
}

}  // namespace plat
