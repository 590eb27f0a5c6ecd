/*
 * Builds a label that fades and removes itself on top of a loaded layout, then shifts it by the
 * measured width of a hidden font. The hidden lab_font is given the text from fontText, widthStep
 * turns its width into a step, and that step moves the icon, the font and the label left together.
 * Without the layout nothing is added and label() finds nothing.
 */
#include "app/views/city/widgets/PowerLabelChange.h"

#include <cmath>

#include "app/util/I18n.h"
#include "app/widgets/WidgetFactories.h"
#include "platform/core/Log.h"
#include "platform/engine/Action.h"
#include "platform/ui/Find.h"
#include "platform/ui/Text.h"

namespace varo {

PowerLabelChange::Ptr PowerLabelChange::create(int64_t power) { return plat::makeNode<PowerLabelChange>(power); }

std::string PowerLabelChange::fontText(int64_t power) {
    if (power == 0) return "power:";
    return power > 0 ? "Power:+" + std::to_string(power) : "Power:" + std::to_string(power);
}

int PowerLabelChange::widthStep(float width) {
    for (int i = 0; i <= 10; ++i) {
        const float step = 15.5f * float(i);
        if (std::fabs(width - (117 + step)) < 0.01f || std::fabs(width - (111.5f + step)) < 0.01f) return i;
    }
    return -1;
}

plat::Label* PowerLabelChange::label() const {
    // Silent: the label removes itself once it has faded.
    return dynamic_cast<plat::Label*>(const_cast<PowerLabelChange*>(this)->findDescendantByName(kLabelName));
}

void PowerLabelChange::init(int64_t power) {
    auto loaded = factory::loadLayer(kLayout);
    if (!loaded || !loaded->root) {
        plat::logWarnf("PowerLabelChange: the layout {} is missing", kLayout);
        return;
    }
    plat::Node& root = *loaded->root;
    setContentSize(root.getContentSize());
    addChild(loaded->root);
    auto* font = plat::ui::find<plat::ui::TextBMFont>(root, "lab_font");
    auto* icon = plat::ui::find<plat::Node>(root, "Image_power");
    if (font) {
        font->setVisible(false);
        font->setString(fontText(power));
    }

    auto label = plat::Label::createWithSystemFont("power:", "", 30);
    label->setName(kLabelName);
    label->setTextColor(plat::Color{230, 165, 53});
    label->enableShadow(plat::Color{0, 0, 0, 0});
    label->setAnchorPoint({0, 0.5f});
    label->setPosition(152, 30);
    if (power > 0)
        label->setString(i18nText("power_change_add", {{"power", power}}));
    else if (power < 0)
        label->setString(i18nText("power_change", {{"power", power}}));
    root.addChild(label);
    label->runAction(plat::Sequence::create(
        {plat::FadeTo::create(kHold, 255), plat::FadeOut::create(kFade), plat::RemoveSelf::create()}));

    // The label already stands at its default place, so a missing font or an unmatched width only
    // skips the shift. Step 2 shifts by 16: icon to 101, font to 154, label to 136.
    if (!font) return;
    const int i = widthStep(font->getContentSize().width);
    if (i < 0) return;
    const float shift = 8.0f * float(i);
    if (icon) icon->setPosition(117 - shift, 31);
    font->setPosition(170 - shift, 33);
    label->setPosition(152 - shift, 31);
}

}  // namespace varo
