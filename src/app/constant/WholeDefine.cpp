/*
 * Holds the equipment id ranges and the post names, and turns computed tutorial keys into step
 * ids. The post names are the one piece of changing state: they start as their text keys and are
 * overwritten in place by each rebuild.
 */
#include "app/constant/whole/Equipment.h"
#include "app/constant/whole/Guide.h"
#include "app/constant/whole/Heroes.h"

#include <fmt/format.h>

#include "app/constant/WholeDefineNameTables.h"
#include "platform/core/Log.h"

namespace varo {

namespace {

// Order must follow City_Position, since the index is the post: 2 is Aediles.
const std::array<std::string_view, 4> kCityPositionKeys{"position_civilian", "position_commander", "position_aediles",
                                                        "position_vindicator"};

std::array<std::string, 4>& cityPositionNames() {
    static std::array<std::string, 4> names{std::string(kCityPositionKeys[0]), std::string(kCityPositionKeys[1]),
                                            std::string(kCityPositionKeys[2]), std::string(kCityPositionKeys[3])};
    return names;
}

}  // namespace

namespace WholeDefine {

const std::map<int64_t, IdRange>& EquipmentType() {
    using namespace EquipCate;
    // Slots start 100000 apart and do not overlap; 1230000 falls in Armor.
    static const std::map<int64_t, IdRange> ranges{
        {Weapon, {1000000, 1060000}},    {Helmet, {1100000, 1160000}},    {Armor, {1200000, 1260000}},
        {FootArmor, {1300000, 1360000}}, {Accessory, {1400000, 1460000}},
    };
    return ranges;
}

void rebuildCityPositionName(const TextLookup& lookup) {
    auto& names = cityPositionNames();
    for (size_t post = 0; post < kCityPositionKeys.size(); ++post) {
        const std::string key(kCityPositionKeys[post]);
        // An empty lookup counts as a missing text, so the name falls back to its key.
        std::optional<std::string> text = lookup ? lookup(key) : std::nullopt;
        if (!text) plat::logErrorf("City_Position_Name: no text for {}", key);
        names[post] = text.value_or(key);
    }
}

const std::array<std::string, 4>& City_Position_Name() { return cityPositionNames(); }

std::string alliancePayGuideKey(int64_t taskId) { return fmt::format("op_alliancePay_{}", taskId); }

// Button 2 with entry 3 gives "op_secretary_2_3", whose guideID value is 75.
std::string secretaryGuideKey(int64_t button, int64_t entry) {
    return fmt::format("op_secretary_{}_{}", button, entry);
}

std::optional<int64_t> guideIdByKey(std::string_view key) { return wholeDefineTable("guideID")->valueOf(key); }

}  // namespace WholeDefine

}  // namespace varo
