#include "app/models/mail/MailMgr.h"

#include "app/ModuleCatalogue.h"

namespace varo {

namespace {
const ManagerRegistration<MailMgr> registration{"MailMgr"};
}  // namespace

}  // namespace varo
