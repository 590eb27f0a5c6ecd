/*
 * Keeps the confirmed notes: AddNote only sends the request, and the reply row, handed to own in
 * the constructor, is what later appends the text to notes_.
 */
#include "models/notebook/NotebookMgr.h"

#include "app/ModuleCatalogue.h"
#include "app/models/ManagerSupport.h"
#include "platform/core/Record.h"

namespace varo {

NotebookMgr::NotebookMgr(const plat::Record& properties) : Manager(properties) {
    own(addReplyRows({
        replyRow(notebookcmd::AddNoteBack, [this](const notebookcmd::AddedNote& note) { notes_.push_back(note.text); }),
    }));
}

void NotebookMgr::AddNote(const std::string& text) { notebookcmd::sendAddNote(text); }

namespace {
const ManagerRegistration<NotebookMgr> VARO_UNIQUE_NAME(registration){"NotebookMgr"};
}  // namespace

}  // namespace varo
