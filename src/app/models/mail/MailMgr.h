#pragma once
// The mailbox. Until its feature is built only the
// manager, registered under its name, and its reset exist.
#include "app/Manager.h"
#include "app/component/ModuleEvent.h"
#include "platform/core/Record.h"

namespace varo {

class MailMgr : public Manager, public WithModuleEvent {
public:
    // ---- module event (addModuleEventListener) ----
    // The mailbox changed; sent once the mail comes with its feature.
    struct MailChanged {};

    explicit MailMgr(const plat::Record& properties) : Manager(properties), WithModuleEvent(this) {}
};

}  // namespace varo
