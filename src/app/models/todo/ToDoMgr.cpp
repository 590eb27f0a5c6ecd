#include "app/models/todo/ToDoMgr.h"

#include "app/ModuleCatalogue.h"

namespace varo {

namespace {
const ManagerRegistration<ToDoMgr> registration{"ToDoMgr"};
}  // namespace

}  // namespace varo
