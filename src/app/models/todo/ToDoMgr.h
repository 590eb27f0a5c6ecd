#pragma once
// The to-do (secretary) list. At start of play only the manager and its
// reset exist.
#include "app/Manager.h"
#include "platform/core/Record.h"

namespace varo {

class ToDoMgr : public Manager {
public:
    explicit ToDoMgr(const plat::Record& properties) : Manager(properties) {}

    // False while a pop-up is open under which no to-do prompt may come up.
    bool tipTag = true;
};

}  // namespace varo
