/*
 * Builds the altar panel from a layout file and fills its three value texts from a building of the
 * current city. The registration at the end makes the layer first, which sets the fixed titles and
 * tips, then passes it the ObjectID and PrivateID pair; that call finds the building's level, gets
 * the three texts from valuesAt and writes them. The level is read at that moment only: nothing
 * here listens for changes, so setBuildingID must be called again to refresh the values.
 */
#include "app/views/hero/HeroAltarInfoLayer.h"

#include "app/Mgr.h"
#include "app/config/ltable/BuildLT.h"
#include "app/constant/Build_Cate.h"
#include "app/constant/PropertyAdditionID.h"
#include "app/constant/objectCate.h"
#include "app/controllers/ScreenRegistry.h"
#include "app/logic/MoreInfoLogic.h"
#include "app/models/buff/BuffMgr.h"
#include "app/models/city/BuildingItem.h"
#include "app/models/city/CityItem.h"
#include "app/models/city/CityMgr.h"
#include "app/util/I18n.h"
#include "app/util/functionCommon/Language.h"
#include "app/util/functionCommon/NumberText.h"
#include "app/widgets/WidgetFactories.h"
#include "app/widgets/WidgetText.h"
#include "platform/core/Log.h"
#include "platform/core/Record.h"
#include "platform/ui/Text.h"

namespace varo {

namespace {}  // namespace

std::shared_ptr<HeroAltarInfoLayer> HeroAltarInfoLayer::create() { return plat::makeNode<HeroAltarInfoLayer>(); }

void HeroAltarInfoLayer::init() {
    setName("HeroAltarInfoLayer");
    const char* file = functionCommon::isArabLanguageVersion() ? kArabicLayout : kLayout;
    // The load fills widgets_, so the texts below can only be set after it. The layer takes over
    // the root's size, since it has none of its own.
    if (auto loaded = factory::loadLayer(file, &widgets_)) {
        setContentSize(loaded->root->getContentSize());
        addChild(loaded->root);
    }
    setText(widgets_, "lab_title_add", i18nText("hero_altar_title_add"));
    setText(widgets_, "lab_title_obj", i18nText("hero_altar_title_obj"));
    setText(widgets_, "lab_title_get", i18nText("hero_altar_title_get"));
    for (auto [name, key] :
         {std::pair{"lab_tips_add", "hero_altar_tips_add"}, std::pair{"lab_tips_obj", "hero_altar_tips_obj"},
          std::pair{"lab_tips_get", "hero_altar_tips_get"}})
        if (auto* tip = widgets_.get<plat::ui::Text>(name)) {
            // Fixed width with height 0: the tip wraps at kTipWidth and its height follows the
            // number of lines.
            tip->setTextAreaSize({kTipWidth, 0});
            tip->setString(i18nText(key));
        }
}

HeroAltarInfoLayer::Values HeroAltarInfoLayer::valuesAt(int64_t altarType, int64_t level) {
    Values v;
    // The bonus comes from the buff manager alone; altarType and level affect only the other two
    // values.
    v.bonus = MoreInfoLogic::percentText(mgr<BuffMgr>().GetAdditionPercentage(PropertyAdditionID::HeroExpAdd));
    v.kept = MoreInfoLogic::percentText(BuildLT::GetInheritExp(altarType, level).value_or(0));
    double produced = 0;
    // The reward maps object categories to amounts and only the HERO_EXP entry is shown: an entry
    // of 270 gives "270". A level without a reward, or a reward without that entry, leaves 0.
    if (const auto reward = BuildLT::GetProductReward(altarType, level))
        if (auto it = reward->find(objectCateID::HERO_EXP); it != reward->end()) produced = it->second;
    v.produced = functionCommon::plainNumberText(produced);
    return v;
}

void HeroAltarInfoLayer::setBuildingID(int64_t oid, int64_t pid) {
    oid_ = oid;
    pid_ = pid;
    // Level 0 stays in place when there is no current city or it lacks this building. The panel is
    // still filled then, with whatever the table gives for level 0, and the log tells why.
    int64_t level = 0;
    const CityItem* city = mgr<CityMgr>().GetCurrentCityItem();
    if (const BuildingItem* building = city ? city->GetBuilding({oid, pid}) : nullptr)
        level = building->level();
    else
        plat::logWarnf("HeroAltarInfoLayer: no building {}/{} in the current city", oid, pid);
    // The ObjectID serves twice: with pid it finds the building, and alone it is the altar type
    // for the table lookups.
    const Values v = valuesAt(oid, level);
    setText(widgets_, "lab_value_add", v.bonus);
    setText(widgets_, "lab_value_obj", v.kept);
    setText(widgets_, "lab_value_get", v.produced);
}

namespace {
// args: {ObjectID, PrivateID}; the altar's information screen makes it by
// name and lists it in its information area.
const ScreenRegistration VARO_UNIQUE_NAME(panel){
    "HeroAltarInfoLayer", ScreenKind::Window,
    [](const plat::Record& args) {
        auto layer = HeroAltarInfoLayer::create();
        layer->setBuildingID(plat::field<int64_t>(args, "ObjectID", Build_Cate::Build_HeroExpAltar),
                             plat::field<int64_t>(args, "PrivateID", 1));
        return layer;
    },
    ScreenOptions().demo(R"({"ObjectID": 20012, "PrivateID": 1})")};
}  // namespace

}  // namespace varo
