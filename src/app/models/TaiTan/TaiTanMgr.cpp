/*
 * Registers TaiTanMgr under its own name through a static object.
 */
#include "app/models/TaiTan/TaiTanMgr.h"

#include "app/ModuleCatalogue.h"

namespace varo {

namespace {
const ManagerRegistration<TaiTanMgr> registration{"TaiTanMgr"};
}  // namespace

}  // namespace varo
