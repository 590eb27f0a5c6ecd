#pragma once
// The notebook's manager: the notes the server confirmed, emptied at a new
// login.
#include <string>
#include <vector>

#include "app/Manager.h"
#include "command/notebookcmd.h"

namespace varo {

class NotebookMgr : public Manager {
public:
    explicit NotebookMgr(const plat::Record& properties);

    void Refresh() override { notes_.clear(); }
    // Asks the server to add a note; the one it confirms joins notes().
    void AddNote(const std::string& text);
    const std::vector<std::string>& notes() const { return notes_; }

private:
    std::vector<std::string> notes_;
};

}  // namespace varo
