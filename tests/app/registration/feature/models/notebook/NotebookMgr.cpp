#include "models/notebook/NotebookMgr.h"

#include "app/ModuleCatalogue.h"
#include "command/notebookcmd.h"

namespace varo {

void NotebookMgr::AddNoteRsp(plat::CommandMessage& reply) { notes_.push_back(notebookcmd::readAddNote(reply)); }

namespace {
const ManagerRegistration<NotebookMgr> VARO_UNIQUE_NAME(registration){"NotebookMgr"};
}  // namespace

}  // namespace varo
