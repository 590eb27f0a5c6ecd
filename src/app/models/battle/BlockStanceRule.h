#pragma once
// Which armies may stand on a map block together in a battle. Until its feature is built only the
// manager, registered under its name, and its reset exist.
#include "app/Manager.h"

namespace varo {

class BlockStanceRule : public Manager {
public:
    explicit BlockStanceRule(const plat::Record& properties) : Manager(properties) {}
};

}  // namespace varo
