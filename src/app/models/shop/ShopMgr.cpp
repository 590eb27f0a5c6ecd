#include "app/models/shop/ShopMgr.h"

#include "app/ModuleCatalogue.h"

namespace varo {

namespace {
const ManagerRegistration<ShopMgr> registration{"ShopMgr"};
}  // namespace

}  // namespace varo
