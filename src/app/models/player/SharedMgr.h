#pragma once
// Sharing and the bind-e-mail reward. Until its feature is built only the
// manager, registered under its name, and its reset exist.
#include "app/models/Manager.h"

namespace varo {

class SharedMgr : public Manager {
public:
    explicit SharedMgr(const plat::Record& properties) : Manager(properties) {}
};

}  // namespace varo
