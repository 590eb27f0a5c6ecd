/*
 * Maps a notice's tag to its target by place in a fixed table, with one extra tag for the world
 * map.
 */
#include "app/views/activity/NoticeTargets.h"

#include <array>

#include "app/constant/Build_Cate.h"

namespace varo::notice {

std::optional<int64_t> targetOfTag(int64_t tag) {
    namespace b = Build_Cate;
    static constexpr std::array<int64_t, 22> kBuildings = {
        b::Build_Castle,     b::Build_Wall,         b::Build_Barrack,      b::Build_ArmouredBase, b::Build_Airport,
        b::Build_Titan,      b::Build_Embassy,      b::Build_Smithy,       b::Build_Storehouse,   b::Build_Institute,
        b::Build_Watchtower, b::Build_HeroCemetery, b::Build_HeroExpAltar, b::Build_GoblinShop,   b::Build_WarHalls,
        b::Build_Market,     b::Build_Farm,         b::Build_Loggingfield, b::Build_Quarry,       b::Build_Ore,
        b::Build_Gold,       b::Build_Villa};
    if (tag == kWorldMapTag) return kWorldMapMarker;
    // Tested before the cast to size_t, so 0 and negative tags never become an index. Tag 1 reads
    // entry 0 and tag 22 entry 21, so the table's order is the meaning of the tags.
    if (tag < 1 || tag > static_cast<int64_t>(kBuildings.size())) return std::nullopt;
    return kBuildings[static_cast<size_t>(tag - 1)];
}

}  // namespace varo::notice
