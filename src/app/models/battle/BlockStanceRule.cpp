#include "app/models/battle/BlockStanceRule.h"

#include "app/ModuleCatalogue.h"

namespace varo {

namespace {
const ManagerRegistration<BlockStanceRule> registration{"BlockStanceRule"};
}  // namespace

}  // namespace varo
