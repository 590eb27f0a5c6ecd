#include "app/constant/NamedItems.h"

namespace varo {

const NameTable& specialItemTable() {
    using namespace SpecialItem;
    static const NameTable table{
        VARO_NAMED(REGRET_PORTIAL),
        VARO_NAMED(SHOP_REGRET_PORTIAL),
        VARO_NAMED(DAILY_PORTIAL),
        VARO_NAMED(SHOP_DAILY_PORTIAL),
        VARO_NAMED(ALLIANCE_PORTIAL),
        VARO_NAMED(SHOP_ALLIANCE_PORTIAL),
        VARO_NAMED(RANDOM_PORTIAL),
        VARO_NAMED(SENIOR_PORTIAL),
        VARO_NAMED(SHOP_SENIOR_PORTIAL),
        VARO_NAMED(TIME_SENIOR_PORTIAL),
        VARO_NAMED(TOWN_PORTIAL),
        VARO_NAMED(PLAYER_CHANGE_NAME),
        VARO_NAMED(PLAYER_CHANGE_NAME_SHOP_ID),
        VARO_NAMED(CITY_CHANGE_NAME),
        VARO_NAMED(HERO_CHANGE_NAME),
        VARO_NAMED(PRISONER_CHANGE_NAME),
        VARO_NAMED(extraBuildQueue),
        VARO_NAMED(RechargeVoucher_1),
        VARO_NAMED(RechargeVoucher_2),
        VARO_NAMED(RechargeVoucher_3),
        VARO_NAMED(RechargeVoucher_4),
        VARO_NAMED(LegionHorn),
    };
    return table;
}

}  // namespace varo
