/*
 * Builds an emitter from a definition file, switches it to relative positioning, places it and
 * returns it unparented.
 */
#include "app/widgets/UIParticle.h"

namespace varo::UIParticle {

plat::ParticleSystem::Ptr create(const Options& options) {
    auto p = plat::ParticleSystem::create(options.plist_FileName);
    p->setPositionType(plat::ParticleSystem::PositionType::Relative);
    p->setPosition(options.x, options.y);
    return p;
}

}  // namespace varo::UIParticle
