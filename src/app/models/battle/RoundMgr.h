#pragma once
// The rounds of a battle replay. Until its feature is built only the
// manager, registered under its name, and its reset exist.
#include "app/Manager.h"

namespace varo {

class RoundMgr : public Manager {
public:
    explicit RoundMgr(const plat::Record& properties) : Manager(properties) {}
};

}  // namespace varo
