/*
 * Adapts the general building details screen to a turret. create adjusts the buttons once the node
 * is made, and initDetail composes one sentence from the troop types the battery table lists for
 * the turret's level and from its self-repair rate. The sentence is kept in detail_ for detailText
 * and also drawn as a centred label on the detail panel.
 */
#include "app/views/turret/BatteryInfoController.h"

#include <fmt/format.h>

#include "app/Mgr.h"
#include "app/config/ltable/BatteryLT.h"
#include "app/constant/Build_Cate.h"
#include "app/constant/whole/Troops.h"
#include "app/controllers/ScreenRegistry.h"
#include "app/models/city/CityMgr.h"
#include "app/util/I18n.h"
#include "app/widgets/UIPushButton.h"
#include "app/widgets/WidgetFactories.h"
#include "platform/engine/Director.h"

namespace varo {

std::shared_ptr<BatteryInfoController> BatteryInfoController::create(Record record) {
    std::shared_ptr<BatteryInfoController> screen = plat::makeNode<BatteryInfoController>(record, kScreenName);
    // Hidden and disabled as well, so the button neither shows nor reacts. The information button
    // then moves to the middle of the window's width and keeps its height.
    if (auto* b = screen->demolishButton()) {
        b->setVisible(false);
        b->setButtonEnabled(false);
    }
    if (auto* info = screen->infoButton())
        info->setPosition(plat::Director::shared().getWinSize().width / 2, info->getPositionY());
    return screen;
}

std::vector<std::string> BatteryInfoController::advantaged(const std::vector<int64_t>& troopTypes) {
    namespace T = WholeDefine::TroopType;
    static const std::map<int64_t, const char*> keys = {
        {T::Infantry, "build_battery_advantaged_Infantry"}, {T::Cavalry, "build_battery_advantaged_Cavalry"},
        {T::Ranged, "build_battery_advantaged_Ranged"},     {T::Trap, "build_battery_advantaged_Trap"},
        {T::TaiTan, "build_battery_advantaged_TaiTan"},
    };
    std::vector<std::string> texts;
    // Texts keep the order of the input and duplicates stay; a type missing from the map is
    // skipped, so the result may be shorter than the input. Infantry, an unlisted type and Trap
    // give two texts.
    for (int64_t t : troopTypes)
        if (auto it = keys.find(t); it != keys.end()) texts.push_back(i18nText(it->second));
    return texts;
}

void BatteryInfoController::initDetail() {
    auto* panel = detailPanel();
    const CityItem* city = mgr<CityMgr>().GetCurrentCityItem();
    // Without a current city the level is 0, and the table lookups below run with that.
    const int64_t level = city ? city->GetBuildingLevel(objectID()).first : 0;
    const auto texts = advantaged(BatteryLT::GetInhibitInfo(objectID(), level));
    // The sentence has room for two troop classes. A missing one becomes an empty string, and a
    // third or later one is not shown.
    const std::string first = texts.empty() ? std::string() : texts[0];
    const std::string second = texts.size() > 1 ? texts[1] : std::string();
    const double repair = BatteryLT::getAutoRepair(objectID(), level).value_or(0);
    // A whole rate is written without a fraction: 2.0 gives "2", 2.5 gives "2.5".
    const std::string num =
        repair == double(int64_t(repair)) ? std::to_string(int64_t(repair)) : fmt::format("{}", repair);
    // Each class fills two placeholders, because the text names it under both attackType and type.
    // detail_ is set before the panel check, so detailText works even when there is no panel.
    detail_ =
        i18nText("build_battery_property_details",
                 {{"attackType", first}, {"type", first}, {"attackType_", second}, {"type_", second}, {"num", num}});
    if (!panel) return;
    auto text = factory::newLabel(detail_, kTextSize);
    // The width is fixed and the height is left at 0, so a long sentence wraps and the label grows
    // downwards in lines instead of being cut.
    text->setDimensions(kTextWidth, 0);
    text->setAlignment(plat::TextHAlignment::Center, plat::TextVAlignment::Center);
    text->setName("lab_des");
    const plat::Size size = panel->getContentSize();
    text->setPosition(size.width / 2, size.height / 2);
    panel->addChild(text);
}

namespace {
// args: {ObjectID, PrivateID} of a turret of the current city.
const ScreenRegistration VARO_UNIQUE_NAME(registration){
    BatteryInfoController::kScreenName, ScreenKind::Screen,
    [](const plat::Record& args) {
        return BatteryInfoController::create({plat::field<int64_t>(args, "ObjectID", Build_Cate::Build_Battery_1),
                                              plat::field<int64_t>(args, "PrivateID", 1)});
    },
    ScreenOptions().demo(R"({"ObjectID": 20020, "PrivateID": 1})")};
}  // namespace

}  // namespace varo
