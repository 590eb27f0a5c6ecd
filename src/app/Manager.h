#pragma once
// The base of every manager created by name through the module registry.
#include "platform/core/Model.h"

namespace varo {

class Manager : public plat::Model {
public:
    explicit Manager(const plat::Record& properties);
    // Back to the state before any login.
    virtual void Refresh() {}
    // Drops what belongs to the game server left behind (server switch).
    virtual void clearData() {}
};

}  // namespace varo
