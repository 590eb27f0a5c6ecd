/*
 * Builds the pieces the tech-card screens have in common, as free functions that keep no state.
 * The two window functions translate their keys and pass a filled parameter block to
 * functionCommon, while strip and the add functions create a widget, name it and hang it on the
 * given node. That node owns the widget, so a returned pointer is borrowed and lasts only as long
 * as the widget stays there.
 */
#include "app/views/techcard/ScienceCardScreens.h"

#include "app/controllers/GameRuleHelpers.h"
#include "app/kit/buttons/BottomButtonOne.h"
#include "app/kit/images/SizedImage.h"
#include "app/kit/tabs/TabBarBase.h"
#include "app/kit/window/SimpleWindow.h"
#include "app/models/TipWindow.h"
#include "app/util/I18n.h"
#include "app/widgets/PopupPlacement.h"
#include "app/widgets/WidgetFactories.h"
#include "platform/engine/Label.h"
#include "platform/ui/Button.h"
#include "platform/ui/ImageView.h"

namespace varo::sciencecardscreens {

void tip(const std::string& titleKey, const std::string& text) {
    SimpleTipParam p;
    p.title = i18nText(titleKey);
    p.content = text;
    functionCommon::popTipWindow(p);
}

void confirmThenSend(const std::string& textKey, std::function<void()> send) {
    SimpleWindow::Param p;
    p.title = i18nText("tip_default_title");
    p.content = i18nText(textKey);
    p.lBtnCallback = std::move(send);
    functionCommon::addWidgetToCurWindow(SimpleWindow::create(std::move(p)), 99);
}

// y is the height of the strip's centre, not of its edge: the ground is 44 high, so a strip hung
// under an edge at 855 takes y = 833. The same 22 centres the label inside the ground.
void strip(plat::Node& parent, const std::string& textKey, float y) {
    const float w = parent.getContentSize().width;
    auto bg = plat::ui::ImageView::create();
    showSizedImage(*bg, "title_strip_bg.png", {w, 44});
    bg->setName("strip_" + textKey);
    bg->setPosition(w / 2, y);
    parent.addChild(bg, 1);
    auto label = factory::newLabel(i18nText(textKey), 22, plat::Color{98, 255, 231});
    label->setPosition(w / 2, 22);
    bg->addChild(label);
}

void fitTitle(plat::ui::Button* button) {
    if (button) TabBarBase::fitTitle(*button, button->getTitleFontSize());
}

BottomButtonOne* addActionBar(plat::Node& screen, const std::string& titleKey, std::function<void()> tap) {
    auto bottom = BottomButtonOne::create();
    bottom->setName("bottom_bar");
    bottom->setBtnLabelString(i18nText(titleKey));
    // The title must be set before this call, since the fit works on the text the button then has.
    fitTitle(bottom->button());
    bottom->setBtnCallBack(std::move(tap));
    screen.addChild(bottom, 3);
    return bottom.get();
}

plat::Label* addNoCardNotice(plat::Node& screen, plat::Vec2 at) {
    auto label = factory::newLabel(i18nText("no_science_card_tip"), 24, plat::Color{255, 255, 255});
    label->setName("lab_no_card");
    label->setDimensions(500, 0);
    label->setAlignment(plat::TextHAlignment::Center);
    label->setPosition(at.x, at.y);
    screen.addChild(label, 4);
    return label.get();
}

}  // namespace varo::sciencecardscreens
