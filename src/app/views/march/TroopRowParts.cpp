#include "app/views/march/TroopRowParts.h"

#include "app/ModuleMgr.h"
#include "app/config/ltable/DescriptionLT.h"
#include "app/config/multiLanguage/I18n.h"
#include "app/models/barracks/BarracksMgr.h"
#include "app/util/ccs.h"
#include "app/util/functionCommon/Language.h"
#include "platform/ui/Text.h"

namespace varo::troopRow {

std::string iconOf(int64_t troopID) {
    return DescriptionLT::GetIcon(troopID).value_or(std::to_string(troopID) + ".png");
}

plat::Label::Ptr addLevelLabel(plat::ui::Text& name, int64_t troopID, float fontSize) {
    const int64_t level = mgr<BarracksMgr>().GetTroopLevel(troopID).value_or(1);
    auto label = ccs::newLabel(i18nText("troopLevel", {{"level", level}}), fontSize, name.getTextColor());
    const bool arabic = functionCommon::isArabLanguageVersion();
    const float w = name.getContentSize().width;
    const float left = name.getPositionX() - name.getAnchorPoint().x * w;
    label->setAnchorPoint({arabic ? 1.0f : 0.0f, name.getAnchorPoint().y});
    label->setPosition(arabic ? left - kLevelGap : left + w + kLevelGap, name.getPositionY());
    label->setName("lab_level");
    if (name.getParent()) name.getParent()->addChild(label, 10);
    return label;
}

}  // namespace varo::troopRow
