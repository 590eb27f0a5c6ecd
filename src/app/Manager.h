#pragma once
// The base of every manager created by name through the module registry.
// The registry holds each manager by a shared_ptr, so a callback that may
// come after the manager ended goes through plat::weakly(this, fn).
#include <memory>

#include "platform/core/Model.h"

namespace varo {

class Manager : public plat::Model, public std::enable_shared_from_this<Manager> {
public:
    explicit Manager(const plat::Record& properties);
    // Back to the state before any login.
    virtual void Refresh() {}
    // Drops what belongs to the game server left behind (server switch).
    virtual void clearData() {}
};

}  // namespace varo
