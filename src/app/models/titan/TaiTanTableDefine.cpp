/*
 * Pairs the three titan properties shown in the reform view with the factor fields that multiply
 * them.
 */
#include "app/models/titan/TaiTanTableDefine.h"

namespace varo::TaiTanTableDefine {

const std::vector<std::string>& TAI_TAN_REFORM_VIEW_BUFF() {
    // Entry by entry this matches TAI_TAN_REFORM_VIEW_PROPERTY; a further pair needs a place in
    // both lists, at the same index, and a line in TAI_TAN_PROPERTY_BUFF_MAP.
    static const std::vector<std::string> fields{TAI_TAN_ENUM::GroundAttackBuff, TAI_TAN_ENUM::SkyAttackBuff,
                                                 TAI_TAN_ENUM::HPBuff};
    return fields;
}

const std::vector<std::string>& TAI_TAN_REFORM_VIEW_PROPERTY() {
    static const std::vector<std::string> fields{TAI_TAN_ENUM::GroundAttack, TAI_TAN_ENUM::SkyAttack, TAI_TAN_ENUM::HP};
    return fields;
}

std::optional<std::string> TAI_TAN_PROPERTY_BUFF_MAP(std::string_view property) {
    if (property == TAI_TAN_ENUM::GroundAttack) return TAI_TAN_ENUM::GroundAttackBuff;
    if (property == TAI_TAN_ENUM::SkyAttack) return TAI_TAN_ENUM::SkyAttackBuff;
    if (property == TAI_TAN_ENUM::HP) return TAI_TAN_ENUM::HPBuff;
    return std::nullopt;
}

}  // namespace varo::TaiTanTableDefine
