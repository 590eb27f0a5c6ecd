#include "app/models/titan/TaiTanMgr.h"

#include "app/ModuleCatalogue.h"

namespace varo {

namespace {
const ManagerRegistration<TaiTanMgr> VARO_UNIQUE_NAME(registration){"TaiTanMgr"};
}  // namespace

}  // namespace varo
