#include "app/models/todo/ToDoMgr.h"

#include "app/ModuleCatalogue.h"

namespace varo {

namespace {
const ManagerRegistration<ToDoMgr> VARO_UNIQUE_NAME(registration){"ToDoMgr"};
}  // namespace

}  // namespace varo
