#pragma once
// A particle emitter made from a particle definition file, placed at (x, y),
// whose living particles follow it when it moves. The layout loader makes one
// for every custom particle node ("CustomParticleWidget") of its layouts.
#include <string>

#include "platform/engine/ParticleSystem.h"

namespace varo::UIParticle {

struct Options {
    std::string plist_FileName;  // the particle definition file
    float x = 0, y = 0;
};

plat::ParticleSystem::Ptr create(const Options& options);

}  // namespace varo::UIParticle
