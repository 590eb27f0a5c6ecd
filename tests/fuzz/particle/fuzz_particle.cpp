// Particle definition files through the reader and the emitter, as a screen
// loads them, then the emitter stepped for a few seconds. A definition that
// reads keeps the format's ranges; a file that does not gives an emitter
// that has already finished; a running emitter never holds more particles
// than its definition allows, each alive and of a size of 0 or more.
#include <cmath>

#include "EngineFiles.h"
#include "platform/engine/ParticleSystem.h"
#include "platform/engine/Texture.h"

namespace {

void keepsTheRanges(const plat::ParticleDefinition& d) {
    FUZZ_CHECK(d.duration == -1 || (d.duration >= 0 && d.duration <= 1e6));
    FUZZ_CHECK(d.maxParticles >= 0 && d.maxParticles <= 10000);
    FUZZ_CHECK(d.emissionRate >= 0 && d.emissionRate <= 1e5);
    FUZZ_CHECK(d.life >= 0 && d.lifeVariance >= 0 && (d.emissionRate == 0 || d.life > 0));
    FUZZ_CHECK(d.startSize >= 0 && d.endSize >= -1);
}

void step(plat::ParticleSystem& p, const plat::ParticleDefinition& d) {
    for (double dt : {1.0 / 60, 1.0 / 60, 1.0 / 30, 0.5, 1.0 / 60, 3.0, 1.0 / 60}) {
        p.update(dt);
        FUZZ_CHECK(p.getParticleCount() <= size_t(d.maxParticles));
        for (const plat::ParticleSystem::Particle& q : p.particles()) {
            FUZZ_CHECK(q.life > 0 && q.life <= q.lifeTotal);
            FUZZ_CHECK(q.size >= 0);
            for (float c : q.color) FUZZ_CHECK(c >= 0 && c <= 255);
        }
    }
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) { return fuzz::startEngineFileTarget(); }

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::string text(fuzz::bytesOf(data, size));
    plat::ParticleDefinition definition;
    std::string error;
    const bool ok = plat::ParticleSystem::parseDefinition(text, definition, error);
    FUZZ_CHECK(ok == error.empty());
    if (ok) keepsTheRanges(definition);

    fuzz::writeBytes(fuzz::scratch() / "fuzz.plist", text);
    plat::ParticleSystem::Ptr emitter = plat::ParticleSystem::create("fuzz.plist");
    FUZZ_CHECK(emitter->isActive() == ok);
    if (ok) {
        step(*emitter, emitter->getDefinition());
        emitter->stopSystem();
        emitter->update(1.0 / 60);
        emitter->resetSystem();
        FUZZ_CHECK(emitter->getParticleCount() == 0 && emitter->isActive());
        // Each position type, for the same definition.
        for (auto type :
             {plat::ParticleDefinition::PositionType::Relative, plat::ParticleDefinition::PositionType::Grouped}) {
            plat::ParticleDefinition other = emitter->getDefinition();
            other.positionType = type;
            step(*plat::ParticleSystem::createWithDefinition(other), other);
        }
    } else {
        emitter->update(1.0 / 60);
        FUZZ_CHECK(emitter->getParticleCount() == 0);
    }
    plat::TextureCache::shared().removeAllTextures();
    return 0;
}
