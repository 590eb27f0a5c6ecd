/*
 * Shows the hero level-up window, with the hero's name, a text and an avatar, and a button leading
 * to that hero's skill screen. create stores the hero id and the button callback before init, then
 * fill loads the body into the finished panel. The own-hero list is searched once for the name and
 * again when the button is pressed. The registration at the end lets the window be made by name
 * from a record with heroID.
 */
#include "app/views/main/startup/HeroLevelUpInfo.h"

#include "app/Mgr.h"
#include "app/config/ltable/DescriptionLT.h"
#include "app/controllers/BuildingOpeners.h"
#include "app/controllers/ScreenRegistry.h"
#include "app/controllers/UINavigationController.h"
#include "app/models/hero/HeroItem.h"
#include "app/models/hero/HeroMgr.h"
#include "app/util/I18n.h"
#include "app/widgets/CommonLook.h"
#include "app/widgets/WidgetFactories.h"
#include "platform/core/Log.h"
#include "platform/core/Record.h"
#include "platform/core/WeakCallback.h"
#include "platform/ui/ImageView.h"
#include "platform/ui/Text.h"

namespace varo {

namespace {
// Matches on ObjectID_ and returns the manager's own item, or null when the player has no such
// hero.
const HeroItem* ownHero(int64_t id) {
    for (const HeroItem* hero : mgr<HeroMgr>().GetSelfHeroItemList())
        if (hero->ObjectID_ == id) return hero;
    return nullptr;
}
}  // namespace

std::shared_ptr<HeroLevelUpInfo> HeroLevelUpInfo::create(int64_t heroObjectID) {
    Param param;
    param.title = i18nText("upgrade");
    param.btnTitle = i18nText("hero_skill_title");
    // The button's callback names the node, so the step fills it in.
    std::shared_ptr<HeroLevelUpInfo> window = plat::makeNode<HeroLevelUpInfo>(
        plat::beforeInit([&](HeroLevelUpInfo& made) {
            made.heroID_ = heroObjectID;
            param.callback = plat::weakly(&made, [](HeroLevelUpInfo& self, plat::Node&) { self.openSkills(); });
        }),
        std::move(param));
    window->setName(kName);
    window->fill();
    return window;
}

// Needs the panel that content() returns, so create calls it after makeNode. Without a panel or a
// loaded layout the window stays without its body.
void HeroLevelUpInfo::fill() {
    plat::Node* panel = content();
    auto loaded = factory::loadLayer(kLayout, &body_);
    if (!panel || !loaded) return;
    const plat::Size size = loaded->root->getContentSize();
    // Half the spare room goes on each side: a body 500 wide in a panel of 600 is placed at x 50.
    loaded->root->setPosition((panel->getContentSize().width - size.width) / 2,
                              (panel->getContentSize().height - size.height) / 2);
    panel->addChild(loaded->root);
    const HeroItem* hero = ownHero(heroID_);
    // A hero that isn't the player's is logged but still shown, with its name taken from
    // DescriptionLT.
    if (!hero) plat::logErrorf("HeroLevelUpInfo: {} is not an own hero", heroID_);
    if (auto* name = body_.get<plat::ui::Text>("lab_name"))
        name->setString(hero ? mgr<HeroMgr>().GetHeroName(hero->id()).value_or(DescriptionLT::GetName(heroID_))
                             : DescriptionLT::GetName(heroID_));
    if (auto* text = body_.get<plat::ui::Text>("lab_text")) {
        text->setTextAreaSize({kTextWidth, 0});
        // The text lies across the window's light rays: outlined, it reads
        // on their bright and on the slate between them.
        text->setColor(look::onSlate({61, 124, 140}));
        text->enableOutline(plat::colors::Black, 2);
        text->setString(i18nText("lab_hero_levelup", {{"name", DescriptionLT::GetName(heroID_)}}));
    }
    // With no icon id the layout's own picture stays.
    if (auto* avatar = body_.get<plat::ui::ImageView>("img_avatar"))
        if (auto icon = DescriptionLT::GetIconID(heroID_))
            avatar->loadTexture("avatar_" + std::to_string(*icon) + ".png");
}

void HeroLevelUpInfo::openSkills() {
    // Leaving the parent may release the last other reference, so this one keeps the window alive
    // until the method returns.
    auto keep = shared_from_this();
    // The hero is looked up afresh because the list may have changed while the window was open. If
    // it's gone, no screen is pushed, but the window still closes. The position is passed one
    // lower, so 3 goes out as 2.
    if (const HeroItem* hero = ownHero(heroID_))
        navigator().pushViewController(
            VARO_SCREEN("HeroSkillController"),
            {{"oid", hero->ObjectID_}, {"pid", hero->PrivateID_}, {"pos", hero->GetPosition() - 1}}, false);
    removeFromParent();
}

namespace {
// A record without heroID yields id 0, which fill handles like any other id.
const ScreenRegistration VARO_UNIQUE_NAME(registration){
    HeroLevelUpInfo::kName, ScreenKind::Window,
    [](const plat::Record& args) { return HeroLevelUpInfo::create(plat::field<int64_t>(args, "heroID", 0)); },
    ScreenOptions().demo(R"({"heroID": 10000})").z(104)};
}  // namespace

}  // namespace varo
