#include "app/models/chat/ChatMgr.h"

#include "app/ModuleCatalogue.h"

namespace varo {

namespace {
const ManagerRegistration<ChatMgr> registration{"ChatMgr"};
}  // namespace

}  // namespace varo
