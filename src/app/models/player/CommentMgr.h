#pragma once
// The comment wall and the black list. Until its feature is built only the
// manager, registered under its name, and its reset exist.
#include "app/component/ModuleEvent.h"
#include "app/models/Manager.h"

namespace varo {

class CommentMgr : public Manager, public WithModuleEvent {
public:
    explicit CommentMgr(const plat::Record& properties) : Manager(properties), WithModuleEvent(this) {}
};

}  // namespace varo
