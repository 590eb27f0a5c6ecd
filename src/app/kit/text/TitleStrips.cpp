#include "app/kit/text/TitleStrips.h"

#include "app/constant/macros.h"
#include "app/util/functionCommon/Language.h"
#include "app/widgets/TapHandling.h"
#include "app/widgets/WidgetFactories.h"
#include "platform/core/Log.h"
#include "platform/engine/Director.h"
#include "platform/ui/Layout.h"

namespace varo::titlestrips {

namespace {

float stripWidth() { return plat::Director::shared().getVisibleSize().width; }

// The nine-slice strip, the label on it and the layer that holds both.
struct StripParts {
    plat::Scale9Sprite::Ptr sprite;
    plat::Label::Ptr label;
    plat::Node::Ptr inner;
};
StripParts makeStripParts(const std::string& text, std::optional<plat::Size> size, plat::Color color, float fontSize) {
    StripParts s;
    s.sprite = plat::Scale9Sprite::create("#number_bk_2_1.png", {}, size.value_or(plat::Size{}));
    const float h = s.sprite->getContentSize().height;
    s.inner = factory::newLayer();
    s.inner->setContentSize({stripWidth(), h});
    s.sprite->setPosition(stripWidth() / 2, h / 2);
    s.inner->addChild(s.sprite);
    s.label = factory::newLabel(text, fontSize, color);
    s.label->setPosition(stripWidth() / 2, h / 2);
    s.inner->addChild(s.label);
    return s;
}

TitleStrip wrapStripParts(StripParts s, float extra, float innerY) {
    auto outer = plat::ui::Layout::create();
    outer->setAnchorPoint({0, 0});
    outer->setContentSize({stripWidth(), s.sprite->getContentSize().height + extra});
    s.inner->setPosition(0, innerY);
    outer->addChild(s.inner);
    return {outer, s.label.get(), s.sprite.get()};
}
}  // namespace

TitleStrip createTitle(const std::string& text, bool ignoreTopLine, std::optional<plat::Size> size) {
    return wrapStripParts(makeStripParts(text, size, macros::COLOR_YELLOW, 30), ignoreTopLine ? 10 : 20, 10);
}

TitleStrip newCreateTitle(const std::string& text, bool, std::optional<float> fontSize) {
    StripParts s = makeStripParts(text, plat::Size(635, 70), macros::COLOR_SOIL_YELLOW, fontSize.value_or(30));
    const plat::Size bg = s.sprite->getContentSize();
    plat::logInfof("imgBg:getContentSize().width {} {}", bg.width, bg.height);
    return wrapStripParts(std::move(s), 10, 5);
}

TitleIcon createTitleIcon(const std::string& text, bool ignoreTopLine, const std::string& iconImage,
                          std::function<void()> callback) {
    StripParts s = makeStripParts(text, std::nullopt, macros::COLOR_YELLOW, 30);
    plat::Label& label = *s.label;
    label.setTextColor(macros::COLOR_WHITE);
    label.setSystemFontSize(26);
    const float y = label.getPositionY();
    const bool arabic = functionCommon::isArabLanguageVersion();
    label.setAnchorPoint({arabic ? 1.0f : 0.0f, 0.5f});
    label.setPosition(arabic ? 405 : 195, y);

    auto icon = plat::Sprite::create(iconImage);
    icon->setAnchorPoint({arabic ? 0.0f : 1.0f, 0.5f});
    icon->setPosition(arabic ? 410 : 190, y);
    if (icon->getContentSize().width > 0) icon->setScale(50 / icon->getContentSize().width);
    s.inner->addChild(icon);

    auto button =
        UIPushButton::create({{"button_talk_green.png"}, {"button_talk_green.png"}, {"button_talk_green.png"}}, {});
    button->setPosition(554, y);
    button->setSwallowTouches(false);
    functionCommon::registerButtonEvent(button.get(), [callback = std::move(callback)](UIButton&) {
        if (callback) callback();
    });
    auto plus = plat::Sprite::create("#button_plus_gth.png");
    button->addChild(plus);
    s.inner->addChild(button);

    TitleStrip strip = wrapStripParts(std::move(s), ignoreTopLine ? 10 : 20, 10);
    auto wrapper = factory::newLayer();
    const plat::Size ss = strip.strip->getContentSize();
    wrapper->setContentSize({ss.width, ss.height + 8});
    strip.strip->setPosition(0, 8);
    wrapper->addChild(strip.strip);
    return {wrapper, strip.label, button.get()};
}

}  // namespace varo::titlestrips
