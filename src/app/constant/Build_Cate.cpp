#include "app/constant/Build_Cate.h"

namespace varo {

const NameTable& buildCateTable() {
    using namespace Build_Cate;
    static const NameTable table{
        VARO_NAMED(Build_Err),          VARO_NAMED(Build_Castle),       VARO_NAMED(Build_Wall),
        VARO_NAMED(Build_Barrack),      VARO_NAMED(Build_Hospital),     VARO_NAMED(Build_Embassy),
        VARO_NAMED(Build_Prison),       VARO_NAMED(Build_Villa),        VARO_NAMED(Build_Smithy),
        VARO_NAMED(Build_Storehouse),   VARO_NAMED(Build_Institute),    VARO_NAMED(Build_Watchtower),
        VARO_NAMED(Build_HeroCemetery), VARO_NAMED(Build_HeroExpAltar), VARO_NAMED(Build_Altar),
        VARO_NAMED(Build_WarHalls),     VARO_NAMED(Build_Market),       VARO_NAMED(Build_VacantLots),
        VARO_NAMED(Build_ArmouredBase), VARO_NAMED(Build_Airport),      VARO_NAMED(Build_Titan),
        VARO_NAMED(Build_Battery_1),    VARO_NAMED(Build_Battery_2),    VARO_NAMED(Build_Farm),
        VARO_NAMED(Build_Loggingfield), VARO_NAMED(Build_Quarry),       VARO_NAMED(Build_Ore),
        VARO_NAMED(Build_Gold),         VARO_NAMED(Build_GoblinShop),   VARO_NAMED(Build_Bunker),
    };
    return table;
}

}  // namespace varo
