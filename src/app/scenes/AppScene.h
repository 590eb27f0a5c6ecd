#pragma once
// A scene of the game: made the running scene first, then built, so that
// whatever its layer opens while it is built lands on it.
#include "platform/engine/Director.h"

namespace varo {

class AppScene : public plat::Scene {
public:
    virtual void build() = 0;
};

}  // namespace varo
