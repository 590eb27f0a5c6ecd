#include "app/models/player/RankingMgr.h"

#include "app/ModuleCatalogue.h"

namespace varo {

namespace {
const ManagerRegistration<RankingMgr> registration{"RankingMgr"};
}  // namespace

}  // namespace varo
