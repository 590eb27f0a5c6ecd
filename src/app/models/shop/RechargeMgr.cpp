#include "app/models/shop/RechargeMgr.h"

#include "app/ModuleCatalogue.h"
#include "app/constant/ViewEventEnum.h"
#include "app/models/gViewEvent.h"

namespace varo {

void RechargeMgr::takeMonthCardData(const MonthCardState& state) {
    monthCard_ = state;
    gViewEvent().dispatchEvent(ViewEvents::MonthCardRefresh{});
}

namespace {
const ManagerRegistration<RechargeMgr> registration{"RechargeMgr"};
}  // namespace

}  // namespace varo
