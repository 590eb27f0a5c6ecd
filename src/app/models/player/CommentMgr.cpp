#include "app/models/player/CommentMgr.h"

#include "app/ModuleCatalogue.h"

namespace varo {

namespace {
const ManagerRegistration<CommentMgr> registration{"CommentMgr"};
}  // namespace

}  // namespace varo
