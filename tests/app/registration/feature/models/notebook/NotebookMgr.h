#pragma once
// The notebook's manager: the notes the server confirmed, emptied at a new
// login.
#include <string>
#include <vector>

#include "app/Manager.h"
#include "platform/core/Record.h"

namespace plat {
class CommandMessage;
}

namespace varo {

class NotebookMgr : public Manager {
public:
    explicit NotebookMgr(const plat::Record& properties) : Manager(properties) {}

    void Refresh() override { notes_.clear(); }
    // A reply of the add-note request.
    void AddNoteRsp(plat::CommandMessage& reply);
    const std::vector<std::string>& notes() const { return notes_; }

private:
    std::vector<std::string> notes_;
};

}  // namespace varo
