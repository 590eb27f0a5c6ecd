#include "app/models/mail/MailMgr.h"

#include "app/ModuleCatalogue.h"

namespace varo {

namespace {
const ManagerRegistration<MailMgr> VARO_UNIQUE_NAME(registration){"MailMgr"};
}  // namespace

}  // namespace varo
