#include "app/models/shop/RechargeMgr.h"

#include "app/ModuleCatalogue.h"
#include "app/constant/ViewEventEnum.h"
#include "app/models/gViewEvent.h"

namespace varo {

void RechargeMgr::takeMonthCardData(const MonthCardState& state) {
    monthCard_ = state;
    gViewEvent().dispatchEvent(plat::Event::named(ViewEventEnum::event_month_card_refresh));
}

namespace {
const ManagerRegistration<RechargeMgr> registration{"RechargeMgr"};
}  // namespace

}  // namespace varo
