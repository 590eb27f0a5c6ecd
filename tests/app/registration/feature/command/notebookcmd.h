#pragma once
// The notebook's command module: the one request of the test feature and its
// typed reply. Only this module knows its command and action numbers.
#include <string>

#include "app/command/cmdbase.h"

namespace varo::notebookcmd {

// The note the server confirmed.
struct AddedNote {
    std::string text;
};

void sendAddNote(const std::string& text);

extern const CmdReply<AddedNote> AddNoteBack;

}  // namespace varo::notebookcmd
