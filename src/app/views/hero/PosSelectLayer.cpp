/*
 * A window in which the user picks one of four posts for a hero. init stores the hero's id, builds
 * the window frame and then loads the layout into it, wiring two buttons for each post to
 * btnPosCheck. That method asks the hero manager for the change and closes the window; the help
 * button opens a second window on top.
 */
#include "app/views/hero/PosSelectLayer.h"

#include "app/Mgr.h"
#include "app/controllers/ScreenRegistry.h"
#include "app/controllers/SpriteHelpers.h"
#include "app/kit/window/WindowWithListALabel.h"
#include "app/models/hero/HeroMgr.h"
#include "app/util/I18n.h"
#include "app/util/functionCommon/Language.h"
#include "app/views/hero/HeroViewRules.h"
#include "app/widgets/BindButton.h"
#include "app/widgets/PopupPlacement.h"
#include "app/widgets/TapHandling.h"
#include "app/widgets/UIButton.h"
#include "app/widgets/WidgetFactories.h"
#include "platform/core/Record.h"
#include "platform/core/WeakCallback.h"
#include "platform/ui/Text.h"

namespace varo {

std::shared_ptr<PosSelectLayer> PosSelectLayer::create(ObjectIdPair hero) {
    return plat::makeNode<PosSelectLayer>(hero);
}

void PosSelectLayer::init(ObjectIdPair hero) {
    setName("PosSelectLayer");
    hero_ = hero;
    Param p;
    p.title = i18nText("pos_select");
    p.wType = "Medium";
    p.noInnerBg = true;
    // The frame must exist before loadView, which puts the layout into the window's centre.
    initWindow(p);
    loadView();
}

void PosSelectLayer::loadView() {
    auto loaded = factory::loadLayer(kLayout, &widgets_);
    // When the layout cannot be loaded the window stays up with its title and no post buttons.
    if (!loaded) return;
    loaded->root->setTouchEnabled(false);
    addToWindowCenter(loaded->root);
    loaded->root->setPosition(loaded->root->getPositionX() + 16, loaded->root->getPositionY());
    // Post numbers 0 to 3 are at once the suffix of the widget names, the button tag and the index
    // for heroview::positionKey, so all of them must keep the same order.
    for (int64_t pos = 0; pos < 4; ++pos) {
        const std::string n = std::to_string(pos);
        for (const std::string& name : {"btn_pos_" + n, "btn_lab_" + n})
            if (auto* b = widgets_.get<UIButton>(name)) {
                b->setTag(int(pos));
                // The post is captured by value, so each handler keeps its own number after the
                // loop moves on. The btn_pos and btn_lab buttons of a post do the same thing.
                functionCommon::registerButtonEvent(
                    b, plat::weakly(this, [pos](PosSelectLayer& self, UIButton&) { self.btnPosCheck(pos); }));
            }
        if (auto* label = widgets_.get<plat::ui::Text>("lab_pos_" + n)) {
            label->enableOutline({0, 0, 0, 255}, 2);
            label->setString(i18nText(heroview::positionKey(pos)));
        }
    }
    // The third name may run into the last post's button.
    auto* third = widgets_.get<plat::ui::Text>("lab_pos_2");
    auto* last = widgets_.get("btn_pos_3");
    if (third && last) {
        // The space from the label's position to the button's left edge, taking the button as
        // centred on its own position, plus an overlap of 10. With the label at 100 and a button
        // 100 wide at 300, the room is 160; a text 200 wide is then scaled to 0.8. The loop has
        // set the translated text by now, so its real width is measured.
        const float room = last->getPositionX() - third->getPositionX() - last->getContentSize().width / 2 + 10;
        const float width = third->getContentSize().width;
        // Without the test for a positive room the scale could become zero or negative.
        if (room > 0 && width > room) third->setScale(room / width);
    }
    functionCommon::bindButton(widgets_.get<UIButton>("btn_help"), this, &PosSelectLayer::openHelp);
    if (auto* picture = widgets_.get("img_help"))
        picture->setPosition(picture->getPositionX() - 19, picture->getPositionY());
}

void PosSelectLayer::btnPosCheck(int64_t position) {
    const HeroItem* hero = mgr<HeroMgr>().GetHeroItemByID(hero_);
    // Picking the post the hero already has, or a hero the manager does not know, requests
    // nothing. The window closes in every case.
    if (hero && hero->GetPosition() != position)
        mgr<HeroMgr>().SetHeroPosition(hero_.ObjectID, hero_.PrivateID, position);
    closeWindow();
}

void PosSelectLayer::openHelp() {
    auto window = WindowWithListALabel::create(
        {i18nText("hero_detail_title"), i18nText("hero_detail_desc"), std::string("Large"), std::nullopt});
    window->setName("pos_help");
    LabelProperty align;
    // Arabic reads from right to left, so its help text is aligned to the right.
    align.hAlign = functionCommon::isArabLanguageVersion() ? plat::TextHAlignment::Right : plat::TextHAlignment::Left;
    window->setLabelProperty(align);
    functionCommon::addWidgetToCurWindow(window, functionCommon::PopupZ::kWindow);
}

namespace {
// args: {ObjectID, PrivateID} of the hero.
const ScreenRegistration VARO_UNIQUE_NAME(registration){
    "PosSelectLayer", ScreenKind::Window,
    [](const plat::Record& args) {
        return PosSelectLayer::create(
            {plat::field<int64_t>(args, "ObjectID", 0), plat::field<int64_t>(args, "PrivateID", 0)});
    },
    ScreenOptions().demo(R"({"ObjectID": 10001, "PrivateID": 1})").z(99)};
}  // namespace

}  // namespace varo
