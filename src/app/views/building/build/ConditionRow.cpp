/*
 * Builds one-line text rows that show a build condition, white when met and red while short; both
 * public functions prepare the text and leave the layout to row.
 */
#include "app/views/building/build/ConditionRow.h"

#include "app/config/ltable/DescriptionLT.h"
#include "app/config/multiLanguage/I18n.h"
#include "app/constant/macros.h"
#include "app/logic/BuildingLogic.h"
#include "app/util/ccs.h"
#include "app/util/functionCommon/Format.h"
#include "platform/engine/Label.h"
#include "platform/ui/Layout.h"

namespace varo::conditionrow {

namespace {

plat::Node::Ptr row(const std::string& text, bool met) {
    auto layer = plat::ui::Layout::create();
    layer->setContentSize({kWidth, kHeight});
    auto label = ccs::newLabel(text, 20, met ? macros::COLOR_WHITE : macros::COLOR_RED);
    // Anchored at the left edge and half height, so the text starts at x = 10 and is centred at y
    // = 18 whatever its length.
    label->setAnchorPoint({0, 0.5f});
    label->setPosition(10, kHeight / 2);
    label->setName("lab_name");
    layer->addChild(label);
    return layer;
}

}  // namespace

plat::Node::Ptr prerequisite(int64_t id, int64_t current, int64_t needed) {
    const std::string name = DescriptionLT::GetName(id);
    // Ids in PropsID are items and show owned and needed counts; any other id is taken as a
    // building and shows only the needed level.
    if (GeneralLogic::ValueIsInList(id, {BuildingLogic::specialID.PropsID}))
        return row(i18nText("need_prop_count", {{"name", name},
                                                {"count", functionCommon::convertkDecimalStyle(double(current))},
                                                {"needCount", functionCommon::convertkDecimalStyle(double(needed))}}),
                   current >= needed);
    return row(i18nText("need_building_level", {{"name", name}, {"level", needed}}), current >= needed);
}

plat::Node::Ptr resource(int64_t id, double current, double needed) {
    return row(DescriptionLT::GetName(id) + "  " + functionCommon::convertkDecimalStyle(current) + "/" +
                   functionCommon::convertkDecimalStyle(needed),
               current >= needed);
}

}  // namespace varo::conditionrow
