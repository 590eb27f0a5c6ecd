#include "app/views/main/startup/HeroLevelUpInfo.h"

#include "app/config/ltable/DescriptionLT.h"
#include "app/controllers/ScreenRegistry.h"
#include "app/util/I18n.h"

namespace varo {

std::shared_ptr<HeroLevelUpInfo> HeroLevelUpInfo::create(int64_t heroObjectID) {
    std::shared_ptr<HeroLevelUpInfo> window(new HeroLevelUpInfo());
    window->heroID_ = heroObjectID;
    LabelParam param;
    param.title = i18nText("lab_hero_levelup");
    param.content = DescriptionLT::GetName(heroObjectID);
    param.wType = "Small";
    window->initLabelWindow(param);
    window->setName(kName);
    return window;
}

namespace {
const ScreenRegistration registration{
    HeroLevelUpInfo::kName, ScreenKind::Window,
    [](const plat::Record& args) { return HeroLevelUpInfo::create(plat::field<int64_t>(args, "heroID", 0)); },
    ScreenOptions().demo(R"({"heroID": 10000})").z(104)};
}  // namespace

}  // namespace varo
